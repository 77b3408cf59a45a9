#include "system/ProcessLock.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace
{
const int kRetryMs = 50;
// A lock file is a few lines; more is not one of ours.
const int kMaxContentBytes = 4096;
// A lock file that names nobody is being written by a start that has just made it, unless it is older than this:
// then that start ended between making and writing it.
const int kUnnamedStaleSeconds = 10;

QString systemError(const QString &what, const QString &path, int code)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(code)));
}

// The answers of flock on a file system that gives no such locks (rather than of a lock that is taken).
bool locksUnsupported(int code)
{
    return code == ENOLCK || code == EINVAL || code == EOPNOTSUPP || code == ENOTSUP || code == ENOSYS;
}

QByteArray executableOf(const QByteArray &process)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink("/proc/" + process + "/exe", target.data(), size_t(target.size()));
    if (length <= 0) {
        return QByteArray();
    }
    target.truncate(int(length));
    // A program file replaced while it ran (an update) is still the same program.
    const QByteArray replaced = QByteArrayLiteral(" (deleted)");
    if (target.endsWith(replaced)) {
        target.chop(replaced.size());
    }
    return target.mid(target.lastIndexOf('/') + 1);
}

bool readHolder(const QString &path, qint64 *pid, QString *host)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<QByteArray> lines = file.read(kMaxContentBytes).split('\n');
    bool ok = false;
    const qint64 number = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || number <= 0) {
        return false;
    }
    *pid = number;
    *host = QString::fromUtf8(lines.value(2).trimmed());
    return true;
}

enum class KernelLockState {
    Free,
    Held,
    Unknown,
};

// Whether a kernel lock is held on the file, from the system's table of all locks (/proc/locks), which names files
// by device and inode: for a file this user may not even open.
KernelLockState kernelLockState(const QByteArray &native)
{
    struct stat info = {};
    QFile table(QStringLiteral("/proc/locks"));
    if (::stat(native.constData(), &info) != 0 || !table.open(QIODevice::ReadOnly)) {
        return KernelLockState::Unknown;
    }
    // Lines such as "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": major and minor in hex, the inode in decimal.
    const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(info.st_ino));
    for (const QByteArray &line : table.readAll().split('\n')) {
        for (const QByteArray &field : line.simplified().split(' ')) {
            if (field == file) {
                return KernelLockState::Held;
            }
        }
    }
    return KernelLockState::Free;
}

QByteArray holderContent()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + QByteArrayLiteral("korvane\n")
        + QSysInfo::machineHostName().toUtf8() + '\n';
}
} // namespace

ProcessLock::ProcessLock(const QString &path)
    : m_path(path)
{
}

ProcessLock::~ProcessLock()
{
    unlock();
}

ProcessLock::Result ProcessLock::tryLock(int timeoutMs, QString *error)
{
    if (m_fd >= 0) {
        return Result::Taken;
    }
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    for (;;) {
        const Result result = lockOnce(error, true);
        if (result != Result::Held || deadline.hasExpired()) {
            return result;
        }
        QThread::msleep(kRetryMs);
    }
}

ProcessLock::Result ProcessLock::lockOnce(QString *error, bool mayReplace)
{
    const QByteArray native = QFile::encodeName(m_path);
    // No link is followed: the lock file is always a plain file of its own folder. Whether this start made the file
    // matters only where the file itself is the lock.
    bool created = true;
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    }
    bool readOnly = false;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A lock file this user may not write, or one on a read-only file system: flock needs no write access, so
        // it still tells whether anybody holds it.
        const int writeError = errno;
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno == EACCES && writeError != EROFS && mayReplace) {
            // Not even readable (another user's): the kernel's table of locks still tells whether anybody holds it.
            switch (kernelLockState(native)) {
            case KernelLockState::Held:
                return Result::Held;
            case KernelLockState::Free:
                if (::unlink(native.constData()) == 0) {
                    return lockOnce(error, false);
                }
                break;
            case KernelLockState::Unknown:
                break;
            }
        }
        if (fd < 0) {
            if (error) {
                *error = systemError(QStringLiteral("cannot make the lock file"), m_path, writeError);
            }
            return Result::Failed;
        }
        created = false;
        readOnly = true;
    }
    if (fd < 0) {
        if (error) {
            *error = systemError(QStringLiteral("cannot make the lock file"), m_path, errno);
        }
        return Result::Failed;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        if (error) {
            *error = QStringLiteral("the lock file %1 is not a plain file").arg(m_path);
        }
        ::close(fd);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            ::close(fd);
            return Result::Held;
        }
        if (locksUnsupported(code)) {
            if (!m_toldNoKernelLock) {
                m_toldNoKernelLock = true;
                qWarning().noquote() << systemError(QStringLiteral("no kernel lock on"), m_path, code)
                                     << "; the lock file alone keeps others out";
            }
            if (readOnly) {
                ::close(fd);
                fd = -1;
            }
            return lockByFile(fd, created, error);
        }
        ::close(fd);
        if (error) {
            *error = systemError(QStringLiteral("cannot lock"), m_path, code);
        }
        return Result::Failed;
    }
    // The holder that ended in order removed the file while it held it; a start that had opened it just before
    // then holds a lock on a file nobody else sees. Only the file that stands at the path counts.
    struct stat current = {};
    if (::stat(native.constData(), &current) != 0 || current.st_dev != opened.st_dev
        || current.st_ino != opened.st_ino) {
        ::close(fd);
        return Result::Held;
    }
    if (readOnly) {
        // Nobody holds it. Replaced (while locked, so no other start takes it meanwhile) by a file that names this
        // process; where the folder allows no removal either, it is held as it stands.
        if (mayReplace && ::unlink(native.constData()) == 0) {
            ::close(fd);
            return lockOnce(error, false);
        }
        const int code = mayReplace ? errno : EACCES;
        if (code == EROFS) {
            // Nothing can be written there, the library included.
            ::close(fd);
            if (error) {
                *error = systemError(QStringLiteral("cannot make the lock file"), m_path, code);
            }
            return Result::Failed;
        }
        qWarning().noquote() << systemError(QStringLiteral("cannot replace the read-only lock file"), m_path, code)
                             << "; held as it is";
        takeWith(fd, false);
        return Result::Taken;
    }
    const QByteArray content = holderContent();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, content.constData(), size_t(content.size()), 0) != content.size()) {
        // The lock holds all the same; others only miss the holder's name in their message.
        qWarning().noquote() << systemError(QStringLiteral("cannot write"), m_path, errno);
    }
    takeWith(fd, false);
    return Result::Taken;
}

ProcessLock::Result ProcessLock::lockByFile(int fd, bool created, QString *error)
{
    const QByteArray native = QFile::encodeName(m_path);
    if (!created) {
        // Someone else's file: it keeps this start out unless the process it names is gone.
        if (fd >= 0) {
            ::close(fd);
        }
        if (!holderIsGone()) {
            return Result::Held;
        }
        if (::unlink(native.constData()) != 0 && errno != ENOENT) {
            if (error) {
                *error = systemError(QStringLiteral("cannot remove the lock file of an ended run"), m_path, errno);
            }
            return Result::Failed;
        }
        // Made exclusively: of two starts that both found the old file, only one makes the new one.
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                return Result::Held;
            }
            if (error) {
                *error = systemError(QStringLiteral("cannot make the lock file"), m_path, errno);
            }
            return Result::Failed;
        }
    }
    const QByteArray content = holderContent();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, content.constData(), size_t(content.size()), 0) != content.size()
        || ::fsync(fd) != 0) {
        // Here the name is the lock: a file that does not name this process would be taken for a crashed run's.
        const int code = errno;
        ::unlink(native.constData());
        ::close(fd);
        if (error) {
            *error = systemError(QStringLiteral("cannot write the lock file"), m_path, code);
        }
        return Result::Failed;
    }
    takeWith(fd, true);
    return Result::Taken;
}

bool ProcessLock::holderIsGone() const
{
    qint64 pid = 0;
    QString host;
    if (!readHolder(m_path, &pid, &host)) {
        struct stat info = {};
        if (::stat(QFile::encodeName(m_path).constData(), &info) != 0) {
            return true;
        }
        return std::time(nullptr) - info.st_mtime > kUnnamedStaleSeconds;
    }
    // The process of another host cannot be seen from here.
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        return false;
    }
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
        return true;
    }
    // The number may since have gone to another program; a process whose program cannot be read counts as alive.
    const QByteArray holderProgram = executableOf(QByteArray::number(pid));
    return !holderProgram.isEmpty() && holderProgram != executableOf(QByteArrayLiteral("self"));
}

void ProcessLock::takeWith(int fd, bool byFile)
{
    m_fd = fd;
    m_byFile = byFile;
}

void ProcessLock::unlock()
{
    if (m_fd < 0) {
        return;
    }
    // Removed while still held, so no other start can lock this file between the removal and the release.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_byFile = false;
}

bool ProcessLock::holderInfo(qint64 *pid, QString *host) const
{
    return readHolder(m_path, pid, host);
}
