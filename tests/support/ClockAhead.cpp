// Preloaded into a program a test starts (LD_PRELOAD), this puts the program's wall clock KORVANE_TEST_CLOCK_AHEAD
// seconds ahead (behind, when negative), as on another computer whose clock is off: time, gettimeofday and
// clock_gettime of the real-time clocks answer so. The kernel's own clock, which gives files their times, is left
// as it is. Unset, every clock is the system's.

#include <dlfcn.h>
#include <sys/time.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace
{
long offsetSeconds()
{
    const char *value = std::getenv("KORVANE_TEST_CLOCK_AHEAD");
    return value ? std::strtol(value, nullptr, 10) : 0;
}

template <typename Function>
Function systemFunction(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" __attribute__((visibility("default"))) int clock_gettime(clockid_t clock, struct timespec *now)
{
    using ClockGettime = int (*)(clockid_t, struct timespec *);
    static const ClockGettime system = systemFunction<ClockGettime>("clock_gettime");
    if (!system) {
        errno = ENOSYS;
        return -1;
    }
    const int result = system(clock, now);
    if (result == 0 && now && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
        now->tv_sec += offsetSeconds();
    }
    return result;
}

extern "C" __attribute__((visibility("default"))) int gettimeofday(struct timeval *now, void *zone)
{
    struct timespec precise = {};
    if (clock_gettime(CLOCK_REALTIME, &precise) != 0) {
        return -1;
    }
    if (now) {
        now->tv_sec = precise.tv_sec;
        now->tv_usec = precise.tv_nsec / 1000;
    }
    if (zone) {
        // No time zone: the system gives none either.
        *static_cast<struct timezone *>(zone) = {};
    }
    return 0;
}

extern "C" __attribute__((visibility("default"))) time_t time(time_t *now)
{
    struct timespec precise = {};
    if (clock_gettime(CLOCK_REALTIME, &precise) != 0) {
        return time_t(-1);
    }
    if (now) {
        *now = precise.tv_sec;
    }
    return precise.tv_sec;
}
