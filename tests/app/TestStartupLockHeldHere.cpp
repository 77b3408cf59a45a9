// The library held by a live run on this same computer, started from another session (another runtime folder, so the
// two never meet over the runtime lock): the start that is kept out names that run's process and session and says to
// close it there, in the user's language, the run's description included, and never offers its lock file for
// deletion (deleting it would let a second run onto the library). The run is another process holding the data
// folder's lock (support/LockTaker, its session "7"). Runs the start-up sequence in this process, so the message can
// be read, pictured and closed from inside it.

#include "app/Startup.h"
#include "config/StoragePath.h"
#include "support/StartupBox.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace
{

TestSupport::StartupBox g_box;
QString g_lockFile;
QByteArray g_holderSaid;
qint64 g_holderPid = 0;
std::unique_ptr<QProcess> g_holder;

// Runs when start-up creates its application object, before the data folder is locked.
void prepare()
{
    const QString folder = StoragePath::defaultAppDataPath();
    g_lockFile = QDir(folder).filePath(QStringLiteral("instance.lock"));
    // The user chose German.
    QDir().mkpath(folder + QStringLiteral("storage"));
    TestSupport::writeFileBytes(folder + QStringLiteral("storage/.lan"), "de");
    g_holder = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_SESSION_ID"), QStringLiteral("7"));
    g_holder->setProcessEnvironment(environment);
    g_holder->start(qEnvironmentVariable("KORVANE_TEST_LOCK_TAKER"), {g_lockFile, QStringLiteral("0")});
    if (g_holder->waitForReadyRead(30000) && g_holder->readLine().trimmed() == "ready") {
        g_holder->write("g");
        g_holder->waitForBytesWritten(30000);
        while (!g_holder->canReadLine() && g_holder->waitForReadyRead(30000)) {}
        g_holderSaid = g_holder->readLine().trimmed();
        g_holderPid = g_holder->processId();
    }
    TestSupport::answerStartupBox(
        &g_box, QStringLiteral("dataFolderInUseBox"), QStringLiteral("startup-library-held-on-this-computer-de"));
}
Q_COREAPP_STARTUP_FUNCTION(prepare)

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    const int code = korvane_main(argc, argv);

    std::printf("message: %s\n", qPrintable(g_box.text));
    int failures = 0;
    failures += TestSupport::check(g_holderSaid == "taken", "the other session's run holds the library");
    failures += TestSupport::check(code == 1, "start-up ends with 1");
    failures +=
        TestSupport::check(g_box.name == QLatin1String("dataFolderInUseBox"), "the library-in-use box is shown");
    failures += TestSupport::check(g_box.text.contains(QStringLiteral("(Prozess %1 in Sitzung 7)").arg(g_holderPid)),
        "the box names the run's process and session, in German");
    failures += TestSupport::check(g_box.text.contains(QLatin1String("auf diesem Computer"))
            && g_box.text.contains(QString::fromUtf8("Schließen Sie es dort")),
        "the box says, in German, that it runs on this computer and to close it there");
    failures += TestSupport::check(!g_box.text.contains(QLatin1String("process"))
            && !g_box.text.contains(QLatin1String("session")) && !g_box.text.contains(QLatin1String("Close")),
        "no English is left in the box");
    failures += TestSupport::check(
        !g_box.text.contains(QDir::toNativeSeparators(g_lockFile)) && !g_box.text.contains(QString::fromUtf8("lösch")),
        "the box does not offer the lock file for deletion");
    failures += TestSupport::check(!g_box.screenshot.isEmpty(), "the box was pictured");
    failures += TestSupport::check(QFileInfo::exists(g_lockFile), "the run's lock file is left as it is");
    if (g_holder) {
        g_holder->closeWriteChannel();
        failures += TestSupport::check(
            g_holder->waitForFinished(30000) && g_holder->exitCode() == 0, "the other session's run ends in order");
    }
    return failures;
}
