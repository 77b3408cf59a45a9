/*
 * Builds the main window's middle area: a left column of exclusive menu buttons, a download-count
 * badge and an advert slot, beside a right area where every page lies at the same spot and only
 * the page or pages chosen by a page id are visible. Menu clicks, hub signals, cookie and
 * download-manager signals all end in onSwitchToPage, which takes a bit-mask page id, sets button
 * and page visibility, and keeps a bounded page history that drives the back and forward signals.
 * The search, site-browser and products pages are created only on demand or by the
 * buildDeferredPages chain, and none is created once deleteLaters has set m_shuttingDown. No
 * layout manages the area itself: placeAreas sizes both columns and every built page on each
 * resize and whenever fitMenuToTitles widens the menu. The library records, requested by a delayed
 * call in the constructor, arrive through onAllLibraryData and are split between the downloading
 * and downloaded views.
 */
#include "mainwindow/MainMidWidget.h"

#include "account/User.h"
#include "common/SystemHelpers.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DownloadCompleteTips.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadingWd.h"
#include "mainwindow/EraseWatermarkWd.h"
#include "mainwindow/HowToDownload10.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/MusicHomePage.h"
#include "search/SearchHome.h"
#include "search/SearchPages.h"
#include "search/WebParseWd.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "setting/SettingDialog.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefCookiesManage.h"
#include "web/CefViewWidget.h"
#include "web/JsArgument.h"
#include "web/MultiCefBrowser.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/BallWd.h"
#include "widgets/MenuButton.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// Addresses from pages and the advert feed open only when they are web addresses.
bool isWebUrl(const QString &url)
{
    const QString scheme = QUrl(url, QUrl::TolerantMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The title stays untranslated in the table and is only marked for extraction, so applyEntry can
// translate it again after a language change; normal and checked are the two icon states.
struct MenuEntry {
    const char *title;
    const char *normal;
    const char *checked;
};

const MenuEntry kHome = {QT_TRANSLATE_NOOP("MainMidWidget", "Home"),
    ":/image/home_menu/home@2x.png",
    ":/image/home_menu/home_active@2x.png"};
const MenuEntry kSearch = {QT_TRANSLATE_NOOP("MainMidWidget", "Search"),
    ":/image/home_menu/Search@2x.png",
    ":/image/home_menu/Search_active@2x.png"};
const MenuEntry kSites = {QT_TRANSLATE_NOOP("MainMidWidget", "Browse"),
    ":/image/home_menu/Sites@2x.png",
    ":/image/home_menu/Sites_active@2x.png"};
const MenuEntry kProducts = {QT_TRANSLATE_NOOP("MainMidWidget", "Products"),
    ":/image/home_menu/Products.png",
    ":/image/home_menu/Products_active.png"};
// The eraser entry reuses the downloading entry's two icons.
const MenuEntry kEraser = {QT_TRANSLATE_NOOP("MainMidWidget", "Erase Watermark"),
    ":/image/home_menu/Downloading@2x.png",
    ":/image/home_menu/Downloading_active@2x.png"};
const MenuEntry kDownloading = {QT_TRANSLATE_NOOP("MainMidWidget", "Downloading"),
    ":/image/home_menu/Downloading@2x.png",
    ":/image/home_menu/Downloading_active@2x.png"};
const MenuEntry kDownloaded = {QT_TRANSLATE_NOOP("MainMidWidget", "Downloaded"),
    ":/image/home_menu/Downloaded@2x.png",
    ":/image/home_menu/Downloaded_active@2x.png"};

// The translation context must match the one used in QT_TRANSLATE_NOOP, or the lookup finds
// nothing and the source text is shown.
void applyEntry(MenuButton *button, const MenuEntry &entry)
{
    button->setTitle(QCoreApplication::translate("MainMidWidget", entry.title));
    button->setIcon(QPixmap(QLatin1String(entry.normal)), QPixmap(QLatin1String(entry.checked)));
}
} // namespace

MainMidWidget::MainMidWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainMidWidget"));
    // The size is set before buildForm, because buildForm derives the left column's first height
    // from height().
    resize(693, 487);
    m_dataManage = DataManage::Instance();
    // window() here is whatever top-level widget the parent chain gives at construction time.
    m_dataManage->setMainWin(window());
    CefCookiesManage::Instance()->initAllCookies();

    // The buttons must exist before BallWd is bound to the downloading entry and before titles,
    // widths and connections are applied to them.
    buildForm();
    m_ballWd = new BallWd(this);
    m_ballWd->init(m_downloadingBtn);
    m_prodsBtn->setVisible(AppUrl::Instance()->showProductTab());
    // While hidden, the eraser entry is skipped when fitMenuToTitles measures widths.
    m_eraserBtn->hide();
    initMenuButtons(true);
    // Titles are applied first, because the widths are measured from the translated title text.
    fitMenuToTitles();

    connectSignals();
    // The advert stays hidden until onAdInfoUpdate supplies a LeftBar item; resizeAdPosition then
    // shows it.
    m_adWd->hide();

    // With insertQueue false the first page is not recorded, so neither history signal is emitted
    // yet.
    onSwitchToPage(PAGE_HOME, false);

    // The download manager answers its load of all records with sAllLibraryData (onAllLibraryData).
    QTimer::singleShot(500, this, [this] {
        User::Instance()->init();
        if (m_dataManage) {
            m_dataManage->allLibrarys();
        }
    });

    // Every minute; onCheckInvalidFiles only acts while nothing is downloading.
    m_checkInvalidFilesTimer.setInterval(60000);
    connect(&m_checkInvalidFilesTimer, &QTimer::timeout, this, &MainMidWidget::onCheckInvalidFiles);
    m_checkInvalidFilesTimer.start();
    // creatCefMidToPage and createProductsPage add their views through layout(), so both
    // containers need these layouts before either view is created.
    auto *toPageLayout = new QVBoxLayout(m_toPageWd);
    toPageLayout->setContentsMargins(0, 0, 0, 0);
    auto *productsLayout = new QVBoxLayout(m_productsPageWd);
    productsLayout->setContentsMargins(0, 0, 0, 0);
}

MainMidWidget::~MainMidWidget() = default;

// Creates the widgets but gives the middle area no layout; placeAreas positions the two columns by
// hand.
void MainMidWidget::buildForm()
{
    m_leftWd = new QWidget(this);
    m_leftWd->setObjectName(QStringLiteral("mid_leftwd"));
    m_leftWd->setAttribute(Qt::WA_StyledBackground);
    m_leftWd->setMinimumWidth(170);
    m_leftWd->setStyleSheet(QStringLiteral("QWidget#mid_leftwd { background: #F1F4F8; }"));
    // This first height comes from the 693x487 size; placeAreas later stretches the column to the
    // area's real height.
    m_leftWd->setGeometry(0, 0, 170, height() - 1);
    auto *left = new QVBoxLayout(m_leftWd);
    left->setSpacing(12);
    left->setContentsMargins(0, 16, 0, 0);

    // Each button is appended to the column as it is created, so the order of these calls is the
    // order from top to bottom.
    auto menuButton = [this, left](const char *name) {
        auto *button = new MenuButton(m_leftWd);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(160, 30);
        left->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    m_homeBtn = menuButton("mid_homebtn");
    m_searchBtn = menuButton("mid_searchbtn");
    m_sitesBtn = menuButton("mid_sitesbtn");
    m_prodsBtn = menuButton("mid_prodsbtn");
    // The stretch pushes the 36x24 label to the entry's right edge; fitMenuToTitles reserves that
    // width plus 8 px.
    auto *prodsLayout = new QHBoxLayout(m_prodsBtn);
    prodsLayout->setSpacing(8);
    prodsLayout->setContentsMargins(8, 8, 8, 8);
    prodsLayout->addStretch(1);
    m_aiLabel = new QLabel(m_prodsBtn);
    m_aiLabel->setObjectName(QStringLiteral("ai_label"));
    m_aiLabel->setFixedSize(36, 24);
    m_aiLabel->setScaledContents(true);
    m_aiLabel->setAlignment(Qt::AlignCenter);
    m_aiLabel->setPixmap(QPixmap(QStringLiteral(":/image/home_menu/ai.png")));
    prodsLayout->addWidget(m_aiLabel);
    m_eraserBtn = menuButton("mid_eraserbtn");

    // A 160x9 box centres a 108x1 grey line between the page entries and the download entries.
    auto *separator = new QWidget(m_leftWd);
    separator->setFixedSize(160, 9);
    auto *separatorLayout = new QHBoxLayout(separator);
    separatorLayout->setSpacing(0);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    m_separator = new QLabel(separator);
    m_separator->setObjectName(QStringLiteral("label"));
    m_separator->setFixedSize(108, 1);
    m_separator->setStyleSheet(QStringLiteral("background: #E6E6E6;"));
    separatorLayout->addWidget(m_separator);
    left->addWidget(separator, 0, Qt::AlignHCenter);

    m_downloadingBtn = menuButton("mid_downloadingbtn");
    // The stretch pins the 22x22 badge to the right with a 5 px margin, and fitMenuToTitles counts
    // these same numbers.
    auto *badgeLayout = new QHBoxLayout(m_downloadingBtn);
    badgeLayout->setSpacing(0);
    badgeLayout->setContentsMargins(5, 5, 5, 5);
    badgeLayout->addStretch(1);
    m_downloadNumber = new QLabel(m_downloadingBtn);
    m_downloadNumber->setObjectName(QStringLiteral("mid_download_number"));
    m_downloadNumber->setFixedSize(22, 22);
    m_downloadNumber->setAlignment(Qt::AlignCenter);
    badgeLayout->addWidget(m_downloadNumber);
    m_downloadedBtn = menuButton("mid_downloadedbtn");
    // The trailing stretch keeps every entry packed at the top.
    left->addStretch(1);

    // Placed by the advert's own geometry (resizeAdPosition), not by the menu's layout.
    m_adWd = new QWidget(m_leftWd);
    m_adWd->setObjectName(QStringLiteral("mid_adwd"));
    auto *adLayout = new QHBoxLayout(m_adWd);
    adLayout->setSpacing(6);
    adLayout->setContentsMargins(0, 0, 0, 0);
    m_adPic = new StdLabel(m_adWd);
    m_adPic->setObjectName(QStringLiteral("mid_adpic"));
    m_adPic->setScaledContents(true);
    m_adPic->setCursor(Qt::PointingHandCursor);
    adLayout->addWidget(m_adPic);

    // Pages in the right area are placed at (0,0) at its full size by fitPage and placeAreas;
    // visibility alone decides which one shows.
    m_rightWd = new QWidget(this);
    m_rightWd->setObjectName(QStringLiteral("mid_rightwd"));
    m_homePage = new MusicHomePage(m_rightWd);
    m_homePage->setObjectName(QStringLiteral("mid_home_page"));
    // Every site page gets its parse panel, the first one (made with the site browser) included.
    MultiCefBrowser::setParsePanelMaker([](MultiCefBrowser *page) { WebParseWd::attachTo(page); });
    m_downloadingWd = new DownloadingWd(m_rightWd);
    m_downloadingWd->setObjectName(QStringLiteral("mid_downloadingwd"));
    m_downloadedWd = new DownloadedMainWd(m_rightWd);
    m_downloadedWd->setObjectName(QStringLiteral("main_downloadedwd"));
    m_toPageWd = new QWidget(m_rightWd);
    m_toPageWd->setObjectName(QStringLiteral("mid_topage_wd"));
    m_productsPageWd = new QWidget(m_rightWd);
    m_productsPageWd->setObjectName(QStringLiteral("mid_products_page_wd"));
    m_eraseWatermarkPage = new EraseWatermarkWd(m_rightWd);
    m_eraseWatermarkPage->setObjectName(QStringLiteral("mid_erase_watermark_page"));
    // onSwitchToPage hides this page on every switch, whatever the id.
    m_eraseWatermarkPage->hide();
}

// Lists only the pages built so far; lazily created ones stay null until first use, so placeAreas
// never resizes a null page.
QList<QWidget *> MainMidWidget::pages() const
{
    QList<QWidget *> built;
    for (QWidget *page : {static_cast<QWidget *>(m_homePage),
             static_cast<QWidget *>(m_searchHome),
             static_cast<QWidget *>(m_searchPage),
             static_cast<QWidget *>(m_sitesWd),
             static_cast<QWidget *>(m_downloadingWd),
             static_cast<QWidget *>(m_downloadedWd),
             m_toPageWd,
             m_productsPageWd,
             static_cast<QWidget *>(m_eraseWatermarkPage)}) {
        if (page) {
            built.append(page);
        }
    }
    return built;
}

// Creates the page once, hidden and already fitted, because a page built after the last resize
// would otherwise keep a zero size. After shutdown it returns whatever exists, possibly null, so
// callers must check.
SearchHome *MainMidWidget::searchHome()
{
    if (!m_searchHome && !m_shuttingDown) {
        m_searchHome = new SearchHome(m_rightWd);
        m_searchHome->setObjectName(QStringLiteral("mid_search_home"));
        m_searchHome->hide();
        fitPage(m_searchHome);
    }
    return m_searchHome;
}

CefBrowserWidget *MainMidWidget::sitesBrowser()
{
    // Connections are made only in the creating branch, so repeated calls never duplicate them.
    if (!m_sitesWd && !m_shuttingDown) {
        m_sitesWd = new CefBrowserWidget(m_rightWd);
        m_sitesWd->setObjectName(QStringLiteral("mid_siteswd"));
        m_sitesWd->hide();
        fitPage(m_sitesWd);
        connect(m_sitesWd, &CefBrowserWidget::switchToHome, this, &MainMidWidget::onSwitchToHome);
        connect(m_sitesWd, &CefBrowserWidget::switchToDownloadView, this, &MainMidWidget::onSwitchToDownloadView);
        connect(m_sitesWd, &CefBrowserWidget::switchToSitePage, this, &MainMidWidget::onSwitchToSitePage);
        connect(m_sitesWd, &CefBrowserWidget::showHelp, this, &MainMidWidget::onHelpBtnClicked);
    }
    return m_sitesWd;
}

// Lazy like searchHome; it also forwards the page's sHideSuggestions signal as this area's own.
SearchPages *MainMidWidget::searchPages()
{
    if (!m_searchPage && !m_shuttingDown) {
        m_searchPage = new SearchPages(m_rightWd);
        m_searchPage->setObjectName(QStringLiteral("mid_search_page"));
        m_searchPage->hide();
        fitPage(m_searchPage);
        connect(m_searchPage, &SearchPages::sHideSuggestions, this, &MainMidWidget::sHideSuggestions);
    }
    return m_searchPage;
}

// May return null once shutdown has begun and the view was never built.
CefViewWidget *MainMidWidget::productsView()
{
    createProductsPage();
    return m_productsView;
}

void MainMidWidget::buildDeferredPages()
{
    buildDeferredPage(0);
}

// Builds one page per step in the order search home, search results, site browser, products, then
// stops. Example: step 2 builds the site browser and queues step 3, which builds products and does
// not queue step 4. Each creator returns early when its page exists, so pages built on demand are
// left as they are.
void MainMidWidget::buildDeferredPage(int step)
{
    // Each step runs on its own turn of the loop; a page built on demand meanwhile is left as it is. Once the area is
    // being shut down (its browser views stopped), nothing more is built.
    QTimer::singleShot(0, this, [this, step] {
        if (m_shuttingDown) {
            return;
        }
        switch (step) {
        case 0:
            searchHome();
            break;
        case 1:
            searchPages();
            break;
        case 2:
            sitesBrowser();
            break;
        default:
            createProductsPage();
            return;
        }
        buildDeferredPage(step + 1);
    });
}

// Gives a page the right area's current size at (0,0).
void MainMidWidget::fitPage(QWidget *page)
{
    page->setGeometry(0, 0, m_rightWd->width(), m_rightWd->height());
}

// With first false only titles and icons are re-applied, for a language change; the button group
// is made once, on the first call.
void MainMidWidget::initMenuButtons(bool first)
{
    applyEntry(m_homeBtn, kHome);
    applyEntry(m_searchBtn, kSearch);
    applyEntry(m_sitesBtn, kSites);
    applyEntry(m_prodsBtn, kProducts);
    applyEntry(m_eraserBtn, kEraser);
    applyEntry(m_downloadingBtn, kDownloading);
    applyEntry(m_downloadedBtn, kDownloaded);
    if (!first) {
        return;
    }
    // The exclusive group lets only one of the seven entries, the hidden eraser included, stay
    // checked at a time.
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    for (MenuButton *button :
        {m_homeBtn, m_searchBtn, m_sitesBtn, m_prodsBtn, m_eraserBtn, m_downloadingBtn, m_downloadedBtn}) {
        m_buttonGroup->addButton(button);
    }
    m_downloadingBtn->setNumberPosition(QRect(139, 10, 24, 13));
    // The badge starts hidden; refreshBadge shows it once a positive count arrives.
    m_downloadNumber->hide();
    m_homeBtn->setChecked(true);
}

void MainMidWidget::connectSignals()
{
    // These five share one slot that tells them apart by sender(); sites and products have their
    // own slots, which also send an analytics event.
    for (MenuButton *button : {m_homeBtn, m_searchBtn, m_eraserBtn, m_downloadingBtn, m_downloadedBtn}) {
        connect(button, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    }
    connect(m_sitesBtn, &QPushButton::clicked, this, &MainMidWidget::onSitesBtnClicked);
    connect(m_prodsBtn, &QPushButton::clicked, this, &MainMidWidget::onProductsBtnClicked);
    // Lets a delayed emit of sSwitchToPage, as in onNewAppBrowser, reach onSwitchToPage.
    connect(this, &MainMidWidget::sSwitchToPage, this, &MainMidWidget::onSwitchToPage);
    initPageMessages();

    Pages *pagesHub = Pages::Instance();
    connect(pagesHub, &Pages::sBrowseFirstPage, this, &MainMidWidget::onViewBrowserFirstPage);
    connect(pagesHub, &Pages::sOpenFrameUrl, this, &MainMidWidget::onOpenFrameUrl);
    connect(pagesHub, &Pages::sGotoHome, this, &MainMidWidget::onGotoHome);
    connect(pagesHub, &Pages::sGotoDownloaded, this, &MainMidWidget::onGotoDownloaded);
    connect(pagesHub, &Pages::sGotoHelp, this, &MainMidWidget::toHelp);
    connect(pagesHub, &Pages::sShowSettingPage, this, &MainMidWidget::onSettingPageShow);
    connect(pagesHub, &Pages::sShowDownloadSettingPage, this, &MainMidWidget::onDownloadSettingPageShow);
    connect(pagesHub, &Pages::sSearchPlaylistUrl, this, &MainMidWidget::updateSearchKeyWord);
    connect(pagesHub, &Pages::sBrowseUrl, this, &MainMidWidget::onViewSourceLink);

    connect(m_homePage, &MusicHomePage::searchKeywordOrUrl, this, &MainMidWidget::searchKeyword);
    connect(m_homePage, &MusicHomePage::updateSearchKeyWord, this, &MainMidWidget::updateSearchKeyWord);
    connect(m_homePage, &MusicHomePage::sHomeHowToDownload, this, &MainMidWidget::onShowHowToDownload);

    // The running count feeds the badge and the condition in onCheckInvalidFiles.
    connect(m_downloadingWd, &DownloadingWd::sDownloadingCountChanged, this, &MainMidWidget::onDownloadingCountChanged);

    connect(m_dataManage, &DataManage::sShowBallAnimation, this, &MainMidWidget::onShowBallAnimation);
    connect(m_dataManage, &DataManage::sAllLibraryData, this, &MainMidWidget::onAllLibraryData);
    connect(m_dataManage, &DataManage::sViewSourceLink, this, &MainMidWidget::onViewSourceLink);
    connect(m_dataManage, &DataManage::sAllTaskComplete, this, &MainMidWidget::onAllTaskFinished);

    CefCookiesManage *cookies = CefCookiesManage::Instance();
    connect(cookies, &CefCookiesManage::toPage, this, &MainMidWidget::onToPage);
    connect(cookies, &CefCookiesManage::toWebLogin, this, &MainMidWidget::onToWebLogin);
    connect(cookies, &CefCookiesManage::toDownloadingWindow, this, &MainMidWidget::onGotoDownloading);

    // Every use in this class checks CefBridge::Instance() for null before calling it.
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::sNewAppBrowser, this, &MainMidWidget::onNewAppBrowser);
    }
    connect(Ad::Instance(), &Ad::sAdInfoUpdate, this, &MainMidWidget::onAdInfoUpdate);
    connect(m_adPic, &StdLabel::sClicked, this, &MainMidWidget::onAdPicClicked);
    connect(User::Instance(), &User::sUserInfoUpdate, this, &MainMidWidget::onUserInfoUpdate);
}

// pageId is a bit mask: most buttons and pages test single bits with &, so one id can light a
// button and show a page that belong to different entries, while products must match exactly.
// Example: PAGE_EXTRA_WEB checks the search button and shows m_toPageWd. PAGE_USER returns before
// anything changes.
void MainMidWidget::onSwitchToPage(int pageId, bool insertQueue)
{
    AutoCloseFloatTip::closeHowToDownloadToolTip();
    AutoCloseFloatTip::closeBatchDownloadToolTip();
    if (pageId == PAGE_USER) {
        return;
    }
    // Page history in the bridge is turned off for every page except the two search-suggestion
    // ids.
    if (pageId != PAGE_SEARCH_ASSOCIATE && pageId != PAGE_SEARCH_HISTORY) {
        if (CefBridge *bridge = CefBridge::Instance()) {
            bridge->setShowCurrentPageHistory(pageId, false);
        }
    }

    m_homeBtn->setChecked(pageId & PAGE_HOME);
    m_searchBtn->setChecked(pageId & (PAGE_SEARCH | PAGE_EXTRA_WEB));
    m_sitesBtn->setChecked(pageId & PAGE_SITES_BROWSER);
    m_prodsBtn->setChecked(pageId == PAGE_PRODUCTS);
    m_downloadingBtn->setChecked(pageId & PAGE_DOWNLOADING);
    m_downloadedBtn->setChecked(pageId & PAGE_DOWNLOADED);

    // The analytics event fires only when the advertisement object's "open" value is nonzero.
    if ((pageId & PAGE_DOWNLOADED) && AppUrl::Instance()->getAdvertisementObj().value(QStringLiteral("open")).toInt()) {
        GAnalytics::instance()->sendEvent(QStringLiteral("ad_view_downloaded_anchor"));
    }

    m_downloadingWd->setVisible(pageId & PAGE_DOWNLOADING);
    m_downloadedWd->setVisible(pageId & PAGE_DOWNLOADED);
    // Showing the sites page creates the browser if needed, but hiding it never creates it.
    if (pageId & PAGE_SITES_BROWSER) {
        if (CefBrowserWidget *sites = sitesBrowser()) {
            sites->show();
        }
    } else if (m_sitesWd) {
        m_sitesWd->hide();
    }
    m_toPageWd->setVisible(pageId & PAGE_EXTRA_WEB);
    // The products view is created before its container becomes visible.
    if (pageId == PAGE_PRODUCTS) {
        createProductsPage();
    }
    m_productsPageWd->setVisible(pageId == PAGE_PRODUCTS);
    m_eraseWatermarkPage->hide();
    // Mode 1 shows the results page; any other mode shows the search home. In both cases the other
    // page is hidden only if it already exists.
    if (m_searchViewMode == 1) {
        if (SearchPages *results = searchPages()) {
            results->setVisible(pageId & PAGE_SEARCH);
        }
        if (m_searchHome) {
            m_searchHome->hide();
        }
    } else {
        // searchHome() is called only when the search bit is set, so a switch to another page
        // never builds it.
        if (SearchHome *home = (pageId & PAGE_SEARCH) ? searchHome() : nullptr) {
            home->show();
        } else if (m_searchHome) {
            m_searchHome->hide();
        }
        if (m_searchPage) {
            m_searchPage->hide();
        }
    }
    m_homePage->setVisible(pageId & PAGE_HOME);

    if (pageId & PAGE_SITES_BROWSER) {
        // The flag is cleared before the guide opens, so the guide appears on the first visit
        // only, while the tooltip near the area's top-right corner shows on every visit.
        if (Config::Instance()->getShowSitesDownloadTip()) {
            Config::Instance()->setShowSitesDownloadTip(false);
            onHelpBtnClicked();
        }
        AutoCloseFloatTip::showHowToDownloadToolTip(mapToGlobal(QPoint(width() - 8, 0)));
    }

    // Recording moves the id to the end without duplicates and drops the oldest past
    // kMaxPageHistory. Example: [HOME, SEARCH, SITES] then SEARCH gives [HOME, SITES, SEARCH],
    // index 2, so hasPreQueue is true and hasBackQueue is false.
    if (insertQueue) {
        m_pageHistory.removeAll(pageId);
        m_pageHistory.append(pageId);
        while (m_pageHistory.size() > kMaxPageHistory) {
            m_pageHistory.removeFirst();
        }
    }
    // An id that was not recorded and is absent from the history gives -1 and emits nothing, so
    // both signals keep their last values.
    const int index = m_pageHistory.indexOf(pageId);
    if (index >= 0) {
        emit hasPreQueue(index > 0);
        emit hasBackQueue(index < m_pageHistory.size() - 1);
    }
}

void MainMidWidget::onToPage(int pageId)
{
    onSwitchToPage(pageId, false);
}

// A sender that is none of the four matched buttons switches nothing.
void MainMidWidget::onSwitchBtnClicked()
{
    QObject *button = sender();
    if (button == m_homeBtn) {
        onSwitchToPage(PAGE_HOME, true);
    } else if (button == m_searchBtn) {
        onSwitchToPage(PAGE_SEARCH, true);
    } else if (button == m_downloadingBtn) {
        CefBridge::collectGaEvent(GA_LIB_DOWNLOADING, QString());
        onSwitchToPage(PAGE_DOWNLOADING, true);
    } else if (button == m_downloadedBtn) {
        CefBridge::collectGaEvent(static_cast<GA_EVENT_TYPE>(9), QString());
        onSwitchToPage(PAGE_DOWNLOADED, true);
    }
}

void MainMidWidget::onSitesBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("browse_view"));
    onSwitchToPage(PAGE_SITES_BROWSER, true);
}

void MainMidWidget::onProductsBtnClicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("product_view"));
    onSwitchToPage(PAGE_PRODUCTS, true);
}

// The onSwitchTo handlers record the page in history; the onGoto handlers below switch the same
// way without recording it.
void MainMidWidget::onSwitchToHome()
{
    onSwitchToPage(PAGE_HOME, true);
}

void MainMidWidget::onGotoHome()
{
    onSwitchToPage(PAGE_HOME, false);
}

void MainMidWidget::onSwitchToDownloadView()
{
    onSwitchToPage(PAGE_DOWNLOADING, true);
}

void MainMidWidget::onGotoDownloading()
{
    onSwitchToPage(PAGE_DOWNLOADING, false);
}

void MainMidWidget::onGotoDownloaded()
{
    onSwitchToPage(PAGE_DOWNLOADED, false);
}

void MainMidWidget::onSwitchToSitePage()
{
    onSwitchToPage(PAGE_SITES_BROWSER, true);
}

void MainMidWidget::onViewBrowserFirstPage()
{
    onSwitchToPage(PAGE_SITES_BROWSER, true);
}

// The URL is loaded first, which also creates the browser on first use, and then the sites page is
// shown and recorded.
void MainMidWidget::onViewSourceLink(QString url, bool bNew)
{
    if (CefBrowserWidget *sites = sitesBrowser()) {
        sites->loadUrl(url, bNew);
    }
    onSwitchToPage(PAGE_SITES_BROWSER, true);
}

// Here the page is switched first and not recorded, and the URL is loaded with the second argument
// true, whatever the caller passes.
void MainMidWidget::onToWebLogin(QString url)
{
    onSwitchToPage(PAGE_SITES_BROWSER, false);
    if (CefBrowserWidget *sites = sitesBrowser()) {
        sites->loadUrl(url, true);
    }
}

// The raw keyword is stored before the switch; the percent-encoded text is decoded through QUrl
// before it is passed to the page script.
void MainMidWidget::onSearchKeyword(QString keyword)
{
    m_pendingSearchText = keyword;
    onSwitchToPage(PAGE_SEARCH, true);
    const QString decoded = QUrl::fromEncoded(keyword.toUtf8()).toString();
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->runJsEx(-1, PAGE_SEARCH, JsArgument::call(QStringLiteral("window.searchResult"), {decoded}), false);
    }
}

void MainMidWidget::onOpenFrameUrl(const QString &url)
{
    openFrame(url, false);
}

// Any URL shorter than 10 characters is ignored. The frame is created as a child, then turned into
// a parentless top-level window; with backgroundTrans the kept frame stays hidden and a second,
// self-deleting frame runs through DialogRunner.
void MainMidWidget::openFrame(QString url, bool backgroundTrans)
{
    if (url.size() < 10) {
        return;
    }
    // Only the last framed window is kept; an earlier one would otherwise stay registered as an app page.
    if (m_openFrame) {
        // The previous frame is closed first and only deleted on a later event-loop turn.
        m_openFrame->onCloseBtnClicked();
        m_openFrame->deleteLater();
    }
    m_openFrame = new OpenFrameWebview(this, false);
    m_openFrame->loadUrl(url, backgroundTrans);
    m_openFrame->setWindowFlags(m_openFrame->windowFlags() | Qt::Window);
    m_openFrame->setParent(nullptr, m_openFrame->windowFlags());
    // Without a parent the window is no longer freed with the area.
    connect(this, &QObject::destroyed, m_openFrame, &QObject::deleteLater);
    resizeOpenFrame();
    if (backgroundTrans) {
        m_openFrame->hide();
        auto *overlay = new OpenFrameWebview(this, false);
        overlay->setAttribute(Qt::WA_DeleteOnClose);
        overlay->loadUrl(url, true);
        DialogRunner::exec(overlay);
        return;
    }
    m_openFrame->show();
}

// A child frame fills its parent, reaching 30 px above and 30 px below it unless the window is
// full screen. A parentless frame is placed in screen coordinates instead. Example: y()=60 and
// height 500 give top 108, a rect starting 108 px above this area, height 650+70=720, then 30 px
// higher and 780 tall when not full screen.
void MainMidWidget::resizeOpenFrame()
{
    if (!m_openFrame) {
        return;
    }
    const bool fullScreen = window()->isFullScreen();
    if (QWidget *parent = m_openFrame->parentWidget()) {
        m_openFrame->setGeometry(fullScreen ? QRect(0, 0, parent->width(), parent->height())
                                            : QRect(0, -30, parent->width(), parent->height() + 60));
        return;
    }
    const int top = y() + 48;
    const QPoint global = mapToGlobal(QPoint(0, -top));
    QRect rect(global.x(), global.y(), width(), qMax(height(), 650) + 70);
    if (!fullScreen) {
        rect = QRect(rect.x(), rect.y() - 30, rect.width(), rect.height() + 60);
    }
    m_openFrame->setGeometry(rect);
}

// Non-web schemes are refused. When the main window is active, the page opens in the site browser
// and the sites page is shown 500 ms later; otherwise it opens in a separate self-deleting
// top-level frame.
void MainMidWidget::onNewAppBrowser(qint64 sourceFrameId,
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
    if (!isWebUrl(url)) {
        qCWarning(lcMainWindow) << "new window refused for scheme" << QUrl(url).scheme();
        return;
    }
    if (QApplication::activeWindow() == window()) {
        qCDebug(lcMainWindow) << "top win";
        QTimer::singleShot(500, this, [this] { emit sSwitchToPage(PAGE_SITES_BROWSER, true); });
        QCefSetting setting = settings;
        if (CefBrowserWidget *sites = sitesBrowser()) {
            sites->CreateCefView(url, setting);
        }
        return;
    }
    auto *frame = new OpenFrameWebview(this, false);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->loadUrl(url, false);
    frame->setParent(nullptr, frame->windowFlags() | Qt::Window);
    connect(this, &QObject::destroyed, frame, &QObject::deleteLater);
    frame->show();
}

// Built once, at about:blank; goMidToPage navigates it. Without a bridge the view is still shown,
// but it gets no web-call connection, page id or app-page registration.
void MainMidWidget::creatCefMidToPage()
{
    if (m_midPageView || m_shuttingDown) {
        return;
    }
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    m_midPageView = new CefViewWidget(QStringLiteral("about:blank"), &setting, PAGE_EXTRA_WEB, m_toPageWd);
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(m_midPageView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        m_midPageView->setPageId(bridge->newWebSiteViewPage(false));
        m_toPageWd->layout()->addWidget(m_midPageView);
        bridge->addAppPage(m_midPageView);
    } else {
        m_toPageWd->layout()->addWidget(m_midPageView);
    }
}

// Unlike the help view, this one loads the products URL as soon as it is created.
void MainMidWidget::createProductsPage()
{
    if (m_productsView || m_shuttingDown) {
        return;
    }
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    m_productsView = new CefViewWidget(CefBridge::getUrl(PAGE_PRODUCTS), &setting, PAGE_PRODUCTS, m_productsPageWd);
    m_productsPageWd->layout()->addWidget(m_productsView);
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(m_productsView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        m_productsView->setPageId(bridge->newWebSiteViewPage(false));
        bridge->addAppPage(m_productsView);
    }
}

// Returns silently when the view could not be built, which happens after shutdown.
void MainMidWidget::goMidToPage(const QString &url, int customPageId)
{
    creatCefMidToPage();
    if (!m_midPageView) {
        return;
    }
    m_midPageView->setCustomPageId(customPageId);
    m_midPageView->navigateToUrl(url);
}

// When an OEM help page is configured, it opens in the system browser or in the in-app browse
// page, depending on configuration. Otherwise the extra-web page is shown without being recorded,
// and the shared view navigates to the help URL tagged with PAGE_HELP.
void MainMidWidget::toHelp()
{
    AppUrl *urls = AppUrl::Instance();
    if (urls->useOemSitePage()) {
        const QString url = urls->oemHelpCenterPage();
        if (urls->useSysBrowseOemSitePage()) {
            open_url(url);
        } else {
            Pages::Instance()->browseUrl(url, false);
        }
        return;
    }
    onSwitchToPage(PAGE_EXTRA_WEB, false);
    goMidToPage(CefBridge::getUrl(PAGE_HELP), PAGE_HELP);
}

void MainMidWidget::onOpenHelpCenter()
{
    toHelp();
}

// A new guide is made on each call. The second line depends on the application name from AppInfo,
// and calling sitesBrowser() builds the browser if it does not exist yet.
void MainMidWidget::onHelpBtnClicked()
{
    auto *guide = new HowToDownloadForSites10(this);
    guide->setLabel1Text(tr("Go to the website that interests you."));
    const QString appName = AppInfo::Instance()->appName();
    if (appName == QLatin1String("Clipvane") || appName == QLatin1String("Drevant")) {
        guide->setLabel2Text(tr("Play the video or music you want to download."));
    } else if (appName == QLatin1String("Quadrove") || appName == QLatin1String("Pimbly")) {
        guide->setLabel2Text(tr("Play the video you want to download."));
    } else {
        guide->setLabel2Text(tr("Play the music or video you want to download."));
    }
    guide->setLabel3Text(tr("Click Download and select the quality."));
    CefBrowserWidget *sites = sitesBrowser();
    // Without a site browser or a current page the guide gets no help-button rect.
    if (MultiCefBrowser *page = sites ? sites->currentWebWd() : nullptr) {
        guide->setHelpBtnRect(page->getHelpBtnRect());
    }
    guide->show();
}

void MainMidWidget::onShowHowToDownload()
{
    auto *guide = new HowToDownload10(this);
    connect(guide, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
    guide->show();
}

void MainMidWidget::onSettingPageShow()
{
    SettingDialog dialog(this);
    // Centres the dialog over this area and 24 px higher. Example: an 800x600 area and a 400x300
    // dialog give local (200,126); the dialog is destroyed when exec returns.
    dialog.move(mapToGlobal(QPoint(width() / 2 - dialog.width() / 2, height() / 2 - dialog.height() / 2 - 24)));
    dialog.toGeneralPage();
    DialogRunner::exec(&dialog);
}

void MainMidWidget::onDownloadSettingPageShow()
{
    // Over the whole window, where the dialog shell centres it.
    SettingDialog dialog(window());
    dialog.onNavDownloadClicked(true);
    DialogRunner::exec(&dialog);
}

void MainMidWidget::onDownloadingCountChanged(int count)
{
    m_downloadingCount = count;
    refreshBadge();
}

// A count of zero or less hides the badge. Example: 7 shows "7" at 12 px and 150 shows "99+" at 10
// px; the text colour is dark for three application names and white for every other.
void MainMidWidget::refreshBadge()
{
    const int count = m_downloadingCount;
    if (count <= 0) {
        m_downloadNumber->hide();
        return;
    }
    m_downloadNumber->setText(count >= 100 ? QStringLiteral("99+") : QString::number(count));
    const QString appName = AppInfo::Instance()->appName();
    const bool darkText = appName == QLatin1String("Pimbly") || appName == QLatin1String("Zorvial")
        || appName == QLatin1String("Quadrove");
    const QString textColor = darkText ? QStringLiteral("rgba(16, 20, 23, 1)") : QStringLiteral("#FFFFFF");
    const QString style = count < 100
        ? QStringLiteral(
            "background-color: %1; border-radius: 11px;  font-size: 12px; font-family: 'Open Sans';color: %2")
        : QStringLiteral(
            "background-color: %1; border-radius: 11px;  font-size: 10px;font-family: 'Open Sans'; color: %2");
    m_downloadNumber->setStyleSheet(style.arg(AppColor::Instance()->badge(), textColor));
    // Its entry is wide enough for it right of the title in every language (fitMenuToTitles): it stays where the
    // entry's layout puts it, never over the title.
    m_downloadNumber->show();
}

// Each visible entry needs its title's x plus its text advance plus 8 px. Example: title at x 40
// and a 90 px advance need 138; the downloading entry adds 6+22+5-8=25 for 163, so every entry
// becomes 163 wide and the column 173.
void MainMidWidget::fitMenuToTitles()
{
    // The menu is as wide as its longest title needs, the downloading entry's title with the count badge to its
    // right; never narrower than its 160 px entries in a 170 px column.
    int entryWidth = 160;
    for (MenuButton *button :
        {m_homeBtn, m_searchBtn, m_sitesBtn, m_prodsBtn, m_eraserBtn, m_downloadingBtn, m_downloadedBtn}) {
        if (button->isHidden()) {
            continue;
        }
        QLabel *title = button->titleLabel();
        // Polishing first applies the stylesheet font, so the measured advance matches the drawn
        // text.
        title->ensurePolished();
        int need = title->x() + title->fontMetrics().horizontalAdvance(title->text()) + 8;
        if (button == m_downloadingBtn) {
            // The badge's layout keeps 5 px to the right edge; 6 px between title and badge.
            need += 6 + m_downloadNumber->width() + 5 - 8;
        } else if (button == m_prodsBtn) {
            need += m_aiLabel->width() + 8;
        }
        entryWidth = qMax(entryWidth, need);
    }
    for (MenuButton *button :
        {m_homeBtn, m_searchBtn, m_sitesBtn, m_prodsBtn, m_eraserBtn, m_downloadingBtn, m_downloadedBtn}) {
        button->setMinimumWidth(entryWidth);
    }
    // Areas are placed again only when the column width actually changes.
    const int columnWidth = qMax(170, entryWidth + 10);
    if (columnWidth != m_leftWd->width()) {
        m_leftWd->setMinimumWidth(columnWidth);
        m_leftWd->resize(columnWidth, m_leftWd->height());
        placeAreas();
    }
}

// Nothing shows when the notification setting is off. The tip is a parentless, self-deleting
// window whose check action restores the main window if it is minimized.
void MainMidWidget::onAllTaskFinished()
{
    if (!Config::Instance()->getSettingShowNotificationWhenDownloaded()) {
        return;
    }
    auto *tips = new DownloadCompleteTips(nullptr);
    tips->setAttribute(Qt::WA_DeleteOnClose);
    connect(tips, &DownloadCompleteTips::sCheck, this, [this] {
        QWidget *main = window();
        if (main->isMinimized()) {
            main->showNormal();
        }
        main->show();
    });
    // Off the window's title bar and page tools: a free corner of the screen, else the bottom-left of this area,
    // where the navigation column ends and the page lies empty below its rows.
    QWidget *main = window();
    // keepClearOf gets the window and this area's screen rects only when the window is on screen
    // and not minimized.
    if (main->isVisible() && !main->isMinimized()) {
        tips->keepClearOf(main->geometry(), QRect(mapToGlobal(QPoint(0, 0)), size()));
    }
    tips->show();
}

void MainMidWidget::onShowBallAnimation(QPoint point)
{
    // QPoint(0,0) counts as null, so a point at the origin plays the plain animation.
    if (point.isNull()) {
        m_ballWd->animation();
    } else {
        m_ballWd->animationV2(point);
    }
}

// Splits the records three ways. Example: A downloading with no file, B finished with its file, C
// finished with its file gone give downloading [A], existing [B], missing [C]. A downloading
// record that has a file lands in both the downloading and existing lists.
void MainMidWidget::onAllLibraryData(QVector<LibraryItemPtr> items)
{
    QVector<LibraryItemPtr> downloading;
    // Walking backwards gives the downloading list in reverse record order.
    for (int i = items.size() - 1; i >= 0; --i) {
        if (items.at(i)->isDownloading()) {
            downloading.append(items.at(i));
        }
    }
    QVector<LibraryItemPtr> existing;
    QVector<LibraryItemPtr> missing;
    for (const LibraryItemPtr &item : qAsConst(items)) {
        if (item->fileExists()) {
            existing.append(item);
        } else if (!item->isDownloading()) {
            // An unfinished download has no file yet (waiting, or paused before its first byte); its record must
            // survive the sweep of vanished files.
            missing.append(item);
        }
    }
    // missing is captured by value, so the delayed sweep uses this call's list even if newer data
    // arrives first.
    QTimer::singleShot(m_sweepDelayMs, this, [this, missing] {
        m_lastSweep = missing;
        if (m_dataManage) {
            m_dataManage->onLibraryData_GetDownloadedCallback(missing);
        }
    });
    m_downloadingWd->loadAllDbLibraryItemVec(downloading);
    m_downloadedWd->onAllLibraryData(existing);
}

// The file check runs only while the downloading count is zero.
void MainMidWidget::onCheckInvalidFiles()
{
    if (m_downloadingCount == 0) {
        m_downloadedWd->CheckInvalidFiles();
    }
}

// x and y are offsets from the chosen corner of the left bar, and a zero width or height stretches
// to the far edge. Example: bar 170x600, LeftBottom, x 5, y 10, 160x100 gives
// QRect(5,490,160,100). An unknown position keeps the current geometry.
QRect MainMidWidget::adRect(const AdItem &item, const QSize &leftBar, const QRect &current)
{
    const int width = item.width == 0 ? leftBar.width() - item.x : item.width;
    const int height = item.height == 0 ? leftBar.height() - item.y : item.height;
    switch (item.pos) {
    case AdItem::LeftTop:
        return QRect(item.x, item.y, width, height);
    case AdItem::LeftBottom:
        return QRect(item.x, leftBar.height() - item.y - height, width, height);
    case AdItem::RightTop:
        return QRect(leftBar.width() - item.x - width, item.y, width, height);
    case AdItem::RightBottom:
        return QRect(leftBar.width() - item.x - width, leftBar.height() - item.y - height, width, height);
    default:
        return current;
    }
}

// Runs on every placeAreas; the picture is reloaded from its path each time, and raise keeps the
// advert above the menu entries.
void MainMidWidget::resizeAdPosition()
{
    if (!m_leftBarAd) {
        return;
    }
    m_adWd->setGeometry(adRect(*m_leftBarAd, m_leftWd->size(), m_adWd->geometry()));
    m_adPic->setPixmap(QPixmap(m_leftBarAd->picturePath));
    m_adWd->show();
    m_adWd->raise();
}

// An update without a LeftBar item keeps the advert already shown.
void MainMidWidget::onAdInfoUpdate()
{
    const QSharedPointer<AdItem> item = Ad::Instance()->getAdByType(QStringLiteral("LeftBar"));
    if (!item) {
        return;
    }
    m_leftBarAd = item;
    resizeAdPosition();
}

// The link opens in the system browser, the in-app browse page or a framed window, depending on
// clickType; any other type does nothing.
void MainMidWidget::onAdPicClicked()
{
    if (!m_leftBarAd) {
        return;
    }
    const QString url = m_leftBarAd->url;
    if (!isWebUrl(url)) {
        qCWarning(lcMainWindow) << "advert link refused for scheme" << QUrl(url).scheme();
        return;
    }
    switch (m_leftBarAd->clickType) {
    case AdItem::Explorer:
        open_url(url);
        break;
    case AdItem::Browse:
        Pages::Instance()->browseUrl(url, false);
        break;
    case AdItem::BoxDialog:
        openFrame(url, false);
        break;
    default:
        break;
    }
}

void MainMidWidget::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    User *user = User::Instance();
    // Member type 1 shows the user name; any other value shows the translated "Login".
    const QString text = user->m_memberType == 1 ? user->m_userName : tr("Login");
    emit changeLoginText(text, 0);
}

// Back and forward act on the bridge's current page and ignore m_pageHistory.
void MainMidWidget::onSwitchPrePage()
{
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->back(bridge->currentPageCode());
    }
}

void MainMidWidget::onSwitchNextPage()
{
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->forward(bridge->currentPageCode());
    }
}

void MainMidWidget::startAll()
{
    m_downloadingWd->onStartall();
}

void MainMidWidget::pauseAll()
{
    m_downloadingWd->onPauseAll();
}

void MainMidWidget::reParseLogin()
{
    m_downloadingWd->reParseLogin();
}

QString MainMidWidget::getSearchType() const
{
    return m_homePage->getCurSearchType();
}

void MainMidWidget::deleteLaters()
{
    // The flag is set first, so the lazy creators and any queued deferred step stop creating pages
    // before the browser views are torn down.
    m_shuttingDown = true;
    Search::Instance()->stop();
    if (m_sitesWd) {
        m_sitesWd->deleteLaters();
    }
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->terminationAll();
        bridge->deleteLaters();
    }
    deleteLater();
}

// The open frame and badge are refreshed first, then both areas and every built page are placed
// again.
void MainMidWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeOpenFrame();
    refreshBadge();
    placeAreas();
}

// Example: width 900 with the left column spanning x 0 to 169 places the right area from x 170 to
// 899, 730 px wide.
void MainMidWidget::placeAreas()
{
    // Both areas reach the middle area's last row, and the right one its last column: nothing of the middle area
    // itself shows beside them (on a display scaled by a fraction such a column shows black).
    const QRect left = m_leftWd->geometry();
    m_leftWd->setGeometry(left.x(), left.y(), left.width(), height() - left.y());
    m_rightWd->setGeometry(
        QRect(QPoint(m_leftWd->geometry().right() + 1, m_rightWd->y()), QPoint(width() - 1, height() - 1)));
    for (QWidget *page : pages()) {
        page->setGeometry(0, 0, m_rightWd->width(), m_rightWd->height());
    }
    resizeAdPosition();
}

// The labels show a pixmap or a plain line, so their text is cleared. Titles are translated again,
// and the menu is refitted because the new titles can differ in length.
void MainMidWidget::onLanguageChangedNotify()
{
    setWindowTitle(tr("MainMidWidget"));
    m_aiLabel->setText(QString());
    m_separator->setText(QString());
    m_adPic->setText(QString());
    initMenuButtons(false);
    fitMenuToTitles();
    refreshBadge();
}
