#pragma once

// The play queue's worker: carries out the automatic moves (after the end or the failure of a track) in request
// order, each 500 ms after it was taken off the list, by emitting playlistOperate, which reaches the queue queued
// on the GUI thread.
//
// Threads: pushOperate, start and stop are called on the GUI thread; run() is the worker. The operation list and
// the running flag are guarded by m_mutex; the pause waits on the condition, so stop() cuts it short, and the
// signal is emitted without the lock. stop() waits for the worker to end, so the object may be deleted after it.

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class PlaylistThread final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistThread)

public:
    enum Operate {
        Next = 1,
        Previous = 2,
    };

    static constexpr int kDelayMs = 500;

    explicit PlaylistThread(QObject *parent = nullptr);
    // Stops the worker when it still runs.
    ~PlaylistThread() override;

    void start();
    // Ends the worker (a pending pause is cut short, pending operations are dropped) and waits for it.
    void stop();
    void pushOperate(PlaylistThread::Operate op);

signals:
    void playlistOperate(int op);

protected:
    void run() override;

private:
    QList<int> m_operations;
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_running = false;
};
