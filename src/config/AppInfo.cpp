/*
 * Holds the application's version values and reads the edition's names and switches from jsInfo on
 * each call. The constructor reads three optional overrides from a JSON file. Each version
 * accessor returns its override when that override is non-empty, else a built-in value; for
 * appVersion the built-in value is m_appVersion, which setAppVersion may change. The analytics
 * identifiers are forwarded from EditionSettings.
 */
#include "config/AppInfo.h"

#include "common/ProcessObject.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
ProcessObject<AppInfo> g_instance("AppInfo");
} // namespace

AppInfo *AppInfo::Instance()
{
    return g_instance.get();
}

void AppInfo::createInstance()
{
    // The file is looked for in the executable's directory, not in the working directory.
    g_instance.set(new AppInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/config.json")));
}

void AppInfo::destroyInstance()
{
    delete g_instance.take();
}

AppInfo::AppInfo(const QString &configFilePath)
{
    QFile file(configFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error leaves all three overrides empty, even when part of the file was readable.
    if (error.error != QJsonParseError::NoError) {
        return;
    }
    // A document whose top level is an array gives an empty object, so all three overrides stay
    // empty. A key whose value is not a string leaves its own override empty.
    const QJsonObject overrides = document.object();
    m_versionOverride = overrides.value(QLatin1String("INFO_APP_VERSION")).toString();
    m_webVersionOverride = overrides.value(QLatin1String("INFO_APP_VERSION_FOR_WEB")).toString();
    m_upgradeDateOverride = overrides.value(QLatin1String("INFO_APP_UPGRADE_DATE")).toString();
}

QString AppInfo::appVersion() const
{
    // An empty override counts as absent, so an entry of "" in the file does not blank the
    // version.
    return m_versionOverride.isEmpty() ? m_appVersion : m_versionOverride;
}

QString AppInfo::appVersionForWeb() const
{
    return m_webVersionOverride.isEmpty() ? QStringLiteral("1095") : m_webVersionOverride;
}

QString AppInfo::appUpgradeDate() const
{
    return m_upgradeDateOverride.isEmpty() ? QStringLiteral("2025/11/03") : m_upgradeDateOverride;
}

QString AppInfo::appName() const
{
    return jsInfo.value(QLatin1String("appName")).toString();
}

QString AppInfo::appFileName() const
{
    return jsInfo.value(QLatin1String("appFileName")).toString();
}

QString AppInfo::gaMeasurementId() const
{
    return EditionSettings::analyticsMeasurementId();
}

QString AppInfo::gaApiSecret() const
{
    return EditionSettings::analyticsApiSecret();
}

QString AppInfo::gaMeasurementIdMac() const
{
    return EditionSettings::analyticsMeasurementId();
}

QString AppInfo::gaApiSecretMac() const
{
    return EditionSettings::analyticsApiSecret();
}

bool AppInfo::hideUser() const
{
    return jsInfo.value(QLatin1String("hideUser")).toBool();
}

bool AppInfo::useMP4() const
{
    return jsInfo.value(QLatin1String("useMP4")).toBool();
}
