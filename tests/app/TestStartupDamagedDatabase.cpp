// A damaged database found at start: the program moves it aside, starts on a fresh one and tells the user, over
// its window, where the old file is. Runs the start-up sequence in this process, so the message can be read,
// pictured and closed from inside it.

#include "app/Startup.h"
#include "config/StoragePath.h"
#include "data/DatabaseTestUtil.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace
{

const QByteArray kGarbage = QByteArray("this was never an SQLite file. ").repeated(300);
QString g_databaseFile;
QString g_text;
QString g_screenshot;
bool g_overWindow = false;

// Runs when start-up creates its application object, before the database is looked at.
void prepare()
{
    g_databaseFile = StoragePath::defaultDBPathName();
    QFile file(g_databaseFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(kGarbage);
    }
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || box->objectName() != QLatin1String("databaseMovedAsideBox") || !box->isVisible()) {
                continue;
            }
            timer->stop();
            g_text = box->text();
            g_overWindow = box->parentWidget() && box->parentWidget()->isVisible();
            g_screenshot = TestSupport::saveScreenshot(box, QStringLiteral("startup-damaged-database"));
            box->accept();
            // The system's request to end: the program quits through its own close sequence.
            std::raise(SIGTERM);
            return;
        }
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

    const QFileInfo file(g_databaseFile);
    const QStringList aside =
        file.dir().entryList({file.fileName() + QStringLiteral(".damaged-*")}, QDir::Files | QDir::Hidden);
    QByteArray kept;
    if (aside.size() == 1) {
        QFile old(file.dir().filePath(aside.at(0)));
        if (old.open(QIODevice::ReadOnly)) {
            kept = old.readAll();
        }
    }
    std::printf("message: %s\n", qPrintable(g_text));
    int failures = 0;
    failures += check(code == 0, "the program ran and ended in order");
    failures += check(aside.size() == 1 && kept == kGarbage, "the damaged file lies beside the new one, unchanged");
    failures += check(aside.size() == 1 && g_text.contains(file.dir().filePath(aside.at(0))),
        "the message names where the old file is");
    failures += check(g_overWindow, "the message stands over the main window");
    failures += check(!g_screenshot.isEmpty(), "the message was pictured");
    failures += check(
        DatabaseTestUtil::column(g_databaseFile, QStringLiteral("SELECT value FROM config WHERE param = 'dbversion'"))
            == QStringList{QStringLiteral("16")},
        "a fresh database took its place");
    return failures;
}
