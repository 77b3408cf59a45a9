// A database that cannot be used (here its folder cannot be made: a file has its name) ends the start after a
// message, before any browser runtime or window exists, and changes nothing. Runs the start-up sequence in this
// process, so the message can be read, pictured and closed from inside it.

#include "app/Startup.h"
#include "config/StoragePath.h"
#include "support/StartupBox.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

const QByteArray kBlocker("a file where the database's folder should be");
QString g_blocker;
TestSupport::StartupBox g_box;

void prepare()
{
    QDir().mkpath(StoragePath::defaultAppDataPath());
    g_blocker = StoragePath::defaultAppDataPath() + QStringLiteral(".10c5d0172");
    QFile file(g_blocker);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(kBlocker);
    }
    TestSupport::answerStartupBox(
        &g_box, QStringLiteral("databaseUnusableBox"), QStringLiteral("startup-unusable-database"));
}
Q_COREAPP_STARTUP_FUNCTION(prepare)

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    const int code = korvane_main(argc, argv);

    QFile blocker(g_blocker);
    const QByteArray left = blocker.open(QIODevice::ReadOnly) ? blocker.readAll() : QByteArray();
    std::printf("message: %s\n", qPrintable(g_box.text));
    int failures = 0;
    failures += TestSupport::check(code == 1, "start-up ends with 1");
    failures += TestSupport::check(g_box.title == QLatin1String("Error"), "the box is titled Error");
    failures += TestSupport::check(g_box.text.contains(g_blocker), "the message names what is in the way");
    failures += TestSupport::check(g_box.contextsAtBox == 0, "no browser runtime exists while the box is up");
    failures += TestSupport::check(left == kBlocker, "the file in the way is unchanged");
    failures += TestSupport::check(!g_box.screenshot.isEmpty(), "the message was pictured");
    return failures;
}
