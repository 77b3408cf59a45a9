// The page bridge over the real engine (Qt WebEngine, headless, pages from loopback servers): messages count only
// from the application's origin, and a hostile argument reaches the page as text.

#include "qcef/QCefContext.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"

#include <QApplication>
#include <QJsonValue>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
// Loaded from both servers and from the second host name, it sends its own origin through the
// bridge object once loading ends, so the test can tell the sources apart.
const char kHelloPage[] = "<html><body><script>"
                          "window.addEventListener('load', function () {"
                          "  window.CefViewClient.invokeMethod(JSON.stringify({key: 'hello', value: location.origin}));"
                          "});"
                          "</script>hello</body></html>";

// Sends search_page_ready on load and echoes back whatever text window.searchResult receives, so
// the test can compare the argument after it has passed through the page.
const char kSearchPage[] =
    "<html><body><script>"
    "window.searchResult = function (text) {"
    "  window.CefViewClient.invokeMethod(JSON.stringify({key: 'echo', value: text}));"
    "};"
    "window.addEventListener('load', function () {"
    "  window.CefViewClient.invokeMethod(JSON.stringify({key: 'search_page_ready', value: true}));"
    "});"
    "</script>search</body></html>";
} // namespace

class TestCefBridgeEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void onlyTheApplicationOriginIsHeard();
    void hostileArgumentArrivesAsText();
    void homePageWheelTurnsReachTheProgram();
    void appPageKeepsToItsOrigin_data();
    void appPageKeepsToItsOrigin();

private:
    CefViewWidget *openAppPage(const QUrl &url, int code);

    QCefContext *m_context = nullptr;
    HttpTestServer m_app;
    HttpTestServer m_other;
    QCefSetting m_setting;
    QList<CefViewWidget *> m_views;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestCefBridgeEngine::initTestCase()
{
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
    QVERIFY(m_app.start());
    QVERIFY(m_other.start());
    m_app.route(QStringLiteral("/hello"), HttpResponse::text(kHelloPage, "text/html"));
    m_other.route(QStringLiteral("/hello"), HttpResponse::text(kHelloPage, "text/html"));
    m_app.route(QStringLiteral("/search"), HttpResponse::text(kSearchPage, "text/html"));
    // Pages of the application that lead elsewhere: a server redirect and a script. "localhost" with the other
    // server's port is another origin on plain http.
    const QByteArray elsewhere = "http://localhost:" + QByteArray::number(m_other.port()) + "/elsewhere";
    m_app.route(QStringLiteral("/redirect-elsewhere"), HttpResponse::redirect(elsewhere));
    m_app.route(QStringLiteral("/redirect-inside"), HttpResponse::redirect("/hello"));
    m_app.route(QStringLiteral("/script-elsewhere"),
        HttpResponse::text("<html><body><script>window.addEventListener('load', function () {"
                           "  location.href = '"
                + elsewhere + "';});</script>leaving</body></html>",
            "text/html"));
    m_other.route(QStringLiteral("/elsewhere"), HttpResponse::text("<html><body>elsewhere</body></html>", "text/html"));
    // The application's web pages are served from m_app.
    qputenv("KORVANE_WEBAPP_ORIGIN", m_app.url().adjusted(QUrl::RemovePath).toString().toUtf8());

    QCefConfig config;
    // The name must match window.CefViewClient used by the pages' scripts, or they cannot send
    // messages.
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // The shared bridge is created only after the context; cleanupTestCase deletes them in the
    // reverse order, and the views before both.
    CefBridge::initCefBridge(nullptr);
}

void TestCefBridgeEngine::cleanupTestCase()
{
    qDeleteAll(m_views);
    delete CefBridge::Instance();
    delete m_context;
    m_objects.reset();
}

// Unlike the fake-engine tests, the view loads its URL for real; its web calls go to the bridge's
// onWebCall and it is registered as an app page, then shown.
CefViewWidget *TestCefBridgeEngine::openAppPage(const QUrl &url, int code)
{
    CefBridge *bridge = CefBridge::Instance();
    auto *view = new CefViewWidget(url.toString(), &m_setting, code);
    view->setPageId(bridge->newWebSiteViewPage(false));
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    bridge->addAppPage(view);
    view->resize(320, 200);
    view->show();
    m_views.append(view);
    return view;
}

void TestCefBridgeEngine::onlyTheApplicationOriginIsHeard()
{
    QSignalSpy notes(CefBridge::Instance(), &CefBridge::webJsNotify);
    TestSupport::LogCapture log;

    // trusted and otherHost differ only in the host name, so the page at otherHost has the same
    // port and path but a different origin.
    const QUrl trusted = m_app.url(QStringLiteral("/hello"));
    QUrl otherHost = trusted;
    otherHost.setHost(QStringLiteral("localhost"));
    openAppPage(trusted, PAGE_EXTRA_WEB);
    openAppPage(m_other.url(QStringLiteral("/hello")), PAGE_EXTRA_WEB);
    openAppPage(otherHost, PAGE_EXTRA_WEB);

    // The two copies served from another port and another host name speak too, and are dropped at the view.
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("untrusted page dropped, key: hello")), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(notes.count(), 1, 30000);
    QCOMPARE(notes.first().at(0).toString(), QStringLiteral("hello"));
    // The single note comes from the trusted page, and its value is that page's origin.
    QCOMPARE(notes.first().at(1).value<QJsonValue>().toString(), trusted.adjusted(QUrl::RemovePath).toString());
}

void TestCefBridgeEngine::hostileArgumentArrivesAsText()
{
    CefBridge *bridge = CefBridge::Instance();
    QStringList keys;
    QString echoed;
    // The lambda captures locals by reference, so it is disconnected at the end of this function;
    // marking the search page ready here is what lets the held keyword go out.
    connect(bridge, &CefBridge::webJsNotify, this, [&keys, &echoed](const QString &key, const QJsonValue &value) {
        keys.append(key);
        if (key == QLatin1String("search_page_ready")) {
            WebFunctions::setSearchPageReady(value.toBool());
        } else if (key == QLatin1String("echo")) {
            echoed = value.toString();
        }
    });

    // Quotes, a backslash, script tags, the two Unicode line separators, placeholder and template
    // patterns, a backtick and a non-ASCII UTF-8 character, each able to break out of a string or
    // a substitution if it were not escaped.
    const QString hostile =
        QStringLiteral("\"'\\\");window.CefViewClient.invokeMethod('{\"key\":\"pwned\",\"value\":1}');//"
                       "</script><script>window.CefViewClient.invokeMethod('pwned')</script>"
                       "\u2028\u2029%1%2${1}`")
        + QString::fromUtf8("\xe6\x97\xa5");
    // Sent before the page is ready: held, then handed over when the page says it is ready.
    WebFunctions::searchKeyword(hostile);
    CefViewWidget *page = openAppPage(m_app.url(QStringLiteral("/search")), PAGE_SEARCH);

    QTRY_VERIFY_WITH_TIMEOUT(keys.contains(QStringLiteral("echo")), 30000);
    // The page received the argument as plain text, exactly as sent.
    QCOMPARE(echoed, hostile);
    // Only the ready and echo messages came, in that order; no "pwned" message was run from the
    // argument.
    QCOMPARE(keys, QStringList({QStringLiteral("search_page_ready"), QStringLiteral("echo")}));
    TestSupport::saveScreenshot(page, QStringLiteral("web_bridge_search_page"));
    disconnect(bridge, &CefBridge::webJsNotify, this, nullptr);
}

void TestCefBridgeEngine::homePageWheelTurnsReachTheProgram()
{
    CefBridge *bridge = CefBridge::Instance();
    QSignalSpy notes(bridge, &CefBridge::webJsNotify);
    QSignalSpy scrolled(bridge, &CefBridge::sPageScrolled);
    CefViewWidget *home = openAppPage(m_app.url(QStringLiteral("/hello")), PAGE_HOME_SITES);
    QSignalSpy loaded(home, &CefViewWidget::sLoadFinished);
    connect(home, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
    // The wheel listener is installed from onLoadFinished, so the test waits for the load, and the
    // hello note, before sending wheel events.
    QVERIFY(loaded.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(notes.count(), 1, 30000);

    home->runJavaScript(QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: 120}));"));
    QTRY_COMPARE_WITH_TIMEOUT(scrolled.count(), 1, 30000);
    // A positive deltaY is reported as -1 and a negative one as 1, with 0 as the second value in
    // both cases.
    QCOMPARE(scrolled.first(), QVariantList({-1, 0}));
    home->runJavaScript(QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: -120}));"));
    QTRY_COMPARE_WITH_TIMEOUT(scrolled.count(), 2, 30000);
    QCOMPARE(scrolled.last(), QVariantList({1, 0}));

    // The page's messages still reach the program after the wheel listener opened its channel.
    home->runJavaScript(
        QStringLiteral("window.CefViewClient.invokeMethod(JSON.stringify({key: 'after-wheel', value: 1}));"));
    QTRY_COMPARE_WITH_TIMEOUT(notes.count(), 2, 30000);
    QCOMPARE(notes.last().at(0).toString(), QStringLiteral("after-wheel"));
}

void TestCefBridgeEngine::appPageKeepsToItsOrigin_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("server redirect elsewhere") << "/redirect-elsewhere" << true;
    QTest::newRow("script moves elsewhere") << "/script-elsewhere" << true;
    QTest::newRow("server redirect inside the origin") << "/redirect-inside" << false;
}

void TestCefBridgeEngine::appPageKeepsToItsOrigin()
{
    // An application page that leads off its origin does not show the other site: the desktop gets the address.
    QFETCH(QString, path);
    QFETCH(bool, leaves);
    // Catches http and https URLs handed to the desktop, so none is opened for real and each can
    // be compared.
    TestSupport::OpenedUrls desktop({QStringLiteral("http"), QStringLiteral("https")});
    // Counts the requests for /elsewhere already seen by the other server, so the check at the end
    // covers only this row.
    const int elsewhereBefore = int(std::count_if(m_other.requests().cbegin(),
        m_other.requests().cend(),
        [](const TestSupport::HttpRequest &request) { return request.path == QLatin1String("/elsewhere"); }));
    QSignalSpy notes(CefBridge::Instance(), &CefBridge::webJsNotify);
    CefViewWidget *view = openAppPage(m_app.url(path), PAGE_EXTRA_WEB);
    const QUrl elsewhere(QStringLiteral("http://localhost:%1/elsewhere").arg(m_other.port()));
    if (leaves) {
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, 30000);
        QCOMPARE(desktop.opened.first(), elsewhere);
    } else {
        // The page it was sent to says hello from the application's origin.
        QTRY_COMPARE_WITH_TIMEOUT(notes.count(), 1, 30000);
        QVERIFY(desktop.opened.isEmpty());
    }
    // Whichever way the row goes, the view does not end up on the other server's page.
    QVERIFY2(view->currentUrl().path() != elsewhere.path(), qPrintable(view->currentUrl().toString()));
    const int elsewhereAfter = int(std::count_if(m_other.requests().cbegin(),
        m_other.requests().cend(),
        [](const TestSupport::HttpRequest &request) { return request.path == QLatin1String("/elsewhere"); }));
    // The other server got no request for /elsewhere, so the view never loaded the other site, not
    // even briefly.
    QCOMPARE(elsewhereAfter, elsewhereBefore);
}

QTEST_MAIN(TestCefBridgeEngine)
#include "TestCefBridgeEngine.moc"
