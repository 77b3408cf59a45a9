// Operations whose implementation has not landed yet. Each answers through its callback with an error on an
// engine thread, never from inside the call, so callers see the normal failure path. An operation moves out of
// this file when it is built.

#include "core/CallbackDispatcher.h"
#include "core/Engine.h"
#include "core/Notify.h"
#include "core/SiteLogin.h"
#include "core/WorkerPool.h"
#include "transfer/DownloadJob.h"

#include <brelvox.h>

#include <functional>
#include <string>

using brelvox::Engine;

namespace
{

// Takes a call id and answers on a worker thread.
int answerLater(const std::function<void(int)> &answer)
{
    Engine &engine = Engine::instance();
    if (engine.isTerminated()) {
        return -1;
    }
    const int callId = engine.newCallId();
    engine.workers().run([answer, callId] { answer(callId); });
    return callId;
}

const std::string kParseError = std::to_string(BRELVOX_ERROR_PARSE_URL);

} // namespace

namespace brelvox
{

std::string sitesLoginUrlTableJson()
{
    return "[]";
}

std::unique_ptr<DownloadJob> createStreamJob(const DownloadRequest &)
{
    return nullptr;
}

bool convertSubtitleFileToLyrics(const std::string &)
{
    return false;
}

} // namespace brelvox

int parseUtubedlUrl(const char *, const char *)
{
    return answerLater([](int callId) { brelvox::notify::parseUtubedlUrl(callId, BRELVOX_ERROR_PARSE_URL, ""); });
}

int parseUrl(int, const char *, int, const char *, const char *, const char *, const char *, bool, const char *)
{
    return answerLater(
        [](int callId) { brelvox::notify::requestFromRemoteWwebServer(callId, BRELVOX_ERROR_PARSE_URL, kParseError); });
}

int requestFromRemoteWwebServer(const char *, const char *)
{
    return answerLater(
        [](int callId) { brelvox::notify::requestFromRemoteWwebServer(callId, BRELVOX_ERROR_PARSE_URL, kParseError); });
}

void clearBatchParse(void)
{
}

int search(const char *, const char *)
{
    return answerLater([](int callId) {
        brelvox::notify::searchResult(
            callId, 200, R"({"code":{"error":"3008","redirect_url":"","source_url":""},"data":{"items":[]}})");
    });
}

int associate(const char *)
{
    return answerLater([](int callId) { brelvox::notify::associate(callId, "[]"); });
}

int associateHistory(void)
{
    return answerLater([](int callId) { brelvox::notify::associateHistory(callId, "[]"); });
}

void saveAssociateHistory(const char *)
{
}

void eraseAssociateHistory(const char *)
{
}

bool isSearchlistUrl(const char *)
{
    return false;
}

bool isSearchMixedUlr(const char *)
{
    return false;
}

bool isUrlInSupportedSites(const char *)
{
    return false;
}

bool isLoginCookiesTagMatched(const char *, const char *)
{
    return false;
}

int getMediaDuration(const char *)
{
    return 0;
}

int setMediaMetadatas(const char *, const char *)
{
    return -1;
}
