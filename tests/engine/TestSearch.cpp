// The site search: search-page addresses, one open request per site, the answer filter (login answers
// included), the online-search report, keyword searches through the engine and a fake extractor program, and the
// picture thread with its cache, retries and delayed announcement.

#include "common/SystemHelpers.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "qcef/QCefContext.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/QueuedSpy.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;
using TestSupport::QueuedSpy;

namespace
{

// Renders an 8 by 6 image filled with one colour as PNG bytes in memory. The tests read pixel (0,
// 0) to tell where a picture came from: red means the test server's /pic.png, and blue means a
// cache file written by a test.
QByteArray pngBytes(const QColor &color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a compact engine-style answer: a "code" object holding the error code, the redirect_url
// (the login page, empty when none is given) and a fixed source_url, plus an empty "data" object.
// loginAnswers feeds these bodies straight to onSearchResult.
QByteArray answerWithCode(const QString &code, const QString &loginPage = QString())
{
    QJsonObject codeObject{{"error", code}, {"redirect_url", loginPage}, {"source_url", "https://src.example/"}};
    return QJsonDocument(QJsonObject{{"code", codeObject}, {"data", QJsonObject{}}}).toJson(QJsonDocument::Compact);
}

} // namespace

// The cases share the Search and Brelvox singletons and one call log, so picture ids, open
// records, cache files and reports carry over from case to case. That is why counts are taken as
// differences, and why some cases rely on cases declared before them, which QtTest runs first.
class TestSearch : public QObject
{
    Q_OBJECT

public:
    // QtTest calls initMain before the application object is built, so the test environment is in
    // place before anything else starts.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void firstPictureIdsAreZeroAndOne();
    void defaults();
    void searchUrl_data();
    void searchUrl();
    void tiktokSearchUrl();
    void siteType_data();
    void siteType();
    void linksSent_data();
    void linksSent();
    void repeatRefusedUnlessForced();
    void sameLinkTypedTwiceIsSentTwice();
    void answerFilter();
    void loginAnswers();
    void onlineSearchReport();
    void reportUnderWayOutlivesTheNext();
    void keywordSearchThroughTheEngine();
    void keywordOnASiteWithoutSearchPage();
    void cachedPicture();
    void downloadedPictureAnnouncedLater();
    void pictureGivenUpAfterTenTries();
    void stopWaitsForTheThread();

private:
    // Sends through the wrapper without reaching the engine; the test answers itself.
    void fakeSearches(bool on);
    // The online-search reports that arrived whose body holds `needle` (earlier cases' reports may still be arriving).
    QList<HttpRequest> reportsOf(const QByteArray &needle) const;

    // Serves /onlineSearch, /pic.png and /gone.png for the whole run; its URL also becomes the
    // backend origin of the online-search report.
    HttpTestServer m_server;
    // Holds the cookie cache into which initTestCase puts the one stored login.
    std::unique_ptr<QCefContext> m_context;
    // Every request that reached /onlineSearch, in arrival order and never cleared; reportsOf
    // searches it.
    QList<HttpRequest> m_reports;

private:
    // Created first in initTestCase and released last in cleanupTestCase, after the picture thread
    // has stopped and the engine's calls have ended.
    std::unique_ptr<AppObjects> m_objects;
};

void TestSearch::initTestCase()
{
    // Points the engine at the fake extractor program, whose answers keywordSearchThroughTheEngine
    // and keywordOnASiteWithoutSearchPage read.
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    m_objects = TestSupport::makeAppObjects();
    // The edition's product name and URL table.
    QVERIFY(InitSkin());
    BrelvoxCallLog::instance().install();
    // Each report is recorded before it is answered, so reportsOf can see it as soon as the server
    // has handled it.
    m_server.route(QStringLiteral("/onlineSearch"), [this](const HttpRequest &request) {
        m_reports.append(request);
        HttpResponse answer = HttpResponse::json("{}");
        // The report of a link naming "slow-answer" is answered over a few seconds, so that it is still under way
        // when the next report goes out.
        if (request.body.contains("slow-answer")) {
            // 20 KiB of padding at 4096 bytes per second keeps the body arriving for about 5
            // seconds.
            answer.body += QByteArray(20 * 1024, ' ');
            answer.bytesPerSecond = 4096;
        }
        return answer;
    });
    // /pic.png is always red and /gone.png is always a 404, so every try at the second one fails
    // and its retries run out.
    m_server.route(QStringLiteral("/pic.png"), HttpResponse::text(pngBytes(Qt::red), "image/png"));
    m_server.route(QStringLiteral("/gone.png"), [](const HttpRequest &) {
        HttpResponse response = HttpResponse::text("missing");
        response.status = 404;
        return response;
    });
    // The server must be started before its URL is read for the backend origin below.
    QVERIFY(m_server.start());
    // The backend origin of the online-search report.
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());

    // The browser holds a login of one site.
    m_context = std::make_unique<QCefContext>(nullptr, 0, nullptr, nullptr);
    // The domain .logged-in.example matches the login page host accounts.logged-in.example used in
    // loginAnswers.
    QNetworkCookie login("SID", "secret");
    login.setDomain(QStringLiteral(".logged-in.example"));
    login.setPath(QStringLiteral("/"));
    m_context->cookieCache()->insert(login);
    // Any cookie named SID counts as a login cookie, whatever the site in the first argument.
    BrelvoxCallLog::instance().setLoginCookieFake(
        [](const QString &, const QString &name) { return name == QLatin1String("SID"); });
}

void TestSearch::cleanupTestCase()
{
    // Stops the picture thread before ending the engine's calls, and only then releases the app
    // objects they use.
    Search::Instance()->stop();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestSearch::init()
{
    // Each case starts with searches going to the engine; cases that answer for themselves switch
    // the fake on again.
    fakeSearches(false);
}

void TestSearch::fakeSearches(bool on)
{
    // With the fake on, every search call is logged and given the unused call id; an empty
    // CallIdFake sends calls to the engine again.
    BrelvoxCallLog::instance().setSearchFake(
        on ? BrelvoxCallLog::CallIdFake([](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); })
           : BrelvoxCallLog::CallIdFake());
}

// Filters every report received so far, so the needle must belong to one case only, such as
// "url=<encoded link>&" or a word no other link contains.
QList<HttpRequest> TestSearch::reportsOf(const QByteArray &needle) const
{
    QList<HttpRequest> found;
    for (const HttpRequest &request : m_reports) {
        if (request.body.contains(needle)) {
            found.append(request);
        }
    }
    return found;
}

void TestSearch::firstPictureIdsAreZeroAndOne()
{
    // An empty picture address is dropped without a download or a signal.
    QCOMPARE(Search::Instance()->downloadThumbnail(QString()), 0);
    // Ids are handed out in order even for addresses that are dropped, so this case has to run
    // before any other case asks for a picture.
    QCOMPARE(Search::Instance()->downloadThumbnail(QString()), 1);
}

void TestSearch::defaults()
{
    // Checked before searchUrl, which changes the current source and search type.
    QCOMPARE(Search::Instance()->getCurrentSource(), Search::SiteYouTube);
    QCOMPARE(Search::Instance()->getCurrentSearchType(), QStringLiteral("Music"));
    QVERIFY(!Search::Instance()->m_bLoopLoading);
}

void TestSearch::searchUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("searchType");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("url");

    // Each row gives the text, the site, the current search type, an optional filter path and the
    // address expected; an empty address means the site has no search page.
    QTest::newRow("youtube music") << "a b" << int(Search::SiteYouTube) << "Music"
                                   << ""
                                   << "https://music.youtube.com/search?q=a+b";
    // The text is trimmed and its run of spaces collapsed, so " a  b " becomes "a b". The videos
    // page encodes the space as %20, while the music page above uses +.
    QTest::newRow("youtube videos") << " a  b " << int(Search::SiteYouTube) << "Videos"
                                    << ""
                                    << "https://www.youtube.com/results?search_query=a%20b&type=All";
    QTest::newRow("youtube shorts") << "a b" << int(Search::SiteYouTube) << "Shorts"
                                    << ""
                                    << "https://www.youtube.com/results?search_query=a+b&type=Shorts";
    // A non-empty filter replaces the text entirely: its path and query follow the host and
    // &type=All is appended, so "ignored" never shows up in the address.
    QTest::newRow("youtube filter") << "ignored" << int(Search::SiteYouTube) << "Videos"
                                    << "/results?search_query=x&sp=EgIQAQ%3D%3D"
                                    << "https://www.youtube.com/results?search_query=x&sp=EgIQAQ%3D%3D&type=All";
    QTest::newRow("music ignores the filter") << "a" << int(Search::SiteYouTube) << "Music"
                                              << "/results?x"
                                              << "https://music.youtube.com/search?q=a";
    // é becomes its UTF-8 bytes %C3%A9, and & and / are escaped as %26 and %2F.
    QTest::newRow("reserved and non-ascii") << "caf\u00e9 & co/1" << int(Search::SiteYouTube) << "Music"
                                            << ""
                                            << "https://music.youtube.com/search?q=caf%C3%A9+%26+co%2F1";
    // Double quotes are dropped, the space is left raw, and category=1 is added.
    QTest::newRow("4shared") << "a \"b\"" << int(Search::Site4shared) << "Videos"
                             << ""
                             << "https://www.4shared.com/web/q#query=a b&category=1";
    // The asterisk is dropped, so "x*y" becomes "xy".
    QTest::newRow("archive") << "x*y" << int(Search::SiteArchive) << "Videos"
                             << ""
                             << "https://archive.org/search.php?query=xy";
    // Quotes are removed and the double space collapsed, but the spaces stay unencoded.
    QTest::newRow("soundcloud keeps spaces") << "a \"quoted\"  word" << int(Search::SiteSoundCloud) << "Music"
                                             << ""
                                             << "https://soundcloud.com/search/sounds?q=a quoted word";
    // The characters <, >, | and ' are removed, leaving "rockpop".
    QTest::newRow("jamendo") << "<rock>|'pop'" << int(Search::SiteJamendo) << "Music"
                             << ""
                             << "https://www.jamendo.com/search/tracks?q=rockpop";
    QTest::newRow("pornhub") << "a b" << int(Search::SiteAdult) << "Pornhub"
                             << ""
                             << "https://www.pornhub.com/video/search?search=a+b";
    // A search type that no row names falls back to the same page as the first adult type.
    QTest::newRow("unlisted adult type") << "a" << int(Search::SiteAdult) << "Other"
                                         << ""
                                         << "https://www.pornhub.com/video/search?search=a";
    QTest::newRow("xvideos") << "a b" << int(Search::SiteAdult) << "XVideos"
                             << ""
                             << "https://www.xvideos.com/?k=a+b";
    QTest::newRow("xhamster") << "a" << int(Search::SiteAdult) << "xHamster"
                              << ""
                              << "https://xhamster.com/search/a";
    QTest::newRow("xnxx") << "a" << int(Search::SiteAdult) << "XNXX"
                          << ""
                          << "https://www.xnxx.com/search/a";
    QTest::newRow("youporn") << "a" << int(Search::SiteAdult) << "YouPorn"
                             << ""
                             << "https://www.youporn.com/search/?query=a";
    QTest::newRow("redtube") << "a" << int(Search::SiteAdult) << "RedTube"
                             << ""
                             << "https://www.redtube.com/?search=a";
    // Types are compared case-sensitively, so the lower-case name falls back to that default page.
    QTest::newRow("type compared exactly") << "a" << int(Search::SiteAdult) << "xvideos"
                                           << ""
                                           << "https://www.pornhub.com/video/search?search=a";
    QTest::newRow("other site") << "a" << int(Search::SiteOther) << "Videos"
                                << ""
                                << "";
    QTest::newRow("instagram") << "a" << int(Search::SiteInstagram) << "Videos"
                               << ""
                               << "";
}

void TestSearch::searchUrl()
{
    QFETCH(QString, text);
    QFETCH(int, site);
    QFETCH(QString, searchType);
    QFETCH(QString, filter);
    QFETCH(QString, url);

    Search *search = Search::Instance();
    search->setCurrentSearchType(searchType);
    // searchUrl also makes the given site the current source, which the next line checks.
    QCOMPARE(search->searchUrl(text, Search::SiteType(site), filter), url);
    QCOMPARE(search->getCurrentSource(), Search::SiteType(site));
}

// The search type picks the path segment: "video", "live" or nothing at all. The address also
// carries t, the current time in milliseconds (13 digits), which must lie between the moment
// before the loop and the moment of the check.
void TestSearch::tiktokSearchUrl()
{
    Search *search = Search::Instance();
    const QRegularExpression shape(
        QStringLiteral("^https://www\\.tiktok\\.com/search/(video|live|)\\?q=(.*)&t=(\\d{13})$"));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    for (const auto &type : {qMakePair(QStringLiteral("tiktok_videos"), QStringLiteral("video")),
             qMakePair(QStringLiteral("tiktok_live"), QStringLiteral("live")),
             qMakePair(QStringLiteral("tiktok_account"), QString())}) {
        search->setCurrentSearchType(type.first);
        const QRegularExpressionMatch match =
            shape.match(search->searchUrl(QStringLiteral(" cat \"videos\" "), Search::SiteTikTok, {}));
        QVERIFY2(match.hasMatch(), qPrintable(type.first));
        QCOMPARE(match.captured(1), type.second);
        // Quotes are removed and outer spaces trimmed; the one inner space is sent as %20.
        QCOMPARE(match.captured(2), QStringLiteral("cat%20videos"));
        QVERIFY(match.captured(3).toLongLong() >= before);
        QVERIFY(match.captured(3).toLongLong() <= QDateTime::currentMSecsSinceEpoch());
    }
}

void TestSearch::siteType_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("site");

    // Sites are found by substring in a fixed order, so where in the address the text appears does
    // not matter.
    QTest::newRow("youtube") << "https://www.youtube.com/watch?v=a" << int(Search::SiteYouTube);
    QTest::newRow("short link") << "https://youtu.be/a" << int(Search::SiteYouTube);
    QTest::newRow("music") << "https://music.youtube.com/search?q=a" << int(Search::SiteYouTube);
    QTest::newRow("4shared") << "https://www.4shared.com/web/q#query=a" << int(Search::Site4shared);
    QTest::newRow("archive") << "https://archive.org/details/x" << int(Search::SiteArchive);
    QTest::newRow("soundcloud") << "https://soundcloud.com/a/b" << int(Search::SiteSoundCloud);
    QTest::newRow("jamendo") << "https://www.jamendo.com/track/1" << int(Search::SiteJamendo);
    QTest::newRow("instagram") << "https://www.instagram.com/p/1/" << int(Search::SiteInstagram);
    QTest::newRow("tiktok") << "https://www.tiktok.com/@a/video/1" << int(Search::SiteTikTok);
    QTest::newRow("adult") << "https://xhamster.com/videos/1" << int(Search::SiteAdult);
    QTest::newRow("xnxx needs its www") << "https://www.xnxx.com/video-1" << int(Search::SiteAdult);
    QTest::newRow("xnxx without www") << "https://xnxx.com/video-1" << int(Search::SiteOther);
    // The query string holds "youtube.com", and it wins over the SoundCloud host because YouTube
    // is checked first.
    QTest::newRow("first match wins") << "https://soundcloud.com/?from=youtube.com" << int(Search::SiteYouTube);
    // The matching is case-sensitive, so an upper-case host falls through to SiteOther.
    QTest::newRow("case-sensitive") << "https://WWW.YOUTUBE.COM/watch" << int(Search::SiteOther);
    QTest::newRow("empty") << "" << int(Search::SiteOther);
}

void TestSearch::siteType()
{
    QFETCH(QString, url);
    QFETCH(int, site);
    QCOMPARE(int(Search::siteTypeOf(url)), site);
}

void TestSearch::linksSent_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("sent");

    // Links to Instagram and to TikTok photos get the marker "&VellumcrestSearch=1" appended, even
    // with no query; a TikTok video link is sent unchanged.
    QTest::newRow("instagram without a query") << "https://www.instagram.com/p/abc/"
                                               << "https://www.instagram.com/p/abc/&VellumcrestSearch=1";
    QTest::newRow("tiktok photo") << "https://www.tiktok.com/@a/photo/1"
                                  << "https://www.tiktok.com/@a/photo/1&VellumcrestSearch=1";
    QTest::newRow("tiktok video") << "https://www.tiktok.com/@a/video/1"
                                  << "https://www.tiktok.com/@a/video/1";
    // Non-ASCII characters and quotes are percent-encoded as UTF-8, while /, ? and = are kept.
    QTest::newRow("non-ascii encoded") << "https://example.org/caf\u00e9?q=\u00e9\"x\""
                                       << "https://example.org/caf%C3%A9?q=%C3%A9%22x%22";
}

void TestSearch::linksSent()
{
    QFETCH(QString, link);
    QFETCH(QString, sent);
    fakeSearches(true);
    QueuedSpy sources(Search::Instance(), &Search::sToSource);
    Search::Instance()->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
    // Argument 0 of the logged search call is the address that was actually sent; the keyword
    // stays as typed.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("search")).args.value(0), sent);
    QCOMPARE(Search::Instance()->getKeyword(), link);
    QCOMPARE(sources.size(), 1);
    // A link is not a keyword search.
    QCOMPARE(sources.at(0).value(2).toBool(), false);
}

void TestSearch::repeatRefusedUnlessForced()
{
    fakeSearches(true);
    Search *search = Search::Instance();
    QueuedSpy sources(search, &Search::sToSource);
    const QString nextPage = QStringLiteral("https://soundcloud.com/search/sounds?q=a&page=2");
    // The call log is shared by all cases, so only the growth from this starting count is checked.
    const int searches = BrelvoxCallLog::instance().count(QStringLiteral("search"));

    // Sending the same address for the same site while its record is still open returns kRefused.
    // It emits no sToSource and makes no engine call.
    const int first = search->beginSearchUrl(nextPage, true, true, false, Search::SiteSoundCloud, "Music", false);
    QVERIFY(first > 0);
    QCOMPARE(
        search->beginSearchUrl(nextPage, true, true, false, Search::SiteSoundCloud, "Music", false), Search::kRefused);
    QCOMPARE(sources.size(), 1);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 1);
    // The refused repeat leaves the record on the first request.
    QCOMPARE(search->getSearchRecord(Search::SiteSoundCloud)->requestId, first);

    // Forced while loading pages one after another: sent again, and the record follows the new request.
    const int forced = search->beginSearchUrl(nextPage, true, true, false, Search::SiteSoundCloud, "Music", true);
    // Request ids only grow, so the forced request gets a larger id than the first one.
    QVERIFY(forced > first);
    QCOMPARE(search->getSearchRecord(Search::SiteSoundCloud)->requestId, forced);
    QCOMPARE(sources.size(), 2);
    // A further page never clears the list; the site passed in does not decide the site type.
    QCOMPARE(sources.at(1).value(0).value<Search::SiteType>(), Search::SiteSoundCloud);
    QCOMPARE(sources.at(1).value(1).toBool(), false);
    QCOMPARE(sources.at(1).value(5).toInt(), forced);

    // Repeating the current keyword on the site whose request is still open is refused the same way.
    search->setCurrentSearchType(QStringLiteral("Music"));
    // This makes "rain" the current keyword and opens a SoundCloud record, so searchBySource below
    // repeats an open request and sends nothing.
    search->searchTextAndSource(QStringLiteral("rain"), Search::SiteSoundCloud, false);
    const int count = BrelvoxCallLog::instance().count(QStringLiteral("search"));
    search->searchBySource(Search::SiteSoundCloud);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), count);
}

// Unlike the repeated beginSearchUrl above, a link typed again is sent every time, and each send
// gets a new and larger request id.
void TestSearch::sameLinkTypedTwiceIsSentTwice()
{
    fakeSearches(true);
    Search *search = Search::Instance();
    QueuedSpy sources(search, &Search::sToSource);
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=twice");
    const int searches = BrelvoxCallLog::instance().count(QStringLiteral("search"));
    search->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
    search->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), searches + 2);
    QCOMPARE(sources.size(), 2);
    // A new YouTube search clears the list.
    QCOMPARE(sources.at(1).value(1).toBool(), true);
    QVERIFY(sources.at(1).value(5).toInt() > sources.at(0).value(5).toInt());
}

void TestSearch::answerFilter()
{
    fakeSearches(true);
    Search *search = Search::Instance();
    QSignalSpy results(search, &Search::sSearchResult);
    const QString url = QStringLiteral("https://archive.org/search.php?query=old");
    // The second request replaces the first in the archive record, so from here on only `current`
    // on SiteArchive counts as open.
    const int old = search->beginSearchUrl(url, false, true, false, Search::SiteArchive, "Videos", false);
    const int current =
        search->beginSearchUrl(url + QStringLiteral("2"), false, true, false, Search::SiteArchive, "Videos", false);

    // The replaced request's answer, another site's and the playlist loader's are dropped without a trace.
    search->onSearchResult(old, 0, Search::SiteArchive, 200, QStringLiteral("{}"));
    search->onSearchResult(current, 0, Search::SiteJamendo, 200, QStringLiteral("{}"));
    // 1000 is the site value used by the playlist loader's answers.
    search->onSearchResult(current, 0, 1000, 200, QStringLiteral("{}"));
    QCOMPARE(results.count(), 0);

    // The open request's answer passes with what was sent, and closes the request.
    search->setCurrentSearchType(QStringLiteral("Music"));
    search->onSearchResult(current, 4, Search::SiteArchive, 500, QStringLiteral("not json"));
    QCOMPARE(results.count(), 1);
    // The arguments are success, the second argument passed through, site, status, body, the
    // search type current when the answer arrives ("Music", not the "Videos" that was sent), the
    // address sent, and the request id. Status 500 and a body that is not JSON still pass.
    QCOMPARE(results.at(0),
        (QList<QVariant>{true, 4, int(Search::SiteArchive), 500, "not json", "Music", url + "2", current}));
    QVERIFY(!search->getSearchRecord(Search::SiteArchive));
    // Its record is gone, so a second answer to the same id is dropped.
    search->onSearchResult(current, 4, Search::SiteArchive, 200, QStringLiteral("{}"));
    QCOMPARE(results.count(), 1);
}

void TestSearch::loginAnswers()
{
    fakeSearches(true);
    Search *search = Search::Instance();
    QSignalSpy results(search, &Search::sSearchResult);

    // No login stored for the site: passed on as success and kept open, so the answer of the re-run after the
    // login (same request id) still passes.
    const int waiting = search->beginSearchUrl(QStringLiteral("https://www.instagram.com/p/1/&VellumcrestSearch=1"),
        false,
        false,
        false,
        Search::SiteInstagram,
        "Videos",
        false);
    // The redirect points at an Instagram login page, and no cookie is stored for that site.
    const QString login = QString::fromUtf8(answerWithCode("10003", "https://www.instagram.com/accounts/login/"));
    search->onSearchResult(waiting, 0, Search::SiteInstagram, 200, login);
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).value(3).toInt(), 200);
    QVERIFY(search->getSearchRecord(Search::SiteInstagram));
    // The re-run's answer of "0000" on the same id passes and finally closes the record.
    search->onSearchResult(waiting, 0, Search::SiteInstagram, 200, QString::fromUtf8(answerWithCode("0000")));
    QCOMPARE(results.count(), 2);
    QVERIFY(!search->getSearchRecord(Search::SiteInstagram));

    // A login is stored for the login page's site: the record closes and the answer keeps its own status.
    const int loggedIn = search->beginSearchUrl(
        QStringLiteral("https://www.tiktok.com/@a"), false, false, false, Search::SiteTikTok, "tiktok_videos", false);
    // The redirect host falls under .logged-in.example, where the SID cookie from initTestCase is
    // stored.
    search->onSearchResult(loggedIn,
        0,
        Search::SiteTikTok,
        200,
        QString::fromUtf8(answerWithCode("100032", "https://accounts.logged-in.example/login")));
    QCOMPARE(results.count(), 3);
    QVERIFY(!search->getSearchRecord(Search::SiteTikTok));

    // Only status 200 answers are read for the login code.
    const int failed = search->beginSearchUrl(
        QStringLiteral("https://www.tiktok.com/@b"), false, false, false, Search::SiteTikTok, "tiktok_videos", false);
    // The body names a login page without a stored cookie, but the 403 status means the code is
    // never read. The answer keeps 403 and the record closes as usual.
    search->onSearchResult(failed, 0, Search::SiteTikTok, 403, login);
    QCOMPARE(results.last().value(3).toInt(), 403);
    QVERIFY(!search->getSearchRecord(Search::SiteTikTok));
}

void TestSearch::onlineSearchReport()
{
    fakeSearches(true);
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=report&x=caf\u00e9");
    // QUrl::toPercentEncoding also encodes & and =, so "url=<encoded>&" picks out exactly this
    // link's report.
    const QByteArray encodedLink = QUrl::toPercentEncoding(link);
    Search::Instance()->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
    // Reports go out over the network after beginSearch returns, so the check waits for them.
    QTRY_COMPARE(reportsOf("url=" + encodedLink + '&').size(), 1);
    const HttpRequest report = reportsOf("url=" + encodedLink + '&').first();
    QCOMPARE(report.method, QByteArray("POST"));
    QCOMPARE(report.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // The body fields come in the fixed order product, url, system, application; system is the
    // percent-encoded os_version().
    const QRegularExpression shape(QStringLiteral("^product=korvane&url=([^&]*)&system=([^&]+)&application=(.+)$"));
    const QRegularExpressionMatch match = shape.match(QString::fromUtf8(report.body));
    QVERIFY2(match.hasMatch(), report.body.constData());
    QCOMPARE(match.captured(1).toUtf8(), encodedLink);
    QCOMPARE(QUrl::fromPercentEncoding(match.captured(2).toUtf8()), os_version());

    // Keywords are not reported; the same link again is.
    Search::Instance()->beginSearch(QStringLiteral("justwords"), Search::SiteYouTube, QStringLiteral("Videos"));
    Search::Instance()->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
    QTRY_COMPARE(reportsOf("url=" + encodedLink + '&').size(), 2);
    QCOMPARE(reportsOf("justwords").size(), 0);

    // A default build's reserved placeholder is no backend: the link is reported nowhere. The test server stands
    // in as the HTTP proxy meanwhile, so a report that went out would reach it as a CONNECT.
    const QByteArray backend = qgetenv("KORVANE_BACKEND_ORIGIN");
    // The guard restores the backend origin and drops the proxy on every exit, including a failed
    // check that returns early.
    auto restore = qScopeGuard([backend] {
        qputenv("KORVANE_BACKEND_ORIGIN", backend);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    });
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_server.port()));
    qputenv("KORVANE_BACKEND_ORIGIN", "https://api.korvane.invalid:8086");
    {
        TestSupport::LogCapture log;
        Search::Instance()->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
        // Instead of sending, Search logs "searched link not reported" once for this call.
        QCOMPARE(log.count(QStringLiteral("searched link not reported")), 1);
    }
    // The next report, to the test backend again, is the only one that arrives.
    qputenv("KORVANE_BACKEND_ORIGIN", backend);
    Search::Instance()->beginSearch(link, Search::SiteYouTube, QStringLiteral("Videos"));
    QTRY_COMPARE(reportsOf("url=" + encodedLink + '&').size(), 3);
    // A report sent to the placeholder would have reached the test server through the proxy as a
    // CONNECT, so none may appear.
    for (const HttpRequest &request : m_server.requests()) {
        QVERIFY2(request.method != "CONNECT", request.target.constData());
    }
    // Nothing reads the replies, and none is kept.
    QTRY_COMPARE(Search::Instance()->findChildren<QNetworkReply *>().size(), 0);
}

void TestSearch::reportUnderWayOutlivesTheNext()
{
    // A report may open a fresh connection, but never at the cost of one still under way: the first one's answer
    // arrives whole (its reply goes), and the second report arrives too.
    fakeSearches(true);
    Search::Instance()->beginSearch(
        QStringLiteral("https://www.youtube.com/watch?v=slow-answer"), Search::SiteYouTube, QStringLiteral("Videos"));
    // The 30 s limit leaves ample time for the roughly 5 s slow body.
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf("slow-answer").size(), 1, 30000);
    Search::Instance()->beginSearch(QStringLiteral("https://www.youtube.com/watch?v=while-one-is-answered"),
        Search::SiteYouTube,
        QStringLiteral("Videos"));
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf("while-one-is-answered").size(), 1, 30000);
    // Both replies, the slow one included, finish and are removed.
    QTRY_COMPARE_WITH_TIMEOUT(Search::Instance()->findChildren<QNetworkReply *>().size(), 0, 30000);
}

void TestSearch::keywordSearchThroughTheEngine()
{
    // The engine reads YouTube's results page for the keyword with the extractor program. The second search
    // replaces the first before either answer is in: only the open request's answer comes through.
    Search *search = Search::Instance();
    QueuedSpy sources(search, &Search::sToSource);
    QueuedSpy results(search, &Search::sSearchResult);
    // Connected after the search object, so it sees each engine answer after the search object has.
    QueuedSpy engineAnswers(Brelvox::Instance(), &Brelvox::sSearchResult);
    search->beginSearch(QStringLiteral("cats"), Search::SiteYouTube, QStringLiteral("Videos"));
    search->beginSearch(QStringLiteral("dogs"), Search::SiteYouTube, QStringLiteral("Videos"));
    QCOMPARE(sources.size(), 2);
    const int cats = sources.at(0).value(5).toInt();
    const int dogs = sources.at(1).value(5).toInt();

    // Each engine answer reaches the search object before this spy, so once both have arrived here
    // the search object has handled both. A single result then shows the "cats" answer was
    // dropped.
    QTRY_VERIFY_WITH_TIMEOUT(engineAnswers.countWith(cats) == 1 && engineAnswers.countWith(dogs) == 1, 30000);
    QCOMPARE(results.size(), 1);
    const QList<QVariant> answer = results.first();
    QCOMPARE(answer.value(0).toBool(), true);
    QCOMPARE(answer.value(1).toInt(), 0);
    QCOMPARE(answer.value(2).toInt(), int(Search::SiteYouTube));
    QCOMPARE(answer.value(3).toInt(), 200);
    QCOMPARE(answer.value(5).toString(), QStringLiteral("Videos"));
    // The address sent is the search page built from the keyword, as in the searchUrl rows.
    QCOMPARE(answer.value(6).toString(), QStringLiteral("https://www.youtube.com/results?search_query=dogs&type=All"));
    QCOMPARE(answer.value(7).toInt(), dogs);
    const QJsonObject json = QJsonDocument::fromJson(answer.value(4).toString().toUtf8()).object();
    QCOMPARE(json.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    const QJsonArray items = json.value("data").toObject().value("items").toArray();
    QVERIFY(!items.isEmpty());
    // The titles come from the fake extractor's answer.
    QVERIFY(items.first().toObject().value("title").toString().contains(QLatin1String("found")));
}

void TestSearch::keywordOnASiteWithoutSearchPage()
{
    // A keyword for a site without a search page sends an empty address; the engine answers with an error.
    QueuedSpy results(Search::Instance(), &Search::sSearchResult);
    Search::Instance()->beginSearch(QStringLiteral("cats"), Search::SiteInstagram, QStringLiteral("Videos"));
    // No search page gives an empty address, as the "other site" and "instagram" rows of searchUrl
    // show.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("search")).args.value(0), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 30000);
    // The answer carries SiteOther, the type siteTypeOf gives an empty address, rather than the
    // Instagram site that was asked for.
    QCOMPARE(results.first().value(2).toInt(), int(Search::SiteOther));
    const QJsonObject json = QJsonDocument::fromJson(results.first().value(4).toString().toUtf8()).object();
    const QString error = json.value("code").toObject().value("error").toString();
    QVERIFY(!error.isEmpty() && error != QLatin1String("0000"));
}

void TestSearch::cachedPicture()
{
    const QString url = QStringLiteral("https://img.example/cached.jpg");
    // The picture is cached under the path derived from its address. The img.example host is never
    // contacted, and the unchanged downloadFile count proves no download happened.
    QFile cache(StoragePath::urlSnapshotPath(url));
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.write(pngBytes(Qt::blue));
    cache.close();

    QueuedSpy images(Search::Instance(), &Search::sUpdateImage);
    QueuedSpy paths(Search::Instance(), &Search::sUpdateImageV2);
    const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));
    const int id = Search::Instance()->downloadThumbnail(url);
    QTRY_COMPARE(paths.countWith(id), 1);
    // This is checked without waiting, so the image signal has to have arrived by the time the
    // path signal has.
    QCOMPARE(images.countWith(id), 1);
    QCOMPARE(images.firstWith(id).value(1).value<QImage>().pixelColor(0, 0), QColor(Qt::blue));
    // The path signal names the cache file itself.
    QCOMPARE(paths.firstWith(id).value(1).toString(), cache.fileName());
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);
}

void TestSearch::downloadedPictureAnnouncedLater()
{
    QueuedSpy images(Search::Instance(), &Search::sUpdateImage);
    QueuedSpy done(Brelvox::Instance(), &Brelvox::sDownloadDone);
    const QString url = m_server.url(QStringLiteral("/pic.png")).toString();
    const int id = Search::Instance()->downloadThumbnail(url);
    // The engine's download of /pic.png reports done first; the picture is announced later.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 20000);
    QElapsedTimer sinceDone;
    sinceDone.start();
    QTRY_VERIFY_WITH_TIMEOUT(images.countWith(id) == 1, 5000);
    // At least 900 ms must pass between the engine's done signal and the image.
    QVERIFY2(sinceDone.elapsed() >= 900, qPrintable(QString::number(sinceDone.elapsed())));
    QCOMPARE(images.firstWith(id).value(1).value<QImage>().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic.png")), 1);

    // The next request for the picture is answered from the cache.
    QueuedSpy paths(Search::Instance(), &Search::sUpdateImageV2);
    const int again = Search::Instance()->downloadThumbnail(url);
    QTRY_COMPARE(paths.countWith(again), 1);
    // The second request is served from the cache written by the first download, so the server
    // still counts one request.
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic.png")), 1);
}

void TestSearch::pictureGivenUpAfterTenTries()
{
    QueuedSpy begins(Brelvox::Instance(), &Brelvox::sDownloadBegin);
    QueuedSpy paths(Search::Instance(), &Search::sUpdateImageV2);
    const int id = Search::Instance()->downloadThumbnail(m_server.url(QStringLiteral("/gone.png")).toString());
    // Counts the begin reports whose second argument is 404, one for each failed try.
    auto failedBegins = [&] {
        int failed = 0;
        for (const QList<QVariant> &args : begins) {
            failed += args.value(1).toInt() == 404 ? 1 : 0;
        }
        return failed;
    };
    // The search object handles each report before this spy, which was connected after it.
    QTRY_COMPARE_WITH_TIMEOUT(failedBegins(), Search::kMaxPictureTries, 30000);
    // Each try makes exactly one server request.
    QCOMPARE(m_server.requestCount(QStringLiteral("/gone.png")), Search::kMaxPictureTries);
    // A later picture is still served, and the given-up one never is.
    const QString url = QStringLiteral("https://img.example/cached.jpg");
    const int later = Search::Instance()->downloadThumbnail(url);
    QTRY_COMPARE(paths.countWith(later), 1);
    QCOMPARE(m_server.requestCount(QStringLiteral("/gone.png")), Search::kMaxPictureTries);
    // The thread keeps working after giving up, and the given-up id is never announced.
    QCOMPARE(paths.countWith(id), 0);
}

void TestSearch::stopWaitsForTheThread()
{
    Search *search = Search::Instance();
    // The thread is running because earlier cases asked for pictures.
    QVERIFY(search->isRunning());
    search->stop();
    // stop returns only after the thread has finished.
    QVERIFY(search->isFinished());
    // A later picture starts the thread again.
    QueuedSpy paths(search, &Search::sUpdateImageV2);
    // Served from the cache file cachedPicture left, which needs the restarted thread.
    const int id = search->downloadThumbnail(QStringLiteral("https://img.example/cached.jpg"));
    QTRY_COMPARE(paths.countWith(id), 1);
    QVERIFY(search->isRunning());
}

// Runs the suite under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestSearch)
#include "TestSearch.moc"
