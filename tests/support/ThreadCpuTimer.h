#pragma once

// Measures processor time, not the time on the wall clock: a bound on how much work a call does holds however busy
// the machine is, since the time spent waiting for a processor is not counted. ThreadCpuTimer counts the calling
// thread's time (work done on that thread); ProcessCpuTimer counts every thread of the process (work a call hands
// to the engine's or a server's threads).

#include <QtGlobal>

#include <time.h>

namespace TestSupport
{

template <clockid_t Clock>
class CpuTimer
{
public:
    void start() { m_start = now(); }
    // Milliseconds of processor time since start().
    qint64 elapsed() const { return (now() - m_start) / 1000000; }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(Clock, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    }

    qint64 m_start = 0;
};

using ThreadCpuTimer = CpuTimer<CLOCK_THREAD_CPUTIME_ID>;
using ProcessCpuTimer = CpuTimer<CLOCK_PROCESS_CPUTIME_ID>;

} // namespace TestSupport
