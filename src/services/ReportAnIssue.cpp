#include "services/ReportAnIssue.h"

#include "account/User.h"

#include <QMutexLocker>
#include <QThreadPool>

QMutex ReportAnIssue::s_locationLock;
QString ReportAnIssue::s_country;
QString ReportAnIssue::s_city;

void ReportAnIssue::getCityInfos()
{
    QThreadPool::globalInstance()->start([] {
        QString country;
        QString city;
        {
            QMutexLocker locker(&s_locationLock);
            country = s_country;
            city = s_city;
        }
        // The account object lives on the GUI thread.
        User *user = User::Instance();
        QMetaObject::invokeMethod(
            user, [user, country, city] { user->setUserCountry(country, city); }, Qt::QueuedConnection);
    });
}
