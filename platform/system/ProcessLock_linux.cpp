#include "system/ProcessLock.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
const int kRetryMs = 50;
// A lock file is a few lines; more is not one of ours.
const int kMaxContentBytes = 4096;

QString systemError(const QString &what, const QString &path, int code)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(code)));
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
        const Result result = lockOnce(error);
        if (result != Result::Held || deadline.hasExpired()) {
            return result;
        }
        QThread::msleep(kRetryMs);
    }
}

ProcessLock::Result ProcessLock::lockOnce(QString *error)
{
    const QByteArray native = QFile::encodeName(m_path);
    // No link is followed: the lock file is always a plain file of its own folder.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
        ::close(fd);
        if (code == EWOULDBLOCK) {
            return Result::Held;
        }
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
    const QByteArray content = QByteArray::number(qint64(::getpid())) + '\n' + QByteArrayLiteral("korvane\n")
        + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, content.constData(), size_t(content.size()), 0) != content.size()) {
        // The lock holds all the same; others only miss the holder's name in their message.
        qWarning().noquote() << systemError(QStringLiteral("cannot write"), m_path, errno);
    }
    m_fd = fd;
    return Result::Taken;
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
}

bool ProcessLock::holderInfo(qint64 *pid, QString *host) const
{
    QFile file(m_path);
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
