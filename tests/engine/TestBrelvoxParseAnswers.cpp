// What Brelvox makes of parse answers and site logins: the fallback-address cache, the human-check address of a
// 429 answer, plain HTTP requests against a loopback server, the cookies that go with a request, and the re-run
// of a search or parse after the user logged in to a site.

#include "engine/Brelvox.h"
#include "engine/BrelvoxEntryPoints.h"
#include "qcef/QCefContext.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/QueuedSpy.h"
#include "support/RefusingPort.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"

#include <QNetworkCookie>
#include <QNetworkReply>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

// Builds a parse answer for the engine's parse entry points and the fallback cache: "code.error"
// holds `error` as a string (default "0000"), and "data.videos" holds `formats`. For example,
// videos("{...}") gives {"code": {"error": "0000"}, "data": {"videos": [{...}]}}. In
// standbyCache_data, an error other than "0000", or a numeric error, leaves nothing cached.
QByteArray videos(const QByteArray &formats, const QByteArray &error = "0000")
{
    // `formats` is spliced in raw, so it must be zero or more JSON objects separated by commas. An
    // empty `formats` gives an empty videos array, which standbyReplacedOrKept uses to clear a
    // page.
    return R"({"code": {"error": ")" + error + R"("}, "data": {"videos": [)" + formats + "]}}";
}

// Waits for the emission whose first argument is `id` and returns its arguments.
QList<QVariant> emissionFor(const TestSupport::QueuedSpy &spy, int id)
{
    // The lambda gives QTRY_VERIFY_WITH_TIMEOUT a void function to return from on failure, because
    // this helper returns a list. It polls for up to 30000 ms while turning the event loop, so
    // queued emissions can arrive.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!spy.firstWith(id).isEmpty(), 30000); }();
    // Read again after the wait. If the wait timed out, the list is empty, and the caller's
    // comparisons on its values fail.
    return spy.firstWith(id);
}

// A parse that the engine will never answer, recorded under its call id; the test answers it itself.
int recordedParse(const QString &url, int page = 0, int index = 0)
{
    // The fake stands in for the engine's parse call and hands out an unused call id, so no real
    // parse runs under that id. `callId` keeps 0 unless the fake is called while ParseUtubedlUrl
    // runs.
    int callId = 0;
    BrelvoxCallLog::instance().setParseFake([&callId](const QString &, const QString &) {
        callId = BrelvoxCallLog::unusedCallId();
        return callId;
    });
    // `page` and `index` travel with the call and come back as arguments 3 and 4 of
    // sParseUtubedlUrl, as the 429 check in standbyThroughTheParseAnswer shows with 6 and 7.
    Brelvox::Instance()->ParseUtubedlUrl(url, page, index, false);
    // The fake is removed at once, so later calls reach the real engine again.
    BrelvoxCallLog::instance().setParseFake(nullptr);
    return callId;
}

// Plays the cookie manager's end-of-login signal. The tests use these values of `op`: 1 runs a
// search again, 4 and 8 run parses again, 16 asks for downloading items to be re-parsed, and 2 and
// 0 run nothing. `param` is the ';'-separated text that the operation reads.
void emitLogin(const QString &url, const QString &cookies, int op, const QString &param, int oldId = -1)
{
    // `oldId` is -1 unless a caller passes one. reRunParse passes 41 and gets it back in
    // sResetParseCallbackIdChange next to the new call id.
    emit CefCookiesManage::Instance()->toBrelvoxOpearate(
        url, cookies, CefCookiesManage::BrelvoxOperate(op), param, oldId);
}

} // namespace

// All slots share one engine singleton, one call log, one loopback server and one cookie store. Qt
// Test runs the slots in the order they are declared, so the fallback cache, the call log and the
// request counter carry over from slot to slot.
class TestBrelvoxParseAnswers : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the application object.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    // This slot must stay first: it expects the remote request ids to start at 1 on a fresh
    // engine.
    void firstRemoteRequestIsOne();
    void standbyCache_data();
    void standbyCache();
    void standbyReplacedOrKept();
    void standbyKeepsTheLatestPages();
    void standbyThroughTheParseAnswer();
    void humanCheck_data();
    void humanCheck();
    void performRemoteUrl_data();
    void performRemoteUrl();
    void remoteRequestTimesOut();
    void cookiesGoWithTheirSite();
    void reRunSearch();
    void reRunParse();
    void reRunOthers_data();
    void reRunOthers();
    void reRunSendsOnlyTheSitesCookies();

private:
    // Routes are added in initTestCase before the server starts. Every test builds its addresses
    // from m_server.url().
    HttpTestServer m_server;
    // Holds the browser cookie store that the engine reads the page cookies from. It is filled in
    // initTestCase and lives for the whole run.
    std::unique_ptr<QCefContext> m_context;

private:
    // Reset in cleanupTestCase only after the engine threads are terminated.
    std::unique_ptr<AppObjects> m_objects;
};

void TestBrelvoxParseAnswers::cleanupTestCase()
{
    // As the application does at quit: no engine thread outlives the test's static data.
    Brelvox::Instance()->TerminationAll();
    // Released after TerminationAll, so no engine thread is left using the app objects.
    m_objects.reset();
}

void TestBrelvoxParseAnswers::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    // Installed before any engine call, so every later call and fake goes through the log.
    BrelvoxCallLog::instance().install();
    // The login re-run tests point at this page, so a re-run parse gets a failing answer.
    // performRemoteUrl expects the 404 and the HTML body passed through unchanged.
    m_server.route(QStringLiteral("/missing"), [](const HttpRequest &) {
        HttpResponse response = HttpResponse::text("<html>gone</html>", "text/html");
        response.status = 404;
        return response;
    });
    // A 204 with no body, which performRemoteUrl expects to be reported as status 200 with an
    // empty body.
    m_server.route(QStringLiteral("/empty"), [](const HttpRequest &) {
        HttpResponse response;
        response.status = 204;
        return response;
    });
    m_server.route(QStringLiteral("/broken"), [](const HttpRequest &) {
        HttpResponse response = HttpResponse::json("{\"error\": 1}");
        response.status = 500;
        return response;
    });
    // Replies with the method, the content-type header and the body, separated by single spaces. A
    // GET without a body gives "GET application/json " with a trailing space.
    m_server.route(QStringLiteral("/echo"), [](const HttpRequest &request) {
        return HttpResponse::json(request.method + ' ' + request.headers.value("content-type") + ' ' + request.body);
    });
    // The length 12 is given explicitly so the NUL at index 6 stays in the body. performRemoteUrl
    // expects only "before" back.
    m_server.route(QStringLiteral("/zero"), HttpResponse::text(QByteArray("before\0after", 12)));
    // A route that never answers, for the 300 ms timeout in remoteRequestTimesOut.
    m_server.route(QStringLiteral("/stall"), [](const HttpRequest &) {
        HttpResponse response;
        response.neverReply = true;
        return response;
    });
    // Started only after every route is in place.
    QVERIFY(m_server.start());

    // The browser's cookie store as the login left it: a login cookie of one site.
    m_context = std::make_unique<QCefContext>(nullptr, 0, nullptr, nullptr);
    // Both cookies use a leading-dot domain, so subdomains match too. cookiesGoWithTheirSite
    // expects them joined as "SID=...;pref=1", in the order they are inserted here.
    QNetworkCookie login("SID", "secret-a");
    login.setDomain(QStringLiteral(".site-a.test"));
    QNetworkCookie pref("pref", "1");
    pref.setDomain(QStringLiteral(".site-a.test"));
    m_context->cookieCache()->insert(login);
    m_context->cookieCache()->insert(pref);
    // The fake decides which cookie names count as a login cookie, and only "SID" does.
    // reRunOthers leaves the calls that this check records out of its comparison.
    BrelvoxCallLog::instance().setLoginCookieFake(
        [](const QString &, const QString &name) { return name == QLatin1String("SID"); });
}

void TestBrelvoxParseAnswers::firstRemoteRequestIsOne()
{
    TestSupport::QueuedSpy answers(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl);
    // The request ids come from a counter that starts at 1 and grows by one with each
    // PerformRemoteUrl call, whatever the route.
    QCOMPARE(Brelvox::Instance()->PerformRemoteUrl(m_server.url(QStringLiteral("/empty")).toString(), {}, false), 1);
    QCOMPARE(Brelvox::Instance()->PerformRemoteUrl(m_server.url(QStringLiteral("/empty")).toString(), {}, false), 2);
    // The test waits for the second answer so that no reply is still in flight when the next slot
    // starts.
    emissionFor(answers, 2);
}

void TestBrelvoxParseAnswers::standbyCache_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("urls");

    // The quality key comes from formatNote. "720p" is filed under 720, and "720p60" is not a
    // plain number followed by "p", so its items go under 0, as the next two rows show.
    const QByteArray notes = R"({"formatNote": "720p", "standby_items": [{"url": "A"}]},
                                {"formatNote": "720p60", "standby_items": [{"url": "B"}]})";
    QTest::newRow("720p") << videos(notes) << 720 << "A";
    QTest::newRow("720p60 is no number") << videos(notes) << 0 << "B";
    // Items of one format are joined with ';' in order, giving "A;B" for 1080. A quality that no
    // format has, such as 1081, gives an empty string.
    const QByteArray twoItems = R"({"formatNote": "1080p", "standby_items": [{"url": "A"}, {"url": "B"}]})";
    QTest::newRow("two items") << videos(twoItems) << 1080 << "A;B";
    QTest::newRow("other quality") << videos(twoItems) << 1081 << "";
    // Formats with the same quality add up in answer order, giving "A;C".
    const QByteArray sameQuality = R"({"formatNote": "480p", "standby_items": [{"url": "A"}]},
                                      {"formatNote": "480p", "standby_items": [{"url": "C"}]})";
    QTest::newRow("formats of one quality add up") << videos(sameQuality) << 480 << "A;C";
    // An item without "url" still takes a place in the list as an empty entry, which gives ";B".
    const QByteArray noUrl = R"({"formatNote": "360p", "standby_items": [{}, {"url": "B"}]})";
    QTest::newRow("item without url") << videos(noUrl) << 360 << ";B";
    const QByteArray noStandby = R"({"formatNote": "360p", "url": "main"})";
    QTest::newRow("no standby items") << videos(noStandby) << 360 << "";
    QTest::newRow("failed parse") << videos(twoItems, "10003") << 1080 << "";
    // A numeric error of 0 counts as a failure just as "10003" does. Only the string "0000" lets
    // the items into the cache.
    QTest::newRow("error as a number") << QByteArray(R"({"code": {"error": 0}, "data": {"videos": [)" + twoItems
        + "]}}") << 1080 << "";
    // Text that is not JSON, such as the address a 429 answer carries, caches nothing.
    QTest::newRow("not json") << QByteArray("https://check.example/") << 1080 << "";
}

void TestBrelvoxParseAnswers::standbyCache()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, quality);
    QFETCH(QString, urls);

    // Each row uses its own page, named after its data tag, so the rows do not read each other's
    // cache entries.
    const QString page = QStringLiteral("https://page.example/") + QTest::currentDataTag();
    Brelvox::Instance()->pushUrlParseInfo(page, QString::fromUtf8(answer));
    // Page type 64 looks up the ';'-joined fallbacks for the page and quality.
    QCOMPARE(Brelvox::Instance()->getParseUrl(64, page, quality), urls);
    // Page type 32 never has fallbacks; a page never parsed has none.
    QCOMPARE(Brelvox::Instance()->getParseUrl(32, page, quality), QString());
    // The lookup matches the page exactly: a longer path under the same page gives nothing.
    QCOMPARE(Brelvox::Instance()->getParseUrl(64, page + QStringLiteral("/other"), quality), QString());
}

void TestBrelvoxParseAnswers::standbyReplacedOrKept()
{
    Brelvox *bridge = Brelvox::Instance();
    const QString page = QStringLiteral("https://page.example/replaced");
    bridge->pushUrlParseInfo(page, QString::fromUtf8(videos(R"({"formatNote": "720p", "standby_items": [{"url": "A"}]},
                                    {"formatNote": "1080p", "standby_items": [{"url": "B"}]})")));
    // Failed answers keep what the page had.
    bridge->pushUrlParseInfo(page, QString::fromUtf8(videos("", "100032")));
    // Text that is not JSON also leaves the earlier entry in place, so 720 still gives "A".
    bridge->pushUrlParseInfo(page, QStringLiteral("{not json"));
    QCOMPARE(bridge->getParseUrl(64, page, 720), QStringLiteral("A"));
    // A new good answer replaces every quality, also with nothing.
    bridge->pushUrlParseInfo(
        page, QString::fromUtf8(videos(R"({"formatNote": "720p", "standby_items": [{"url": "C"}]})")));
    QCOMPARE(bridge->getParseUrl(64, page, 720), QStringLiteral("C"));
    QCOMPARE(bridge->getParseUrl(64, page, 1080), QString());
    // A good answer with an empty videos array also replaces the entry, which leaves the page with
    // nothing.
    bridge->pushUrlParseInfo(page, QString::fromUtf8(videos("")));
    QCOMPARE(bridge->getParseUrl(64, page, 720), QString());
}

void TestBrelvoxParseAnswers::standbyKeepsTheLatestPages()
{
    // A long session parses page after page: the cache keeps the latest pages' addresses, not every page's.
    Brelvox *bridge = Brelvox::Instance();
    // Each number gives its own page under /many/.
    const auto page = [](int n) { return QStringLiteral("https://page.example/many/%1").arg(n); };
    const QString answer = QString::fromUtf8(videos(R"({"formatNote": "720p", "standby_items": [{"url": "A"}]})"));
    const QString kept = QStringLiteral("https://page.example/many/kept");
    bridge->pushUrlParseInfo(kept, answer);
    bridge->pushUrlParseInfo(page(0), answer);
    // Answered again, the first page counts as a new one.
    bridge->pushUrlParseInfo(kept, answer);
    // Together with kept and page 0, this loop makes kMaxStandbyPages + 1 pages. For example, with
    // a limit of 3 the pages go page 0, kept, page 1, page 2, and page 0 is the one dropped.
    for (int n = 1; n < Brelvox::kMaxStandbyPages; ++n) {
        bridge->pushUrlParseInfo(page(n), answer);
    }
    // Only the oldest page is gone. The refreshed page and the newest pages keep their addresses.
    QCOMPARE(bridge->getParseUrl(64, page(0), 720), QString());
    QCOMPARE(bridge->getParseUrl(64, kept, 720), QStringLiteral("A"));
    QCOMPARE(bridge->getParseUrl(64, page(1), 720), QStringLiteral("A"));
    QCOMPARE(bridge->getParseUrl(64, page(Brelvox::kMaxStandbyPages - 1), 720), QStringLiteral("A"));
}

void TestBrelvoxParseAnswers::standbyThroughTheParseAnswer()
{
    // The cache is fed by the parse answer under the page as sent: a short link is found by either form.
    Brelvox *bridge = Brelvox::Instance();
    const QString shortLink = QStringLiteral("https://youtu.be/fallbacks");
    // The test answers this call itself through the entry point, with an id that the engine never
    // uses.
    const int callId = recordedParse(shortLink);
    // The spy is made after the parse is sent, so it counts only the answers fed in below.
    TestSupport::QueuedSpy parses(bridge, &Brelvox::sParseUtubedlUrl);
    const QByteArray answer = videos(R"({"formatNote": "720p", "standby_items": [{"url": "A"}]})");
    // Feeding a 200 answer to the entry point emits one sParseUtubedlUrl and files the fallbacks
    // under the page as it was sent.
    brelvoxOnParseUtubedlUrl(callId, 200, answer.constData());
    QCOMPARE(parses.count(), 1);
    QCOMPARE(bridge->getParseUrl(64, shortLink, 720), QStringLiteral("A"));
    // A lookup under the rewritten form of the short link finds the same entry.
    QCOMPARE(bridge->getParseUrl(64, Brelvox::rewriteShortLink(shortLink), 720), QStringLiteral("A"));

    // A 429 answer is passed on with its address and leaves the cache alone.
    const int again = recordedParse(shortLink, 6, 7);
    // The answer text of a 429 is the address of a human check, not JSON.
    brelvoxOnParseUtubedlUrl(again, 429, "https://check.example/human?id=1");
    QCOMPARE(parses.count(), 2);
    // The arguments are the call id, the status, the text, and the page and index given to the
    // parse.
    QCOMPARE(parses.at(1), (QList<QVariant>{again, 429, QStringLiteral("https://check.example/human?id=1"), 6, 7}));
    // The earlier "A" survives the 429.
    QCOMPARE(bridge->getParseUrl(64, shortLink, 720), QStringLiteral("A"));
}

void TestBrelvoxParseAnswers::humanCheck_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");

    // Only a 429 whose text is an http or https address with a host gives an address back.
    QTest::newRow("https") << 429 << "https://check.example/human?id=1"
                           << "https://check.example/human?id=1";
    // Blanks and line feeds around the address are trimmed away.
    QTest::newRow("http with blanks") << 429 << " http://check.example/h\n"
                                      << "http://check.example/h";
    // Other schemes, an address without a host, and plain text all give an empty string.
    QTest::newRow("script") << 429 << "javascript:alert(1)"
                            << "";
    QTest::newRow("local file") << 429 << "file:///etc/passwd"
                                << "";
    QTest::newRow("no host") << 429 << "https:///path"
                             << "";
    QTest::newRow("not an address") << 429 << "Too many requests"
                                    << "";
    // Any status other than 429 gives an empty string, even when the text is a valid address.
    QTest::newRow("other status") << 200 << "https://check.example/"
                                  << "";
}

void TestBrelvoxParseAnswers::humanCheck()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, opened);
    QCOMPARE(Brelvox::humanCheckUrl(code, text), opened);
}

void TestBrelvoxParseAnswers::performRemoteUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("post");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");

    QTest::newRow("404 with its page") << "/missing" << false << 404 << "<html>gone</html>";
    // A 204 is reported as 200 with an empty body.
    QTest::newRow("204 is success") << "/empty" << false << 200 << "";
    // The body of an error status is passed on together with that status.
    QTest::newRow("server error with body") << "/broken" << true << 500 << "{\"error\": 1}";
    // A GET still names application/json as its content type but sends no body, hence the trailing
    // space.
    QTest::newRow("get names json") << "/echo" << false << 200 << "GET application/json ";
    // A POST sends the JSON body. The "é" survives the trip out and back.
    QTest::newRow("post sends the body") << "/echo" << true << 200 << "POST application/json {\"n\":\"\u00e9\"}";
    // The answer body is cut at the first zero byte.
    QTest::newRow("body up to a zero byte") << "/zero" << false << 200 << "before";
}

void TestBrelvoxParseAnswers::performRemoteUrl()
{
    QFETCH(QString, path);
    QFETCH(bool, post);
    QFETCH(int, status);
    QFETCH(QString, body);

    TestSupport::QueuedSpy answers(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl);
    // Every row sends the same JSON body. The GET rows show that it is not sent with them.
    const int id = Brelvox::Instance()->PerformRemoteUrl(
        m_server.url(path).toString(), QStringLiteral("{\"n\":\"\u00e9\"}"), post);
    // The answer's arguments are the request id, the HTTP status and the body text.
    const QList<QVariant> answer = emissionFor(answers, id);
    QCOMPARE(answer.value(1).toInt(), status);
    QCOMPARE(answer.value(2).toString(), body);
    // The test waits until the reply objects under the engine object are gone, since they may be
    // deleted after the answer is emitted.
    QTRY_COMPARE(Brelvox::Instance()->findChildren<QNetworkReply *>().size(), 0);
}

void TestBrelvoxParseAnswers::remoteRequestTimesOut()
{
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy answers(bridge, &Brelvox::sPerformRemoteUrl);
    // The timeout in force when a request starts governs that request. It is put back to 30000 ms
    // before the answer arrives, and the stalled request still ends after 300 ms.
    bridge->setPerformRemoteUrlTimeout(300);
    const int stalled = bridge->PerformRemoteUrl(m_server.url(QStringLiteral("/stall")).toString(), "{}", true);
    bridge->setPerformRemoteUrlTimeout(30000);
    // A timed-out request answers with status 0 and an empty body.
    QCOMPARE(emissionFor(answers, stalled).mid(1), (QList<QVariant>{0, QString()}));

    // Nothing listening: no HTTP status either.
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    const int refused = bridge->PerformRemoteUrl(refusing.url(QStringLiteral("/x")).toString(), "{}", true);
    QCOMPARE(emissionFor(answers, refused).value(1).toInt(), 0);
}

void TestBrelvoxParseAnswers::cookiesGoWithTheirSite()
{
    Brelvox *bridge = Brelvox::Instance();
    // With the fake in place, the parse calls reach only the log. Argument 1 of each recorded call
    // is the cookie text the engine would have been given.
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    bridge->ParseUtubedlUrl(QStringLiteral("https://www.site-a.test/watch?v=1"), 0, 0, false);
    const QString ownSite = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.value(1);
    bridge->ParseUtubedlUrl(QStringLiteral("https://music.site-a.test/song"), 0, 0, false);
    const QString subdomain = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.value(1);
    bridge->ParseUtubedlUrl(QStringLiteral("https://notsite-a.test/watch?v=1"), 0, 0, false);
    const QString lookAlike = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.value(1);
    // A host that starts with the cookie domain and goes on under another domain gets no cookies.
    bridge->ParseUtubedlUrl(QStringLiteral("https://site-a.test.evil.example/"), 0, 0, false);
    const QString suffixed = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.value(1);
    BrelvoxCallLog::instance().setParseFake(nullptr);

    // The cookies are written as "name=value" pairs joined by ';' with no space.
    QCOMPARE(ownSite, QStringLiteral("SID=secret-a;pref=1"));
    QCOMPARE(subdomain, QStringLiteral("SID=secret-a;pref=1"));
    // A host that merely ends in the same letters as the domain, without a dot before them, gets
    // no cookies.
    QCOMPARE(lookAlike, QString());
    QCOMPARE(suffixed, QString());
}

void TestBrelvoxParseAnswers::reRunSearch()
{
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy results(bridge, &Brelvox::sSearchResult);

    // A search answered with "log in first"; its answer never comes from the engine here.
    int oldCallId = 0;
    BrelvoxCallLog::instance().setSearchFake([&oldCallId](const QString &, const QString &) {
        oldCallId = BrelvoxCallLog::unusedCallId();
        return oldCallId;
    });
    const int requestId = bridge->Search(QStringLiteral("https://site-a.test/results?q=x"), 4, true);
    BrelvoxCallLog::instance().setSearchFake(nullptr);
    // The parameter is "request;page;site". Here it reads request `requestId`, page 7 and site 4,
    // the site being the 4 given to Search.
    const QString param = QStringLiteral("%1;%2;4").arg(requestId).arg(7);

    // After the login the search runs again through the real engine and answers as the first request.
    const int searches = BrelvoxCallLog::instance().count(QStringLiteral("search"));
    // With the fake removed, the login re-runs the search through the real engine against the
    // /missing page.
    emitLogin(m_server.url(QStringLiteral("/missing")).toString(), QStringLiteral("SID=x"), 1, param);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 1);
    const int newCallId = BrelvoxCallLog::instance().last(QStringLiteral("search")).result;
    // The re-run search has a call id of its own, different from the first one.
    QVERIFY(newCallId > 0 && newCallId != oldCallId);
    // A late answer of the old call id is dropped.
    brelvoxOnSearchResult(oldCallId, 200, "{}");
    // The answer that does arrive comes from the new call and carries the page and site from the
    // parameter.
    const QList<QVariant> answer = emissionFor(results, requestId);
    QCOMPARE(answer.value(1).toInt(), 7);
    QCOMPARE(answer.value(2).toInt(), 4);
    QCOMPARE(results.count(), 1);
    // A second late answer under the old id is dropped as well.
    brelvoxOnSearchResult(oldCallId, 200, "{}");
    QCOMPARE(results.count(), 1);

    // The example of the request 7, page 3, site 1: sent without any earlier search.
    emitLogin(m_server.url(QStringLiteral("/missing")).toString(), QString(), 1, QStringLiteral("7;3;1"));
    const QList<QVariant> seven = emissionFor(results, 7);
    QCOMPARE(seven.mid(0, 3), (QList<QVariant>{7, 3, 1}));
}

void TestBrelvoxParseAnswers::reRunParse()
{
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy resets(bridge, &Brelvox::sResetParseCallbackIdChange);
    TestSupport::QueuedSpy parses(bridge, &Brelvox::sParseUtubedlUrl);
    const int parsesBefore = BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl"));

    // Operation 8 with "page;row" and old id 41 runs exactly one new parse.
    emitLogin(m_server.url(QStringLiteral("/missing")).toString(), QString(), 8, QStringLiteral("2;5"), 41);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl")), parsesBefore + 1);
    const int newCallId = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).result;
    QCOMPARE(resets.count(), 1);
    // The reset signal pairs the new call id with the old one, so a listener can move its
    // bookkeeping from 41 to the new id.
    QCOMPARE(resets.at(0), (QList<QVariant>{newCallId, 41}));
    // The engine's answer (the page is gone) carries the page and row of the parameter text.
    const QList<QVariant> answer = emissionFor(parses, newCallId);
    QCOMPARE(answer.value(3).toInt(), 2);
    QCOMPARE(answer.value(4).toInt(), 5);

    // A result row hands over no page and row: nothing is run for it.
    emitLogin(m_server.url(QStringLiteral("/missing")).toString(), QString(), 2, QString());
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUtubedlUrl")), parsesBefore + 1);
    QCOMPARE(resets.count(), 1);
}

void TestBrelvoxParseAnswers::reRunOthers_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("engineCall");
    QTest::addColumn<QStringList>("reparse");

    // Operation 4 needs seven fields and then makes one parseUrl call. Its arguments are checked
    // in reRunOthers.
    QTest::newRow("parse url") << 4 << "2;720;srt;de;/save/;1;55"
                               << "parseUrl" << QStringList();
    // With six fields, operation 4 calls nothing.
    QTest::newRow("parse url, six fields") << 4 << "2;720;srt;de;/save/;1"
                                           << "" << QStringList();
    // A search re-run needs three fields, so two fields run nothing.
    QTest::newRow("search, two fields") << 1 << "7;3"
                                        << "" << QStringList();
    // A parse re-run needs exactly two fields, so "1;2;3" runs nothing.
    QTest::newRow("panel, a field with ';'") << 8 << "1;2;3"
                                             << "" << QStringList();
    // Operation 16 reads a file id. It emits sReparseDownloadItem for that id and then
    // sReparseAllItems.
    QTest::newRow("downloading item") << 16 << "12"
                                      << "" << QStringList{"item 12", "all"};
    QTest::newRow("nothing pending") << 0 << ""
                                     << "" << QStringList();
}

void TestBrelvoxParseAnswers::reRunOthers()
{
    QFETCH(int, op);
    QFETCH(QString, param);
    QFETCH(QString, engineCall);
    QFETCH(QStringList, reparse);

    Brelvox *bridge = Brelvox::Instance();
    QStringList reparsed;
    // The connections live only as long as this object, so lambdas that capture this row's locals
    // are cut when the row ends.
    QObject context;
    connect(bridge, &Brelvox::sReparseDownloadItem, &context, [&](int fileId) {
        reparsed.append(QStringLiteral("item %1").arg(fileId));
    });
    connect(bridge, &Brelvox::sReparseAllItems, &context, [&] { reparsed.append(QStringLiteral("all")); });
    // Clearing the log makes the comparison below see only this login's calls.
    BrelvoxCallLog::instance().clear();

    const QString url = m_server.url(QStringLiteral("/missing")).toString();
    emitLogin(url, QString(), op, param);
    QStringList engineCalls;
    for (const TestSupport::EngineCall &call : BrelvoxCallLog::instance().calls()) {
        // The login-cookie check that the fake answers is left out, so only the calls that do work
        // are compared.
        if (call.name != QLatin1String("isLoginCookiesTagMatched")) {
            engineCalls.append(call.name);
        }
    }
    // An empty expected name means that no engine call is expected at all.
    QCOMPARE(engineCalls, engineCall.isEmpty() ? QStringList() : QStringList{engineCall});
    QCOMPARE(reparsed, reparse);
    if (engineCall == QLatin1String("parseUrl")) {
        // The seven fields become nine arguments: field 1, then the login address, then fields 2
        // to 5, then an empty argument. The "1" of field 6 turns into "true", and field 7 comes
        // last.
        QCOMPARE(BrelvoxCallLog::instance().last(engineCall).args,
            (QStringList{"2", url, "720", "srt", "de", "/save/", "", "true", "55"}));
    }
}

void TestBrelvoxParseAnswers::reRunSendsOnlyTheSitesCookies()
{
    // The parse calls go to the log only, which records the cookie text each call would carry.
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    // The page of the logged-in site gets that site's cookies, as the registry holds them.
    emitLogin(QStringLiteral("https://www.site-a.test/watch?v=1"), QStringLiteral("SID=secret-a"), 8, "0;0");
    const QString sameSite = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.value(1);
    // A page of another site recorded with the login (a shared login page) never gets them.
    emitLogin(QStringLiteral("https://site-b.test/watch?v=1"), QStringLiteral("SID=secret-a;pref=1"), 8, "0;0");
    const QString otherSite = BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args.value(1);
    BrelvoxCallLog::instance().setParseFake(nullptr);
    BrelvoxCallLog::instance().setSearchFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    // A search re-run for another host likewise goes without cookies. Its parameter is request 90,
    // page 0, site 0.
    emitLogin(QStringLiteral("https://site-b.test/results?q=a"), QStringLiteral("SID=secret-a"), 1, "90;0;0");
    const QString otherSearch = BrelvoxCallLog::instance().last(QStringLiteral("search")).args.value(1);
    BrelvoxCallLog::instance().setSearchFake(nullptr);

    QCOMPARE(sameSite, QStringLiteral("SID=secret-a;pref=1"));
    QCOMPARE(otherSite, QString());
    QCOMPARE(otherSearch, QString());
}

// A test main without a GUI: QCoreApplication is enough for the engine and the network replies.
QTEST_GUILESS_MAIN(TestBrelvoxParseAnswers)
#include "TestBrelvoxParseAnswers.moc"
