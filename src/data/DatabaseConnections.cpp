#include "data/DatabaseConnections.h"

#include "data/DataLog.h"
#include "data/DatabaseFileCheck.h"
#include "data/SqliteResult.h"

#include <QFile>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <unordered_map>

namespace
{
std::atomic<int> g_connectionCounter{0};
std::atomic<quint64> g_registrySerial{0};
std::atomic<bool> g_writesStopped{false};
// The files this process holds alone (DatabaseConnections::openHeldAlone).
QMutex g_heldAloneLock;
QStringList g_heldAlone;
} // namespace

// Connection names of one DatabaseConnections. Each thread keeps its own connection per registry (see
// ThreadConnections); the registry lets its owner close them all when it goes, and a thread drop its own when it
// ends.
struct ConnectionRegistry {
    QMutex lock;
    quint64 serial = ++g_registrySerial;
    QStringList names;
    bool closed = false;
    // Set once a connection found no room for the write-ahead log's shared memory and the file was turned to a
    // rollback journal for this run: connections made after it leave the file so (see connection()).
    std::atomic<bool> rollbackJournal{false};
    // Set where the file could not even be turned (a log left by a crash that needs room to be folded in): every
    // connection made after it keeps the log's memory in the process instead, sharing one cache of the file.
    std::atomic<bool> withoutSharedMemory{false};
};

namespace
{
// Threads can still be ending while the process runs its exit handlers, after Qt's table of connections is
// gone. Once the exit handlers start, a thread's connections are left to the process's end instead.
QMutex g_exitLock;
bool g_processExiting = false;

void markProcessExiting()
{
    QMutexLocker locker(&g_exitLock);
    g_processExiting = true;
}

// Registered after Qt's table of connections exists, so it runs before that table is destroyed.
void watchProcessExit()
{
    static const bool registered = std::atexit(markProcessExiting) == 0;
    Q_UNUSED(registered)
}

// The connections the current thread made, by registry serial. Its destructor runs when the thread ends (any
// thread: QThread, a pool worker or a plain std::thread) and closes them; Qt allows a connection to be used only
// by the thread that made it, so a connection is never handed to another thread.
struct ThreadConnections {
    struct Entry {
        std::weak_ptr<ConnectionRegistry> registry;
        QString name;
        // Made to read only (DatabaseConnections::stopWrites()).
        bool readOnly = false;
    };
    std::unordered_map<quint64, Entry> entries;

    ~ThreadConnections()
    {
        for (auto &pair : entries) {
            closeEntry(pair.second);
        }
    }

    static void closeEntry(Entry &entry)
    {
        if (auto registry = entry.registry.lock()) {
            QMutexLocker locker(&registry->lock);
            registry->names.removeAll(entry.name);
        }
        QMutexLocker locker(&g_exitLock);
        if (g_processExiting) {
            return;
        }
        if (QSqlDatabase::contains(entry.name)) {
            QSqlDatabase::database(entry.name, false).close();
            QSqlDatabase::removeDatabase(entry.name);
        }
    }
};

thread_local ThreadConnections t_connections;

// SQLite's extended result code of the connection's last failure; 0 where the driver gives no handle.
int extendedErrorCode(const QSqlDatabase &db)
{
    sqlite3 *native = SqliteResult::nativeHandle(db);
    return native ? sqlite3_extended_errcode(native) : 0;
}

// The thread's connection `db`, once writes are stopped: SQLite refuses every change to the file from it on.
QSqlDatabase readingOnlyOnceStopped(ThreadConnections::Entry &entry, QSqlDatabase db)
{
    if (g_writesStopped && !entry.readOnly && db.isOpen()) {
        entry.readOnly = QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only=ON"));
    }
    return db;
}
} // namespace

void DatabaseConnections::stopWrites()
{
    g_writesStopped = true;
}

bool DatabaseConnections::writesStopped()
{
    return g_writesStopped;
}

DatabaseConnections::DatabaseConnections()
    : m_registry(std::make_shared<ConnectionRegistry>())
{
}

DatabaseConnections::~DatabaseConnections()
{
    closeAllConnections();
}

void DatabaseConnections::setFilePath(const QString &path)
{
    m_path = path;
}

void DatabaseConnections::setConnectionBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
}

void DatabaseConnections::closeThreadConnection()
{
    auto found = t_connections.entries.find(m_registry->serial);
    if (found == t_connections.entries.end()) {
        return;
    }
    ThreadConnections::closeEntry(found->second);
    t_connections.entries.erase(found);
}

void DatabaseConnections::closeAllConnections()
{
    QMutexLocker locker(&m_registry->lock);
    m_registry->closed = true;
    if (m_registry->withoutSharedMemory) {
        // The holder is gone: the next opening of the file looks at it afresh.
        QMutexLocker heldLocker(&g_heldAloneLock);
        g_heldAlone.removeAll(m_path);
    }
    for (const QString &name : qAsConst(m_registry->names)) {
        if (QSqlDatabase::contains(name)) {
            // Only the thread that made a connection may use it; closing it here is safe because every thread is
            // done with this database (it is being destroyed).
            QSqlDatabase::removeDatabase(name);
        }
    }
    m_registry->names.clear();
    t_connections.entries.erase(m_registry->serial);
}

QSqlDatabase DatabaseConnections::connection()
{
    const quint64 serial = m_registry->serial;
    auto found = t_connections.entries.find(serial);
    if (found != t_connections.entries.end() && QSqlDatabase::contains(found->second.name)) {
        return readingOnlyOnceStopped(found->second, QSqlDatabase::database(found->second.name, false));
    }

    const QString name = QStringLiteral("Connection_%1").arg(++g_connectionCounter);
    {
        QMutexLocker locker(&m_registry->lock);
        if (m_registry->closed) {
            return QSqlDatabase();
        }
        m_registry->names.append(name);
    }
    t_connections.entries[serial] = {m_registry, name};

    QSqlDatabase db = openConnection(name);
    if (db.isOpen() && !m_registry->rollbackJournal && !m_registry->withoutSharedMemory) {
        // The first read makes the log's shared memory. Where it finds no room (a full disk), the file is turned to
        // a rollback journal, which needs no such file, so that every connection of the program reads it as usual;
        // the next start with room turns it back.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
            && DatabaseFileCheck::isSharedMemoryFailure(extendedErrorCode(db))) {
            const QString failure = probe.lastError().text();
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            if (turnToRollbackJournal(m_path, m_busyTimeoutMs, failure, QString())) {
                m_registry->rollbackJournal = true;
            } else {
                // Last resort: the process holds the file alone and keeps the log's memory itself. The data
                // folder's lock keeps other runs off the file.
                m_registry->withoutSharedMemory = true;
            }
            db = openConnection(name);
        }
    }
    if (!db.isOpen()) {
        // Forget it, so the next statement of this thread tries again.
        t_connections.entries.erase(serial);
        {
            QMutexLocker locker(&m_registry->lock);
            m_registry->names.removeAll(name);
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return QSqlDatabase();
    }
    return readingOnlyOnceStopped(t_connections.entries[serial], db);
}

QSqlDatabase DatabaseConnections::openConnection(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    watchProcessExit();
    if (m_registry->withoutSharedMemory || isHeldAlone(m_path)) {
        m_registry->withoutSharedMemory = true;
        openHeldAlone(db, m_path, m_busyTimeoutMs);
        return db;
    }
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs.load()));
    if (!db.open()) {
        qCWarning(lcData) << "Error: connection with database failed" << db.lastError().text();
        return db;
    }
    if (m_registry->rollbackJournal) {
        // The file stays as turned; a write that finds no room for its journal fails and is tried again later.
        return db;
    }
    // Write-ahead log: readers never wait for the writer. With it, NORMAL keeps every committed row across a crash
    // of the program and flushes the disk once per checkpoint instead of once per statement.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return db;
}

bool DatabaseConnections::isHeldAlone(const QString &path)
{
    QMutexLocker locker(&g_heldAloneLock);
    return g_heldAlone.contains(path);
}

bool DatabaseConnections::openHeldAlone(QSqlDatabase &db, const QString &path, int busyTimeoutMs)
{
    {
        QMutexLocker locker(&g_heldAloneLock);
        if (!g_heldAlone.contains(path)) {
            g_heldAlone.append(path);
        }
    }
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?cache=shared"));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(busyTimeoutMs));
    if (!db.open()) {
        qCWarning(lcData) << "Error: connection with database failed" << db.lastError().text();
        return false;
    }
    // Before the first read, which would otherwise look for the shared memory file. Connections of one cache lock
    // its tables against each other and fail at once where one would wait: reads take no such locks, so a read
    // never fails beside a write (it may see the write before its commit).
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA read_uncommitted=1"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return true;
}

bool DatabaseConnections::turnToRollbackJournal(
    const QString &path, int busyTimeoutMs, const QString &failure, const QString &who)
{
    QString error;
    if (leaveWriteAheadLog(path, busyTimeoutMs, &error)) {
        qCWarning(lcData).noquote() << who + "no room for the database's shared memory (" + failure
                + "); the library is kept with a rollback journal for this run";
        return true;
    }
    qCWarning(lcData).noquote() << who + "no room for the database's shared memory (" + failure
            + ") and its log cannot be folded in (" + error + "); the library is opened by this process alone";
    return false;
}

bool DatabaseConnections::leaveWriteAheadLog(const QString &path, int busyTimeoutMs, QString *error)
{
    sqlite3 *handle = nullptr;
    const QByteArray native = QFile::encodeName(path);
    int code = sqlite3_open_v2(native.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    QString mode;
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, busyTimeoutMs);
        // Held alone, the connection keeps the log's memory in the process, so it reads without the shared file.
        // The first read opens the log; only then does the change of mode fold it into the file and rewrite the
        // file's header. That header is rewritten in place, so its journal is kept in memory: a journal file would
        // need the room that is missing. Connections opened afterwards use the usual journal file.
        code = sqlite3_exec(handle, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK) {
            sqlite3_stmt *statement = nullptr;
            code = sqlite3_prepare_v2(handle, "PRAGMA journal_mode=MEMORY", -1, &statement, nullptr);
            if (code == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
                mode = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
            }
            code = sqlite3_finalize(statement);
        }
    }
    const bool turned = code == SQLITE_OK && mode == QLatin1String("memory");
    if (!turned && error) {
        *error = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(code));
        if (code == SQLITE_OK) {
            *error = QStringLiteral("the journal stayed ") + mode;
        }
    }
    sqlite3_close(handle);
    return turned;
}
