#pragma once

// Runs statements on the calling thread's connection of the database file, every value bound, never put into the
// text. Shared by the row classes behind the Database facade. A write that finds no room on the disk is kept, with
// every write after it in their order, until the insert thread writes them when room returns.

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>

class DatabaseConnections;
class QSqlQuery;

class DatabaseStatements final
{
public:
    explicit DatabaseStatements(DatabaseConnections &connections);
    DatabaseStatements(const DatabaseStatements &) = delete;
    DatabaseStatements &operator=(const DatabaseStatements &) = delete;

    // The calling thread's connection (opened on first use); invalid when the file cannot be opened.
    QSqlDatabase connection();
    // Prepares `sql` on `query`, binds `values` to its "?" placeholders in order and executes it. On failure writes one
    // log line with `tag`, the statement and the error (never the values), returns false.
    bool run(QSqlQuery &query, const QString &tag, const QString &sql, const QVariantList &values = {});
    // Runs a statement that returns no rows. Outside a transaction, a write that finds no room on the disk (and
    // every write after it while one is kept) is kept to be written later in its order; true then.
    bool exec(const QString &tag, const QString &sql, const QVariantList &values = {});
    // Writes the kept writes in their order on the calling thread, up to one that still finds no room or a busy
    // file; a write the file refuses for itself is logged and dropped. True when none stays kept.
    bool writeKept();
    // How many writes wait for room.
    int keptCount() const { return m_keptCount.load(); }
    // How many writes were lost because too many already waited for room (a bound on the memory they take).
    int lostCount() const { return m_lostCount.loadRelaxed(); }
    // Called, on the writing thread, each time a write is kept; its owner then has writeKept() run later.
    void setKeptHook(std::function<void()> hook);
    // Runs an INSERT and returns the new row id, 0 on failure.
    int insert(const QString &tag, const QString &sql, const QVariantList &values = {});
    // The first column of the first row as text; empty when there is none or the statement failed.
    QString selectText(const QString &tag, const QString &sql, const QVariantList &values, bool *found = nullptr);

private:
    struct KeptWrite {
        QString tag;
        QString sql;
        QVariantList values;
    };
    void keep(const KeptWrite &write);

    DatabaseConnections &m_connections;
    // m_keptLock guards the list and is held only to change it; m_writeKeptLock lets one thread at a time write
    // the kept writes, so they reach the file in their order.
    QMutex m_keptLock;
    QMutex m_writeKeptLock;
    QList<KeptWrite> m_kept;
    std::atomic<int> m_keptCount{0};
    QAtomicInt m_lostCount{0};
    std::function<void()> m_keptHook;
    // The last reason the kept writes could not be written, logged once while it repeats. Under m_writeKeptLock.
    QString m_lastKeptFailure;
};
