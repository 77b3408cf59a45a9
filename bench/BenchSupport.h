#pragma once

// Small helpers the benchmarks share.

#include <QtGlobal>

#include <vector>

namespace Bench
{

// Resident memory (VmRSS) of a process in KiB: this process by default; 0 when the process is gone.
qint64 residentKiB(qint64 pid = 0);

// The median of the values (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

} // namespace Bench
