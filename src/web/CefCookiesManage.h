#pragma once

// The registry of site logins held by the embedded browser. It answers, for a page or search URL, whether the user
// is logged in to that URL's site and which cookie text goes with a request for it; it keeps the engine's table of
// site-login pages; and it carries a web login through: it records what to run again, has the login page opened,
// notices the login after a page load and hands the site's cookies and the recorded operation to the engine
// wrapper.
//
// It keeps no cookies of its own: a site's cookie text comes from the browser context's cookie cache, and the
// engine decides, cookie name by cookie name, whether a cookie marks a login on that site. A site is its
// registrable domain (the label before the public suffix and the suffix: sub.name.co.uk and name.co.uk are one
// site, other.co.uk another), so a look-alike host never reads another site's cookies. Cookie values never reach
// the log.
//
// Threads: created on the GUI thread (the engine wrapper's construction) and never destroyed. checkCookies,
// getCefCookiesInfo and getCookieInfo may be called from any thread; everything else, and the fields of a site
// entry, belong to the GUI thread.

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QCefContext;

class CefCookiesManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CefCookiesManage)

public:
    // What to run again after a site login; single bits, 0 for nothing.
    enum BrelvoxOperate {
        OperateNone = 0,
        OperateSearch = 1,
        OperateParseRow = 2,
        OperateParseUrl = 4,
        OperateParsePanel = 8,
        OperateReparseItem = 16,
    };
    Q_ENUM(BrelvoxOperate)

    // One site's pending web login; created at the first lookup of the site and kept for the run.
    struct DomaionInfo {
        int oldCallbackId = -1; // engine call id of the request the login interrupted; -1 for none
        QString sourceUrl; // page or search to run again
        QString param; // the operation's parameter text, fields joined by ";"
        BrelvoxOperate operate = OperateNone;
        QString siteKey;
    };

    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static CefCookiesManage *Instance();
    static void createInstance();
    static void destroyInstance();

    // Asks the browser context to read every stored cookie into its cache (start-up).
    void initAllCookies();
    // True when the cookies the browser holds for the URL's site include a login cookie of that site; `cookies`
    // then receives the site's whole cookie text ("name=value" pieces joined by ";"). False leaves `cookies` as
    // it was. `url` may be a page address or a bare domain.
    bool checkCookies(const QString &url, QString &cookies);
    // The cookie text the browser holds for the site of a host or domain; empty when none.
    QString getCefCookiesInfo(const QString &domain);
    // The site entry of a host, domain or URL text, created when missing.
    QSharedPointer<DomaionInfo> getCookieInfo(const QString &text);

    // Records `op` with its parameter text for the sites of the login page and of the refused page (replacing
    // what was pending there), then asks for the login page to be opened. Only an http(s) login page is taken.
    void openWebLogin(const QString &loginUrl,
        const QString &sourceUrl,
        const QString &param,
        CefCookiesManage::BrelvoxOperate op,
        int oldCallbackId);
    // Append one field to a parameter text (";" between fields, nothing escaped) and return the new text.
    static QString serail(int value, QString &param);
    static QString serialStr(const QString &text, QString &param);

    // Deletes every cookie the browser holds, so that no site stays logged in; the cookie texts handed out from
    // now on are empty until sites set new ones.
    void clearAllCookies();

    // The site-login page the engine named for a site key; empty when it named none.
    QString siteLoginUrl(const QString &siteKey) const;

    // The site of a host, domain or URL text: its registrable domain ("name.co.uk"); an IP address or a host
    // that is itself a public suffix stands for itself.
    static QString siteKey(const QString &text);
    // The host of a URL text without a leading "www." label; for a text without a scheme, its first part.
    static QString hostOf(const QString &url);

    // The wait between noticing a login and handing it over (2000 ms; tests shorten it).
    void setHandOffDelay(int ms) { m_handOffDelayMs = ms; }

signals:
    // Open the login page in a new site-browser tab.
    void toWebLogin(const QString &url);
    void toBrelvoxOpearate(const QString &webUrl,
        const QString &cookies,
        CefCookiesManage::BrelvoxOperate op,
        const QString &param,
        int oldCallbackId);
    // Show the page on which the re-run's result appears (2 search, 4 site browser).
    void toPage(int page);
    void toDownloadingWindow(const QString &sourceUrl);

public slots:
    // The engine's table of site-login pages: a JSON array of [site key, login page] pairs; other elements are
    // skipped.
    void onSitesLoginUrlInfo(const QString &json);
    // The browser context's report of a loaded page's cookies; starts the login check of that page.
    void onGetUrlCookiesComplete(const QString &url, const QString &Cookies);
    // The login check of one page: when its site now holds a login, the hand-off follows after the delay.
    void onDownloadComplete(QString url);

private:
    CefCookiesManage();

    void connectContext();
    void handOff(const QSharedPointer<DomaionInfo> &entry, const QString &cookies);

    QMutex m_registryLock;
    QMap<QString, QSharedPointer<DomaionInfo>> m_sites;
    mutable QMutex m_loginUrlsLock;
    QMap<QString, QString> m_siteLoginUrls;
    QPointer<QCefContext> m_context;
    int m_handOffDelayMs = 2000;
};
