// A file system that does not tell names apart by case, as FAT and exFAT do, over a folder of the real one: every
// name is looked up without regard to the case of its ASCII letters ("Song.mp3" opens "SONG.MP3"), and creating or
// renaming to a name that differs from an existing one only in case meets that file. Like FAT it has no hard links;
// with --no-rename-flags it also refuses the flags of renameat2 (RENAME_NOREPLACE), as some file systems do.
// Says "mounted" once the mount stands and serves until it is unmounted (or its parent ends).
//
//     test_case_blind_fs <backing folder> <mount point> [--no-rename-flags]

#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <signal.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
std::string g_backing;
bool g_renameFlags = true;

// The name in the backing folder `folder` that `name` stands for: the same name, or else one that differs only in
// the case of its letters; empty when there is none.
std::string match(const std::string &folder, const std::string &name)
{
    struct stat status;
    if (::lstat((folder + '/' + name).c_str(), &status) == 0) {
        return name;
    }
    std::string found;
    if (DIR *entries = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(entries)) {
            if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
                found = entry->d_name;
                break;
            }
        }
        ::closedir(entries);
    }
    return found;
}

// The backing path of `path`; a last part that names nothing keeps its spelling (a name to create). Empty with
// `*error` set when a folder on the way does not exist.
std::string resolve(const char *path, int *error)
{
    std::string resolved = g_backing;
    const std::string text(path);
    size_t start = 1;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string part = text.substr(start, end - start);
        start = end + 1;
        if (part.empty()) {
            continue;
        }
        const std::string found = match(resolved, part);
        if (found.empty() && end < text.size()) {
            *error = -ENOENT;
            return std::string();
        }
        resolved += '/' + (found.empty() ? part : found);
    }
    return resolved;
}

#define RESOLVE(name, path)                                                                                            \
    int name##Error = 0;                                                                                               \
    const std::string name = resolve(path, &name##Error);                                                              \
    if (name.empty()) {                                                                                                \
        return name##Error;                                                                                            \
    }

int result(int value)
{
    return value < 0 ? -errno : 0;
}

void *onInit(fuse_conn_info *, fuse_config *config)
{
    // The kernel asks every time: two spellings of one name are two entries to it, but one file here.
    config->use_ino = 1;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->hard_remove = 1;
    config->direct_io = 1;
    return nullptr;
}

int onGetAttributes(const char *path, struct stat *status, fuse_file_info *)
{
    RESOLVE(real, path);
    return result(::lstat(real.c_str(), status));
}

int onReadFolder(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *, fuse_readdir_flags)
{
    RESOLVE(real, path);
    DIR *entries = ::opendir(real.c_str());
    if (!entries) {
        return -errno;
    }
    while (const dirent *entry = ::readdir(entries)) {
        fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags(0));
    }
    ::closedir(entries);
    return 0;
}

int onMakeFolder(const char *path, mode_t mode)
{
    RESOLVE(real, path);
    return result(::mkdir(real.c_str(), mode));
}

int onRemoveFile(const char *path)
{
    RESOLVE(real, path);
    return result(::unlink(real.c_str()));
}

int onRemoveFolder(const char *path)
{
    RESOLVE(real, path);
    return result(::rmdir(real.c_str()));
}

int onRename(const char *from, const char *to, unsigned int flags)
{
    if (flags != 0 && (!g_renameFlags || flags != RENAME_NOREPLACE)) {
        return -EINVAL;
    }
    RESOLVE(source, from);
    RESOLVE(target, to);
    struct stat status;
    if (flags == RENAME_NOREPLACE && ::lstat(target.c_str(), &status) == 0) {
        return -EEXIST;
    }
    // Whatever stands under the name in any case is replaced.
    return result(::rename(source.c_str(), target.c_str()));
}

int onLink(const char *, const char *)
{
    return -EPERM;
}

int onSymlink(const char *, const char *)
{
    return -EPERM;
}

int onReadLink(const char *path, char *buffer, size_t size)
{
    RESOLVE(real, path);
    const ssize_t length = ::readlink(real.c_str(), buffer, size - 1);
    if (length < 0) {
        return -errno;
    }
    buffer[length] = '\0';
    return 0;
}

int onCreate(const char *path, mode_t mode, fuse_file_info *file)
{
    RESOLVE(real, path);
    const int fd = ::open(real.c_str(), file->flags | O_CREAT | O_CLOEXEC, mode);
    if (fd < 0) {
        return -errno;
    }
    file->fh = uint64_t(fd);
    return 0;
}

int onOpen(const char *path, fuse_file_info *file)
{
    RESOLVE(real, path);
    const int fd = ::open(real.c_str(), (file->flags & ~O_CREAT) | O_CLOEXEC);
    if (fd < 0) {
        return -errno;
    }
    file->fh = uint64_t(fd);
    return 0;
}

int onRead(const char *, char *buffer, size_t size, off_t offset, fuse_file_info *file)
{
    const ssize_t got = ::pread(int(file->fh), buffer, size, offset);
    return got < 0 ? -errno : int(got);
}

int onWrite(const char *, const char *buffer, size_t size, off_t offset, fuse_file_info *file)
{
    const ssize_t put = ::pwrite(int(file->fh), buffer, size, offset);
    return put < 0 ? -errno : int(put);
}

int onRelease(const char *, fuse_file_info *file)
{
    ::close(int(file->fh));
    return 0;
}

int onSync(const char *, int, fuse_file_info *file)
{
    return result(::fsync(int(file->fh)));
}

int onTruncate(const char *path, off_t size, fuse_file_info *file)
{
    if (file) {
        return result(::ftruncate(int(file->fh), size));
    }
    RESOLVE(real, path);
    return result(::truncate(real.c_str(), size));
}

int onSetTimes(const char *path, const timespec times[2], fuse_file_info *)
{
    RESOLVE(real, path);
    return result(::utimensat(AT_FDCWD, real.c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int onSetMode(const char *path, mode_t mode, fuse_file_info *)
{
    RESOLVE(real, path);
    return result(::chmod(real.c_str(), mode));
}

int onSetOwner(const char *path, uid_t user, gid_t group, fuse_file_info *)
{
    RESOLVE(real, path);
    return result(::lchown(real.c_str(), user, group));
}

int onAccess(const char *path, int mask)
{
    RESOLVE(real, path);
    return result(::access(real.c_str(), mask));
}

int onStatfs(const char *, struct statvfs *status)
{
    return result(::statvfs(g_backing.c_str(), status));
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--no-rename-flags") != 0)) {
        std::fprintf(stderr, "usage: %s <backing folder> <mount point> [--no-rename-flags]\n", argv[0]);
        return 2;
    }
    // Ends with the test that started it; the unmount that follows is the kernel's.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    char backing[PATH_MAX];
    if (!::realpath(argv[1], backing)) {
        std::perror(argv[1]);
        return 1;
    }
    g_backing = backing;
    g_renameFlags = argc == 3;

    fuse_operations operations{};
    operations.init = onInit;
    operations.getattr = onGetAttributes;
    operations.readdir = onReadFolder;
    operations.mkdir = onMakeFolder;
    operations.unlink = onRemoveFile;
    operations.rmdir = onRemoveFolder;
    operations.rename = onRename;
    operations.link = onLink;
    operations.symlink = onSymlink;
    operations.readlink = onReadLink;
    operations.create = onCreate;
    operations.open = onOpen;
    operations.read = onRead;
    operations.write = onWrite;
    operations.release = onRelease;
    operations.fsync = onSync;
    operations.truncate = onTruncate;
    operations.utimens = onSetTimes;
    operations.chmod = onSetMode;
    operations.chown = onSetOwner;
    operations.access = onAccess;
    operations.statfs = onStatfs;

    char *arguments[] = {argv[0]};
    fuse_args args = FUSE_ARGS_INIT(1, arguments);
    fuse *system = fuse_new(&args, &operations, sizeof operations, nullptr);
    if (!system) {
        return 1;
    }
    if (fuse_mount(system, argv[2]) != 0) {
        fuse_destroy(system);
        return 1;
    }
    fuse_set_signal_handlers(fuse_get_session(system));
    std::printf("mounted\n");
    std::fflush(stdout);
    // One request at a time: a look-up and the change that follows it are one step.
    const int served = fuse_loop(system);
    fuse_remove_signal_handlers(fuse_get_session(system));
    fuse_unmount(system);
    fuse_destroy(system);
    return served == 0 ? 0 : 1;
}
