#include "support/BoundedChild.h"

#include "support/ThreadCpuTimer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>

// Present only when the address sanitizer's runtime is linked in.
extern "C" void __asan_init() __attribute__((weak));

namespace TestSupport
{

namespace
{

// The address space the process holds (VmSize), in bytes; 0 when it cannot be read.
qint64 addressSpaceBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:")) {
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

void writeAll(int fd, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        done += written;
    }
}

// In the child: sets the bounds, runs the work, writes the processor time it took (8 bytes) and its answer, and
// ends without running the test's own clean-up. Exit status 0: answered; 3: memory ran out (the allocation failed
// where it could be caught).
[[noreturn]] void runChild(int fd, qint64 extraMiB, const std::function<QByteArray()> &work)
{
    // The test framework's handlers would report the child's end as the test's own crash (SIGPIPE: an answer
    // written after the test stopped waiting for it).
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGXCPU, SIGPIPE}) {
        std::signal(signal, SIG_DFL);
    }
    const rlimit cpu{rlim_t(kBoundedChildCpuGuardSeconds), rlim_t(kBoundedChildCpuGuardSeconds) + 5};
    if (::setrlimit(RLIMIT_CPU, &cpu) != 0) {
        writeAll(fd, "cannot bound the processor time");
        ::_exit(4);
    }
    if (addressSpaceBoundable()) {
        const qint64 held = addressSpaceBytes();
        const rlim_t limit = rlim_t(held + extraMiB * 1024 * 1024);
        const rlimit space{limit, limit};
        if (held <= 0 || ::setrlimit(RLIMIT_AS, &space) != 0) {
            writeAll(fd, "cannot bound the address space");
            ::_exit(4);
        }
    }
    try {
        ThreadCpuTimer clock;
        clock.start();
        const QByteArray answer = work();
        const qint64 workNs = clock.elapsedNs();
        writeAll(fd, QByteArray(reinterpret_cast<const char *>(&workNs), sizeof workNs) + answer);
    } catch (const std::bad_alloc &) {
        ::_exit(3);
    }
    ::_exit(0);
}

} // namespace

qint64 boundedChildCpuNs(qint64 extraMiB, const std::function<void()> &work)
{
    const BoundedChildRun run = runInBoundedChild(extraMiB, [&work] {
        work();
        return QByteArray();
    });
    return run.answered ? run.workNs : 0;
}

bool addressSpaceBoundable()
{
    return !&__asan_init;
}

BoundedChildRun runInBoundedChild(qint64 extraMiB, const std::function<QByteArray()> &work)
{
    BoundedChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        run.failure = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return run;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.failure = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        runChild(fds[1], extraMiB, work);
    }
    ::close(fds[1]);

    // The child's answer, up to the end of the pipe: it ends when the child has.
    QByteArray output;
    const QDeadlineTimer deadline(kBoundedChildWallGuardMs);
    bool ended = false;
    while (!ended) {
        pollfd readable{fds[0], POLLIN, 0};
        const int remaining = int(deadline.remainingTime());
        const int ready = remaining > 0 ? ::poll(&readable, 1, remaining) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ended = true;
        } else {
            output.append(buffer, int(got));
        }
    }
    ::close(fds[0]);
    if (!ended) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!ended) {
        run.failure = QStringLiteral("the child had not ended after %1 s").arg(kBoundedChildWallGuardMs / 1000);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && output.size() >= int(sizeof run.workNs)) {
        run.answered = true;
        std::memcpy(&run.workNs, output.constData(), sizeof run.workNs);
        run.answer = output.mid(int(sizeof run.workNs));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        run.failure = QStringLiteral("the child ran out of its %1 MiB of memory").arg(extraMiB);
    } else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
        run.failure = QStringLiteral("the child used up its %1 s of processor time").arg(kBoundedChildCpuGuardSeconds);
    } else if (WIFSIGNALED(status)) {
        // An allocation that fails where it cannot be caught ends the child by abort().
        run.failure = QStringLiteral("the child ended by signal %1 (within %2 MiB of memory): %3")
                          .arg(WTERMSIG(status))
                          .arg(extraMiB)
                          .arg(QString::fromUtf8(output));
    } else {
        run.failure = QStringLiteral("the child ended with status %1: %2")
                          .arg(WEXITSTATUS(status))
                          .arg(QString::fromUtf8(output));
    }
    return run;
}

} // namespace TestSupport
