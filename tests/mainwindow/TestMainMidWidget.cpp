// The middle area: which page each page id shows and which menu entry it checks, the page history and its
// signals, the downloading badge, the left-bar advert's place, the start-up hand-over of library records, the
// vanished-file check, framed windows, new windows asked for by the application's pages, and the help pages.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "data/SecretStore.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedWd.h"
#include "library/DownloadingWd.h"
#include "mainwindow/HowToDownload10.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainTitleWd.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "services/Ad.h"
#include "setting/SettingDialog.h"
#include "support/FakeCefViewBackend.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabWidget.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/MenuButton.h"
#include "widgets/Pages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::FakeCefViewBackend;

namespace
{
// Its origin matches KORVANE_WEBAPP_ORIGIN set in initTestCase; framedWindows and
// searchKeywordReachesTheSearchPage use it as an application page.
const QUrl kAppPage(QStringLiteral("https://app.example.test/korv/download2/#/index"));

// visiblePages reports pages in this order, so the expected lists must follow it too; the "two
// bits" row, for example, lists the home page before the search start page.
const QStringList kPageNames = {QStringLiteral("mid_home_page"),
    QStringLiteral("mid_search_home"),
    QStringLiteral("mid_search_page"),
    QStringLiteral("mid_siteswd"),
    QStringLiteral("mid_downloadingwd"),
    QStringLiteral("main_downloadedwd"),
    QStringLiteral("mid_topage_wd"),
    QStringLiteral("mid_products_page_wd"),
    QStringLiteral("mid_erase_watermark_page")};

// checkedButton returns the first checked entry in this order, or an empty string when none is
// checked.
const QStringList kButtonNames = {QStringLiteral("mid_homebtn"),
    QStringLiteral("mid_searchbtn"),
    QStringLiteral("mid_sitesbtn"),
    QStringLiteral("mid_prodsbtn"),
    QStringLiteral("mid_downloadingbtn"),
    QStringLiteral("mid_downloadedbtn")};

// Registered as a QDesktopServices URL handler in advertClicks; the handler is called by slot name
// with a QUrl, so open must keep that name and signature.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened << url.toString(); }
};

// Builds a video record; FILE_DOWNLOADING marks an unfinished download, which in handOver sends
// records 3 and 4 to the downloading page and not the downloaded one.
LibraryItemPtr record(const QString &path, bool downloading, int fileId)
{
    auto item = LibraryItemPtr::create();
    item->fileId = fileId;
    item->path = path;
    item->medialocation = FILE_VIDEO | (downloading ? FILE_DOWNLOADING : 0);
    return item;
}
} // namespace

class TestMainMidWidget : public QObject
{
    Q_OBJECT

public:
    // Qt reads AA_ShareOpenGLContexts only if it is set before the application object exists,
    // which is why it is set here and not in initTestCase.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pageSwitchTable_data();
    void pageSwitchTable();
    void searchPageFollowsTheViewMode();
    void userPageOnlyClosesTips();
    void menuClicksRecordTheVisit();
    void history();
    void historyIsBounded();
    void badge_data();
    void badge();
    void badgeStandsBesideItsTitle();
    void adRect_data();
    void adRect();
    void leftBarAdvert();
    void advertClicks();
    void resizeGeometry();
    void handOver();
    void vanishedFileCheckWaitsForDownloads();
    void framedWindows();
    void newAppBrowser();
    void helpPages();
    void searchKeywordReachesTheSearchPage();
    void sitesGuideOnFirstBrowse();
    void settingsDialog();
    void pagesHubReachesTheArea();
    void fastDownloadOnAListPageStartsItsSearch();
    void shutdown();

private:
    QStringList visiblePages() const;
    QString checkedButton() const;
    MenuButton *button(const QString &name) const { return m_mid->findChild<MenuButton *>(name); }

    std::unique_ptr<AppObjects> m_objects;
    // Created in initTestCase after the fake backend is installed, and deleted in cleanupTestCase
    // after the engine stops.
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
    // The MainWindow's own middle area, not a separate widget; shutdown deletes it and sets this
    // to null.
    MainMidWidget *m_mid = nullptr;
    // Removed with the test object; it holds the files written by leftBarAdvert, handOver and
    // vanishedFileCheckWaitsForDownloads.
    QTemporaryDir m_files;
};

void TestMainMidWidget::initTestCase()
{
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    qputenv("BRELVOX_EXTRACTOR", "");
    // Only the data stage is built here; the engine is started by hand once the CEF context
    // exists.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    // The fake backend is installed before the CEF context and any view are made, and
    // cleanupTestCase removes it only after the context is deleted.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(40, 40, 1100, 700);
    // The window's own middle area, laid out under the title bar.
    m_mid = m_mainWindow->midWd();
    // Zeroed before the window is shown, so the sweep checked in handOver does not have to wait
    // out a delay.
    m_mid->setSweepDelay(0);
    // Half a second after it is made, the middle area asks the download manager for every record; the answer is
    // handed over before the cases below hand over records of their own.
    QSignalSpy records(DataManage::Instance(), &DataManage::sAllLibraryData);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
    QVERIFY(records.count() == 1 || records.wait(30000));
    QCOMPARE(records.count(), 1);
}

void TestMainMidWidget::cleanupTestCase()
{
    // Teardown runs in reverse order: the window first, then downloads and engine, then the CEF
    // context and its fake backend, and last the app objects.
    delete m_mainWindow;
    Brelvox::Instance()->TerminationAll();
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

void TestMainMidWidget::init()
{
    // Float tips and guides from an earlier case would sit over the window.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Only guides are deleted; other top-level windows are left alone.
        if (qobject_cast<HowToDownloadForSites10 *>(widget) || qobject_cast<HowToDownload10 *>(widget)) {
            delete widget;
        }
    }
    // Mode 0 makes PAGE_SEARCH show mid_search_home, which the table rows expect;
    // searchPageFollowsTheViewMode switches it to 1.
    m_mid->setSearchViewMode(0);
}

QStringList TestMainMidWidget::visiblePages() const
{
    QStringList shown;
    for (const QString &name : kPageNames) {
        // A page that is built when first needed is not shown before it is built.
        const QWidget *page = m_mid->findChild<QWidget *>(name);
        // isVisibleTo(m_mid) judges visibility against the middle area only, so the answer does
        // not depend on whether the main window is shown.
        if (page && page->isVisibleTo(m_mid)) {
            shown << name;
        }
    }
    return shown;
}

QString TestMainMidWidget::checkedButton() const
{
    for (const QString &name : kButtonNames) {
        if (button(name)->isChecked()) {
            return name;
        }
    }
    return QString();
}

void TestMainMidWidget::pageSwitchTable_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("checked"); // empty: the entry checked before stays checked
    QTest::addColumn<bool>("current"); // whether the page becomes the bridge's current page code

    // Page ids are bits; every row starts from the downloading page, so the entry checked before
    // the switch is mid_downloadingbtn.
    QTest::newRow("home") << 0x1 << QStringList{QStringLiteral("mid_home_page")} << QStringLiteral("mid_homebtn")
                          << true;
    QTest::newRow("search start") << 0x2 << QStringList{QStringLiteral("mid_search_home")}
                                  << QStringLiteral("mid_searchbtn") << true;
    QTest::newRow("sites") << 0x4 << QStringList{QStringLiteral("mid_siteswd")} << QStringLiteral("mid_sitesbtn")
                           << true;
    QTest::newRow("downloading") << 0x80 << QStringList{QStringLiteral("mid_downloadingwd")}
                                 << QStringLiteral("mid_downloadingbtn") << true;
    QTest::newRow("extra web page checks Search")
        << 0x100 << QStringList{QStringLiteral("mid_topage_wd")} << QStringLiteral("mid_searchbtn") << true;
    QTest::newRow("downloaded") << 0x1000 << QStringList{QStringLiteral("main_downloadedwd")}
                                << QStringLiteral("mid_downloadedbtn") << true;
    QTest::newRow("products") << 0x2000 << QStringList{QStringLiteral("mid_products_page_wd")}
                              << QStringLiteral("mid_prodsbtn") << true;
    // With two bits set, both pages show and the Search entry is the one left checked.
    QTest::newRow("two bits") << 0x3 << QStringList{QStringLiteral("mid_home_page"), QStringLiteral("mid_search_home")}
                              << QStringLiteral("mid_searchbtn") << true;
    // These two ids hide every page, leave the checked entry alone and keep the bridge's page code
    // at PAGE_DOWNLOADING, the page set at the start of the case.
    QTest::newRow("suggestions hide all") << 0x10000 << QStringList() << QString() << false;
    QTest::newRow("history hides all") << 0x20000 << QStringList() << QString() << false;
    // An id with no page hides all pages and keeps the checked entry, yet it still becomes the
    // current page code.
    QTest::newRow("no page of that id") << 0x40 << QStringList() << QString() << true;
}

void TestMainMidWidget::pageSwitchTable()
{
    QFETCH(int, pageId);
    QFETCH(QStringList, shown);
    QFETCH(QString, checked);
    QFETCH(bool, current);
    // Every row starts from the same page, so both the entry checked before and the fallback page
    // code are known.
    m_mid->onSwitchToPage(PAGE_DOWNLOADING, false);
    const QString before = checkedButton();
    m_mid->onSwitchToPage(pageId, false);
    QCOMPARE(visiblePages(), shown);
    QCOMPARE(checkedButton(), checked.isEmpty() ? before : checked);
    QCOMPARE(CefBridge::Instance()->currentPageCode(), current ? pageId : PAGE_DOWNLOADING);
    // Only the home row saves a screenshot.
    if (pageId == PAGE_HOME) {
        TestSupport::saveScreenshot(m_mid, QStringLiteral("mainwindow-middle-area"));
    }
}

void TestMainMidWidget::searchPageFollowsTheViewMode()
{
    // With mode 0 from init, the search id shows the start page; with mode 1 it shows the results
    // page, and other ids are not affected.
    m_mid->onSwitchToPage(PAGE_SEARCH, false);
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_search_home")});
    m_mid->setSearchViewMode(1);
    m_mid->onSwitchToPage(PAGE_SEARCH, false);
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_search_page")});
    m_mid->onSwitchToPage(PAGE_HOME, false);
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_home_page")});
}

void TestMainMidWidget::userPageOnlyClosesTips()
{
    // Recorded first, so the history below has a known last entry.
    m_mid->onSwitchToPage(PAGE_DOWNLOADED, true);
    const QList<int> history = m_mid->pageHistory();
    QSignalSpy pre(m_mid, &MainMidWidget::hasPreQueue);
    // PAGE_USER changes no page, page code or history, and emits no hasPreQueue.
    m_mid->onSwitchToPage(PAGE_USER, true);
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("main_downloadedwd")});
    QCOMPARE(CefBridge::Instance()->currentPageCode(), int(PAGE_DOWNLOADED));
    QCOMPARE(m_mid->pageHistory(), history);
    QCOMPARE(pre.count(), 0);
}

void TestMainMidWidget::menuClicksRecordTheVisit()
{
    struct Click {
        const char *button;
        int page;
    };
    // Each menu entry is paired with the page id its click should select.
    const Click clicks[] = {{"mid_downloadingbtn", PAGE_DOWNLOADING},
        {"mid_downloadedbtn", PAGE_DOWNLOADED},
        {"mid_sitesbtn", PAGE_SITES_BROWSER},
        {"mid_searchbtn", PAGE_SEARCH},
        {"mid_homebtn", PAGE_HOME}};
    for (const Click &click : clicks) {
        // A click makes the page current, appends it to the history and leaves its own entry
        // checked.
        QTest::mouseClick(button(QLatin1String(click.button)), Qt::LeftButton);
        QCOMPARE(CefBridge::Instance()->currentPageCode(), click.page);
        QCOMPARE(m_mid->pageHistory().constLast(), click.page);
        QCOMPARE(checkedButton(), QLatin1String(click.button));
    }
    // The erase-watermark entry is hidden and does nothing.
    QVERIFY(button(QStringLiteral("mid_eraserbtn"))->isHidden());
}

void TestMainMidWidget::history()
{
    m_mid->onSwitchToPage(PAGE_HOME, true);
    m_mid->onSwitchToPage(PAGE_SITES_BROWSER, true);
    // The spies are made after the first two visits, so they hold only the signals of the switches
    // below.
    QSignalSpy pre(m_mid, &MainMidWidget::hasPreQueue);
    QSignalSpy back(m_mid, &MainMidWidget::hasBackQueue);
    // Revisiting home with recording on moves it to the end: the last two entries become sites
    // then home, earlier pages exist (true) and no later page does (false).
    m_mid->onSwitchToPage(PAGE_HOME, true);
    QCOMPARE(m_mid->pageHistory().mid(m_mid->pageHistory().size() - 2), (QList<int>{PAGE_SITES_BROWSER, PAGE_HOME}));
    QCOMPARE(pre.takeFirst().at(0).toBool(), true);
    QCOMPARE(back.takeFirst().at(0).toBool(), false);

    // Switching back without recording leaves home after sites, so a later page exists; an earlier
    // one exists only if sites is not the first entry.
    m_mid->onSwitchToPage(PAGE_SITES_BROWSER, false);
    QCOMPARE(pre.takeFirst().at(0).toBool(), m_mid->pageHistory().indexOf(PAGE_SITES_BROWSER) > 0);
    QCOMPARE(back.takeFirst().at(0).toBool(), true);

    // A page never recorded gives no signal.
    m_mid->onSwitchToPage(PAGE_EXTRA_WEB, false);
    QCOMPARE(pre.count(), 0);
    QCOMPARE(back.count(), 0);
}

void TestMainMidWidget::historyIsBounded()
{
    // The ids from 0x1000000 up are distinct and match no real page; kMaxPageHistory + 10 of them
    // are recorded.
    for (int i = 0; i < MainMidWidget::kMaxPageHistory + 10; ++i) {
        m_mid->onSwitchToPage(0x1000000 + i, true);
    }
    const QList<int> history = m_mid->pageHistory();
    QCOMPARE(history.size(), MainMidWidget::kMaxPageHistory);
    // The ten oldest are dropped, so the list runs from offset 10 to offset kMaxPageHistory + 9.
    QCOMPARE(history.constFirst(), 0x1000000 + 10);
    QCOMPARE(history.constLast(), 0x1000000 + MainMidWidget::kMaxPageHistory + 9);
    // Revisiting a page moves it to the end without growing the list.
    m_mid->onSwitchToPage(0x1000000 + 20, true);
    QCOMPARE(m_mid->pageHistory().size(), MainMidWidget::kMaxPageHistory);
    QCOMPARE(m_mid->pageHistory().constLast(), 0x1000000 + 20);
}

void TestMainMidWidget::badge_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fontSize");
    // Counts up to 99 show as they are at 12 px; 100 and above show as 99+ at 10 px; zero hides
    // the badge.
    QTest::newRow("none") << 0 << false << QString() << QString();
    QTest::newRow("one") << 1 << true << QStringLiteral("1") << QStringLiteral("font-size: 12px");
    QTest::newRow("ninety-nine") << 99 << true << QStringLiteral("99") << QStringLiteral("font-size: 12px");
    QTest::newRow("hundred") << 100 << true << QStringLiteral("99+") << QStringLiteral("font-size: 10px");
    QTest::newRow("thousands") << 4000 << true << QStringLiteral("99+") << QStringLiteral("font-size: 10px");
}

void TestMainMidWidget::badge()
{
    QFETCH(int, count);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    QFETCH(QString, fontSize);
    auto *badge = m_mid->findChild<QLabel *>(QStringLiteral("mid_download_number"));
    // The count comes from the downloading page.
    emit m_mid->findChild<DownloadingWd *>()->sDownloadingCountChanged(count);
    QCOMPARE(m_mid->downloadingCount(), count);
    QCOMPARE(badge->isVisibleTo(m_mid), visible);
    if (visible) {
        QCOMPARE(badge->text(), text);
        QVERIFY(badge->styleSheet().contains(fontSize));
        QVERIFY(badge->styleSheet().contains(QStringLiteral("color: #FFFFFF")));
        // A resize re-applies the stored count.
        m_mid->resize(m_mid->width() + 1, m_mid->height());
        QCOMPARE(badge->text(), text);
        QVERIFY(badge->isVisibleTo(m_mid));
        TestSupport::saveScreenshot(m_mid->findChild<QWidget *>(QStringLiteral("mid_leftwd")),
            QStringLiteral("mainwindow-middle-area-badge-%1").arg(count));
    }
    // Reset so later cases start with no badge.
    m_mid->onDownloadingCountChanged(0);
}

void TestMainMidWidget::badgeStandsBesideItsTitle()
{
    // Right of the title's text and whole within its entry, in English and in the longer German; the menu grows for
    // the German title and back for the English one.
    auto *badge = m_mid->findChild<QLabel *>(QStringLiteral("mid_download_number"));
    auto *entry = m_mid->findChild<MenuButton *>(QStringLiteral("mid_downloadingbtn"));
    auto *menu = m_mid->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
    // English comes last, so the cases after this one run in English.
    for (const char *language : {"de", "en"}) {
        LinkTranslatorManage::Instance()->changeLanguage(QLatin1String(language));
        m_mid->onDownloadingCountChanged(3);
        QVERIFY(badge->isVisibleTo(m_mid));
        QLabel *title = entry->titleLabel();
        const int titleEnd = title->x() + title->fontMetrics().horizontalAdvance(title->text());
        // Retried because the layout after a language change may settle after the call returns.
        QTRY_VERIFY2(badge->x() > titleEnd && badge->geometry().right() < entry->width(),
            qPrintable(QStringLiteral("%1: title ends at %2, badge %3..%4, entry %5 wide")
                           .arg(QLatin1String(language))
                           .arg(titleEnd)
                           .arg(badge->x())
                           .arg(badge->geometry().right())
                           .arg(entry->width())));
        QVERIFY(entry->geometry().right() < menu->width());
        TestSupport::saveScreenshot(
            menu, QStringLiteral("mainwindow-middle-area-badge-%1").arg(QLatin1String(language)));
    }
    // With English back, the menu returns to the 170 px that resizeGeometry expects.
    QCOMPARE(menu->width(), 170);
    m_mid->onDownloadingCountChanged(0);
}

void TestMainMidWidget::adRect_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // The area is 170 by 600 and the current rect is (1, 2, 3, 4). A zero width or height fills
    // the area minus the offset: 170 - 10 = 160 wide and 600 - 20 = 580 high, at the origin.
    QTest::newRow("right bottom, fill") << int(AdItem::RightBottom) << QPoint(10, 20) << QSize(0, 0)
                                        << QRect(0, 0, 160, 580);
    QTest::newRow("left top") << int(AdItem::LeftTop) << QPoint(5, 7) << QSize(150, 90) << QRect(5, 7, 150, 90);
    // Bottom corners measure y from the bottom edge: 600 - 90 - 10 = 500.
    QTest::newRow("left bottom") << int(AdItem::LeftBottom) << QPoint(5, 10) << QSize(150, 90)
                                 << QRect(5, 500, 150, 90);
    // Right corners measure x from the right edge: 170 - 150 - 4 = 16.
    QTest::newRow("right top") << int(AdItem::RightTop) << QPoint(4, 10) << QSize(150, 90) << QRect(16, 10, 150, 90);
    // Only the width fills: 170 - 10 = 160, and y = 600 - 120 - 0 = 480.
    QTest::newRow("fill width only") << int(AdItem::LeftBottom) << QPoint(10, 0) << QSize(0, 120)
                                     << QRect(10, 480, 160, 120);
    // Corner value 7 matches none of the four corners, so the current rect comes back unchanged.
    QTest::newRow("unknown corner keeps place") << 7 << QPoint(10, 20) << QSize(10, 10) << QRect(1, 2, 3, 4);
}

void TestMainMidWidget::adRect()
{
    QFETCH(int, pos);
    QFETCH(QPoint, point);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    AdItem item;
    item.pos = pos;
    item.x = point.x();
    item.y = point.y();
    item.width = size.width();
    item.height = size.height();
    QCOMPARE(MainMidWidget::adRect(item, QSize(170, 600), QRect(1, 2, 3, 4)), expected);
}

void TestMainMidWidget::leftBarAdvert()
{
    // The advert box stays hidden until an item for the left bar is ready.
    auto *box = m_mid->findChild<QWidget *>(QStringLiteral("mid_adwd"));
    QVERIFY(!box->isVisibleTo(m_mid));
    // Another slot changes nothing here.
    auto home = QSharedPointer<AdItem>::create();
    home->bar = QStringLiteral("Home");
    Ad::Instance()->setReadyItem(home);
    QVERIFY(!box->isVisibleTo(m_mid));

    // A real image file on disk, so the picture label ends up with a non-null pixmap.
    const QString picture = m_files.filePath(QStringLiteral("ad.png"));
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(28, 141, 252));
    QVERIFY(image.save(picture));
    auto item = QSharedPointer<AdItem>::create();
    item->bar = QStringLiteral("LeftBar");
    item->pos = AdItem::LeftBottom;
    item->x = 5;
    item->y = 10;
    item->width = 160;
    item->height = 120;
    item->picturePath = picture;
    Ad::Instance()->setReadyItem(item);
    QVERIFY(box->isVisibleTo(m_mid));
    auto *leftBar = m_mid->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
    // Left bottom places the box 10 px above the bar's bottom edge and 120 high; the same formula
    // still holds after the resize below.
    QCOMPARE(box->geometry(), QRect(5, leftBar->height() - 10 - 120, 160, 120));
    QVERIFY(!m_mid->findChild<QLabel *>(QStringLiteral("mid_adpic"))->pixmap(Qt::ReturnByValue).isNull());

    // The box follows the bar's height.
    m_mid->resize(m_mid->width(), m_mid->height() + 40);
    QCOMPARE(box->geometry(), QRect(5, leftBar->height() - 10 - 120, 160, 120));
    TestSupport::saveScreenshot(leftBar, QStringLiteral("mainwindow-middle-area-advert"));
    // Restores the height for the cases that follow.
    m_mid->resize(m_mid->width(), m_mid->height() - 40);
}

void TestMainMidWidget::advertClicks()
{
    // Links for the system browser reach the desktop through QDesktopServices; here they are only recorded.
    UrlRecorder recorder;
    // QDesktopServices keeps only a pointer to the handler, so both handlers are unset at the end,
    // before the stack recorder is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    auto *pagesSpy = new QSignalSpy(Pages::Instance(), &Pages::sBrowseUrl);
    auto item = QSharedPointer<AdItem>::create();
    item->bar = QStringLiteral("LeftBar");
    item->url = QStringLiteral("https://ads.example.test/offer");
    item->clickType = AdItem::Browse;
    Ad::Instance()->setReadyItem(item);
    // A Browse click goes to Pages::sBrowseUrl with the item's URL; takeFirst leaves the spy empty
    // for the final check.
    m_mid->onAdPicClicked();
    QCOMPARE(pagesSpy->count(), 1);
    QCOMPARE(pagesSpy->takeFirst().at(0).toString(), item->url);

    item->clickType = AdItem::Explorer;
    // An Explorer click goes to the system URL handler, which here is the recorder.
    m_mid->onAdPicClicked();
    QCOMPARE(recorder.opened, QStringList{item->url});

    item->clickType = AdItem::BoxDialog;
    // A BoxDialog click opens a framed window, which is closed at once.
    m_mid->onAdPicClicked();
    QVERIFY(m_mid->openFrameWindow());
    m_mid->openFrameWindow()->onCloseBtnClicked();

    // A feed link that is not a web address opens nowhere.
    item->url = QStringLiteral("file:///etc/passwd");
    // With a file URL neither Browse nor Explorer passes the link on: the spy stays empty and the
    // recorder keeps only the earlier https entry.
    for (int type : {AdItem::Explorer, AdItem::Browse}) {
        item->clickType = type;
        m_mid->onAdPicClicked();
    }
    QCOMPARE(pagesSpy->count(), 0);
    QCOMPARE(recorder.opened.size(), 1);
    delete pagesSpy;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestMainMidWidget::resizeGeometry()
{
    // At 900 by 600 the left bar is 170 wide and the right area takes the rest, up to x 899 and y
    // 599.
    m_mid->resize(900, 600);
    auto *left = m_mid->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
    auto *right = m_mid->findChild<QWidget *>(QStringLiteral("mid_rightwd"));
    // The two areas cover the middle area to its last row and column.
    QCOMPARE(left->geometry(), QRect(0, 0, 170, 600));
    QCOMPARE(right->geometry(), QRect(QPoint(170, 0), QPoint(899, 599)));
    for (const QString &name : kPageNames) {
        QCOMPARE(m_mid->findChild<QWidget *>(name)->geometry(), QRect(QPoint(0, 0), right->size()));
    }
    // Back to the size the other cases assume.
    m_mid->resize(1100, 652);
}

void TestMainMidWidget::handOver()
{
    const QString present = m_files.filePath(QStringLiteral("present.mp4"));
    const QString partial = m_files.filePath(QStringLiteral("partial.mp4.part"));
    // One finished file and one partial download exist on disk; the other two records point at
    // files that were never written.
    for (const QString &path : {present, partial}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QVector<LibraryItemPtr> items = {
        record(present, false, 1),
        record(m_files.filePath(QStringLiteral("gone.mp4")), false, 2),
        // Queued or paused before its first byte: no file yet.
        record(m_files.filePath(QStringLiteral("waiting.mp4.part")), true, 3),
        record(partial, true, 4),
    };
    auto *downloading = m_mid->findChild<DownloadingWd *>();
    auto *downloaded = m_mid->findChild<DownloadedMainWd *>();
    QSignalSpy count(downloading, &DownloadingWd::sDownloadingCountChanged);
    m_mid->onAllLibraryData(items);

    // The unfinished downloads, each listed and stopped.
    QCOMPARE(downloading->entryCount(), 2);
    QVERIFY(downloading->rowOf(3));
    QVERIFY(downloading->rowOf(4));
    QCOMPARE(items.at(2)->progressState, int(PROGRESS_STOPPED));
    QCOMPARE(items.at(3)->progressState, int(PROGRESS_STOPPED));
    // The hand-over emits one count signal in total, not one per record.
    QCOMPARE(count.count(), 1);
    QCOMPARE(m_mid->downloadingCount(), 2);
    // The downloaded page takes the existing finished files.
    QCOMPARE(downloaded->items().size(), 1);
    QCOMPARE(downloaded->items().at(0)->fileId, 1);
    // Only the finished record whose file is gone is swept; the waiting download keeps its record.
    QTRY_COMPARE(m_mid->lastSweep().size(), 1);
    QCOMPARE(m_mid->lastSweep().at(0)->fileId, 2);
    // Clears the count that the hand-over set.
    m_mid->onDownloadingCountChanged(0);
}

void TestMainMidWidget::vanishedFileCheckWaitsForDownloads()
{
    QCOMPARE(m_mid->checkInvalidFilesTimer()->interval(), 60000);
    QVERIFY(m_mid->checkInvalidFilesTimer()->isActive());
    const QString path = m_files.filePath(QStringLiteral("soon-gone.mp4"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto *downloaded = m_mid->findChild<DownloadedMainWd *>();
    // The record goes to the downloaded page directly, not through the middle area.
    downloaded->onAllLibraryData({record(path, false, 9)});
    const int before = downloaded->items().size();
    QVERIFY(QFile::remove(path));

    // While a download is running, the periodic check does nothing: no sweep starts and the record
    // stays.
    m_mid->onDownloadingCountChanged(1);
    m_mid->onCheckInvalidFiles();
    QVERIFY(!downloaded->allTab()->isSweeping());
    QCOMPARE(downloaded->items().size(), before);
    m_mid->onDownloadingCountChanged(0);
    m_mid->onCheckInvalidFiles();
    // The files are looked for off the GUI thread; the record goes once the answer is in.
    QTRY_COMPARE(downloaded->items().size(), before - 1);
}

void TestMainMidWidget::framedWindows()
{
    m_mid->openFrame(QStringLiteral("http://a.b"), false); // 10 characters: just long enough
    QPointer<OpenFrameWebview> first = m_mid->openFrameWindow();
    QVERIFY(first);
    // Nine characters is too short, so the call is ignored and the first window remains.
    m_mid->openFrame(QStringLiteral("http://a."), false);
    QCOMPARE(m_mid->openFrameWindow(), first.data());

    // An application page replaces the earlier window with a new top-level one.
    m_mid->openFrame(kAppPage.toString(), false);
    QPointer<OpenFrameWebview> frame = m_mid->openFrameWindow();
    QVERIFY(frame);
    QVERIFY(frame != first);
    QVERIFY(frame->isWindow());
    QVERIFY(frame->isVisible());
    // The earlier window is closed and goes with its view.
    QTRY_VERIFY(!first);
    // Laid over the main window's client area: from 48 px above the middle area, 30 px more at top and bottom.
    const QPoint global = m_mid->mapToGlobal(QPoint(0, -(m_mid->y() + 48)));
    // With the middle area 652 high, the frame is qMax(652, 650) + 130 = 782 high; its top is 30
    // px above the point 48 px above the top of the middle area's parent.
    QCOMPARE(frame->geometry(), QRect(global.x(), global.y() - 30, m_mid->width(), qMax(m_mid->height(), 650) + 130));
    m_mid->resize(m_mid->width() - 100, 700);
    // The frame follows a resize of the middle area: a height of 700 gives 830.
    QCOMPARE(frame->geometry().size(), QSize(m_mid->width(), 700 + 130));
    m_mid->resize(1100, 652);
    frame->onCloseBtnClicked();
}

void TestMainMidWidget::newAppBrowser()
{
    CefBrowserWidget *sites = m_mid->sitesBrowser();
    QCefSetting setting;
    const QString url = QStringLiteral("https://site.example.test/watch");

    // The main window in front: a new site tab, then the site browser.
    QApplication::setActiveWindow(m_mainWindow);
    QTRY_COMPARE(QApplication::activeWindow(), m_mainWindow);
    m_mid->onSwitchToPage(PAGE_HOME, false);
    QSignalSpy switched(m_mid, &MainMidWidget::sSwitchToPage);
    const int tabs = sites->tabWidget()->count();
    // The URL opens in a new tab of the site browser; the page switch arrives through the event
    // loop, hence the wait.
    m_mid->onNewAppBrowser(0, url, QString(), CefWindowOpenDisposition(0), QRect(), setting);
    QCOMPARE(sites->tabWidget()->count(), tabs + 1);
    QVERIFY(FakeCefViewBackend::of(sites->lastView())->loads().contains(QUrl(url)));
    QVERIFY(switched.wait());
    QCOMPARE(switched.takeFirst(), (QVariantList{PAGE_SITES_BROWSER, true}));
    QCOMPARE(CefBridge::Instance()->currentPageCode(), int(PAGE_SITES_BROWSER));

    // Another window in front: a framed window instead.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    // Counting the top-level widgets first confirms that exactly one new window appears.
    const auto framesBefore = QApplication::topLevelWidgets().size();
    m_mid->onNewAppBrowser(0, url, QString(), CefWindowOpenDisposition(0), QRect(), setting);
    QCOMPARE(sites->tabWidget()->count(), tabs + 1);
    OpenFrameWebview *frame = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Only a visible framed window is taken.
        if (auto *candidate = qobject_cast<OpenFrameWebview *>(widget); candidate && candidate->isVisible()) {
            frame = candidate;
        }
    }
    QVERIFY(frame);
    QCOMPARE(QApplication::topLevelWidgets().size(), framesBefore + 1);
    frame->onCloseBtnClicked();

    // Only web addresses are opened.
    m_mid->onNewAppBrowser(
        0, QStringLiteral("file:///etc/passwd"), QString(), CefWindowOpenDisposition(0), QRect(), setting);
    QApplication::setActiveWindow(m_mainWindow);
    m_mid->onNewAppBrowser(
        0, QStringLiteral("javascript:alert(1)"), QString(), CefWindowOpenDisposition(0), QRect(), setting);
    QCOMPARE(sites->tabWidget()->count(), tabs + 1);
}

void TestMainMidWidget::helpPages()
{
    // The help view does not exist until help is first asked for.
    QVERIFY(!m_mid->midPageView());
    Pages::Instance()->gotoHelp();
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_topage_wd")});
    QCOMPARE(checkedButton(), QStringLiteral("mid_searchbtn"));
    CefViewWidget *view = m_mid->midPageView();
    QVERIFY(view);
    QCOMPARE(view->getCustomPageId(), int(PAGE_HELP));
    // The view loads the bridge's URL for PAGE_HELP and is registered with the bridge under that
    // id.
    QCOMPARE(FakeCefViewBackend::of(view)->loads().constLast(), QUrl(CefBridge::getUrl(PAGE_HELP)));
    QCOMPARE(CefBridge::Instance()->getAppPage(-1, PAGE_HELP), view);
    // A second request reuses the page.
    m_mid->toHelp();
    QCOMPARE(m_mid->midPageView(), view);

    // The products page was made at construction.
    CefViewWidget *products = m_mid->productsView();
    QVERIFY(products);
    QCOMPARE(products->getCustomPageId(), int(PAGE_PRODUCTS));
    QCOMPARE(CefBridge::Instance()->getAppPage(-1, PAGE_PRODUCTS), products);

    // The home page's guide; its help link leads to the help page.
    m_mid->onShowHowToDownload();
    HowToDownload10 *guide = m_mid->findChild<HowToDownload10 *>();
    QVERIFY(guide && guide->isVisible());
    m_mid->onSwitchToPage(PAGE_HOME, false);
    guide->onHelpClicked();
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_topage_wd")});
}

void TestMainMidWidget::searchKeywordReachesTheSearchPage()
{
    QCefSetting setting;
    // A search page registered with the bridge and sitting on an application page URL, so the
    // keyword has a page to reach; it is closed at the end.
    auto *searchView = new CefViewWidget(QString(), &setting, PAGE_SEARCH);
    searchView->setPageId(CefBridge::Instance()->newWebSiteViewPage(false));
    FakeCefViewBackend::of(searchView)->setCurrentUrl(kAppPage);
    CefBridge::Instance()->addAppPage(searchView);

    // The keyword arrives percent-encoded and is kept that way as pending text; the search page
    // becomes current and is recorded in the history.
    m_mid->onSearchKeyword(QStringLiteral("caf%C3%A9%20bar"));
    QCOMPARE(m_mid->pendingSearchText(), QStringLiteral("caf%C3%A9%20bar"));
    QCOMPARE(CefBridge::Instance()->currentPageCode(), int(PAGE_SEARCH));
    QCOMPARE(m_mid->pageHistory().constLast(), int(PAGE_SEARCH));
    // The keyword reaches the page decoded, as a string literal.
    QTRY_COMPARE(FakeCefViewBackend::of(searchView)->scripts().size(), 1);
    QCOMPARE(FakeCefViewBackend::of(searchView)->scripts().constFirst(),
        QString::fromUtf8("window.searchResult(\"caf\u00e9 bar\");"));
    CefBridge::Instance()->closeAppPage(searchView->getPageId(), PAGE_SEARCH);
}

void TestMainMidWidget::sitesGuideOnFirstBrowse()
{
    // With the tip flag set, the first visit to the site browser shows the guide and clears the
    // flag; a later visit finds the flag off and shows none.
    Config::Instance()->setShowSitesDownloadTip(true);
    m_mid->onSwitchToPage(PAGE_SITES_BROWSER, false);
    QVERIFY(!Config::Instance()->getShowSitesDownloadTip());
    auto *guide = m_mid->findChild<HowToDownloadForSites10 *>();
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("howtodlsites_label2"))->text(),
        QStringLiteral("Play the music or video you want to download."));
    // Deleted by hand so the second visit can be checked for a new guide.
    delete guide;
    m_mid->onSwitchToPage(PAGE_HOME, false);
    m_mid->onSwitchToPage(PAGE_SITES_BROWSER, false);
    QVERIFY(!m_mid->findChild<HowToDownloadForSites10 *>());
}

void TestMainMidWidget::settingsDialog()
{
    int page = -1;
    QPoint centre;
    // DialogRunner runs this answer on the dialog instead of waiting for a user; it records the
    // page shown and the dialog's centre.
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *settings = qobject_cast<SettingDialog *>(dialog);
        QVERIFY(settings);
        page = settings->currentPage();
        centre = settings->geometry().center();
    });
    Pages::Instance()->openSettingDialog();
    // The answer was used up, so the dialog did go through DialogRunner.
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QCOMPARE(page, int(SettingDialog::GeneralPage));
    // The expected centre is the middle of the middle area raised by 24 px, within 2 px.
    const QPoint expected = m_mid->mapToGlobal(QPoint(m_mid->width() / 2, m_mid->height() / 2 - 24));
    QVERIFY((centre - expected).manhattanLength() <= 2);
}

void TestMainMidWidget::pagesHubReachesTheArea()
{
    QSignalSpy update(m_mid, &MainMidWidget::updateSearchKeyWord);
    // A playlist URL reaches the middle area as the new search keyword, emitted once.
    Pages::Instance()->searchPlaylistUrl(QStringLiteral("https://v.example/list?id=7"));
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.takeFirst().at(0).toString(), QStringLiteral("https://v.example/list?id=7"));

    // Each Pages call below reaches the middle area and shows its page.
    m_mid->onSwitchToPage(PAGE_SEARCH, false);
    Pages::Instance()->gotoHome();
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_home_page")});
    Pages::Instance()->gotoDownloaded();
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("main_downloadedwd")});
    Pages::Instance()->browseFirstPage();
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_siteswd")});
    auto *sites = m_mid->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
    const int tabs = sites->tabWidget()->count();
    // This call adds a tab; the load is checked with retries because it arrives later.
    Pages::Instance()->browseUrl(QStringLiteral("https://site.example.test/a"), true);
    QCOMPARE(sites->tabWidget()->count(), tabs + 1);
    QTRY_VERIFY(FakeCefViewBackend::of(sites->lastView())
                    ->loads()
                    .contains(QUrl(QStringLiteral("https://site.example.test/a"))));
}

void TestMainMidWidget::fastDownloadOnAListPageStartsItsSearch()
{
    // The site page's fast-download button on a playlist page runs that page as a search, as if typed into the
    // title bar: the box shows the link, the search starts and the results page comes up.
    const QString list = QStringLiteral("https://www.youtube.com/playlist?list=PL1234567890abcdef");
    QSignalSpy keyword(Search::Instance(), &Search::sSearchKeyword);
    m_mid->onSwitchToPage(PAGE_SITES_BROWSER, false);
    // Removes the site guide if this visit raised one; findChild gives null when there is none,
    // and deleting null does nothing.
    delete m_mid->findChild<HowToDownloadForSites10 *>();
    auto *sites = m_mid->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
    MultiCefBrowser *page = sites->currentWebWd();
    QVERIFY(page);
    page->loadUrl(list, false);
    // The click emits one search for the link, fills the title bar's search box, shows the results
    // page and leaves the parse panel closed.
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(keyword.first().at(0).toString(), list);
    QCOMPARE(m_mainWindow->titleWd()->searchEditWd()->text(), list);
    QCOMPARE(visiblePages(), QStringList{QStringLiteral("mid_search_page")});
    QVERIFY(!page->isParsePanelOpen());
}

void TestMainMidWidget::shutdown()
{
    // QtTest runs the slots in declaration order, so this case is last; the QPointer tracks the
    // deletion, and m_mid is cleared so nothing uses it afterwards.
    QPointer<MainMidWidget> mid = m_mid;
    m_mid->deleteLaters();
    QTRY_VERIFY(!mid);
    m_mid = nullptr;
}

QTEST_MAIN(TestMainMidWidget)
#include "TestMainMidWidget.moc"
