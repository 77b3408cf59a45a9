#pragma once

// Small helpers the benchmarks share.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace Bench
{

// Resident memory (VmRSS) of a process in KiB: this process by default; 0 when the process is gone.
qint64 residentKiB(qint64 pid = 0);

// The median of the values (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

// The smallest and the largest of the values; 0 for none.
double lowest(const std::vector<double> &values);
double highest(const std::vector<double> &values);

// An outside program (curl, aria2c) timed as the engine is timed: from the hand-over of the work to its end, its own
// start (exec, loading its libraries, setting itself up) left out. The program is started with `arguments` that make
// it read its work from standard input; once it is blocked reading that pipe, the clock starts, `work` is written and
// the pipe closed, and the clock stops when the program has exited. Seconds, or -1 with the reason in `error` when
// it did not come to read within 30 s, did not end within `timeoutMs` or ended with a failure.
double secondsFromInput(
    const QString &program, const QStringList &arguments, const QByteArray &work, int timeoutMs, QString *error);

} // namespace Bench
