#include "services/CityLookup.h"

#include "common/JsonHelpers.h"
#include "common/QReplyTimeout.h"
#include "common/ServiceUrl.h"
#include "config/EditionSettings.h"
#include "data/Config.h"
#include "services/ServicesLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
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

void geCityInfo(QObject *context, std::function<void(const QString &city, const QString &country)> done)
{
    Config *config = Config::Instance();
    const QString country = config->getCountry();
    const QString city = config->getCity();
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
        done(city, country);
        return;
    }

    // The location is asked only of a configured service at an address a service request may go to; a build
    // without one keeps what is stored, and asks no one (not even the name server, for a host that cannot exist).
    const QString origin = EditionSettings::geolocationOrigin();
    const QUrl url = QUrl(origin).resolved(QUrl(QStringLiteral("/json")));
    if (!EditionSettings::isRealServiceOrigin(origin) || !ServiceUrl::isAllowed(url)) {
        qCDebug(lcServices) << "no geolocation service configured";
        done(city, country);
        return;
    }
    // The manager goes with the answer, or with the context, which also drops the answer.
    auto *manager = new QNetworkAccessManager(context);
    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    new QReplyTimeout(reply, g_lookupTimeoutMs.load());
    // A lookup still running when the application quits gives up at once.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, reply, &QNetworkReply::abort);
    }
    QObject::connect(
        reply, &QNetworkReply::finished, manager, [manager, reply, started, city, country, done = std::move(done)] {
            manager->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                qCDebug(lcServices) << "Network error:" << reply->errorString();
                done(city, country);
                return;
            }
            const QJsonObject answer = cjson::string_to_json(QString::fromUtf8(reply->readAll()));
            const QString foundCity = answer.value(QStringLiteral("city")).toString();
            const QString foundCountry = answer.value(QStringLiteral("country")).toString();
            if (!foundCountry.isEmpty()) {
                Config *settings = Config::Instance();
                settings->setCountry(foundCountry);
                settings->setCity(foundCity);
                settings->setLastOpentime(started.toString(QString::fromLatin1(kTimeFormat)));
                qCDebug(lcServices) << "get country:" << foundCountry;
            }
            done(foundCity, foundCountry);
        });
}
