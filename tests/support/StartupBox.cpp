/*
 * A repeating 20 ms timer, owned by the application object, polls for the active modal message
 * box; once one matches, it records the box into the caller's StartupBox and answers it with Ok,
 * so start-up, which waits on the box, can go on.
 */
#include "support/StartupBox.h"

#include "qcef/QCefContext.h"
#include "support/Screenshots.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace TestSupport
{

void answerStartupBox(StartupBox *box, const QString &name, const QString &screenshot)
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, box, name, screenshot] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || (!name.isEmpty() && shown->objectName() != name)) {
            return;
        }
        // Stopped before done() is called, so the box is recorded at most once.
        timer->stop();
        box->name = shown->objectName();
        box->title = shown->windowTitle();
        box->text = shown->text();
        box->contextsAtBox = QCefContext::liveCount();
        if (!screenshot.isEmpty()) {
            box->screenshot = saveScreenshot(shown, screenshot);
        }
        shown->done(QMessageBox::Ok);
    });
    timer->start(20);
}

int check(bool condition, const char *what)
{
    std::printf("%s: %s\n", condition ? "PASS" : "FAIL", what);
    return condition ? 0 : 1;
}

} // namespace TestSupport
