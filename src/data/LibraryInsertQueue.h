#pragma once

// New `library` rows waiting to be written, and the insert thread that writes them a pass (one transaction, at most
// 500 rows) at a time: woken by the first row that arrives, 10 ms between the passes of a backlog, download URL
// enciphered with EditionSettings::libraryUrlKey(). A row still waiting here is the row: updates and removals by file
// id go through changeQueuedRow(), and a read that must see queued rows calls writeAllNow() first. Rows that meet a
// busy, full or failing file stay queued and are tried again half a second later.

#include "common/OwnedThread.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

class DatabaseConnections;
class QObject;

// One new `library` row waiting for the insert thread. `fileId` is the record's identity (column insert_time).
struct LibraryInfoStruct {
    QString snapshot;
    QString favicon;
    int quality = 0; // written to quality and spec_quality
    int has_cc = 0;
    int hideSnapshot = 0; // show_snapshot gets 1 when this is 0
    QString title;
    qint64 filesize = 0;
    QString format;
    QString meta;
    int medialocation = 0;
    int locationId = 0;
    QString relativepath;
    QString duration;
    QString downloadUrl; // plain; enciphered when written
    QString sourceUrl = QStringLiteral(""); // an entry with an empty source URL is no entry
    int is_batch = 0;
    int state = 0;
    QString playlist_head;
    int errorCode = 0; // the code of the download's final failure, 0 while none
    int fileId = 0;
};

class LibraryInsertQueue final
{
public:
    explicit LibraryInsertQueue(DatabaseConnections &connections);
    // Shuts down.
    ~LibraryInsertQueue();
    LibraryInsertQueue(const LibraryInsertQueue &) = delete;
    LibraryInsertQueue &operator=(const LibraryInsertQueue &) = delete;

    // Starts the insert thread; without it rows wait until writeAllNow().
    void startWriter();
    // Ends the insert thread and writes every row still queued; later rows are written at once by enqueue(). Safe
    // to call twice.
    void stopAndWriteAll();

    void enqueue(const LibraryInfoStruct &row);
    LibraryInfoStruct dequeue();
    void dropAll();
    // Drops only the queued rows of these file ids.
    void dropRows(const QSet<int> &fileIds);
    int queuedRowCount();
    // The queued rows, where the last pass could not be written for want of room on the disk; 0 otherwise.
    int rowsWaitingForRoom();

    // Applies `change` to the queued row of `fileId`, if it is still waiting, and returns true; false when no queued
    // row has that id. A pass in progress is finished first, so a row is either still queued or already committed.
    bool changeQueuedRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change);
    // The same for every queued row: `change` returns whether it changed the row; returns how many it changed.
    // `change` runs under the queue's locks: it edits the row and calls nothing else of the database.
    int changeQueuedRows(const std::function<bool(LibraryInfoStruct &)> &change);
    // Writes every queued row now, on the calling thread; false when a row could not be written (rows that met a
    // busy file stay queued).
    bool writeAllNow();
    // One pass of the insert thread, on the calling thread: at most 500 rows. Returns how many rows stay queued
    // because the file could not take them.
    int writePass();

    // Other writes that wait for room on the disk: the insert thread runs `writer` after each pass, and passes go
    // on half a second apart while it answers false. Set before startWriter().
    void setKeptWriter(std::function<bool()> writer);
    // Asks the insert thread for a pass half a second from now (any thread); for writes kept elsewhere.
    void requestRetry();

private:
    // Asks the insert thread for a pass unless one is asked for already; `delayMs` for a retry. Under m_queueLock.
    void requestPass(int delayMs = 0);
    void runPass();
    // Writes rows in one transaction. A row the table refuses is logged and dropped, and the others are written.
    // When the file is busy or cannot be written (full disk, I/O error) or the commit fails, nothing of the pass is
    // written and every row goes back to the front of the queue; `kept` receives how many. True when every row was
    // written. Caller holds m_writeLock.
    bool writeRows(const QList<LibraryInfoStruct> &rows, int *kept = nullptr);

    DatabaseConnections &m_connections;
    OwnedThread m_thread;
    // Lives on m_thread; receives the queued passes.
    QObject *m_worker = nullptr;

    // m_writeLock is held while queued rows are being written (taken before m_queueLock when both are needed), so a
    // change made through changeQueuedRow never misses a row in flight.
    QMutex m_writeLock;
    QMutex m_queueLock;
    QList<LibraryInfoStruct> m_rows;
    bool m_passRequested = false;
    bool m_shutDown = false;
    // The last reason a pass could not be written, logged once while it repeats. Under m_writeLock.
    QString m_lastWriteFailure;
    std::function<bool()> m_keptWriter;
    // Whether the last pass that was not written met a full disk.
    std::atomic<bool> m_lastFailureWasNoRoom{false};
};
