#pragma once

// Measures the processor time the calling thread has used, not the time on the wall clock: a bound on how much work
// a call does holds however busy the machine is, since the time the thread waits for a processor is not counted.

#include <QtGlobal>

#include <time.h>

namespace TestSupport
{

class ThreadCpuTimer
{
public:
    void start() { m_start = now(); }
    // Milliseconds of this thread's processor time since start().
    qint64 elapsed() const { return (now() - m_start) / 1000000; }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    }

    qint64 m_start = 0;
};

} // namespace TestSupport
