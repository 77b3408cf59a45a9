#include "support/FileAccessPrivileges.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TestSupport
{

bool dropFileAccessOverride()
{
    const int capabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    bool held = false;
    for (int capability : capabilities) {
        const unsigned bit = 1u << (capability % 32);
        __user_cap_data_struct &word = data[capability / 32];
        held = held || (word.effective & bit) || (word.permitted & bit);
        word.effective &= ~bit;
        word.permitted &= ~bit;
        word.inheritable &= ~bit;
    }
    if (!held) {
        return true;
    }
    // The bounding set first (dropping from it needs CAP_SETPCAP, still held): without it a program this process
    // starts as root would get the capabilities back.
    for (int capability : capabilities) {
        if (::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) == 1 && ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
            return false;
        }
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace TestSupport
