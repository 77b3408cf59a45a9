#include "data/LibraryData.h"

#include "common/PoolTasks.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "data/DataLog.h"
#include "data/DatabaseConnections.h"
#include "data/DatabaseFileCheck.h"
#include "data/LibraryRowReader.h"
#include "data/LibraryUrlDecoder.h"
#include "data/SqliteResult.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThreadPool>
#include <QVariant>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace
{

const QString kConnectionName = QStringLiteral("libraryDataSqlite3");
const int kBusyTimeoutMs = 10000;

// Rows handed to a building thread at a time.
const int kBatchRows = 512;

// A run of rows copied off the statement, and the records to be filled from them.
struct Batch {
    LibraryRowReader::RowCopies rows;
    std::vector<LibraryItem *> records;
};

// Objects handed from one batch to the next, so that their memory is made once per read: the tables of shared
// texts (one per building thread) and the batches themselves.
template <class T>
class FreeList
{
public:
    std::unique_ptr<T> take()
    {
        QMutexLocker locker(&m_mutex);
        if (m_free.empty()) {
            return std::make_unique<T>();
        }
        std::unique_ptr<T> object = std::move(m_free.back());
        m_free.pop_back();
        return object;
    }

    void give(std::unique_ptr<T> object)
    {
        QMutexLocker locker(&m_mutex);
        m_free.push_back(std::move(object));
    }

private:
    QMutex m_mutex;
    std::vector<std::unique_ptr<T>> m_free;
};

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

// Prepares sql on the connection with the checks Qt's driver makes: one statement only, and no parameters, since
// the reader binds none.
Statement prepare(sqlite3 *handle, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    const int result = sqlite3_prepare_v2(handle, text.constData(), text.size(), &raw, &tail);
    Statement statement(raw, sqlite3_finalize);
    if (result != SQLITE_OK || !statement || sqlite3_bind_parameter_count(raw) > 0
        || !QByteArray(tail, int(text.constData() + text.size() - tail)).trimmed().isEmpty()) {
        return Statement(nullptr, sqlite3_finalize);
    }
    return statement;
}

} // namespace

LibraryData::LibraryData()
    : QObject(nullptr)
{
    // Records cross to the GUI thread through queued signals.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
}

LibraryData::~LibraryData()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnectionName);
    }
}

void LibraryData::doInit()
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    m_db.setDatabaseName(StoragePath::defaultDBPathName());
    // The insert thread writes to the same file; wait for it rather than answer with an empty library.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    // A reader that cannot open the file answers every query with no records.
    m_db.open();
}

void LibraryData::doLibraryGet(QString sql)
{
    emit sLibraryGet(librarysGet(sql));
}

void LibraryData::doDownloadedGet(QString sql)
{
    emit sDownloadedGet(librarysGet(sql));
}

QVector<LibraryItemPtr> LibraryData::librarysGet(QString sql)
{
    QVector<LibraryItemPtr> items;
    sqlite3 *handle = readingHandle();
    if (!handle) {
        return items;
    }
    // A whole library is read at once (a hundred thousand rows for some users), so the rows are stepped through on
    // SQLite's own interface: Qt's query would make a QVariant of every value and convert every text twice.
    const Statement statement = prepare(handle, sql);
    if (!statement) {
        qCWarning(lcData) << "library query refused:" << sqlite3_errmsg(handle);
        return items;
    }
    // This thread only steps through the rows and copies them; the records are filled and their download URLs
    // deciphered on the other cores, a batch of rows at a time. Copied rows waiting for a thread are bounded, so a
    // busy machine does not hold a second copy of the library.
    const LibraryRowReader reader(statement.get(), LibraryRowReader::ReaderForm);
    const LibraryUrlDecoder decoder(EditionSettings::libraryUrlKey());
    // The building runs as tasks on the global pool; this thread waits for its own tasks only.
    PoolTasks builders;
    QSemaphore room(2 * qMax(1, QThreadPool::globalInstance()->maxThreadCount()));
    FreeList<LibraryRowReader::SharedTexts> sharedTexts;
    FreeList<Batch> freeBatches;
    const auto build = [&reader, &decoder, &sharedTexts](Batch &batch) {
        std::unique_ptr<LibraryRowReader::SharedTexts> shared = sharedTexts.take();
        for (int row = 0; row < batch.rows.size(); ++row) {
            reader.fill(*batch.records.at(row), batch.rows, row, *shared, decoder);
        }
        sharedTexts.give(std::move(shared));
    };
    // The records are made here, in row order, so that they belong to the reader's thread like everything the
    // reader hands on; the building threads only fill them.
    const auto makeRecords = [&items](Batch &batch) {
        batch.records.reserve(batch.rows.size());
        for (int row = 0; row < batch.rows.size(); ++row) {
            items.append(LibraryItemPtr::create());
            batch.records.push_back(items.last().data());
        }
    };
    std::unique_ptr<Batch> batch = freeBatches.take();
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW) {
        reader.copyRow(batch->rows);
        if (batch->rows.size() == kBatchRows) {
            makeRecords(*batch);
            room.acquire();
            builders.start([&build, &room, &freeBatches, full = batch.release()] {
                build(*full);
                full->rows.clear();
                full->records.clear();
                freeBatches.give(std::unique_ptr<Batch>(full));
                room.release();
            });
            batch = freeBatches.take();
        }
    }
    makeRecords(*batch);
    build(*batch);
    batch.reset();
    builders.waitForDone();
    if (stepped != SQLITE_DONE) {
        // A read cut short (the file stayed locked past the wait, or is damaged) is no library: answer with none
        // rather than with the rows read so far.
        qCWarning(lcData) << "library query failed after" << items.size() << "rows:" << sqlite3_errmsg(handle);
        items.clear();
        return items;
    }

    qCInfo(lcData) << "library read:" << items.size() << "records";
    int withoutUrl = 0;
    for (const LibraryItemPtr &item : qAsConst(items)) {
        withoutUrl += item->downloadUrl.isEmpty() ? 1 : 0;
    }
    // Download URLs can carry signed tokens: the log tells only how many records came back without one.
    if (withoutUrl > 0) {
        qCDebug(lcData) << "[queryToLibraryItemPtr LoadUrl]" << withoutUrl << "of" << items.size()
                        << "records have no usable download URL";
    }
    return items;
}

sqlite3 *LibraryData::readingHandle()
{
    sqlite3 *handle = connectionHandle();
    if (!handle || m_readsFile) {
        return handle;
    }
    const QString path = m_db.databaseName();
    if (DatabaseConnections::isHeldAlone(path)) {
        // The program holds the file alone (see DatabaseConnections): only a connection that shares its cache reads.
        m_db.close();
        DatabaseConnections::openHeldAlone(m_db, path, kBusyTimeoutMs);
        m_readsFile = true;
        return connectionHandle();
    }
    // The first read makes the write-ahead log's shared memory file. Where the disk has no room for it, the file is
    // turned to a rollback journal, as the program's own connections do, and this connection opened again: the
    // library is read on a full disk too.
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK
        && DatabaseFileCheck::isSharedMemoryFailure(sqlite3_extended_errcode(handle))) {
        const QString failure = QString::fromUtf8(sqlite3_errmsg(handle));
        m_db.close();
        if (DatabaseConnections::turnToRollbackJournal(
                path, kBusyTimeoutMs, failure, QStringLiteral("library reader: "))) {
            m_db.open();
        } else {
            DatabaseConnections::openHeldAlone(m_db, path, kBusyTimeoutMs);
        }
        handle = connectionHandle();
        if (!handle
            || sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return handle;
        }
    }
    m_readsFile = true;
    return handle;
}

sqlite3 *LibraryData::connectionHandle() const
{
    return SqliteResult::nativeHandle(m_db);
}

LibraryItemPtr LibraryData::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    LibraryRowReader(query.record(), LibraryRowReader::ReaderForm).fill(*item, query);
    item->downloadUrl = decodeDownloadUrl(item->downloadUrl);
    return item;
}

void LibraryData::exec(const QString &sql)
{
    QSqlQuery query(m_db);
    if (query.prepare(sql)) {
        query.exec();
    }
}

QString LibraryData::decodeDownloadUrl(const QString &stored)
{
    return decodeDownloadUrl(stored, EditionSettings::libraryUrlKey());
}

QString LibraryData::decodeDownloadUrl(const QString &stored, const QByteArray &key)
{
    return LibraryUrlDecoder(key).decode(stored);
}
