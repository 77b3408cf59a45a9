#pragma once

// The in-app site browser, the main window's page for sites: a tab container whose pages are site pages, each
// around one browser view registered with the bridge as a site tab. It opens tabs on request (the add button,
// links from elsewhere in the program, windows that pages open) up to 30, always keeps one tab, and keeps closed
// tabs alive, hidden and blank, until a timer destroys them with their views and registry entries. Every close
// restarts that timer; so that tabs closed one after another never pile up, a close also destroys the closed tabs
// that have waited the timer's whole interval already.
// GUI thread only.

#include "qcef/QCefSetting.h"
#include "qcef/QCefView.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

class CefBridge;
class CefViewWidget;
class MultiCefBrowser;
class TabWidget;

class CefBrowserWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CefBrowserWidget)

public:
    // Tabs the site browser opens itself, and windows that sites open, stop at this many.
    static const int kMaxTabs = 30;

    explicit CefBrowserWidget(QWidget *parent = nullptr);
    ~CefBrowserWidget() override;

    // Shows `url` in the current tab while it is blank, otherwise in a new tab; an empty `url` only opens a tab.
    void loadUrl(const QString &url, bool newTab);
    // Opens `url` in a new tab built with `settings`; no tab limit.
    void CreateCefView(const QString &url, QCefSetting &settings);
    // A new tab with the default site-tab page, or at the limit the last tab, selected.
    MultiCefBrowser *newWebWd();
    MultiCefBrowser *currentWebWd() const;
    void initCefSlot(MultiCefBrowser *page, CefViewWidget *view);
    void parseShowFullScreen(bool full);
    // Closes the current page's parse panel (shutdown).
    void deleteLaters();
    int currentParseFloatPageId() const { return -1; }
    void closeAllTab() {}
    void setGuideWdVisible(bool visible) { Q_UNUSED(visible) }
    void closedEnqueue(QWidget *wd);

    TabWidget *tabWidget() const { return m_tabWidget; }
    CefViewWidget *lastView() const { return m_lastView; }
    QRect viewRect() const { return m_viewRect; }
    int currentIndex() const { return m_currentIndex; }
    int closedPageCount() const;
    const QTimer &closeTimer() const { return m_closeTimer; }

signals:
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(const QString &url);
    // An input: every tab's page flies its ball.
    void sBallAnimation();
    void showHelp();
    void switchToSitePage();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onNewTab();
    void onTabWidgetIsEmpty();
    void onTabWdClosed(QWidget *wd);
    void onCurrentWidgetChanged(int index);
    void onCloseViewLater();
    void onNewBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        const QRect &rect,
        const QCefSetting &settings);
    void onTitleChanged(int page, const QString &title);
    void onIconChanged(const QIcon &icon);
    void onPageLoaded();
    void onPageBackToBlank();
    void onCreateNewWebPage(int page);

private:
    MultiCefBrowser *pageAt(int index) const;
    // Closes the page's registry entry and deletes it later (under the queue lock).
    void destroyClosedPage(QWidget *wd, CefBridge *bridge);

    struct ClosedPage {
        QPointer<QWidget> page;
        QElapsedTimer since;
    };

    TabWidget *m_tabWidget;
    QPointer<CefViewWidget> m_lastView;
    int m_currentIndex = 0;
    QRect m_viewRect;
    QList<ClosedPage> m_closedPages;
    mutable QMutex m_queueLock;
    QTimer m_closeTimer;
    bool m_shuttingDown = false;
};
