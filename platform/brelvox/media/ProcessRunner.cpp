#include "media/ProcessRunner.h"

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
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char **environ;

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

struct ChildSetup {
    QByteArray path;
    std::vector<char *> argv;
    std::vector<char *> envp;
    rlimit addressSpace{RLIM_INFINITY, RLIM_INFINITY};
    rlimit cpuTime{RLIM_INFINITY, RLIM_INFINITY};
    int input = -1;
    int output = -1;
    int error = -1;
    int status = -1;
    pid_t parent = 0;
    pid_t group = 0; // the process group to join; 0: one of its own
    bool diesWithParent = true;
};

// The guard of a run: the first of the run's process group, it waits for the end of its standard input, a pipe
// whose other end only the engine holds, and then kills the whole group. The engine kills the group itself when
// the run ends; the pipe ends by itself only when the engine's process does (a crash, a "kill -9"), and then the
// guard ends what the program started, which the parent-death signal does not reach.
const char kGuardScript[] = "read line; kill -9 0";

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

// In the new process, between fork and exec: system calls only.
[[noreturn]] void startChild(const ChildSetup &setup)
{
    auto fail = [&setup] {
        const int error = errno;
        const ssize_t written = ::write(setup.status, &error, sizeof error);
        (void)written;
        ::_exit(127);
    };
    // Killed when the thread that started it ends. run() keeps that thread until the program has ended, so the
    // signal comes only when the engine's process dies (a crash, a "kill -9"), which would otherwise leave the
    // program running on its own.
    if (setup.diesWithParent && ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        fail();
    }
    // The engine may have died before that: then no signal will come.
    if (::getppid() != setup.parent) {
        ::_exit(127);
    }
    // The run's own process group, so that its end also ends what the program started itself.
    if (::setpgid(0, setup.group) != 0) {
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
    ::execve(setup.path.constData(), setup.argv.data(), setup.envp.data());
    fail();
    ::_exit(127);
}

// The descriptors of one run; closed on every way out. All are closed at exec: a program started by another run
// at the same time holds none of them, so the guard's pipe ends when the engine's process does.
struct Pipes {
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    int status[2] = {-1, -1};
    int guard[2] = {-1, -1};
    int devNull = -1;

    bool open()
    {
        devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        return devNull >= 0 && ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0
            && ::pipe2(guard, O_CLOEXEC) == 0;
    }
    // A new status pipe for each process started.
    bool openStatus()
    {
        closeFd(status[0]);
        closeFd(status[1]);
        return ::pipe2(status, O_CLOEXEC) == 0;
    }
    void closeChildEnds()
    {
        closeFd(out[1]);
        closeFd(err[1]);
        closeFd(status[1]);
        closeFd(guard[0]);
        closeFd(devNull);
    }
    ~Pipes()
    {
        closeChildEnds();
        closeFd(out[0]);
        closeFd(err[0]);
        closeFd(status[0]);
        closeFd(guard[1]);
    }
};

// Forks a process that runs `setup`: its id (the caller collects it), or -1 when the fork failed. `error` is set to
// why it did not start, 0 when it did.
pid_t startProcess(const ChildSetup &setup, Pipes &pipes, int *error)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        startChild(setup);
    }
    closeFd(pipes.status[1]);
    if (pid < 0) {
        *error = errno;
        return -1;
    }
    // The status pipe closes at a successful exec; before that, the child writes why it failed.
    int childError = 0;
    ssize_t statusBytes;
    while ((statusBytes = ::read(pipes.status[0], &childError, sizeof childError)) < 0 && errno == EINTR) {}
    closeFd(pipes.status[0]);
    if (statusBytes > 0) {
        *error = childError;
        return pid;
    }
    *error = 0;
    return pid;
}

// The process group of a run, once started: its guard, then the program. end() kills the whole group, what the
// program started itself included, and collects the guard and the program. The guard is collected last: until
// then the group's id cannot be taken by another group, so a kill never reaches anything but the run's own.
class RunGroup
{
public:
    RunGroup() = default;
    ~RunGroup() { end(); }
    RunGroup(const RunGroup &) = delete;
    RunGroup &operator=(const RunGroup &) = delete;

    void setGuard(pid_t guard) { m_guard = guard; }
    void setProgram(pid_t program) { m_program = program; }

    // True once the program has ended (or someone else collected it); it is left to collect, so its status stays
    // to be read.
    bool programEnded() const
    {
        if (m_program <= 0) {
            return true;
        }
        siginfo_t info = {};
        if (::waitid(P_PID, id_t(m_program), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
            return errno == ECHILD;
        }
        return info.si_pid == m_program;
    }
    void killAll()
    {
        if (m_guard > 0) {
            ::kill(-m_guard, SIGKILL);
        }
        if (m_program > 0) {
            ::kill(m_program, SIGKILL);
        }
    }
    // Collects the program (with what it started killed first); its wait status, or -1 when someone else did.
    int collectProgram()
    {
        killAll();
        int status = 0;
        pid_t done;
        while ((done = ::waitpid(m_program, &status, 0)) < 0 && errno == EINTR) {}
        m_program = -1;
        return done > 0 ? status : -1;
    }
    void end()
    {
        killAll();
        for (pid_t *pid : {&m_program, &m_guard}) {
            if (*pid > 0) {
                int status = 0;
                while (::waitpid(*pid, &status, 0) < 0 && errno == EINTR) {}
                *pid = -1;
            }
        }
    }

private:
    pid_t m_guard = -1;
    pid_t m_program = -1;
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
    if (!pipes.open() || !pipes.openStatus()) {
        result.err = "no pipe";
        return result;
    }
    setup.parent = ::getpid();

    // The guard first: the group is there before the program can start anything, and ends with the engine's
    // process whenever that dies.
    ChildSetup guard;
    guard.path = QByteArrayLiteral("/bin/sh");
    QByteArray guardArguments[] = {QByteArrayLiteral("sh"), QByteArrayLiteral("-c"), QByteArray(kGuardScript)};
    for (QByteArray &bytes : guardArguments) {
        guard.argv.push_back(bytes.data());
    }
    guard.argv.push_back(nullptr);
    guard.envp.push_back(nullptr);
    guard.input = pipes.guard[0];
    guard.output = pipes.devNull;
    guard.error = pipes.devNull;
    guard.status = pipes.status[1];
    guard.parent = setup.parent;
    guard.diesWithParent = false;
    // From here on, what started is killed and collected on every way out, an exception's too.
    RunGroup group;
    int startError = 0;
    const pid_t guardPid = startProcess(guard, pipes, &startError);
    group.setGuard(guardPid);
    if (guardPid < 0 || startError != 0 || !pipes.openStatus()) {
        result.err = QByteArray("cannot start the guard of ") + programBytes + ": "
            + QByteArray(std::strerror(startError ? startError : errno));
        return result;
    }

    setup.input = pipes.devNull;
    setup.output = pipes.out[1];
    setup.error = pipes.err[1];
    setup.status = pipes.status[1];
    setup.group = guardPid;
    const pid_t pid = startProcess(setup, pipes, &startError);
    pipes.closeChildEnds();
    group.setProgram(pid);
    if (pid < 0 || startError != 0) {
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
        pollfd fds[2];
        int count = 0;
        if (outPipe[0] >= 0) {
            fds[count++] = {outPipe[0], POLLIN, 0};
        }
        if (errPipe[0] >= 0) {
            fds[count++] = {errPipe[0], POLLIN, 0};
        }
        const int ready = ::poll(fds, nfds_t(count), 100);
        if (ready < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < count && ready > 0; ++i) {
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
        } else if (!programEnded && group.programEnded()) {
            // What the program left running goes with it, and no longer holds the output open: what it wrote
            // is read to its end.
            programEnded = true;
            group.killAll();
        }
    }
    closeFd(outPipe[0]);
    closeFd(errPipe[0]);

    if (stop) {
        group.end();
        return result;
    }
    // Output closed: the program is ending; still bounded by the time limit.
    while (!group.programEnded()) {
        if (clock.elapsed() > options.timeoutMs || (options.abort && options.abort->load())) {
            result.timedOut = clock.elapsed() > options.timeoutMs;
            result.aborted = !result.timedOut;
            group.end();
            return result;
        }
        ::usleep(10000);
    }
    const int status = group.collectProgram();
    group.end();
    if (status < 0) {
        return result; // collected by someone else: its end is unknown
    }
    if (options.onLine && !lineBuffer.trimmed().isEmpty()) {
        options.onLine(lineBuffer.trimmed());
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

} // namespace brelvox
