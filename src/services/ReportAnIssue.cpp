#include "services/ReportAnIssue.h"

#include "account/User.h"
#include "services/CityLookup.h"

#include <QMutexLocker>

QMutex ReportAnIssue::s_locationLock;
QString ReportAnIssue::s_country;
QString ReportAnIssue::s_city;

void ReportAnIssue::getCityInfos()
{
    // The account object lives on the GUI thread, where the answer arrives.
    User *user = User::Instance();
    geCityInfo(user, [user](const QString &city, const QString &country) {
        {
            QMutexLocker locker(&s_locationLock);
            s_country = country;
            s_city = city;
        }
        user->setUserCountry(country, city);
    });
}
