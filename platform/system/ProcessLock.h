#pragma once

// A lock file held by a kernel lock that ends with the process holding it, or, where the file system gives no kernel
// locks (a network home whose lock service cannot be reached answers ENOLCK; some file systems answer EINVAL or
// EOPNOTSUPP), by the file alone. The file names its holder: process id, program and host (all that the previous
// version wrote, holding its file by a kernel lock alone), then the way it holds it ("kernel" or "file"), a token for
// this writing of the file, the boot, the pid namespace, the start time of its process and its session.
//
// The holder touches its file every few seconds (the heartbeat, from a thread of its own): a file untouched for
// several periods was left by a run that ended, wherever it ran. Its age is told by the file system's own clock (the
// time of a file a start makes beside it), never by the clock of the computer that judges it, which may be ahead. That
// tells a crashed run from a live one where neither the kernel lock nor the process can be seen from here: on another
// computer sharing the folder (whose kernel locks may not reach this one), in a sibling or enclosing pid namespace.
//
// What a start finds at the path, and what it does ("fresh": touched within kStaleSeconds; "stale": not):
//
//   file at the path                           kernel locks work here           no kernel locks here
//   -----------------------------------------  -------------------------------  -------------------------------
//   none                                       Taken                            Taken
//   this computer's, held by a kernel lock     Held while that lock is held,    Held while its process lives
//                                              else Taken                       (where it can be seen), else
//                                                                               while fresh
//   this computer's, held by the file alone    Held while its process lives, else Taken (as on the right)
//   the previous version's (3 lines)           Held while a kernel lock holds   this host: Held while its
//                                              it, else Taken (read-only,       process lives (another user's
//                                              another user's, another host's)  process: while fresh); another
//                                                                               host: Held (no heartbeat)
//   another computer's, fresh                  Held                             Held
//   another computer's, stale                  Taken                            Taken
//   an earlier boot's of this host             Taken                            Taken
//   crashed in this pid namespace              Taken                            Taken (its number is gone, or
//                                                                               is this process's own)
//   a sibling pid namespace's, by the file     Held while fresh, else Taken     Held while fresh, else Taken
//   an enclosing pid namespace's, by the file  Held while fresh, else Taken     Held while fresh, else Taken
//   names nobody (being written, or made on    Taken unless a kernel lock       Held while fresh, else Taken
//   a full disk)                               holds it
//
// Where this start has no kernel locks, a kernel lock that another process holds on the file (its own flock works)
// keeps this start out in every row, as far as the system's table of locks shows it: that table leaves out the locks
// of processes this one cannot see (a sibling pid namespace's, another computer's).
//
// A holder whose file was taken over all the same (the run that took it judged it ended: it had been stopped or
// suspended for longer than kStaleSeconds) finds another run's file at the path at its next heartbeat, and is told
// (setLostHandler): it must stop using what the lock guards.
//
// The disk: full, the lock is taken all the same (its file names nobody, a warning says so); read-only, Failed
// with "the folder is read-only" in the error (and "the disk is full" where not even an empty file can be made).
//
// "This computer's" is a file written in this boot (whatever host name a container gave it); one of an earlier boot
// of this host is a crashed run's. Where kernel locks work, the kernel lock is the authority for every file a run of
// this computer held by one and for every file of the previous version: its text only informs.
//
// A lock file that cannot be written (read-only, another user's) is replaced when nobody holds it, or held as it
// stands where no new file can be made beside it.
//
// A new file is put in place whole (made under a name of its own, then linked), and one left by an ended run is
// replaced in one step (renamed over) while a claim named for that very file is held: of the starts that find it at
// the same time, one takes it. The holder's file also stands under a second name of its own ("<lock>.<token>.held"):
// when the file at the path is deleted under the holder, the holder puts it back (the same file, still locked), and a
// start that has meanwhile put a file of its own there sees the holder's second name and withdraws.
// One object per lock; not thread-safe (its heartbeat thread is its own business).

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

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

    // What the file says of its holder, for messages.
    struct Holder {
        // The file names a process.
        bool named = false;
        qint64 pid = 0;
        QString host;
        // The holder's login session (empty when it did not say).
        QString session;
        // It ran on this computer (this boot), in any pid namespace.
        bool thisComputer = false;
        // Its heartbeat is recent: it may live.
        bool fresh = false;
    };

    // How often the holder touches its file, and after how long untouched the file is a crashed run's.
    static constexpr int kHeartbeatSeconds = 3;
    static constexpr int kStaleSeconds = 30;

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

    // Called once, on the heartbeat's own thread, when another run's file turns out to stand at the path: that run
    // took the lock over (it judged this one ended, say while this one was stopped or its computer suspended), and
    // what the lock guards is that run's now. Set once the lock is taken; called at once when it was lost already.
    // The handler returns quickly and does not release the lock.
    void setLostHandler(std::function<void()> handler);
    // Held, but another run's file stands at the path (told to the handler, or found now).
    bool isLost() const;

    // What the file says of its holder; false when it names none. Meant for messages only.
    bool holderInfo(qint64 *pid, QString *host) const;
    Holder holder() const;

    QString path() const { return m_path; }

private:
    class Heartbeat;

    Result lockOnce(QString *error);
    // A new lock file, where none stands.
    Result create(QString *error);
    // Replaces the file whose token is `staleToken`, left by a run that ended.
    Result replace(const QByteArray &staleToken, QString *error);
    // The file that is to stand at the path, made under a name of its own (and its second name), locked when it can
    // be and naming this process; -1 when it cannot be made.
    int makeNewFile(const QByteArray &token, bool *kernelLock, QString *error);
    void tellNoKernelLock(int code);
    void takeWith(int fd, const QByteArray &token, bool byFile);
    void removeLeftovers() const;

    QString m_path;
    std::atomic<int> m_fd{-1};
    QByteArray m_token;
    bool m_byFile = false;
    bool m_toldNoKernelLock = false;
    std::unique_ptr<Heartbeat> m_heartbeat;
};
