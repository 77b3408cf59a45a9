// Page messages reaching the real middle area through the page bridge: page switches, the site browser, searches
// from a page, and a message from a site tab on a foreign origin that changes nothing. Also that no page is built
// once the area's shutdown has begun, whatever asks for it.

#include "../dialogs/DialogTestUtil.h"
#include "config/InitSkin.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefContext.h"
#include "support/FakeCefViewBackend.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::FakeCefViewBackend;

// Every test but the last shares the one main window and middle area built in initTestCase, and
// slots run in declaration order, so each test starts on whatever page the previous one left.
// messagesSwitchPages ends by switching back to the site browser, and later tests start from
// there.
class TestMainMidWidgetPageMessages : public QObject
{
    Q_OBJECT

public:
    // QtTest calls initMain before QTEST_MAIN constructs the QApplication, so the environment is
    // in place before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void messagesSwitchPages();
    void openBrowserLoadsInTheSiteBrowser();
    void searchFromAPage();
    void siteTabMessagesChangeNothing();
    // Last: it stops the page bridge's worker.
    void nothingIsBuiltOnceShutdownBegan_data();
    void nothingIsBuiltOnceShutdownBegan();

private:
    // Sends a message as the application's own page would and waits until the bridge delivered it.
    void send(const QString &key, const QJsonValue &value);
    // Looks the page up by object name anywhere below the area. A page that was never built counts
    // as not visible. isVisibleTo(m_mid) asks whether the page is visible relative to the area,
    // not whether the area itself is shown.
    bool visible(const char *page) const
    {
        const QWidget *widget = m_mid->findChild<QWidget *>(QLatin1String(page));
        return widget && widget->isVisibleTo(m_mid);
    }

    // Owns the application objects. cleanupTestCase releases them last, after the engine is
    // stopped.
    std::unique_ptr<AppObjects> m_objects;
    // Raw pointer created in initTestCase and deleted in cleanupTestCase, after the window and the
    // engine are gone.
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
    // Child of m_mainWindow, so deleting the main window deletes it too; it is never deleted on
    // its own.
    MainMidWidget *m_mid = nullptr;
};

void TestMainMidWidgetPageMessages::initTestCase()
{
    // The application's own page origin. The site tab in siteTabMessagesChangeNothing uses another
    // host, sites.example.test.
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = DialogTest::makeAppObjects();
    QVERIFY(InitSkin());
    // Installed before the context and before any view exists. The tests later reach views' fake
    // backends through FakeCefViewBackend::of.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(40, 40, 1100, 700);
    // Placed under a 48 px strip: y 48 plus height 652 fills the window's 700 px.
    m_mid = new MainMidWidget(m_mainWindow);
    m_mid->setGeometry(0, 48, 1100, 652);
    // Showing the window lets the area build its deferred pages. The shutdown test relies on an
    // area that never got this first show.
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

// Teardown runs in reverse order of setup. The window and its area go first, then the engine's
// tasks and the engine, then the context, and the fake backend last, so no view outlives the
// context or the backend it was built on.
void TestMainMidWidgetPageMessages::cleanupTestCase()
{
    delete m_mainWindow;
    Brelvox::Instance()->TerminationAll();
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

void TestMainMidWidgetPageMessages::send(const QString &key, const QJsonValue &value)
{
    // The spy exists before the message is posted, so a delivery that happens during notifyWebView
    // is still counted.
    QSignalSpy delivered(CefBridge::Instance(), &CefBridge::webJsNotify);
    // The message has the form {"key":…,"value":…} and is serialised compactly, the way the page
    // would send it.
    const QJsonObject message{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    CefBridge::Instance()->notifyWebView(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    // A failed wait ends only this helper, not the calling test; the caller's own checks then
    // fail.
    QVERIFY(delivered.wait());
}

void TestMainMidWidgetPageMessages::messagesSwitchPages()
{
    send(QStringLiteral("to-sites"), QJsonValue());
    QVERIFY(visible("mid_siteswd"));
    // The bridge's page code has to follow the area, not just the visible widget.
    QCOMPARE(CefBridge::Instance()->currentPageCode(), int(PAGE_SITES_BROWSER));
    QCOMPARE(m_mid->pageHistory().constLast(), int(PAGE_SITES_BROWSER));

    // Closing the site browser falls back to the home page, and the history's last entry follows.
    send(QStringLiteral("page-close"), QJsonValue());
    QVERIFY(visible("mid_home_page"));
    QCOMPARE(m_mid->pageHistory().constLast(), int(PAGE_HOME));

    // A non-empty search history hides every page.
    send(QStringLiteral("search-history"), QJsonArray{QStringLiteral("cats")});
    QVERIFY(!visible("mid_home_page"));
    QVERIFY(!visible("mid_siteswd"));
    // Leaves the site browser showing for the tests that follow.
    send(QStringLiteral("to-sites"), QJsonValue());
}

void TestMainMidWidgetPageMessages::openBrowserLoadsInTheSiteBrowser()
{
    // Fetched before the message, so the check below proves the existing browser loaded the link.
    CefBrowserWidget *sites = m_mid->sitesBrowser();
    // new_tab is sent as the string "false", as the page sends it.
    send(QStringLiteral("openBrowser"),
        QJsonObject{{QStringLiteral("link"), QStringLiteral("https://sites.example.test/watch")},
            {QStringLiteral("new_tab"), QStringLiteral("false")}});
    QVERIFY(visible("mid_siteswd"));
    // The load reaches the view later than the delivery, and lastView can be null until the
    // browser has made its view, so the check retries.
    QTRY_VERIFY(sites->lastView()
        && FakeCefViewBackend::of(sites->lastView())
               ->loads()
               .contains(QUrl(QStringLiteral("https://sites.example.test/watch"))));
}

void TestMainMidWidgetPageMessages::searchFromAPage()
{
    QSignalSpy shown(m_mid, &MainMidWidget::searchTextUpdate);
    // "  lofi beats " arrives trimmed to "lofi beats".
    send(QStringLiteral("to-search"), QJsonObject{{QStringLiteral("search"), QStringLiteral("  lofi beats ")}});
    // Checked straight after send, so the signal has to be emitted while the message is being
    // delivered.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("lofi beats"));
}

void TestMainMidWidgetPageMessages::siteTabMessagesChangeNothing()
{
    send(QStringLiteral("to-sites"), QJsonValue());
    // Snapshot of the history; any page change from the site tab's messages would alter it.
    const QList<int> history = m_mid->pageHistory();
    QSignalSpy shown(m_mid, &MainMidWidget::searchTextUpdate);
    QCefSetting setting;
    // An unparented view of the site-tab kind with no start URL; it is deleted at the end of this
    // test.
    auto *foreign = new CefViewWidget(QString(), &setting, PAGE_SITE_TAB);
    foreign->setPageId(CefBridge::Instance()->newWebSiteViewPage(false));
    // Its URL is on sites.example.test, not the application origin set in initTestCase.
    FakeCefViewBackend::of(foreign)->setCurrentUrl(QUrl(QStringLiteral("https://sites.example.test/watch")));
    CefBridge::Instance()->addPage(foreign);
    // Routes the view's calls through the bridge's onWebCall, the same path the application's page
    // takes.
    connect(foreign, &CefViewWidget::sWebCall, CefBridge::Instance(), &CefBridge::onWebCall);
    // These two messages would search and close the page if they came from the application's own
    // page.
    FakeCefViewBackend::of(foreign)->callBridge(QStringLiteral("{\"key\":\"to-search\",\"value\":{\"search\":\"x\"}}"));
    FakeCefViewBackend::of(foreign)->callBridge(QStringLiteral("{\"key\":\"page-close\",\"value\":null}"));
    // A message of the application's own page comes after them through the same worker.
    send(QStringLiteral("user-name"), QJsonValue());
    QCOMPARE(shown.count(), 0);
    QCOMPARE(m_mid->pageHistory(), history);
    QVERIFY(visible("mid_siteswd"));
    delete foreign;
}

void TestMainMidWidgetPageMessages::nothingIsBuiltOnceShutdownBegan_data()
{
    // Each row names one way a deferred page could be asked for.
    QTest::addColumn<QString>("road");
    QTest::newRow("page message opens the site browser") << "openBrowser";
    QTest::newRow("page message asks for the parse panel's page") << "detail-url";
    QTest::newRow("page message opens the extra web page") << "to-page";
    QTest::newRow("cookie manager's login request") << "web login";
    QTest::newRow("source link of a library row") << "source link";
    QTest::newRow("menu: site browser") << "sites";
    QTest::newRow("menu: products") << "products";
    QTest::newRow("menu: search results") << "results";
}

void TestMainMidWidgetPageMessages::nothingIsBuiltOnceShutdownBegan()
{
    QFETCH(QString, road);
    const QString site = QStringLiteral("https://sites.example.test/login");

    // An area whose window was never first shown has built none of its deferred pages.
    QPointer<MainMidWidget> mid = new MainMidWidget(m_mainWindow);
    // Shutdown starts before any request, so every road below runs on an area that is shutting
    // down.
    mid->deleteLaters();
    if (road == QLatin1String("openBrowser")) {
        mid->onWebJsNotify(
            road, QJsonObject{{QStringLiteral("link"), site}, {QStringLiteral("new_tab"), QStringLiteral("true")}});
    } else if (road == QLatin1String("detail-url")) {
        // The engine is asked to parse the page; a closed loopback port keeps that local.
        CefBridge::Instance()->setShowCurrentPageHistory(PAGE_SITES_BROWSER, false);
        mid->onWebJsNotify(road, QJsonObject{{QStringLiteral("url"), QStringLiteral("http://127.0.0.1:1/watch")}});
    } else if (road == QLatin1String("to-page")) {
        mid->onWebJsNotify(road, QJsonObject{{QStringLiteral("link"), site}});
    } else if (road == QLatin1String("web login")) {
        mid->onToWebLogin(site);
    } else if (road == QLatin1String("source link")) {
        mid->onViewSourceLink(site, true);
    } else if (road == QLatin1String("sites")) {
        mid->onSitesBtnClicked();
    } else if (road == QLatin1String("products")) {
        mid->onProductsBtnClicked();
    } else {
        // Switches to the search page in the view mode whose page is built on demand.
        mid->setSearchViewMode(1);
        mid->onSwitchToPage(PAGE_SEARCH, true);
    }

    QVERIFY(!mid->findChild<CefBrowserWidget *>());
    QVERIFY(!mid->findChild<QWidget *>(QStringLiteral("mid_search_page")));
    // The two holders exist even after shutdown has begun; only a view inside them would show that
    // a page was built.
    for (const char *holder : {"mid_products_page_wd", "mid_topage_wd"}) {
        QVERIFY2(!mid->findChild<QWidget *>(QLatin1String(holder))->findChild<CefViewWidget *>(), holder);
    }
    QVERIFY(!mid->sitesBrowser());
    QVERIFY(!mid->searchPages());
    QVERIFY(!mid->productsView());
    QVERIFY(!mid->midPageView());
    // The deletion comes from the event loop after deleteLaters, so the check retries while events
    // are processed.
    QTRY_VERIFY2(!mid, "the area is deleted after its shutdown");
}

QTEST_MAIN(TestMainMidWidgetPageMessages)
#include "TestMainMidWidgetPageMessages.moc"
