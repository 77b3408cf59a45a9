/*
 * Returns the edition's build-time values. The service origins pass through one helper that lets a
 * non-empty environment variable replace the built value. webAppOrigin and mediaProxyHost also
 * drop results whose host is reserved.
 */
#include "config/EditionSettings.h"

#include <QUrl>
#include <QtGlobal>

namespace
{

// A variable that is set but empty counts as unset, so it cannot clear a built origin.
QString originFromEnvironment(const char *name, const char *built)
{
    const QString value = qEnvironmentVariable(name);
    QString origin = value.isEmpty() ? QString::fromUtf8(built) : value;
    while (origin.endsWith(QLatin1Char('/'))) {
        origin.chop(1);
    }
    return origin;
}

} // namespace

QString EditionSettings::productKey()
{
    return QStringLiteral(KORVANE_PRODUCT_KEY);
}

QString EditionSettings::backendOrigin()
{
    return originFromEnvironment("KORVANE_BACKEND_ORIGIN", KORVANE_BACKEND_ORIGIN);
}

QString EditionSettings::webAppOrigin()
{
    const QString origin = originFromEnvironment("KORVANE_WEBAPP_ORIGIN", KORVANE_WEBAPP_ORIGIN);
    // An unset or reserved origin falls back to the bundled pages origin.
    return isRealServiceOrigin(origin) ? origin : bundledPagesOrigin();
}

QByteArray EditionSettings::bundledPagesScheme()
{
    return QByteArrayLiteral("korvane");
}

QString EditionSettings::bundledPagesOrigin()
{
    return QString::fromLatin1(bundledPagesScheme()) + QStringLiteral("://app");
}

bool EditionSettings::isRealServiceOrigin(const QString &origin)
{
    return isRealServiceUrl(QUrl(origin));
}

bool EditionSettings::isRealServiceUrl(const QUrl &url)
{
    const QString host = url.host().toLower();
    // The host is lowercased first, so "API.INVALID" counts as reserved too. An origin with no
    // host, such as an empty one, fails.
    return !host.isEmpty() && host != QLatin1String("invalid") && !host.endsWith(QLatin1String(".invalid"));
}

QString EditionSettings::configServiceOrigin()
{
    return originFromEnvironment("KORVANE_CONFIG_SERVICE_ORIGIN", KORVANE_CONFIG_SERVICE_ORIGIN);
}

QString EditionSettings::geolocationOrigin()
{
    return originFromEnvironment("KORVANE_GEOLOCATION_ORIGIN", KORVANE_GEOLOCATION_ORIGIN);
}

QString EditionSettings::packageOrigin()
{
    return originFromEnvironment("KORVANE_PACKAGE_ORIGIN", KORVANE_PACKAGE_ORIGIN);
}

QString EditionSettings::analyticsOrigin()
{
    return originFromEnvironment("KORVANE_ANALYTICS_ORIGIN", KORVANE_ANALYTICS_ORIGIN);
}

QString EditionSettings::searchEngineOrigin()
{
    return originFromEnvironment("KORVANE_SEARCH_ENGINE_ORIGIN", KORVANE_SEARCH_ENGINE_ORIGIN);
}

QString EditionSettings::mediaProxyHost()
{
    const QString host = originFromEnvironment("KORVANE_MEDIA_PROXY_HOST", KORVANE_MEDIA_PROXY_HOST);
    return isRealServiceOrigin(QStringLiteral("https://") + host) ? host : QString();
}

QString EditionSettings::analyticsMeasurementId()
{
    return QStringLiteral(KORVANE_ANALYTICS_MEASUREMENT_ID);
}

QString EditionSettings::analyticsApiSecret()
{
    return QStringLiteral(KORVANE_ANALYTICS_API_SECRET);
}

QByteArray EditionSettings::clientConfigKey()
{
    return QByteArrayLiteral(KORVANE_CLIENT_CONFIG_KEY);
}

QByteArray EditionSettings::clientConfigIv()
{
    return QByteArrayLiteral(KORVANE_CLIENT_CONFIG_IV);
}

QByteArray EditionSettings::backendClientKey()
{
    return QByteArrayLiteral(KORVANE_BACKEND_CLIENT_KEY);
}

QByteArray EditionSettings::libraryUrlKey()
{
    return QByteArrayLiteral(KORVANE_LIBRARY_URL_KEY);
}
