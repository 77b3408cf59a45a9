#include "media/ProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        closeFd(outPipe[0]);
        closeFd(outPipe[1]);
        result.err = "no pipe";
        return result;
    }

    const QByteArray programBytes = QFile::encodeName(program);
    std::vector<QByteArray> argumentBytes;
    argumentBytes.push_back(programBytes);
    for (const QString &argument : arguments) {
        argumentBytes.push_back(argument.toUtf8());
    }
    std::vector<char *> argv;
    for (QByteArray &bytes : argumentBytes) {
        argv.push_back(bytes.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so that a time-out also ends what the program started itself.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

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
    std::vector<char *> envp;
    for (QByteArray &bytes : environmentBytes) {
        envp.push_back(bytes.data());
    }
    envp.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, programBytes.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    closeFd(outPipe[1]);
    closeFd(errPipe[1]);
    if (spawned != 0) {
        closeFd(outPipe[0]);
        closeFd(errPipe[0]);
        result.err = QByteArray("cannot start ") + programBytes;
        return result;
    }
    result.started = true;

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

    int status = 0;
    if (stop) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        return result;
    }
    // Output closed: the program is ending; still bounded by the time limit.
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            break;
        }
        if (done < 0 && errno != EINTR) {
            return result;
        }
        if (clock.elapsed() > options.timeoutMs || (options.abort && options.abort->load())) {
            result.timedOut = clock.elapsed() > options.timeoutMs;
            result.aborted = !result.timedOut;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            return result;
        }
        ::usleep(10000);
    }
    if (options.onLine && !lineBuffer.trimmed().isEmpty()) {
        options.onLine(lineBuffer.trimmed());
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace brelvox
