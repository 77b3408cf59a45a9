#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Defined by the program's test support; absent from the engine's own tests, which do not link the program.
extern "C" void korvane_test_prepare_app_process() __attribute__((weak));

namespace TestSupport
{

namespace
{
QTemporaryDir *g_root = nullptr;
// The root of the folders: this process's own, or those of the test that started it.
QString g_rootPath;
constexpr char kRootVariable[] = "KORVANE_TEST_ROOT";

void setFolder(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

// What every process of a test needs besides its folders.
void prepareProcess()
{
    // The engine logs from its own download threads, which can outlive a test function; QtTest's message handler is
    // not safe against messages from other threads while it moves from one function to the next. Tests that check
    // the engine's log turn it back on (enableEngineLog()).
    QLoggingCategory::setFilterRules(QStringLiteral("platform.brelvox.info=false\nplatform.brelvox.warning=false"));
    // Chromium shares GL contexts between views; the attribute must be set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The program's part (support/AppTestEnvironment.cpp), in the tests that link the program.
    if (korvane_test_prepare_app_process) {
        korvane_test_prepare_app_process();
    }
}
// A test whose work grows with the machine's load (it shares the processors with other tests and builds) is
// guarded against a runaway by the processor time it uses, which that load hardly changes: "KORVANE_TEST_CPU_SECONDS"
// bounds it. Past it the test process ends, saying why; its wall-clock limit is left to end a test that waits
// forever.
void endRunaway(int)
{
    static const char message[] =
        "\nFAIL! : the test process used all of its processor time (KORVANE_TEST_CPU_SECONDS): "
        "a runaway\n";
    const ssize_t written = ::write(STDOUT_FILENO, message, sizeof message - 1);
    (void)written;
    ::_exit(70);
}

void guardProcessorTime()
{
    const qint64 seconds = qEnvironmentVariableIntValue("KORVANE_TEST_CPU_SECONDS");
    if (seconds <= 0) {
        return;
    }
    struct sigaction action = {};
    action.sa_handler = endRunaway;
    ::sigaction(SIGXCPU, &action, nullptr);
    const rlimit limit{rlim_t(seconds), rlim_t(seconds + 30)};
    if (::setrlimit(RLIMIT_CPU, &limit) != 0) {
        qFatal("cannot bound the test's processor time: %s", std::strerror(errno));
    }
}
} // namespace

void initTestEnvironment()
{
    if (g_root) {
        return;
    }
    // Lives until the process ends; QTemporaryDir removes it from its destructor at exit.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/korvane-test-XXXXXX"));
    g_root = &root;
    const QString base = root.path();
    setFolder("HOME", base + QStringLiteral("/home"));
    setFolder("XDG_DATA_HOME", base + QStringLiteral("/home/.local/share"));
    setFolder("XDG_CONFIG_HOME", base + QStringLiteral("/home/.config"));
    setFolder("XDG_CACHE_HOME", base + QStringLiteral("/home/.cache"));
    const QString runtime = base + QStringLiteral("/runtime");
    setFolder("XDG_RUNTIME_DIR", runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    g_rootPath = base;
    qputenv(kRootVariable, QFile::encodeName(base));
    prepareProcess();
    guardProcessorTime();
}

bool joinTestEnvironment()
{
    g_rootPath = QFile::decodeName(qgetenv(kRootVariable));
    if (g_rootPath.isEmpty()) {
        return false;
    }
    prepareProcess();
    return true;
}

void enableEngineLog()
{
    QLoggingCategory::setFilterRules(QString());
}

QString testRoot()
{
    return g_rootPath;
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(KORVANE_TEST_DATA_DIR "/") + relative;
}

int threadsOfThisProcess()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:")) {
            return line.mid(8).trimmed().toInt();
        }
    }
    return -1;
}

} // namespace TestSupport
