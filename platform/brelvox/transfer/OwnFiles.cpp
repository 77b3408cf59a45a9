#include "transfer/OwnFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brelvox
{

namespace
{

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Empties the folder open as `folder` (a descriptor it takes over) entry by entry, each looked at where it stands.
bool emptyFolder(int folder)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return false;
    }
    bool ok = true;
    while (dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        struct stat info;
        if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // O_NOFOLLOW: a folder swapped for a link since the look is not entered.
            const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ok = inner >= 0 && emptyFolder(inner) && ok;
            ok = ::unlinkat(folder, name, AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = ::unlinkat(folder, name, 0) == 0 && ok;
        }
    }
    ::closedir(listing);
    return ok;
}

} // namespace

int openOwnFile(const std::string &path, int flags, QString *problem)
{
    // O_TRUNC waits for the check: a pipe or device must not be touched, and the open itself must not block on one.
    const bool truncate = flags & O_TRUNC;
    const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        *problem = errno == ELOOP ? QStringLiteral("it is a symbolic link") : systemWords(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *problem = QStringLiteral("it is not a regular file");
        return -1;
    }
    if (truncate && info.st_size > 0 && !emptyOwnFile(fd)) {
        const int error = errno;
        ::close(fd);
        *problem = systemWords(error);
        return -1;
    }
    return fd;
}

bool emptyOwnFile(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size == 0) {
        return true;
    }
    return ::ftruncate(fd, 0) == 0;
}

bool makeOwnFolder(const std::string &path, QString *problem)
{
    if (::mkdir(path.c_str(), 0700) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        *problem = systemWords(errno);
        return false;
    }
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
        *problem = systemWords(errno);
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        *problem = QStringLiteral("it is a symbolic link");
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *problem = QStringLiteral("it is not a folder");
        return false;
    }
    return true;
}

bool isOwnFile(const std::string &path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool removeOwnFolder(const std::string &path)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        if (errno == ENOENT) {
            return true;
        }
        // A link (or a file) in the folder's place: it goes as itself.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    const bool emptied = emptyFolder(folder);
    return ::rmdir(path.c_str()) == 0 && emptied;
}

} // namespace brelvox
