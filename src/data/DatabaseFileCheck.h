#pragma once

// The look at the database file that start-up takes before the database opens it. A file that SQLite reports as
// damaged (not a database, a malformed image, a failed quick check), or an empty one, is moved aside under a dated
// name beside it, together with its -wal, -shm and -journal companions, so the program starts with a fresh file and
// nothing is lost; a file or folder the user cannot read and write is left exactly as it is, and the program must
// not start on it. The folder is made (or kept) private to the user on the way. Nothing here ever deletes a file.

#include <QDateTime>
#include <QString>
#include <QStringList>

class DatabaseFileCheck final
{
public:
    enum class Outcome {
        // The file is sound, or not there yet: open it.
        Ready,
        // The damaged file now lies at movedTo; the path is free for a new file.
        MovedAside,
        // The file or its folder cannot be used (reason says why); nothing was changed.
        Unusable,
    };
    struct Result {
        Outcome outcome = Outcome::Ready;
        QString movedTo;
        QString reason;
    };

    // Checks the database file at `path`; `now` dates the name of a file moved aside.
    static Result run(const QString &path, const QDateTime &now = QDateTime::currentDateTime());

    // The file and the companions SQLite keeps beside it.
    static QStringList companionSuffixes();
    // The name a damaged file at `path` is moved to at `now`: "<file>.damaged-<yyyyMMdd-HHmmss>", with "-2", "-3"
    // ... added when that name or one of its companions is taken.
    static QString asideName(const QString &path, const QDateTime &now);

    enum class Integrity {
        Sound,
        Damaged,
        // SQLite could not look (the file is locked by another program, a read error): not a sign of damage.
        Unknown,
    };
    // Opens the file without creating it and runs "PRAGMA quick_check"; reason tells what was found.
    static Integrity checkIntegrity(const QString &path, QString *reason);

    // Whether an SQLite result code (extended) says a connection cannot make or grow the file its write-ahead log
    // shares between connections (the "-shm" file), as on a full disk: no sign of damage.
    static bool isSharedMemoryFailure(int code);
};
