#pragma once

// A thread that runs one long-lived loop of another object (a threadRunClass). Its destructor asks the loop to
// stop, waits for the thread and then calls threadStop().

#include "common/threadRunClass.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class Stdthread final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Stdthread)

public:
    Stdthread();
    ~Stdthread() override;

    // To be called before start(); the callback is not owned.
    void setCallback(threadRunClass *run);
    // True once the destructor has begun; a running loop polls it (or isInterruptionRequested()) and returns.
    bool isStopRequested() const { return m_stop.load(); }

protected:
    void run() override;

private:
    threadRunClass *m_callback = nullptr;
    std::atomic_bool m_stop{false};
    QMutex m_mutex;
};
