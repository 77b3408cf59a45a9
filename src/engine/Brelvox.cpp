/*
 * Wraps the engine library behind one process-wide Brelvox object. Its methods turn Qt strings
 * into the byte strings the engine takes, make the call, and file what the answer will need. The
 * extern "C" entry points registered in registerCallbacks receive the engine's answers on the
 * engine's threads and re-emit them as signals. Parse and search calls hold m_answerGate while
 * they call the engine and file the call id, then releaseFiled tells the engine to deliver. The
 * answer handlers pass the same gate first, and download reports likewise wait on g_downloadCalls.
 * Parse answers also fill a bounded cache of standby URLs per quality, which getParseUrl reads.
 */
#include "engine/Brelvox.h"

#include "common/CommonLog.h"
#include "common/JsonHelpers.h"
#include "common/ProcessObject.h"
#include "engine/BrelvoxEntryPoints.h"
#include "engine/BrelvoxLibrary.h"
#include "engine/EngineLog.h"
#include "engine/HightSpeedManage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <mutex>

namespace
{
// The single wrapper, filled by createInstance and emptied by destroyInstance; Instance reads it.
ProcessObject<Brelvox> g_instance("Brelvox");
std::mutex g_siteCookiesLock;
// Guarded by g_siteCookiesLock and copied out before it is called.
Brelvox::SiteCookiesHook g_siteCookies;
// Held while a download is handed to the engine and entered in the books. The engine may report a download that
// fails at once the moment its call returns, before the caller has kept the id: its reports wait for this lock, so
// they always find the id entered. The engine itself holds a call's reports until told that the caller holds the
// id; the wrapper tells it as soon as the id is entered (its reports still pass this lock), so no report waits for
// the engine's timer.
std::mutex g_downloadCalls;

void waitForDownloadCalls()
{
    // Takes the lock and drops it at once; this blocks only while DownloadFile is handing a
    // download over.
    std::lock_guard<std::mutex> wait(g_downloadCalls);
}

// The trailing slash makes only a host followed by a path match.
const QString kShortLinkHost = QStringLiteral("youtu.be/");
const QString kWatchPage = QStringLiteral("www.youtube.com/watch?v=");

QString text(const char *value)
{
    // A null pointer from the engine becomes an empty string; other bytes are read as UTF-8.
    return value ? QString::fromUtf8(value) : QString();
}

// URLs go to the log without their query, which may carry search words or tokens.
QString urlForLog(const QString &url)
{
    return loggable_url(url);
}

int decimal(const QString &value)
{
    // Base 10 only: "12" gives 12, while "", "abc" and "0x10" give 0.
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

bool isVideoIdChar(QChar c)
{
    // ASCII letters, digits, '-' and '_'; the video id ends at the first other character.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
}
} // namespace

Brelvox *Brelvox::Instance()
{
    return g_instance.get();
}

void Brelvox::createInstance()
{
    g_instance.set(new Brelvox);
}

void Brelvox::destroyInstance()
{
    if (Brelvox *engine = g_instance.peek()) {
        // Engine work is terminated while the object still exists; only then is it taken out and
        // deleted.
        engine->TerminationAll();
    }
    delete g_instance.take();
}

Brelvox::Brelvox()
    : QObject(nullptr)
    , m_library(&BrelvoxLibrary::engine())
{
}

void Brelvox::registerCallbacks()
{
    const BrelvoxLibrary &engine = library();
    // Each registration hands the engine one of the plain functions of the extern "C" block below.
    engine.setDownloadingCallback(brelvoxOnDownloading);
    engine.setDownloadBeginCallback(brelvoxOnDownloadBegin);
    engine.setDownloadDoneCallback(brelvoxOnDownloadDone);
    engine.setDownloadOperateStateCallback(brelvoxOnDownloadOperateState);
    engine.setParseUtubedlUrlCallback(brelvoxOnParseUtubedlUrl);
    engine.setRequestFromRemoteWwebServerCallback(brelvoxOnRequestFromRemoteWwebServer);
    engine.setSearchResultCallback(brelvoxOnSearchResult);
    engine.setAssociateCallback(brelvoxOnAssociate);
    engine.setAssociateHistoryCallback(brelvoxOnAssociateHistory);
    engine.setPerformRemoteUrlCallback(brelvoxOnPerformRemoteUrl);
    engine.setConvertProgressCallback(brelvoxOnConvertProgress);
    engine.setConvertSubtitleToLyricsCallback(brelvoxOnConvertSubtitleToLyrics);
    engine.setConvertVideoToMp3Callback(brelvoxOnConvertVideoToMp3);
    // Last: the engine answers this registration at once with its site-login table, which reaches the receivers
    // connected before this call.
    engine.setSitesLoginUrlInfoCallback(brelvoxOnSitesLoginUrlInfo);
}

// ---- Downloads -------------------------------------------------------------------------------------------------

int Brelvox::DownloadFile(
    const QString &url, const QString &savePath, const QString &extra, bool highSpeed, int flags, int quality)
{
    // A video and an audio URL may be joined by ";"; the quality marker ends the last one and is not the engine's.
    const int marker = url.lastIndexOf(QLatin1String(kQualityMarker));
    // A marker at position 0 keeps the whole URL; only a marker after some text is cut off.
    const QString engineUrl = marker > 0 ? url.left(marker) : url;

    QByteArray path = QFile::encodeName(savePath);
    // The path and its terminating zero must fit the engine's buffer, so a path of exactly
    // kSavePathBufferSize bytes is refused.
    if (path.size() >= kSavePathBufferSize) {
        qCWarning(lcAppEngine) << "download refused: a save path of" << path.size()
                               << "bytes and its terminating zero exceed the engine's" << kSavePathBufferSize
                               << "bytes";
        return -1;
    }

    // For a quality of -2, a URL already handed over returns its earlier call id and starts no
    // second download. The key is the full URL, marker included.
    if (quality == -2) {
        std::lock_guard<std::mutex> locker(m_reuseLock);
        const int known = m_reuseCallIds.value(url, 0);
        if (known > 0) {
            return known;
        }
    }

    // Held until this method returns, so the reuse entry, the high-speed entry and the release all
    // happen before any report for this id passes waitForDownloadCalls.
    std::lock_guard<std::mutex> handingOver(g_downloadCalls);
    const int callId = library().downloadFile(
        engineUrl.toLocal8Bit().constData(), path.data(), highSpeed, flags, quality, extra.toLocal8Bit().constData());
    // Zero or a negative id is returned as it is and is entered nowhere.
    if (callId <= 0) {
        qCWarning(lcAppEngine) << "engine refused a download of" << urlForLog(engineUrl);
        return callId;
    }

    if (quality == -2) {
        std::lock_guard<std::mutex> locker(m_reuseLock);
        m_reuseCallIds.insert(url, callId);
    }
    const bool packageOrData = savePath.endsWith(QLatin1String(".exe")) || savePath.endsWith(QLatin1String(".dmg"))
        || savePath.endsWith(QLatin1String(".json"));
    // Only downloads with flags set, no DASH bit, and a save path that is not a package or data
    // file get high-speed tracking.
    if (flags != 0 && !packageOrData && (flags & BRELVOX_KIND_DASH) == 0) {
        HightSpeedManage::Instance()->insertDownloadId(callId);
    }
    // Released last, once the id is entered everywhere.
    releaseFiled(callId);
    return callId;
}

void Brelvox::PauseDownload(int callId)
{
    // Pause and cancel take the id out of high-speed tracking; GoonDownload puts it back whatever
    // flags the download began with.
    library().pauseDownload(callId);
    HightSpeedManage::Instance()->eraseDownloadId(callId);
}

void Brelvox::GoonDownload(int callId)
{
    library().goonDownload(callId);
    HightSpeedManage::Instance()->insertDownloadId(callId);
}

void Brelvox::CancelDownoad(int callId)
{
    library().cancelDownoad(callId);
    HightSpeedManage::Instance()->eraseDownloadId(callId);
}

void Brelvox::StopDownload(int callId)
{
    // Unlike pause and cancel, this leaves the high-speed tracking as it is.
    library().stopDownload(callId);
}

void Brelvox::SetHightSpeedDownload(int callId, bool on)
{
    library().setHightSpeedDownload(callId, on);
}

void Brelvox::SetDownloadTask(int count)
{
    library().setDownloadTask(count);
}

void Brelvox::TerminationAll()
{
    qCDebug(lcAppEngine) << "terminating all engine work";
    library().terminationAll();
}

// ---- Parsing ---------------------------------------------------------------------------------------------------

QString Brelvox::rewriteShortLink(const QString &url)
{
    // A short link names the video by the path alone; the engine is given the watch page it stands for, the
    // short link's own query joined to the page's.
    QString result;
    int from = 0;
    for (;;) {
        const int at = url.indexOf(kShortLinkHost, from);
        if (at < 0) {
            result += url.midRef(from);
            return result;
        }
        const int idStart = at + kShortLinkHost.size();
        // A match at the very start counts as a host. A match preceded by anything but '/' is
        // copied through unchanged, and the search goes on after it.
        if (at > 0 && url.at(at - 1) != QLatin1Char('/')) {
            // Part of a longer host name.
            result += url.midRef(from, idStart - from);
            from = idStart;
            continue;
        }
        int idEnd = idStart;
        // A host with no id characters after it still turns into the watch page, with an empty id.
        while (idEnd < url.size() && isVideoIdChar(url.at(idEnd))) {
            ++idEnd;
        }
        result += url.midRef(from, at - from);
        result += kWatchPage;
        result += url.midRef(idStart, idEnd - idStart);
        from = idEnd;
        // Only a '?' right after the id becomes '&'; any other following character is copied on
        // the next pass.
        if (from < url.size() && url.at(from) == QLatin1Char('?')) {
            result += QLatin1Char('&');
            ++from;
        }
    }
}

void Brelvox::setSiteCookiesHook(SiteCookiesHook hook)
{
    std::lock_guard<std::mutex> locker(g_siteCookiesLock);
    g_siteCookies = std::move(hook);
}

bool Brelvox::siteCookies(const QString &url, QString &cookies)
{
    SiteCookiesHook hook;
    {
        std::lock_guard<std::mutex> locker(g_siteCookiesLock);
        // The hook is called outside the lock, so a slow hook does not block setSiteCookiesHook.
        hook = g_siteCookies;
    }
    return hook && hook(url, cookies);
}

QString Brelvox::cookiesFor(const QString &url)
{
    QString cookies;
    // A hook that fails may have written partial text into cookies; it is cleared so nothing
    // half-made is sent.
    if (!siteCookies(url, cookies)) {
        cookies.clear();
    }
    return cookies;
}

void Brelvox::releaseFiled(int callId)
{
    // Ids the engine refused are never released.
    if (callId > 0) {
        library().releaseCallbacks(callId);
    }
}

void Brelvox::recordParse(int callId, int page, int downloadIdx, const QString &pageUrl)
{
    if (callId <= 0) {
        return;
    }
    auto info = QSharedPointer<ParsePageInfo::SingleParseInfo>::create();
    info->page = page;
    info->downloadIdx = downloadIdx;
    info->callId = callId;
    info->pageUrl = pageUrl;
    std::lock_guard<std::mutex> locker(m_parsePageInfo.mutex);
    // Filed by call id; a later filing with the same id replaces this one.
    m_parsePageInfo.infos.insert(callId, info);
}

int Brelvox::ParseUtubedlUrl(const QString &url, int page, int downloadIdx, bool flag)
{
    Q_UNUSED(flag)
    const QString pageUrl = rewriteShortLink(url);
    // Cookies are looked up for the rewritten URL, the one the engine receives.
    const QByteArray cookies = cookiesFor(pageUrl).toUtf8();
    // The engine may answer the moment it has returned the id; the answer waits at the gate until it is filed.
    std::lock_guard<std::mutex> gate(m_answerGate);
    // The gate covers the call, the filing and the release together.
    const int callId = library().parseUtubedlUrl(pageUrl.toUtf8().constData(), cookies.constData());
    recordParse(callId, page, downloadIdx, pageUrl);
    releaseFiled(callId);
    return callId;
}

int Brelvox::ParseUrl(FileType kind,
    const QString &url,
    int quality,
    const QString &subtitleFormat,
    const QString &subtitleLanguage,
    const QString &saveFolder,
    bool flag,
    const QString &param)
{
    const QString pageUrl = rewriteShortLink(url);
    const QByteArray cookies = cookiesFor(pageUrl).toUtf8();
    // Nothing is filed or released here; the engine's id is returned as it is.
    return library().parseUrl(int(kind),
        pageUrl.toUtf8().constData(),
        quality,
        subtitleFormat.toUtf8().constData(),
        subtitleLanguage.toUtf8().constData(),
        saveFolder.toUtf8().constData(),
        cookies.constData(),
        flag,
        param.toUtf8().constData());
}

int Brelvox::RequestFromRemoteWwebServer(const QString &text)
{
    // Cookies are looked up for the whole text, which may be a URL with a file id appended.
    const QByteArray cookies = cookiesFor(text).toUtf8();
    return library().requestFromRemoteWwebServer(text.toUtf8().constData(), cookies.constData());
}

void Brelvox::CleanBatchParse()
{
    library().clearBatchParse();
}

// ---- Search ----------------------------------------------------------------------------------------------------

void Brelvox::AddSearchCallID(int callId)
{
    std::lock_guard<std::mutex> locker(m_searchCallIdLock);
    m_searchCallIds.insert(callId);
}

bool Brelvox::IsExistSearchCallID(int callId)
{
    std::lock_guard<std::mutex> locker(m_searchCallIdLock);
    return m_searchCallIds.contains(callId);
}

int Brelvox::newSearchIndexId()
{
    std::lock_guard<std::mutex> locker(m_counterLock);
    // The increment happens under the lock, so callers on different threads never get the same id.
    return ++m_lastSearchIndexId;
}

int Brelvox::newTimeIndexId()
{
    std::lock_guard<std::mutex> locker(m_counterLock);
    return ++m_lastTimeIndexId;
}

void Brelvox::recordSearch(int searchIndxId, int timeIndex, int callId, int siteType)
{
    if (callId <= 0) {
        return;
    }
    std::lock_guard<std::mutex> locker(m_searchPageInfo.mutex);
    // One record per search request id, shared by both maps. A re-run of the same request updates
    // the record in place and points it at the new call, so the old call's answer finds a
    // different callId and is dropped.
    QSharedPointer<SearchPageInfo::SinglePageInfo> record = m_searchPageInfo.byRequestId.value(searchIndxId);
    if (!record) {
        record = QSharedPointer<SearchPageInfo::SinglePageInfo>::create();
        m_searchPageInfo.byRequestId.insert(searchIndxId, record);
    }
    record->searchIndxId = searchIndxId;
    record->timeIndex = timeIndex;
    record->callId = callId;
    record->siteType = siteType;
    m_searchPageInfo.byCallId.insert(callId, record);
}

int Brelvox::Search(const QString &url, int siteType, bool countTime)
{
    qCDebug(lcAppEngine) << "search url:" << urlForLog(url);
    // The caller gets this request id, not the engine's call id. It is returned even when the
    // engine refused the search, in which case no answer arrives.
    const int searchIndxId = newSearchIndexId();
    const int timeIndex = countTime ? newTimeIndexId() : 0;
    const QString searchUrl = rewriteShortLink(url);
    const QByteArray cookies = cookiesFor(searchUrl).toUtf8();
    // Both spacings of the suffix skip the log line.
    if (!searchUrl.endsWith(QLatin1String("&VellumcrestSearch = 1"))
        && !searchUrl.endsWith(QLatin1String("&VellumcrestSearch=1"))) {
        // Whether cookies went along, never what they hold.
        qCDebug(lcAppEngine) << "[Search] Search without cookie!" << (cookies.isEmpty() ? "none sent" : "cookies sent");
    }
    std::lock_guard<std::mutex> gate(m_answerGate);
    const int callId = library().search(searchUrl.toUtf8().constData(), cookies.constData());
    if (callId > 0) {
        AddSearchCallID(callId);
        recordSearch(searchIndxId, timeIndex, callId, siteType);
        releaseFiled(callId);
    }
    return searchIndxId;
}

void Brelvox::CleanAllSearchCallID()
{
    std::lock_guard<std::mutex> locker(m_searchCallIdLock);
    m_searchCallIds.clear();
}

int Brelvox::Associate(const QString &text)
{
    return library().associate(text.toUtf8().constData());
}

int Brelvox::AssociateHistory()
{
    return library().associateHistory();
}

void Brelvox::SaveAssociateHistory(const QString &text)
{
    library().saveAssociateHistory(text.toUtf8().constData());
}

void Brelvox::EraseAssociateHistory(const QString &text)
{
    library().eraseAssociateHistory(text.toUtf8().constData());
}

// ---- URL tests, media files, environment -----------------------------------------------------------------------

bool Brelvox::IsSearchlistUrl(const QString &url)
{
    return library().isSearchlistUrl(url.toUtf8().constData());
}

bool Brelvox::IsSearchMixedUlr(const QString &url)
{
    return library().isSearchMixedUlr(url.toUtf8().constData());
}

bool Brelvox::IsUrlInSupportedSites(const QString &url)
{
    return library().isUrlInSupportedSites(url.toUtf8().constData());
}

bool Brelvox::IsLoginCookiesTagMatched(const QString &siteKey, const QString &cookieName)
{
    return library().isLoginCookiesTagMatched(siteKey.toLocal8Bit().constData(), cookieName.toLocal8Bit().constData());
}

int Brelvox::GetMediaDuration(const QString &path)
{
    return library().getMediaDuration(QFile::encodeName(path).constData());
}

int Brelvox::SetMediaMetadatas(const QString &path, const QString &tags)
{
    if (tags.isEmpty()) {
        // Empty tags return 0 without calling the engine.
        return 0;
    }
    return library().setMediaMetadatas(path.toUtf8().constData(), tags.toUtf8().constData());
}

void Brelvox::CheckUpdateYoutbueDl(const QString &text)
{
    library().checkUpdateYoutbueDl(text.toLocal8Bit().constData());
}

void Brelvox::SetProxyServer(const QString &server, const QString &credentials)
{
    // The credentials hold a password: never logged.
    qCDebug(lcAppEngine) << "proxy server set, credentials" << (credentials.isEmpty() ? "none" : "given");
    library().setProxyServer(server.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

// ---- Parse answers ---------------------------------------------------------------------------------------------

void Brelvox::pushUrlParseInfo(const QString &pageUrl, const QString &response)
{
    QJsonObject answer;
    if (parse_json(response, &answer) != 0) {
        return;
    }
    const QJsonValue error = answer.value(QLatin1String("code")).toObject().value(QLatin1String("error"));
    // Only answers that parse as JSON and carry this exact error string are cached.
    if (!error.isString() || error.toString() != QLatin1String("0000")) {
        return;
    }
    auto info = QSharedPointer<UrlParseInfo>::create();
    info->createTime = QDateTime::currentMSecsSinceEpoch();
    const QJsonArray videos = answer.value(QLatin1String("data")).toObject().value(QLatin1String("videos")).toArray();
    for (const QJsonValue &video : videos) {
        const QJsonObject format = video.toObject();
        // "1080p" is quality 1080; a note that is no number and one letter ("720p60") is quality 0.
        QString note = format.value(QLatin1String("formatNote")).toString();
        note.chop(1);
        const int quality = decimal(note);
        // The standby URLs of one quality are joined with ';' in answer order, for example "a;b".
        // Every format whose note is no number adds to quality 0.
        for (const QJsonValue &item : format.value(QLatin1String("standby_items")).toArray()) {
            const QString url = item.toObject().value(QLatin1String("url")).toString();
            auto found = info->qualityUrls.find(quality);
            if (found == info->qualityUrls.end()) {
                info->qualityUrls.insert(quality, url);
            } else {
                found.value() += QLatin1Char(';') + url;
            }
        }
    }
    std::lock_guard<std::mutex> locker(m_standbyLock);
    // Each filing gets a new order, and the same page filed again replaces its entry. Past
    // kMaxStandbyPages entries, a linear scan finds and removes the entry filed earliest.
    info->order = ++m_standbyCount;
    m_standbyUrls.insert(pageUrl, info);
    if (m_standbyUrls.size() > kMaxStandbyPages) {
        auto oldest = m_standbyUrls.begin();
        for (auto it = m_standbyUrls.begin(); it != m_standbyUrls.end(); ++it) {
            if (it.value()->order < oldest.value()->order) {
                oldest = it;
            }
        }
        m_standbyUrls.erase(oldest);
    }
}

QString Brelvox::getParseUrl(int pageType, const QString &pageUrl, int quality)
{
    // This page type never uses the cache.
    if (pageType == 32) {
        return QString();
    }
    std::lock_guard<std::mutex> locker(m_standbyLock);
    // The cache holds the page as it was sent, short links written out; the caller may still hold the short form.
    QSharedPointer<UrlParseInfo> info = m_standbyUrls.value(pageUrl);
    if (!info) {
        info = m_standbyUrls.value(rewriteShortLink(pageUrl));
    }
    // A page or quality that is not cached gives an empty string.
    return info ? info->qualityUrls.value(quality) : QString();
}

QString Brelvox::humanCheckUrl(int httpcode, const QString &response)
{
    // Only HTTP 429 (Too Many Requests) can carry a check page. Its body must be a strict absolute
    // http(s) URL with a host, or nothing is returned.
    if (httpcode != 429) {
        return QString();
    }
    const QUrl url(response.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return QString();
    }
    return url.toString();
}

// ---- Plain HTTP requests ---------------------------------------------------------------------------------------

int Brelvox::PerformRemoteUrl(const QString &url, const QString &body, bool post)
{
    // The counter's new value, unique across threads.
    const int requestId = m_lastRemoteRequestId.fetchAndAddOrdered(1) + 1;
    // The lambda holds copies of the URL and the body, so it can run later on the object's thread.
    auto send = [this, requestId, url, body, post] {
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setTransferTimeout(m_remoteTimeoutMs);
        // Made on first use, on the object's thread, and owned by the object.
        if (!m_remoteManager) {
            m_remoteManager = new QNetworkAccessManager(this);
        }
        QNetworkReply *reply = post ? m_remoteManager->post(request, body.toUtf8()) : m_remoteManager->get(request);
        reply->setProperty("callbackId", requestId);
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onRemoteReplyFinished(reply); });
    };
    // On another thread the request is only queued, and its id is returned before the request
    // exists.
    if (QThread::currentThread() == thread()) {
        send();
    } else {
        // The network manager belongs to the wrapper's thread.
        QMetaObject::invokeMethod(this, send, Qt::QueuedConnection);
    }
    return requestId;
}

void Brelvox::onRemoteReplyFinished(QNetworkReply *reply)
{
    const int requestId = reply->property("callbackId").toInt();
    // Any successful reply reports 200. A failed one reports its HTTP status, or 0 when no status
    // arrived, for example when the connection failed.
    const int status = reply->error() == QNetworkReply::NoError
        ? 200
        : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply aborted by its time-out is closed and has nothing to read.
    QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // The body is cut at its first zero byte before it is turned into text.
    const int zero = body.indexOf('\0');
    if (zero >= 0) {
        body.truncate(zero);
    }
    if (status != 200) {
        qCDebug(lcAppEngine) << "remote request" << requestId << "to" << urlForLog(reply->url().toString())
                             << "failed:" << status << reply->errorString();
    }
    emit sPerformRemoteUrl(requestId, status, QString::fromUtf8(body));
    reply->deleteLater();
}

// ---- Re-run after a site login ---------------------------------------------------------------------------------

void Brelvox::onToBrelvoxOpearate(
    const QString &webUrl, const QString &cookies, int op, const QString &param, int oldCallbackId)
{
    // Empty parts are kept, so the part counts checked below count positions, not filled values.
    const QStringList parts = param.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // The login that triggered the re-run may belong to another site than the page run again (a shared login
    // page); only the cookies the page's own site holds go with it.
    const QString siteCookies = cookiesFor(webUrl);
    // Cookies from the caller are never sent; they only decide whether this line is logged.
    if (!cookies.isEmpty() && cookies != siteCookies) {
        qCInfo(lcAppEngine) << "re-run of" << urlForLog(webUrl) << "sends only its own site's cookies";
    }
    const QByteArray url = webUrl.toUtf8();
    const QByteArray cookieText = siteCookies.toUtf8();

    switch (op) {
    // The parts are the search request id, time index and site type. recordSearch reuses the
    // request's record, so the superseded call's answer is dropped.
    case RerunSearch: {
        if (parts.size() != 3) {
            return;
        }
        std::lock_guard<std::mutex> gate(m_answerGate);
        const int callId = library().search(url.constData(), cookieText.constData());
        if (callId > 0) {
            AddSearchCallID(callId);
            recordSearch(decimal(parts.at(0)), decimal(parts.at(1)), callId, decimal(parts.at(2)));
            releaseFiled(callId);
        }
        return;
    }
    // The parts are the page and the download index. The new id is emitted with the old one even
    // when the engine refused the new call.
    case RerunParseRow:
    case RerunParsePanel: {
        if (parts.size() != 2) {
            return;
        }
        int callId = -1;
        {
            std::lock_guard<std::mutex> gate(m_answerGate);
            callId = library().parseUtubedlUrl(url.constData(), cookieText.constData());
            recordParse(callId, decimal(parts.at(0)), decimal(parts.at(1)), webUrl);
            releaseFiled(callId);
        }
        emit sResetParseCallbackIdChange(callId, oldCallbackId);
        return;
    }
    // The parts are the kind, quality, subtitle format, subtitle language, save folder, flag and
    // param, in parseUrl's order. Nothing is filed for this call.
    case RerunParseUrl:
        if (parts.size() != 7) {
            return;
        }
        library().parseUrl(decimal(parts.at(0)),
            url.constData(),
            decimal(parts.at(1)),
            parts.at(2).toUtf8().constData(),
            parts.at(3).toUtf8().constData(),
            parts.at(4).toUtf8().constData(),
            cookieText.constData(),
            decimal(parts.at(5)) != 0,
            parts.at(6).toUtf8().constData());
        return;
    case RerunReparseItem:
        // The whole param is read as one item id; then the re-parse of every item is asked for as
        // well.
        emit sReparseDownloadItem(decimal(param));
        emit sReparseAllItems();
        return;
    default:
        return;
    }
}

// ---- Answers on the engine's threads ---------------------------------------------------------------------------

void Brelvox::onParseUtubedlUrl(int callId, int httpcode, const QString &response)
{
    {
        // An answer that overtook its own filing waits here until the operation has filed it.
        std::lock_guard<std::mutex> gate(m_answerGate);
    }
    int page = -1;
    int downloadIdx = -1;
    QString pageUrl;
    {
        std::lock_guard<std::mutex> locker(m_parsePageInfo.mutex);
        const QSharedPointer<ParsePageInfo::SingleParseInfo> info = m_parsePageInfo.infos.value(callId);
        // An unknown id gives no signal, and neither does a second answer for the same id, since
        // the first one removed the entry.
        if (!info || info->callId != callId) {
            return;
        }
        page = info->page;
        downloadIdx = info->downloadIdx;
        pageUrl = info->pageUrl;
        // Cleared before removal, so any other holder of the shared record sees it as spent.
        info->page = -1;
        info->downloadIdx = -1;
        info->callId = -1;
        info->pageUrl.clear();
        m_parsePageInfo.infos.remove(callId);
    }
    // Emitted on the engine's thread, before the answer is cached under the page URL that was
    // filed.
    emit sParseUtubedlUrl(callId, httpcode, response, page, downloadIdx);
    pushUrlParseInfo(pageUrl, response);
}

void Brelvox::onRequestFromRemoteWwebServer(int callId, int httperror, const QString &response)
{
    emit sRequestFromRemoteWwebServer(callId, httperror, response);
}

void Brelvox::onSearchResultCallback(int callId, int httpcode, const QString &response)
{
    {
        std::lock_guard<std::mutex> gate(m_answerGate);
    }
    // Ids cleared by CleanAllSearchCallID drop their answers here.
    if (!IsExistSearchCallID(callId)) {
        return;
    }
    int searchIndxId = -1;
    int timeIndex = -1;
    int siteType = -1;
    {
        std::lock_guard<std::mutex> locker(m_searchPageInfo.mutex);
        const QSharedPointer<SearchPageInfo::SinglePageInfo> record = m_searchPageInfo.byCallId.value(callId);
        if (!record || record->callId != callId) {
            // Superseded by a re-run after a login: the record is the re-run's now, this call's entry goes.
            m_searchPageInfo.byCallId.remove(callId);
            return;
        }
        searchIndxId = record->searchIndxId;
        timeIndex = record->timeIndex;
        siteType = record->siteType;
        record->searchIndxId = -1;
        record->timeIndex = -1;
        record->siteType = -1;
        // Both map entries go, so the record cannot answer twice.
        m_searchPageInfo.byCallId.remove(callId);
        // Answered: a later re-run of the request makes a new record.
        m_searchPageInfo.byRequestId.remove(searchIndxId);
    }
    emit sSearchResult(searchIndxId, timeIndex, siteType, httpcode, response);
}

void Brelvox::onAssociateCallback(int callId, const QString &arrayJson)
{
    // Suggestions come from the user's own searches: their size goes to the log, not their words.
    qCDebug(lcAppEngine) << "suggestions" << callId << "arrived," << arrayJson.size() << "characters";
    emit sAssociate(callId, arrayJson);
}

void Brelvox::onAssociateHistoryCallback(int callId, const QString &historyArrayJson)
{
    qCDebug(lcAppEngine) << "search history" << callId << "arrived," << historyArrayJson.size() << "characters";
    emit sAssociateHistory(callId, historyArrayJson);
}

void Brelvox::onPerformRemoteUrl(int callId, int httperror, const QString &response)
{
    // The engine numbers its own calls: on sPerformRemoteUrl its ids could match a request id of PerformRemoteUrl
    // and hand a waiting sender (a login) an answer that is not its own.
    emit sEnginePerformRemoteUrl(callId, httperror, response);
}

void Brelvox::onConvertSubtitleToLyricsCallback(int callId, const QString &resultLyricFile)
{
    // These forwarders emit on the engine's thread; receivers in other threads get them queued.
    emit sConvertSubtitleToLyric(callId, resultLyricFile);
}

void Brelvox::onConvertVideoToMp3Callback(int callId, const QString &resultMp3File)
{
    emit sConvertVideoToMp3(callId, resultMp3File);
}

void Brelvox::onSitesLoginUrlInfoCallback(const QString &json)
{
    emit sSitesLoginUrlInfo(json);
}

// ---- Entry points ----------------------------------------------------------------------------------------------

extern "C" {

void brelvoxOnDownloading(int callId,
    int threadIdx,
    unsigned long totalSize,
    unsigned long threadBlockSize,
    unsigned long downloadedSize,
    unsigned int speed)
{
    // The instance is read before waiting, then the report waits until any hand-over in
    // DownloadFile is complete.
    Brelvox *self = Brelvox::Instance();
    waitForDownloadCalls();
    // One bit per connection of an int mask, below its sign bit: indexes 1..30; 0, -1 (the whole task) and wider
    // indexes give 0.
    const int threadbits = threadIdx > 0 && threadIdx < 31 ? 1 << threadIdx : 0;
    // The speed is clamped to the largest int, so a large unsigned value cannot turn negative.
    emit self->sDownloading(callId,
        threadbits,
        threadIdx,
        qint64(totalSize),
        qint64(threadBlockSize),
        qint64(downloadedSize),
        int(qMin(speed, 0x7fffffffu)));
}

void brelvoxOnDownloadBegin(unsigned int callId, int code, unsigned long totalSize)
{
    waitForDownloadCalls();
    Brelvox *self = Brelvox::Instance();
    // Codes from 10001 up mark a live HTTP download, and the status is the remainder: 10200 gives
    // 200, live. 10000 itself is not live.
    const bool isHttpLive = code >= 10001;
    const int httpCode = isHttpLive ? code % 10000 : code;
    emit self->sDownloadBegin(int(callId), httpCode, qint64(totalSize), isHttpLive);
    // A start with any status other than 200 ends high-speed tracking for the id.
    if (httpCode != 200) {
        HightSpeedManage::Instance()->eraseDownloadId(int(callId));
    }
}

void brelvoxOnDownloadDone(unsigned int callId, unsigned int threadIdx, unsigned long, void *)
{
    waitForDownloadCalls();
    Brelvox *self = Brelvox::Instance();
    // 0xFFFFFFFF is -1: the whole task ended.
    const int index = int(threadIdx);
    emit self->sDownloadDone(int(callId), index);
    // Only the end of the whole task ends tracking; the end of one connection does not.
    if (index == -1) {
        HightSpeedManage::Instance()->eraseDownloadId(int(callId));
    }
}

void brelvoxOnDownloadOperateState(unsigned int callId, unsigned int code, unsigned long failure, unsigned long)
{
    waitForDownloadCalls();
    // The engine gives a failure's code in the first reserved argument of the failed state.
    const int failureCode = code == BRELVOX_STATE_FAILED ? int(failure) : 0;
    emit Brelvox::Instance()->sDownloadOperateState(int(callId), int(code), failureCode);
}

void brelvoxOnParseUtubedlUrl(int callId, int httpCode, const char *value)
{
    // Like the other answer entry points, it converts the engine's text with text(), so a null
    // answer arrives as an empty string.
    Brelvox::Instance()->onParseUtubedlUrl(callId, httpCode, text(value));
}

void brelvoxOnRequestFromRemoteWwebServer(int callId, int httpError, const char *value)
{
    Brelvox::Instance()->onRequestFromRemoteWwebServer(callId, httpError, text(value));
}

void brelvoxOnSearchResult(int callId, int httpCode, const char *value)
{
    Brelvox::Instance()->onSearchResultCallback(callId, httpCode, text(value));
}

void brelvoxOnAssociate(int callId, const char *value)
{
    const QString json = text(value);
    // Only the size is logged, never the suggestions themselves.
    qCDebug(lcAppEngine) << "suggestion callback" << callId << json.size() << "characters";
    Brelvox::Instance()->onAssociateCallback(callId, json);
}

void brelvoxOnAssociateHistory(int callId, const char *value)
{
    Brelvox::Instance()->onAssociateHistoryCallback(callId, text(value));
}

void brelvoxOnPerformRemoteUrl(int callId, int httpError, const char *value)
{
    Brelvox::Instance()->onPerformRemoteUrl(callId, httpError, text(value));
}

void brelvoxOnConvertProgress(unsigned int callId, unsigned int fileType, unsigned int progress)
{
    // Progress carries no text and is emitted straight from the engine's thread.
    emit Brelvox::Instance()->sConvertProgress(int(callId), int(fileType), int(progress));
}

void brelvoxOnConvertSubtitleToLyrics(int callId, const char *resultFile)
{
    Brelvox::Instance()->onConvertSubtitleToLyricsCallback(callId, text(resultFile));
}

void brelvoxOnConvertVideoToMp3(int callId, const char *resultFile)
{
    Brelvox::Instance()->onConvertVideoToMp3Callback(callId, text(resultFile));
}

void brelvoxOnSitesLoginUrlInfo(const char *json)
{
    // This answer comes during registerCallbacks, so it reaches only receivers connected before
    // that call.
    Brelvox::Instance()->onSitesLoginUrlInfoCallback(text(json));
}

} // extern "C"
