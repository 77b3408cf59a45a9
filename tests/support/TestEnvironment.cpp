#include "support/TestEnvironment.h"

#include "web/WebAppScheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace TestSupport
{

namespace
{
QTemporaryDir *g_root = nullptr;

void setFolder(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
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
    // The engine logs from its own download threads, which can outlive a test function; QtTest's message handler is
    // not safe against messages from other threads while it moves from one function to the next. Tests that check
    // the engine's log turn it back on (enableEngineLog()).
    QLoggingCategory::setFilterRules(QStringLiteral("platform.brelvox.info=false\nplatform.brelvox.warning=false"));
    // Chromium shares GL contexts between views; the attribute must be set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The program's own pages are served on a scheme that must be known before the application object exists.
    WebAppScheme::registerBeforeApplication();
}

void enableEngineLog()
{
    QLoggingCategory::setFilterRules(QString());
}

QString testRoot()
{
    return g_root ? g_root->path() : QString();
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(KORVANE_TEST_DATA_DIR "/") + relative;
}

} // namespace TestSupport
