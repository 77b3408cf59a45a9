// A database that cannot be used (here its folder cannot be made: a file has its name) ends the start after a
// message, before any browser runtime or window exists, and changes nothing. Runs the start-up sequence in this
// process, so the message can be read, pictured and closed from inside it.

#include "app/Startup.h"
#include "config/StoragePath.h"
#include "qcef/QCefContext.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace
{

const QByteArray kBlocker("a file where the database's folder should be");
QString g_blocker;
QString g_title;
QString g_text;
QString g_screenshot;
int g_contextsAtBox = -1;

void prepare()
{
    QDir().mkpath(StoragePath::defaultAppDataPath());
    g_blocker = StoragePath::defaultAppDataPath() + QStringLiteral(".10c5d0172");
    QFile file(g_blocker);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(kBlocker);
    }
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("databaseUnusableBox")) {
            return;
        }
        timer->stop();
        g_title = box->windowTitle();
        g_text = box->text();
        g_contextsAtBox = QCefContext::liveCount();
        g_screenshot = TestSupport::saveScreenshot(box, QStringLiteral("startup-unusable-database"));
        box->done(QMessageBox::Ok);
    });
    timer->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(prepare)

int check(bool condition, const char *what)
{
    std::printf("%s: %s\n", condition ? "PASS" : "FAIL", what);
    return condition ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    const int code = korvane_main(argc, argv);

    QFile blocker(g_blocker);
    const QByteArray left = blocker.open(QIODevice::ReadOnly) ? blocker.readAll() : QByteArray();
    std::printf("message: %s\n", qPrintable(g_text));
    int failures = 0;
    failures += check(code == 1, "start-up ends with 1");
    failures += check(g_title == QLatin1String("Error"), "the box is titled Error");
    failures += check(g_text.contains(g_blocker), "the message names what is in the way");
    failures += check(g_contextsAtBox == 0, "no browser runtime exists while the box is up");
    failures += check(left == kBlocker, "the file in the way is unchanged");
    failures += check(!g_screenshot.isEmpty(), "the message was pictured");
    return failures;
}
