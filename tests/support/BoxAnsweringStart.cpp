// The program's start-up, run by a test as the real program is (support/AppProcess), that answers the message box
// KORVANE_TEST_ANSWER_BOX (its object name) when it shows one, as a user would, pictures it as the screenshot of the
// same name, and writes what it said to its log at the end: "box <name>: <text>". Its file is named as the program's
// is, since the program's data folder and lock files are named after it.
//
//     korvane [the program's arguments]

#include "app/Startup.h"
#include "support/StartupBox.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
TestSupport::StartupBox g_box;

void answerBox()
{
    const QString name = qEnvironmentVariable("KORVANE_TEST_ANSWER_BOX");
    TestSupport::answerStartupBox(&g_box, name, name);
}
Q_COREAPP_STARTUP_FUNCTION(answerBox)
} // namespace

int main(int argc, char **argv)
{
    if (!TestSupport::joinTestEnvironment()) {
        std::fprintf(stderr, "not started by a test\n");
        return 2;
    }
    const int code = korvane_main(argc, argv);
    if (!g_box.name.isEmpty()) {
        std::fprintf(stderr, "box %s: %s\n", qPrintable(g_box.name), qPrintable(g_box.text));
    }
    return code;
}
