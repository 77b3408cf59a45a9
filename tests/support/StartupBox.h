#pragma once

// For tests that run the program's start-up in their own process: the box that start-up shows before it ends is
// watched for, recorded and answered from inside, since start-up waits on it.

#include <QString>

namespace TestSupport
{

// What the box showed.
struct StartupBox {
    QString name;
    QString title;
    QString text;
    // The path of its screenshot; empty when none was asked for or it could not be written.
    QString screenshot;
    // Browser runtimes alive while it was up; -1 until a box was seen.
    int contextsAtBox = -1;
};

// From now on (call it from a Q_COREAPP_STARTUP_FUNCTION), the first modal message box whose object name is `name`
// (any modal message box when `name` is empty) is recorded into `box`, saved as the screenshot `screenshot` (none when
// empty) and answered with Ok.
void answerStartupBox(StartupBox *box, const QString &name, const QString &screenshot);

// Prints a PASS or FAIL line for `what`; returns 1 when the condition does not hold.
int check(bool condition, const char *what);

} // namespace TestSupport
