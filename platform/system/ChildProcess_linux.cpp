#include "posix/OpenDescriptors.h"
#include "system/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef SYS_close_range
#define SYS_close_range 436
#endif

namespace system_child
{

namespace
{

constexpr unsigned int kCloseRangeCloexec = 1U << 2;

void closeAtExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0 && !(flags & FD_CLOEXEC)) {
        ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Every descriptor above 2 closes at exec. They are marked rather than closed: the one through which QProcess
// learns that the exec failed must stay open until then, and it is already marked.
void closeOthersAtExec()
{
    if (::syscall(SYS_close_range, 3U, ~0U, kCloseRangeCloexec) == 0) {
        return;
    }
    // A kernel before 5.11.
    posix_proc::forEachDescriptorAbove2(closeAtExec);
}

} // namespace

void prepareChildProcess(qint64 parentPid, qint64 addressSpaceBytes)
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        ::_exit(127);
    }
    // The application may have died before the line above: then no signal will come.
    if (::getppid() != pid_t(parentPid)) {
        ::_exit(127);
    }
    if (addressSpaceBytes > 0) {
        const rlimit limit{rlim_t(addressSpaceBytes), rlim_t(addressSpaceBytes)};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            ::_exit(127);
        }
    }
    // QProcess leaves the application's descriptors open in the program (the browser's files and sockets).
    closeOthersAtExec();
}

} // namespace system_child
