#pragma once

// Walks of /proc made in a child between fork and exec, or in a forked helper that never execs: only system calls,
// no allocation and no lock, so a child of a threaded process may run them.

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace posix_proc
{

// Calls `visit(number)` for every entry of the open directory `dir` whose whole name is a decimal number.
template <typename Visit>
void forEachNumberedEntry(int dir, Visit visit)
{
    alignas(8) char buffer[4096];
    long got;
    while ((got = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0) {
        for (long at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            at += entry->d_reclen;
            long number = 0;
            const char *name = entry->d_name;
            for (; *name >= '0' && *name <= '9' && number < (1L << 40); ++name) {
                number = number * 10 + (*name - '0');
            }
            if (*name == '\0' && name != entry->d_name) {
                visit(number);
            }
        }
    }
}

// Calls `visit(fd)` for every open descriptor above 2, as /proc/self/fd lists them; without /proc, for every number
// up to the descriptor limit (65536 at most). `visit` may close the descriptor it is given.
template <typename Visit>
void forEachDescriptorAbove2(Visit visit)
{
    const int dir = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        rlimit limit{};
        const rlim_t top = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? limit.rlim_cur : 65536;
        for (int fd = 3; fd < int(top); ++fd) {
            visit(fd);
        }
        return;
    }
    forEachNumberedEntry(dir, [&](long fd) {
        if (fd > 2 && fd != dir && fd < (1L << 31)) {
            visit(int(fd));
        }
    });
    ::close(dir);
}

} // namespace posix_proc
