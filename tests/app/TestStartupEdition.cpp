// A broken edition file ends start-up with -1 after the "Error" box, before any browser runtime exists.
// Runs the start-up sequence in this process, since the box must be closed from inside it.

#include "app/Startup.h"
#include "qcef/QCefContext.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace
{

QString g_title;
QString g_text;
int g_contextsAtBox = -1;

// Runs when start-up creates its application object: closes the first modal box and records what it said.
void closeTheBox()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            g_title = box->windowTitle();
            g_text = box->text();
            g_contextsAtBox = QCefContext::liveCount();
            timer->stop();
            box->done(QMessageBox::Ok);
        }
    });
    timer->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(closeTheBox)

int check(bool condition, const char *what)
{
    std::printf("%s: %s\n", condition ? "PASS" : "FAIL", what);
    return condition ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("KORVANE_EDITION_DIR", TestSupport::fixturePath(QStringLiteral("edition-broken")).toLocal8Bit());
    const int code = korvane_main(argc, argv);
    int failures = 0;
    failures += check(code == -1, "start-up returns -1");
    failures += check(g_title == QLatin1String("Error"), "the box is titled Error");
    failures += check(g_text == QLatin1String("Something lost, please reinstall software."), "the box's text");
    failures += check(g_contextsAtBox == 0, "no browser runtime exists while the box is up");
    return failures;
}
