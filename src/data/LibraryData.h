#pragma once

// Reads library rows into records away from the GUI thread. The download manager moves it to a thread of its own;
// doInit opens the reader's own connection there, and every query answers with one signal carrying all records.
// Unlike the database's own record reads, records from here carry the plain download URL.

#include "data/LibraryItem.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class QSqlQuery;
class QSqlRecord;
struct sqlite3;

class LibraryData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LibraryData)

public:
    LibraryData();
    ~LibraryData() override;

    // Runs sql on the reader's connection: one record per row, in row order; empty when it fails or finds nothing.
    QVector<LibraryItemPtr> librarysGet(QString sql);
    // Fills item from the query's current row and returns the same pointer.
    LibraryItemPtr queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query);
    void exec(const QString &sql);

    // The plain URL of a downloadUrl column, which holds either the URL itself or its enciphered form (the
    // current key schedule or the one older releases wrote with); empty when neither yields an http address.
    static QString decodeDownloadUrl(const QString &stored);
    static QString decodeDownloadUrl(const QString &stored, const QByteArray &key);

public slots:
    void doInit();
    void doLibraryGet(QString sql);
    void doDownloadedGet(QString sql);

signals:
    void sLibraryGet(QVector<LibraryItemPtr> vec);
    void sDownloadedGet(QVector<LibraryItemPtr> vec);

private:
    // SQLite's handle of the reader's open connection; null when it is not open.
    sqlite3 *connectionHandle() const;
    // The same, once the connection has read the file; on its first read, turns a file whose write-ahead log finds
    // no room for its shared memory to a rollback journal (see DatabaseConnections::leaveWriteAheadLog).
    sqlite3 *readingHandle();

    QSqlDatabase m_db;
    bool m_readsFile = false;
};
