#pragma once

// What a failed SQLite statement says through Qt's driver, and the driver's own SQLite handle.

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

namespace SqliteResult
{

// SQLite's primary result code of a failed statement (the low byte of an extended code); 0 when there is none.
inline int resultCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLite's "busy" and "locked": another connection held the file past the wait.
inline bool isBusy(const QSqlError &error)
{
    const int code = resultCode(error);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The disk had no room (SQLite's FULL).
inline bool isOutOfRoom(const QSqlError &error)
{
    return resultCode(error) == SQLITE_FULL;
}

// The SQLite handle of an open connection; null where it is not open or not SQLite's.
inline sqlite3 *nativeHandle(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver()) {
        return nullptr;
    }
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace SqliteResult
