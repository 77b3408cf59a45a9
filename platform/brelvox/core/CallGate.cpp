/*
 * Decides, under one mutex, whether a delivery for a call id goes out now, waits, or is thrown
 * away. It keeps a set of cancelled ids and, per held id, two hold flags and the deliveries stored
 * meanwhile. The deliveries come back from release() only once both flags are clear. A cancelled
 * id stays in the set, and dropAll() leaves it there.
 */
#include "core/CallGate.h"

namespace brelvox
{

CallGate::Verdict CallGate::check(int callId, std::function<void()> &delivery)
{
    // Ids of zero or less never pass through the gate; 0 marks deliveries that belong to no call.
    if (callId <= 0) {
        return Verdict::Deliver;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cancellation wins over any hold.
    if (m_cancelled.count(callId) != 0) {
        return Verdict::Drop;
    }
    auto held = m_held.find(callId);
    if (held != m_held.end()) {
        held->second.deliveries.push_back(std::move(delivery));
        return Verdict::Held;
    }
    return Verdict::Deliver;
}

void CallGate::cancel(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelled.insert(callId);
    // Any deliveries stored for the id are discarded with its record.
    m_held.erase(callId);
}

bool CallGate::isCancelled(int callId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancelled.count(callId) != 0;
}

void CallGate::hold(int callId, Hold reason)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A hold on a cancelled id is ignored, so no record is left that nothing would release.
    if (m_cancelled.count(callId) == 0) {
        Held &held = m_held[callId];
        (reason == Hold::Unreturned ? held.unreturned : held.paused) = true;
    }
}

std::deque<std::function<void()>> CallGate::release(int callId, Hold reason)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::deque<std::function<void()>> released;
    auto held = m_held.find(callId);
    if (held != m_held.end()) {
        (reason == Hold::Unreturned ? held->second.unreturned : held->second.paused) = false;
        // For example, with both flags set, releasing Unreturned returns an empty deque; a later
        // release of Paused returns all stored deliveries.
        if (!held->second.unreturned && !held->second.paused) {
            released = std::move(held->second.deliveries);
            m_held.erase(held);
        }
    }
    return released;
}

void CallGate::dropAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Held deliveries are discarded, but cancelled ids stay cancelled.
    m_held.clear();
}

} // namespace brelvox
