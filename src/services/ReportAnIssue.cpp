#include "services/ReportAnIssue.h"

#include "account/User.h"
#include "services/CityLookup.h"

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
        geCityInfo(city, country);
        {
            QMutexLocker locker(&s_locationLock);
            s_country = country;
            s_city = city;
        }
        // The account object lives on the GUI thread.
        User *user = User::Instance();
        QMetaObject::invokeMethod(
            user, [user, country, city] { user->setUserCountry(country, city); }, Qt::QueuedConnection);
    });
}
