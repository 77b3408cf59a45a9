/*
 * Turns each engine event into a closure that copies its arguments and queues it on the dispatcher
 * under the event's call id. The closure looks up the registered callback only when the callback
 * thread runs it. A callback set or cleared after an event was queued therefore decides whether
 * that event goes out. An event whose callback is unset at that moment is dropped without notice.
 */
#include "core/Notify.h"

#include "core/CallbackDispatcher.h"
#include "core/Engine.h"

#include <brelvox.h>

namespace brelvox::notify
{

namespace
{

Callbacks &callbacks()
{
    return Engine::instance().callbacks();
}

void post(int callId, std::function<void()> delivery)
{
    Engine &engine = Engine::instance();
    // Once the engine is terminated, every event is discarded here and never reaches the
    // dispatcher.
    if (engine.isTerminated()) {
        return;
    }
    engine.dispatcher().post(callId, std::move(delivery));
}

} // namespace

void downloading(int callId,
    int threadIdx,
    std::uint64_t totalSize,
    std::uint64_t threadBlockSize,
    std::uint64_t downloadedSize,
    unsigned int speed)
{
    post(callId, [=] {
        if (auto callback = callbacks().downloading.load()) {
            callback(callId, threadIdx, totalSize, threadBlockSize, downloadedSize, speed);
        }
    });
}

void downloadBegin(int callId, int code, std::uint64_t totalSize)
{
    post(callId, [=] {
        if (auto callback = callbacks().downloadBegin.load()) {
            // Callbacks of this group take the id as unsigned. Ids from newCallId() are positive,
            // so the cast keeps their value.
            callback(static_cast<unsigned int>(callId), code, totalSize);
        }
    });
}

void downloadDone(int callId, int threadIdx)
{
    post(callId, [=] {
        if (auto callback = callbacks().downloadDone.load()) {
            // The default threadIdx of -1 becomes 4294967295 where unsigned int is 32 bits. The
            // last two arguments are always 0 and nullptr.
            callback(static_cast<unsigned int>(callId), static_cast<unsigned int>(threadIdx), 0, nullptr);
        }
    });
}

void downloadOperateState(int callId, unsigned int code, unsigned long detail)
{
    post(callId, [=] {
        if (auto callback = callbacks().downloadOperateState.load()) {
            // The second reserved argument is always 0.
            callback(static_cast<unsigned int>(callId), code, detail, 0);
        }
    });
}

void downloadCancelled(int callId)
{
    // Queued under no call id, so the gate lets it through; it still keeps its place behind what came before.
    post(0, [=] {
        if (auto callback = callbacks().downloadOperateState.load()) {
            callback(static_cast<unsigned int>(callId), BRELVOX_STATE_FAILED, BRELVOX_ERROR_CANCELLED, 0);
        }
    });
}

void parseUtubedlUrl(int callId, int httpCode, const std::string &text)
{
    post(callId, [=] {
        if (auto callback = callbacks().parseUtubedlUrl.load()) {
            // The closure holds its own copy of text, so the pointer from c_str() stays valid for
            // the whole callback, but only until the callback returns.
            callback(callId, httpCode, text.c_str());
        }
    });
}

void requestFromRemoteWwebServer(int callId, int httpError, const std::string &text)
{
    post(callId, [=] {
        if (auto callback = callbacks().requestFromRemoteWwebServer.load()) {
            callback(callId, httpError, text.c_str());
        }
    });
}

void searchResult(int callId, int httpCode, const std::string &text)
{
    post(callId, [=] {
        if (auto callback = callbacks().searchResult.load()) {
            callback(callId, httpCode, text.c_str());
        }
    });
}

void associate(int callId, const std::string &jsonArray)
{
    post(callId, [=] {
        if (auto callback = callbacks().associate.load()) {
            callback(callId, jsonArray.c_str());
        }
    });
}

void associateHistory(int callId, const std::string &jsonArray)
{
    post(callId, [=] {
        if (auto callback = callbacks().associateHistory.load()) {
            callback(callId, jsonArray.c_str());
        }
    });
}

void performRemoteUrl(int callId, int httpError, const std::string &text)
{
    post(callId, [=] {
        if (auto callback = callbacks().performRemoteUrl.load()) {
            callback(callId, httpError, text.c_str());
        }
    });
}

void convertProgress(int callId, unsigned int fileType, unsigned int percent)
{
    post(callId, [=] {
        if (auto callback = callbacks().convertProgress.load()) {
            callback(static_cast<unsigned int>(callId), fileType, percent);
        }
    });
}

void convertSubtitleToLyrics(int callId, const std::string &resultFile)
{
    post(callId, [=] {
        if (auto callback = callbacks().convertSubtitleToLyrics.load()) {
            callback(callId, resultFile.c_str());
        }
    });
}

void convertVideoToMp3(int callId, const std::string &resultFile)
{
    post(callId, [=] {
        if (auto callback = callbacks().convertVideoToMp3.load()) {
            callback(callId, resultFile.c_str());
        }
    });
}

void sitesLoginUrlInfo(const std::string &json)
{
    // The login table belongs to no operation. Like downloadCancelled, it goes out under id 0,
    // which leaves no call id for the gate to hold or drop.
    post(0, [=] {
        if (auto callback = callbacks().sitesLoginUrlInfo.load()) {
            callback(json.c_str());
        }
    });
}

} // namespace brelvox::notify
