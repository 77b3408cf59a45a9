#include "media/ProcessRunner.h"

#include "posix/OpenDescriptors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char **environ;

#ifndef SYS_close_range
#define SYS_close_range 436
#endif

namespace brelvox
{

namespace
{

constexpr int kMaxErrorTail = 16 * 1024;

void closeFd(int &fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// What runs between fork and exec, and the guards, which never exec, run in a copy of a process with other threads
// that may have held locks (the allocator's among them) at the fork: they make system calls only.

// Closes every descriptor above 2 but those in `keep` (at most 8): the new process takes nothing of the engine's
// (the host's files and sockets), whatever flags they were opened with.
void closeOtherFds(const int *keep, int count)
{
    int sorted[8];
    int kept = 0;
    for (int i = 0; i < count && kept < 8; ++i) {
        if (keep[i] > 2) {
            int at = kept++;
            for (; at > 0 && sorted[at - 1] > keep[i]; --at) {
                sorted[at] = sorted[at - 1];
            }
            sorted[at] = keep[i];
        }
    }
    unsigned int from = 3;
    bool ranged = true;
    for (int i = 0; i <= kept && ranged; ++i) {
        const unsigned int to = i < kept ? unsigned(sorted[i]) - 1 : ~0U;
        if (to >= from && ::syscall(SYS_close_range, from, to, 0) != 0) {
            ranged = false; // a kernel before 5.9
        }
        from = i < kept ? unsigned(sorted[i]) + 1 : from;
    }
    if (ranged) {
        return;
    }
    const auto isKept = [&](int fd) {
        for (int i = 0; i < kept; ++i) {
            if (sorted[i] == fd) {
                return true;
            }
        }
        return false;
    };
    // A kernel before 5.9.
    posix_proc::forEachDescriptorAbove2([&](int fd) {
        if (!isKept(fd)) {
            ::close(fd);
        }
    });
}

// The ids of the processes whose parent is `parent`, read from /proc (one process's children list needs a kernel
// option that is not always there); each gets `signal`. The number found; -1 without /proc.
int signalChildren(pid_t parent, int signal)
{
    const int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return -1;
    }
    int found = 0;
    posix_proc::forEachNumberedEntry(dir, [&](long number) {
        const pid_t pid = pid_t(number);
        if (pid <= 0 || pid != number) {
            return;
        }
        // "/proc/<pid>/stat", written out by hand.
        char digits[24];
        int count = 0;
        for (pid_t rest = pid; rest > 0 && count < 20; rest /= 10) {
            digits[count++] = char('0' + rest % 10);
        }
        char path[40] = "/proc/";
        int length = 6;
        while (count > 0) {
            path[length++] = digits[--count];
        }
        for (const char *c = "/stat"; *c; ++c) {
            path[length++] = *c;
        }
        path[length] = '\0';
        const int file = ::open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            return;
        }
        char line[512];
        const ssize_t size = ::read(file, line, sizeof line - 1);
        ::close(file);
        if (size <= 0) {
            return;
        }
        line[size] = '\0';
        // "pid (name) state ppid ...": the name may hold anything, so the last ")" ends it.
        const char *close = nullptr;
        for (const char *c = line; *c; ++c) {
            if (*c == ')') {
                close = c;
            }
        }
        if (!close || close[1] != ' ' || !close[2] || close[3] != ' ') {
            return;
        }
        pid_t parentOf = 0;
        for (const char *c = close + 4; *c >= '0' && *c <= '9'; ++c) {
            parentOf = parentOf * 10 + (*c - '0');
        }
        if (parentOf == parent) {
            ++found;
            ::kill(pid, signal);
        }
    });
    ::close(dir);
    return found;
}

// Ends every descendant of this process, which is a child subreaper: the children are killed, and what each of them
// had started becomes a child in turn when it dies, until none is left.
void endDescendants()
{
    const pid_t self = ::getpid();
    for (;;) {
        // No child, running or ended, means no descendant at all (what a child had started would have been handed
        // to this process at the child's death): the usual end, which needs no look through /proc.
        siginfo_t info = {};
        if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD) {
            return;
        }
        const int killed = signalChildren(self, SIGKILL);
        if (killed < 0) {
            // Without /proc only what has ended already can be collected.
            while (::waitpid(-1, nullptr, WNOHANG) > 0) {}
            return;
        }
        // Every child the look found is collected before the next look: one look through /proc per round, not one
        // per child, or a program that leaves thousands behind holds the run for a time that grows with their
        // square. Each one killed ends, so as many collections as were killed never wait for ever (what the killed
        // had started and that has ended may be collected in their place: the next round finds who is left). A
        // child that is collected has handed its own children over to this process before.
        for (int collected = 0; collected < qMax(1, killed);) {
            if (::waitpid(-1, nullptr, 0) >= 0) {
                ++collected;
            } else if (errno != EINTR) {
                return; // none left
            }
        }
    }
}

// A fork in a guard, itself a fork of the engine's threaded process: no fork handlers run, which may take locks
// that another thread of the engine held at the first fork.
pid_t forkBare()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    return ::_Fork();
#else
    return pid_t(::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0));
#endif
}

void writeError(int fd, int error)
{
    const ssize_t written = ::write(fd, &error, sizeof error);
    (void)written;
}

struct ChildSetup {
    QByteArray path;
    std::vector<char *> argv;
    std::vector<char *> envp;
    rlimit addressSpace{RLIM_INFINITY, RLIM_INFINITY};
    rlimit cpuTime{RLIM_INFINITY, RLIM_INFINITY};
    int input = -1;
    int output = -1;
    int error = -1;
    int status = -1; // why a start failed goes here (an errno); it closes at the program's exec
    int guard = -1; // the guards' end of a pipe whose other end only the engine holds
    int report = -1; // where the inner guard writes the program's wait status
    pid_t engine = 0;
};

// The child's descriptors 0-2 (dup2 clears close-on-exec; a descriptor already in place keeps it, so it is cleared
// by hand).
bool placeFd(int fd, int target)
{
    if (fd == target) {
        const int flags = ::fcntl(fd, F_GETFD);
        return flags >= 0 && ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0;
    }
    return ::dup2(fd, target) == target;
}

// The program, in the inner guard's new child.
[[noreturn]] void startProgram(const ChildSetup &setup, pid_t guard)
{
    auto fail = [&setup] {
        writeError(setup.status, errno);
        ::_exit(127);
    };
    // Killed when its guard dies, however that dies.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        fail();
    }
    if (::getppid() != guard) {
        ::_exit(127);
    }
    // A process group of its own, so that its end also ends what it started itself at once.
    if (::setpgid(0, 0) != 0) {
        fail();
    }
    // Signals as a new program expects them: none blocked, a broken pipe ends it.
    sigset_t none;
    sigemptyset(&none);
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    if (::sigprocmask(SIG_SETMASK, &none, nullptr) != 0 || ::sigaction(SIGPIPE, &byDefault, nullptr) != 0) {
        fail();
    }
    if (setup.addressSpace.rlim_cur != RLIM_INFINITY && ::setrlimit(RLIMIT_AS, &setup.addressSpace) != 0) {
        fail();
    }
    if (setup.cpuTime.rlim_cur != RLIM_INFINITY && ::setrlimit(RLIMIT_CPU, &setup.cpuTime) != 0) {
        fail();
    }
    if (!placeFd(setup.input, 0) || !placeFd(setup.output, 1) || !placeFd(setup.error, 2)) {
        fail();
    }
    // The status pipe is closed at exec.
    closeOtherFds(&setup.status, 1);
    ::execve(setup.path.constData(), setup.argv.data(), setup.envp.data());
    fail();
    ::_exit(127);
}

// A guard: a child subreaper, so that whatever the program started stays its descendant even when it leaves the
// program's process group or session, and is ended with it. It ends them all when the engine ends the run or dies
// (the guard pipe ends), when its parent dies, or (`program`, the inner guard) when the program ends.
// Two guards, one the parent of the other: when either is killed, the other ends everything, and what the killed
// inner one had adopted passes to the outer one.
struct GuardSignals {
    int fd = -1; // a signalfd: SIGCHLD, and SIGHUP for the parent's death
};

bool becomeGuard(pid_t parent, GuardSignals *watcher)
{
    // Signals: the host's handlers do not belong here; a report to an engine that died must not end the guard
    // before its work is done. The watched ones are blocked first, to be read from the signalfd.
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGCHLD);
    sigaddset(&watched, SIGHUP);
    if (::sigprocmask(SIG_SETMASK, &watched, nullptr) != 0) {
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        ::sigaction(signal, &action, nullptr);
    }
    action.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &action, nullptr);
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGHUP) != 0) {
        return false;
    }
    // The parent may have died before the line above: then no signal will come.
    if (::getppid() != parent) {
        ::_exit(127);
    }
    watcher->fd = ::signalfd(-1, &watched, SFD_CLOEXEC);
    return watcher->fd >= 0;
}

// Waits until the run is over for this guard: the guard pipe ended, the parent died, or `program` (if positive)
// ended, which is then left to collect.
void waitForTheEnd(const ChildSetup &setup, const GuardSignals &watcher, pid_t program)
{
    for (;;) {
        if (program > 0) {
            siginfo_t info = {};
            if (::waitid(P_PID, id_t(program), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == program) {
                return;
            }
        }
        pollfd fds[2] = {{setup.guard, POLLIN, 0}, {watcher.fd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[0].revents) {
            return; // the engine ended the run, or died
        }
        if (fds[1].revents) {
            signalfd_siginfo info;
            while (::read(watcher.fd, &info, sizeof info) < 0 && errno == EINTR) {}
            if (info.ssi_signo == SIGHUP) {
                return;
            }
        }
    }
}

// Forks the next process of the chain, which runs `child` and never comes back; a failed fork ends this guard, and
// the engine is told why.
template <typename Child>
pid_t forkNext(const ChildSetup &setup, Child child)
{
    const pid_t pid = forkBare();
    if (pid == 0) {
        child();
    }
    if (pid < 0) {
        writeError(setup.status, errno);
        ::_exit(127);
    }
    return pid;
}

// Closes every descriptor but those in `keep`, the standard three too.
void keepOnly(const int *keep, int count)
{
    closeOtherFds(keep, count);
    ::close(0);
    ::close(1);
    ::close(2);
}

[[noreturn]] void innerGuard(const ChildSetup &setup, pid_t outer)
{
    GuardSignals watcher;
    if (!becomeGuard(outer, &watcher)) {
        writeError(setup.status, errno);
        ::_exit(127);
    }
    const pid_t self = ::getpid();
    const pid_t program = forkNext(setup, [&] { startProgram(setup, self); });
    // The program's ends are its own now: the engine sees its output end with it.
    const int keep[] = {setup.guard, setup.report, watcher.fd};
    keepOnly(keep, 3);
    waitForTheEnd(setup, watcher, program);
    // What the program started itself goes with it, at once (the program's id stays its group's until it is
    // collected, so this reaches no one else), then whatever left the group.
    ::kill(-program, SIGKILL);
    int status = 0;
    pid_t done;
    while ((done = ::waitpid(program, &status, 0)) < 0 && errno == EINTR) {}
    endDescendants();
    if (done == program) {
        const ssize_t written = ::write(setup.report, &status, sizeof status);
        (void)written;
    }
    ::_exit(0);
}

[[noreturn]] void outerGuard(const ChildSetup &setup)
{
    GuardSignals watcher;
    // Its own process group: what the terminal sends to the host's group does not end it before its work is done.
    if (!becomeGuard(setup.engine, &watcher) || ::setpgid(0, 0) != 0) {
        writeError(setup.status, errno);
        ::_exit(127);
    }
    const int keep[] = {setup.input, setup.output, setup.error, setup.status, setup.guard, setup.report, watcher.fd};
    closeOtherFds(keep, 7);
    const pid_t self = ::getpid();
    const pid_t inner = forkNext(setup, [&] { innerGuard(setup, self); });
    const int own[] = {setup.guard, watcher.fd};
    keepOnly(own, 2);
    waitForTheEnd(setup, watcher, inner);
    endDescendants();
    ::_exit(0);
}

// The descriptors of one run; closed on every way out. All are closed at exec: a program started by another run
// at the same time holds none of them.
struct Pipes {
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    int status[2] = {-1, -1};
    int guard[2] = {-1, -1};
    int report[2] = {-1, -1};
    int devNull = -1;

    bool open()
    {
        devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        return devNull >= 0 && ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0
            && ::pipe2(status, O_CLOEXEC) == 0 && ::pipe2(guard, O_CLOEXEC) == 0 && ::pipe2(report, O_CLOEXEC) == 0;
    }
    void closeChildEnds()
    {
        closeFd(out[1]);
        closeFd(err[1]);
        closeFd(status[1]);
        closeFd(guard[0]);
        closeFd(report[1]);
        closeFd(devNull);
    }
    ~Pipes()
    {
        closeChildEnds();
        closeFd(out[0]);
        closeFd(err[0]);
        closeFd(status[0]);
        closeFd(guard[1]);
        closeFd(report[0]);
    }
};

// The guards of a run, once started. end() closes the guard pipe, on which the guards end the program and
// everything it started, and collects the outer guard, which ends last.
class RunGroup
{
public:
    RunGroup(Pipes &pipes)
        : m_pipes(pipes)
    {
    }
    ~RunGroup() { end(); }
    RunGroup(const RunGroup &) = delete;
    RunGroup &operator=(const RunGroup &) = delete;

    void setGuard(pid_t guard) { m_guard = guard; }

    // True once the program's wait status has come, or can no longer come; `status` is -1 in the second case.
    bool programEnded(int timeoutMs)
    {
        if (m_pipes.report[0] < 0) {
            return true;
        }
        pollfd fd = {m_pipes.report[0], POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0) {
            return false;
        }
        int status = 0;
        ssize_t got;
        while ((got = ::read(m_pipes.report[0], &status, sizeof status)) < 0 && errno == EINTR) {}
        m_status = got == ssize_t(sizeof status) ? status : -1;
        closeFd(m_pipes.report[0]);
        return true;
    }
    int reportFd() const { return m_pipes.report[0]; }
    int status() const { return m_status; }
    void end()
    {
        closeFd(m_pipes.guard[1]);
        if (m_guard > 0) {
            while (::waitpid(m_guard, nullptr, 0) < 0 && errno == EINTR) {}
            m_guard = -1;
        }
    }

private:
    Pipes &m_pipes;
    pid_t m_guard = -1;
    int m_status = -1;
};

} // namespace

QString ProcessRunner::findProgram(const QString &name)
{
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        const QFileInfo info(beside);
        if (info.isFile() && info.isExecutable()) {
            return beside;
        }
    }
    return QStandardPaths::findExecutable(name);
}

ProcessResult ProcessRunner::run(const QString &program, const QStringList &arguments, const ProcessOptions &options)
{
    ProcessResult result;
    // Everything the new process needs is made before the fork: in between, other threads may hold locks (the
    // allocator's among them), so the child makes system calls only.
    const QString resolved = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QByteArray programBytes = QFile::encodeName(program);
    if (resolved.isEmpty()) {
        result.err = QByteArray("cannot start ") + programBytes;
        return result;
    }
    ChildSetup setup;
    setup.path = QFile::encodeName(resolved);
    std::vector<QByteArray> argumentBytes;
    argumentBytes.push_back(programBytes);
    for (const QString &argument : arguments) {
        argumentBytes.push_back(argument.toUtf8());
    }
    for (QByteArray &bytes : argumentBytes) {
        setup.argv.push_back(bytes.data());
    }
    setup.argv.push_back(nullptr);

    // Secrets such as proxy credentials travel in the environment, which only the same user can read, never in
    // the argument list, which every user can.
    std::vector<QByteArray> environmentBytes;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray line(*entry);
        const QByteArray name = line.left(line.indexOf('=') + 1);
        bool replaced = false;
        for (const QString &extra : options.environment) {
            replaced = replaced || extra.toUtf8().startsWith(name);
        }
        if (!replaced) {
            environmentBytes.push_back(line);
        }
    }
    for (const QString &extra : options.environment) {
        environmentBytes.push_back(extra.toUtf8());
    }
    for (QByteArray &bytes : environmentBytes) {
        setup.envp.push_back(bytes.data());
    }
    setup.envp.push_back(nullptr);
    if (options.addressSpaceLimit > 0) {
        setup.addressSpace.rlim_cur = rlim_t(options.addressSpaceLimit);
        setup.addressSpace.rlim_max = rlim_t(options.addressSpaceLimit);
    }
    if (options.cpuSecondsLimit > 0) {
        // SIGXCPU at the limit, SIGKILL a second later for a program that catches it.
        setup.cpuTime.rlim_cur = rlim_t(options.cpuSecondsLimit);
        setup.cpuTime.rlim_max = rlim_t(options.cpuSecondsLimit) + 1;
    }

    Pipes pipes;
    if (!pipes.open()) {
        result.err = "no pipe";
        return result;
    }
    setup.engine = ::getpid();
    setup.input = pipes.devNull;
    setup.output = pipes.out[1];
    setup.error = pipes.err[1];
    setup.status = pipes.status[1];
    setup.guard = pipes.guard[0];
    setup.report = pipes.report[1];

    // From here on, what started is ended and collected on every way out, an exception's too.
    RunGroup group(pipes);
    const pid_t guardPid = ::fork();
    if (guardPid == 0) {
        outerGuard(setup);
    }
    const int forkError = errno;
    pipes.closeChildEnds();
    group.setGuard(guardPid);
    if (guardPid < 0) {
        result.err = QByteArray("cannot start ") + programBytes + ": " + QByteArray(std::strerror(forkError));
        return result;
    }
    // The status pipe closes at the program's exec; before that, a guard or the program writes why it failed.
    int startError = 0;
    ssize_t statusBytes;
    while ((statusBytes = ::read(pipes.status[0], &startError, sizeof startError)) < 0 && errno == EINTR) {}
    closeFd(pipes.status[0]);
    if (statusBytes > 0) {
        result.err = QByteArray("cannot start ") + programBytes + ": " + QByteArray(std::strerror(startError));
        return result;
    }
    result.started = true;
    int(&outPipe)[2] = pipes.out;
    int(&errPipe)[2] = pipes.err;

    QElapsedTimer clock;
    clock.start();
    QByteArray lineBuffer;
    char buffer[65536];
    bool stop = false;
    bool programEnded = false;
    while ((outPipe[0] >= 0 || errPipe[0] >= 0) && !stop) {
        pollfd fds[3];
        int count = 0;
        if (outPipe[0] >= 0) {
            fds[count++] = {outPipe[0], POLLIN, 0};
        }
        if (errPipe[0] >= 0) {
            fds[count++] = {errPipe[0], POLLIN, 0};
        }
        const int outputs = count;
        if (group.reportFd() >= 0) {
            fds[count++] = {group.reportFd(), POLLIN, 0};
        }
        const int ready = ::poll(fds, nfds_t(count), 100);
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (count > outputs && fds[outputs].revents) {
            group.programEnded(0);
        }
        for (int i = 0; i < outputs && ready > 0; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            const bool isOut = fds[i].fd == outPipe[0];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                    closeFd(isOut ? outPipe[0] : errPipe[0]);
                }
                continue;
            }
            if (isOut) {
                if (result.out.size() + got > options.maxOutput) {
                    result.tooMuchOutput = true;
                    stop = true;
                    break;
                }
                result.out.append(buffer, int(got));
                if (options.onLine) {
                    lineBuffer.append(buffer, int(got));
                    int newline;
                    while ((newline = lineBuffer.indexOf('\n')) >= 0) {
                        options.onLine(lineBuffer.left(newline).trimmed());
                        lineBuffer.remove(0, newline + 1);
                    }
                    if (lineBuffer.size() > 65536) {
                        lineBuffer.clear();
                    }
                }
            } else {
                result.err.append(buffer, int(got));
                if (result.err.size() > 2 * kMaxErrorTail) {
                    result.err = result.err.right(kMaxErrorTail);
                }
            }
        }
        if (options.abort && options.abort->load()) {
            result.aborted = true;
            stop = true;
        } else if (clock.elapsed() > options.timeoutMs) {
            result.timedOut = true;
            stop = true;
        } else if (!programEnded && group.reportFd() < 0) {
            // The guard has ended what the program left running, which no longer holds the output open: what it
            // wrote is read to its end.
            programEnded = true;
        }
    }
    closeFd(outPipe[0]);
    closeFd(errPipe[0]);

    if (stop) {
        group.end();
        return result;
    }
    // Output closed: the program is ending; still bounded by the time limit.
    while (!group.programEnded(100)) {
        if (clock.elapsed() > options.timeoutMs || (options.abort && options.abort->load())) {
            result.timedOut = clock.elapsed() > options.timeoutMs;
            result.aborted = !result.timedOut;
            group.end();
            return result;
        }
    }
    group.end();
    const int status = group.status();
    if (status < 0) {
        return result; // the guard was killed before it could tell: the program's end is unknown
    }
    if (options.onLine && !lineBuffer.trimmed().isEmpty()) {
        options.onLine(lineBuffer.trimmed());
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

} // namespace brelvox
