#pragma once

// Holds back or drops the answers of single call ids: the answers of a call wait until the call has returned its id
// to the caller, a paused parse keeps its answer until it resumes, a cancelled call never reports again. The
// callback thread asks the gate before every delivery.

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

    // Why a call's answers are held; each hold ends by itself.
    enum class Hold {
        Unreturned, // the call that made the id has not handed it to its caller yet
        Paused
    };

    // Called on the callback thread. A held delivery is stored and handed back by release().
    Verdict check(int callId, std::function<void()> &delivery);

    void cancel(int callId);
    bool isCancelled(int callId) const;
    void hold(int callId, Hold reason);
    // Ends that hold; once no hold is left, returns the held deliveries in their order.
    std::deque<std::function<void()>> release(int callId, Hold reason);
    void dropAll();

private:
    struct Held {
        bool unreturned = false;
        bool paused = false;
        std::deque<std::function<void()>> deliveries;
    };

    mutable std::mutex m_mutex;
    std::unordered_set<int> m_cancelled;
    std::unordered_map<int, Held> m_held;
};

} // namespace brelvox
