/*
 * Implements the database facade by handing most calls on to the parts it owns. The statement
 * runner serves SQL, the insert queue serves new library rows, and the id queue and settings rows
 * serve their own calls. The process-wide pointer is an atomic that setInstance() writes and
 * Instance() reads. The constructor links the insert queue and the statement runner both ways, so
 * writes kept for want of room are tried again on the insert thread. shutdown() writes what is
 * queued and kept before the destructor closes the connections.
 */
#include "data/Database.h"

#include "data/ConfigKeys.h"
#include "data/DataLog.h"

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>

namespace
{
// The release store in setInstance() pairs with the acquire load in Instance(), so a thread that
// sees the pointer also sees the object that was built before it was stored.
std::atomic<Database *> g_instance{nullptr};
} // namespace

Database *Database::Instance()
{
    Database *database = g_instance.load(std::memory_order_acquire);
    if (!database) {
        qFatal("Database::Instance() called before start-up opened the database (or after it was freed)");
    }
    return database;
}

void Database::setInstance(Database *database)
{
    g_instance.store(database, std::memory_order_release);
}

// Members are built in declaration order, so m_connections exists before the queue and statement
// runner that take it, and m_ids and m_statements exist before m_library.
Database::Database(LocationRestored locationRestored)
    : m_locationRestored(std::move(locationRestored))
    , m_insertQueue(m_connections)
    , m_statements(m_connections)
    , m_library(m_statements, m_insertQueue, m_ids)
    , m_settings(m_statements)
{
    // Writes kept for want of room are tried again by the insert thread, never by the thread that made them.
    m_insertQueue.setKeptWriter([this] { return m_statements.writeKept(); });
    // When the runner keeps a write, it only asks the queue for a retry. The retry then runs
    // writeKept() through the writer set above, on the insert thread.
    m_statements.setKeptHook([this] { m_insertQueue.requestRetry(); });
}

Database::~Database()
{
    // shutdown() runs first so queued and kept rows are written while the connections are still
    // open. Closing the connections first would leave those rows unwritten.
    shutdown();
    m_connections.closeAllConnections();
}

void Database::shutdown()
{
    // With the insert thread stopped, nothing else writes the queue. The kept writes then get one
    // more try on this thread.
    m_insertQueue.stopAndWriteAll();
    m_statements.writeKept();
    // For example, 2 rows still queued plus 1 kept write gives a warning about 3 changes.
    const int unwritten = m_insertQueue.queuedRowCount() + m_statements.keptCount();
    if (unwritten > 0) {
        qCWarning(lcData) << unwritten << "changes to the library are not written: the file is not open or has no room";
    }
}

int Database::unwrittenCount()
{
    // Unlike shutdown's count, this one counts only queued rows held back for room, and it adds
    // the writes the runner counts as lost.
    return m_insertQueue.rowsWaitingForRoom() + m_statements.keptCount() + m_statements.lostCount();
}

// ---- connections and statements

QSqlDatabase Database::getConnection()
{
    return connection();
}

void Database::releaseConnection(QSqlDatabase db)
{
    Q_UNUSED(db)
}

QSqlDatabase Database::connection()
{
    return m_statements.connection();
}

bool Database::runStatement(QSqlQuery &query, const QString &tag, const QString &sql, const QVariantList &values)
{
    return m_statements.run(query, tag, sql, values);
}

bool Database::execBound(const QString &tag, const QString &sql, const QVariantList &values)
{
    return m_statements.exec(tag, sql, values);
}

int Database::insertBound(const QString &tag, const QString &sql, const QVariantList &values)
{
    return m_statements.insert(tag, sql, values);
}

QString Database::selectText(const QString &tag, const QString &sql, const QVariantList &values, bool *found)
{
    return m_statements.selectText(tag, sql, values, found);
}

void Database::setBusyTimeout(int milliseconds)
{
    m_connections.setConnectionBusyTimeout(milliseconds);
}

bool Database::exec(const QString &sql)
{
    // The tag names the caller in the log line of a failed statement.
    return execBound(QStringLiteral("Database::exec"), sql);
}

int Database::sqlInsertAndGetLastId(const QString &sql)
{
    return insertBound(QStringLiteral("Database::sqlInsertAndGetLastId"), sql);
}

bool Database::transaction()
{
    // Each call goes to the calling thread's own connection, so transaction(), commit() and
    // rollback() take effect together only on one thread.
    return connection().transaction();
}

bool Database::commit()
{
    return connection().commit();
}

bool Database::rollback()
{
    return connection().rollback();
}

// ---- insert queue

void Database::libraryEnqueue(LibraryInfoStruct &info)
{
    m_insertQueue.enqueue(info);
}

LibraryInfoStruct Database::libraryDequeue()
{
    return m_insertQueue.dequeue();
}

void Database::libraryClean()
{
    m_insertQueue.dropAll();
}

void Database::libraryClean(const QVector<int> &fileIds)
{
    // The ids become a set for dropRows, so duplicate ids count once.
    m_insertQueue.dropRows(QSet<int>(fileIds.cbegin(), fileIds.cend()));
}

int Database::libraryQueueSize()
{
    return m_insertQueue.queuedRowCount();
}

bool Database::changeQueuedLibraryRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change)
{
    return m_insertQueue.changeQueuedRow(fileId, change);
}

int Database::changeQueuedLibraryRows(const std::function<bool(LibraryInfoStruct &)> &change)
{
    return m_insertQueue.changeQueuedRows(change);
}

bool Database::flushLibraryQueue()
{
    return m_insertQueue.writeAllNow();
}

void Database::threadCallbackFunc()
{
    m_insertQueue.writePass();
}

void Database::threadStop()
{
    // Does the same as the first step of shutdown(), without the kept-write retry or the warning.
    m_insertQueue.stopAndWriteAll();
}

// ---- id queue

void Database::initIndexFromQueue()
{
    m_ids.fillIds();
}

void Database::addIndex()
{
    m_ids.addId();
}

int Database::getIndexFromQueue()
{
    return m_ids.takeId();
}

void Database::createIndex()
{
    // Identical to initIndexFromQueue(): both fill the id queue.
    initIndexFromQueue();
}

int Database::getLastInsertTime()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    // The row with the highest fileId supplies the insert_time. A closed file, a failed query or
    // an empty table gives 0.
    if (!db.isOpen() || !query.exec(QStringLiteral("SELECT insert_time FROM library ORDER BY fileId DESC LIMIT 1"))
        || !query.next()) {
        return 0;
    }
    return query.value(0).toInt();
}

int Database::getLibraryLastIndex()
{
    bool found = false;
    // The found flag tells an absent sequence row apart from text that reads as 0. An absent row,
    // as in a table that has never had an insert, gives -1.
    const QString seq = selectText(QStringLiteral("Database::getLibraryLastIndex SQL exec Error:"),
        QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'library'"),
        {},
        &found);
    return found ? seq.toInt() : -1;
}

// ---- settings and save-location rows

void Database::upsertConfig(const QString &key, const QString &value)
{
    m_settings.upsertConfig(key, value);
}

QString Database::configValue(const QString &key)
{
    return m_settings.configValue(key);
}

bool Database::hasConfig(const QString &key)
{
    return m_settings.hasConfig(key);
}

QVariant Database::setting(ConfigKeys::Key key)
{
    return m_settings.setting(key);
}

void Database::setSetting(ConfigKeys::Key key, const QVariant &value)
{
    m_settings.setSetting(key, value);
}

int Database::getDbVersion()
{
    // Goes through the key table, so a missing row reads as the key's default converted to int.
    return setting(ConfigKeys::Key::DbVersion).toInt();
}

int Database::getParseBtnDownloadTipNumber()
{
    return setting(ConfigKeys::Key::DownloadTipShowNum).toInt();
}

void Database::setParseBtnDownloadTipNumber(int n)
{
    setSetting(ConfigKeys::Key::DownloadTipShowNum, n);
}

int Database::getShowSitesDownloadTip()
{
    return setting(ConfigKeys::Key::ShowSitesDownloadTip).toInt();
}

void Database::setShowSitesDownloadTip(int n)
{
    setSetting(ConfigKeys::Key::ShowSitesDownloadTip, n);
}

int Database::locationGetId(const QString &path)
{
    return m_settings.locationGetId(path);
}

int Database::insertLocation(const QString &path)
{
    return m_settings.insertLocation(path);
}

int Database::useLocationAndGetId(const QString &path)
{
    return m_settings.useLocationAndGetId(path);
}

QString Database::getLocation(int id)
{
    return m_settings.getLocation(id);
}

QStringList Database::locationPaths()
{
    return m_settings.locationPaths();
}

// ---- playlist categories

int Database::insertPlaylistcategory(const QString &title)
{
    // Returns the new row id from insertBound, or 0 when the insert fails.
    return insertBound(QStringLiteral("Database::insertPlaylistcategory"),
        QStringLiteral("INSERT INTO playlistcategory(title ) VALUES(?)"),
        {title});
}

void Database::renamePlaylistcategory(const QString &oldTitle, const QString &newTitle)
{
    // Renames every category that has the old title. When none has it, nothing changes and the
    // call still reports no failure.
    execBound(QStringLiteral("Database::renamePlaylistcategory"),
        QStringLiteral("UPDATE playlistcategory SET title = ? where title =?"),
        {newTitle, oldTitle});
}
