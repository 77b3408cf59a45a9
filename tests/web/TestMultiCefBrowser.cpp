// The page of one site-browser tab over a scripted view: the address box, the fast-download button's states and
// placement, what a tab switch shows, the blank state and loading again from it, load events of other pages,
// the attention step and the login banner.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "data/SecretStore.h"
#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/MemorySecretBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabWidget.h"
#include "widgets/ArrowWidget.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/Pages.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::FakeCefViewBackend;

namespace
{
// A watch page on the video site: it can be parsed, and it gets that site's login banner.
const QString kVideoPage = QStringLiteral("https://www.youtube.com/watch?v=abc123");
// A page on no known site: it gets no banner, and every page added by addPage starts at this
// address.
const QString kSitePage = QStringLiteral("https://clips.example.test/video/42");
// This page sits under the host set as the web-app origin in initTestCase, where the fast-download
// button must stay hidden.
const QString kWebAppPage = QStringLiteral("https://app.example.test/client/download2/#/index");

// Blanks the digits after each dt= so that two addresses built at different moments compare equal;
// for example "a?dt=123&x=1" becomes "a?dt=&x=1".
QString withoutStamp(QString url)
{
    return url.replace(QRegularExpression(QStringLiteral("dt=[0-9]*")), QStringLiteral("dt="));
}
} // namespace

// Drives MultiCefBrowser pages whose views run on a scripted fake backend, so loads, progress,
// titles and address changes are emitted by the test. The site widget is rebuilt for each test.
class TestMultiCefBrowser : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void addressBox_data();
    void addressBox();
    void homePageShowsAnEmptyAddressBox();
    void buttonStaysOffTheWebApplication();
    void tabSwitchShowsOnlyTheSelectedPage();
    void fastDownloadStates();
    void listPagesAreSearched_data();
    void listPagesAreSearched();
    void panelResetsOnNavigation();
    void blankStateAndLoadingAgain();
    void eventsOfOtherPagesAreIgnored();
    void placement();
    void arrowTipWidth_data();
    void arrowTipWidth();
    void attentionStep();
    void loginBanner_data();
    void loginBanner();

private:
    MultiCefBrowser *addPage(const QString &url);
    // Returns the scripted backend that the installed fake attaches to the page's view; it is
    // usable only between install and uninstall.
    static FakeCefViewBackend *fake(MultiCefBrowser *page) { return FakeCefViewBackend::of(page->view()); }
    // Returns the latest address handed to the view; at least one load must have happened before
    // this is called.
    static QString lastLoad(MultiCefBrowser *page) { return fake(page)->loads().last().toString(); }
    // The page's view reports a finished load of `url`, as the engine would after a navigation.
    static void finishLoad(MultiCefBrowser *page, const QString &url) { fake(page)->finishLoad(QUrl(url)); }
    // Reads the button's dynamic "state" property, which in these tests is either "download" or
    // "close".
    static QString buttonState(MultiCefBrowser *page) { return page->parseButton()->property("state").toString(); }

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    CefBridge *m_bridge = nullptr;
    // The site widget is recreated in init and destroyed in cleanup, and it takes every tab, page
    // and view of that test with it.
    std::unique_ptr<QWidget> m_site;
    // The tab widget is a child of m_site, so it is never deleted on its own.
    TabWidget *m_tabs = nullptr;
    QCefSetting m_setting;
};

void TestMultiCefBrowser::initTestCase()
{
    // webAppHost is derived from this origin, as the check at the end of this function confirms.
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    // App objects are built only up to the data stage; the engine starts later, once the context
    // exists.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    // Installed before any view is created, so the views made by addPage run on the scripted
    // backend that fake() reaches.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // The engine starts after the context exists; cleanupTestCase stops it before the context is
    // deleted.
    m_objects->startEngine();
    m_bridge = CefBridge::Instance();
    QCOMPARE(MultiCefBrowser::webAppHost(), QStringLiteral("app.example.test"));
}

void TestMultiCefBrowser::init()
{
    // The page's floating controls live on the site browser, the container's parent.
    m_site = std::make_unique<QWidget>();
    // A fixed 900 by 700 size keeps the geometry checks in placement independent of the screen.
    m_site->resize(900, 700);
    m_tabs = new TabWidget(m_site.get());
    m_tabs->setGeometry(0, 0, 900, 700);
    // The site widget is shown so that children's isVisible checks can come out true.
    m_site->show();
}

void TestMultiCefBrowser::cleanup()
{
    m_site.reset();
    // Undoes the language change arrowTipWidth makes, so later tests compare against English tip
    // and tooltip text.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestMultiCefBrowser::cleanupTestCase()
{
    // Undoes initTestCase in reverse: engine first, then context, then the fake backend, then the
    // app objects.
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

MultiCefBrowser *TestMultiCefBrowser::addPage(const QString &url)
{
    // The view is built as a site-tab page and parented to the site widget, so cleanup deletes it.
    auto *view = new CefViewWidget(url, &m_setting, PAGE_SITE_TAB, m_site.get());
    // The bridge hands out a fresh page id, the view keeps it, and the page later reports it
    // through pageId().
    view->setPageId(m_bridge->newWebSiteViewPage(false));
    m_bridge->addPage(view);
    // Every view's load signals go to the one bridge, so a page hears about other tabs' loads too;
    // eventsOfOtherPagesAreIgnored checks that it keeps only its own.
    connect(view, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished);
    connect(view, &CefViewWidget::sLoadStarted, m_bridge, &CefBridge::onLoadStarted);
    connect(view, &CefViewWidget::sLoadProgress, m_bridge, &CefBridge::onLoadProgress);
    connect(view, &CefViewWidget::sUrlChanged, m_bridge, &CefBridge::onUrlChanged);
    connect(view, &CefViewWidget::sTitleChanged, m_bridge, &CefBridge::onTitleChanged);
    // The page joins the tab widget and so goes away with m_site in cleanup.
    auto *page = new MultiCefBrowser(view, nullptr, m_tabs);
    m_tabs->addNewTab(page);
    return page;
}

void TestMultiCefBrowser::addressBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("loaded"); // empty: refused, nothing loads

    QTest::newRow("bare host") << "clips.example.test/video/42"
                               << "http://clips.example.test/video/42";
    QTest::newRow("bare word") << "hello"
                               << "http://hello";
    QTest::newRow("host and port") << "localhost:8080/x"
                                   << "http://localhost:8080/x";
    // Blanks around the address are trimmed and an upper-case scheme is lowercased.
    QTest::newRow("full address, blanks around") << "  https://clips.example.test/a  "
                                                 << "https://clips.example.test/a";
    QTest::newRow("upper-case scheme") << "HTTPS://clips.example.test/a"
                                       << "https://clips.example.test/a";
    // Each of these four schemes is refused, local files and scripts included.
    QTest::newRow("local file") << "file:///etc/passwd" << QString();
    QTest::newRow("script") << "javascript:alert(1)" << QString();
    QTest::newRow("other scheme") << "ftp://files.example.test/a" << QString();
    QTest::newRow("browser page") << "chrome://settings" << QString();
}

void TestMultiCefBrowser::addressBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, loaded);
    MultiCefBrowser *page = addPage(kSitePage);
    // A finished load comes first, so the page has an address to keep when the typed text is
    // refused.
    finishLoad(page, kSitePage);
    // Counting loads beforehand tells the one caused by Return apart from the initial load.
    const int loadsBefore = fake(page)->loads().size();
    QSignalSpy pageLoaded(page, &MultiCefBrowser::pageLoaded);

    page->addressBox()->setText(typed);
    QTest::keyClick(page->addressBox(), Qt::Key_Return);

    // Refused text loads nothing, leaves the page's address as it was and emits no pageLoaded.
    if (loaded.isEmpty()) {
        QCOMPARE(fake(page)->loads().size(), loadsBefore);
        QCOMPARE(page->pageUrl(), kSitePage);
        QVERIFY(pageLoaded.isEmpty());
        return;
    }
    QCOMPARE(fake(page)->loads().size(), loadsBefore + 1);
    QCOMPARE(lastLoad(page), loaded);
    QVERIFY(!pageLoaded.isEmpty());
}

void TestMultiCefBrowser::homePageShowsAnEmptyAddressBox()
{
    MultiCefBrowser *page = addPage(kSitePage);
    // The home page's own address never appears in the box.
    page->loadUrl(CefBridge::getUrl(PAGE_HOME), false);
    QCOMPARE(page->addressBox()->text(), QString());
    page->loadUrl(kSitePage, false);
    QCOMPARE(page->addressBox()->text(), kSitePage);

    // An empty box goes to the default site-tab page.
    page->addressBox()->clear();
    QTest::keyClick(page->addressBox(), Qt::Key_Return);
    // Both sides go through withoutStamp, in case the site-tab address carries a dt= stamp that
    // differs between the two builds.
    QCOMPARE(withoutStamp(lastLoad(page)), withoutStamp(CefBridge::getUrl(PAGE_SITE_TAB)));
}

void TestMultiCefBrowser::buttonStaysOffTheWebApplication()
{
    MultiCefBrowser *page = addPage(kSitePage);
    finishLoad(page, kSitePage);
    page->loadUrl(kVideoPage, false);
    QVERIFY(page->parseButton()->isVisible());

    // Loading the web-app page hides the button once its load has finished.
    page->loadUrl(kWebAppPage, false);
    finishLoad(page, kWebAppPage);
    QVERIFY(!page->parseButton()->isVisible());
    // Selecting the tab again leaves it hidden.
    page->setVisible(false);
    page->setVisible(true);
    QVERIFY(!page->parseButton()->isVisible());
}

void TestMultiCefBrowser::tabSwitchShowsOnlyTheSelectedPage()
{
    MultiCefBrowser *first = addPage(kSitePage);
    // The first tab reports a video page so its panel can open; the second reports a plain site
    // page.
    finishLoad(first, kVideoPage);
    MultiCefBrowser *second = addPage(kSitePage);
    finishLoad(second, kSitePage);
    // The panel is opened on the current tab, so its floating widget is visible.
    m_tabs->setCurrentTabWd(first);
    first->onParseBtnClicked();
    QVERIFY(first->isParsePanelOpen());
    QVERIFY(first->parseFloatWd()->isVisible());

    // The floating controls live on the site widget rather than inside the page, so switching tabs
    // must hide the first page's controls outright.
    m_tabs->setCurrentTabWd(second);
    QVERIFY(!first->parseButton()->isVisible());
    QVERIFY(!first->parseFloatWd()->isVisible());
    QVERIFY(!first->view()->isVisible());
    QVERIFY(second->parseButton()->isVisible());
    QVERIFY(second->view()->isVisible());
    // The second tab's panel was never opened, so it stays hidden.
    QVERIFY(!second->parseFloatWd()->isVisible());

    // Coming back shows the open panel again.
    m_tabs->setCurrentTabWd(first);
    // Returning to the first tab shows its button again and hides the second tab's button.
    QVERIFY(first->parseButton()->isVisible());
    QVERIFY(first->parseFloatWd()->isVisible());
    QVERIFY(!second->parseButton()->isVisible());
}

void TestMultiCefBrowser::fastDownloadStates()
{
    MultiCefBrowser *page = addPage(kSitePage);
    QSignalSpy parse(page, &MultiCefBrowser::parseUrl);
    QSignalSpy search(Pages::Instance(), &Pages::sSearchPlaylistUrl);

    // A front page: nothing to parse, the tip says so and the button stays as it was.
    page->loadUrl(QStringLiteral("https://www.youtube.com"), false);
    // The button starts in the "download" state.
    QCOMPARE(buttonState(page), QStringLiteral("download"));
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QCOMPARE(buttonState(page), QStringLiteral("download"));
    // A front page cannot be parsed, so the press only shows the tip and leaves the state
    // unchanged.
    QVERIFY(page->arrowTip()->isVisible());
    QCOMPARE(page->arrowTip()->text(), QStringLiteral("Nothing to parse. Please play videos or audio files first."));
    QVERIFY(parse.isEmpty());
    QVERIFY(search.isEmpty());

    // A video page: the panel opens and parses it.
    page->loadUrl(kVideoPage, false);
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QCOMPARE(buttonState(page), QStringLiteral("close"));
    QVERIFY(page->isParsePanelOpen());
    QVERIFY(page->parseFloatWd()->isVisible());
    QVERIFY(!page->arrowTip()->isVisible());
    // A single video page emits one parseUrl with its address and starts no playlist search.
    QCOMPARE(parse.count(), 1);
    QCOMPARE(parse.first().at(0).toString(), kVideoPage);
    QVERIFY(page->parseButton()->toolTip().contains(QStringLiteral("Close")));
    // The "close" state switches the button's image and tooltip.
    QVERIFY(page->parseButton()->styleSheet().contains(QStringLiteral("parse_btn_close@2x.png")));

    // A press closes it again; so do the panel's own requests.
    QTest::mouseClick(page->parseButton(), Qt::LeftButton);
    QCOMPARE(buttonState(page), QStringLiteral("download"));
    QVERIFY(!page->parseFloatWd()->isVisible());
    QVERIFY(page->parseButton()->styleSheet().contains(QStringLiteral("parse_btn_download@2x_korv.png")));
    QVERIFY(page->parseButton()->toolTip().contains(QStringLiteral("Fast Download button")));

    // The panel's own slots close it just as a press does. Each time the panel opens it emits
    // parseUrl again: the press at the video page, then the two direct opens, three in all.
    page->onParseBtnClicked();
    QCOMPARE(buttonState(page), QStringLiteral("close"));
    page->onHideAndStopParse();
    QCOMPARE(buttonState(page), QStringLiteral("download"));
    QVERIFY(!page->parseFloatWd()->isVisible());
    page->onParseBtnClicked();
    page->onHideWebParseWd();
    QCOMPARE(buttonState(page), QStringLiteral("download"));
    QVERIFY(!page->isParsePanelOpen());
    QVERIFY(!page->parseFloatWd()->isVisible());
    QCOMPARE(parse.count(), 3);
    QVERIFY(search.isEmpty());
}

void TestMultiCefBrowser::listPagesAreSearched_data()
{
    QTest::addColumn<QString>("url");
    // List-like pages on the two sites are handed to the playlist search instead of being parsed.
    QTest::newRow("video list") << "https://www.youtube.com/playlist?list=PL1234567890abcdef";
    QTest::newRow("short-video account") << "https://www.tiktok.com/@someone";
    QTest::newRow("short-video tag") << "https://www.tiktok.com/tag/cats";
    QTest::newRow("short-video search") << "https://www.tiktok.com/search?q=cats";
}

void TestMultiCefBrowser::listPagesAreSearched()
{
    QFETCH(QString, url);
    MultiCefBrowser *page = addPage(kSitePage);
    QSignalSpy parse(page, &MultiCefBrowser::parseUrl);
    QSignalSpy search(Pages::Instance(), &Pages::sSearchPlaylistUrl);
    page->loadUrl(url, false);
    // The press sends only the search, so the button stays "download" and the panel stays closed.
    page->onParseBtnClicked();
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.first().at(0).toString(), url);
    QVERIFY(parse.isEmpty());
    QCOMPARE(buttonState(page), QStringLiteral("download"));
    QVERIFY(!page->parseFloatWd()->isVisible());
}

void TestMultiCefBrowser::panelResetsOnNavigation()
{
    // Two finished loads give the view a history, so the back and forward steps have somewhere to
    // go.
    MultiCefBrowser *page = addPage(kSitePage);
    page->loadUrl(kVideoPage, false);
    finishLoad(page, kVideoPage);
    page->loadUrl(QStringLiteral("https://www.youtube.com/watch?v=second"), false);
    finishLoad(page, QStringLiteral("https://www.youtube.com/watch?v=second"));

    using Step = std::function<void()>;
    // Each step is one way to navigate, and every one of them must close an open panel and reset
    // the button.
    const QList<QPair<const char *, Step>> steps = {
        {"load", [&] { page->loadUrl(kVideoPage, false); }},
        {"reload",
            [&] {
                // Pressing the refresh button is the only step that reloads, so reloads() is 1 at
                // the end.
                QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("link_refreshbtn")), Qt::LeftButton);
            }},
        {"back", [&] { QVERIFY(QMetaObject::invokeMethod(page, "onBack")); }},
        {"forward", [&] { QVERIFY(QMetaObject::invokeMethod(page, "onForward")); }},
        {"return", [&] { QTest::keyClick(page->addressBox(), Qt::Key_Return); }},
    };
    for (const auto &step : steps) {
        // The panel is reopened before each step, because the step before closed it.
        page->onParseBtnClicked();
        QVERIFY2(page->isParsePanelOpen(), step.first);
        step.second();
        QVERIFY2(!page->isParsePanelOpen(), step.first);
        QVERIFY2(buttonState(page) == QLatin1String("download"), step.first);
        QVERIFY2(!page->parseFloatWd()->isVisible(), step.first);
    }
    // Exactly one reload was issued across all the steps.
    QCOMPARE(fake(page)->reloads(), 1);
}

void TestMultiCefBrowser::blankStateAndLoadingAgain()
{
    MultiCefBrowser *page = addPage(kSitePage);
    finishLoad(page, kSitePage);
    // This is the id the bridge handed out in addPage; the bridge maps it to this page's view.
    const int oldId = page->pageId();
    QCOMPARE(m_bridge->getPage(oldId), page->view());
    QSignalSpy blank(page, &MultiCefBrowser::backToBlank);

    // Back from the first entry: the page turns blank but stays there to take the next address.
    QVERIFY(!m_bridge->canGoBack(oldId));
    // invokeMethod reaches the slot by name and returns false if no such slot exists, which fails
    // the check.
    QVERIFY(QMetaObject::invokeMethod(page, "onBack"));
    QCOMPARE(blank.count(), 1);
    // A blank page reports id -1.
    QCOMPARE(page->pageId(), -1);
    QVERIFY(page->isBlank());
    // The view is pointed at about:blank rather than closed, so the same view can load again.
    QCOMPARE(lastLoad(page), QStringLiteral("about:blank"));
    QCOMPARE(page->addressBox()->text(), QString());
    // Both history buttons are disabled while the page is blank.
    QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("link_prebtn"))->isEnabled());
    QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("link_forwardkbtn"))->isEnabled());
    QVERIFY(!page->parseButton()->isVisible());
    // The page stays visible so it can take the next address.
    QVERIFY(page->isVisible());

    // Loading again: the view is registered under a new id, navigated there, and its old entry is gone.
    const int newId = page->loadUrl(kVideoPage, false);
    QVERIFY(newId != -1);
    QVERIFY(newId != oldId);
    QCOMPARE(page->pageId(), newId);
    QCOMPARE(page->view()->getPageId(), newId);
    QCOMPARE(m_bridge->getPage(newId), page->view());
    // The old id no longer resolves to any view.
    QVERIFY(!m_bridge->getPage(oldId));
    QCOMPARE(lastLoad(page), kVideoPage);
    finishLoad(page, kVideoPage);
    QVERIFY(!page->isBlank());
    // State 3 marks a finished load; the next test traces 0 after loadUrl, 1 on start, 2 on
    // progress and 3 on finish.
    QCOMPARE(page->loadState(), 3);
}

void TestMultiCefBrowser::eventsOfOtherPagesAreIgnored()
{
    MultiCefBrowser *page = addPage(kSitePage);
    MultiCefBrowser *other = addPage(kSitePage);
    page->loadUrl(kVideoPage, false);
    // loadUrl resets the state to 0 and the progress to -1 until the view reports back.
    QCOMPARE(page->loadState(), 0);
    QCOMPARE(page->loadProgress(), -1);
    QSignalSpy titles(page, &MultiCefBrowser::titleChanged);

    // The other tab's finish and title reach the bridge too, but they must leave this page
    // unchanged.
    fake(other)->finishLoad(QUrl(kSitePage));
    fake(other)->emitTitleChanged(QStringLiteral("Other"));
    QCOMPARE(page->loadState(), 0);
    QCOMPARE(page->pageUrl(), kVideoPage);
    QVERIFY(titles.isEmpty());

    fake(page)->emitLoadStarted();
    QCOMPARE(page->loadState(), 1);
    // Any progress report moves the state to 2 and records the percentage.
    fake(page)->emitLoadProgress(40);
    QCOMPARE(page->loadState(), 2);
    QCOMPARE(page->loadProgress(), 40);
    // The address the view reports becomes the page's, whatever its case.
    fake(page)->emitUrlChanged(QUrl(QStringLiteral("https://www.youtube.com/watch?v=moved")));
    QCOMPARE(page->pageUrl(), QStringLiteral("https://www.youtube.com/watch?v=moved"));
    QCOMPARE(page->addressBox()->text(), QStringLiteral("https://www.youtube.com/watch?v=moved"));
    // A failed finish still moves the state to 3.
    fake(page)->emitLoadFinished(false);
    QCOMPARE(page->loadState(), 3);
    fake(page)->emitTitleChanged(QStringLiteral("Mine"));
    QCOMPARE(titles.count(), 1);
    // The title is the second argument of titleChanged.
    QCOMPARE(titles.first().at(1).toString(), QStringLiteral("Mine"));
}

void TestMultiCefBrowser::placement()
{
    MultiCefBrowser *page = addPage(kSitePage);
    finishLoad(page, kVideoPage);
    page->resize(800, 500);
    // In the site browser: right edge on column W - 67, bottom edge on row H + 14.
    QCOMPARE(page->parseButton()->geometry(), QRect(678, 459, 56, 56));
    // The tip ends one column left of the button (178 + 500 - 1 = 677) and is 90 high.
    QCOMPARE(page->arrowTip()->geometry(), QRect(178, 414, 500, 90));
    QCOMPARE(page->parseFloatWd()->geometry(), QRect(126, 40, 538, 475));
    // The view area starts below a 44-row bar and fills the rest: 500 - 44 = 456 high.
    QCOMPARE(page->findChild<QWidget *>(QStringLiteral("cef_wd"))->geometry(), QRect(0, 44, 800, 456));
    const QRect help = page->findChild<QWidget *>(QStringLiteral("link_dw_containwd"))->geometry();
    // The help container ends one column before the page's last column, 799.
    QCOMPARE(help.right(), 798);
    // The address box ends 11 columns to the left of the help container.
    QCOMPARE(page->addressBox()->geometry().right(), help.left() - 11);

    // The help overlay asks where the two buttons are on the screen, also after the window moved.
    const QPoint moved(30, 20);
    // Moving the top-level widget moves both buttons on screen; QTRY waits until the rect the page
    // reports catches up.
    m_site->move(m_site->pos() + moved);
    QTRY_COMPARE(
        page->getParseBtnRect(), QRect(page->parseButton()->mapToGlobal(QPoint(0, 0)), page->parseButton()->size()));
    QPushButton *helpButton = page->findChild<QPushButton *>(QStringLiteral("link_helpbtn"));
    QCOMPARE(page->getHelpBtnRect(), QRect(helpButton->mapToGlobal(QPoint(0, 0)), helpButton->size()));

    // Full screen hides the button and makes the panel cover the whole view.
    page->parseShowFullScreen(true);
    QVERIFY(!page->parseButton()->isVisible());
    QCOMPARE(page->parseFloatWd()->geometry(), QRect(QPoint(0, 0), page->view()->size()));
    page->parseShowFullScreen(false);
    QVERIFY(page->parseButton()->isVisible());
    // Leaving full screen restores the panel's earlier geometry.
    QCOMPARE(page->parseFloatWd()->geometry(), QRect(126, 40, 538, 475));
}

void TestMultiCefBrowser::arrowTipWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // Tip width by language: 500 for en and de, 600 for fr and ja, 700 for pl.
    QTest::newRow("en") << "en" << 500;
    QTest::newRow("de") << "de" << 500;
    QTest::newRow("fr") << "fr" << 600;
    QTest::newRow("ja") << "ja" << 600;
    QTest::newRow("pl") << "pl" << 700;
}

void TestMultiCefBrowser::arrowTipWidth()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    LinkTranslatorManage::Instance()->changeLanguage(language);
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), language);
    MultiCefBrowser *page = addPage(kSitePage);
    page->resize(800, 500);
    // Triggers the layout step that sizes the tip for the current language.
    page->resizeParseBtn();
    QCOMPARE(page->arrowTip()->width(), width);
    // At every width, the tip's right edge stays one column left of the button.
    QCOMPARE(page->arrowTip()->geometry().right(), page->parseButton()->x() - 1);
}

void TestMultiCefBrowser::attentionStep()
{
    MultiCefBrowser *page = addPage(kSitePage);
    MultiCefBrowser *background = addPage(kSitePage);
    // Only page is the current tab; background is not.
    m_tabs->setCurrentTabWd(page);
    finishLoad(page, kVideoPage);
    finishLoad(background, kVideoPage);
    page->loadUrl(kVideoPage, false);
    background->loadUrl(kVideoPage, false);
    // The load started a 5-second single-shot timer. The loop below calls onShakeWindow directly
    // instead of waiting for it.
    QVERIFY(page->shakeTimer().isActive());
    QCOMPARE(page->shakeTimer().interval(), 5000);
    QVERIFY(page->shakeTimer().isSingleShot());

    // The tip shows after a load the first three times over the life of the settings; the button shakes.
    for (int round = 1; round <= 4; ++round) {
        // The tip is hidden before each round, so the check sees only that round's effect: rounds
        // 1 to 3 show it and round 4 does not.
        page->arrowTip()->hide();
        QVERIFY(QMetaObject::invokeMethod(page, "onShakeWindow"));
        QCOMPARE(page->arrowTip()->isVisible(), round <= 3);
        QVERIFY(page->parseButton()->isVisible());
        // An animation child on the button is the sign that it shook.
        QVERIFY(page->parseButton()->findChild<QPropertyAnimation *>());
    }
    // A tab in the background keeps its button and tip to itself.
    QVERIFY(QMetaObject::invokeMethod(background, "onShakeWindow"));
    QVERIFY(!background->parseButton()->isVisible());
    QVERIFY(!background->arrowTip()->isVisible());

    // While the site browser is not on screen (another page of the window is), its shown tab shakes nothing either:
    // a shake started there would move the button back to where it stood before the site browser was laid out.
    qDeleteAll(page->parseButton()->findChildren<QPropertyAnimation *>());
    m_site->hide();
    // Only the top-level ancestor is hidden, so the page itself is not explicitly hidden, although
    // it is not on screen.
    QVERIFY(!page->isHidden());
    QVERIFY(QMetaObject::invokeMethod(page, "onShakeWindow"));
    QVERIFY(!page->parseButton()->findChild<QPropertyAnimation *>());
    m_site->show();

    // A refused press shows the tip regardless of the count.
    page->loadUrl(QStringLiteral("https://www.youtube.com"), false);
    // A refused press on a front page shows the tip even after the three-time count has run out.
    page->onParseBtnClicked();
    QVERIFY(page->arrowTip()->isVisible());
}

void TestMultiCefBrowser::loginBanner_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message"); // empty: no banner
    QTest::addColumn<QString>("selector");
    const QString youtube = QStringLiteral(
        "Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.");
    const QString tiktok =
        QStringLiteral("Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.");
    // The third column is text that the site's banner script must contain.
    QTest::newRow("video site") << kVideoPage << youtube << "/ServiceLogin";
    QTest::newRow("short-video site") << "https://www.tiktok.com/@a/video/1" << tiktok << "header-login-button";
    // An address on the short-video site that names the other site still gets the short-video
    // banner.
    QTest::newRow("both names: short-video wins")
        << "https://www.tiktok.com/share?from=youtube" << tiktok << "header-login-button";
    QTest::newRow("other site") << kSitePage << QString() << QString();
}

void TestMultiCefBrowser::loginBanner()
{
    QFETCH(QString, url);
    QFETCH(QString, message);
    QFETCH(QString, selector);
    MultiCefBrowser *page = addPage(kSitePage);
    page->loadUrl(url, false);
    // No banner timer runs before the load finishes.
    QVERIFY(!page->bannerTimer().isActive());
    finishLoad(page, url);
    // A finished load arms the 3-second timer only on a site that has a banner; the interval is
    // 3000 in every row.
    QCOMPARE(page->bannerTimer().isActive(), !message.isEmpty());
    QCOMPARE(page->bannerTimer().interval(), 3000);
    // Only scripts run after this point are examined.
    const QStringList before = fake(page)->scripts();
    // The slot is called directly rather than waiting for the timer; on the other site it must add
    // no banner script.
    QVERIFY(QMetaObject::invokeMethod(page, "onShowLoginBanner"));
    const QStringList added = fake(page)->scripts().mid(before.size());
    QStringList banners;
    for (const QString &script : added) {
        // Banner scripts are recognised by the word that opens each message.
        if (script.contains(QStringLiteral("Authorize"))) {
            banners << script;
        }
    }
    if (message.isEmpty()) {
        QVERIFY(banners.isEmpty());
        return;
    }
    QCOMPARE(banners.size(), 1);
    // Each text is one script literal.
    QVERIFY(banners.first().contains(QLatin1Char('"') + message + QLatin1Char('"')));
    QVERIFY(banners.first().contains(QStringLiteral("\"Log in\"")));
    QVERIFY(banners.first().contains(selector));
    // The button colour also reaches the script as a quoted literal.
    QVERIFY(banners.first().contains(QStringLiteral("\"rgba(28, 141, 252, 1)\"")));
    // After a banner has been shown, the config's YouTip flag reads true.
    QCOMPARE(Config::Instance()->getYouTip(), true);
}

// Builds a QApplication, because the pages are widgets; initMain runs before it.
QTEST_MAIN(TestMultiCefBrowser)
#include "TestMultiCefBrowser.moc"
