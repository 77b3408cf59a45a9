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
    int input = -1;
    int output = -1;
    int error = -1;
    int status = -1;
    pid_t parent = 0;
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
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        fail();
    }
    // The engine may have died before that: then no signal will come.
    if (::getppid() != setup.parent) {
        ::_exit(127);
    }
    // Its own process group, so that a time-out also ends what the program started itself.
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
    if (!placeFd(setup.input, 0) || !placeFd(setup.output, 1) || !placeFd(setup.error, 2)) {
        fail();
    }
    ::execve(setup.path.constData(), setup.argv.data(), setup.envp.data());
    fail();
    ::_exit(127);
}

// The descriptors of one run; closed on every way out.
struct Pipes {
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    int status[2] = {-1, -1};
    int devNull = -1;

    bool open()
    {
        devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        return devNull >= 0 && ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0
            && ::pipe2(status, O_CLOEXEC) == 0;
    }
    void closeChildEnds()
    {
        closeFd(out[1]);
        closeFd(err[1]);
        closeFd(status[1]);
        closeFd(devNull);
    }
    ~Pipes()
    {
        closeChildEnds();
        closeFd(out[0]);
        closeFd(err[0]);
        closeFd(status[0]);
    }
};

// A started program that has not been collected yet: end() kills it, with what it started, and collects it.
class Child
{
public:
    explicit Child(pid_t pid)
        : m_pid(pid)
    {
    }
    ~Child() { end(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    void collected() { m_pid = -1; }
    void end()
    {
        if (m_pid <= 0) {
            return;
        }
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {}
        m_pid = -1;
    }

private:
    pid_t m_pid;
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

    Pipes pipes;
    if (!pipes.open()) {
        result.err = "no pipe";
        return result;
    }
    setup.input = pipes.devNull;
    setup.output = pipes.out[1];
    setup.error = pipes.err[1];
    setup.status = pipes.status[1];
    setup.parent = ::getpid();

    const pid_t pid = ::fork();
    if (pid == 0) {
        startChild(setup);
    }
    pipes.closeChildEnds();
    if (pid < 0) {
        result.err = QByteArray("cannot start ") + programBytes;
        return result;
    }
    // From here on, the program is killed and collected on every way out, an exception's too.
    Child child(pid);
    // The status pipe closes at a successful exec; before that, the child writes why it failed.
    int childError = 0;
    ssize_t statusBytes;
    while ((statusBytes = ::read(pipes.status[0], &childError, sizeof childError)) < 0 && errno == EINTR) {}
    closeFd(pipes.status[0]);
    if (statusBytes > 0) {
        child.end();
        result.err = QByteArray("cannot start ") + programBytes + ": " + QByteArray(std::strerror(childError));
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
        }
    }
    closeFd(outPipe[0]);
    closeFd(errPipe[0]);

    if (stop) {
        child.end();
        return result;
    }
    // Output closed: the program is ending; still bounded by the time limit.
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            child.collected();
            break;
        }
        if (done < 0 && errno != EINTR) {
            child.collected(); // by someone else: there is nothing left to end
            return result;
        }
        if (clock.elapsed() > options.timeoutMs || (options.abort && options.abort->load())) {
            result.timedOut = clock.elapsed() > options.timeoutMs;
            result.aborted = !result.timedOut;
            child.end();
            return result;
        }
        ::usleep(10000);
    }
    if (options.onLine && !lineBuffer.trimmed().isEmpty()) {
        options.onLine(lineBuffer.trimmed());
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

} // namespace brelvox
