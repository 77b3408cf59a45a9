/*
 * Helpers the benchmarks share, all relying on Linux /proc: reading a process's resident memory,
 * summarizing timing samples, and timing an outside program fed through its standard input.
 * secondsFromInput polls the child's wait channel through waitsOnPipe until it sleeps in a pipe
 * read. Only then does it start its clock, write the work, close the pipe and wait for the exit,
 * so the program's own start-up stays out of the figure.
 */
#include "BenchSupport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

#include <algorithm>

namespace Bench
{

qint64 residentKiB(qint64 pid)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // A line such as "VmRSS:   12345 kB" loses its six-character label, is trimmed, and
            // its first space-separated token gives 12345; a value that is not a number gives 0.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // Taken by value, so the sort leaves the caller's vector alone; {4,1,3,2} sorts to {1,2,3,4}
    // and index 2 gives 3, the upper middle.
    return values[values.size() / 2];
}

double lowest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double highest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

namespace
{
// Whether the process is blocked reading a pipe: the kernel names the wait it sleeps in ("pipe_read",
// "anon_pipe_read", "pipe_wait" on older kernels). Its standard input is the only pipe it reads.
bool waitsOnPipe(qint64 pid)
{
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("pipe");
}
} // namespace

double secondsFromInput(
    const QString &program, const QStringList &arguments, const QByteArray &work, int timeoutMs, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        *error = program + QStringLiteral(" did not start: ") + process.errorString();
        return -1;
    }
    // Bounded wait for the program to come to its read of the work.
    QElapsedTimer waited;
    waited.start();
    // Polled every 200 µs; a child that exits or never reaches its read ends the wait with an
    // error instead of spinning forever.
    while (!waitsOnPipe(process.processId())) {
        if (process.state() != QProcess::Running || waited.elapsed() > 30000) {
            *error = program + QStringLiteral(" never came to read its work");
            process.kill();
            process.waitForFinished(10000);
            return -1;
        }
        QThread::usleep(200);
    }
    // Started only once the child is blocked on the pipe, so exec and library loading fall outside
    // the measurement.
    QElapsedTimer clock;
    clock.start();
    process.write(work);
    process.waitForBytesWritten(timeoutMs);
    // Closing standard input gives the child end of file, which is how it learns the work is
    // complete.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        *error = program + QStringLiteral(" did not end in time");
        process.kill();
        process.waitForFinished(10000);
        return -1;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return -1;
    }
    return seconds;
}

} // namespace Bench
