// The page registry over scripted views: ids, lookups, where scripts go (and where they must not), requests from
// other threads, the home page's height reports, page URLs and page messages.

#include "config/InitSkin.h"
#include "qcef/QCefContext.h"
#include "qcef/QCefSetting.h"
#include "support/FakeCefViewBackend.h"
#include "support/FakeWebBridge.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using TestSupport::FakeCefViewBackend;

namespace
{
const QUrl kAppPage(QStringLiteral("https://app.example.test/korv/download2/#/index"));
const QUrl kForeignPage(QStringLiteral("https://sites.example.test/watch"));
} // namespace

class TestCefBridge : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void pageIds();
    void lookupsByIdAndByCode();
    void closedAndDeletedViewsLeaveNoEntry();
    void appScriptsOnlyReachTrustedPages();
    void plainHttpAppOriginElsewhereIsNotTrusted();
    void changeLanguage_data();
    void changeLanguage();
    void collectGaEvent_data();
    void collectGaEvent();
    void playOnlineReachesTheFirstPlayer();
    void requestsFromOtherThreadsRunOnTheGuiThread();
    void loadUrlWithANewIdKeepsTheViewReachable();
    void historyAndRelays();
    void newWindowOfAnAppPageIsPassedOn();
    void homeHeightReportsAreDebounced();
    void heightsFromOtherViewsOrTooTallAreIgnored();
    void wheelListenerOnTheHomePage();
    void pageMessagesReachWebJsNotify();
    void getUrl_data();
    void getUrl();
    void getUrlSpecialEditions();

private:
    CefViewWidget *makeView(int code, const QUrl &url, CefBridge *bridge = nullptr);
    static QStringList scriptsOf(CefViewWidget *view) { return FakeCefViewBackend::of(view)->scripts(); }

    // Stands in for the page side that the bridge's web calls go to; it is created before and
    // released before m_objects, following the same order as initTestCase and cleanupTestCase.
    std::unique_ptr<TestSupport::FakeWebBridge> m_web;
    // The process-wide bridge from CefBridge::Instance(); most tests share it, so registrations
    // and the language carry over between tests unless cleanup removes the views.
    CefBridge *m_bridge = nullptr;
    QCefSetting m_setting;
    // QPointer lets cleanup skip views that a test, the bridge or deleteLater has already
    // destroyed, because deleting the null pointer of a gone view does nothing.
    QList<QPointer<CefViewWidget>> m_views;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestCefBridge::initTestCase()
{
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
    // Sets the origin that QCefContext::isTrustedOrigin accepts; kAppPage is on it and
    // kForeignPage is not, and plainHttpAppOriginElsewhereIsNotTrusted changes it and sets it
    // back.
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    QVERIFY(InitSkin());
    m_web = std::make_unique<TestSupport::FakeWebBridge>();
    m_bridge = CefBridge::Instance();
    QVERIFY(m_bridge);
}

void TestCefBridge::cleanup()
{
    // Runs after every test function, so views left registered from one test cannot receive the
    // scripts or lookups of the next.
    for (const QPointer<CefViewWidget> &view : qAsConst(m_views)) {
        delete view.data();
    }
    m_views.clear();
}

void TestCefBridge::cleanupTestCase()
{
    m_web.reset();
    m_objects.reset();
}

// Builds a view with a fresh page id from the given bridge, or from the shared one, and sets the
// fake engine's current URL, without registering it. Each test picks addPage or addAppPage itself,
// which decides the registry the view lands in.
CefViewWidget *TestCefBridge::makeView(int code, const QUrl &url, CefBridge *bridge)
{
    auto *view = new CefViewWidget(QString(), &m_setting, code);
    view->setPageId((bridge ? bridge : m_bridge)->newWebSiteViewPage(false));
    FakeCefViewBackend::of(view)->setCurrentUrl(url);
    m_views.append(view);
    return view;
}

// A private bridge is used here so the id numbers start from known values and are not shifted by
// other tests.
void TestCefBridge::pageIds()
{
    CefBridge bridge;
    // The false form of a fresh bridge starts at 0x10000004 and each call adds one, so the two
    // makeView calls below take 0x10000005 and 0x10000006.
    QCOMPARE(bridge.newWebSiteViewPage(false), 0x10000004);
    CefViewWidget *site = makeView(PAGE_SITE_TAB, kAppPage, &bridge);
    CefViewWidget *app = makeView(PAGE_HOME_SITES, kAppPage, &bridge);
    bridge.addPage(site);
    bridge.addAppPage(app);
    // One counter for both registries.
    QCOMPARE(site->getPageId(), 0x10000005);
    QCOMPARE(app->getPageId(), 0x10000006);
    // The true form counts separately from 0x08000004 and does not advance the false sequence,
    // which carries on at 0x10000007 on the next line.
    QCOMPARE(bridge.newWebSiteViewPage(true), 0x08000004);
    QCOMPARE(bridge.newWebSiteViewPage(true), 0x08000005);
    QCOMPARE(bridge.newWebSiteViewPage(false), 0x10000007);
    QCOMPARE(bridge.getPage(site->getPageId()), site);
    QCOMPARE(bridge.getAppPage(app->getPageId(), 0), app);
}

void TestCefBridge::lookupsByIdAndByCode()
{
    CefViewWidget *popupA = makeView(PAGE_POPUP_WEB, kAppPage);
    CefViewWidget *popupB = makeView(PAGE_POPUP_WEB, kAppPage);
    CefViewWidget *site = makeView(PAGE_SITE_TAB, kForeignPage);
    // Registered out of order: lookups by code go by page id, not by registration.
    m_bridge->addAppPage(popupB);
    m_bridge->addAppPage(popupA);
    m_bridge->addPage(site);

    // With id -1 a lookup goes by code alone; popupA was made first, so it has the lower id and is
    // returned although popupB was registered first.
    QCOMPARE(m_bridge->getAppPage(-1, PAGE_POPUP_WEB), popupA);
    // A matching id wins over a code that does not match: popupB is a popup, yet the home-sites
    // code still finds it.
    QCOMPARE(m_bridge->getAppPage(popupB->getPageId(), PAGE_HOME_SITES), popupB);
    QCOMPARE(m_bridge->getAppPage(-1, 0x999), nullptr);
    // The two registries are kept apart: a site tab cannot be found through the app lookup, and on
    // the next line a popup cannot be found through getPage.
    QCOMPARE(m_bridge->getAppPage(site->getPageId(), PAGE_SITE_TAB), nullptr);
    QCOMPARE(m_bridge->getPage(popupA->getPageId()), nullptr);

    // runJsEx resolves its target in the same way as getAppPage, so with -1 only the first popup
    // by id receives the script.
    m_bridge->runJsEx(-1, PAGE_POPUP_WEB, QStringLiteral("first();"));
    QCOMPARE(scriptsOf(popupA), QStringList{QStringLiteral("first();")});
    QVERIFY(scriptsOf(popupB).isEmpty());
    m_bridge->runJsEx(popupB->getPageId(), 0, QStringLiteral("byId();"));
    QCOMPARE(scriptsOf(popupB), QStringList{QStringLiteral("byId();")});
    // The every-page form with an id runs nothing.
    m_bridge->runJsEx(popupA->getPageId(), 0, QStringLiteral("none();"), true);
    QCOMPARE(scriptsOf(popupA).size(), 1);

    // runJs addresses site tabs by page id only, and is not limited to the application's origin.
    m_bridge->runJs(-1, QStringLiteral("none();"));
    m_bridge->runJs(PAGE_SITE_TAB, QStringLiteral("none();"));
    m_bridge->runJs(popupA->getPageId(), QStringLiteral("none();"));
    QVERIFY(scriptsOf(site).isEmpty());
    QCOMPARE(scriptsOf(popupA).size(), 1);
    m_bridge->runJs(site->getPageId(), QStringLiteral("banner();"));
    QCOMPARE(scriptsOf(site), QStringList{QStringLiteral("banner();")});

    QVERIFY(!m_bridge->canGoBack(-1));
    QVERIFY(m_bridge->url(-1).isEmpty());
    QVERIFY(m_bridge->url(0x12345).isEmpty());
}

// Five views over both registries, so closing by code, closing by id, owner deletion and
// deleteLaters can each be checked without affecting the others.
void TestCefBridge::closedAndDeletedViewsLeaveNoEntry()
{
    QPointer<CefViewWidget> popupA = makeView(PAGE_POPUP_WEB, kAppPage);
    QPointer<CefViewWidget> popupB = makeView(PAGE_POPUP_WEB, kAppPage);
    QPointer<CefViewWidget> home = makeView(PAGE_HOME_SITES, kAppPage);
    QPointer<CefViewWidget> siteA = makeView(PAGE_SITE_TAB, kAppPage);
    QPointer<CefViewWidget> siteB = makeView(PAGE_SITE_TAB, kAppPage);
    for (CefViewWidget *view : {popupA.data(), popupB.data(), home.data()}) {
        m_bridge->addAppPage(view);
    }
    m_bridge->addPage(siteA);
    m_bridge->addPage(siteB);
    const int siteAId = siteA->getPageId();

    // Closing by code with id -1 removes every popup from the registry, which the isEmpty check on
    // popupA and the QTRY on both pointers below confirm.
    m_bridge->closeAppPage(-1, PAGE_POPUP_WEB);
    QCOMPARE(m_bridge->getAppPage(-1, PAGE_POPUP_WEB), nullptr);
    // Deleted later, not inside the call.
    QVERIFY(popupA && popupB);
    // The every-page form reaches the home page that is still registered and skips the popups that
    // are closed but not yet destroyed.
    m_bridge->runJsEx(-1, 0, QStringLiteral("every();"), true);
    QVERIFY(scriptsOf(popupA).isEmpty());
    QCOMPARE(scriptsOf(home), QStringList{QStringLiteral("every();")});
    // QTRY_VERIFY spins the event loop, which is where the deferred deletions of both popups run.
    QTRY_VERIFY(!popupA && !popupB);

    m_bridge->closePage(siteAId);
    QCOMPARE(m_bridge->getPage(siteAId), nullptr);
    QTRY_VERIFY(!siteA);
    m_bridge->closePage(siteAId); // a second close finds nothing

    // A view its owner deletes goes from the registry with it.
    const int homeId = home->getPageId();
    const int siteBId = siteB->getPageId();
    delete home.data();
    delete siteB.data();
    QCOMPARE(m_bridge->getAppPage(homeId, 0), nullptr);
    QCOMPARE(m_bridge->getAppPage(-1, PAGE_HOME_SITES), nullptr);
    QCOMPARE(m_bridge->getPage(siteBId), nullptr);
    // Would reach home and siteB if their entries had outlived the delete calls above.
    m_bridge->changeLanguage(QStringLiteral("en")); // reaches no freed view

    CefViewWidget *siteC = makeView(PAGE_SITE_TAB, kAppPage);
    m_bridge->addPage(siteC);
    QPointer<CefViewWidget> watchC(siteC);
    // Drops every site tab from the registry at once and destroys it later, in the same way that
    // closePage does for a single id.
    m_bridge->deleteLaters();
    QCOMPARE(m_bridge->getPage(siteC->getPageId()), nullptr);
    QTRY_VERIFY(!watchC);
}

// Both registries are checked against the trusted origin: views on kForeignPage get none of the
// application's scripts, whatever their code or registry.
void TestCefBridge::appScriptsOnlyReachTrustedPages()
{
    CefViewWidget *trustedApp = makeView(PAGE_EXTRA_WEB, kAppPage);
    CefViewWidget *foreignApp = makeView(PAGE_HELP, kForeignPage);
    CefViewWidget *trustedTab = makeView(PAGE_SITE_TAB, kAppPage);
    CefViewWidget *foreignTab = makeView(PAGE_SITE_TAB, kForeignPage);
    m_bridge->addAppPage(trustedApp);
    m_bridge->addAppPage(foreignApp);
    m_bridge->addPage(trustedTab);
    m_bridge->addPage(foreignTab);

    // foreignApp is the only PAGE_HELP view and it is on kForeignPage, so the script is dropped
    // instead of going to another view.
    m_bridge->runJsEx(-1, PAGE_HELP, QStringLiteral("user();"));
    QVERIFY(scriptsOf(foreignApp).isEmpty());
    // changeLanguage sends its script to app pages and site tabs alike, but only to those on the
    // trusted origin.
    m_bridge->changeLanguage(QStringLiteral("de"));
    const QStringList language{QStringLiteral("window.languageChange (\"de\");")};
    QCOMPARE(scriptsOf(trustedApp), language);
    QCOMPARE(scriptsOf(trustedTab), language);
    QVERIFY(scriptsOf(foreignApp).isEmpty());
    QVERIFY(scriptsOf(foreignTab).isEmpty());

    // The view follows its page: once it is back on the application's origin it gets the scripts again.
    FakeCefViewBackend::of(foreignApp)->setCurrentUrl(kAppPage);
    m_bridge->runJsEx(-1, PAGE_HELP, QStringLiteral("user();"));
    QCOMPARE(scriptsOf(foreignApp), QStringList{QStringLiteral("user();")});
}

void TestCefBridge::plainHttpAppOriginElsewhereIsNotTrusted()
{
    // Puts the origin that initTestCase set back in place when the function returns, also when a
    // QCOMPARE leaves early, so later tests still trust kAppPage.
    auto restore = qScopeGuard([] { qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test"); });
    struct Case {
        QByteArray origin;
        bool trusted;
    };
    for (const Case &row : {Case{"http://pages.example.test", false},
             Case{"http://127.0.0.1:8099", true},
             Case{"https://pages.example.test", true}}) {
        qputenv("KORVANE_WEBAPP_ORIGIN", row.origin);
        const QUrl page(QString::fromLatin1(row.origin) + QStringLiteral("/korv/download2/#/index"));
        CefViewWidget *view = makeView(PAGE_EXTRA_WEB, page);
        m_bridge->addAppPage(view);
        QCOMPARE(QCefContext::instance()->isTrustedOrigin(page), row.trusted);
        m_bridge->changeLanguage(QStringLiteral("de"));
        // A trusted view gets the language script and an untrusted one gets nothing. Views from
        // earlier rows are still registered, but only this row's view is checked.
        QCOMPARE(scriptsOf(view).isEmpty(), !row.trusted);
    }
}

void TestCefBridge::changeLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sent");
    // An empty code is sent as "en". An unknown code, or one that carries script text, sends
    // nothing and leaves the language as it was.
    QTest::newRow("empty reads as en") << QString() << QStringLiteral("en");
    QTest::newRow("known") << QStringLiteral("zh-tw") << QStringLiteral("zh-tw");
    QTest::newRow("unknown") << QStringLiteral("xx") << QString();
    QTest::newRow("script text") << QStringLiteral("de');alert(1);('") << QString();
}

void TestCefBridge::changeLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, sent);
    // A known starting language, so the rejected rows can show that lan() still reads "fr" after
    // the call.
    m_bridge->changeLanguage(QStringLiteral("fr"));
    CefViewWidget *app = makeView(PAGE_HOME_SITES, kAppPage);
    CefViewWidget *tab = makeView(PAGE_SITE_TAB, kAppPage);
    m_bridge->addAppPage(app);
    m_bridge->addPage(tab);

    m_bridge->changeLanguage(code);
    if (sent.isEmpty()) {
        QVERIFY(scriptsOf(app).isEmpty());
        QVERIFY(scriptsOf(tab).isEmpty());
        QCOMPARE(m_bridge->lan(), QStringLiteral("fr"));
        return;
    }
    const QStringList script{QStringLiteral("window.languageChange (\"%1\");").arg(sent)};
    QCOMPARE(scriptsOf(app), script);
    QCOMPARE(scriptsOf(tab), script);
    QCOMPARE(m_bridge->lan(), sent);
    // The accepted language also goes into the query of the page URLs that getUrl builds.
    QVERIFY(CefBridge::getUrl(PAGE_HOME).contains(QStringLiteral("?language=%1&").arg(sent)));
}

void TestCefBridge::collectGaEvent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script");
    // Each row gives the GA type, the text passed in and the exact script expected; the text is
    // used only for type 12, and the other rows ignore it.
    QTest::newRow("previous page") << 1 << QString()
                                   << QStringLiteral(
                                          "window.gtagClientEvent(\"previous_page\", \"header\", \"surface\");");
    QTest::newRow("user box") << 4 << QStringLiteral("ignored")
                              << QStringLiteral("window.gtagClientEvent(\"user_box\", \"header\", \"surface\");");
    QTest::newRow("downloading") << 8 << QString()
                                 << QStringLiteral(
                                        "window.gtagClientEvent(\"lib_downloading\", \"lib\", \"surface\");");
    QTest::newRow("play video") << 11 << QString()
                                << QStringLiteral("window.gtagClientEvent(\"play_video\", \"play\", \"surface\");");
    QTest::newRow("language") << 12 << QStringLiteral("ja")
                              << QStringLiteral("window.gtagClientEvent(\"ja\", \"language\", \"surface\");");
    // Quotes in the text stay inside the double-quoted string of the script and do not end it.
    QTest::newRow("language text is data")
        << 12 << QStringLiteral("ja', 'x")
        << QStringLiteral("window.gtagClientEvent(\"ja', 'x\", \"language\", \"surface\");");
    // A type with no entry still sends a script, with empty name and category.
    QTest::newRow("unlisted") << 9 << QStringLiteral("x")
                              << QStringLiteral("window.gtagClientEvent(\"\", \"\", \"surface\");");
}

// Two home-sites pages are registered, but the event goes only to the first of them.
void TestCefBridge::collectGaEvent()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, script);
    CefViewWidget *home = makeView(PAGE_HOME_SITES, kAppPage);
    CefViewWidget *second = makeView(PAGE_HOME_SITES, kAppPage);
    m_bridge->addAppPage(home);
    m_bridge->addAppPage(second);
    CefBridge::collectGaEvent(GA_EVENT_TYPE(type), text);
    QCOMPARE(scriptsOf(home), QStringList{script});
    QVERIFY(scriptsOf(second).isEmpty());
}

void TestCefBridge::playOnlineReachesTheFirstPlayer()
{
    const QUrl playerPage(CefBridge::getUrl(PAGE_PREVIEW_PLAYER));
    QCOMPARE(playerPage, QUrl(QStringLiteral("korvane://app/player/play.html")));
    CefViewWidget *player = makeView(PAGE_PREVIEW_PLAYER, playerPage);
    CefViewWidget *other = makeView(PAGE_PREVIEW_PLAYER, playerPage);
    m_bridge->addAppPage(player);
    m_bridge->addAppPage(other);

    const QString html = QStringLiteral("<video src='https://v.example/a.mp4'></video>');alert(1);('");
    CefBridge::playOnline(html);
    // An empty argument still sends a script with an empty string, so the player gets two calls in
    // order.
    CefBridge::playOnline(QString());
    QCOMPARE(scriptsOf(player),
        QStringList({QStringLiteral("window.setVideoData(\"\\u003cvideo src='https://v.example/a.mp4'\\u003e"
                                    "\\u003c/video\\u003e');alert(1);('\");"),
            QStringLiteral("window.setVideoData(\"\");")}));
    QVERIFY(scriptsOf(other).isEmpty());
}

void TestCefBridge::requestsFromOtherThreadsRunOnTheGuiThread()
{
    CefViewWidget *tab = makeView(PAGE_SITE_TAB, kAppPage);
    CefViewWidget *app = makeView(PAGE_POPUP_WEB, kAppPage);
    m_bridge->addPage(tab);
    m_bridge->addAppPage(app);
    const int tabId = tab->getPageId();

    QList<int> ids;
    // Between the two id requests the worker asks for view work; the ids come back right away on
    // the worker, while the view work is only queued for the GUI thread.
    std::unique_ptr<QThread> worker(QThread::create([this, tabId, &ids] {
        ids.append(m_bridge->newWebSiteViewPage(false));
        m_bridge->runJs(tabId, QStringLiteral("fromWorker();"));
        m_bridge->runJsEx(-1, PAGE_POPUP_WEB, QStringLiteral("appFromWorker();"));
        m_bridge->loadUrl(nullptr, tabId, QStringLiteral("https://sites.example.test/next"));
        m_bridge->reload(tabId);
        ids.append(m_bridge->newWebSiteViewPage(false));
    }));
    worker->start();
    // The worker writes ids by reference, so the list is read only after wait() shows that the
    // thread has finished.
    QVERIFY(worker->wait(10000));
    QCOMPARE(ids.size(), 2);
    // The two ids are consecutive, so the view requests in between took no ids.
    QCOMPARE(ids.at(1), ids.at(0) + 1);

    // Nothing touched the views on the worker: the requests wait for the GUI thread's event loop.
    FakeCefViewBackend *tabEngine = FakeCefViewBackend::of(tab);
    QVERIFY(tabEngine->scripts().isEmpty());
    QVERIFY(tabEngine->loads().isEmpty());
    QCOMPARE(tabEngine->reloads(), 0);
    QVERIFY(scriptsOf(app).isEmpty());

    // QTRY_COMPARE runs the GUI event loop, and the queued requests are carried out there in the
    // order the worker made them.
    QTRY_COMPARE(tabEngine->reloads(), 1);
    QCOMPARE(tabEngine->scripts(), QStringList{QStringLiteral("fromWorker();")});
    QCOMPARE(tabEngine->loads(), QList<QUrl>{QUrl(QStringLiteral("https://sites.example.test/next"))});
    QCOMPARE(scriptsOf(app), QStringList{QStringLiteral("appFromWorker();")});
}

void TestCefBridge::loadUrlWithANewIdKeepsTheViewReachable()
{
    CefViewWidget *tab = makeView(PAGE_SITE_TAB, kForeignPage);
    m_bridge->addPage(tab);
    const int oldId = tab->getPageId();

    const int newId =
        m_bridge->loadUrl(tab, QStringLiteral("https://v.example/watch?v\\u003dabc\\u0026t\\u003d1"), false, true);
    // The tab gets an id above its old one and stays reachable under it, while the old id finds
    // nothing.
    QVERIFY(newId > oldId);
    QCOMPARE(tab->getPageId(), newId);
    QCOMPARE(m_bridge->getPage(newId), tab);
    QCOMPARE(m_bridge->getPage(oldId), nullptr);
    QCOMPARE(
        FakeCefViewBackend::of(tab)->loads(), QList<QUrl>{QUrl(QStringLiteral("https://v.example/watch?v=abc&t=1"))});

    // Without a view the id is only handed out.
    const int loose = m_bridge->loadUrl(nullptr, QStringLiteral("https://v.example/other"), false, true);
    QCOMPARE(loose, newId + 1);
    QCOMPARE(m_bridge->getPage(loose), nullptr);
    QCOMPARE(FakeCefViewBackend::of(tab)->loads().size(), 1);
}

// The view's signals are relayed by the bridge with the page id added, and the bridge follows the
// back and forward state of the tab's history.
void TestCefBridge::historyAndRelays()
{
    CefViewWidget *tab = makeView(PAGE_SITE_TAB, QUrl());
    m_bridge->addPage(tab);
    const int id = tab->getPageId();
    connect(tab, &CefViewWidget::sLoadStarted, m_bridge, &CefBridge::onLoadStarted);
    connect(tab, &CefViewWidget::sLoadProgress, m_bridge, &CefBridge::onLoadProgress);
    connect(tab, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished);
    connect(tab, &CefViewWidget::sTitleChanged, m_bridge, &CefBridge::onTitleChanged);
    connect(tab, &CefViewWidget::sUrlChanged, m_bridge, &CefBridge::onUrlChanged);
    QSignalSpy started(m_bridge, &CefBridge::loadStarted);
    QSignalSpy progress(m_bridge, &CefBridge::loadProgress);
    QSignalSpy finished(m_bridge, &CefBridge::loadFinished);
    QSignalSpy titles(m_bridge, &CefBridge::titleChanged);
    QSignalSpy urls(m_bridge, &CefBridge::urlChanged);
    QSignalSpy actions(m_bridge, &CefBridge::pageActionChanged);
    QSignalSpy history(m_bridge, &CefBridge::sShowCurrentPageHistory);

    FakeCefViewBackend *engine = FakeCefViewBackend::of(tab);
    const QUrl first(QStringLiteral("https://sites.example.test/1"));
    const QUrl second(QStringLiteral("https://sites.example.test/2"));
    // In the fake engine, finishLoad drives a whole load, start, progress, finish and URL change,
    // so two loads give two starts and a history of two entries.
    engine->finishLoad(first);
    engine->emitTitleChanged(QStringLiteral("One"));
    engine->finishLoad(second);
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.first().at(0).toInt(), id);
    QCOMPARE(progress.last(), QVariantList({id, 100}));
    QCOMPARE(finished.last(), QVariantList({id, true}));
    QCOMPARE(titles.first(), QVariantList({id, QStringLiteral("One")}));
    QCOMPARE(urls.last(), QVariantList({id, second}));
    // The pageActionChanged values are compared as the bridge emits them, first after the first
    // load and last after the second.
    QCOMPARE(actions.first(), QVariantList({id, 0}));
    QCOMPARE(actions.last(), QVariantList({id, 2}));
    QVERIFY(m_bridge->canGoBack(id));
    QVERIFY(!m_bridge->canGoForward(id));

    // Not the remembered page: the history buttons are not shown.
    m_bridge->back(id);
    QCOMPARE(engine->url(), first);
    QCOMPARE(history.last(), QVariantList({id, false}));
    // Makes this page the remembered one; from then on currentPageCode returns its id and back or
    // forward report that the history buttons are shown.
    m_bridge->setShowCurrentPageHistory(id, true);
    QCOMPARE(history.last(), QVariantList({id, true}));
    QCOMPARE(m_bridge->currentPageCode(), id);
    m_bridge->forward(id);
    QCOMPARE(engine->url(), second);
    QCOMPARE(history.last(), QVariantList({id, true}));
    // Moving the remembered page to PAGE_SEARCH makes the next back on the tab report false again.
    m_bridge->setShowCurrentPageHistory(PAGE_SEARCH, false);
    m_bridge->back(id);
    QCOMPARE(history.last(), QVariantList({id, false}));
    QCOMPARE(m_bridge->currentPageCode(), int(PAGE_SEARCH));
}

void TestCefBridge::newWindowOfAnAppPageIsPassedOn()
{
    CefViewWidget *app = makeView(PAGE_EXTRA_WEB, kAppPage);
    m_bridge->addAppPage(app);
    m_bridge->addAppPage(app); // registering again does not pass requests on twice
    QSignalSpy spy(m_bridge, &CefBridge::sNewAppBrowser);
    FakeCefViewBackend::of(app)->requestNewWindow(QUrl(QStringLiteral("https://app.example.test/korv/products")));
    QCOMPARE(spy.count(), 1);
    // Argument 1 of sNewAppBrowser carries the requested URL as a string.
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("https://app.example.test/korv/products"));
}

// Several height reports in a row yield one signal with the last height, once no new report has
// come for a while.
void TestCefBridge::homeHeightReportsAreDebounced()
{
    CefViewWidget *home = makeView(PAGE_HOME_SITES, kAppPage);
    m_bridge->addAppPage(home);
    QSignalSpy spy(m_bridge, &CefBridge::sContentsSizeChanged);

    QElapsedTimer sinceLast;
    // The timer restarts after each report, so sinceLast measures the time since the last one.
    for (const qreal height : {7999.0, 9000.0, 7000.0}) {
        m_bridge->WebSiteHeighChange(QSizeF(0, height), PAGE_HOME_SITES);
        sinceLast.start();
    }
    QVERIFY(spy.wait(5000));
    // The signal arrives at least 900 ms after the last report.
    QVERIFY(sinceLast.elapsed() >= 900);
    QCOMPARE(spy.count(), 1);
    // 32769 is 0x8001, the code that the "home sites" row of getUrl_data uses.
    QCOMPARE(spy.first().at(0).toInt(), 32769);
    QCOMPARE(spy.first().at(1).toSizeF(), QSizeF(0, 7000));

    // The scroll bar is hidden once per process, also when the page loads again.
    const QStringList scripts = scriptsOf(home);
    QCOMPARE(scripts.size(), 1);
    QVERIFY(scripts.first().contains(QStringLiteral("body::-webkit-scrollbar { display: none; }")));
    // The new home view is registered after the old one is deleted, so it is the only home page
    // when the next height is reported.
    CefViewWidget *reloaded = makeView(PAGE_HOME_SITES, kAppPage);
    delete home;
    m_bridge->addAppPage(reloaded);
    m_bridge->WebSiteHeighChange(QSizeF(0, 500), PAGE_HOME_SITES);
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.last().at(1).toSizeF(), QSizeF(0, 500));
    // The scroll-bar script was already sent once in this process, so the new view does not get it
    // again.
    QVERIFY(scriptsOf(reloaded).isEmpty());
}

// None of the three reports yields a signal: 8000 from the home page, a height from a popup and
// one from a code with no page.
void TestCefBridge::heightsFromOtherViewsOrTooTallAreIgnored()
{
    CefViewWidget *home = makeView(PAGE_HOME_SITES, kAppPage);
    CefViewWidget *popup = makeView(PAGE_POPUP_WEB, kAppPage);
    m_bridge->addAppPage(home);
    m_bridge->addAppPage(popup);
    QSignalSpy spy(m_bridge, &CefBridge::sContentsSizeChanged);
    m_bridge->WebSiteHeighChange(QSizeF(0, 8000), PAGE_HOME_SITES);
    m_bridge->WebSiteHeighChange(QSizeF(0, 100), PAGE_POPUP_WEB);
    m_bridge->WebSiteHeighChange(QSizeF(0, 100), 0x999);
    QVERIFY(!spy.wait(1500));
}

void TestCefBridge::wheelListenerOnTheHomePage()
{
    CefViewWidget *home = makeView(PAGE_HOME_SITES, QUrl());
    m_bridge->addAppPage(home);
    connect(home, &CefViewWidget::sLoadFinished, m_bridge, &CefBridge::onLoadFinished);
    FakeCefViewBackend *engine = FakeCefViewBackend::of(home);
    // Finishing a load of the application's page on the home view installs one wheel-listener
    // script.
    engine->finishLoad(kAppPage);
    QCOMPARE(engine->scripts().size(), 1);
    QVERIFY(engine->scripts().first().contains(QStringLiteral("addEventListener('wheel'")));

    QObject *receiver = nullptr;
    // Exactly one object is published under the name "qtObject"; the QVERIFY inside the loop fails
    // on a second one.
    for (const auto &published : engine->channelObjects()) {
        if (published.first == QLatin1String("qtObject")) {
            QVERIFY(!receiver);
            receiver = published.second;
        }
    }
    QVERIFY(receiver);
    // The page reaches one slot, not the bridge itself.
    QVERIFY(receiver != m_bridge);
    // The published receiver has no onWebCall slot, so the page cannot reach the bridge's web-call
    // entry through it.
    QCOMPARE(receiver->metaObject()->indexOfSlot("onWebCall(QString,int,int)"), -1);

    QSignalSpy scrolled(m_bridge, &CefBridge::sPageScrolled);
    // invokeMethod is used as the page would use it; the receiver passes the two values on
    // unchanged as sPageScrolled.
    QVERIFY(QMetaObject::invokeMethod(receiver, "pageScrolled", Q_ARG(int, -1), Q_ARG(int, 300)));
    QCOMPARE(scrolled.count(), 1);
    QCOMPARE(scrolled.first(), QVariantList({-1, 300}));
    // After the view moves to kForeignPage no wheel script is added, and the receiver no longer
    // passes scroll reports on.
    engine->finishLoad(kForeignPage);
    QCOMPARE(engine->scripts().size(), 1);
    QVERIFY(QMetaObject::invokeMethod(receiver, "pageScrolled", Q_ARG(int, 1), Q_ARG(int, 0)));
    QCOMPARE(scrolled.count(), 1);
}

void TestCefBridge::pageMessagesReachWebJsNotify()
{
    CefViewWidget *app = makeView(PAGE_HOME_SITES, kAppPage);
    CefViewWidget *tab = makeView(PAGE_SITE_TAB, kForeignPage);
    m_bridge->addAppPage(app);
    m_bridge->addPage(tab);
    for (CefViewWidget *view : {app, tab}) {
        connect(view, &CefViewWidget::sWebCall, m_bridge, &CefBridge::onWebCall);
    }
    QSignalSpy spy(m_bridge, &CefBridge::webJsNotify);

    // The tab is on kForeignPage, so its message is dropped; of the three messages only the app
    // page's and the one from notifyWebView arrive.
    FakeCefViewBackend::of(tab)->callBridge(
        QStringLiteral("{\"key\":\"open-outside-browser\",\"value\":\"file:///\"}"));
    FakeCefViewBackend::of(app)->callBridge(QStringLiteral("{\"key\":\"sites_page_ready\",\"value\":true}"));
    m_bridge->notifyWebView(QStringLiteral("{\"key\":\"browse-page-height\",\"value\":4700}"));
    // QTRY_COMPARE allows the messages to be delivered through the event loop instead of inside
    // the calls.
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("sites_page_ready"));
    QCOMPARE(spy.at(0).at(1).value<QJsonValue>(), QJsonValue(true));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("browse-page-height"));
    QCOMPARE(spy.at(1).at(1).value<QJsonValue>(), QJsonValue(4700));
}

// The columns are the page code, the exact URL or its part before the query, and whether getUrl
// adds the language, time and product query.
void TestCefBridge::getUrl_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("query");
    const QString client = QStringLiteral("https://app.example.test/korv");
    QTest::newRow("home") << 1 << client + QStringLiteral("/download2/#/index") << true;
    QTest::newRow("search") << 2 << client + QStringLiteral("/download2/#/search2") << true;
    QTest::newRow("discover") << 8 << client + QStringLiteral("/download2/#/discover-download") << true;
    QTest::newRow("user") << 16 << client + QStringLiteral("/user2/#/index") << true;
    QTest::newRow("help") << 19 << client + QStringLiteral("/user2/#/help-exe") << true;
    QTest::newRow("update manifest") << 512
                                     << QStringLiteral("https://app.example.test/download-software/updates/"
                                                       "KorvaneSetup-linux.json")
                                     << false;
    QTest::newRow("products") << 0x2000 << QStringLiteral("https://app.example.test/products") << true;
    QTest::newRow("all playlists") << 0x4000 << client + QStringLiteral("/download2/#/playlist-all?type=all") << false;
    QTest::newRow("site tab") << 0x8000 << client + QStringLiteral("/download2/#/index") << true;
    QTest::newRow("home sites") << 0x8001 << client + QStringLiteral("/download2/#/index") << true;
    QTest::newRow("suggestions") << 0x10000 << client + QStringLiteral("/download2/#/search-associate") << true;
    QTest::newRow("history") << 0x20000 << client + QStringLiteral("/download2/#/search-history") << true;
    // Rows without a query are compared to the whole URL, with nothing added.
    QTest::newRow("outside search") << 0x20000000 << QStringLiteral("https://www.baidu.com/") << false;
    QTest::newRow("site browser has none") << 4 << QStringLiteral("https://sites.example.test/start") << false;
    QTest::newRow("downloading has none") << 0x80 << QStringLiteral("https://sites.example.test/start") << false;
    QTest::newRow("unknown") << 0x40 << QStringLiteral("https://sites.example.test/start") << false;
}

void TestCefBridge::getUrl()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    QFETCH(bool, query);
    // An empty language resets the bridge to "en", which the query pattern in getUrl expects.
    m_bridge->changeLanguage(QString());
    // urlInfo and jsInfo are shared globals; they are saved here and set back straight after
    // getUrl, so the test values do not leak into later rows.
    const QJsonObject savedUrls = urlInfo;
    const QJsonObject savedInfo = jsInfo;
    urlInfo.insert(QStringLiteral("jsServerDirectory"), QStringLiteral("/korv"));
    urlInfo.insert(QStringLiteral("sitesDefaultUrl"), QStringLiteral("https://sites.example.test/start"));
    urlInfo.insert(QStringLiteral("productTabUrl"), QStringLiteral("https://app.example.test/products"));
    jsInfo.insert(QStringLiteral("appFileName"), QStringLiteral("KorvaneSetup"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Media"));

    // The dt value is minutes-precision local time, so stamps taken before and after the call
    // allow getUrl to run across a minute boundary.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmm"));
    const QString url = CefBridge::getUrl(code);
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmm"));
    urlInfo = savedUrls;
    jsInfo = savedInfo;

    if (!query) {
        QCOMPARE(url, start);
        return;
    }
    QVERIFY2(url.startsWith(start + QStringLiteral("?")), qPrintable(url));
    static const QRegularExpression pattern(
        QStringLiteral("^\\?language=en&dt=(\\d{10})&Version=10\\.9\\.5&product=Korvane%20Media$"));
    const QRegularExpressionMatch match = pattern.match(url.mid(start.size()));
    QVERIFY2(match.hasMatch(), qPrintable(url));
    // The dt captured from the URL must equal one of the two stamps.
    QVERIFY(match.captured(1) == before || match.captured(1) == after);
}

void TestCefBridge::getUrlSpecialEditions()
{
    const QJsonObject savedUrls = urlInfo;
    const QJsonObject savedInfo = jsInfo;
    jsInfo.insert(QStringLiteral("appName"), QStringLiteral("Pimbly"));
    // A different appName changes the site-tab URL even though urlInfo is untouched.
    QCOMPARE(CefBridge::getUrl(PAGE_SITE_TAB), QStringLiteral("https://www.tiktok.com/explore"));
    urlInfo.insert(QStringLiteral("useOemSitePage"), true);
    urlInfo.insert(QStringLiteral("productTabUrl"), QStringLiteral("https://app.example.test/products"));
    // With useOemSitePage set, the products URL comes back empty even though productTabUrl is set.
    QCOMPARE(CefBridge::getUrl(PAGE_PRODUCTS), QString());
    urlInfo = savedUrls;
    jsInfo = savedInfo;

    m_bridge->changeLanguage(QStringLiteral("de"));
    QVERIFY(CefBridge::getUrl(PAGE_USER).contains(QStringLiteral("/user2/#/index?language=de&dt=")));
    // The language URL is the client URL followed by the language code and a slash.
    QCOMPARE(m_bridge->lanUrl(), CefBridge::clientUrl() + QStringLiteral("de/"));
    // Resets the language so later tests start from "en".
    m_bridge->changeLanguage(QString());
}

QTEST_MAIN(TestCefBridge)
#include "TestCefBridge.moc"
