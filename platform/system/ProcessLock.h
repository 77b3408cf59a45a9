#pragma once

// A lock file held by a kernel lock that ends with the process holding it: a crash, a kill, a process in another
// PID namespace or on another host never leaves a lock that keeps the next start out, since nothing is judged from
// the file's contents. The file names its holder (process id and host) only for the messages of those it keeps out.
//
// Where the file system gives no kernel locks (a network home whose lock service cannot be reached answers ENOLCK;
// some file systems answer EINVAL or EOPNOTSUPP), the file itself is the lock: made exclusively, naming its holder,
// and removed by the holder when it ends. Such a file left by a crash is taken over when the process it names is
// gone from this host; one naming another host keeps others out until it is removed.
//
// A lock file this user may not write (left by another user, or restored from a backup read-only) is still locked
// through a read-only descriptor; when nobody holds it, it is replaced by one of this process.
// One object per lock; not thread-safe.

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
    Result lockOnce(QString *error, bool mayReplace);
    Result lockByFile(int fd, bool created, QString *error);
    bool holderIsGone() const;
    void takeWith(int fd, bool byFile);

    QString m_path;
    int m_fd = -1;
    bool m_byFile = false;
    bool m_toldNoKernelLock = false;
};
