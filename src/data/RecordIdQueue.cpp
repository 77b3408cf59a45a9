#include "data/RecordIdQueue.h"

#include "data/DataLog.h"

#include <QElapsedTimer>

namespace
{
constexpr int kIdsPerFill = 100000;
} // namespace

void RecordIdQueue::seed(int value)
{
    QMutexLocker locker(&m_lock);
    m_counter = value;
}

void RecordIdQueue::raiseAbove(int lastUsed)
{
    QMutexLocker locker(&m_lock);
    if (lastUsed >= m_counter) {
        m_counter = lastUsed + 1;
        qCDebug(lcData) << "getLastInsertTime" << m_counter;
    }
}

int RecordIdQueue::counter()
{
    QMutexLocker locker(&m_lock);
    return m_counter;
}

void RecordIdQueue::fill()
{
    QElapsedTimer timer;
    timer.start();
    {
        QMutexLocker locker(&m_lock);
        m_ids.reserve(m_ids.size() + kIdsPerFill);
        for (int i = 0; i < kIdsPerFill; ++i) {
            m_ids.append(++m_counter);
        }
    }
    qCDebug(lcData) << "initIndexFromQueue" << timer.elapsed() << "ms";
}

void RecordIdQueue::add()
{
    QMutexLocker locker(&m_lock);
    m_ids.append(++m_counter);
}

int RecordIdQueue::take()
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
