#pragma once

// The edition's information (names, analytics identifiers, edition switches from jsInfo) and the application's
// version values, which an optional "config.json" beside the executable may override without a new build.
// A singleton without a lock: created on the GUI thread during start-up, afterwards only pyVersion changes.

#include <QString>

class AppInfo
{
public:
    static AppInfo *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Reads the version overrides from the given "config.json"; a missing or invalid file leaves them empty.
    explicit AppInfo(const QString &configFilePath);

    QString appVersion() const;
    QString appVersionForWeb() const;
    QString appUpgradeDate() const;
    int userTokenLoginRetrySecond() const { return m_userTokenLoginRetrySecond; }

    QString appName() const;
    QString appFileName() const;
    // The analytics ids are build settings (EditionSettings), not part of the information file.
    QString gaMeasurementId() const;
    QString gaApiSecret() const;
    QString gaMeasurementIdMac() const;
    QString gaApiSecretMac() const;
    bool hideUser() const;
    bool useMP4() const;

    QString pyVersion() const { return m_pyVersion; }
    void setPyVersion(const QString &version) { m_pyVersion = version; }
    void setAppVersion(const QString &version) { m_appVersion = version; }
    void setUserTokenLoginRetrySecond(int seconds) { m_userTokenLoginRetrySecond = seconds; }

private:
    QString m_appVersion = QStringLiteral("10.9.5");
    QString m_pyVersion;
    int m_userTokenLoginRetrySecond = 86400;
    QString m_versionOverride;
    QString m_webVersionOverride;
    QString m_upgradeDateOverride;
};
