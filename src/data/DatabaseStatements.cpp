#include "data/DatabaseStatements.h"

#include "data/DataLog.h"
#include "data/DatabaseConnections.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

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
    QSqlQuery query(connection());
    return run(query, tag, sql, values);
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
