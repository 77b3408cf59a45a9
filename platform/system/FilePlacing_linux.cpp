#include "system/FilePlacing.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace
{
Placing failed(int *error, int code)
{
    if (error) {
        *error = code;
    }
    return code == EEXIST ? Placing::Taken : Placing::Failed;
}

Placing placed(int *error)
{
    if (error) {
        *error = 0;
    }
    return Placing::Placed;
}

// The answers of a file system that lacks a way of taking a name, as opposed to one that refused this name.
bool unsupported(int code)
{
    return code == EINVAL || code == ENOSYS || code == ENOTSUP || code == EOPNOTSUPP;
}
} // namespace

Placing renameNoReplace(const QString &source, const QString &target, int *error)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return placed(error);
    }
    if (!unsupported(errno)) {
        return failed(error, errno);
    }
    // A second name that only link() gives where nothing stands, then the first name goes.
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0) {
            return placed(error);
        }
        const int code = errno;
        ::unlink(to.constData());
        return failed(error, code);
    }
    // EPERM: a file system without hard links (FAT).
    if (errno != EPERM && errno != EMLINK && !unsupported(errno)) {
        return failed(error, errno);
    }
    const int claim = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (claim < 0) {
        return failed(error, errno);
    }
    struct stat own;
    const bool known = ::fstat(claim, &own) == 0;
    ::close(claim);
    if (::rename(from.constData(), to.constData()) == 0) {
        return placed(error);
    }
    const int code = errno;
    // The claim goes again, unless something else has replaced it meanwhile.
    struct stat now;
    if (known && ::lstat(to.constData(), &now) == 0 && now.st_dev == own.st_dev && now.st_ino == own.st_ino) {
        ::unlink(to.constData());
    }
    return failed(error, code);
}

Placing createNoReplace(const QString &path, int *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return failed(error, errno);
    }
    ::close(fd);
    return placed(error);
}
