#include "data/LibraryInsertQueue.h"

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "data/DataLog.h"
#include "data/DatabaseConnections.h"
#include "data/SqliteResult.h"

#include <QMutexLocker>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>

namespace
{
// Rows the insert thread writes in one pass (one transaction); its short pause between two passes of a backlog, which
// lets callers that change queued rows (they wait for a pass in flight) in between; and its pause before trying a
// file that could not take a pass again.
constexpr int kRowsPerPass = 500;
constexpr int kPassPauseMs = 10;
constexpr int kRetryPauseMs = 500;

// Failures of the file or the machine rather than of a row: I/O error, full disk, no memory, a damaged, read-only
// or vanished file, an interrupted statement. A row that meets one of them is not at fault and is kept.
bool isStorageFailure(const QSqlError &error)
{
    switch (SqliteResult::resultCode(error)) {
    case 3: // PERM
    case 4: // ABORT
    case 7: // NOMEM
    case 8: // READONLY
    case 9: // INTERRUPT
    case 10: // IOERR
    case 11: // CORRUPT
    case 13: // FULL
    case 14: // CANTOPEN
    case 15: // PROTOCOL
    case 22: // NOLFS
    case 26: // NOTADB
        return true;
    default:
        return false;
    }
}
} // namespace

LibraryInsertQueue::LibraryInsertQueue(DatabaseConnections &connections)
    : m_connections(connections)
{
}

LibraryInsertQueue::~LibraryInsertQueue()
{
    stopAndWriteAll();
}

void LibraryInsertQueue::startWriter()
{
    QMutexLocker locker(&m_queueLock);
    if (m_thread || m_shutDown) {
        return;
    }
    m_thread = startOwnedThread(QStringLiteral("library insert"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread.get());
    if (!m_rows.isEmpty()) {
        requestPass();
    }
}

void LibraryInsertQueue::stopAndWriteAll()
{
    OwnedThread thread;
    {
        QMutexLocker locker(&m_queueLock);
        if (m_shutDown) {
            return;
        }
        m_shutDown = true;
        thread = std::move(m_thread);
    }
    // Ends the thread after the pass it may be in; passes still queued are dropped and the rows written below.
    thread.reset();
    delete m_worker;
    m_worker = nullptr;
    writeAllNow();
}

void LibraryInsertQueue::requestPass(int delayMs)
{
    if (m_passRequested || !m_worker || m_shutDown) {
        return;
    }
    m_passRequested = true;
    QObject *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, delayMs] {
            if (delayMs > 0) {
                QTimer::singleShot(delayMs, worker, [this] { runPass(); });
            } else {
                runPass();
            }
        },
        Qt::QueuedConnection);
}

void LibraryInsertQueue::setKeptWriter(std::function<bool()> writer)
{
    m_keptWriter = std::move(writer);
}

void LibraryInsertQueue::requestRetry()
{
    QMutexLocker locker(&m_queueLock);
    requestPass(kRetryPauseMs);
}

void LibraryInsertQueue::runPass()
{
    const int kept = writePass();
    const bool keptWritesLeft = m_keptWriter && !m_keptWriter();
    QMutexLocker locker(&m_queueLock);
    m_passRequested = false;
    if (!m_rows.isEmpty() || keptWritesLeft) {
        // More rows: the next pass shortly, later when the file could not take this one.
        requestPass(kept > 0 || keptWritesLeft ? kRetryPauseMs : kPassPauseMs);
    }
}

int LibraryInsertQueue::writePass()
{
    QMutexLocker writeLocker(&m_writeLock);
    QList<LibraryInfoStruct> rows;
    {
        QMutexLocker locker(&m_queueLock);
        const int count = qMin(kRowsPerPass, m_rows.size());
        rows = m_rows.mid(0, count);
        m_rows.erase(m_rows.begin(), m_rows.begin() + count);
    }
    int kept = 0;
    writeRows(rows, &kept);
    return kept;
}

void LibraryInsertQueue::enqueue(const LibraryInfoStruct &row)
{
    {
        QMutexLocker locker(&m_queueLock);
        if (!m_shutDown) {
            m_rows.append(row);
            requestPass();
            return;
        }
    }
    // After shutdown nothing would write it later: write it now.
    QMutexLocker writeLocker(&m_writeLock);
    writeRows({row});
}

LibraryInfoStruct LibraryInsertQueue::dequeue()
{
    QMutexLocker locker(&m_queueLock);
    if (m_rows.isEmpty()) {
        return LibraryInfoStruct();
    }
    return m_rows.takeFirst();
}

void LibraryInsertQueue::dropAll()
{
    QMutexLocker locker(&m_queueLock);
    m_rows.clear();
}

void LibraryInsertQueue::dropRows(const QSet<int> &fileIds)
{
    QMutexLocker locker(&m_queueLock);
    m_rows.erase(std::remove_if(m_rows.begin(),
                     m_rows.end(),
                     [&fileIds](const LibraryInfoStruct &row) { return fileIds.contains(row.fileId); }),
        m_rows.end());
}

int LibraryInsertQueue::rowsWaitingForRoom()
{
    QMutexLocker locker(&m_queueLock);
    return m_lastFailureWasNoRoom ? m_rows.size() : 0;
}

int LibraryInsertQueue::queuedRowCount()
{
    QMutexLocker locker(&m_queueLock);
    return m_rows.size();
}

bool LibraryInsertQueue::changeQueuedRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change)
{
    return changeQueuedRows([fileId, &change](LibraryInfoStruct &row) {
        if (row.fileId != fileId) {
            return false;
        }
        change(row);
        return true;
    }) > 0;
}

int LibraryInsertQueue::changeQueuedRows(const std::function<bool(LibraryInfoStruct &)> &change)
{
    // Waits for a pass of the insert thread in progress, so a row is either still queued or already committed.
    QMutexLocker writeLocker(&m_writeLock);
    QMutexLocker locker(&m_queueLock);
    int changed = 0;
    for (LibraryInfoStruct &row : m_rows) {
        if (change(row)) {
            ++changed;
        }
    }
    return changed;
}

bool LibraryInsertQueue::writeAllNow()
{
    QMutexLocker writeLocker(&m_writeLock);
    QList<LibraryInfoStruct> rows;
    {
        QMutexLocker locker(&m_queueLock);
        rows.swap(m_rows);
    }
    return writeRows(rows);
}

bool LibraryInsertQueue::writeRows(const QList<LibraryInfoStruct> &rows, int *kept)
{
    if (kept) {
        *kept = 0;
    }
    // A null text would be bound as NULL, which the NOT NULL text columns refuse, and the whole row would be lost.
    const auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    static const QString sql = QStringLiteral(
        "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, medialocation, "
        "locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, state, "
        "meta,playlist_head,insert_time,error_code) values( :snapshot, :favicon, :quality, :spec_quality, :has_cc, "
        ":title, :filesize, :format, :medialocation, :locationId, :relativepath, :duration, :show_snapshot, "
        ":downloadUrl, :sourceUrl, :is_batch, :state, :meta,:playlist_head,:insert_time,:error_code)");
    QList<LibraryInfoStruct> pending;
    for (const LibraryInfoStruct &row : rows) {
        if (!row.sourceUrl.isEmpty()) {
            pending.append(row);
        }
    }
    if (pending.isEmpty()) {
        return true;
    }
    // Rows not written go back to the front of the queue, in their order, for a later pass. While the same failure
    // repeats pass after pass (a full disk) it is logged once.
    const auto keepQueued = [this, &pending, kept](const char *reason, const QSqlError &error) {
        m_lastFailureWasNoRoom = SqliteResult::isOutOfRoom(error);
        const QString failure = QLatin1String(reason) + error.text();
        if (failure != m_lastWriteFailure) {
            m_lastWriteFailure = failure;
            qCWarning(lcData).noquote() << "Database::libraryWithSnapshotInsert:" << reason << pending.size()
                                        << "rows stay queued |" << error.text();
        }
        if (kept) {
            *kept = pending.size();
        }
        QMutexLocker locker(&m_queueLock);
        for (int i = pending.size() - 1; i >= 0; --i) {
            m_rows.prepend(pending.at(i));
        }
        requestPass(kRetryPauseMs);
        return false;
    };
    QSqlDatabase db = m_connections.connection();
    if (!db.isOpen()) {
        return keepQueued("the database is not open,", db.lastError());
    }
    const QByteArray key = EditionSettings::libraryUrlKey();
    bool everyRowWritten = true;
    // One transaction per pass. After any failure the transaction is rolled back before anything else runs: SQLite
    // may already have rolled it back by itself (full disk, I/O error, a trigger), and a statement run after that
    // would be committed on its own, and written a second time when the pass is tried again.
    while (!pending.isEmpty()) {
        if (!db.transaction()) {
            return keepQueued("no transaction,", db.lastError());
        }
        QSqlQuery query(db);
        if (!query.prepare(sql)) {
            const QSqlError error = query.lastError();
            db.rollback();
            return keepQueued("the statement cannot be prepared,", error);
        }
        int failedAt = -1;
        for (int i = 0; i < pending.size() && failedAt < 0; ++i) {
            const LibraryInfoStruct &row = pending.at(i);
            query.bindValue(QStringLiteral(":snapshot"), text(row.snapshot));
            query.bindValue(QStringLiteral(":favicon"), text(row.favicon));
            query.bindValue(QStringLiteral(":quality"), row.quality);
            query.bindValue(QStringLiteral(":spec_quality"), row.quality);
            query.bindValue(QStringLiteral(":has_cc"), row.has_cc);
            query.bindValue(QStringLiteral(":title"), row.title);
            query.bindValue(QStringLiteral(":filesize"), row.filesize);
            query.bindValue(QStringLiteral(":format"), row.format);
            query.bindValue(QStringLiteral(":medialocation"), row.medialocation);
            query.bindValue(QStringLiteral(":locationId"), row.locationId);
            query.bindValue(QStringLiteral(":relativepath"), row.relativepath);
            query.bindValue(QStringLiteral(":duration"), row.duration);
            query.bindValue(QStringLiteral(":show_snapshot"), row.hideSnapshot == 0 ? 1 : 0);
            query.bindValue(QStringLiteral(":downloadUrl"), aes_encoder(row.downloadUrl, key));
            query.bindValue(QStringLiteral(":sourceUrl"), row.sourceUrl);
            query.bindValue(QStringLiteral(":is_batch"), row.is_batch);
            query.bindValue(QStringLiteral(":state"), row.state);
            query.bindValue(QStringLiteral(":meta"), text(row.meta));
            query.bindValue(QStringLiteral(":playlist_head"), text(row.playlist_head));
            query.bindValue(QStringLiteral(":insert_time"), row.fileId);
            query.bindValue(QStringLiteral(":error_code"), row.errorCode);
            if (!query.exec()) {
                failedAt = i;
            }
        }
        if (failedAt < 0) {
            query.finish();
            if (db.commit()) {
                m_lastWriteFailure.clear();
                m_lastFailureWasNoRoom = false;
                return everyRowWritten;
            }
            const QSqlError error = db.lastError();
            db.rollback();
            return keepQueued("commit failed,", error);
        }
        const QSqlError error = query.lastError();
        query.finish();
        db.rollback();
        if (SqliteResult::isBusy(error)) {
            // Another connection held the file for longer than the busy time-out: nothing is wrong with the rows.
            return keepQueued("the file is busy,", error);
        }
        if (isStorageFailure(error)) {
            // Not the row's fault: a full disk or a failing file loses no row.
            return keepQueued("the file cannot be written,", error);
        }
        // The row itself was refused: it is dropped, and the others are written again in a new transaction.
        qCWarning(lcData).noquote() << "Database::libraryWithSnapshotInsert SQL exec Error:" << error.text()
                                    << "file id" << pending.at(failedAt).fileId << "(dropped)";
        pending.removeAt(failedAt);
        everyRowWritten = false;
    }
    return everyRowWritten;
}
