/*
 * Runs the library-row writes on one thread of their own. write() counts each closure as pending
 * under m_pendingMutex, then queues it to m_receiver, which lives on that thread, so its event
 * loop runs the closures one by one in the order they were queued. The closure that brings the
 * count back to zero wakes waitForWrites(). markFailed() and clearFailure() turn an item's failure
 * state into such writes.
 */
#include "engine/LibraryRowWriter.h"

#include "data/Database.h"
#include "engine/EngineLog.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QObject>

LibraryRowWriter::LibraryRowWriter()
    : m_thread(startOwnedThread(QStringLiteral("library writes")))
    , m_receiver(std::make_unique<QObject>())
{
    // One thread keeps the writes in order and keeps its database connection for the whole run.
    m_receiver->moveToThread(m_thread.get());
}

LibraryRowWriter::~LibraryRowWriter()
{
    // Waits with no time limit before the thread goes, so every write handed over still runs; the
    // thread is stopped before m_receiver is freed, so no queued closure runs on a deleted
    // receiver.
    waitForWrites(-1);
    m_thread.reset();
    m_receiver.reset();
}

void LibraryRowWriter::write(std::function<void()> write)
{
    {
        QMutexLocker locker(&m_pendingMutex);
        // Counted before queuing, so a waitForWrites() called right after write() already waits
        // for this one.
        ++m_pending;
    }
    QMetaObject::invokeMethod(
        m_receiver.get(),
        [this, write = std::move(write)] {
            write();
            QMutexLocker locker(&m_pendingMutex);
            if (--m_pending == 0) {
                m_pendingDone.wakeAll();
            }
        },
        Qt::QueuedConnection);
}

bool LibraryRowWriter::waitForWrites(int msecs)
{
    // A negative time becomes a deadline that never expires; the loop also waits again after a
    // wake-up while writes are still pending.
    const QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs));
    QMutexLocker locker(&m_pendingMutex);
    while (m_pending > 0) {
        if (!m_pendingDone.wait(&m_pendingMutex, deadline)) {
            return false;
        }
    }
    return true;
}

bool LibraryRowWriter::markFailed(const LibraryItemPtr &item, int code)
{
    if (item->getProgressState() & PROGRESS_FAILED) {
        return false;
    }
    item->setHttpCode(code);
    item->progressState = PROGRESS_FAILED;
    qCInfo(lcAppEngine) << "download of file" << item->fileId << "failed with code" << code;
    // Only the id goes into the closure, so the writer thread never touches the item itself.
    const int fileId = item->fileId;
    write([fileId, code] { Database::Instance()->libraryUpdateErrorCode(fileId, code); });
    return true;
}

void LibraryRowWriter::clearFailure(const LibraryItemPtr &item)
{
    // Nothing is written only for an item that has not failed and is ok; otherwise the row's code
    // goes back to 0.
    if (!(item->getProgressState() & PROGRESS_FAILED) && item->isOk()) {
        return;
    }
    const int fileId = item->fileId;
    write([fileId] { Database::Instance()->libraryUpdateErrorCode(fileId, 0); });
}
