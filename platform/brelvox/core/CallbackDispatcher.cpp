/*
 * Runs one thread, started on the first post, that takes (id, delivery) pairs from a FIFO queue
 * and asks the CallGate about each before running it. Ids that a call has handed back wait in
 * m_returned until the same thread calls into the engine again, the caller names the id, or their
 * due time passes. The run loop releases the overdue ones itself on each pass. Releasing an id
 * puts the deliveries the gate held back into the queue. The queue, the returned list and the
 * stopped flag are only touched under m_mutex.
 */
#include "core/CallbackDispatcher.h"

namespace brelvox
{

CallbackDispatcher::CallbackDispatcher(CallGate &gate)
    : m_gate(gate)
{
}

CallbackDispatcher::~CallbackDispatcher()
{
    // Joins the thread unless the destructor runs on the callback thread itself.
    stop();
}

void CallbackDispatcher::post(int callId, std::function<void()> delivery)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // After stop() every post is discarded, including ones from threads that are still stopping.
    if (m_stopped) {
        return;
    }
    // Started lazily under the lock; m_threadId is kept for isCallbackThread() and for stop()'s
    // self-join check.
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
        m_threadId = m_thread.get_id();
    }
    m_queue.emplace_back(callId, std::move(delivery));
    m_wake.notify_one();
}

void CallbackDispatcher::release(int callId, CallGate::Hold reason)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    releaseLocked(callId, reason);
}

void CallbackDispatcher::releaseLocked(int callId, CallGate::Hold reason)
{
    // Under the queue lock, so that the callback thread cannot take a later delivery of the same call between
    // the release and the re-queueing; the held ones go in front of anything of that call still queued.
    std::deque<std::function<void()>> held = m_gate.release(callId, reason);
    // Nothing is queued again after stop, or while another hold (such as Paused) still keeps the
    // call's deliveries.
    if (m_stopped || held.empty()) {
        return;
    }
    // Finds the first entry of the same call still queued. For example, with the queue [B, A3] and
    // held h1 and h2 of A, the result is [B, h1, h2, A3]. With no entry of A queued, they are
    // appended at the end.
    auto position = m_queue.begin();
    while (position != m_queue.end() && position->first != callId) {
        ++position;
    }
    for (auto &delivery : held) {
        // emplace returns the inserted element; stepping past it keeps h1 before h2.
        position = m_queue.emplace(position, callId, std::move(delivery));
        ++position;
    }
    m_wake.notify_one();
}

void CallbackDispatcher::releaseAfterReturn(const std::vector<int> &callIds, std::chrono::milliseconds grace)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped) {
        return;
    }
    // All ids from one call share a single due time and record the calling thread as theirs.
    const auto due = std::chrono::steady_clock::now() + grace;
    for (int callId : callIds) {
        m_returned.push_back({callId, std::this_thread::get_id(), due});
    }
    // The callback thread may be waiting without a due time, or for a later one.
    m_wake.notify_one();
}

void CallbackDispatcher::releaseReturnedTo(std::thread::id caller)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto returned = m_returned.begin(); returned != m_returned.end();) {
        // Only the ids this caller returned are let out; other threads' ids wait for their own
        // next call or their due time.
        if (returned->caller == caller) {
            releaseLocked(returned->callId, CallGate::Hold::Unreturned);
            returned = m_returned.erase(returned);
        } else {
            ++returned;
        }
    }
}

void CallbackDispatcher::releaseReturned(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto returned = m_returned.begin(); returned != m_returned.end(); ++returned) {
        // Releases at most one entry and returns straight after the erase, so the invalidated
        // iterator is never used again.
        if (returned->callId == callId) {
            releaseLocked(callId, CallGate::Hold::Unreturned);
            m_returned.erase(returned);
            return;
        }
    }
}

bool CallbackDispatcher::releaseDueLocked(std::chrono::steady_clock::time_point *nextDue)
{
    const auto now = std::chrono::steady_clock::now();
    bool waiting = false;
    for (auto returned = m_returned.begin(); returned != m_returned.end();) {
        // Overdue ids are released and erased. Each one still waiting lowers *nextDue to the
        // earliest due time, and the waiting flag stands in for the not yet initialised *nextDue.
        if (returned->due <= now) {
            releaseLocked(returned->callId, CallGate::Hold::Unreturned);
            returned = m_returned.erase(returned);
            continue;
        }
        if (!waiting || returned->due < *nextDue) {
            *nextDue = returned->due;
        }
        waiting = true;
        ++returned;
    }
    return waiting;
}

void CallbackDispatcher::stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_returned.clear();
        m_wake.notify_all();
        // When stop() runs inside a delivery, the thread is not joined: run() returns once it
        // takes the lock again and sees m_stopped.
        if (m_thread.joinable() && std::this_thread::get_id() != m_threadId) {
            thread = std::move(m_thread);
        }
    }
    // The join happens outside the lock, because run() needs that lock to notice m_stopped and
    // return.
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
            for (;;) {
                if (m_stopped) {
                    return;
                }
                std::chrono::steady_clock::time_point nextDue;
                // Due releases come before the empty-queue test, so deliveries they put back are
                // taken in this same pass.
                const bool waiting = releaseDueLocked(&nextDue);
                if (!m_queue.empty()) {
                    break;
                }
                if (waiting) {
                    // It wakes on the earliest due time or on a notify; the loop checks everything
                    // again, so a spurious wake does no harm.
                    m_wake.wait_until(lock, nextDue);
                } else {
                    m_wake.wait(lock);
                }
            }
            next = std::move(m_queue.front());
            m_queue.pop_front();
            // A Held delivery has been moved into the gate and a Dropped one is discarded; either
            // way the loop takes the next entry.
            if (m_gate.check(next.first, next.second) != CallGate::Verdict::Deliver) {
                continue;
            }
        }
        // Runs without the lock, so a delivery may call back into post, release or stop without
        // deadlocking.
        next.second();
    }
}

} // namespace brelvox
