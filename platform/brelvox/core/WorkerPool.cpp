/*
 * A fixed-size thread pool fed from one FIFO queue under one mutex. run() appends work and wakes a
 * thread, and each thread's loop() takes work in order and runs it outside the lock. stop() ends
 * the pool for good.
 */
#include "core/WorkerPool.h"

namespace brelvox
{

WorkerPool::WorkerPool(int threadCount)
    : m_threadCount(threadCount)
{
}

WorkerPool::~WorkerPool()
{
    stop();
}

bool WorkerPool::run(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped) {
        return false;
    }
    // Threads start on the first run(), not in the constructor, so a pool that never gets work
    // never has threads.
    if (m_threads.empty()) {
        for (int i = 0; i < m_threadCount; ++i) {
            m_threads.emplace_back([this] { loop(); });
        }
    }
    m_queue.push_back(std::move(work));
    m_wake.notify_one();
    return true;
}

void WorkerPool::stop()
{
    // The threads are moved out under the lock but joined after the lock is released, since each
    // exiting worker must reacquire the mutex inside wait() to see m_stopped. A second stop()
    // finds no threads to join.
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_wake.notify_all();
        threads.swap(m_threads);
    }
    for (std::thread &thread : threads) {
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach(); // stop() called from a piece of work: this thread ends when the work returns
        } else {
            thread.join();
        }
    }
}

void WorkerPool::loop()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
            if (m_stopped) {
                return;
            }
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        work();
    }
}

} // namespace brelvox
