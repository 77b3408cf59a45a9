/*
 * Keeps a download's own files and folders free of symbolic links by working through descriptors
 * instead of re-resolving paths. The path functions hand their work to the *At forms with
 * AT_FDCWD, so the path is taken as given. OwnFolder holds one folder descriptor and remembers its
 * device and inode; every member then acts relative to that descriptor, so make() has to succeed
 * before the others do anything. Removal first empties the folder recursively through its own
 * descriptor. It then removes the path only if that path still names the same folder, or is a link
 * or file standing in its place.
 */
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
    // strerror's text is taken as locale-encoded bytes.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Empties the folder open as `folder` (a descriptor it takes over) entry by entry, each looked at where it stands.
bool emptyFolder(int folder)
{
    // On success fdopendir takes over the descriptor and closedir below closes it. On failure it
    // is closed here, so the caller never closes `folder` in either case.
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
        // Each entry is checked relative to the same folder with AT_SYMLINK_NOFOLLOW. A link is
        // therefore seen as itself and taken away by plain unlinkat, never followed.
        if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished between the listing and the check counts as removed.
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // O_NOFOLLOW: a folder swapped for a link since the look is not entered.
            const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The recursion runs only when the open worked. `ok` comes last so that an earlier
            // failure does not stop this subtree from being emptied.
            ok = inner >= 0 && emptyFolder(inner) && ok;
            // rmdir is still tried after a failed emptying. It fails while anything is left, and
            // that keeps `ok` false.
            ok = ::unlinkat(folder, name, AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = ::unlinkat(folder, name, 0) == 0 && ok;
        }
    }
    ::closedir(listing);
    return ok;
}

} // namespace

// As openOwnFile() and makeOwnFolder(), with `path` relative to the open folder `folder` (or AT_FDCWD).
int openOwnFileAt(int folder, const std::string &path, int flags, QString *problem);
bool makeOwnFolderAt(int folder, const std::string &path, QString *problem);

int openOwnFile(const std::string &path, int flags, QString *problem)
{
    return openOwnFileAt(AT_FDCWD, path, flags, problem);
}

int openOwnFileAt(int folder, const std::string &path, int flags, QString *problem)
{
    // O_TRUNC waits for the check: a pipe or device must not be touched, and the open itself must not block on one.
    const bool truncate = flags & O_TRUNC;
    // 0644 applies only when O_CREAT makes the file. A link as the last component fails with
    // ELOOP, which is reported below as a symbolic link.
    const int fd = ::openat(folder, path.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        *problem = errno == ELOOP ? QStringLiteral("it is a symbolic link") : systemWords(errno);
        return -1;
    }
    struct stat info;
    // fstat checks what was actually opened, not whatever the path names by now.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *problem = QStringLiteral("it is not a regular file");
        return -1;
    }
    if (truncate && info.st_size > 0 && !emptyOwnFile(fd)) {
        // errno is saved because close() may overwrite it.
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
    // When fstat fails, ftruncate alone decides the result.
    if (::fstat(fd, &info) == 0 && info.st_size == 0) {
        return true;
    }
    return ::ftruncate(fd, 0) == 0;
}

bool makeOwnFolder(const std::string &path, QString *problem)
{
    return makeOwnFolderAt(AT_FDCWD, path, problem);
}

bool makeOwnFolderAt(int folder, const std::string &path, QString *problem)
{
    // The mode 0700 (less the umask) keeps the folder to its owner.
    if (::mkdirat(folder, path.c_str(), 0700) == 0) {
        return true;
    }
    // EEXIST means something already stands there, and what it is decides the answer.
    if (errno != EEXIST) {
        *problem = systemWords(errno);
        return false;
    }
    struct stat info;
    if (::fstatat(folder, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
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
    // lstat makes a link to a regular file give false.
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool removeOwnFolder(const std::string &path)
{
    // A link at `path` fails here with ELOOP, and a plain file with ENOTDIR. Both lead to the
    // unlink below.
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        if (errno == ENOENT) {
            return true;
        }
        // A link (or a file) in the folder's place: it goes as itself.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    const bool emptied = emptyFolder(folder);
    // The folder is removed by its path after emptying. rmdir is tried even when emptying failed,
    // and fails while entries remain.
    return ::rmdir(path.c_str()) == 0 && emptied;
}

bool OwnFolder::make(const std::string &path, QString *problem)
{
    return openIn(AT_FDCWD, path, problem);
}

bool OwnFolder::make(const OwnFolder &parent, const std::string &name, QString *problem)
{
    if (!parent.isOpen()) {
        *problem = systemWords(EBADF);
        return false;
    }
    return openIn(parent.m_fd, name, problem);
}

bool OwnFolder::openIn(int parent, const std::string &path, QString *problem)
{
    // Any folder held before is released first, so a failed call leaves nothing held.
    close();
    if (!makeOwnFolderAt(parent, path, problem)) {
        return false;
    }
    // Held from here on; a link put in its place since it was made is not entered.
    const int fd = ::openat(parent, path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    // The device and inode from fstat let removeAll() recognise this folder later.
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        // errno is saved before close(), which may change it.
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        *problem = error == ELOOP ? QStringLiteral("it is a symbolic link")
            : error == ENOTDIR    ? QStringLiteral("it is not a folder")
                                  : systemWords(error);
        return false;
    }
    m_fd = fd;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return true;
}

void OwnFolder::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int OwnFolder::openFile(const std::string &name, int flags, QString *problem) const
{
    if (m_fd < 0) {
        *problem = systemWords(EBADF);
        return -1;
    }
    return openOwnFileAt(m_fd, name, flags, problem);
}

bool OwnFolder::status(const std::string &name, struct stat *info) const
{
    return m_fd >= 0 && ::fstatat(m_fd, name.c_str(), info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool OwnFolder::rename(const std::string &from, const std::string &to) const
{
    // renameat() replaces whatever stands at the target as itself, never what a link there points to.
    return m_fd >= 0 && ::renameat(m_fd, from.c_str(), m_fd, to.c_str()) == 0;
}

bool OwnFolder::moveOut(const std::string &name, const std::string &target) const
{
    return m_fd >= 0 && ::renameat(m_fd, name.c_str(), AT_FDCWD, target.c_str()) == 0;
}

bool OwnFolder::remove(const std::string &name) const
{
    // A name that is already gone counts as removed.
    return m_fd >= 0 && (::unlinkat(m_fd, name.c_str(), 0) == 0 || errno == ENOENT);
}

int OwnFolder::countFiles(const std::string &suffix) const
{
    // A second descriptor for "." is opened because closedir() closes the descriptor that
    // fdopendir() took. Listing m_fd directly would close the held folder.
    const int listed = m_fd < 0 ? -1 : ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        if (listed >= 0) {
            ::close(listed);
        }
        // A folder that is not held, or cannot be listed, reads as 0, the same as an empty one.
        return 0;
    }
    int count = 0;
    while (dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info;
        // An empty suffix matches every name. "." and ".." are folders, so they are never counted.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0
            && ::fstatat(listed, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            ++count;
        }
    }
    ::closedir(listing);
    return count;
}

std::string OwnFolder::reachablePath(const std::string &name) const
{
    // With pid 1234, m_fd 7 and name "a", the result is "/proc/1234/fd/7/a".
    return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(m_fd) + "/" + name;
}

bool OwnFolder::removeAll(const std::string &path)
{
    if (m_fd < 0) {
        // With nothing held, removal falls back to the path-based removeOwnFolder().
        return removeOwnFolder(path);
    }
    // This works on a duplicate for the same reason as in countFiles(), so m_fd stays valid until
    // close().
    const int emptied = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = emptied >= 0 && emptyFolder(emptied);
    close();
    struct stat info;
    // Nothing at `path` any more: the result rests on the emptying alone.
    if (::lstat(path.c_str(), &info) != 0) {
        return ok && errno == ENOENT;
    }
    // close() leaves m_device and m_inode as they were, so the folder made earlier is still
    // recognised. A link or file at `path` is not a folder and goes on to removeOwnFolder(), which
    // unlinks it.
    if (S_ISDIR(info.st_mode) && (info.st_dev != m_device || info.st_ino != m_inode)) {
        return false; // another folder stands there now: it is not the download's to empty
    }
    return removeOwnFolder(path) && ok;
}

} // namespace brelvox
