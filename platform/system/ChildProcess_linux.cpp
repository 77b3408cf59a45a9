#include "system/ChildProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace system_child
{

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
}

} // namespace system_child
