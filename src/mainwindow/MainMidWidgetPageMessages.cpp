/*
 * Connects the page-message dispatcher to the middle area. A nested adapter turns each request the
 * dispatcher makes into a call on the area's own slots and pages. initPageMessages builds the
 * adapter, then the dispatcher on top of it, and routes the bridge's page messages into
 * onWebJsNotify, which hands each one to the dispatcher. The adapter keeps a raw pointer to the
 * area that owns it through a unique_ptr member, so it never outlives that area.
 */
#include "dialogs/OpenFrameWebview.h"
#include "mainwindow/MainMidWidget.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"

// What the page messages act on in the middle area. Nested, so it reaches the area's pages without widening the
// area's public interface.
class MainMidWidget::PageMessageArea final : public PageMessageDispatcher::MidArea
{
public:
    explicit PageMessageArea(MainMidWidget *mid)
        : m_mid(mid)
    {
    }

    QWidget *pageMessageParent() override { return m_mid; }
    void switchToPage(int pageId, bool insertQueue) override { m_mid->onSwitchToPage(pageId, insertQueue); }
    void goMidToPage(const QString &url, int customPageId) override { m_mid->goMidToPage(url, customPageId); }
    void siteBrowserLoadUrl(const QString &url, bool newTab) override
    {
        // sitesBrowser builds the site browser on first use but returns null once shutdown has
        // begun, so the load is then dropped.
        if (CefBrowserWidget *sites = m_mid->sitesBrowser()) {
            sites->loadUrl(url, newTab);
        }
    }
    // Reads the member directly instead of calling sitesBrowser, so asking about visibility never
    // builds the browser.
    bool isSitesPageVisible() const override { return m_mid->m_sitesWd && m_mid->m_sitesWd->isVisible(); }
    void parseShowFullScreen(bool fullScreen) override
    {
        if (CefBrowserWidget *sites = m_mid->sitesBrowser()) {
            sites->parseShowFullScreen(fullScreen);
        }
    }
    int currentParseFloatPageId() const override
    {
        CefBrowserWidget *sites = m_mid->sitesBrowser();
        // -1 stands for no site browser, which happens only once shutdown has begun.
        return sites ? sites->currentParseFloatPageId() : -1;
    }
    OpenFrameWebview *openFrameWindow() const override { return m_mid->m_openFrame; }
    void openFrame(const QString &url, bool backgroundTrans) override { m_mid->openFrame(url, backgroundTrans); }
    QString pendingSearchText() const override { return m_mid->m_pendingSearchText; }
    void searchKeyword(const QString &text) override { m_mid->onSearchKeyword(text); }
    void openHelpCenter() override { m_mid->onOpenHelpCenter(); }

private:
    MainMidWidget *m_mid;
};

void MainMidWidget::initPageMessages()
{
    // The adapter is made first because the dispatcher is handed a pointer to it.
    m_pageMessageArea = std::make_unique<PageMessageArea>(this);
    m_pageMessages = std::make_unique<PageMessageDispatcher>(m_pageMessageArea.get());
    connect(m_pageMessages.get(), &PageMessageDispatcher::searchTextUpdate, this, &MainMidWidget::searchTextUpdate);
    // Made during the main window's construction, before the main window connects its own handler: the middle
    // area sees every page message first.
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::webJsNotify, this, &MainMidWidget::onWebJsNotify);
    }
}

void MainMidWidget::onWebJsNotify(const QString &key, const QJsonValue &value)
{
    // m_pageMessages is always set by the time this runs, because initPageMessages creates it
    // before connecting the bridge to this slot.
    m_pageMessages->midAreaMessage(key, value);
}
