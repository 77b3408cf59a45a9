/*
 * Runs the in-app site browser: the constructor wires the tab container's signals and opens the
 * first tab, and opening a tab or answering a site's new-window request both end in CreateCefView,
 * which takes a site page id from the bridge, registers the view as a site tab and wraps it in a
 * page for the container. A closed tab is queued with its close time and stopped, and the close
 * timer restarts. When the timer fires, or when a later close finds entries that have waited the
 * full interval, those pages leave the bridge registry and are deleted later. m_closedPages is
 * read and changed only under m_queueLock.
 */
#include "web/CefBrowserWidget.h"

#include "config/AppInfo.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabWidget.h"
#include "web/WebLog.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPushButton>
#include <QResizeEvent>

namespace
{
// How long a closed tab stays hidden before it is destroyed; both the single-shot timer and the
// expiry check in closedEnqueue use it.
const int kCloseDelayMs = 5000;
const int kViewTop = 76;
} // namespace

CefBrowserWidget::CefBrowserWidget(QWidget *parent)
    : QWidget(parent)
    , m_tabWidget(new TabWidget(this))
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(kCloseDelayMs);

    connect(m_tabWidget, &TabWidget::newTab, this, &CefBrowserWidget::onNewTab);
    connect(m_tabWidget, &TabWidget::tabWdClosed, this, &CefBrowserWidget::onTabWdClosed);
    connect(m_tabWidget, &TabWidget::tabWidgetIsEmpty, this, &CefBrowserWidget::onTabWidgetIsEmpty);
    connect(m_tabWidget, &TabWidget::currentWidgetChanged, this, &CefBrowserWidget::onCurrentWidgetChanged);
    connect(&m_closeTimer, &QTimer::timeout, this, &CefBrowserWidget::onCloseViewLater);

    // Opens the first tab before the bridge signals are connected, so the strip is never empty.
    onNewTab();

    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::createNewWebPage, this, &CefBrowserWidget::onCreateNewWebPage);
        connect(bridge, &CefBridge::sNewBrowser, this, &CefBrowserWidget::onNewBrowser);
    }
}

CefBrowserWidget::~CefBrowserWidget()
{
    // Set first so that onTabWdClosed, reached while the container tears down its pages, queues
    // them without calling stop on them.
    m_shuttingDown = true;
    m_closeTimer.stop();
    // The container goes first, while this widget is whole: its pages delete their floating controls, which are
    // this widget's children, and their views, which leave the registry as they go.
    disconnect(m_tabWidget, nullptr, this, nullptr);
    // Pages still waiting in the queue are deleted at once rather than later; a QPointer that is
    // already null yields a null delete, which does nothing.
    QList<ClosedPage> closed;
    {
        QMutexLocker locker(&m_queueLock);
        closed.swap(m_closedPages);
    }
    for (const ClosedPage &closedPage : qAsConst(closed)) {
        delete closedPage.page.data();
    }
    delete m_tabWidget;
}

MultiCefBrowser *CefBrowserWidget::pageAt(int index) const
{
    return qobject_cast<MultiCefBrowser *>(m_tabWidget->getTabWidget(index));
}

MultiCefBrowser *CefBrowserWidget::currentWebWd() const
{
    return qobject_cast<MultiCefBrowser *>(m_tabWidget->currentWidget());
}

int CefBrowserWidget::closedPageCount() const
{
    QMutexLocker locker(&m_queueLock);
    return m_closedPages.size();
}

// ---- Opening tabs

void CefBrowserWidget::CreateCefView(const QString &url, QCefSetting &settings)
{
    CefBridge *bridge = CefBridge::Instance();
    if (!bridge) {
        return;
    }
    // Without a bridge nothing is created, so callers such as newWebWd then get back whatever tab
    // was last before.
    const int pageId = bridge->newWebSiteViewPage(false);
    auto *view = new CefViewWidget(url, &settings, PAGE_SITE_TAB, this);
    m_lastView = view;
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    // m_viewRect comes from the last resizeEvent; before the first resize it is an empty rect.
    view->setGeometry(m_viewRect);
    view->setPageId(pageId);
    // The view is registered as a site tab before its page exists, so bridge lookups by this id
    // work from the start.
    bridge->addPage(view);

    auto *page = new MultiCefBrowser(view, nullptr, m_tabWidget);
    initCefSlot(page, view);
    m_tabWidget->addNewTab(page);
}

MultiCefBrowser *CefBrowserWidget::newWebWd()
{
    // At 30 tabs no tab is created: the last tab is selected and returned, so callers load into it
    // and replace its content.
    if (m_tabWidget->count() >= kMaxTabs) {
        QWidget *last = m_tabWidget->getLastTabWidget();
        m_tabWidget->setCurrentTabWd(last);
        return qobject_cast<MultiCefBrowser *>(last);
    }
    QCefSetting settings;
    settings.setWindowlessFrameRate(60);
    settings.setJavascriptAccessClipboard(true);
    CreateCefView(CefBridge::getUrl(PAGE_SITE_TAB), settings);
    return qobject_cast<MultiCefBrowser *>(m_tabWidget->getLastTabWidget());
}

void CefBrowserWidget::loadUrl(const QString &url, bool newTab)
{
    MultiCefBrowser *current = currentWebWd();
    // A blank current tab is reused only when a URL is given and no new tab is asked for.
    if (!url.isEmpty() && current && current->isBlank() && !newTab) {
        current->loadUrl(url, false);
        return;
    }
    MultiCefBrowser *page = newWebWd();
    if (!page || url.isEmpty()) {
        return;
    }
    if (!newTab) {
        page->loadUrl(url, false);
        return;
    }
    // This edition's first tab keeps its default page.
    if (AppInfo::Instance()->appName() == QLatin1String("Pimbly") && m_tabWidget->getTabAddIndex() == 1) {
        return;
    }
    page->loadUrl(url, true);
}

void CefBrowserWidget::initCefSlot(MultiCefBrowser *page, CefViewWidget *view)
{
    if (page) {
        connect(page, &MultiCefBrowser::titleChanged, this, &CefBrowserWidget::onTitleChanged);
        connect(page, &MultiCefBrowser::iconChanged, this, &CefBrowserWidget::onIconChanged);
        connect(page, &MultiCefBrowser::pageLoaded, this, &CefBrowserWidget::onPageLoaded);
        connect(page, &MultiCefBrowser::backToBlank, this, &CefBrowserWidget::onPageBackToBlank);
        connect(page, &MultiCefBrowser::showHelp, this, &CefBrowserWidget::showHelp);
        connect(this, &CefBrowserWidget::sBallAnimation, page, &MultiCefBrowser::onBallAnimation);
    }
    CefBridge *bridge = CefBridge::Instance();
    if (view && bridge) {
        connect(view, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
        connect(view, &CefViewWidget::sLoadProgress, bridge, &CefBridge::onLoadProgress);
        connect(view, &CefViewWidget::sLoadStarted, bridge, &CefBridge::onLoadStarted);
        connect(view, &CefViewWidget::sIconChanged, bridge, &CefBridge::onIconChanged);
        connect(view, &CefViewWidget::sTitleChanged, bridge, &CefBridge::onTitleChanged);
        connect(view, &CefViewWidget::sUrlChanged, bridge, &CefBridge::onUrlChanged);
        // A page's request to close its own window is ignored: the tab stays until the user closes it.
        connect(view, &CefViewWidget::sContentsSizeChanged, bridge, &CefBridge::onContentsSizeChanged);
        connect(view, &CefViewWidget::sNewBrowser, bridge, &CefBridge::sNewBrowser);
    }
}

void CefBrowserWidget::onNewTab()
{
    loadUrl(CefBridge::getUrl(PAGE_HOME), true);
}

void CefBrowserWidget::onTabWidgetIsEmpty()
{
    loadUrl(CefBridge::getUrl(PAGE_HOME), true);
}

void CefBrowserWidget::onNewBrowser(qint64 sourceFrameId,
    const QString &url,
    const QString &name,
    CefWindowOpenDisposition targetDisposition,
    const QRect &rect,
    const QCefSetting &settings)
{
    Q_UNUSED(sourceFrameId)
    Q_UNUSED(name)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    // Sites count against the limit too: a page opening windows in a loop must not flood the strip.
    if (m_tabWidget->count() >= kMaxTabs) {
        // At the limit, the site's URL replaces the content of the last tab rather than opening
        // another one.
        if (MultiCefBrowser *page = newWebWd()) {
            page->loadUrl(url, false);
        }
        return;
    }
    // CreateCefView takes a non-const reference, so it is given a copy of the const settings.
    QCefSetting windowSettings = settings;
    CreateCefView(url, windowSettings);
}

// ---- Tab events

void CefBrowserWidget::onTitleChanged(int page, const QString &title)
{
    Q_UNUSED(page)
    if (auto *wd = qobject_cast<MultiCefBrowser *>(sender())) {
        m_tabWidget->setTabTitle(wd, title);
    }
}

void CefBrowserWidget::onIconChanged(const QIcon &icon)
{
    if (auto *wd = qobject_cast<MultiCefBrowser *>(sender())) {
        m_tabWidget->setTabIcon(wd, icon);
    }
}

void CefBrowserWidget::onCurrentWidgetChanged(int index)
{
    // Stored for onPageBackToBlank, which works on the tab at this index rather than on the
    // sender.
    m_currentIndex = index;
    MultiCefBrowser *page = pageAt(index);
    if (page && page->isBlank() && page->parseButton()) {
        page->parseButton()->hide();
    }
}

void CefBrowserWidget::onPageBackToBlank()
{
    MultiCefBrowser *page = pageAt(m_currentIndex);
    if (page && page->isBlank() && page->parseButton()) {
        page->parseButton()->hide();
    }
    // Blank tabs show no title or icon.
    m_tabWidget->setTabTitle(m_currentIndex, QString());
    m_tabWidget->setTabIcon(m_currentIndex, QIcon());
}

void CefBrowserWidget::onPageLoaded()
{
}

void CefBrowserWidget::onCreateNewWebPage(int page)
{
    CefBridge *bridge = CefBridge::Instance();
    // Acts only for page ids that are registered site tabs. A new tab is opened unless the current
    // one is already blank.
    if (!bridge || !bridge->getPage(page)) {
        return;
    }
    emit switchToSitePage();
    MultiCefBrowser *current = currentWebWd();
    if (!current || !current->isBlank()) {
        newWebWd();
    }
}

// ---- Closing tabs

void CefBrowserWidget::onTabWdClosed(QWidget *wd)
{
    auto *page = qobject_cast<MultiCefBrowser *>(wd);
    if (!page) {
        return;
    }
    // The page is queued before stop, so it stays alive and queued while its blank page loads.
    closedEnqueue(page);
    if (!m_shuttingDown) {
        page->stop();
    }
}

void CefBrowserWidget::closedEnqueue(QWidget *wd)
{
    CefBridge *bridge = CefBridge::Instance();
    QMutexLocker locker(&m_queueLock);
    // The restart below puts off every page in the queue; pages that have waited a whole interval already go now,
    // or tabs closed less than an interval apart would keep every closed view alive.
    while (!m_closedPages.isEmpty() && m_closedPages.first().since.hasExpired(kCloseDelayMs)) {
        destroyClosedPage(m_closedPages.takeFirst().page, bridge);
    }
    ClosedPage closed{wd, {}};
    closed.since.start();
    m_closedPages.append(closed);
    // Restarting puts off every entry still in the queue to one interval after this close.
    m_closeTimer.start();
}

void CefBrowserWidget::destroyClosedPage(QWidget *wd, CefBridge *bridge)
{
    // The QPointer reads null once the page has been deleted elsewhere, for example by the
    // container.
    if (!wd) {
        return;
    }
    if (auto *page = qobject_cast<MultiCefBrowser *>(wd); page && bridge) {
        // Removes the view's site-tab entry under the page's id, so the bridge no longer routes
        // scripts or loads to it.
        bridge->closePage(page->pageId());
    }
    wd->deleteLater();
}

void CefBrowserWidget::onCloseViewLater()
{
    CefBridge *bridge = CefBridge::Instance();
    QMutexLocker locker(&m_queueLock);
    qCDebug(lcWeb) << "destroying" << m_closedPages.size() << "closed site pages";
    // Every page closed before this run has had its blank page load; it goes now, and its view and the view's
    // registry entry with it.
    while (!m_closedPages.isEmpty()) {
        // Empties the whole queue, since each entry has waited at least one interval after the
        // latest close.
        destroyClosedPage(m_closedPages.takeFirst().page, bridge);
    }
}

// ---- Other

void CefBrowserWidget::parseShowFullScreen(bool full)
{
    if (MultiCefBrowser *page = currentWebWd()) {
        page->parseShowFullScreen(full);
    }
}

void CefBrowserWidget::deleteLaters()
{
    if (MultiCefBrowser *page = currentWebWd()) {
        // Only the current page's parse panel is hidden; other tabs are left as they are.
        page->showParseFloatWd(false);
    }
}

void CefBrowserWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tabWidget->setGeometry(QRect(QPoint(0, 0), rect().bottomRight()));
    // Views created from now on are placed from kViewTop down to the bottom-right corner, while
    // the tab container fills the whole widget.
    m_viewRect = QRect(QPoint(0, kViewTop), rect().bottomRight());
}
