/*
 * Hands out strictly increasing ids from m_counter under m_lock. fillIds and takeId prepare 100000
 * ids at a time. seedIds sets the counter, and raiseIdsAbove only lifts it: with a counter of 500,
 * raiseIdsAbove(700) gives 701, while raiseIdsAbove(300) changes nothing. Ids already queued keep
 * their values.
 */
#include "data/RecordIdQueue.h"

#include "data/DataLog.h"

#include <QElapsedTimer>

namespace
{
constexpr int kIdsPerFill = 100000;
} // namespace

void RecordIdQueue::seedIds(int value)
{
    QMutexLocker locker(&m_lock);
    m_counter = value;
}

void RecordIdQueue::raiseIdsAbove(int lastUsed)
{
    QMutexLocker locker(&m_lock);
    if (lastUsed >= m_counter) {
        m_counter = lastUsed + 1;
        qCDebug(lcData) << "getLastInsertTime" << m_counter;
    }
}

int RecordIdQueue::idCounter()
{
    QMutexLocker locker(&m_lock);
    return m_counter;
}

void RecordIdQueue::fillIds()
{
    QElapsedTimer timer;
    timer.start();
    {
        QMutexLocker locker(&m_lock);
        // Reserves once, so appending the 100000 ids does not reallocate the list along the way.
        m_ids.reserve(m_ids.size() + kIdsPerFill);
        for (int i = 0; i < kIdsPerFill; ++i) {
            m_ids.append(++m_counter);
        }
    }
    qCDebug(lcData) << "initIndexFromQueue" << timer.elapsed() << "ms";
}

void RecordIdQueue::addId()
{
    QMutexLocker locker(&m_lock);
    m_ids.append(++m_counter);
}

int RecordIdQueue::takeId()
{
    QMutexLocker locker(&m_lock);
    if (m_ids.isEmpty()) {
        // Only after as many new records in one run as one fill holds: keep counting upwards.
        for (int i = 0; i < kIdsPerFill; ++i) {
            m_ids.append(++m_counter);
        }
    }
    return m_ids.takeFirst();
}
