#pragma once

// Processes a test started, or was told of, and checks later: do they still run, what is their parent, did a signal
// stop them. A process id is handed out again once its process has ended and been collected, and on a machine that
// starts thousands of processes (a build beside the tests) that can happen within seconds; the moment a process
// started tells a later owner of the id from the process the test knew.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <sys/types.h>

namespace TestSupport
{

// What /proc/<pid>/stat says of a process; `state` is 0 when there is no such process.
struct ProcessStat {
    char state = 0;
    qint64 parent = -1;
    qint64 startTicks = -1;

    // Neither gone nor ended and waiting to be collected.
    bool runs() const { return state != 0 && state != 'Z' && state != 'X' && state != 'x'; }
};

inline ProcessStat readProcessStat(qint64 pid)
{
    ProcessStat stat;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !file.open(QIODevice::ReadOnly)) {
        return stat;
    }
    // "pid (name) state parent ... start ...": the name may hold spaces and parentheses, so the fields are counted
    // from the last ')'. A process that goes while it is read leaves an empty or cut text, which says nothing.
    const QByteArray text = file.readAll();
    const int nameEnd = text.lastIndexOf(')');
    if (nameEnd < 0) {
        return stat;
    }
    const QList<QByteArray> fields = text.mid(nameEnd + 2).split(' ');
    constexpr int kStartField = 19; // the 22nd field of the line, the 20th after the name
    if (fields.size() <= kStartField || fields.at(0).size() != 1) {
        return stat;
    }
    stat.state = fields.at(0).at(0);
    stat.parent = fields.at(1).toLongLong();
    stat.startTicks = fields.at(kStartField).toLongLong();
    return stat;
}

// One process, known by its id and the moment it started.
struct KnownProcess {
    qint64 pid = -1;
    qint64 startTicks = -1;

    // The process that runs under that id now; an invalid one when none does.
    static KnownProcess runningAs(qint64 pid)
    {
        const ProcessStat stat = readProcessStat(pid);
        return stat.runs() ? KnownProcess{pid, stat.startTicks} : KnownProcess{};
    }

    bool isValid() const { return pid > 0 && startTicks > 0; }

    // Whether this very process still runs: not when it has ended (collected or not), nor when a later process
    // has its id.
    bool runs() const
    {
        if (!isValid()) {
            return false;
        }
        const ProcessStat stat = readProcessStat(pid);
        return stat.runs() && stat.startTicks == startTicks;
    }

    void killIfRunning() const
    {
        if (runs()) {
            ::kill(pid_t(pid), SIGKILL);
        }
    }
};

// Ends those of them that still run: a test's clean-up on every way out.
inline void killIfRunning(const QList<KnownProcess> &processes)
{
    for (const KnownProcess &process : processes) {
        process.killIfRunning();
    }
}

// The ids of those that still run, for a message: empty when none does.
inline QString stillRunning(const QList<KnownProcess> &processes)
{
    QStringList ids;
    for (const KnownProcess &process : processes) {
        if (process.runs()) {
            ids << QString::number(process.pid);
        }
    }
    return ids.join(QLatin1Char(' '));
}

} // namespace TestSupport
