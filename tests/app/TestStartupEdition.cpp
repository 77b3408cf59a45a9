// A broken edition file ends start-up with -1 after the "Error" box, before any browser runtime exists.
// Runs the start-up sequence in this process, since the box must be closed from inside it.

#include "app/Startup.h"
#include "support/StartupBox.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

namespace
{

TestSupport::StartupBox g_box;

// Runs when start-up creates its application object: closes the first modal box and records what it said.
void closeTheBox()
{
    TestSupport::answerStartupBox(&g_box, QString(), QString());
}
Q_COREAPP_STARTUP_FUNCTION(closeTheBox)

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("KORVANE_EDITION_DIR", TestSupport::fixturePath(QStringLiteral("edition-broken")).toLocal8Bit());
    const int code = korvane_main(argc, argv);
    int failures = 0;
    failures += TestSupport::check(code == -1, "start-up returns -1");
    failures += TestSupport::check(g_box.title == QLatin1String("Error"), "the box is titled Error");
    failures +=
        TestSupport::check(g_box.text == QLatin1String("Something lost, please reinstall software."), "the box's text");
    failures += TestSupport::check(g_box.contextsAtBox == 0, "no browser runtime exists while the box is up");
    return failures;
}
