#include "common/SystemProxy.h"

#include "common/BlockingGet.h"
#include "common/JsonHelpers.h"
#include "config/EditionSettings.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "services/GAnalytics.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <atomic>

Q_LOGGING_CATEGORY(lcProxy, "app.proxy")

namespace
{

std::atomic<int> g_lookupTimeoutMs{15000};
constexpr qint64 kLookupMaxAgeSeconds = 86400;
const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

QList<QNetworkProxy> systemProxies(const QString &address)
{
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(address), QNetworkProxyQuery::UrlRequest));
}

// Host, port and type only: user names and passwords never reach the log.
void logProxies(const QList<QNetworkProxy> &proxies)
{
    for (const QNetworkProxy &proxy : proxies) {
        qCDebug(lcProxy) << "[system_proxy_server] list"
                         << "isSocks5:" << (proxy.type() == QNetworkProxy::Socks5Proxy) << "host:" << proxy.hostName()
                         << "port:" << proxy.port()
                         << "credentials set:" << !(proxy.user().isEmpty() && proxy.password().isEmpty());
    }
}

} // namespace

bool proxy_server_texts(const QList<QNetworkProxy> &proxies, QString &server, QString &credentials)
{
    for (const QNetworkProxy &proxy : proxies) {
        const QString host = proxy.hostName().trimmed();
        if (host.isEmpty()) {
            continue;
        }
        server = proxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("socks5h://") + host : host;
        if (proxy.port() != 0) {
            server += QLatin1Char(':') + QString::number(proxy.port());
        }
        const QString user = proxy.user().trimmed();
        const QString password = proxy.password().trimmed();
        credentials = user.isEmpty() || password.isEmpty() ? QString() : user + QLatin1Char(':') + password;
        return true;
    }
    server.clear();
    credentials.clear();
    return false;
}

bool system_proxy_server(QString &server, QString &credentials)
{
    const QList<QNetworkProxy> proxies = systemProxies(QStringLiteral("https://www.example.com/"));
    logProxies(proxies);
    if (proxy_server_texts(proxies, server, credentials)) {
        qCDebug(lcProxy) << "[system_proxy_server]" << server << "credentials set:" << !credentials.isEmpty();
        return true;
    }
    qCDebug(lcProxy) << "[system_proxy_server] failed";
    return false;
}

bool use_system_proxy_server()
{
    for (const QNetworkProxy &proxy : systemProxies(QStringLiteral("https://www.example.com"))) {
        if (!proxy.hostName().trimmed().isEmpty()) {
            QNetworkProxy::setApplicationProxy(proxy);
            qCDebug(lcProxy) << "[use_system_proxy_server]" << proxy.type() << proxy.hostName() << proxy.port();
            return true;
        }
    }
    qCDebug(lcProxy) << "[use_system_proxy_server] failed";
    return false;
}

QString country_code_of(const QString &localeName)
{
    const int underscore = localeName.indexOf(QLatin1Char('_'));
    return (underscore < 0 ? localeName : localeName.mid(underscore + 1)).toLower();
}

QString country_code()
{
    return country_code_of(QLocale::system().name());
}

void hand_system_proxy_to_engine()
{
    QString server;
    QString credentials;
    if (!system_proxy_server(server, credentials)) {
        return;
    }
    Brelvox::Instance()->SetProxyServer(server, credentials);
    GAnalytics::instance()->sendEvent(QStringLiteral("user_proxy"));
}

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
        qCDebug(lcProxy) << "get country:" << country;
        return;
    }

    const QUrl url = QUrl(EditionSettings::geolocationOrigin()).resolved(QUrl(QStringLiteral("/json")));
    // A lookup still running when the application quits gives up at once.
    const BlockingGetResult reply = blocking_get(QNetworkRequest(url), g_lookupTimeoutMs.load(), true);
    if (reply.error != QNetworkReply::NoError) {
        qCDebug(lcProxy) << "Network error:" << reply.errorText;
    } else {
        const QJsonObject answer = cjson::string_to_json(QString::fromUtf8(reply.body));
        city = answer.value(QStringLiteral("city")).toString();
        country = answer.value(QStringLiteral("country")).toString();
        if (!country.isEmpty()) {
            config->setCountry(country);
            config->setCity(city);
            config->setLastOpentime(started.toString(QString::fromLatin1(kTimeFormat)));
            qCDebug(lcProxy) << "get country:" << country;
        }
    }
}
