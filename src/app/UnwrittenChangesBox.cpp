#include "app/UnwrittenChangesBox.h"

#include "app/AppLog.h"
#include "config/AppInfo.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

void showUnwrittenChangesBox(int count, int timeoutMs)
{
    const QString text = QCoreApplication::translate("UnwrittenChangesBox",
        "The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that "
        "your changes are kept next time.")
                             .arg(count);
    QMessageBox box(QMessageBox::Warning, AppInfo::Instance()->appName(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("unwrittenChangesBox"));
    // Runs after the program's event loop has ended: this is the box's own loop, not a wait inside another.
    QTimer::singleShot(timeoutMs, &box, &QMessageBox::accept);
    qCInfo(lcStartup) << "quitting with" << count << "changes not written; the user is told";
    box.exec();
}
