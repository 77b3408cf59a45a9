// Parsing, search, suggestions, URL tests and media-file operations of the C interface.

#include "core/CallSafely.h"
#include "core/CallbackDispatcher.h"
#include "core/Engine.h"
#include "core/Notify.h"
#include "core/SiteLogin.h"
#include "core/WorkerPool.h"
#include "media/FfmpegTool.h"
#include "media/SubtitleToLyrics.h"
#include "parse/AnswerJson.h"
#include "parse/MediaResolver.h"
#include "safejson/SafeJson.h"
#include "sites/SiteTable.h"
#include "suggest/SuggestionStore.h"
#include "transfer/DownloadJob.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <brelvox.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <new>
#include <set>
#include <string>

using brelvox::Engine;

namespace
{

// Raised when the engine shuts down, so that running fetches and helper programs end at once.
// Set up on first use under a plain lock: when the set-up runs out of memory, the next call simply tries again
// (std::call_once after a throwing call is not dependable everywhere: under ThreadSanitizer the next call hangs).
std::atomic<bool> &stopFlag()
{
    static std::atomic<bool> flag{false};
    static std::mutex mutex;
    static bool hooked = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (!hooked) {
        Engine::instance().addShutdownHook([] { flag = true; });
        hooked = true;
    }
    return flag;
}

QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

QString localText(const char *value)
{
    return value ? QFile::decodeName(value) : QString();
}

brelvox::ResolveOptions resolveOptions(const char *cookies)
{
    const brelvox::ProxySettings proxy = Engine::instance().proxy();
    brelvox::ResolveOptions options;
    options.cookies = text(cookies);
    options.proxy = QString::fromLocal8Bit(proxy.server.c_str());
    options.proxyCredentials = QString::fromLocal8Bit(proxy.credentials.c_str());
    options.noProxy = QString::fromLocal8Bit(proxy.exempt.c_str());
    options.abort = &stopFlag();
    return options;
}

// Takes a call id and runs the work on an engine thread; its answer waits until the id is in the caller's hands
// (core/Engine.h, CallScope).
int runLater(std::function<void(int)> work)
{
    Engine &engine = Engine::instance();
    if (engine.isTerminated()) {
        return -1;
    }
    stopFlag();
    const int callId = engine.newCallId();
    if (!engine.workers().run([work, callId] { work(callId); })) {
        return -1;
    }
    return callId;
}

// Answers that need no waiting are made at once; they too wait until the id is in the caller's hands.
int answerNow(const std::function<void(int)> &answer)
{
    Engine &engine = Engine::instance();
    if (engine.isTerminated()) {
        return -1;
    }
    const int callId = engine.newCallId();
    try {
        answer(callId);
    } catch (const std::bad_alloc &) {
        engine.gate().cancel(callId); // the call fails: its id never answers
        throw;
    }
    return callId;
}

// Batch parses that have not answered yet; clearBatchParse() drops their answers.
std::mutex g_batchMutex;
std::set<int> g_batchCalls;

brelvox::SuggestionStore &suggestions()
{
    static brelvox::SuggestionStore store;
    const std::string folder = Engine::instance().dataFolder();
    store.setFolder(QFile::decodeName(folder.c_str()));
    return store;
}

std::string utf8(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Runs a parse; one that runs out of memory (a hostile page or manifest past what the parsers budget) answers as
// a reply the engine could not read instead of ending the program.
brelvox::Answer guarded(const std::function<brelvox::Answer()> &work, const QString &url)
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        brelvox::Answer answer;
        answer.text = brelvox::AnswerJson::errorAnswer(QLatin1String(brelvox::ErrorCode::BadReply), url);
        return answer;
    }
}

} // namespace

namespace brelvox
{

std::string sitesLoginUrlTableJson()
{
    return utf8(SiteTable::loginTableJson());
}

bool convertSubtitleFileToLyrics(const std::string &path)
{
    return SubtitleToLyrics::convertFile(QFile::decodeName(path.c_str()));
}

} // namespace brelvox

int parseUtubedlUrl(const char *url, const char *cookies)
{
    return brelvox::callSafely(-1, [&]() -> int {
        const QString page = text(url);
        const brelvox::ResolveOptions options = resolveOptions(cookies);
        return runLater([page, options](int callId) {
            const brelvox::Answer answer =
                guarded([&] { return brelvox::MediaResolver::parsePage(page, options); }, page);
            brelvox::notify::parseUtubedlUrl(callId, answer.status, utf8(answer.text));
        });
    });
}

int parseUrl(int kind,
    const char *url,
    int quality,
    const char *,
    const char *subtitleLanguage,
    const char *,
    const char *cookies,
    bool,
    const char *param)
{
    return brelvox::callSafely(-1, [&]() -> int {
        // A page address may still carry the fields of a batch parse; only the address is read.
        QString page = text(url);
        const int fields = page.indexOf(QLatin1String("\"quality*"));
        if (fields >= 0) {
            page.truncate(fields);
        }
        brelvox::DownloadChoice choice;
        choice.kind = kind == 1 || kind == 4 ? kind : 2;
        choice.quality = quality;
        choice.subtitleLanguage = text(subtitleLanguage);
        const QString parameter = text(param);
        const int track = parameter.indexOf(QLatin1String("#audiotrack:"));
        choice.param = track >= 0 ? parameter.left(track) : parameter;
        choice.audioTrack = track >= 0 ? parameter.mid(track + 12).trimmed() : QString();
        if (choice.audioTrack.compare(QLatin1String("Original Audio"), Qt::CaseInsensitive) == 0) {
            choice.audioTrack.clear();
        }
        const brelvox::ResolveOptions options = resolveOptions(cookies);
        return runLater([page, choice, options](int callId) {
            const brelvox::Answer answer = guarded(
                [&] { return brelvox::MediaResolver::parseForDownload(page.trimmed(), choice, options); }, page);
            brelvox::notify::requestFromRemoteWwebServer(callId, answer.status, utf8(answer.text));
        });
    });
}

int requestFromRemoteWwebServer(const char *batchText, const char *cookies)
{
    return brelvox::callSafely(-1, [&]() -> int {
        Engine &engine = Engine::instance();
        if (engine.isTerminated()) {
            return -1;
        }
        stopFlag();
        const brelvox::BatchParseText parsed = brelvox::BatchParseText::parse(text(batchText));
        const brelvox::ResolveOptions options = resolveOptions(cookies);
        // Filed before the work starts, so that even a quick answer finds its id.
        const int callId = engine.newCallId();
        {
            std::lock_guard<std::mutex> lock(g_batchMutex);
            g_batchCalls.insert(callId);
        }
        const bool started = engine.workers().run([parsed, options, callId] {
            const brelvox::Answer answer = guarded(
                [&] { return brelvox::MediaResolver::parseForDownload(parsed.pageUrl, parsed.choice(), options); },
                parsed.pageUrl);
            bool wanted = false;
            {
                std::lock_guard<std::mutex> lock(g_batchMutex);
                wanted = g_batchCalls.erase(callId) > 0;
            }
            if (wanted) {
                brelvox::notify::requestFromRemoteWwebServer(callId, answer.status, utf8(answer.text));
            }
        });
        if (!started) {
            std::lock_guard<std::mutex> lock(g_batchMutex);
            g_batchCalls.erase(callId);
            return -1;
        }
        return callId;
    });
}

void clearBatchParse(void)
{
    brelvox::callSafely([&] {
        std::lock_guard<std::mutex> lock(g_batchMutex);
        g_batchCalls.clear();
    });
}

int search(const char *url, const char *cookies)
{
    return brelvox::callSafely(-1, [&]() -> int {
        const QString address = text(url);
        const brelvox::ResolveOptions options = resolveOptions(cookies);
        return runLater([address, options](int callId) {
            const brelvox::Answer answer =
                guarded([&] { return brelvox::MediaResolver::search(address, options); }, address);
            brelvox::notify::searchResult(callId, answer.status, utf8(answer.text));
        });
    });
}

int associate(const char *value)
{
    return brelvox::callSafely(-1, [&]() -> int {
        const QString wanted = text(value);
        return answerNow([wanted](int callId) {
            brelvox::notify::associate(
                callId, utf8(brelvox::SuggestionStore::toJson(suggestions().suggestions(wanted))));
        });
    });
}

int associateHistory(void)
{
    return brelvox::callSafely(-1, [&]() -> int {
        return answerNow([](int callId) {
            brelvox::notify::associateHistory(callId, utf8(brelvox::SuggestionStore::toJson(suggestions().history())));
        });
    });
}

void saveAssociateHistory(const char *value)
{
    brelvox::callSafely([&] { suggestions().save(text(value)); });
}

void eraseAssociateHistory(const char *value)
{
    brelvox::callSafely([&] { suggestions().erase(text(value)); });
}

bool isSearchlistUrl(const char *url)
{
    return brelvox::callSafely(false, [&]() -> bool { return brelvox::SiteTable::isListUrl(text(url)); });
}

bool isSearchMixedUlr(const char *url)
{
    return brelvox::callSafely(false, [&]() -> bool { return brelvox::SiteTable::isVideoInList(text(url)); });
}

bool isUrlInSupportedSites(const char *url)
{
    return brelvox::callSafely(false, [&]() -> bool { return brelvox::SiteTable::isSupported(text(url)); });
}

bool isLoginCookiesTagMatched(const char *site, const char *cookieName)
{
    return brelvox::callSafely(
        false, [&]() -> bool { return brelvox::SiteTable::isLoginCookie(localText(site), localText(cookieName)); });
}

int getMediaDuration(const char *path)
{
    return brelvox::callSafely(0, [&]() -> int { return brelvox::FfmpegTool::mediaDuration(localText(path)); });
}

int setMediaMetadatas(const char *path, const char *tagsJson)
{
    return brelvox::callSafely(-1, [&]() -> int {
        const QJsonObject tags = safejson::fromJson(QByteArray(tagsJson ? tagsJson : "")).object();
        if (tags.isEmpty()) {
            return -1;
        }
        return brelvox::FfmpegTool::writeTags(text(path), tags);
    });
}
