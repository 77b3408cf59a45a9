#pragma once

// A few engine threads for short work that answers through a callback (parsing, searching, suggestions).
// Work that waits on the network polls Engine::isTerminated() so that stop() does not wait long.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brelvox
{

class WorkerPool
{
public:
    explicit WorkerPool(int threadCount);
    ~WorkerPool();

    // Runs work on a pool thread; returns false (and drops the work) once stopped.
    bool run(std::function<void()> work);
    // Drops queued work and joins the threads after their current work.
    void stop();

private:
    void loop();

    const int m_threadCount;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_threads;
    bool m_stopped = false;
};

} // namespace brelvox
