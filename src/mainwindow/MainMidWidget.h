#pragma once

// The middle area of the main window: the left menu of page buttons and, to its right, the page area that shows
// one page at a time. Every request to show a page ends in onSwitchToPage. The area also owns the download
// manager, hands the library records read at start-up to the two download views, keeps the downloading badge,
// places the left-bar advert and hosts framed web windows. GUI thread only.

#include "config/LanguageNotify.h"
#include "data/LibraryItem.h"
#include "mainwindow/PageMessageDispatcher.h"
#include "qcef/QCefView.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <memory>

class BallWd;
class CefBrowserWidget;
class CefViewWidget;
class DataManage;
class DownloadedMainWd;
class DownloadingWd;
class EraseWatermarkWd;
class MenuButton;
class MusicHomePage;
class OpenFrameWebview;
class QButtonGroup;
class QLabel;
class SearchHome;
class SearchPages;
class StdLabel;
struct AdItem;

class MainMidWidget final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMidWidget)

public:
    // At most this many pages are remembered in the page history; the oldest visit goes first.
    static constexpr int kMaxPageHistory = 32;

    explicit MainMidWidget(QWidget *parent = nullptr);
    ~MainMidWidget() override;

    void onLanguageChangedNotify() override;

    // Where the advert box goes in a left bar of the given size; unchanged for an unknown corner.
    static QRect adRect(const AdItem &item, const QSize &leftBar, const QRect &current);

    // Forwarded to the downloading page.
    void startAll();
    void pauseAll();
    void reParseLogin();
    QString getSearchType() const;
    // Shutdown: stops the site browser and every browser view, then deletes the area later.
    void deleteLaters();
    // Creates the extra web page if needed, gives it the page code and shows the URL there.
    void goMidToPage(const QString &url, int customPageId);

    QList<int> pageHistory() const { return m_pageHistory; }
    int searchViewMode() const { return m_searchViewMode; }
    // The search dispatch shows results from the first search on; page 2 then means the results view.
    void setSearchViewMode(int mode) { m_searchViewMode = mode; }
    int downloadingCount() const { return m_downloadingCount; }
    QString pendingSearchText() const { return m_pendingSearchText; }
    // The search results pages and the products page are built when first needed, not with the area: these build
    // them if they are not there yet. Once the shutdown has begun nothing more is built: a page not built by then
    // is null, and callers must cope with that.
    SearchPages *searchPages();
    CefViewWidget *productsView();
    // The site browser: built with its first tab when first shown or asked for (null as above).
    CefBrowserWidget *sitesBrowser();
    OpenFrameWebview *openFrameWindow() const { return m_openFrame; }
    CefViewWidget *midPageView() const { return m_midPageView; }
    QTimer *checkInvalidFilesTimer() { return &m_checkInvalidFilesTimer; }
    // The records last handed to the download manager's sweep of vanished files.
    QVector<LibraryItemPtr> lastSweep() const { return m_lastSweep; }
    // How long the hand-over waits before the sweep of records whose files vanished (1000 ms).
    void setSweepDelay(int ms) { m_sweepDelayMs = ms; }
    // Builds what is not on screen when the window first shows, one piece per turn of the event loop, so the window
    // is drawn first and stays responsive meanwhile.
    void buildDeferredPages();

signals:
    void hasPreQueue(bool has);
    void hasBackQueue(bool has);
    void searchKeyword(const QString &keyword);
    void updateSearchKeyWord(const QString &keyword);
    void sSwitchToPage(int pageId, bool insertQueue);
    void searchTextUpdate(const QString &text);
    void changeLoginText(const QString &txt, int membertype);
    // The search results ask for the suggestion drop-down over them to close.
    void sHideSuggestions();

public slots:
    void onSwitchToPage(int pageId, bool insertQueue);
    void onToPage(int pageId);
    void onSwitchBtnClicked();
    void onSitesBtnClicked();
    void onProductsBtnClicked();
    void onSwitchToHome();
    void onGotoHome();
    void onSwitchToDownloadView();
    void onGotoDownloading();
    void onGotoDownloaded();
    void onSwitchToSitePage();
    void onViewBrowserFirstPage();
    void onViewSourceLink(QString url, bool bNew);
    void onToWebLogin(QString url);
    void onSearchKeyword(QString keyword);
    void onOpenFrameUrl(const QString &url);
    void openFrame(QString url, bool backgroundTrans);
    void onNewAppBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        const QRect &rect,
        const QCefSetting &settings);
    void toHelp();
    void onOpenHelpCenter();
    void onHelpBtnClicked();
    void onShowHowToDownload();
    void onSettingPageShow();
    void onDownloadSettingPageShow();
    void onDownloadingCountChanged(int count);
    void onAllTaskFinished();
    void onShowBallAnimation(QPoint point);
    void onAllLibraryData(QVector<LibraryItemPtr> items);
    void onCheckInvalidFiles();
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int type);
    void onSwitchPrePage();
    void onSwitchNextPage();
    // The middle area's page messages (MainMidWidgetPageMessages.cpp).
    void onWebJsNotify(const QString &key, const QJsonValue &value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class PageMessageArea;

    void buildForm();
    void initPageMessages();
    void initMenuButtons(bool first);
    void connectSignals();
    void refreshBadge();
    void fitMenuToTitles();
    void placeAreas();
    void resizeOpenFrame();
    void resizeAdPosition();
    void creatCefMidToPage();
    void createProductsPage();
    void fitPage(QWidget *page);
    void buildDeferredPage(int step);
    SearchHome *searchHome();
    QList<QWidget *> pages() const;

    QPointer<DataManage> m_dataManage; // the process-wide hub; another middle area may own and delete it
    BallWd *m_ballWd = nullptr;
    QPointer<OpenFrameWebview> m_openFrame;
    int m_downloadIndex = -1;
    QList<int> m_pageHistory;
    QButtonGroup *m_buttonGroup = nullptr;
    int m_downloadingCount = 0;
    QSharedPointer<AdItem> m_leftBarAd;
    QString m_pendingSearchText;
    QTimer m_checkInvalidFilesTimer;
    int m_searchViewMode = 0;
    CefViewWidget *m_midPageView = nullptr;
    CefViewWidget *m_productsView = nullptr;
    int m_sweepDelayMs = 1000;
    bool m_shuttingDown = false;
    QVector<LibraryItemPtr> m_lastSweep;
    // Declared in this order so the dispatcher goes before the area it acts on.
    std::unique_ptr<PageMessageDispatcher::MidArea> m_pageMessageArea;
    std::unique_ptr<PageMessageDispatcher> m_pageMessages;

    // Form.
    QWidget *m_leftWd = nullptr;
    QWidget *m_rightWd = nullptr;
    MenuButton *m_homeBtn = nullptr;
    MenuButton *m_searchBtn = nullptr;
    MenuButton *m_sitesBtn = nullptr;
    MenuButton *m_prodsBtn = nullptr;
    MenuButton *m_eraserBtn = nullptr;
    MenuButton *m_downloadingBtn = nullptr;
    MenuButton *m_downloadedBtn = nullptr;
    QLabel *m_aiLabel = nullptr;
    QLabel *m_separator = nullptr;
    QLabel *m_downloadNumber = nullptr;
    QWidget *m_adWd = nullptr;
    StdLabel *m_adPic = nullptr;
    MusicHomePage *m_homePage = nullptr;
    SearchHome *m_searchHome = nullptr;
    SearchPages *m_searchPage = nullptr;
    CefBrowserWidget *m_sitesWd = nullptr;
    DownloadingWd *m_downloadingWd = nullptr;
    DownloadedMainWd *m_downloadedWd = nullptr;
    QWidget *m_toPageWd = nullptr;
    QWidget *m_productsPageWd = nullptr;
    EraseWatermarkWd *m_eraseWatermarkPage = nullptr;
};
