#pragma once

// A lock file held by a kernel lock that ends with the process holding it: a crash, a kill, a process in another
// PID namespace or on another host never leaves a lock that keeps the next start out. The file names its holder
// (process id and host, then the way it holds it, a token for this writing of the file, the boot, the pid namespace
// and the start time of its process), for the messages of those it keeps out and for telling whether it lives.
//
// Where the file system gives no kernel locks (a network home whose lock service cannot be reached answers ENOLCK;
// some file systems answer EINVAL or EOPNOTSUPP), the file itself is the lock, and it keeps out every start, also one
// whose own kernel locks work, for as long as the process it names lives: one on this system (any pid namespace that
// can be looked into from here), one of a pid namespace enclosing this one, and one on another host, which cannot be
// seen from here and keeps others out until it is removed. A file that names a holder with a kernel lock that nobody
// holds any more was left by a crash and is taken over, wherever that holder ran.
//
// A new file is put in place whole (made under a name of its own, then linked), and one left by an ended run is
// replaced in one step (renamed over) while a claim named for that very file is held: of the starts that find it at
// the same time, one takes it. Files of older versions (process, program and host only) are still read.
//
// A lock file this user may not write (left by another user, or restored from a backup read-only) is still locked
// through a read-only descriptor; when nobody holds it, it is replaced by one of this process.
// One object per lock; not thread-safe.

#include <QByteArray>
#include <QString>

class ProcessLock final
{
public:
    enum class Result {
        Taken,
        // A live process holds it.
        Held,
        // No lock file could be made or locked there (error tells why).
        Failed,
    };

    explicit ProcessLock(const QString &path);
    // Releases the lock (and removes the file) when held.
    ~ProcessLock();
    ProcessLock(const ProcessLock &) = delete;
    ProcessLock &operator=(const ProcessLock &) = delete;

    // Takes the lock, waiting at most `timeoutMs` for a holder that is just ending.
    Result tryLock(int timeoutMs, QString *error = nullptr);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    // Held by the file alone, since the file system gives no kernel locks.
    bool isHeldByFile() const { return m_fd >= 0 && m_byFile; }

    // What the file says of its holder; false when it names none. Meant for messages only.
    bool holderInfo(qint64 *pid, QString *host) const;

    QString path() const { return m_path; }

private:
    Result lockOnce(QString *error);
    // A new lock file, where none stands.
    Result create(QString *error);
    // Replaces the file whose token is `staleToken`, left by a run that ended.
    Result replace(const QByteArray &staleToken, QString *error);
    // The file that is to stand at the path, made under a name of its own, locked when it can be and naming this
    // process; -1 when it cannot be made.
    int makeNewFile(const QByteArray &token, bool *kernelLock, QString *error);
    void tellNoKernelLock(int code);
    void takeWith(int fd, const QByteArray &token, bool byFile);
    void removeLeftovers() const;

    QString m_path;
    int m_fd = -1;
    QByteArray m_token;
    bool m_byFile = false;
    bool m_toldNoKernelLock = false;
};
