// A home folder on a read-only file system (bound read-only in a mount namespace of this process): the start ends
// after a message that names the file system as the cause, not the database, before any browser runtime or window
// exists. Runs the start-up sequence in this process, so the message can be read, pictured and closed from inside it.

#include "app/Startup.h"
#include "qcef/QCefContext.h"
#include "support/Prerequisites.h"
#include "support/ReadOnlyMount.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

QString g_title;
QString g_text;
QString g_boxName;
QString g_screenshot;
int g_contextsAtBox = -1;

void watchForTheBox()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        timer->stop();
        g_boxName = box->objectName();
        g_title = box->windowTitle();
        g_text = box->text();
        g_contextsAtBox = QCefContext::liveCount();
        g_screenshot = TestSupport::saveScreenshot(box, QStringLiteral("startup-read-only-home"));
        box->done(QMessageBox::Ok);
    });
    timer->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(watchForTheBox)

int check(bool condition, const char *what)
{
    std::printf("%s: %s\n", condition ? "PASS" : "FAIL", what);
    return condition ? 0 : 1;
}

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
    std::printf("message: %s\n", qPrintable(g_text));
    int failures = 0;
    failures += check(code == 1, "start-up ends with 1");
    failures += check(g_title == QLatin1String("Error"), "the box is titled Error");
    failures += check(g_boxName == QLatin1String("dataFolderUnusableBox"), "the box is about the data folder");
    failures += check(g_text.contains(readOnly), "the message names the read-only file system");
    failures += check(!g_text.contains(QLatin1String("database")), "the message does not blame the database");
    failures += check(g_contextsAtBox == 0, "no browser runtime exists while the box is up");
    failures += check(!g_screenshot.isEmpty(), "the message was pictured");
    return failures;
}
