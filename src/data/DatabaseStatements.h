#pragma once

// Runs statements on the calling thread's connection of the database file, every value bound, never put into the
// text. Shared by the row classes behind the Database facade.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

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
    // Runs a statement that returns no rows.
    bool exec(const QString &tag, const QString &sql, const QVariantList &values = {});
    // Runs an INSERT and returns the new row id, 0 on failure.
    int insert(const QString &tag, const QString &sql, const QVariantList &values = {});
    // The first column of the first row as text; empty when there is none or the statement failed.
    QString selectText(const QString &tag, const QString &sql, const QVariantList &values, bool *found = nullptr);

private:
    DatabaseConnections &m_connections;
};
