// A web login over the real engine (Qt WebEngine, headless, a loopback "login" page): the cookie the page sets
// reaches the engine's parse requests for that site, and no other site's.

#include "engine/Brelvox.h"
#include "qcef/QCefContext.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"
#include "web/CefViewWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

class TestCefCookiesManageEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginCookieReachesTheSitesParses();

private:
    QCefContext *m_context = nullptr;
    HttpTestServer m_site;
    QCefSetting m_setting;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestCefCookiesManageEngine::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(m_site.start());
    // The login page sets the session cookie and, like a real login form, moves on to the site's pages.
    HttpResponse login = HttpResponse::text("<html><body><h1>Signed in</h1><script>"
                                            "window.addEventListener('load', function () {"
                                            "  setTimeout(function () { location.href = '/welcome'; }, 50);"
                                            "});"
                                            "</script></body></html>",
        "text/html");
    login.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("SID=abc123; Path=/")));
    m_site.route(QStringLiteral("/login"), login);
    m_site.route(QStringLiteral("/welcome"), HttpResponse::text("<html><body>Welcome</body></html>", "text/html"));

    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setCachePath(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);

    BrelvoxCallLog &engine = BrelvoxCallLog::instance();
    engine.install();
    // The engine knows no loopback site; for this one, SID marks a login.
    engine.setLoginCookieFake([](const QString &site, const QString &name) {
        return site == QLatin1String("127.0.0.1") && name == QLatin1String("SID");
    });
    engine.setParseFake([](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    CefCookiesManage::Instance()->setHandOffDelay(50);
    CefCookiesManage::Instance()->initAllCookies();
}

void TestCefCookiesManageEngine::cleanupTestCase()
{
    delete m_context;
    m_objects.reset();
}

void TestCefCookiesManageEngine::loginCookieReachesTheSitesParses()
{
    CefCookiesManage *registry = CefCookiesManage::Instance();
    std::unique_ptr<CefViewWidget> tab;
    // What the middle area does with the request: a new site tab on the login page.
    connect(registry, &CefCookiesManage::toWebLogin, this, [this, &tab](const QString &url) {
        tab = std::make_unique<CefViewWidget>(url, &m_setting, 0x8000);
        tab->resize(480, 320);
        tab->show();
    });
    QSignalSpy pages(registry, &CefCookiesManage::toPage);

    const QString source = m_site.url(QStringLiteral("/video")).toString();
    registry->openWebLogin(m_site.url(QStringLiteral("/login")).toString(),
        source,
        QStringLiteral("1;4"),
        CefCookiesManage::OperateParsePanel,
        12);
    QVERIFY(tab);

    // After the login the refused parse runs again, with the session cookie.
    QTRY_COMPARE_WITH_TIMEOUT(BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl")), 1, 30000);
    const TestSupport::EngineCall rerun = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl"));
    QCOMPARE(rerun.args.at(0), source);
    QCOMPARE(rerun.args.at(1), QStringLiteral("SID=abc123"));
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.first().at(0).toInt(), 4);
    TestSupport::saveScreenshot(tab.get(), QStringLiteral("web_login_tab"));

    // The next parse for the site carries the cookie; one for another site carries none.
    Brelvox::Instance()->ParseUtubedlUrl(m_site.url(QStringLiteral("/other")).toString(), 0, 0, false);
    QCOMPARE(
        BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.at(1), QStringLiteral("SID=abc123"));
    QUrl elsewhere = m_site.url(QStringLiteral("/video"));
    elsewhere.setHost(QStringLiteral("localhost"));
    Brelvox::Instance()->ParseUtubedlUrl(elsewhere.toString(), 0, 0, false);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.at(1), QString());
    Brelvox::Instance()->ParseUtubedlUrl(QStringLiteral("https://www.youtube.com/watch?v=x"), 0, 0, false);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.at(1), QString());

    // Clearing the browser data (the settings' cache clearing) ends the login: the registry hands out no cookie,
    // and the browser itself no longer sends one.
    QSignalSpy removed(m_context->profile()->cookieStore(), &QWebEngineCookieStore::cookieRemoved);
    registry->clearAllCookies();
    QVERIFY(removed.wait(10000));
    QString cookies;
    QVERIFY(!registry->checkCookies(source, cookies));
    Brelvox::Instance()->ParseUtubedlUrl(m_site.url(QStringLiteral("/other")).toString(), 0, 0, false);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.at(1), QString());
    const int before = m_site.requests().size();
    QVERIFY(tab->navigateToUrl(m_site.url(QStringLiteral("/after-clear")).toString()));
    QTRY_VERIFY_WITH_TIMEOUT(m_site.requests().size() > before, 30000);
    QCOMPARE(m_site.requests().last().headers.value("cookie"), QByteArray());

    disconnect(registry, nullptr, this, nullptr);
    tab.reset();
}

QTEST_MAIN(TestCefCookiesManageEngine)
#include "TestCefCookiesManageEngine.moc"
