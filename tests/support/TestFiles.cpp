/*
 * File helpers that report their outcome as data a test can compare: reading gives a marker
 * instead of bytes, writing gives a bool, making an entry gives an error text or an empty string,
 * and describing gives a short word for what lstat sees. Links, loops, folders and sockets are
 * made with POSIX calls directly.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TestSupport
{

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    // An empty file reads as an empty array, which stays distinct from the "<missing>" marker.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Short-circuits in order: the folder is made first, then the file opened and truncated, and a
    // short write counts as failure.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

QString makeEntry(const QString &path, const QString &kind)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QStringLiteral("cannot make the folder of ") + path;
    }
    const QByteArray native = QFile::encodeName(path);
    // Called only right after the failing system call, so strerror(errno) still reports that
    // call's error.
    const auto failed = [&](const char *what) {
        return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(errno)));
    };
    if (kind == QLatin1String("dangling link")) {
        return ::symlink("nothing-here-at-all", native.constData()) == 0 ? QString() : failed("symlink");
    }
    if (kind == QLatin1String("link loop")) {
        // The link's target is its own bare file name, relative to its folder, so resolving it
        // leads back to itself.
        const QByteArray self = QFile::encodeName(QFileInfo(path).fileName());
        return ::symlink(self.constData(), native.constData()) == 0 ? QString() : failed("symlink");
    }
    if (kind == QLatin1String("folder")) {
        return ::mkdir(native.constData(), 0700) == 0 ? QString() : failed("mkdir");
    }
    if (kind == QLatin1String("socket")) {
        // A socket's address holds about a hundred bytes: the folder is named through a descriptor of it.
        const int folder =
            ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            return failed("open the folder of");
        }
        // For example, folder descriptor 7 gives "/proc/self/fd/7/name", short however deep the
        // real folder lies; a name still too long returns the "too long" text.
        const QByteArray name = QByteArray("/proc/self/fd/") + QByteArray::number(folder) + '/'
            + QFile::encodeName(QFileInfo(path).fileName());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QString result = QStringLiteral("too long for a socket: ") + path;
        // The strict comparison keeps at least one zero byte at the end of the zero-initialised
        // sun_path, so the name stays terminated.
        if (size_t(name.size()) < sizeof(address.sun_path)) {
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // The bound name stays when the descriptor goes; nothing needs to listen on it.
            result = fd < 0                                                                      ? failed("socket")
                : ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 ? QString()
                                                                                                 : failed("bind");
            if (fd >= 0) {
                ::close(fd);
            }
        }
        ::close(folder);
        return result;
    }
    return QStringLiteral("unknown kind of entry: ") + kind;
}

QString describeEntry(const QString &path)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0) {
        return QStringLiteral("nothing");
    }
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        // readlink writes no terminating zero, so the length bounds the copy; a failure's -1
        // becomes an empty target.
        const ssize_t length = ::readlink(native.constData(), target, sizeof(target));
        return QStringLiteral("link to ") + QFile::decodeName(QByteArray(target, int(qMax<ssize_t>(length, 0))));
    }
    return S_ISREG(info.st_mode) ? QStringLiteral("file")
        : S_ISDIR(info.st_mode)  ? QStringLiteral("folder")
        : S_ISSOCK(info.st_mode) ? QStringLiteral("socket")
                                 : QStringLiteral("other");
}

} // namespace TestSupport
