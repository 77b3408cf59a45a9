// Download operations.

#include "core/CallSafely.h"
#include "core/CallbackDispatcher.h"
#include "core/Engine.h"
#include "core/Notify.h"
#include "transfer/DownloadScheduler.h"

#include <brelvox.h>

#include <new>

using brelvox::Engine;

// Returns the call id, or -1 when the engine has terminated or callSafely catches a failure. A
// null string argument becomes an empty string.
int downloadFile(const char *url, char *savePath, bool highSpeed, int flags, int quality, const char *extra)
{
    return brelvox::callSafely(-1, [&]() -> int {
        Engine &engine = Engine::instance();
        if (engine.isTerminated()) {
            return -1;
        }
        brelvox::DownloadRequest request;
        // Inside the CallScope this id is held as Unreturned, so reports from start() wait until
        // the id is back with the caller.
        request.callId = engine.newCallId();
        request.url = url ? url : "";
        request.savePath = savePath ? savePath : "";
        request.highSpeed = highSpeed;
        request.flags = flags;
        request.quality = quality;
        request.extra = extra ? extra : "";
        // Nothing of this call reaches the application before the id is in its hands (core/Engine.h, CallScope).
        try {
            engine.downloads().start(request);
        } catch (...) {
            // The call fails (out of memory): nothing of its id ever reaches the application, and a task that got
            // as far as the scheduler is cancelled.
            engine.gate().cancel(request.callId);
            if (engine.downloads().knows(request.callId)) {
                engine.downloads().cancel(request.callId);
            }
            throw;
        }
        return request.callId;
    });
}

void pauseDownload(int callId)
{
    brelvox::callSafely([&] {
        Engine &engine = Engine::instance();
        // This only checks that the id lies between 1 and the last id handed out, not that its
        // operation is still running.
        if (!engine.isIssued(callId)) {
            return;
        }
        if (engine.downloads().knows(callId)) {
            engine.downloads().pause(callId);
        } else {
            // Any other operation: its answer waits until the call resumes.
            engine.gate().hold(callId, brelvox::CallGate::Hold::Paused);
        }
    });
}

void goonDownload(int callId)
{
    brelvox::callSafely([&] {
        Engine &engine = Engine::instance();
        if (!engine.isIssued(callId)) {
            return;
        }
        if (engine.downloads().knows(callId)) {
            engine.downloads().resume(callId);
        } else {
            // This goes through the dispatcher rather than the gate, so the held answers are
            // queued in order ahead of later answers of the same id.
            engine.dispatcher().release(callId, brelvox::CallGate::Hold::Paused);
        }
    });
}

void cancelDownoad(int callId)
{
    brelvox::callSafely([&] {
        Engine &engine = Engine::instance();
        if (!engine.isIssued(callId)) {
            return;
        }
        if (engine.downloads().knows(callId)) {
            engine.downloads().cancel(callId);
        } else {
            // From then on the gate drops this id's answers, held ones included.
            engine.gate().cancel(callId);
        }
    });
}

void stopDownload(int callId)
{
    brelvox::callSafely([&] {
        Engine &engine = Engine::instance();
        if (engine.isIssued(callId)) {
            // The request is passed to the scheduler even when it does not know the id.
            engine.downloads().stop(callId);
        }
    });
}

void setHightSpeedDownload(int callId, bool on)
{
    brelvox::callSafely([&] {
        Engine &engine = Engine::instance();
        if (engine.isIssued(callId)) {
            engine.downloads().setHighSpeed(callId, on);
        }
    });
}

void setDownloadTask(int count)
{
    // The count is handed to the scheduler unchecked, even after termination.
    brelvox::callSafely([&] { Engine::instance().downloads().setLimit(count); });
}
