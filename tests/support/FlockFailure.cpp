// Preloaded into a test (and the programs it starts) through LD_PRELOAD, this makes flock answer as a file system
// that gives no such locks does: with KORVANE_TEST_FLOCK_ERROR set to "ENOLCK" (a network home whose lock service
// cannot be reached), "EINVAL" or "EOPNOTSUPP", every flock call fails with that error. Unset, flock is the system's.

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
int injectedError()
{
    const char *name = std::getenv("KORVANE_TEST_FLOCK_ERROR");
    if (!name || !*name) {
        return 0;
    }
    if (std::strcmp(name, "ENOLCK") == 0) {
        return ENOLCK;
    }
    if (std::strcmp(name, "EINVAL") == 0) {
        return EINVAL;
    }
    if (std::strcmp(name, "EOPNOTSUPP") == 0) {
        return EOPNOTSUPP;
    }
    return ENOLCK;
}
} // namespace

extern "C" __attribute__((visibility("default"))) int flock(int fd, int operation)
{
    if (const int code = injectedError()) {
        errno = code;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const Flock system = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    if (!system) {
        errno = ENOSYS;
        return -1;
    }
    return system(fd, operation);
}
