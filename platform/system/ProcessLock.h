#pragma once

// A lock file held by a kernel lock that ends with the process holding it: a crash, a kill, a process in another
// PID namespace or on another host never leaves a lock that keeps the next start out, since nothing is judged from
// the file's contents. The file names its holder (process id and host) only for the messages of those it keeps out.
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

    // What the file says of its holder; false when it names none. Meant for messages only.
    bool holderInfo(qint64 *pid, QString *host) const;

    QString path() const { return m_path; }

private:
    Result lockOnce(QString *error);

    QString m_path;
    int m_fd = -1;
};
