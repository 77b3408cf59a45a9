/*
 * Creates and narrows folders and files so that only their owner keeps rights, using POSIX calls.
 * makePrivateFolder creates each missing level with mode 0700 and then hands the last folder to
 * restrictToOwner, which removes group and other bits with chmod and leaves symbolic links alone.
 * createPrivateFile makes a 0600 file exclusively. The umask can only narrow these modes. Failures
 * come back as "what path: reason" text, built by setError from strerror.
 */
#include "system/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{

void setError(QString *error, const QString &what, const QString &path, int code)
{
    if (error) {
        *error = QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(code)));
    }
}

} // namespace

bool restrictToOwner(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0) {
        // Nothing at the path, or a parent that is not a folder, counts as done.
        if (errno == ENOENT || errno == ENOTDIR) {
            return true;
        }
        setError(error, QStringLiteral("cannot read the rights of"), path, errno);
        return false;
    }
    // A link would hand the change to whatever it points at.
    if (S_ISLNK(info.st_mode)) {
        return true;
    }
    // Keeps the owner's bits and the setuid, setgid and sticky bits: 0755 gives 0700, 02775 gives
    // 02700. When nothing would change, chmod is skipped.
    const mode_t wanted = info.st_mode & 07700;
    if ((info.st_mode & 07777) == wanted) {
        return true;
    }
    if (::chmod(native.constData(), wanted) != 0) {
        setError(error, QStringLiteral("cannot change the rights of"), path, errno);
        return false;
    }
    return true;
}

bool makePrivateFolder(const QString &path, QString *error)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // Walk down from the root, creating what is missing with owner-only rights (mkdir leaves no moment in which a
    // new folder is open to others, as creating it first and restricting it afterwards would).
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        // mkdir answers EEXIST for a level that exists already. Any failure is forgiven when a
        // folder, or a link to one (stat follows it), stands there.
        if (::mkdir(native.constData(), 0700) == 0) {
            continue;
        }
        const int code = errno;
        struct stat info = {};
        if (::stat(native.constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) {
                continue;
            }
            setError(error, QStringLiteral("cannot create the folder"), current, ENOTDIR);
            return false;
        }
        setError(error, QStringLiteral("cannot create the folder"), current, code);
        return false;
    }
    // Only the last folder loses rights; existing parents keep theirs.
    return restrictToOwner(clean, error);
}

bool createPrivateFile(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Any entry at the name gives EEXIST and counts as success; an existing file keeps its rights.
    if (errno == EEXIST) {
        return true;
    }
    setError(error, QStringLiteral("cannot create"), path, errno);
    return false;
}

bool canReadAndWrite(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0) {
        return false;
    }
    // access() judges by the real user and group ids. A folder also needs X_OK to be entered.
    const int wanted = R_OK | W_OK | (S_ISDIR(info.st_mode) ? X_OK : 0);
    return ::access(native.constData(), wanted) == 0;
}
