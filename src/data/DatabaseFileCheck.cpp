#include "data/DatabaseFileCheck.h"

#include "data/DataLog.h"
#include "system/FilePlacing.h"
#include "system/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace
{
// A file locked by another program is waited for this long before the check gives up.
const int kBusyTimeoutMs = 1000;
// quick_check lists at most this many problems; one is enough to know.
const char kQuickCheck[] = "PRAGMA quick_check(1)";

struct Handle {
    sqlite3 *db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

bool isDamageCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}
} // namespace

QStringList DatabaseFileCheck::companionSuffixes()
{
    return {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
}

QString DatabaseFileCheck::asideName(const QString &path, const QDateTime &now)
{
    const QString base = path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        bool taken = false;
        for (const QString &suffix : companionSuffixes()) {
            taken = taken || QFileInfo::exists(candidate + suffix);
        }
        if (!taken) {
            return candidate;
        }
    }
}

namespace
{
// One quick check of the file over a connection opened with `flags`; the (extended) result code, with the check's
// first line in `found` or SQLite's message in `message`.
int quickCheck(const QByteArray &path, int flags, QString *found, QString *message, bool alone = false)
{
    Handle handle;
    int code = sqlite3_open_v2(path.constData(), &handle.db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(handle.db, 1);
        sqlite3_busy_timeout(handle.db, kBusyTimeoutMs);
        // Closing this connection must leave the file and its write-ahead log as they were found, so a damaged set
        // moves aside whole and a sound one is opened by the database exactly as the last run left it.
        sqlite3_db_config(handle.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (alone) {
            // Holding the file alone, SQLite keeps the write-ahead log's shared memory in the process instead of
            // in a file beside it. Set before the first read, which would otherwise look for that file.
            code = sqlite3_exec(handle.db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        sqlite3_stmt *statement = nullptr;
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v2(handle.db, kQuickCheck, -1, &statement, nullptr);
            if (code == SQLITE_OK) {
                code = sqlite3_step(statement);
                if (code == SQLITE_ROW) {
                    *found = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
                    code = SQLITE_OK;
                } else if (code == SQLITE_DONE) {
                    code = SQLITE_OK;
                }
            }
        }
        sqlite3_finalize(statement);
    }
    if (code != SQLITE_OK) {
        *message = QString::fromUtf8(handle.db ? sqlite3_errmsg(handle.db) : sqlite3_errstr(code));
    }
    return code;
}
} // namespace

DatabaseFileCheck::Integrity DatabaseFileCheck::checkIntegrity(const QString &path, QString *reason)
{
    const QByteArray native = QFile::encodeName(path);
    QString found;
    QString message;
    // Read-only first: the look must not change a file that may turn out damaged.
    int code = quickCheck(native, SQLITE_OPEN_READONLY, &found, &message);
    if (code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY || code == SQLITE_READONLY_CANTINIT) {
        // A run that crashed left a journal to roll back or a log to recover, which only a writer may do. That is
        // what opening the file does anyway, and it brings the file back to its last committed state.
        message.clear();
        code = quickCheck(native, SQLITE_OPEN_READWRITE, &found, &message);
    }
    if (isSharedMemoryFailure(code)) {
        // No room for the shared memory file of the write-ahead log (a full disk): nothing is known of the file's
        // contents yet. The look is taken again holding the file alone, which needs no such file; holding it alone
        // takes a connection that may write, though a look writes nothing. The data folder's lock keeps other runs
        // off the library meanwhile.
        message.clear();
        code = quickCheck(native, SQLITE_OPEN_READWRITE, &found, &message, true);
    }
    if (code == SQLITE_OK) {
        if (found == QLatin1String("ok")) {
            return Integrity::Sound;
        }
        if (reason) {
            *reason = QStringLiteral("quick check: ") + found;
        }
        return Integrity::Damaged;
    }
    if (reason) {
        *reason = message;
    }
    return isDamageCode(code) ? Integrity::Damaged : Integrity::Unknown;
}

DatabaseFileCheck::Result DatabaseFileCheck::run(const QString &path, const QDateTime &now)
{
    Result result;
    auto unusable = [&result](const QString &reason) {
        result.outcome = Outcome::Unusable;
        result.reason = reason;
        qCWarning(lcData).noquote() << "the database cannot be used:" << reason;
        return result;
    };

    // Everything that stops the start is found before anything is changed, rights included.
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir() && !canReadAndWrite(folder)) {
        return unusable(QStringLiteral("the folder %1 cannot be written").arg(folder));
    }
    for (const QString &suffix : companionSuffixes()) {
        const QFileInfo file(path + suffix);
        if (file.exists() && (!file.isFile() || !canReadAndWrite(file.filePath()))) {
            return unusable(QStringLiteral("%1 cannot be read and written").arg(file.filePath()));
        }
    }
    QString error;
    if (!makePrivateFolder(folder, &error)) {
        return unusable(error);
    }
    // A missing file is a new library. An empty one is a library that lost its contents (the database writes its
    // header as it opens a file): it is kept aside like any damaged file and the user told, never silently
    // replaced by an empty library.
    const QFileInfo info(path);
    if (!info.exists()) {
        return result;
    }
    QString reason;
    if (info.size() == 0) {
        reason = QStringLiteral("the file is empty");
    } else {
        switch (checkIntegrity(path, &reason)) {
        case Integrity::Sound:
            return result;
        case Integrity::Unknown:
            return unusable(QStringLiteral("%1 cannot be read: %2").arg(path, reason));
        case Integrity::Damaged:
            break;
        }
    }

    const QString aside = asideName(path, now);
    QStringList moved;
    for (const QString &suffix : companionSuffixes()) {
        if (!QFileInfo::exists(path + suffix)) {
            continue;
        }
        int code = 0;
        // Never over a file that stands there already.
        if (renameNoReplace(path + suffix, aside + suffix, &code) != Placing::Placed) {
            const QString failure = QString::fromLocal8Bit(std::strerror(code));
            // Put back what was moved, so the set of files stays together under one name.
            for (const QString &done : qAsConst(moved)) {
                renameNoReplace(aside + done, path + done);
            }
            return unusable(
                QStringLiteral("%1 is damaged (%2) and could not be moved aside: %3").arg(path, reason, failure));
        }
        moved.append(suffix);
    }
    qCWarning(lcData).noquote()
        << QStringLiteral("the database was damaged (%1); moved aside to %2").arg(reason, aside);
    result.outcome = Outcome::MovedAside;
    result.movedTo = aside;
    result.reason = reason;
    return result;
}

bool DatabaseFileCheck::isSharedMemoryFailure(int code)
{
    return code == SQLITE_IOERR_SHMOPEN || code == SQLITE_IOERR_SHMSIZE || code == SQLITE_IOERR_SHMMAP
        || code == SQLITE_IOERR_SHMLOCK || (code & 0xff) == SQLITE_FULL;
}
