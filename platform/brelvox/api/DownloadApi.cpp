// Download operations.

#include "core/CallbackDispatcher.h"
#include "core/Engine.h"
#include "core/Notify.h"
#include "transfer/DownloadScheduler.h"

#include <brelvox.h>

using brelvox::Engine;

int downloadFile(const char *url, char *savePath, bool highSpeed, int flags, int quality, const char *extra)
{
    Engine &engine = Engine::instance();
    if (engine.isTerminated()) {
        return -1;
    }
    brelvox::DownloadRequest request;
    request.callId = engine.newCallId();
    request.url = url ? url : "";
    request.savePath = savePath ? savePath : "";
    request.highSpeed = highSpeed;
    request.flags = flags;
    request.quality = quality;
    request.extra = extra ? extra : "";
    // Nothing of this call reaches the application before the id is returned.
    engine.gate().hold(request.callId);
    engine.downloads().start(request);
    engine.dispatcher().release(request.callId);
    return request.callId;
}

void pauseDownload(int callId)
{
    Engine &engine = Engine::instance();
    if (!engine.isIssued(callId)) {
        return;
    }
    if (engine.downloads().knows(callId)) {
        engine.downloads().pause(callId);
    } else {
        // Any other operation: its answer waits until the call resumes.
        engine.gate().hold(callId);
    }
}

void goonDownload(int callId)
{
    Engine &engine = Engine::instance();
    if (!engine.isIssued(callId)) {
        return;
    }
    if (engine.downloads().knows(callId)) {
        engine.downloads().resume(callId);
    } else {
        engine.dispatcher().release(callId);
    }
}

void cancelDownoad(int callId)
{
    Engine &engine = Engine::instance();
    if (!engine.isIssued(callId)) {
        return;
    }
    if (engine.downloads().knows(callId)) {
        engine.downloads().cancel(callId);
    } else {
        engine.gate().cancel(callId);
    }
}

void stopDownload(int callId)
{
    Engine &engine = Engine::instance();
    if (engine.isIssued(callId)) {
        engine.downloads().stop(callId);
    }
}

void setHightSpeedDownload(int callId, bool on)
{
    Engine &engine = Engine::instance();
    if (engine.isIssued(callId)) {
        engine.downloads().setHighSpeed(callId, on);
    }
}

void setDownloadTask(int count)
{
    Engine::instance().downloads().setLimit(count);
}
