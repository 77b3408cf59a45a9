// The site cookie registry and the web-login hand-off over the browser context's cookie cache and the recording
// engine table: which site a text belongs to, whose cookies a request gets, and what a login sets going.

#include "engine/Brelvox.h"
#include "qcef/QCefContext.h"
#include "support/BrelvoxCallLog.h"
#include "support/LogCapture.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using TestSupport::BrelvoxCallLog;

namespace
{
// Builds a fixture cookie for the given domain with path "/", so it matches every path on the
// hosts that domain covers; the tests pass dotted domains for site-wide cookies and a bare host
// for a host-only one.
QNetworkCookie cookie(const QByteArray &name, const QByteArray &value, const QString &domain)
{
    QNetworkCookie made(name, value);
    made.setDomain(domain);
    made.setPath(QStringLiteral("/"));
    return made;
}

// The login page sits on a sub-domain of the source page's site, so both texts map to the same
// example.com registry entry; its encoded next query must never reach the log, which
// cookieValuesStayOutOfTheLog checks by searching for "next=".
const QString kLogin = QStringLiteral("https://accounts.example.com/login?next=%2Fwatch");
const QString kSource = QStringLiteral("https://www.example.com/watch?v=1");
} // namespace

// Drives the CefCookiesManage singleton against a real QCefContext cookie cache and a
// BrelvoxCallLog that records engine calls and answers them with fakes. Every test shares the one
// registry, so init() rebuilds the cache and idles the entries before each test.
class TestCefCookiesManage : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the QApplication, so the environment is set
    // before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void siteKey_data();
    void siteKey();
    void checkCookies_data();
    void checkCookies();
    void checkCookiesFromAWorkerThread();
    void siteEntriesAreShared();
    void parameterText_data();
    void parameterText();
    void handOff_data();
    void handOff();
    void handOffWaitsTwoSeconds();
    void twoLoadsWithinTheWait();
    void laterLoginReplacesTheFirst();
    void loginOnTheAccountPages();
    void nonWebLoginPagesAreNotOpened();
    void cookieValuesStayOutOfTheLog();
    void siteLoginTable();

private:
    // The registry is process-wide; an entry's pending state carries from one test to the next
    // unless resetEntries clears it.
    CefCookiesManage *registry() const { return CefCookiesManage::Instance(); }
    // Brings every entry a test touches back to idle.
    void resetEntries();

    // Owned by the fixture; it is deleted in cleanupTestCase only after the engine has stopped.
    QCefContext *m_context = nullptr;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestCefCookiesManage::initTestCase()
{
    // App objects are built only up to the Data stage; the engine is started separately below.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // As at start-up: the cookie registry is made after the browser context it listens to.
    m_objects->startEngine();
    // From here on, engine calls are recorded by name in the log and answered by the fakes set
    // next, so tests can count and inspect them.
    BrelvoxCallLog::instance().install();
    // Only a cookie named SID counts as a login, whatever the site, so vimeo.com, which has only
    // PREF, reads as logged out.
    BrelvoxCallLog::instance().setLoginCookieFake(
        [](const QString &, const QString &name) { return name == QLatin1String("SID"); });
    // Each parse returns call id 501, the first value handOff expects in
    // sResetParseCallbackIdChange, paired with the old id 41.
    BrelvoxCallLog::instance().setParseFake([](const QString &, const QString &) { return 501; });
    BrelvoxCallLog::instance().setSearchFake([](const QString &, const QString &) { return 601; });
    // Cuts the wait between a login page's load and the hand-off to 20 ms; handOffWaitsTwoSeconds
    // raises it to 2000 and sets it back.
    registry()->setHandOffDelay(20);
}

void TestCefCookiesManage::init()
{
    QCefCookieCache *cache = m_context->cookieCache();
    // The cache is cleared and refilled on every test, so cookies added by one test never leak
    // into the next.
    cache->clear();
    cache->insert(cookie("PREF", "p1", QStringLiteral(".example.com")));
    cache->insert(cookie("SID", "s1", QStringLiteral(".example.com")));
    // A host-only cookie on the login host; it still counts among example.com's cookies because it
    // sits under that site.
    cache->insert(cookie("HSID", "h1", QStringLiteral("accounts.example.com")));
    // A cookie whose domain merely begins with example.com; it belongs to evil.test and must never
    // be sent for example.com.
    cache->insert(cookie("SID", "evil", QStringLiteral(".example.com.evil.test")));
    // name.co.uk is a site of its own under a two-level suffix; other.co.uk is only its neighbour.
    cache->insert(cookie("SID", "uk", QStringLiteral(".name.co.uk")));
    cache->insert(cookie("PREF", "v", QStringLiteral(".vimeo.com")));
    // Entries are idled before the log is cleared, so call counts in each test start from zero.
    resetEntries();
    BrelvoxCallLog::instance().clear();
}

void TestCefCookiesManage::cleanupTestCase()
{
    m_objects->stopEngine();
    delete m_context;
    m_objects.reset();
}

void TestCefCookiesManage::resetEntries()
{
    // Only the two sites tests leave operations pending on are reset; entries for other keys keep
    // whatever they hold.
    for (const QString &site : {QStringLiteral("example.com"), QStringLiteral("youtube.com")}) {
        const QSharedPointer<CefCookiesManage::DomaionInfo> entry = registry()->getCookieInfo(site);
        entry->operate = CefCookiesManage::OperateNone;
        entry->param.clear();
        entry->sourceUrl.clear();
        // -1 is the value a fresh entry starts with, as siteEntriesAreShared checks.
        entry->oldCallbackId = -1;
    }
}

// The rows trace how a text becomes a site key: scheme, port, path and query are dropped and the
// host is lower-cased. The key keeps the last two labels, or three under a two-level suffix such
// as co.uk. IP addresses and single labels are kept whole, and empty text stays empty.
void TestCefCookiesManage::siteKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("page") << QStringLiteral("https://www.youtube.com/watch?v=1") << QStringLiteral("youtube.com");
    QTest::newRow("bare domain") << QStringLiteral("youtube.com") << QStringLiteral("youtube.com");
    QTest::newRow("bare domain with path") << QStringLiteral("www.youtube.com/feed") << QStringLiteral("youtube.com");
    QTest::newRow("sub-domain") << QStringLiteral("music.youtube.com") << QStringLiteral("youtube.com");
    QTest::newRow("dots in path and query")
        << QStringLiteral("https://m.youtube.com/a.b/c?d=e.f") << QStringLiteral("youtube.com");
    QTest::newRow("upper case") << QStringLiteral("HTTPS://WWW.YouTube.COM/") << QStringLiteral("youtube.com");
    QTest::newRow("two-level suffix") << QStringLiteral("https://sub.name.co.uk/x") << QStringLiteral("name.co.uk");
    QTest::newRow("other site on it") << QStringLiteral("other.co.uk") << QStringLiteral("other.co.uk");
    // The key is taken from the end of the host, so a host that begins with youtube.com belongs to
    // evil.test.
    QTest::newRow("look-alike prefix") << QStringLiteral("https://youtube.com.evil.test/")
                                       << QStringLiteral("evil.test");
    QTest::newRow("look-alike name") << QStringLiteral("https://evilyoutube.com/") << QStringLiteral("evilyoutube.com");
    QTest::newRow("www inside a label") << QStringLiteral("awww.example.com") << QStringLiteral("example.com");
    QTest::newRow("ip address") << QStringLiteral("http://127.0.0.1:8080/login") << QStringLiteral("127.0.0.1");
    QTest::newRow("single label") << QStringLiteral("http://localhost:8080/") << QStringLiteral("localhost");
    QTest::newRow("empty") << QString() << QString();
}

// The static function and the registry's entry must agree, so an entry looked up by any text
// carries the key siteKey gives for it.
void TestCefCookiesManage::siteKey()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(CefCookiesManage::siteKey(text), key);
    QCOMPARE(registry()->getCookieInfo(text)->siteKey, key);
}

// Columns: the request text; what checkCookies returns; the expected cookie string, or "unchanged"
// when the out text must be left alone; and the host every isLoginCookiesTagMatched call must
// name, or empty when no host is required.
void TestCefCookiesManage::checkCookies_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("cookies");
    QTest::addColumn<QString>("askedHost");

    // For example.com: its two dotted cookies plus HSID from accounts.example.com. That is every
    // cookie under the site, joined by ';' with no spaces.
    const QString site = QStringLiteral("PREF=p1;SID=s1;HSID=h1");
    QTest::newRow("page") << kSource << true << site << QStringLiteral("example.com");
    QTest::newRow("bare domain") << QStringLiteral("example.com") << true << site << QStringLiteral("example.com");
    // The site's cookies, asked about with the host.
    QTest::newRow("sub-domain") << QStringLiteral("https://music.example.com/") << true << site
                                << QStringLiteral("music.example.com");
    // The look-alike host is its own site, so it gets its own SID and none of example.com's.
    QTest::newRow("look-alike prefix gets only its own")
        << QStringLiteral("https://example.com.evil.test/") << true << QStringLiteral("SID=evil")
        << QStringLiteral("example.com.evil.test");
    // myexample.com is a different site with no cookies under it, so the text stays as it was.
    QTest::newRow("look-alike name gets nothing")
        << QStringLiteral("https://myexample.com/") << false << QStringLiteral("unchanged") << QString();
    QTest::newRow("two-level suffix") << QStringLiteral("https://www.name.co.uk/") << true << QStringLiteral("SID=uk")
                                      << QStringLiteral("name.co.uk");
    // other.co.uk shares only the suffix with name.co.uk, so the uk SID is not its cookie.
    QTest::newRow("neighbour on the suffix")
        << QStringLiteral("https://other.co.uk/") << false << QStringLiteral("unchanged") << QString();
    // vimeo.com has a cookie, so the engine is asked about it, but PREF is not a login under the
    // fake, so the call returns false.
    QTest::newRow("no login cookie") << QStringLiteral("https://vimeo.com/1") << false << QStringLiteral("unchanged")
                                     << QStringLiteral("vimeo.com");
    QTest::newRow("no cookies") << QStringLiteral("https://soundcloud.com/") << false << QStringLiteral("unchanged")
                                << QString();
    QTest::newRow("empty") << QString() << false << QStringLiteral("unchanged") << QString();
}

void TestCefCookiesManage::checkCookies()
{
    QFETCH(QString, url);
    QFETCH(bool, loggedIn);
    QFETCH(QString, cookies);
    QFETCH(QString, askedHost);

    // Seeded with a marker so the rows can show that the out text is left untouched when the call
    // returns false.
    QString text = QStringLiteral("unchanged");
    QCOMPARE(registry()->checkCookies(url, text), loggedIn);
    // The cache keeps cookies in no particular order of domain; compare the pieces.
    QStringList got = text.split(QLatin1Char(';'));
    QStringList expected = cookies.split(QLatin1Char(';'));
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
    const QList<TestSupport::EngineCall> asked =
        BrelvoxCallLog::instance().calls(QStringLiteral("isLoginCookiesTagMatched"));
    if (askedHost.isEmpty()) {
        // With no expected host, the engine may still have been asked, but only in a row that
        // ended logged out.
        QVERIFY(asked.isEmpty() || !loggedIn);
    } else {
        // Each call names the full host from the request, e.g. music.example.com rather than the
        // site key example.com.
        QVERIFY(!asked.isEmpty());
        for (const TestSupport::EngineCall &call : asked) {
            QCOMPARE(call.args.at(0), askedHost);
        }
    }
}

// Reads cookies on a worker thread while the main thread keeps editing the same cache. The test
// passes once the worker has seen SID=s1 at least once and then stops within 10 s.
void TestCefCookiesManage::checkCookiesFromAWorkerThread()
{
    std::atomic<bool> stop{false};
    std::atomic<int> answers{0};
    std::unique_ptr<QThread> worker(QThread::create([this, &stop, &answers] {
        while (!stop) {
            QString cookies;
            if (registry()->checkCookies(kSource, cookies) && cookies.contains(QLatin1String("SID=s1"))) {
                ++answers;
            }
        }
    }));
    worker->start();
    QCefCookieCache *cache = m_context->cookieCache();
    // 2000 rounds over names N0 to N49: each round inserts one name and removes the name 25 ahead.
    // The cache keeps changing while SID=s1 stays in it throughout.
    for (int i = 0; i < 2000; ++i) {
        cache->insert(cookie("N" + QByteArray::number(i % 50), "v", QStringLiteral(".example.com")));
        cache->remove(cookie("N" + QByteArray::number((i + 25) % 50), "v", QStringLiteral(".example.com")));
    }
    QTRY_VERIFY(answers > 0);
    // The flag is read on every loop of the worker, so setting it ends the loop after the current
    // check.
    stop = true;
    QVERIFY(worker->wait(10000));
}

// Every text with the same key returns the same shared pointer, so state set through one text is
// seen through any other.
void TestCefCookiesManage::siteEntriesAreShared()
{
    const auto entry = registry()->getCookieInfo(QStringLiteral("example.com"));
    for (const QString &text : {QStringLiteral("www.example.com"),
             QStringLiteral("music.example.com"),
             QStringLiteral("https://music.example.com/a.b?c=d.e")}) {
        QCOMPARE(registry()->getCookieInfo(text), entry);
    }
    // A site never seen before gets a new entry, idle with oldCallbackId -1.
    const auto fresh = registry()->getCookieInfo(QStringLiteral("https://first-seen.example.org/"));
    QCOMPARE(fresh->oldCallbackId, -1);
    QCOMPARE(fresh->operate, CefCookiesManage::OperateNone);
    QVERIFY(fresh != entry);
    // Two sites on the same two-level suffix get separate entries.
    QVERIFY(registry()->getCookieInfo(QStringLiteral("sub.name.co.uk"))
        != registry()->getCookieInfo(QStringLiteral("other.co.uk")));
}

void TestCefCookiesManage::parameterText_data()
{
    QTest::addColumn<QStringList>("steps"); // "i:<n>" appends a number, "s:<text>" a text
    QTest::addColumn<QString>("param");
    QTest::newRow("numbers") << QStringList{QStringLiteral("i:12"), QStringLiteral("i:0")} << QStringLiteral("12;0");
    // A ';' goes before every value but the first, so an empty text still adds a separator: 12, 0
    // and "" give "12;0;".
    QTest::newRow("empty text field") << QStringList{QStringLiteral("i:12"),
        QStringLiteral("i:0"),
        QStringLiteral("s:")} << QStringLiteral("12;0;");
    QTest::newRow("negative") << QStringList{QStringLiteral("i:-1")} << QStringLiteral("-1");
    // Text is appended as it is, without escaping, so "a;b" later reads as two fields.
    QTest::newRow("text with separators")
        << QStringList{QStringLiteral("i:3"), QStringLiteral("s:a;b")} << QStringLiteral("3;a;b");
}

// Both functions append to the text in place and return the whole text, so the last value returned
// equals the text.
void TestCefCookiesManage::parameterText()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, param);
    QString text;
    QString returned;
    for (const QString &step : steps) {
        returned = step.startsWith(QLatin1String("i:")) ? CefCookiesManage::serail(step.mid(2).toInt(), text)
                                                        : CefCookiesManage::serialStr(step.mid(2), text);
    }
    QCOMPARE(text, param);
    QCOMPARE(returned, param);
}

// op is the numeric BrelvoxOperate each row is named after; param is the text stored with it;
// oldId is the interrupted call id.
void TestCefCookiesManage::handOff_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("oldId");
    QTest::addColumn<QString>("engineCall"); // what the wrapper asks of the engine; empty for nothing
    QTest::addColumn<int>("page"); // page signal; -1 for the downloading list, 0 for none

    QTest::newRow("search") << 1 << QStringLiteral("7;3;2") << -1 << QStringLiteral("search") << 2;
    // The result row passes no page and row, so the wrapper runs nothing; the search page is shown all the same.
    QTest::newRow("result row") << 2 << QString() << -1 << QString() << 2;
    // "1;4" reads as two numbers, so the parse runs with the source page and its cookies. Its id
    // 501 and the old id 41 are then announced together, and page 4 is shown.
    QTest::newRow("parse panel") << 8 << QStringLiteral("1;4") << 41 << QStringLiteral("parseUtubedlUrl") << 4;
    // "1;a;b" does not give the two numeric fields, so no parse runs; page 4 is still shown.
    QTest::newRow("parse panel, wrong fields") << 8 << QStringLiteral("1;a;b") << 41 << QString() << 4;
    // Instead of a page, the downloading list is shown for the source URL, and the number in param
    // is passed on to sReparseDownloadItem.
    QTest::newRow("downloading item") << 16 << QStringLiteral("1718000000") << -1 << QString() << -1;
}

void TestCefCookiesManage::handOff()
{
    QFETCH(int, op);
    QFETCH(QString, param);
    QFETCH(int, oldId);
    QFETCH(QString, engineCall);
    QFETCH(int, page);

    // The entry is fetched by the source page but shared with the login page through the site key.
    const auto entry = registry()->getCookieInfo(kSource);
    QSignalSpy webLogin(registry(), &CefCookiesManage::toWebLogin);
    QSignalSpy handed(registry(), &CefCookiesManage::toBrelvoxOpearate);
    QSignalSpy resetIds(Brelvox::Instance(), &Brelvox::sResetParseCallbackIdChange);
    QSignalSpy reparseItem(Brelvox::Instance(), &Brelvox::sReparseDownloadItem);
    QSignalSpy reparseAll(Brelvox::Instance(), &Brelvox::sReparseAllItems);
    // Each page signal is recorded together with the engine-call count and the entry's operation
    // at that moment, so the order is checked, not just the count.
    QStringList order;
    auto pageShown = [&order, &entry](const QString &what) {
        // The engine wrapper has been asked before the page switches, and the entry is reset only afterwards.
        order.append(QStringLiteral("%1 engine=%2 pending=%3")
                         .arg(what)
                         .arg(BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl"))
                             + BrelvoxCallLog::instance().count(QStringLiteral("search")))
                         .arg(int(entry->operate)));
    };
    connect(registry(), &CefCookiesManage::toPage, this, [&pageShown](int code) {
        pageShown(QStringLiteral("page %1").arg(code));
    });
    connect(registry(), &CefCookiesManage::toDownloadingWindow, this, [&pageShown](const QString &url) {
        QCOMPARE(url, kSource);
        pageShown(QStringLiteral("downloading"));
    });

    // Stores the operation on the site's entry and asks for the login page to be opened.
    registry()->openWebLogin(kLogin, kSource, param, CefCookiesManage::BrelvoxOperate(op), oldId);
    QCOMPARE(webLogin.count(), 1);
    QCOMPARE(webLogin.first().at(0).toString(), kLogin);
    QCOMPARE(int(entry->operate), op);

    // The user logs in; the login page's load makes the browser report its cookies.
    m_context->VisitUrlCookies(kLogin);
    QVERIFY(handed.wait(5000));
    // Disconnects before the lambdas' captured locals go out of scope at the end of the test.
    disconnect(registry(), nullptr, this, nullptr);
    QCOMPARE(handed.count(), 1);
    const QVariantList args = handed.first();
    QCOMPARE(args.at(0).toString(), kSource);
    QVERIFY(args.at(1).toString().contains(QLatin1String("SID=s1")));
    QCOMPARE(args.at(2).value<CefCookiesManage::BrelvoxOperate>(), CefCookiesManage::BrelvoxOperate(op));
    QCOMPARE(args.at(3).toString(), param);
    QCOMPARE(args.at(4).toInt(), oldId);

    const int engineCalls = engineCall.isEmpty() ? 0 : 1;
    const QString shown = page == -1 ? QStringLiteral("downloading") : QStringLiteral("page %1").arg(page);
    // Exactly one page signal, sent after the engine call and while the entry still held op.
    QCOMPARE(order, QStringList{QStringLiteral("%1 engine=%2 pending=%3").arg(shown).arg(engineCalls).arg(op)});
    if (!engineCall.isEmpty()) {
        const TestSupport::EngineCall call = BrelvoxCallLog::instance().last(engineCall);
        QCOMPARE(call.args.at(0), kSource);
        QVERIFY(call.args.at(1).contains(QLatin1String("SID=s1")));
    }
    if (engineCall == QLatin1String("parseUtubedlUrl")) {
        QCOMPARE(resetIds.count(), 1);
        QCOMPARE(resetIds.first(), QVariantList({501, 41}));
    }
    if (op == 16) {
        QCOMPARE(reparseItem.count(), 1);
        QCOMPARE(reparseItem.first().at(0).toInt(), 1718000000);
        QCOMPARE(reparseAll.count(), 1);
    }

    // Back to idle; the interrupted call id stays.
    QCOMPARE(entry->operate, CefCookiesManage::OperateNone);
    QVERIFY(entry->param.isEmpty());
    QVERIFY(entry->sourceUrl.isEmpty());
    QCOMPARE(entry->oldCallbackId, oldId);
}

void TestCefCookiesManage::handOffWaitsTwoSeconds()
{
    // Raised only for this test and set back to 20 ms at its end.
    registry()->setHandOffDelay(2000);
    QSignalSpy handed(registry(), &CefCookiesManage::toBrelvoxOpearate);
    registry()->openWebLogin(kLogin, kSource, QStringLiteral("1;4"), CefCookiesManage::OperateParsePanel, 9);
    QElapsedTimer clock;
    clock.start();
    registry()->onDownloadComplete(kSource);
    QVERIFY(handed.wait(5000));
    // Allows 100 ms of slack below the 2000 ms delay for timer precision.
    QVERIFY(clock.elapsed() >= 1900);
    registry()->setHandOffDelay(20);
}

// Both loads fall within the 20 ms wait, and each gives a hand-off. The first takes the pending
// parse; the second finds the entry already idle, so it carries only the cookies, with an empty
// source, OperateNone and an empty param.
void TestCefCookiesManage::twoLoadsWithinTheWait()
{
    QSignalSpy handed(registry(), &CefCookiesManage::toBrelvoxOpearate);
    QSignalSpy pages(registry(), &CefCookiesManage::toPage);
    registry()->openWebLogin(kLogin, kSource, QStringLiteral("1;4"), CefCookiesManage::OperateParsePanel, 41);
    registry()->onDownloadComplete(kSource);
    registry()->onDownloadComplete(QStringLiteral("https://www.example.com/next"));
    QTRY_COMPARE(handed.count(), 2);
    QCOMPARE(handed.at(0).at(2).value<CefCookiesManage::BrelvoxOperate>(), CefCookiesManage::OperateParsePanel);
    QCOMPARE(handed.at(1).at(0).toString(), QString());
    QCOMPARE(handed.at(1).at(2).value<CefCookiesManage::BrelvoxOperate>(), CefCookiesManage::OperateNone);
    QCOMPARE(handed.at(1).at(3).toString(), QString());
    QVERIFY(handed.at(1).at(1).toString().contains(QLatin1String("SID=s1")));
    // Only the first hand-off shows a page.
    QCOMPARE(pages.count(), 1);
    // Operation 0 runs nothing in the wrapper.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl")), 1);
}

void TestCefCookiesManage::laterLoginReplacesTheFirst()
{
    QSignalSpy handed(registry(), &CefCookiesManage::toBrelvoxOpearate);
    registry()->openWebLogin(kLogin, kSource, QStringLiteral("1;4"), CefCookiesManage::OperateParsePanel, 41);
    // The second request for the same site overwrites the pending parse, so only the search runs.
    registry()->openWebLogin(kLogin, kSource, QStringLiteral("7;3;2"), CefCookiesManage::OperateSearch, -1);
    // The load is of the login page, which shares its site key with the source.
    registry()->onDownloadComplete(kLogin);
    QVERIFY(handed.wait(5000));
    QCOMPARE(handed.first().at(2).value<CefCookiesManage::BrelvoxOperate>(), CefCookiesManage::OperateSearch);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl")), 0);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), 1);
}

// The login page's site differs from the video's. The hand-off waits until the video's own site
// holds a login cookie, and then sends only that site's cookies.
void TestCefCookiesManage::loginOnTheAccountPages()
{
    QSignalSpy handed(registry(), &CefCookiesManage::toBrelvoxOpearate);
    const QString video = QStringLiteral("https://www.youtube.com/watch?v=abc");
    registry()->openWebLogin(QStringLiteral("https://accounts.google.com/ServiceLogin?service=youtube"),
        video,
        QStringLiteral("7;3;2"),
        CefCookiesManage::OperateSearch,
        -1);
    // This is a login cookie under the fake, but it belongs to google.com, not to youtube.com.
    m_context->cookieCache()->insert(cookie("SID", "g", QStringLiteral(".google.com")));

    // The account pages hold a login, but the video site does not yet: nothing starts.
    registry()->onDownloadComplete(QStringLiteral("https://accounts.google.com/signin/v2"));
    // A foreign page that only names the account domain in its query is judged by its own site.
    registry()->onDownloadComplete(QStringLiteral("https://vimeo.com/?next=accounts.google.com"));
    // 300 ms with no hand-off proves that neither load above started one.
    QVERIFY(!handed.wait(300));

    m_context->cookieCache()->insert(cookie("SID", "y", QStringLiteral(".youtube.com")));
    registry()->onDownloadComplete(QStringLiteral("https://accounts.google.com/CheckCookie?continue=x"));
    QVERIFY(handed.wait(5000));
    QCOMPARE(handed.first().at(0).toString(), video);
    // Only the .youtube.com cookie is sent; the google.com one is not part of the youtube.com
    // string.
    QCOMPARE(handed.first().at(1).toString(), QStringLiteral("SID=y"));
}

void TestCefCookiesManage::nonWebLoginPagesAreNotOpened()
{
    QSignalSpy webLogin(registry(), &CefCookiesManage::toWebLogin);
    // A javascript: URL, a file: URL and a text with no scheme: each is refused, so no signal is
    // sent and the entry stays idle.
    for (const QString &url : {QStringLiteral("javascript:alert(1)"),
             QStringLiteral("file:///etc/passwd"),
             QStringLiteral("example.com/login")}) {
        registry()->openWebLogin(url, kSource, QStringLiteral("1;4"), CefCookiesManage::OperateParsePanel, 3);
    }
    QCOMPARE(webLogin.count(), 0);
    QCOMPARE(registry()->getCookieInfo(kSource)->operate, CefCookiesManage::OperateNone);
}

void TestCefCookiesManage::cookieValuesStayOutOfTheLog()
{
    // A cookie value unique enough that any log line carrying it would be found.
    m_context->cookieCache()->insert(cookie("SID", "SECRET-VALUE-77", QStringLiteral(".example.com")));
    QStringList logged;
    QSignalSpy handed(registry(), &CefCookiesManage::toBrelvoxOpearate);
    {
        // The capture is scoped so the messages are read before it is destroyed.
        TestSupport::LogCapture log;
        registry()->openWebLogin(kLogin, kSource, QStringLiteral("1;4"), CefCookiesManage::OperateParsePanel, 3);
        m_context->VisitUrlCookies(kLogin);
        const bool arrived = handed.wait(5000);
        logged = log.messages();
        QVERIFY(arrived);
    }
    QVERIFY(handed.first().at(1).toString().contains(QLatin1String("SECRET-VALUE-77")));
    // The hand-off logs something, so the checks below are not over an empty list.
    QVERIFY(!logged.isEmpty());
    for (const QString &line : qAsConst(logged)) {
        QVERIFY2(!line.contains(QLatin1String("SECRET-VALUE-77")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("next=")), qPrintable(line));
    }
}

void TestCefCookiesManage::siteLoginTable()
{
    // Each row of the table is a [site, url] pair of strings. "x" lacks a URL, [1,2] holds no
    // strings and "y" is not a row, so only youtube.com is stored.
    registry()->onSitesLoginUrlInfo(
        QStringLiteral("[[\"youtube.com\",\"https://accounts.example.com/login\"],[\"x\"],[1,2],\"y\"]"));
    QCOMPARE(
        registry()->siteLoginUrl(QStringLiteral("youtube.com")), QStringLiteral("https://accounts.example.com/login"));
    QCOMPARE(registry()->siteLoginUrl(QStringLiteral("x")), QString());
    // Text that is not an array leaves the stored table as it was.
    registry()->onSitesLoginUrlInfo(QStringLiteral("{\"not\":\"a table\"}"));
    QCOMPARE(
        registry()->siteLoginUrl(QStringLiteral("youtube.com")), QStringLiteral("https://accounts.example.com/login"));
}

QTEST_MAIN(TestCefCookiesManage)
#include "TestCefCookiesManage.moc"
