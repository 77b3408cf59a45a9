#pragma once

// Holds back or drops the answers of single call ids: a paused parse keeps its answer until it resumes, a
// cancelled call never reports again. The callback thread asks the gate before every delivery.

#include <deque>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace brelvox
{

class CallGate
{
public:
    enum class Verdict {
        Deliver,
        Held, // the gate kept the delivery; it comes back through the release function
        Drop
    };

    // Called on the callback thread. A held delivery is stored and handed back by release().
    Verdict check(int callId, std::function<void()> &delivery);

    void cancel(int callId);
    bool isCancelled(int callId) const;
    void hold(int callId);
    // Ends the hold and returns the held deliveries in their order.
    std::deque<std::function<void()>> release(int callId);
    void dropAll();

private:
    mutable std::mutex m_mutex;
    std::unordered_set<int> m_cancelled;
    std::unordered_map<int, std::deque<std::function<void()>>> m_held;
};

} // namespace brelvox
