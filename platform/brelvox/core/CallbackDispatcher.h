#pragma once

// The one thread on which every callback to the application runs. Deliveries keep the order in which they were
// posted, so a download's begin comes before its progress and its done report. After stop() returns no delivery
// runs (when stop() is called from a delivery, none runs after that delivery).
//
// A call's answers wait until its id is in the caller's hands. No code of the engine runs after a C function has
// returned, so "returned" is taken from the caller's next step: the answers go out when the thread that made the
// call calls into the engine again (by then it has filed the id, or whatever it does with it), when the caller says
// it holds the id (brelvoxReleaseCallbacks), or, for a caller that does neither, a short while after the return.

#include "core/CallGate.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace brelvox
{

class CallbackDispatcher
{
public:
    explicit CallbackDispatcher(CallGate &gate);
    ~CallbackDispatcher();

    // Queues a delivery for callId (0 for deliveries that belong to no call). Dropped once stopped.
    void post(int callId, std::function<void()> delivery);
    // Ends the gate's hold of callId for `reason`; once none is left, queues again what it held.
    void release(int callId, CallGate::Hold reason);
    // The calls that made these ids (each held as unreturned) return them now to their caller on this thread: their
    // answers go out at this thread's next call into the engine, or `grace` from now.
    void releaseAfterReturn(const std::vector<int> &callIds, std::chrono::milliseconds grace);
    // `caller` calls into the engine again: what its earlier calls returned is in its hands.
    void releaseReturnedTo(std::thread::id caller);
    // The caller says it holds callId: its answers go out now (nothing when the id is not waiting for that).
    void releaseReturned(int callId);
    void stop();
    bool isCallbackThread() const;

private:
    struct Returned {
        int callId = 0;
        std::thread::id caller;
        std::chrono::steady_clock::time_point due;
    };

    void run();
    void releaseLocked(int callId, CallGate::Hold reason);
    // Releases the returned ids whose grace has passed; the earliest due time of the others, if any.
    bool releaseDueLocked(std::chrono::steady_clock::time_point *nextDue);

    CallGate &m_gate;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<int, std::function<void()>>> m_queue;
    std::vector<Returned> m_returned; // returned ids still held, until their caller's next call or their due time
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_stopped = false;
};

} // namespace brelvox
