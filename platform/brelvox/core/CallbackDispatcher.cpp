#include "core/CallbackDispatcher.h"

#include "core/CallGate.h"

namespace brelvox
{

CallbackDispatcher::CallbackDispatcher(CallGate &gate)
    : m_gate(gate)
{
}

CallbackDispatcher::~CallbackDispatcher()
{
    stop();
}

void CallbackDispatcher::post(int callId, std::function<void()> delivery)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped) {
        return;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
        m_threadId = m_thread.get_id();
    }
    m_queue.emplace_back(callId, std::move(delivery));
    m_wake.notify_one();
}

void CallbackDispatcher::release(int callId)
{
    // Under the queue lock, so that the callback thread cannot take a later delivery of the same call between
    // the release and the re-queueing; the held ones go in front of anything of that call still queued.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::deque<std::function<void()>> held = m_gate.release(callId);
    if (m_stopped || held.empty()) {
        return;
    }
    auto position = m_queue.begin();
    while (position != m_queue.end() && position->first != callId) {
        ++position;
    }
    for (auto &delivery : held) {
        position = m_queue.emplace(position, callId, std::move(delivery));
        ++position;
    }
    m_wake.notify_one();
}

void CallbackDispatcher::stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_wake.notify_all();
        if (m_thread.joinable() && std::this_thread::get_id() != m_threadId) {
            thread = std::move(m_thread);
        }
    }
    if (thread.joinable()) {
        thread.join();
    }
}

bool CallbackDispatcher::isCallbackThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable() && std::this_thread::get_id() == m_threadId;
}

void CallbackDispatcher::run()
{
    for (;;) {
        std::pair<int, std::function<void()>> next;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
            if (m_stopped) {
                return;
            }
            next = std::move(m_queue.front());
            m_queue.pop_front();
            if (m_gate.check(next.first, next.second) != CallGate::Verdict::Deliver) {
                continue;
            }
        }
        next.second();
    }
}

} // namespace brelvox
