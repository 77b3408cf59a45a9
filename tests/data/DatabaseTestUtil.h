#pragma once

// Reading and preparing database files in tests through a connection of their own, independent of Database.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace DatabaseTestUtil
{

// Runs `statements` in order on the file at `path` (created when missing); returns the first error, or empty.
inline QString run(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("test_util_connection");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        }
        // One transaction keeps fixture set-up to one disk flush.
        db.transaction();
        for (const QString &statement : statements) {
            if (!error.isEmpty()) {
                break;
            }
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                error = statement + QStringLiteral(": ") + query.lastError().text();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// Every row of `sql` on the file at `path`, each as the list of its column values.
inline QVector<QVariantList> rows(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("test_util_connection");
    QVector<QVariantList> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql)) {
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i) {
                        row.append(query.value(i));
                    }
                    result.append(row);
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The first column of every row of `sql`, as text.
inline QStringList column(const QString &path, const QString &sql)
{
    QStringList result;
    for (const QVariantList &row : rows(path, sql)) {
        result.append(row.value(0).toString());
    }
    return result;
}

inline QString value(const QString &path, const QString &sql)
{
    return column(path, sql).value(0);
}

inline QString config(const QString &path, const QString &key)
{
    // Test keys are plain identifiers; real code binds its values.
    return value(path, QStringLiteral("SELECT value FROM config WHERE param = '%1'").arg(key));
}

} // namespace DatabaseTestUtil
