// The library held through its lock file alone by a run on another computer sharing the home folder (its file system
// gives no kernel locks there, nor here: flock fails as such file systems answer, by the preloaded
// support/FlockFailure library). That run cannot be seen from here and may have ended long ago, so the start that is
// kept out names that computer, says to close it there, and names the lock file that may be deleted if that computer
// was switched off. Runs the start-up sequence in this process, so the message can be read, pictured and closed from
// inside it.

#include "app/Startup.h"
#include "config/StoragePath.h"
#include "support/StartupBox.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace
{

TestSupport::StartupBox g_box;
QString g_lockFile;
bool g_written = false;

// Runs when start-up creates its application object, before the data folder is locked.
void prepare()
{
    const QString folder = StoragePath::defaultAppDataPath();
    g_lockFile = QDir(folder).filePath(QStringLiteral("instance.lock"));
    // As a version that names only process, program and host writes it.
    g_written =
        QDir().mkpath(folder) && TestSupport::writeFileBytes(g_lockFile, "4711\nkorvane\nother-machine.invalid\n");
    TestSupport::answerStartupBox(
        &g_box, QStringLiteral("dataFolderInUseBox"), QStringLiteral("startup-library-held-on-another-computer"));
}
Q_COREAPP_STARTUP_FUNCTION(prepare)

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    const int code = korvane_main(argc, argv);

    std::printf("message: %s\n", qPrintable(g_box.text));
    int failures = 0;
    failures += TestSupport::check(g_written, "the other computer's lock file is written");
    failures += TestSupport::check(code == 1, "start-up ends with 1");
    failures +=
        TestSupport::check(g_box.name == QLatin1String("dataFolderInUseBox"), "the library-in-use box is shown");
    failures += TestSupport::check(
        g_box.text.contains(QLatin1String("on the computer other-machine.invalid (process 4711). Close it there")),
        "the box names the other computer and the run, and says to close it there");
    failures += TestSupport::check(
        g_box.text.contains(QDir::toNativeSeparators(g_lockFile)), "the box names the lock file that keeps it out");
    failures += TestSupport::check(g_box.text.contains(QLatin1String("may be deleted")),
        "the box says the file may be deleted if that computer was switched off");
    failures += TestSupport::check(!g_box.screenshot.isEmpty(), "the box was pictured");
    failures += TestSupport::check(
        TestSupport::readFileBytes(g_lockFile).startsWith("4711\n"), "the other computer's lock file is left as it is");
    return failures;
}
