#include "data/Database.h"

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "data/DataLog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <unordered_map>

namespace
{
// Rows the insert thread writes in one pass (one transaction), and its pauses after a pass and when idle.
constexpr int kRowsPerPass = 500;
constexpr unsigned long kPassPauseMs = 50;
constexpr unsigned long kIdlePauseMs = 500;
constexpr int kIdsPerFill = 100000;
// A writer that finds the file locked waits this long before its statement fails.
constexpr int kBusyTimeoutMs = 10000;

std::atomic<int> g_connectionCounter{0};

// SQLite's primary result code of a failed statement (the low byte of an extended code); 0 when there is none.
int resultCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLite's "busy" and "locked" result codes: another connection holds the file.
bool isBusy(const QSqlError &error)
{
    const int code = resultCode(error);
    return code == 5 || code == 6;
}

// Failures of the file or the machine rather than of a row: I/O error, full disk, no memory, a damaged, read-only
// or vanished file, an interrupted statement. A row that meets one of them is not at fault and is kept.
bool isStorageFailure(const QSqlError &error)
{
    switch (resultCode(error)) {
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
std::atomic<quint64> g_databaseSerial{0};
} // namespace

// Connection names of one Database. Each thread keeps its own connection per Database (see ThreadConnections);
// the registry lets the Database close them all when it goes, and a thread drop its own when it ends.
struct DatabaseConnections {
    QMutex lock;
    quint64 serial = ++g_databaseSerial;
    QStringList names;
    bool closed = false;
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

// The connections the current thread made, by Database serial. Its destructor runs when the thread ends (any
// thread: QThread, a pool worker or a plain std::thread) and closes them; Qt allows a connection to be used only
// by the thread that made it, so a connection is never handed to another thread.
struct ThreadConnections {
    struct Entry {
        std::weak_ptr<DatabaseConnections> registry;
        QString name;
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
} // namespace

namespace
{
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

Database::Database(LocationRestored locationRestored)
    : m_locationRestored(std::move(locationRestored))
    , m_connections(std::make_shared<DatabaseConnections>())
    , m_busyTimeoutMs(kBusyTimeoutMs)
{
}

Database::~Database()
{
    shutdown();
    m_insertThread.reset();
    QMutexLocker locker(&m_connections->lock);
    m_connections->closed = true;
    for (const QString &name : qAsConst(m_connections->names)) {
        if (QSqlDatabase::contains(name)) {
            // Only the thread that made a connection may use it; closing it here is safe because that thread is
            // done with this object (it is being destroyed).
            QSqlDatabase::removeDatabase(name);
        }
    }
    m_connections->names.clear();
    t_connections.entries.erase(m_connections->serial);
}

void Database::shutdown()
{
    {
        QMutexLocker locker(&m_queueLock);
        if (m_shutDown) {
            return;
        }
        m_shutDown = true;
        m_stopInsertThread = true;
        m_queueWake.wakeAll();
    }
    if (m_insertThread) {
        m_insertThread->wait();
    }
    flushLibraryQueue();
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
    const quint64 serial = m_connections->serial;
    auto found = t_connections.entries.find(serial);
    if (found != t_connections.entries.end() && QSqlDatabase::contains(found->second.name)) {
        return QSqlDatabase::database(found->second.name, false);
    }

    const QString name = QStringLiteral("Connection_%1").arg(++g_connectionCounter);
    {
        QMutexLocker locker(&m_connections->lock);
        if (m_connections->closed) {
            return QSqlDatabase();
        }
        m_connections->names.append(name);
    }
    t_connections.entries[serial] = {m_connections, name};

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    watchProcessExit();
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs.load()));
    if (!db.open()) {
        qCWarning(lcData) << "Error: connection with database failed" << db.lastError().text();
        // Forget it, so the next statement of this thread tries again.
        t_connections.entries.erase(serial);
        {
            QMutexLocker locker(&m_connections->lock);
            m_connections->names.removeAll(name);
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return QSqlDatabase();
    }
    // Write-ahead log: readers never wait for the writer. With it, NORMAL keeps every committed row across a crash
    // of the program and flushes the disk once per checkpoint instead of once per statement.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return db;
}

bool Database::runStatement(QSqlQuery &query, const QString &tag, const QString &sql, const QVariantList &values)
{
    if (!query.driver() || !query.driver()->isOpen()) {
        qCWarning(lcData).noquote() << tag << "failed:" << sql << "| the database is not open";
        return false;
    }
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &value : values) {
            query.addBindValue(value);
        }
        ok = query.exec();
    }
    if (!ok) {
        qCWarning(lcData).noquote() << tag << "failed:" << sql << "|" << query.lastError().text();
    }
    return ok;
}

bool Database::execBound(const QString &tag, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(connection());
    return runStatement(query, tag, sql, values);
}

int Database::insertBound(const QString &tag, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(connection());
    if (!runStatement(query, tag, sql, values)) {
        return 0;
    }
    return query.lastInsertId().toInt();
}

QString Database::selectText(const QString &tag, const QString &sql, const QVariantList &values, bool *found)
{
    QSqlQuery query(connection());
    const bool ok = runStatement(query, tag, sql, values) && query.next();
    if (found) {
        *found = ok;
    }
    return ok ? query.value(0).toString() : QString();
}

void Database::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
}

bool Database::exec(const QString &sql)
{
    return execBound(QStringLiteral("Database::exec"), sql);
}

int Database::sqlInsertAndGetLastId(const QString &sql)
{
    return insertBound(QStringLiteral("Database::sqlInsertAndGetLastId"), sql);
}

bool Database::transaction()
{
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
    {
        QMutexLocker locker(&m_queueLock);
        if (!m_shutDown) {
            m_libraryQueue.append(info);
            return;
        }
    }
    // After shutdown nothing would write it later: write it now.
    QMutexLocker writeLocker(&m_insertWriteLock);
    writeLibraryRows({info});
}

LibraryInfoStruct Database::libraryDequeue()
{
    QMutexLocker locker(&m_queueLock);
    if (m_libraryQueue.isEmpty()) {
        return LibraryInfoStruct();
    }
    return m_libraryQueue.takeFirst();
}

void Database::libraryClean()
{
    QMutexLocker locker(&m_queueLock);
    m_libraryQueue.clear();
}

int Database::libraryQueueSize()
{
    QMutexLocker locker(&m_queueLock);
    return m_libraryQueue.size();
}

bool Database::changeQueuedLibraryRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change)
{
    return changeQueuedLibraryRows([fileId, &change](LibraryInfoStruct &row) {
        if (row.fileId != fileId) {
            return false;
        }
        change(row);
        return true;
    }) > 0;
}

int Database::changeQueuedLibraryRows(const std::function<bool(LibraryInfoStruct &)> &change)
{
    // Waits for a pass of the insert thread in progress, so a row is either still queued or already committed.
    QMutexLocker writeLocker(&m_insertWriteLock);
    QMutexLocker locker(&m_queueLock);
    int changed = 0;
    for (LibraryInfoStruct &row : m_libraryQueue) {
        if (change(row)) {
            ++changed;
        }
    }
    return changed;
}

bool Database::flushLibraryQueue()
{
    QMutexLocker writeLocker(&m_insertWriteLock);
    QList<LibraryInfoStruct> rows;
    {
        QMutexLocker locker(&m_queueLock);
        rows.swap(m_libraryQueue);
    }
    return writeLibraryRows(rows);
}

bool Database::writeLibraryRows(const QList<LibraryInfoStruct> &rows, int *kept)
{
    if (kept) {
        *kept = 0;
    }
    // A null text would be bound as NULL, which the NOT NULL text columns refuse, and the whole row would be lost.
    const auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    static const QString sql = QStringLiteral(
        "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, medialocation, "
        "locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, state, "
        "meta,playlist_head,insert_time) values( :snapshot, :favicon, :quality, :spec_quality, :has_cc, :title, "
        ":filesize, :format, :medialocation, :locationId, :relativepath, :duration, :show_snapshot, :downloadUrl, "
        ":sourceUrl, :is_batch, :state, :meta,:playlist_head,:insert_time)");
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
            m_libraryQueue.prepend(pending.at(i));
        }
        return false;
    };
    QSqlDatabase db = connection();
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
            if (!query.exec()) {
                failedAt = i;
            }
        }
        if (failedAt < 0) {
            query.finish();
            if (db.commit()) {
                m_lastWriteFailure.clear();
                return everyRowWritten;
            }
            const QSqlError error = db.lastError();
            db.rollback();
            return keepQueued("commit failed,", error);
        }
        const QSqlError error = query.lastError();
        query.finish();
        db.rollback();
        if (isBusy(error)) {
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

void Database::threadCallbackFunc()
{
    for (;;) {
        int written = 0;
        {
            QMutexLocker writeLocker(&m_insertWriteLock);
            QList<LibraryInfoStruct> rows;
            {
                QMutexLocker locker(&m_queueLock);
                if (m_stopInsertThread) {
                    return;
                }
                const int count = qMin(kRowsPerPass, m_libraryQueue.size());
                rows = m_libraryQueue.mid(0, count);
                m_libraryQueue.erase(m_libraryQueue.begin(), m_libraryQueue.begin() + count);
            }
            int kept = 0;
            writeLibraryRows(rows, &kept);
            written = rows.size() - kept;
        }
        QMutexLocker locker(&m_queueLock);
        if (m_stopInsertThread || QThread::currentThread()->isInterruptionRequested()) {
            return;
        }
        m_queueWake.wait(&m_queueLock, written > 0 ? kPassPauseMs : kIdlePauseMs);
    }
}

void Database::threadStop()
{
    QMutexLocker locker(&m_queueLock);
    m_stopInsertThread = true;
    m_queueWake.wakeAll();
}

// ---- id queue

void Database::initIndexFromQueue()
{
    QElapsedTimer timer;
    timer.start();
    {
        QMutexLocker locker(&m_idLock);
        m_idQueue.reserve(m_idQueue.size() + kIdsPerFill);
        for (int i = 0; i < kIdsPerFill; ++i) {
            m_idQueue.append(++m_idCounter);
        }
    }
    qCDebug(lcData) << "initIndexFromQueue" << timer.elapsed() << "ms"
                    << "this" << static_cast<const void *>(this);
}

void Database::addIndex()
{
    QMutexLocker locker(&m_idLock);
    m_idQueue.append(++m_idCounter);
}

int Database::getIndexFromQueue()
{
    QMutexLocker locker(&m_idLock);
    if (m_idQueue.isEmpty()) {
        // Only after as many new records in one run as one fill holds: keep counting upwards.
        for (int i = 0; i < kIdsPerFill; ++i) {
            m_idQueue.append(++m_idCounter);
        }
    }
    return m_idQueue.takeFirst();
}

void Database::createIndex()
{
    initIndexFromQueue();
}

int Database::getLastInsertTime()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!db.isOpen() || !query.exec(QStringLiteral("SELECT insert_time FROM library ORDER BY fileId DESC LIMIT 1"))
        || !query.next()) {
        return 0;
    }
    return query.value(0).toInt();
}

int Database::getLibraryLastIndex()
{
    bool found = false;
    const QString seq = selectText(QStringLiteral("Database::getLibraryLastIndex SQL exec Error:"),
        QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'library'"),
        {},
        &found);
    return found ? seq.toInt() : -1;
}

// ---- settings rows

void Database::upsertConfig(const QString &key, const QString &value)
{
    QMutexLocker locker(&m_configLock);
    // `value` is NOT NULL: a null text is stored as an empty one.
    const QString stored = value.isNull() ? QStringLiteral("") : value;
    if (hasConfig(key)) {
        execBound(QStringLiteral("Database::upsertConfig"),
            QStringLiteral("UPDATE config SET value = ? WHERE param = ?"),
            {stored, key});
    } else {
        execBound(QStringLiteral("Database::upsertConfig"),
            QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?)"),
            {key, stored});
    }
}

QString Database::configValue(const QString &key)
{
    return selectText(
        QStringLiteral("Database::configValue"), QStringLiteral("SELECT value FROM config WHERE param = ?;"), {key});
}

bool Database::hasConfig(const QString &key)
{
    bool found = false;
    selectText(QStringLiteral("Database::hasConfig"),
        QStringLiteral("SELECT value FROM config WHERE param = ?;"),
        {key},
        &found);
    return found;
}

int Database::getDbVersion()
{
    return configValue(QStringLiteral("dbversion")).toInt(nullptr, 10);
}

int Database::getParseBtnDownloadTipNumber()
{
    return configValue(QStringLiteral("DownloadTipShowNum")).toInt(nullptr, 10);
}

void Database::setParseBtnDownloadTipNumber(int n)
{
    upsertConfig(QStringLiteral("DownloadTipShowNum"), QString::number(n));
}

int Database::getShowSitesDownloadTip()
{
    return configValue(QStringLiteral("show_sites_download_tip")).toInt(nullptr, 10);
}

void Database::setShowSitesDownloadTip(int n)
{
    upsertConfig(QStringLiteral("show_sites_download_tip"), QString::number(n));
}

// ---- save locations

int Database::locationGetId(const QString &path)
{
    bool found = false;
    const QString id = selectText(QStringLiteral("Database::locationGetId"),
        QStringLiteral("SELECT id FROM location WHERE path = ?"),
        {path},
        &found);
    return found ? id.toInt() : -1;
}

int Database::insertLocation(const QString &path)
{
    return insertBound(
        QStringLiteral("Database::insertLocation"), QStringLiteral("INSERT INTO location(path) values(?)"), {path});
}

int Database::useLocationAndGetId(const QString &path)
{
    int id = locationGetId(path);
    if (id < 0) {
        id = insertLocation(path);
    }
    // A failed insert gives 0, which names no location: the stored current location stays as it was.
    if (id > 0) {
        upsertConfig(QStringLiteral("CurLocationId"), QString::number(id));
    }
    return id;
}

QString Database::getLocation(int id)
{
    return selectText(
        QStringLiteral("Database::getLocation"), QStringLiteral("SELECT path from location where id = ?;"), {id});
}

// ---- playlist categories

int Database::insertPlaylistcategory(const QString &title)
{
    return insertBound(QStringLiteral("Database::insertPlaylistcategory"),
        QStringLiteral("INSERT INTO playlistcategory(title ) VALUES(?)"),
        {title});
}

void Database::renamePlaylistcategory(const QString &oldTitle, const QString &newTitle)
{
    execBound(QStringLiteral("Database::renamePlaylistcategory"),
        QStringLiteral("UPDATE playlistcategory SET title = ? where title =?"),
        {newTitle, oldTitle});
}
