#pragma once

// The connections to one SQLite file: one per thread, named after this object and a counter, made on first use and
// closed when the thread ends (QThread, pool worker or plain std::thread alike), since Qt lets only the thread that
// made a connection use it. Each connection runs in WAL mode with the busy time-out set when it was made. Where the
// disk has no room for the log's shared memory file, the file is turned to a rollback journal for the run, which
// every connection reads as usual (the library reader's own too); writes then fail only for want of room.

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <memory>

struct ConnectionRegistry;

class DatabaseConnections final
{
public:
    DatabaseConnections();
    // Closes every connection still open; no thread may use them any more.
    ~DatabaseConnections();
    DatabaseConnections(const DatabaseConnections &) = delete;
    DatabaseConnections &operator=(const DatabaseConnections &) = delete;

    // The file; set before the first connection.
    void setFilePath(const QString &path);
    QString filePath() const { return m_path; }
    // How long a statement waits for another connection that holds the file before it fails; applies to
    // connections made after the call (10 s by default).
    void setConnectionBusyTimeout(int milliseconds);

    // The calling thread's connection, opened on first use; invalid when the file cannot be opened (the next call
    // tries again) or after closeAll().
    QSqlDatabase connection();
    // Closes the calling thread's connection; its next statement opens a new one (on the file set then).
    void closeThreadConnection();
    // Closes every connection and refuses new ones.
    void closeAllConnections();

    // From now on no connection of this process changes any database file: each one reads only, from its next
    // statement on (a run that lost its data folder's lock to another run). Any thread may call it.
    static void stopWrites();
    static bool writesStopped();
    // Folds the write-ahead log of the file at `path` into it and turns it to a rollback journal, without the log's
    // shared memory file and without room for a journal file, as on a full disk. False, with the reason, where it
    // could not (the log needs room to be folded in, another connection holds the file past `busyTimeoutMs`).
    static bool leaveWriteAheadLog(const QString &path, int busyTimeoutMs, QString *error = nullptr);
    // After a first read of the file at `path` found no room for the log's shared memory file (`failure`), with the
    // reading connection closed: the file turned to a rollback journal for the run (true), or, where its log cannot
    // be folded in, left to be held alone (false; see openHeldAlone). `who` opens the line that says which.
    static bool turnToRollbackJournal(
        const QString &path, int busyTimeoutMs, const QString &failure, const QString &who);
    // The last resort where the log cannot be folded in either: this process holds the file alone, and every
    // connection it opens on the file (the program's and the library reader's own) shares one cache of it, which
    // keeps the log's memory in the process. isHeldAlone tells whether the file at `path` is held so;
    // openHeldAlone opens `db` (added, not open) so and marks the file held alone. False where it did not open.
    static bool isHeldAlone(const QString &path);
    static bool openHeldAlone(QSqlDatabase &db, const QString &path, int busyTimeoutMs);

private:
    // Adds and opens the connection `name` on the file, in the registry's mode; not open where it failed.
    QSqlDatabase openConnection(const QString &name);

    std::shared_ptr<ConnectionRegistry> m_registry;
    QString m_path;
    std::atomic<int> m_busyTimeoutMs{10000};
};
