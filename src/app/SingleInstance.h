#pragma once

// One running program per user and data folder. The first start takes a lock file in the user's runtime folder
// (XDG_RUNTIME_DIR, which only its owner may enter) and listens on a local socket beside it; a later start finds the
// lock taken, hands its command line to the first over that socket, waits for the receipt and ends. Both locks are
// kernel locks that end with their process (system/ProcessLock), so a run that crashed, in this PID namespace or
// another, or on another host sharing the home folder, never keeps the next start out. Where the file system gives
// no kernel locks, the lock file alone is the lock, and one left by a crash here is taken over.
//
// Two sessions of one user may have different runtime folders (a desktop and an ssh login, `sudo -u`), and then
// neither sees the other's lock. So the program that runs also locks the data folder itself, with a lock file
// inside it; a start that finds that lock taken must not touch the folder.
//
// Used from the GUI thread. The second start waits for the first one's receipt before it has any window. The first
// one reads and answers on a thread of its own from the moment it holds the lock, so a later start is answered while
// the first is still starting (its data folder, database and window not up yet); the command lines it takes wait on
// the GUI thread until the program is ready for them.

#include "system/ProcessLock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class HandOverReceiver;
class QThread;

class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    enum class Role {
        // This process holds the lock and listens: it is the one that runs.
        Primary,
        // Another process holds the lock and took this one's command line: this one ends.
        HandedOver,
        // Another process holds the lock but did not answer in time (it is stopped or hangs).
        Unreachable,
        // The lock could not be used at all (no usable runtime folder): the program runs unguarded.
        Unguarded,
    };

    // A command line longer than this is refused by the first process.
    static constexpr int kMaxMessageBytes = 64 * 1024;

    // `key` tells which programs exclude each other (the data folder); it is hashed into the file names.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    // Stops listening, removes the socket and releases the locks (the data folder's first, so that a later start
    // that takes the runtime lock finds the data folder free).
    ~SingleInstance() override;

    // Takes the lock, or hands `arguments` to the process that holds it. While the holder cannot be reached the
    // lock is tried again (it may have just ended), for at most `timeoutMs`.
    Role claim(const QStringList &arguments, int timeoutMs);

    enum class DataFolderLock {
        Taken,
        // Another running process holds it: this one must not touch the folder.
        InUse,
        // No lock could be made there, not even a lock file alone (the folder cannot be written; `error` gives the
        // system's reason): the program must not run on the folder, since it could not keep another session off it.
        Unavailable,
    };
    // Takes the lock file inside the data folder `folder` (which must exist); `error` tells why it was not taken,
    // with the holder's process id when known and the lock file. A holder that is just ending is waited for, at most
    // `timeoutMs`.
    DataFolderLock lockDataFolder(const QString &folder, int timeoutMs, QString *error);
    // After InUse: what the data folder's lock file says of its holder (whether it runs on this computer, its process,
    // host and session).
    ProcessLock::Holder dataFolderHolder() const { return m_dataFolderHolder; }
    // After Taken: the data folder's lock.
    ProcessLock *dataFolderLock() const { return m_dataLock.get(); }

    // Primary: command lines that arrive (taken and answered meanwhile) are held until this is called, then given out
    // by argumentsReceived, the held ones first, each from the event loop.
    void startDelivering();
    // Primary, once the program has begun to end: later starts no longer reach this process and wait until its
    // lock is free, then run themselves.
    void stopListening();

    QString lockFilePath() const { return m_lockPath; }
    // The lock file inside the data folder: "instance.lock".
    static QString dataFolderLockPath(const QString &folder);
    QString socketPath() const { return m_socketPath; }

signals:
    // The command line of a later start (its first item is that start's program path).
    void argumentsReceived(const QStringList &arguments);

private:
    void startReceiving();
    bool sendTo(const QStringList &arguments, int timeoutMs);
    void deliver(const QStringList &arguments);
    void deliverHeld();

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<ProcessLock> m_lock;
    std::unique_ptr<ProcessLock> m_dataLock;
    ProcessLock::Holder m_dataFolderHolder;
    // The receiver lives on the receiving thread and is deleted there when the thread finishes.
    QThread *m_receivingThread = nullptr;
    HandOverReceiver *m_receiver = nullptr;
    QList<QStringList> m_held;
    bool m_delivering = false;
};
