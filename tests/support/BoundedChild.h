#pragma once

// Runs a piece of work in a child process with bounds on the memory and the processor time it may take: for tests of
// readers whose faults show as memory or work that grows past all proportion to the input. The child hands back a
// short text (the answer the test compares); running out of either bound ends the child, and the test is told which.

#include <QByteArray>
#include <QString>

#include <functional>

namespace TestSupport
{

struct BoundedChildRun {
    bool answered = false; // the child ran `work` to its end and handed back its text
    QByteArray answer;
    QString failure; // what ended the child otherwise, for the test's message
};

// Runs `work` in a forked child whose address space may grow by at most `extraMiB` beyond what it holds at the fork,
// and which may use at most `cpuSeconds` of processor time. Under the address sanitizer (which reserves terabytes of
// address space for itself) the address space is not bounded: only the answer and the processor time are checked.
// The wait for the child's end is bounded by `timeoutMs`; past it the child is killed.
BoundedChildRun runInBoundedChild(
    qint64 extraMiB, int cpuSeconds, const std::function<QByteArray()> &work, int timeoutMs = 120000);

// False where the address space of a child cannot be bounded (under the address sanitizer).
bool addressSpaceBoundable();

} // namespace TestSupport
