#pragma once

// Measures processor time, not the time on the wall clock: a bound on how much work a call does holds however busy
// the machine is, since the time spent waiting for a processor is not counted. ThreadCpuTimer counts the calling
// thread's time (work done on that thread); ProcessCpuTimer counts every thread of the process (work a call hands
// to the engine's or a server's threads).
//
// Processor time still depends on the build (the sanitizers make the same code several times slower) and on the
// machine (a busy one shares its caches): a test that bounds what hostile input costs compares it with like work
// of a known good kind measured in the same process and build (compareCost), never with a fixed time.

#include <QDebug>
#include <QString>
#include <QtGlobal>

#include <time.h>

#include <functional>

namespace TestSupport
{

template <clockid_t Clock>
class CpuTimer
{
public:
    void start() { m_start = now(); }
    // Milliseconds of processor time since start().
    qint64 elapsed() const { return (now() - m_start) / 1000000; }
    // Nanoseconds of processor time since start().
    qint64 elapsedNs() const { return now() - m_start; }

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

// The processor time, in nanoseconds, that the calling thread spends on `work`.
inline qint64 threadCpuNs(const std::function<void()> &work)
{
    ThreadCpuTimer clock;
    clock.start();
    work();
    return clock.elapsedNs();
}

// The processor time, in nanoseconds, that every thread of the process has taken so far.
inline qint64 processCpuNs()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// What a piece of work cost against like work of a known good kind, both in processor time.
struct CostRatio {
    qint64 workNs = 0;
    qint64 referenceNs = 0;

    double ratio() const { return double(workNs) / double(qMax<qint64>(1, referenceNs)); }
    bool within(double bound) const { return ratio() <= bound; }
    // For the test's message: "took 812.4 ms against 101.0 ms for like work (8.0x, at most 20x)".
    QString describe(double bound) const
    {
        return QStringLiteral("took %1 ms against %2 ms for like work (%3x, at most %4x)")
            .arg(double(workNs) / 1e6, 0, 'f', 1)
            .arg(double(referenceNs) / 1e6, 0, 'f', 1)
            .arg(ratio(), 0, 'f', 1)
            .arg(bound);
    }
};

// Tells whether the work cost at most `bound` times the like work, and logs the comparison: every run's output shows
// how far each bound lies from what was measured.
inline bool costWithin(const CostRatio &cost, double bound)
{
    qInfo("cost: %s", qPrintable(cost.describe(bound)));
    return cost.within(bound);
}

// Measures `reference` (like work of a known good kind: a document of the same kind and size that is read as it
// should be), then the work, then `reference` again. Each measures itself and returns the processor time it took in
// nanoseconds (so that work done in a child process is measured there, see BoundedChild.h). The reference's cost is
// the larger of its two runs: they enclose the work, so a change of load while it ran weighs on the reference too,
// and memory the first run had to take from the system (which costs more than the reading on some machines) is
// counted as it is in the work.
inline CostRatio compareCost(const std::function<qint64()> &work, const std::function<qint64()> &reference)
{
    CostRatio cost;
    const qint64 before = reference();
    cost.workNs = work();
    cost.referenceNs = qMax(before, reference());
    return cost;
}

// The same for work done in the calling thread.
inline CostRatio compareThreadCost(const std::function<void()> &work, const std::function<void()> &reference)
{
    return compareCost([&work] { return threadCpuNs(work); }, [&reference] { return threadCpuNs(reference); });
}

} // namespace TestSupport
