/*
 * Runs the delayed worker loop. Queued operations are taken one at a time under the mutex, held
 * back for the delay, and emitted with the lock released.
 */
#include "player/PlaylistThread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

PlaylistThread::PlaylistThread(QObject *parent)
    : QThread(parent)
{
}

PlaylistThread::~PlaylistThread()
{
    stop();
}

void PlaylistThread::start()
{
    {
        QMutexLocker locker(&m_mutex);
        // Set before the thread starts, so run() does not see false and leave at once.
        m_running = true;
    }
    QThread::start();
}

void PlaylistThread::stop()
{
    {
        QMutexLocker locker(&m_mutex);
        m_running = false;
        m_operations.clear();
        m_condition.wakeAll();
    }
    wait();
}

void PlaylistThread::pushOperate(PlaylistThread::Operate op)
{
    QMutexLocker locker(&m_mutex);
    m_operations.append(op);
    m_condition.wakeOne();
}

void PlaylistThread::run()
{
    QMutexLocker locker(&m_mutex);
    while (m_running) {
        if (m_operations.isEmpty()) {
            m_condition.wait(&m_mutex);
            continue;
        }
        const int op = m_operations.takeFirst();
        // A new operation wakes the condition too; the pause goes on until its deadline.
        const QDeadlineTimer pause(kDelayMs);
        while (m_running && !pause.hasExpired()) {
            m_condition.wait(&m_mutex, pause);
        }
        if (!m_running) {
            break;
        }
        // Unlocking lets pushOperate and stop go ahead while the signal's receivers run.
        locker.unlock();
        emit playlistOperate(op);
        locker.relock();
    }
}
