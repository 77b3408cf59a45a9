#pragma once

// The one thread on which every callback to the application runs. Deliveries keep the order in which they were
// posted, so a download's begin comes before its progress and its done report. After stop() returns no delivery
// runs (when stop() is called from a delivery, none runs after that delivery).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace brelvox
{

class CallGate;

class CallbackDispatcher
{
public:
    explicit CallbackDispatcher(CallGate &gate);
    ~CallbackDispatcher();

    // Queues a delivery for callId (0 for deliveries that belong to no call). Dropped once stopped.
    void post(int callId, std::function<void()> delivery);
    // Queues again what the gate held for callId.
    void release(int callId);
    void stop();
    bool isCallbackThread() const;

private:
    void run();

    CallGate &m_gate;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<int, std::function<void()>>> m_queue;
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_stopped = false;
};

} // namespace brelvox
