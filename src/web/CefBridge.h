#pragma once

// The hub of every browser view. It hands out page ids, keeps the site-browser tabs and the application's own
// pages in two registries, finds views by page id or by page code, and carries out on them what the rest of the
// program asks: scripts, loads, reloads, history, closing. It relays the views' events keyed by page id, tells
// the pages the interface language, reports the home page's content height, owns the worker that turns page
// messages into webJsNotify, and builds the URLs of the application's pages.
//
// Threads: the bridge and every view live on the GUI thread. Ids, lookups and script, load and reload requests
// may come from any thread; requests travel through the bridge's own signals and so always act on the GUI
// thread. Everything else is GUI-thread only.
//
// Trust: the application's scripts (runJsEx and everything built on it, and the every-page forms) reach only
// views that show an origin the browser context trusts at that moment; a view's trusted origin is registered
// when the view is registered (the web application's origin only when it is the program's own pages, https, or
// plain http on this machine). runJs on one site tab is not limited: the site browser runs its own scripts in
// the sites it shows.

#include "qcef/QCefSetting.h"
#include "qcef/QCefView.h"

#include <QIcon>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTimer>
#include <QUrl>

class BridgeNotifyWorker;
class CefViewWidget;

// Codes of the program's pages. They name the main window's pages for page switching, and are the page codes
// ("custom page ids") by which views showing the application's own pages are addressed.
enum PAGE_TYPE : int {
    PAGE_HOME = 0x1,
    PAGE_SEARCH = 0x2,
    PAGE_SITES_BROWSER = 0x4,
    PAGE_DISCOVER = 0x8,
    PAGE_USER = 0x10,
    PAGE_HELP = 19,
    PAGE_DOWNLOADING = 0x80,
    PAGE_EXTRA_WEB = 0x100,
    PAGE_UPDATE_MANIFEST = 0x200,
    PAGE_POPUP_WEB = 0x400,
    PAGE_DOWNLOADED = 0x1000,
    PAGE_PRODUCTS = 0x2000,
    PAGE_ALL_PLAYLISTS = 0x4000,
    PAGE_SITE_TAB = 0x8000,
    PAGE_HOME_SITES = 0x8001,
    PAGE_SEARCH_ASSOCIATE = 0x10000,
    PAGE_SEARCH_HISTORY = 0x20000,
    PAGE_FULL_WINDOW_WEB = 0x800000,
    PAGE_PREVIEW_PLAYER = 0x2000000,
    PAGE_OUTSIDE_SEARCH = 0x20000000,
};

// Surface events that collectGaEvent reports through the home page.
enum GA_EVENT_TYPE : int {
    GA_PREVIOUS_PAGE = 1,
    GA_NEXT_PAGE = 2,
    GA_USER_BOX = 4,
    GA_LIB_MUSIC = 5,
    GA_LIB_VIDEO = 6,
    GA_LIB_DOWNLOADING = 8,
    GA_PLAY_MUSIC = 10,
    GA_PLAY_VIDEO = 11,
    GA_LANGUAGE = 12,
};

class CefBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CefBridge)

public:
    // Makes the process's bridge once (later calls do nothing); start-up (app/AppObjects) passes no parent.
    // Instance() never makes it: called before initCefBridge, or after the bridge was freed, it ends the program.
    static void initCefBridge(QObject *parent);
    static CefBridge *Instance();

    // The program uses the one initCefBridge makes; tests make their own.
    explicit CefBridge(QObject *parent = nullptr);
    // Stops the worker; the views are not the bridge's.
    ~CefBridge() override;

    // ---- Ids and registration
    // A new page id: 0x10000004, 0x10000005, ... from the site counter, or from 0x08000004 on with `second`.
    int newWebSiteViewPage(bool second);
    // Site-browser tabs, by their page id (replacing a view under the same id).
    void addPage(CefViewWidget *view);
    // Every other view, by its page id; its new-window requests are passed on as sNewAppBrowser. Except for the
    // preview player, it keeps to the application's origin (CefViewWidget::keepOnOrigin).
    void addAppPage(CefViewWidget *view);
    // With a page id, the app page of exactly that id; with -1, the app page of lowest id carrying `viewid`.
    CefViewWidget *getAppPage(int pageId, int viewid);
    // The site tab of that id, or null.
    CefViewWidget *getPage(int pageId, int flag = 0);

    // ---- Site tabs (-1 or an id not registered: nothing, false or empty)
    void closePage(int pageId);
    // Schedules every site tab for deletion and empties that registry (shutdown).
    void deleteLaters();
    void reload(int pageId);
    void back(int pageId);
    void forward(int pageId);
    bool canGoBack(int pageId);
    bool canGoForward(int pageId);
    QUrl url(int pageId);
    bool isPageLoadFinished(int pageId);
    int currentPage(CefViewWidget *view) const;
    void loadUrl(CefViewWidget *view, int pageId, const QString &url);
    // Takes a new page id for `view` and navigates it there: the view is registered as a site tab under the new
    // id (its old entries go). "\u003d" and "\u0026" in the URL are read as "=" and "&". Returns the new id.
    int loadUrl(CefViewWidget *view, const QString &url, bool second, bool bnew);

    // ---- App pages
    // With a page id, that page; with -1, every app page carrying `viewid`. The views are scheduled for deletion.
    void closeAppPage(int pageId, int viewid);

    // ---- The page code the middle area shows (given with setShowCurrentPageHistory)
    void setShowCurrentPageHistory(int pageId, bool bShow);
    int currentPageCode() const;

    // ---- Scripts
    // On the site tab of exactly that page id; -1 does nothing.
    void runJs(int pageId, const QString &js);
    // On app pages: allPage with -1 on every app page; otherwise on the one getAppPage(pageId, viewid) finds.
    void runJsEx(int pageId, int viewid, const QString &js, bool allPage = false);
    // Tells every page the interface language; an empty code reads as "en", a code the program does not ship
    // is refused.
    void changeLanguage(const QString &lang);
    // The web language ("en" when none is set).
    QString lan() const;
    // Hands the preview player its data (empty text stops the preview).
    static void playOnline(const QString &text);
    static void collectGaEvent(GA_EVENT_TYPE type, const QString &text = QString());

    // ---- Home page size
    // The content size the home page reports; heights below 8000 reach sContentsSizeChanged 1 s after the last.
    void WebSiteHeighChange(const QSizeF &size, int viewid);

    // ---- Page URLs
    static QString getUrl(int code);
    static QString clientUrl();
    QString lanUrl() const;

    // Stops the page-message worker (shutdown); later messages are never delivered.
    void terminationAll();

public slots:
    // Relays of a view's signals (connected by the view's creator), keyed by the sender's page id.
    void onLoadStarted();
    void onLoadProgress(int progress);
    void onLoadFinished(bool ok);
    void onIconChanged(const QIcon &icon);
    void onTitleChanged(const QString &title);
    void onUrlChanged(const QUrl &url);
    void onContentsSizeChanged(const QSizeF &size);
    // A page message from a view; the view already checked the page's origin.
    void onWebCall(const QString &data, int viewid, int pageid);
    void notifyWebView(const QString &param);
    void pageScrolled(int direction, int position);

signals:
    void toRunJs(int page, const QString &js, bool allPage);
    void toRunJsEx(int page, int viewid, const QString &js, bool allPage);
    void toLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew);
    void toReload(int page);

    void webJsNotify(const QString &key, const QJsonValue &value);

    void loadStarted(int page);
    void loadProgress(int page, int progress);
    void loadFinished(int page, bool ok);
    void iconChanged(int page, const QIcon &icon);
    void titleChanged(int page, const QString &title);
    void urlChanged(int page, const QUrl &url);
    // 2 x (can go back) + (can go forward).
    void pageActionChanged(int page, int pageaction);
    void sShowCurrentPageHistory(int pageId, bool bShow);
    void sContentsSizeChanged(int pageId, const QSizeF &size);
    void sPageScrolled(int direction, int position);
    void sNewAppBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        const QRect &rect,
        const QCefSetting &settings);
    void sNewBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        const QRect &rect,
        const QCefSetting &settings);
    void createNewWebPage(int page);

private slots:
    void onRunJs(int page, const QString &js, bool allPage);
    void onRunJsEx(int page, int viewid, const QString &js, bool allPage);
    void onLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew);
    void onReload(int page);

private:
    CefViewWidget *sitePage(int pageId) const;
    bool isRememberedShown(int pageId) const;
    void watchView(CefViewWidget *view);
    void forgetView(QObject *view);
    void trustOriginsOf(CefViewWidget *view);
    void contentSizeReported(CefViewWidget *view, const QSizeF &size);
    void installScrollReceiver(CefViewWidget *view);
    // Runs an application script; dropped when the view is not on a trusted origin now.
    static bool runAppScript(CefViewWidget *view, const QString &js);
    static CefViewWidget *senderView(QObject *sender);

    static CefBridge *CefBridgeInstance;

    QMap<int, CefViewWidget *> m_sitePages;
    QMap<int, CefViewWidget *> m_appPages;
    mutable QMutex m_siteLock;
    mutable QMutex m_appLock;
    int m_siteCounter = 0x10000000;
    bool m_toldUntrustedOrigin = false; // the refused web-application origin was logged once
    int m_secondCounter = 0x08000000;

    mutable QMutex m_stateLock;
    int m_rememberedPage = -1;
    bool m_rememberedShow = false;
    QString m_webLanguage;

    QSizeF m_contentSize;
    QTimer m_sizeTimer;
    bool m_scrollBarHidden = false;

    BridgeNotifyWorker *m_worker = nullptr;
};
