#include "services/CityLookup.h"

#include "common/BlockingGet.h"
#include "common/JsonHelpers.h"
#include "config/EditionSettings.h"
#include "data/Config.h"
#include "services/ServicesLog.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <atomic>

namespace
{
std::atomic<int> g_lookupTimeoutMs{15000};
constexpr qint64 kLookupMaxAgeSeconds = 86400;
const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
} // namespace

void set_city_lookup_timeout_ms(int milliseconds)
{
    g_lookupTimeoutMs = milliseconds;
}

void geCityInfo(QString &city, QString &country)
{
    Config *config = Config::Instance();
    country = config->getCountry();
    city = config->getCity();
    const QDateTime started = QDateTime::currentDateTime();

    bool stale = true;
    const QString last = config->getLastOpentime();
    if (!last.isEmpty()) {
        const QDateTime lastTime = QDateTime::fromString(last, QString::fromLatin1(kTimeFormat));
        // A stored time that does not parse counts as fresh, as an older release wrote it.
        stale = lastTime.isValid() && lastTime.secsTo(started) >= kLookupMaxAgeSeconds;
    }
    if (!country.isEmpty() && !city.isEmpty() && !stale) {
        qCDebug(lcServices) << "get country:" << country;
        return;
    }

    const QUrl url = QUrl(EditionSettings::geolocationOrigin()).resolved(QUrl(QStringLiteral("/json")));
    // A lookup still running when the application quits gives up at once.
    const BlockingGetResult reply = blocking_get(QNetworkRequest(url), g_lookupTimeoutMs.load(), true);
    if (reply.error != QNetworkReply::NoError) {
        qCDebug(lcServices) << "Network error:" << reply.errorText;
    } else {
        const QJsonObject answer = cjson::string_to_json(QString::fromUtf8(reply.body));
        city = answer.value(QStringLiteral("city")).toString();
        country = answer.value(QStringLiteral("country")).toString();
        if (!country.isEmpty()) {
            config->setCountry(country);
            config->setCity(city);
            config->setLastOpentime(started.toString(QString::fromLatin1(kTimeFormat)));
            qCDebug(lcServices) << "get country:" << country;
        }
    }
}
