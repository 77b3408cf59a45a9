#pragma once

// One owner's one-off tasks on the global thread pool (QThreadPool::globalInstance()), counted so that the owner
// can wait for its own tasks, and only those, before it goes: a task that reports back to its owner must not
// outlive it. The pool is shared, so a task must not wait for another pool task.

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <utility>

class PoolTasks final
{
public:
    PoolTasks() = default;
    PoolTasks(const PoolTasks &) = delete;
    PoolTasks &operator=(const PoolTasks &) = delete;
    // Waits for the tasks still running.
    ~PoolTasks() { waitForDone(); }

    // Any thread.
    void start(std::function<void()> task)
    {
        {
            QMutexLocker locker(&m_lock);
            ++m_running;
        }
        QThreadPool::globalInstance()->start([this, task = std::move(task)] {
            task();
            QMutexLocker locker(&m_lock);
            if (--m_running == 0) {
                m_done.wakeAll();
            }
        });
    }

    // True once every task started so far has ended; false when that took longer than `msecs` (-1: no limit).
    bool waitForDone(int msecs = -1)
    {
        const QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs));
        QMutexLocker locker(&m_lock);
        while (m_running > 0) {
            if (!m_done.wait(&m_lock, deadline)) {
                return false;
            }
        }
        return true;
    }

    int running() const
    {
        QMutexLocker locker(&m_lock);
        return m_running;
    }

private:
    mutable QMutex m_lock;
    QWaitCondition m_done;
    int m_running = 0;
};
