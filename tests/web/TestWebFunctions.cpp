// Calls into the application's pages: which page each reaches, what its script says, the ready guards and the
// two one-place buffers.

#include "config/InitSkin.h"
#include "qcef/QCefSetting.h"
#include "support/FakeCefViewBackend.h"
#include "support/FakeWebBridge.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/WebFunctions.h"

#include <QMap>
#include <QPointer>
#include <QTest>

#include <memory>

using TestSupport::FakeCefViewBackend;

namespace
{
// Its host matches the origin set in KORVANE_WEBAPP_ORIGIN; every view starts on this URL.
const QUrl kAppPage(QStringLiteral("https://app.example.test/korv/download2/#/index"));

// One value per row of guardedCalls; run maps each value to one WebFunctions call, and the table
// carries it as an int.
enum Call {
    Quality,
    Subtitles,
    HideAdult,
    UserReload,
    UserInfo,
    SaveLocation,
    VersionCode,
    LoginDialog,
    ChangeLocation,
    AdultContent,
    Popup,
};

// Bits that combine with |; setFlags turns each one into one ready setter.
enum Flag {
    NoFlag = 0,
    SearchFlag = 1,
    HomeFlag = 2,
    SitesFlag = 4,
    UserFlag = 8,
};
} // namespace

// The app objects, the web-app origin, the skin and a fake bridge are set up once. The views a
// call may address are created before every test and deleted after it.
class TestWebFunctions : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void guardedCalls_data();
    void guardedCalls();
    void searchKeywordWaitsForTheSearchPage();
    void gaEventWaitsForTheSitesView();
    void userInfoMustBeAJsonObject_data();
    void userInfoMustBeAJsonObject();
    void nothingReachesAPageThatLeftTheApplication();

private:
    // Sets all four ready flags at once; a masked non-zero value becomes true, so Search|Home (3)
    // marks those two pages ready and the other two not.
    static void setFlags(int flags);
    // Scripts received by code, in order: "code: script".
    QStringList received() const;

    std::unique_ptr<TestSupport::FakeWebBridge> m_web;
    // Every view gets it by pointer, so it has to outlive them.
    QCefSetting m_setting;
    // Keyed by view code; received() reads it in ascending key order.
    QMap<int, QPointer<CefViewWidget>> m_views;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestWebFunctions::initTestCase()
{
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
    // Set before any view exists; the host is the one in kAppPage.
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    QVERIFY(InitSkin());
    m_web = std::make_unique<TestSupport::FakeWebBridge>();
}

void TestWebFunctions::init()
{
    // Empty both buffers (there are no views yet), then start with every page not ready.
    setFlags(SearchFlag | SitesFlag);
    setFlags(NoFlag);
    // A view for every code a call may address, except the site-tab code, which no app page carries.
    for (const int code : {1, 2, 16, 19, 512, 0x8001}) {
        auto *view = new CefViewWidget(QString(), &m_setting, code);
        view->setPageId(CefBridge::Instance()->newWebSiteViewPage(false));
        FakeCefViewBackend::of(view)->setCurrentUrl(kAppPage);
        CefBridge::Instance()->addAppPage(view);
        m_views.insert(code, view);
    }
}

void TestWebFunctions::cleanup()
{
    // Views are deleted after each test, so their scripts never carry over to the next one.
    qDeleteAll(m_views);
    m_views.clear();
}

void TestWebFunctions::cleanupTestCase()
{
    m_web.reset();
    m_objects.reset();
}

void TestWebFunctions::setFlags(int flags)
{
    WebFunctions::setSearchPageReady(flags & SearchFlag);
    WebFunctions::setHomePageReady(flags & HomeFlag);
    WebFunctions::setSitesPageReady(flags & SitesFlag);
    WebFunctions::setUserPageReady(flags & UserFlag);
}

QStringList TestWebFunctions::received() const
{
    QStringList all;
    // QMap walks keys in ascending order, so an expected list is ordered by code: "1" before "2",
    // and "13" before "8001".
    for (auto it = m_views.constBegin(); it != m_views.constEnd(); ++it) {
        for (const QString &script : FakeCefViewBackend::of(it.value())->scripts()) {
            all.append(QStringLiteral("%1: %2").arg(QString::number(it.key(), 16), script));
        }
    }
    return all;
}

void TestWebFunctions::guardedCalls_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("guard");
    QTest::addColumn<QStringList>("scripts");

    QTest::newRow("default quality") << int(Quality) << int(SearchFlag)
                                     << QStringList{QStringLiteral("2: window.downloadDefaultQuality(\"1080\");")};
    // The double quote in the language is backslash-escaped, and the single quote and semicolon
    // stay inside the string literal.
    QTest::newRow("subtitle language") << int(Subtitles) << int(SearchFlag)
                                       << QStringList{QStringLiteral("2: window.downloadSubtitles(\"pt\\\"');x\");")};
    QTest::newRow("hide adult") << int(HideAdult) << int(SitesFlag)
                                << QStringList{QStringLiteral("8001: window.hideAdult(\"true\");")};
    // Follows the search page's flag although it calls the user page.
    QTest::newRow("user reload") << int(UserReload) << int(SearchFlag)
                                 << QStringList{QStringLiteral("10: window.userReload()")};
    // The JSON is re-serialised compactly ("name": "Ann" becomes "name":"Ann") and goes to two
    // views.
    QTest::newRow("user info") << int(UserInfo) << int(SitesFlag)
                               << QStringList{QStringLiteral("13: window.getUserInfo({\"name\":\"Ann\"});"),
                                      QStringLiteral("8001: window.getUserInfo({\"name\":\"Ann\"});")};
    QTest::newRow("save location") << int(SaveLocation) << int(SearchFlag | HomeFlag)
                                   << QStringList{QStringLiteral("1: window.saveLocation(\"/home/a/Music\");"),
                                          QStringLiteral("2: window.saveLocation(\"/home/a/Music\");")};
    QTest::newRow("version code") << int(VersionCode) << int(SearchFlag)
                                  << QStringList{QStringLiteral("2: window.versionCode(1095);")};
    QTest::newRow("login dialog") << int(LoginDialog) << int(UserFlag)
                                  << QStringList{QStringLiteral("10: window.userDialog(\"login\");")};
    // To the page the middle area shows now, which the test sets to the search page.
    QTest::newRow("change location") << int(ChangeLocation) << int(SearchFlag)
                                     << QStringList{QStringLiteral("2: window.changeLocation(\"/media/%2\", 3);")};
    QTest::newRow("adult content") << int(AdultContent) << int(SearchFlag)
                                   << QStringList{QStringLiteral("8001: window.adultContent();")};
    QTest::newRow("update popup, no guard")
        << int(Popup) << int(NoFlag) << QStringList{QStringLiteral("200: window.popup(\"1.2\", \"a\\u0026b\");")};
}

void TestWebFunctions::guardedCalls()
{
    QFETCH(int, call);
    QFETCH(int, guard);
    QFETCH(QStringList, scripts);
    CefBridge::Instance()->setShowCurrentPageHistory(PAGE_SEARCH, false);
    // Captures call by value and runs twice: once with the guard unset, and once with only the
    // guard set.
    auto run = [call] {
        switch (Call(call)) {
        case Quality:
            WebFunctions::setDownloadDefaultQuality(1080);
            break;
        case Subtitles:
            WebFunctions::setDownloadSubtitlesLanguage(QStringLiteral("pt\"');x"));
            break;
        case HideAdult:
            WebFunctions::setHideAdult(true);
            break;
        case UserReload:
            WebFunctions::setUserReload();
            break;
        case UserInfo:
            WebFunctions::sitesPageSetUserInfo(QStringLiteral("{\"name\": \"Ann\"}"));
            break;
        case SaveLocation:
            WebFunctions::setSaveLocation(QStringLiteral("/home/a/Music"));
            break;
        case VersionCode:
            WebFunctions::setVersionCode();
            break;
        case LoginDialog:
            WebFunctions::showLoginDialog();
            break;
        case ChangeLocation:
            WebFunctions::setChangeLocation(QStringLiteral("/media/%2"), 3);
            break;
        case AdultContent:
            WebFunctions::setAdultContent();
            break;
        case Popup:
            WebFunctions::upgradePopupDialog(QStringLiteral("1.2"), QStringLiteral("a&b"));
            break;
        }
    };

    if (guard != NoFlag) {
        // Every other page ready, the guarding one not: nothing is sent, and nothing is kept for later.
        setFlags((SearchFlag | HomeFlag | SitesFlag | UserFlag) & ~guard);
        run();
        // Making every page ready would send anything held back, so the empty list below shows
        // nothing was buffered; clearing again gives the second run the same start.
        setFlags(SearchFlag | HomeFlag | SitesFlag | UserFlag);
        setFlags(NoFlag);
        QCOMPARE(received(), QStringList());
    }
    setFlags(guard);
    run();
    QCOMPARE(received(), scripts);
}

// While the search page is not ready, searchKeyword holds one keyword, and a later keyword
// replaces an earlier one. Only "second" arrives, with its double quotes backslash-escaped.
void TestWebFunctions::searchKeywordWaitsForTheSearchPage()
{
    CefViewWidget *search = m_views.value(PAGE_SEARCH);
    WebFunctions::setSearchPageReady(true);
    // Becoming ready with an empty buffer sends nothing.
    QVERIFY(FakeCefViewBackend::of(search)->scripts().isEmpty());
    WebFunctions::setSearchPageReady(false);

    WebFunctions::searchKeyword(QStringLiteral("first"));
    WebFunctions::searchKeyword(QStringLiteral("second \"one\""));
    // Not ready any more keeps the buffer.
    WebFunctions::setSearchPageReady(false);
    QVERIFY(FakeCefViewBackend::of(search)->scripts().isEmpty());
    WebFunctions::setSearchPageReady(true);
    // The second ready sends nothing more, because the buffer emptied when the keyword went out.
    WebFunctions::setSearchPageReady(true);
    const QString second = QStringLiteral("window.searchResult(\"second \\\"one\\\"\");");
    QCOMPARE(FakeCefViewBackend::of(search)->scripts(), QStringList{second});

    // While the page is ready a keyword goes straight to it.
    WebFunctions::searchKeyword(QStringLiteral("third"));
    QCOMPARE(FakeCefViewBackend::of(search)->scripts(),
        QStringList({second, QStringLiteral("window.searchResult(\"third\");")}));
}

// gaEvent takes a JSON array whose items become the arguments of gtagClientEvent, and holds one
// event until the sites page is ready.
void TestWebFunctions::gaEventWaitsForTheSitesView()
{
    CefViewWidget *sites = m_views.value(PAGE_HOME_SITES);
    WebFunctions::gaEvent(QStringLiteral("[\"click\", \"header\"]"));
    // Not a JSON array, so it is dropped without displacing the event already held; only the first
    // one arrives.
    WebFunctions::gaEvent(QStringLiteral("'x'); alert(1); ('"));
    QVERIFY(FakeCefViewBackend::of(sites)->scripts().isEmpty());
    WebFunctions::setSitesPageReady(true);
    const QString script = QStringLiteral("window.gtagClientEvent(\"click\", \"header\");");
    QCOMPARE(FakeCefViewBackend::of(sites)->scripts(), QStringList{script});
    // Becoming ready again does not resend.
    WebFunctions::setSitesPageReady(true);
    QCOMPARE(FakeCefViewBackend::of(sites)->scripts().size(), 1);

    WebFunctions::gaEvent(QStringLiteral("[\"scroll\"]"));
    QCOMPARE(FakeCefViewBackend::of(sites)->scripts(),
        QStringList({script, QStringLiteral("window.gtagClientEvent(\"scroll\");")}));
}

// An empty string, an array, broken JSON and text that would close the script call early; none of
// them is a JSON object.
void TestWebFunctions::userInfoMustBeAJsonObject_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("empty") << QString();
    QTest::newRow("array") << QStringLiteral("[1]");
    QTest::newRow("broken") << QStringLiteral("{\"name\":");
    QTest::newRow("script") << QStringLiteral("{}); alert(document.cookie); ({");
}

void TestWebFunctions::userInfoMustBeAJsonObject()
{
    QFETCH(QString, json);
    // The sites page is ready, so only the JSON check can stop the call.
    WebFunctions::setSitesPageReady(true);
    WebFunctions::sitesPageSetUserInfo(json);
    QCOMPARE(received(), QStringList());
}

void TestWebFunctions::nothingReachesAPageThatLeftTheApplication()
{
    CefViewWidget *help = m_views.value(PAGE_HELP);
    // Only the help view moves to another host. Compared with the user-info row of guardedCalls,
    // the entry for code 19 ("13") drops out, and 8001 still gets the script.
    FakeCefViewBackend::of(help)->setCurrentUrl(QUrl(QStringLiteral("https://elsewhere.example.test/")));
    WebFunctions::setSitesPageReady(true);
    WebFunctions::sitesPageSetUserInfo(QStringLiteral("{\"token\":\"t\"}"));
    QCOMPARE(received(), QStringList{QStringLiteral("8001: window.getUserInfo({\"token\":\"t\"});")});
}

QTEST_MAIN(TestWebFunctions)
#include "TestWebFunctions.moc"
