#pragma once

// The browser runtime of the process: created once at start-up from the configuration, before any view, and
// alive until the program ends. It owns the browser profile (cache, cookies, user agent), keeps a thread-safe
// copy of the browser's cookies, and knows which origins the program trusts with its bridge object.

#include "qcef/QCefConfig.h"
#include "qcef/QCefCookieCache.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QUrl>

class QApplication;
class QNetworkCookie;
class QWebEngineProfile;
class QWebEngineUrlSchemeHandler;

class QCefContext : public QObject
{
    Q_OBJECT

public:
    // Sets what Chromium needs before the application object exists (shared GL contexts). Call it first in
    // main(); creating the context later cannot do it any more.
    static void initializeBeforeApplication();

    QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config);
    ~QCefContext() override;

    static QCefContext *instance();
    // Hands the configuration's Chromium switches to the engine; only effective before the engine starts.
    // The context does it when it is created; views made without a context do it with a default configuration.
    static void applyRuntimeSwitches(const QCefConfig &config);
    // How many contexts exist right now (0 or 1 in a sound program).
    static int liveCount();

    const QCefConfig *cefConfig() const { return &m_config; }
    QString bridgeObjectName() const;

    // The browser profile every view uses, created on first use so that a context alone starts no browser.
    QWebEngineProfile *profile();
    bool hasProfile() const { return m_profile != nullptr; }

    // Asks the browser's store for every cookie it holds; they reach the cookie cache as the store reports
    // them, at the latest once the store is up with the first page a view loads.
    void VisitAllCookies();
    // Reports the cookies that the browser holds for the URL's host through sGetUrlCookiesComplete, always
    // later (queued), never inside the call.
    void VisitUrlCookies(const QString &url);
    // The cached cookies of a cookie domain (".name.tld" or "name.tld"), "name=value" pieces joined by ";".
    // Safe from any thread.
    QString getUrlCookiesCache(const QString &domain) const;
    QCefCookieCache *cookieCache() { return &m_cookies; }

    // Serves a URL scheme (registered before the application object) in the profile, from now on or from the
    // profile's creation. The context keeps the handler; a second handler for the same scheme is ignored.
    void installSchemeHandler(const QByteArray &scheme, QWebEngineUrlSchemeHandler *handler);
    bool hasSchemeHandler(const QByteArray &scheme) const;

    // Origins whose pages may call the bridge object. A URL with a host (http, https, or a scheme of the
    // program's own) trusts its scheme, host and port; a file URL trusts that one file; nothing else is ever
    // trusted. Safe from any thread.
    void setTrustedOrigins(const QList<QUrl> &urls);
    void addTrustedOrigin(const QUrl &url);
    bool isTrustedOrigin(const QUrl &url) const;

signals:
    void sGetUrlCookiesComplete(const QString &url, const QString &cookies);

private:
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);
    static bool sameOrigin(const QUrl &trusted, const QUrl &url);

    QCefConfig m_config;
    QWebEngineProfile *m_profile = nullptr;
    QCefCookieCache m_cookies;
    mutable QMutex m_originLock;
    QList<QUrl> m_trustedOrigins;
    QList<QPair<QByteArray, QWebEngineUrlSchemeHandler *>> m_schemeHandlers;
};
