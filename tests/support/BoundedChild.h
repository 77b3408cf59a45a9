#pragma once

// Runs a piece of work in a child process with a bound on the memory it may take: for tests of readers whose faults
// show as memory or work that grows past all proportion to the input. The child hands back a short text (the answer
// the test compares) and the processor time the work took there, which the test compares with like work of a known
// good kind (compareCost, ThreadCpuTimer.h). Running out of memory ends the child, and the test is told so.

#include <QByteArray>
#include <QString>

#include <functional>

namespace TestSupport
{

struct BoundedChildRun {
    bool answered = false; // the child ran `work` to its end and handed back its text
    QByteArray answer;
    qint64 workNs = 0; // the processor time `work` took in the child, when answered
    QString failure; // what ended the child otherwise, for the test's message
};

// Guards against work that never ends, far above what any of the readers' tests takes in any build (the sanitizers
// and a busy machine included): they only end a hang with a message. A runaway is ended by the processor time it
// uses, which the machine's load hardly changes; the wall-clock guard only ends a child that waits forever (a lock
// held at the fork), so it stands far above what a child takes on a machine shared by many copies of the test.
// What a test asserts about the cost of its work, it asserts by comparing workNs with like work.
constexpr int kBoundedChildCpuGuardSeconds = 200;
constexpr int kBoundedChildWallGuardMs = 1200000;

// Runs `work` in a forked child whose address space may grow by at most `extraMiB` beyond what it holds at the fork.
// Under the address sanitizer (which reserves terabytes of address space for itself) the address space is not
// bounded: only the answer and the processor time are handed back. The child is ended past the guards above.
BoundedChildRun runInBoundedChild(qint64 extraMiB, const std::function<QByteArray()> &work);

// The processor time `work` takes in a child made as runInBoundedChild makes it: like work to compare with work done
// there, measured the same way (a new child takes its memory from the system, as the work's child does).
qint64 boundedChildCpuNs(qint64 extraMiB, const std::function<void()> &work);

// False where the address space of a child cannot be bounded (under the address sanitizer).
bool addressSpaceBoundable();

} // namespace TestSupport
