/*
 * Asks Qt's system proxy factory which proxies it would use for an HTTPS request, then takes the
 * first entry with a non-blank host. That entry becomes either the server and credential texts or
 * the proxy for the application's own traffic. Every entry, including ones passed over, is logged
 * first. The country code is cut from the system locale's name.
 */
#include "common/SystemProxy.h"

#include "common/CommonLog.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace
{

QList<QNetworkProxy> systemProxies(const QString &address)
{
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(address), QNetworkProxyQuery::UrlRequest));
}

// Host, port and type only: user names and passwords never reach the log.
void logProxies(const QList<QNetworkProxy> &proxies)
{
    for (const QNetworkProxy &proxy : proxies) {
        qCDebug(lcCommon) << "[system_proxy_server] list"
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
        // A port of 0 adds no ":0".
        if (proxy.port() != 0) {
            server += QLatin1Char(':') + QString::number(proxy.port());
        }
        const QString user = proxy.user().trimmed();
        const QString password = proxy.password().trimmed();
        // Both parts are checked after trimming, so a user with a blank password gives empty
        // credentials rather than "user:".
        credentials = user.isEmpty() || password.isEmpty() ? QString() : user + QLatin1Char(':') + password;
        return true;
    }
    // Clearing both texts on this path means a caller never keeps texts from an earlier call.
    server.clear();
    credentials.clear();
    return false;
}

bool system_proxy_server(QString &server, QString &credentials)
{
    const QList<QNetworkProxy> proxies = systemProxies(QStringLiteral("https://www.example.com/"));
    logProxies(proxies);
    if (proxy_server_texts(proxies, server, credentials)) {
        qCDebug(lcCommon) << "[system_proxy_server]" << server << "credentials set:" << !credentials.isEmpty();
        return true;
    }
    qCDebug(lcCommon) << "[system_proxy_server] failed";
    return false;
}

bool use_system_proxy_server()
{
    for (const QNetworkProxy &proxy : systemProxies(QStringLiteral("https://www.example.com"))) {
        if (!proxy.hostName().trimmed().isEmpty()) {
            // Entries with a blank host are skipped, so only an entry that names a server is
            // applied.
            QNetworkProxy::setApplicationProxy(proxy);
            qCDebug(lcCommon) << "[use_system_proxy_server]" << proxy.type() << proxy.hostName() << proxy.port();
            return true;
        }
    }
    qCDebug(lcCommon) << "[use_system_proxy_server] failed";
    return false;
}

QString country_code_of(const QString &localeName)
{
    // The text after the first underscore is taken: "en_US" gives "us", and "C" gives "c".
    const int underscore = localeName.indexOf(QLatin1Char('_'));
    return (underscore < 0 ? localeName : localeName.mid(underscore + 1)).toLower();
}

QString country_code()
{
    return country_code_of(QLocale::system().name());
}
