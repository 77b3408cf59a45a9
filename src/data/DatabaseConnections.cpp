#include "data/DatabaseConnections.h"

#include "data/DataLog.h"
#include "data/DatabaseFileCheck.h"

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
} // namespace

// Connection names of one DatabaseConnections. Each thread keeps its own connection per registry (see
// ThreadConnections); the registry lets its owner close them all when it goes, and a thread drop its own when it
// ends.
struct ConnectionRegistry {
    QMutex lock;
    quint64 serial = ++g_registrySerial;
    QStringList names;
    bool closed = false;
    // Set once a connection found no room for the write-ahead log's shared memory: every connection made after it
    // keeps that memory in the process instead (see DatabaseConnections::connection()).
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
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return 0;
    }
    sqlite3 *native = *static_cast<sqlite3 *const *>(handle.data());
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
    if (db.isOpen() && !m_registry->withoutSharedMemory) {
        // The first read makes the log's shared memory. Where it finds no room (a full disk), the library is
        // still read: the connections of this process share one cache of the file and hold it alone, which
        // lets SQLite keep that memory in the process. No other program opens the file meanwhile: the data
        // folder's lock keeps other runs off it. Writes fail as the disk's room runs out, as they would anyway.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
            && DatabaseFileCheck::isSharedMemoryFailure(extendedErrorCode(db))) {
            qCWarning(lcData).noquote() << "no room for the database's shared memory (" + probe.lastError().text()
                    + "); the library is opened by this process alone";
            m_registry->withoutSharedMemory = true;
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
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
    const bool withoutSharedMemory = m_registry->withoutSharedMemory;
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs.load());
    if (withoutSharedMemory) {
        db.setDatabaseName(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded) + QStringLiteral("?cache=shared"));
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(m_path);
    }
    db.setConnectOptions(options);
    if (!db.open()) {
        qCWarning(lcData) << "Error: connection with database failed" << db.lastError().text();
        return db;
    }
    if (withoutSharedMemory) {
        // Before the first read, which would otherwise look for the shared memory file.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    }
    // Write-ahead log: readers never wait for the writer. With it, NORMAL keeps every committed row across a crash
    // of the program and flushes the disk once per checkpoint instead of once per statement.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return db;
}
