#pragma once

// The addresses of the maker's pages and services, and the switches and texts the maker may change without a new
// build. The only reader of the URL table urlInfo: one accessor per key (a missing or mistyped key gives the
// empty value of its type), builders that join an origin and a path, partner (oem) mode, and language variants.
// The backend and web-application origins come from EditionSettings. The table is written at start-up (edition
// file) and replaced at most once more, when a remote client configuration arrives; any thread may call the
// accessors at any time (they read the table under a lock).

#include <QJsonObject>
#include <QString>

#include <functional>

class QObject;

class AppUrl
{
public:
    static AppUrl *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    QString pageServer() const;
    QString oemJsServer() const;
    QString oemApiServer() const;
    // The Linux entries of the table: the manual download page, the package path and the update manifest path
    // ("downloadPageLinux", "downloadFileUrlLinux", "upgradeJsonLinux").
    QString downloadPage() const;
    QString downloadFileUrl() const;
    QString upgradeJson() const;
    QString productPageUrl() const;
    QString shareFacebook() const;
    QString shareTwitter() const;
    QString shareYoutube() const;
    QString supportEmail() const;
    QString contactUs() const;
    QString argProductName() const;
    QString argPlatformName() const;

    QString about() const;
    QString productPage() const;
    QString jsServerDirectory() const;
    QString sitesDefaultUrl() const;

    int argSite() const;
    int argProduct() const;
    int argPlatform() const;

    bool useOemSitePage() const;
    bool useSysBrowseOemSitePage() const;
    bool showProductTab() const;

    // Origin of the in-app web pages: the partner's in partner mode, else the maker's web application.
    QString jsServer() const;

    // Full API addresses: the API origin (the partner's in partner mode, else the maker's backend) and the path.
    QString getAdvertisement() const;
    QString getOnlineSearch() const;
    QString downloadRecord() const;
    QString addFeedback() const;
    QString homeSitesData() const;
    QString registerUser() const;
    QString resetPassword() const;
    QString changeEmail() const;
    QString checkEmail() const;
    QString login() const;
    QString getUserInfo() const;
    QString forgetPasswordEmail() const;
    QString setPassword() const;

    // The partner page in the user's language when the table has one, else the general page.
    QString oemHelpCenterPage() const;
    QString oemProductPage() const;
    QString oemProductsRecommendPage() const;

    QJsonObject homePageAd() const;
    QJsonObject getAdvertisementObj() const;
    QJsonObject getFixProgress() const;
    QJsonObject getFixCompleted() const;

    // The user-interface language code, "en" when none is saved.
    QString getLang() const;
    // The language as a URL path segment ("/de"), empty for English and simplified Chinese.
    QString getUrlLang() const;

    // Fetches the remote client configuration and adopts it as the URL table when it is usable. Blocks the
    // calling thread for at most configTimeoutMs() (the request runs on a thread of its own, so the caller's
    // event loop is not re-entered). True when the reply finished without a network or HTTP error.
    bool getConfig();
    // True when a configuration service is configured (not empty and not a reserved ".invalid" host).
    static bool isConfigServiceConfigured();
    // Start-up's form of getConfig: returns at once. Without a configured service it asks nothing and returns
    // false. Otherwise the fetch runs on the global thread pool, a usable reply replaces the table when it
    // arrives, and `done` then runs on the GUI thread with getConfig's result (not when `receiver` is gone).
    // `receiver` must live on the GUI thread.
    bool getConfigInBackground(QObject *receiver, std::function<void(bool)> done);
    // Adopts the table enciphered in a reply body; a reply that does not decipher to a non-empty JSON object
    // leaves the table as it was.
    void parseConfig(const QString &reply);

    // The time limit of getConfig, 3000 ms unless changed (tests shorten it).
    int configTimeoutMs() const { return m_configTimeoutMs; }
    void setConfigTimeoutMs(int ms) { m_configTimeoutMs = ms; }

    // The configuration name sent for an application name.
    static QString configName(const QString &applicationName);

private:
    AppUrl() = default;
    QString apiOrigin() const;
    QString languagePage(const QString &baseKey) const;

    int m_configTimeoutMs = 3000;
};
