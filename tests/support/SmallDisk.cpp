#include "support/SmallDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

namespace
{
bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}
} // namespace

namespace TestSupport
{
bool unshareNamespaces(int namespaces)
{
    if (::unshare(namespaces) == 0) {
        return true;
    }
    // Without root: a user namespace gives the rights over namespaces of its own.
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    return ::unshare(CLONE_NEWUSER | namespaces) == 0 && writeProcFile("/proc/self/setgroups", "deny")
        && writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1")
        && writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1");
}

bool enterOwnMountNamespace()
{
    // Once in, later mounts go into the same namespace; that also works once threads run.
    static bool entered = false;
    if (entered) {
        return true;
    }
    if (!unshareNamespaces(CLONE_NEWNS)) {
        return false;
    }
    // Nothing mounted here reaches the rest of the system.
    entered = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

bool mountSmallDisk(const QString &folder, qint64 bytes)
{
    if (!enterOwnMountNamespace()) {
        return false;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return QDir().mkpath(folder)
        && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        == 0;
}

bool unmountSmallDisk(const QString &folder)
{
    return ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0;
}

bool fillDisk(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'x');
    bool full = false;
    for (int i = 0; i < 1 << 20 && !full; ++i) {
        // Whole blocks first, then single bytes into what the last block left.
        if (::write(fd, block.constData(), size_t(block.size())) < 0) {
            full = errno == ENOSPC;
            break;
        }
    }
    while (full && ::write(fd, "x", 1) == 1) {}
    ::close(fd);
    return full;
}
} // namespace TestSupport
