/*
 * Keeps one application-wide bridge between the program and its embedded browser views. Views
 * register in two id-keyed maps, one for site tabs and one for application pages, each under its
 * own mutex, and they leave the maps when closed or destroyed. Requests to run scripts, load URLs
 * or reload are emitted as signals that the bridge connects to its own slots, so a call from
 * another thread is carried out on the bridge's thread. Page messages go to a BridgeNotifyWorker
 * and come back as webJsNotify. View events come back as signals keyed by page id, and getUrl
 * builds each page's address from the configured server, the language and the version.
 */
#include "web/CefBridge.h"

#include "common/ServiceUrl.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "qcef/QCefContext.h"
#include "web/BridgeNotifyWorker.h"
#include "web/CefViewWidget.h"
#include "web/JsArgument.h"
#include "web/WebAppScheme.h"
#include "web/WebLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

namespace
{
// The page end of the home page's wheel listener. Only this one slot is published to the page, and it answers
// only while its view shows a trusted origin.
class PageScrollReceiver final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageScrollReceiver)

public:
    // Parented to the view, so it is deleted with the view and m_view stays valid for its whole
    // life.
    PageScrollReceiver(CefViewWidget *view, CefBridge *bridge)
        : QObject(view)
        , m_view(view)
        , m_bridge(bridge)
    {
        setObjectName(QStringLiteral("pageScrollReceiver"));
    }

public slots:
    void pageScrolled(int direction, int position)
    {
        // The bridge is held through a QPointer, so a wheel turn that arrives after the bridge was
        // freed is dropped; the origin check runs on every call.
        if (m_bridge && m_view->isShowingTrustedOrigin()) {
            m_bridge->pageScrolled(direction, position);
        }
    }

private:
    CefViewWidget *m_view;
    QPointer<CefBridge> m_bridge;
};

// The quiet time before a home page size is passed on; heights of kMaxContentHeight or more are
// never stored.
const int kSizeDelayMs = 1000;
const qreal kMaxContentHeight = 8000;

// Sends the home page's wheel turns to the program; the listener and its channel are set up once per document.
const char kWheelListenerScript[] = R"JS((function () {
    if (window.__wheelListener) { return; }
    window.__wheelListener = true;
    var receiver = null;
    var waiting = null;
    function send(direction, position) {
        if (receiver) { receiver.pageScrolled(direction, position); return; }
        waiting = [direction, position];
        if (window.__wheelChannel || typeof QWebChannel === 'undefined' || typeof qt === 'undefined') { return; }
        window.__wheelChannel = new QWebChannel(qt.webChannelTransport, function (channel) {
            receiver = channel.objects.qtObject || null;
            if (receiver && waiting) { receiver.pageScrolled(waiting[0], waiting[1]); }
            waiting = null;
        });
    }
    document.addEventListener('wheel', function (event) {
        var direction = event.deltaY > 0 ? -1 : 1;
        var position = window.pageYOffset || document.documentElement.scrollTop;
        send(direction, position);
    });
})();)JS";

// Injected once, on the first home page size report; it hides the page body's scroll bar through a
// WebKit scrollbar style rule.
const char kHideScrollBarScript[] = R"JS((function () {
    var style = document.createElement('style');
    style.textContent = 'body::-webkit-scrollbar { display: none; }';
    document.head.appendChild(style);
})();)JS";

// Outside pages two page codes stand for; configuration, not the maker's services.
const char kShortVideoExploreUrl[] = "https://www.tiktok.com/explore";
const char kOutsideSearchUrl[] = "https://www.baidu.com/";

// Percent-encodes a query value so that a space or an & in it cannot split the query; for example
// "a b&c" becomes "a%20b%26c".
QString percent(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

// Set by initCefBridge and cleared by the destructor of that same object.
CefBridge *CefBridge::CefBridgeInstance = nullptr;

void CefBridge::initCefBridge(QObject *parent)
{
    // A second call keeps the first bridge and ignores the new parent.
    if (!CefBridgeInstance) {
        CefBridgeInstance = new CefBridge(parent);
    }
}

CefBridge *CefBridge::Instance()
{
    if (!CefBridgeInstance) {
        // Aborts the program, so a caller of Instance never gets null back.
        qFatal("CefBridge::Instance() called before start-up made it (or after it was freed)");
    }
    return CefBridgeInstance;
}

CefBridge::CefBridge(QObject *parent)
    : QObject(parent)
{
    // Registered so that a CefViewWidget pointer can travel in toLoadUrl when that signal is
    // queued across threads.
    qRegisterMetaType<CefViewWidget *>("CefViewWidget*");
    // Default connections: a signal emitted on the bridge's own thread runs its slot at once,
    // while one emitted on another thread is queued to this one.
    connect(this, &CefBridge::toRunJs, this, &CefBridge::onRunJs);
    connect(this, &CefBridge::toRunJsEx, this, &CefBridge::onRunJsEx);
    connect(this, &CefBridge::toLoadUrl, this, &CefBridge::onLoadUrl);
    connect(this, &CefBridge::toReload, this, &CefBridge::onReload);

    m_worker = new BridgeNotifyWorker(this);
    connect(m_worker, &BridgeNotifyWorker::webJsNotify, this, &CefBridge::webJsNotify);
    // Started here so page messages are accepted from the moment the bridge exists.
    m_worker->start();

    // Every view of the context can load the pages that ship with the program.
    WebAppScheme::installOn(QCefContext::instance());

    m_sizeTimer.setSingleShot(true);
    m_sizeTimer.setInterval(kSizeDelayMs);
    // Each report restarts this single-shot timer, so a burst of reports leads to one emission
    // carrying the last size.
    connect(
        &m_sizeTimer, &QTimer::timeout, this, [this] { emit sContentsSizeChanged(PAGE_HOME_SITES, m_contentSize); });
}

CefBridge::~CefBridge()
{
    // The worker is deleted first, which stops its thread and waits for it, before QObject would
    // delete it as a child.
    delete m_worker;
    if (CefBridgeInstance == this) {
        CefBridgeInstance = nullptr;
    }
}

// ---- Ids and registration

int CefBridge::newWebSiteViewPage(bool second)
{
    QMutexLocker locker(&m_siteLock);
    int &counter = second ? m_secondCounter : m_siteCounter;
    // Ids start four above the counter: with the counter at 0 the first call returns 4 and leaves
    // the counter at 1. `second` picks which of the two counters advances.
    const int id = counter + 4;
    ++counter;
    return id;
}

void CefBridge::addPage(CefViewWidget *view)
{
    if (!view) {
        return;
    }
    // A site tab is only trusted, watched and filed under its current page id; it gets no origin
    // lock and no scroll receiver, unlike an application page.
    trustOriginsOf(view);
    watchView(view);
    QMutexLocker locker(&m_siteLock);
    // insert replaces any view already filed under that id.
    m_sitePages.insert(view->getPageId(), view);
}

void CefBridge::addAppPage(CefViewWidget *view)
{
    if (!view) {
        return;
    }
    // UniqueConnection lets a view be registered again without a second sNewBrowser connection.
    connect(view, &CefViewWidget::sNewBrowser, this, &CefBridge::sNewAppBrowser, Qt::UniqueConnection);
    trustOriginsOf(view);
    // The preview player is not held to the web application's origin.
    if (view->getCustomPageId() != PAGE_PREVIEW_PLAYER) {
        // The application's pages stay on their origin; what they lead elsewhere opens on the desktop.
        view->keepOnOrigin(AppUrl::Instance()->jsServer());
    }
    watchView(view);
    if (view->getCustomPageId() == PAGE_HOME_SITES) {
        installScrollReceiver(view);
    }
    QMutexLocker locker(&m_appLock);
    m_appPages.insert(view->getPageId(), view);
}

CefViewWidget *CefBridge::getAppPage(int pageId, int viewid)
{
    QMutexLocker locker(&m_appLock);
    // With an id the lookup is direct; with -1 it returns the first view the iteration meets whose
    // custom page id is viewid, or null.
    if (pageId != -1) {
        return m_appPages.value(pageId, nullptr);
    }
    for (CefViewWidget *view : qAsConst(m_appPages)) {
        if (view->getCustomPageId() == viewid) {
            return view;
        }
    }
    return nullptr;
}

CefViewWidget *CefBridge::getPage(int pageId, int flag)
{
    // flag plays no part: every lookup goes to the site map.
    Q_UNUSED(flag)
    return sitePage(pageId);
}

CefViewWidget *CefBridge::sitePage(int pageId) const
{
    // -1 is the "no page" value throughout and is never used as a key.
    if (pageId == -1) {
        return nullptr;
    }
    QMutexLocker locker(&m_siteLock);
    return m_sitePages.value(pageId, nullptr);
}

void CefBridge::watchView(CefViewWidget *view)
{
    // A view its owner deletes must not stay behind in a registry: the next every-page script would reach it.
    connect(view, &QObject::destroyed, this, &CefBridge::forgetView, Qt::UniqueConnection);
}

void CefBridge::forgetView(QObject *view)
{
    {
        QMutexLocker locker(&m_siteLock);
        for (auto it = m_sitePages.begin(); it != m_sitePages.end();) {
            // Only the address is compared: by the time destroyed is emitted the object is no
            // longer a CefViewWidget and must not be called. Every entry holding it is removed,
            // whatever id it was filed under.
            it = it.value() == view ? m_sitePages.erase(it) : std::next(it);
        }
    }
    QMutexLocker locker(&m_appLock);
    for (auto it = m_appPages.begin(); it != m_appPages.end();) {
        it = it.value() == view ? m_appPages.erase(it) : std::next(it);
    }
}

void CefBridge::trustOriginsOf(CefViewWidget *view)
{
    QCefContext *context = QCefContext::instance();
    if (!context) {
        return;
    }
    // The program's own pages, or a web-application origin the service rule accepts (https, or plain http on this
    // machine): a page that came over plain http from elsewhere could be anyone's, and gets no bridge.
    const QString appOrigin = AppUrl::Instance()->jsServer();
    // An origin equal to the bundled pages' origin is trusted without consulting the service rule.
    if (appOrigin == EditionSettings::bundledPagesOrigin() || ServiceUrl::isAllowed(QUrl(appOrigin))) {
        context->addTrustedOrigin(QUrl(appOrigin));
    } else if (!appOrigin.isEmpty() && !m_toldUntrustedOrigin) {
        m_toldUntrustedOrigin = true;
        // The path, query and user info are stripped, so the log shows only the scheme, host and
        // port.
        qCWarning(lcWeb) << "the web application's origin is not trusted with the page bridge (https, or plain http "
                            "on this machine only):"
                         << QUrl(appOrigin).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    }
    if (view->getCustomPageId() == PAGE_PREVIEW_PLAYER) {
        // The player page's own address is added to the context's trusted origins as well.
        context->addTrustedOrigin(QUrl(getUrl(PAGE_PREVIEW_PLAYER)));
    }
}

void CefBridge::installScrollReceiver(CefViewWidget *view)
{
    // A home page finishes loading many times; the direct-child check keeps one receiver per view.
    if (view->findChild<PageScrollReceiver *>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    // "qtObject" is the name the wheel script looks up on the channel; with any other name the
    // script's receiver would stay null.
    view->addChannelObject(QStringLiteral("qtObject"), new PageScrollReceiver(view, this));
}

CefViewWidget *CefBridge::senderView(QObject *sender)
{
    // Null when the sender is not a view, or when the slot was called directly rather than through
    // a signal.
    return qobject_cast<CefViewWidget *>(sender);
}

// ---- Site tabs

void CefBridge::closePage(int pageId)
{
    qCDebug(lcWeb) << "closePage :" << pageId;
    if (pageId == -1) {
        return;
    }
    CefViewWidget *view = nullptr;
    {
        QMutexLocker locker(&m_siteLock);
        // take removes the entry before deleteLater, so no lookup can find a view that is about to
        // go.
        view = m_sitePages.take(pageId);
    }
    if (view) {
        // Deleted later so that a caller running inside one of the view's own signals is not cut
        // off.
        view->deleteLater();
    }
}

void CefBridge::deleteLaters()
{
    QMutexLocker locker(&m_siteLock);
    qCDebug(lcWeb) << "deleting" << m_sitePages.size() << "site views";
    for (CefViewWidget *view : qAsConst(m_sitePages)) {
        view->deleteLater();
    }
    // The map is emptied under the same lock, so the views queued for deletion are no longer
    // reachable through it.
    m_sitePages.clear();
}

void CefBridge::reload(int pageId)
{
    // Routed through toReload so that the reload happens on the bridge's thread.
    emit toReload(pageId);
}

void CefBridge::back(int pageId)
{
    if (CefViewWidget *view = sitePage(pageId)) {
        view->browserGoBack();
    }
    // Emitted whether or not the view exists; the flag is true only when this page is the
    // remembered one and was remembered as shown.
    emit sShowCurrentPageHistory(pageId, isRememberedShown(pageId));
}

void CefBridge::forward(int pageId)
{
    if (CefViewWidget *view = sitePage(pageId)) {
        view->browserGoForward();
    }
    emit sShowCurrentPageHistory(pageId, isRememberedShown(pageId));
}

bool CefBridge::canGoBack(int pageId)
{
    CefViewWidget *view = sitePage(pageId);
    return view && view->browserCanGoBack();
}

bool CefBridge::canGoForward(int pageId)
{
    CefViewWidget *view = sitePage(pageId);
    return view && view->browserCanGoForward();
}

QUrl CefBridge::url(int pageId)
{
    CefViewWidget *view = sitePage(pageId);
    return view ? QUrl(view->getUrl()) : QUrl();
}

bool CefBridge::isPageLoadFinished(int pageId)
{
    CefViewWidget *view = sitePage(pageId);
    return view && view->isLoadFinished();
}

int CefBridge::currentPage(CefViewWidget *view) const
{
    // Returns -1 for a null view, matching the "no page" id.
    return view ? view->getPageId() : -1;
}

void CefBridge::loadUrl(CefViewWidget *view, int pageId, const QString &url)
{
    emit toLoadUrl(view, pageId, url, false);
}

int CefBridge::loadUrl(CefViewWidget *view, const QString &url, bool second, bool bnew)
{
    QString text = url;
    text.replace(QLatin1String("\\u003d"), QLatin1String("="));
    text.replace(QLatin1String("\\u0026"), QLatin1String("&"));
    // FullyDecoded also undoes percent escapes, so "%20" becomes a space.
    text = QUrl(text).toString(QUrl::FullyDecoded);
    const int pageId = newWebSiteViewPage(second);
    if (view) {
        // Without a view under the new id the navigation would go nowhere and the tab would stay blank.
        forgetView(view);
        view->setPageId(pageId);
        addPage(view);
    }
    // Emitted even without a view; onLoadUrl then acts only if some view is registered under the
    // new id.
    emit toLoadUrl(view, pageId, text, bnew);
    return pageId;
}

// ---- App pages

void CefBridge::closeAppPage(int pageId, int viewid)
{
    QMutexLocker locker(&m_appLock);
    if (pageId != -1) {
        // Deleted later, not at once: the caller may be running inside one of the view's own signals.
        if (CefViewWidget *view = m_appPages.take(pageId)) {
            view->deleteLater();
        }
        return;
    }
    // With -1, every application view whose custom page id is viewid is closed, not just the first
    // one as in getAppPage.
    for (auto it = m_appPages.begin(); it != m_appPages.end();) {
        if (it.value()->getCustomPageId() == viewid) {
            it.value()->deleteLater();
            it = m_appPages.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- Remembered page

void CefBridge::setShowCurrentPageHistory(int pageId, bool bShow)
{
    {
        QMutexLocker locker(&m_stateLock);
        // Both values are written under one lock, so isRememberedShown never sees a new page
        // paired with the old flag.
        m_rememberedPage = pageId;
        m_rememberedShow = bShow;
    }
    emit sShowCurrentPageHistory(pageId, bShow);
}

int CefBridge::currentPageCode() const
{
    QMutexLocker locker(&m_stateLock);
    return m_rememberedPage;
}

bool CefBridge::isRememberedShown(int pageId) const
{
    QMutexLocker locker(&m_stateLock);
    return pageId == m_rememberedPage && m_rememberedShow;
}

// ---- Scripts

void CefBridge::runJs(int pageId, const QString &js)
{
    emit toRunJs(pageId, js, false);
}

void CefBridge::runJsEx(int pageId, int viewid, const QString &js, bool allPage)
{
    emit toRunJsEx(pageId, viewid, js, allPage);
}

void CefBridge::changeLanguage(const QString &lang)
{
    // An empty code means "en", which must also be among the known languages to pass.
    const QString code = lang.isEmpty() ? QStringLiteral("en") : lang;
    // The code comes from pages too; only the shipped codes reach scripts and page URLs.
    if (!StoragePath::knownLanguages().contains(code)) {
        qCWarning(lcWeb) << "unknown web language refused";
        return;
    }
    {
        QMutexLocker locker(&m_stateLock);
        m_webLanguage = code;
    }
    // The language code is passed as the argument of the call, and the script goes to every
    // application page and every site tab through the two all-page paths.
    const QString script = JsArgument::call(QStringLiteral("window.languageChange "), {code});
    // Page -1 with allPage set reaches all registered views; viewid plays no part in that path.
    emit toRunJsEx(-1, 0, script, true);
    emit toRunJs(-1, script, true);
}

QString CefBridge::lan() const
{
    QMutexLocker locker(&m_stateLock);
    // lan falls back to "en", but lanUrl uses the stored code as it is and gives the bare client
    // URL when none is set.
    return m_webLanguage.isEmpty() ? QStringLiteral("en") : m_webLanguage;
}

void CefBridge::playOnline(const QString &text)
{
    if (CefBridge *bridge = Instance()) {
        // Sent only to the preview-player view, which is found by its custom page id.
        bridge->runJsEx(-1, PAGE_PREVIEW_PLAYER, JsArgument::call(QStringLiteral("window.setVideoData"), {text}));
    }
}

void CefBridge::collectGaEvent(GA_EVENT_TYPE type, const QString &text)
{
    QString action;
    QString category;
    // GA_LANGUAGE takes its action from text, while the other types use fixed action and category
    // pairs; the third argument is always "surface".
    switch (type) {
    case GA_PREVIOUS_PAGE:
        action = QStringLiteral("previous_page");
        category = QStringLiteral("header");
        break;
    case GA_NEXT_PAGE:
        action = QStringLiteral("next_page");
        category = QStringLiteral("header");
        break;
    case GA_USER_BOX:
        action = QStringLiteral("user_box");
        category = QStringLiteral("header");
        break;
    case GA_LIB_MUSIC:
        action = QStringLiteral("lib_music");
        category = QStringLiteral("lib");
        break;
    case GA_LIB_VIDEO:
        action = QStringLiteral("lib_video");
        category = QStringLiteral("lib");
        break;
    case GA_LIB_DOWNLOADING:
        action = QStringLiteral("lib_downloading");
        category = QStringLiteral("lib");
        break;
    case GA_PLAY_MUSIC:
        action = QStringLiteral("play_music");
        category = QStringLiteral("play");
        break;
    case GA_PLAY_VIDEO:
        action = QStringLiteral("play_video");
        category = QStringLiteral("play");
        break;
    case GA_LANGUAGE:
        action = text;
        category = QStringLiteral("language");
        break;
    }
    if (CefBridge *bridge = Instance()) {
        bridge->runJsEx(-1,
            PAGE_HOME_SITES,
            JsArgument::call(QStringLiteral("window.gtagClientEvent"), {action, category, QStringLiteral("surface")}));
    }
}

bool CefBridge::runAppScript(CefViewWidget *view, const QString &js)
{
    // Runs nothing and returns false while the view is off every trusted origin; both all-page
    // paths send through here.
    if (!view->isShowingTrustedOrigin()) {
        qCDebug(lcWeb) << "application script not sent to a page off the application's origin, page"
                       << view->getPageId();
        return false;
    }
    view->runJavaScript(js);
    return true;
}

void CefBridge::onRunJs(int page, const QString &js, bool allPage)
{
    if (allPage) {
        QMutexLocker locker(&m_siteLock);
        // With allPage set and page -1, each registered site tab gets the script, subject to the
        // origin check.
        if (page == -1) {
            for (CefViewWidget *view : qAsConst(m_sitePages)) {
                runAppScript(view, js);
            }
        }
        return;
    }
    if (CefViewWidget *view = sitePage(page)) {
        view->runJavaScript(js);
    }
}

void CefBridge::onRunJsEx(int page, int viewid, const QString &js, bool allPage)
{
    if (allPage) {
        QMutexLocker locker(&m_appLock);
        if (page == -1) {
            for (CefViewWidget *view : qAsConst(m_appPages)) {
                runAppScript(view, js);
            }
        }
        return;
    }
    // A single application page is found by id, or by custom page id when page is -1, and still
    // goes through the origin check.
    if (CefViewWidget *view = getAppPage(page, viewid)) {
        runAppScript(view, js);
    }
}

void CefBridge::onLoadUrl(CefViewWidget *webView, int page, const QString &url, bool bnew)
{
    // The target is found by id in the site map; the view carried by the signal is not used.
    Q_UNUSED(webView)
    Q_UNUSED(bnew)
    CefViewWidget *view = sitePage(page);
    if (view && !url.isEmpty()) {
        view->navigateToUrl(url);
    }
}

void CefBridge::onReload(int page)
{
    if (CefViewWidget *view = sitePage(page)) {
        view->browserReload();
    }
}

// ---- Home page size and scroll

void CefBridge::WebSiteHeighChange(const QSizeF &size, int viewid)
{
    // Looks up the first application view with that custom page id.
    CefViewWidget *view = getAppPage(-1, viewid);
    if (view) {
        contentSizeReported(view, size);
    }
}

void CefBridge::onContentsSizeChanged(const QSizeF &size)
{
    if (CefViewWidget *view = senderView(sender())) {
        contentSizeReported(view, size);
    }
}

void CefBridge::contentSizeReported(CefViewWidget *view, const QSizeF &size)
{
    if (view->getCustomPageId() != PAGE_HOME_SITES) {
        return;
    }
    qCDebug(lcWeb) << "Current date and time:" << QDateTime::currentDateTime();
    // For example, with reports of 1200, then 9000, then 1500 in quick succession, 9000 is skipped
    // and, one second after the 1500 report, sContentsSizeChanged carries 1500.
    if (size.height() < kMaxContentHeight) {
        m_contentSize = size;
        m_sizeTimer.start();
    }
    // m_scrollBarHidden belongs to the bridge, not to a view, so the style is injected only into
    // the first home page that reports a size.
    if (!m_scrollBarHidden) {
        m_scrollBarHidden = true;
        runAppScript(view, QString::fromUtf8(kHideScrollBarScript));
    }
}

void CefBridge::pageScrolled(int direction, int position)
{
    emit sPageScrolled(direction, position);
}

// ---- View-event relays

void CefBridge::onLoadStarted()
{
    if (CefViewWidget *view = senderView(sender())) {
        emit loadStarted(view->getPageId());
    }
}

void CefBridge::onLoadProgress(int progress)
{
    if (CefViewWidget *view = senderView(sender())) {
        emit loadProgress(view->getPageId(), progress);
    }
}

void CefBridge::onLoadFinished(bool ok)
{
    CefViewWidget *view = senderView(sender());
    if (!view) {
        return;
    }
    emit loadFinished(view->getPageId(), ok);
    if (view->getCustomPageId() == PAGE_HOME_SITES) {
        // The receiver is installed before the script runs because the script's channel looks it
        // up by name; the receiver is made once per view and the script sets itself up once per
        // document.
        installScrollReceiver(view);
        // The script reports a downward wheel turn (positive deltaY) as direction -1 and an upward
        // one as 1, together with the page's vertical offset; turns made before the channel
        // connects keep only the latest one, which is sent once the receiver is found.
        runAppScript(view, QString::fromUtf8(kWheelListenerScript));
    }
}

void CefBridge::onIconChanged(const QIcon &icon)
{
    if (CefViewWidget *view = senderView(sender())) {
        emit iconChanged(view->getPageId(), icon);
    }
}

void CefBridge::onTitleChanged(const QString &title)
{
    if (CefViewWidget *view = senderView(sender())) {
        emit titleChanged(view->getPageId(), title);
    }
}

void CefBridge::onUrlChanged(const QUrl &url)
{
    CefViewWidget *view = senderView(sender());
    if (!view) {
        return;
    }
    emit urlChanged(view->getPageId(), url);
    // The second value packs both flags, with 2 for back and 1 for forward, so a tab that can only
    // go back reports 2 and one that can go both ways reports 3.
    emit pageActionChanged(view->getPageId(), 2 * int(view->browserCanGoBack()) + int(view->browserCanGoForward()));
}

// ---- Page messages

void CefBridge::onWebCall(const QString &data, int viewid, int pageid)
{
    // The page and view ids are dropped; the text alone goes to the worker, which parses it off
    // this thread.
    Q_UNUSED(viewid)
    Q_UNUSED(pageid)
    m_worker->pushWebNotify(data);
}

void CefBridge::notifyWebView(const QString &param)
{
    m_worker->pushWebNotify(param);
}

void CefBridge::terminationAll()
{
    // Stops the worker without waiting for it; messages pushed from now on are dropped.
    m_worker->stop();
}

// ---- Page URLs

QString CefBridge::clientUrl()
{
    // The server and the directory are joined as they are, with no separator added.
    return AppUrl::Instance()->jsServer() + AppUrl::Instance()->jsServerDirectory();
}

QString CefBridge::lanUrl() const
{
    QString language;
    {
        QMutexLocker locker(&m_stateLock);
        language = m_webLanguage;
    }
    return language.isEmpty() ? clientUrl() : clientUrl() + language + QLatin1Char('/');
}

QString CefBridge::getUrl(int code)
{
    const QString client = clientUrl();
    const QString downloadBase = client + QStringLiteral("/download2");
    const QString userBase = client + QStringLiteral("/user2");
    const CefBridge *bridge = Instance();
    // dt is the current time to the minute in yyMMddHHmm form and needs no encoding, since it is
    // digits only; the language, version and product name are percent-encoded.
    const QString query = QStringLiteral("?language=%1&dt=%2&Version=%3&product=%4")
                              .arg(percent(bridge ? bridge->lan() : QStringLiteral("en")),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmm")),
                                  percent(AppInfo::Instance()->appVersion()),
                                  percent(QCoreApplication::applicationName()));
    switch (code) {
    case PAGE_HOME:
    case PAGE_HOME_SITES:
        return downloadBase + QStringLiteral("/#/index") + query;
    case PAGE_SEARCH:
        return downloadBase + QStringLiteral("/#/search2") + query;
    case PAGE_DISCOVER:
        return downloadBase + QStringLiteral("/#/discover-download") + query;
    case PAGE_USER:
        return userBase + QStringLiteral("/#/index") + query;
    case PAGE_HELP:
        return userBase + QStringLiteral("/#/help-exe") + query;
    case PAGE_UPDATE_MANIFEST:
        // The update manifest sits under the server root rather than the client directory, and is
        // named after the application's file name.
        return QStringLiteral("%1/download-software/updates/%2-linux.json")
            .arg(AppUrl::Instance()->jsServer(), AppInfo::Instance()->appFileName());
    case PAGE_PRODUCTS:
        // Empty when the configuration uses an OEM site page.
        return AppUrl::Instance()->useOemSitePage() ? QString() : AppUrl::Instance()->productPageUrl() + query;
    case PAGE_ALL_PLAYLISTS:
        // The playlist address carries its own query and none of the shared parameters.
        return downloadBase + QStringLiteral("/#/playlist-all?type=all");
    case PAGE_SITE_TAB:
        // A site tab opens an outside page only for one fixed application name; every other
        // application gets the home index.
        if (AppInfo::Instance()->appName() == QLatin1String("Pimbly")) {
            return QString::fromLatin1(kShortVideoExploreUrl);
        }
        return downloadBase + QStringLiteral("/#/index") + query;
    case PAGE_SEARCH_ASSOCIATE:
        return downloadBase + QStringLiteral("/#/search-associate") + query;
    case PAGE_SEARCH_HISTORY:
        return downloadBase + QStringLiteral("/#/search-history") + query;
    case PAGE_PREVIEW_PLAYER:
        // Built from the player's storage path, with no query.
        return StoragePath::defaultPlayerHtmlPath() + QStringLiteral("play.html");
    case PAGE_OUTSIDE_SEARCH:
        return QString::fromLatin1(kOutsideSearchUrl);
    default:
        // Any other code falls back to the configured default sites address.
        return AppUrl::Instance()->sitesDefaultUrl();
    }
}

#include "CefBridge.moc"
