#include "data/DatabaseStatements.h"

#include "data/DataLog.h"
#include "data/DatabaseConnections.h"
#include "data/SqliteResult.h"

#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
// The most writes kept for room on the disk at a time.
constexpr int kMostKeptWrites = 100000;

// Whether the connection is outside a transaction: a write of a transaction cannot be kept on its own, since the
// caller rolls the rest back.
bool inAutocommit(const QSqlDatabase &db)
{
    sqlite3 *native = SqliteResult::nativeHandle(db);
    return native && sqlite3_get_autocommit(native) != 0;
}
} // namespace

DatabaseStatements::DatabaseStatements(DatabaseConnections &connections)
    : m_connections(connections)
{
}

QSqlDatabase DatabaseStatements::connection()
{
    return m_connections.connection();
}

bool DatabaseStatements::run(QSqlQuery &query, const QString &tag, const QString &sql, const QVariantList &values)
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

bool DatabaseStatements::exec(const QString &tag, const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = connection();
    const bool autocommit = inAutocommit(db);
    if (autocommit && m_keptCount.load() > 0) {
        // Behind a kept write: written after it, never before.
        keep({tag, sql, values});
        return true;
    }
    QSqlQuery query(db);
    if (run(query, tag, sql, values)) {
        return true;
    }
    if (!autocommit || !SqliteResult::isOutOfRoom(query.lastError())) {
        return false;
    }
    qCWarning(lcData).noquote() << tag << "kept until the disk has room";
    keep({tag, sql, values});
    return true;
}

void DatabaseStatements::setKeptHook(std::function<void()> hook)
{
    QMutexLocker locker(&m_keptLock);
    m_keptHook = std::move(hook);
}

void DatabaseStatements::keep(const KeptWrite &write)
{
    std::function<void()> hook;
    {
        QMutexLocker locker(&m_keptLock);
        if (!m_kept.isEmpty() && m_kept.last().sql == write.sql && m_kept.last().values == write.values) {
            // The same write again (a default stored on every read of it) changes nothing more.
            return;
        }
        if (m_kept.size() >= kMostKeptWrites) {
            // A disk full for a long time must not fill the memory too: past the bound, writes are lost, and
            // counted so that the quit tells of them.
            if (m_lostCount.fetchAndAddRelaxed(1) == 0) {
                qCWarning(lcData) << "more than" << kMostKeptWrites << "writes wait for room: later ones are lost";
            }
            return;
        }
        m_kept.append(write);
        ++m_keptCount;
        hook = m_keptHook;
    }
    if (hook) {
        hook();
    }
}

bool DatabaseStatements::writeKept()
{
    QMutexLocker writeLocker(&m_writeKeptLock);
    int written = 0;
    for (;;) {
        KeptWrite write;
        {
            QMutexLocker locker(&m_keptLock);
            if (m_kept.isEmpty()) {
                break;
            }
            write = m_kept.first();
        }
        QSqlQuery query(connection());
        bool ok = query.driver() && query.driver()->isOpen() && query.prepare(write.sql);
        if (ok) {
            for (const QVariant &value : qAsConst(write.values)) {
                query.addBindValue(value);
            }
            ok = query.exec();
        }
        if (!ok) {
            const QSqlError error = query.lastError();
            if (!query.driver() || !query.driver()->isOpen() || SqliteResult::isOutOfRoom(error)
                || SqliteResult::isBusy(error)) {
                // Still no room (or the file is busy): kept, in order, for the next try.
                const QString failure = error.text();
                if (failure != m_lastKeptFailure) {
                    m_lastKeptFailure = failure;
                    qCWarning(lcData).noquote() << m_keptCount.load() << "kept writes wait for room |" << failure;
                }
                return false;
            }
            qCWarning(lcData).noquote() << write.tag << "failed:" << write.sql << "|" << error.text() << "(dropped)";
        }
        QMutexLocker locker(&m_keptLock);
        m_kept.removeFirst();
        --m_keptCount;
        ++written;
    }
    if (written > 0) {
        qCInfo(lcData) << "the disk has room again: every kept write is written";
    }
    m_lastKeptFailure.clear();
    return true;
}

int DatabaseStatements::insert(const QString &tag, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(connection());
    if (!run(query, tag, sql, values)) {
        return 0;
    }
    return query.lastInsertId().toInt();
}

QString DatabaseStatements::selectText(const QString &tag, const QString &sql, const QVariantList &values, bool *found)
{
    QSqlQuery query(connection());
    const bool ok = run(query, tag, sql, values) && query.next();
    if (found) {
        *found = ok;
    }
    return ok ? query.value(0).toString() : QString();
}
