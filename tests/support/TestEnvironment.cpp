#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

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
