// Preloaded (LD_PRELOAD) into a program a test starts, this holds the program where it first opens a given file, as
// a slow or busy disk holds it there: with KORVANE_TEST_HOLD_OPEN set to the end of a path (".link.db") and
// KORVANE_TEST_HOLD_FIFO to a FIFO, the first open of a path that ends so writes "held at opening <path>" to
// standard error and waits until the FIFO has been opened for writing and closed again; then the open goes on as
// usual. Every other open, and every open without both variables, is the system's.

#undef _FORTIFY_SOURCE
#undef _FILE_OFFSET_BITS

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using Open = int (*)(const char *, int, ...);

std::atomic<bool> g_held{false};

Open systemOpen(const char *name)
{
    return reinterpret_cast<Open>(::dlsym(RTLD_NEXT, name));
}

bool endsWith(const char *text, const char *end)
{
    const std::size_t length = std::strlen(text);
    const std::size_t endLength = std::strlen(end);
    return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

void holdIfAsked(const char *path)
{
    const char *end = std::getenv("KORVANE_TEST_HOLD_OPEN");
    const char *fifo = std::getenv("KORVANE_TEST_HOLD_FIFO");
    if (!path || !end || !*end || !fifo || !*fifo || !endsWith(path, end) || g_held.exchange(true)) {
        return;
    }
    const int saved = errno;
    char line[4096];
    const int length = std::snprintf(line, sizeof line, "held at opening %s\n", path);
    if (length > 0) {
        const ssize_t ignored =
            ::write(STDERR_FILENO, line, std::min<std::size_t>(std::size_t(length), sizeof line - 1));
        (void)ignored;
    }
    static const Open open = systemOpen("open");
    // Opening the FIFO for reading waits for its writer; reading it to the end waits until the writer closes it.
    const int fd = open ? open(fifo, O_RDONLY | O_CLOEXEC) : -1;
    if (fd >= 0) {
        char buffer[64];
        while (::read(fd, buffer, sizeof buffer) > 0) {}
        ::close(fd);
    }
    errno = saved;
}

int openAs(Open system, const char *path, int flags, std::va_list arguments)
{
    // The mode is there only when the open may create the file.
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        mode = mode_t(va_arg(arguments, int));
    }
    holdIfAsked(path);
    if (!system) {
        errno = ENOSYS;
        return -1;
    }
    return system(path, flags, mode);
}
} // namespace

extern "C" __attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    std::va_list arguments;
    va_start(arguments, flags);
    static const Open system = systemOpen("open");
    const int fd = openAs(system, path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" __attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    std::va_list arguments;
    va_start(arguments, flags);
    static const Open system = systemOpen("open64");
    const int fd = openAs(system, path, flags, arguments);
    va_end(arguments);
    return fd;
}
