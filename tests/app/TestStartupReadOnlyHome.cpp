// A home folder on a read-only file system (bound read-only in a mount namespace of this process): the start ends
// after a message that names the file system as the cause, not the database, before any browser runtime or window
// exists. Runs the start-up sequence in this process, so the message can be read, pictured and closed from inside it.

#include "app/Startup.h"
#include "support/Prerequisites.h"
#include "support/ReadOnlyMount.h"
#include "support/StartupBox.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

TestSupport::StartupBox g_box;

void watchForTheBox()
{
    TestSupport::answerStartupBox(&g_box, QString(), QStringLiteral("startup-read-only-home"));
}
Q_COREAPP_STARTUP_FUNCTION(watchForTheBox)

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    // Before any thread exists: the namespace is the process's only then.
    const QString home = qEnvironmentVariable("HOME");
    if (!TestSupport::mountReadOnly(home)) {
        const QByteArray missing = TestSupport::missingPrerequisite(QStringLiteral("a mount namespace"));
        std::printf("%s: %s\n", TestSupport::underCi() ? "FAIL" : "SKIP", missing.constData());
        return TestSupport::underCi() ? 1 : 0;
    }
    const int code = korvane_main(argc, argv);
    ::umount2(QFile::encodeName(home).constData(), MNT_DETACH);

    const QString readOnly = QString::fromLocal8Bit(std::strerror(EROFS));
    std::printf("message: %s\n", qPrintable(g_box.text));
    int failures = 0;
    failures += TestSupport::check(code == 1, "start-up ends with 1");
    failures += TestSupport::check(g_box.title == QLatin1String("Error"), "the box is titled Error");
    failures +=
        TestSupport::check(g_box.name == QLatin1String("dataFolderUnusableBox"), "the box is about the data folder");
    failures += TestSupport::check(g_box.text.contains(readOnly), "the message names the read-only file system");
    failures +=
        TestSupport::check(!g_box.text.contains(QLatin1String("database")), "the message does not blame the database");
    failures += TestSupport::check(g_box.contextsAtBox == 0, "no browser runtime exists while the box is up");
    failures += TestSupport::check(!g_box.screenshot.isEmpty(), "the message was pictured");
    return failures;
}
