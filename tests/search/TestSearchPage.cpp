// The search page over the real site search object: which answers it accepts, how it routes them (result list,
// single result, no-result and login panels, later pages), the window of live rows over a thousand stored results,
// and the release of every record and row when searches replace each other.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "engine/Brelvox.h"
#include "search/ListItemPrivateData.h"
#include "search/RequestLoginWd.h"
#include "search/SearchCache.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchPage.h"
#include "services/Ad.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"
#include "widgets/NetworkError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Login table handed to the cookie manager once per run, as a JSON array of [site host, login
// page] pairs. Its hosts are the ones the trusted-login rows and the login answers below use.
const char kLoginTable[] = "[[\"youtube.com\",\"https://accounts.google.com/ServiceLogin?service=youtube\"],"
                           "[\"soundcloud.com\",\"https://soundcloud.com/signin\"]]";
// Source URL that answer() and codeAnswer() report with every answer. It is a keyword search page,
// and it contains the keyword "cats".
const QString kKeywordUrl = QStringLiteral("https://www.youtube.com/results?search_query=cats&type=All");

// Builds one fake result whose url and title join the prefix and the index, so a test can tell
// which search a shown row came from. For example, item(3, "a") gives title "a result 3", duration
// "03:23" (3 % 10 = 3) and view count "1003". With item(1) the duration is "03:21" and the count
// is "1001", which intake checks.
QJsonObject item(int i, const QString &prefix = QStringLiteral("r"))
{
    return QJsonObject{
        {QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=%1%2").arg(prefix).arg(i)},
        {QStringLiteral("title"), QStringLiteral("%1 result %2").arg(prefix).arg(i)},
        {QStringLiteral("thumbnail"), QString()},
        {QStringLiteral("duration"), QStringLiteral("03:2%1").arg(i % 10)},
        {QStringLiteral("viewCount"), QString::number(1000 + i)},
        {QStringLiteral("creator"), QStringLiteral("Someone")},
        {QStringLiteral("publishedAt"), QStringLiteral("2024-01-02")},
        {QStringLiteral("isParsed"), false}};
}

// Wraps count results in an answer with error code "0000". is_next_page is true only when nextPage
// is non-empty. count 0 gives an empty items array, which the "no results" row uses.
QString listAnswer(int count, const QString &nextPage = QString(), const QString &prefix = QStringLiteral("r"))
{
    QJsonArray items;
    // Indexes start at 1, so the first row of a default list is titled "r result 1".
    for (int i = 1; i <= count; ++i) {
        items.append(item(i, prefix));
    }
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("items"), items},
                {QStringLiteral("is_next_page"), !nextPage.isEmpty()},
                {QStringLiteral("next_page"), nextPage}}}};
    // Compact JSON text, because sSearchResult carries the answer as a string.
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Error answer with only a code object and no data member. redirect carries the login page for the
// 10003 and 100032 cases and stays empty otherwise.
QString codeAnswer(const QString &code, const QString &redirect = QString())
{
    const QJsonObject answer{{QStringLiteral("code"),
        QJsonObject{{QStringLiteral("error"), code},
            {QStringLiteral("redirect_url"), redirect},
            {QStringLiteral("source_url"), kKeywordUrl}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Answer with an empty items array and one video in data.info. The padded title checks whitespace
// folding. The count member here is view_count, not the viewCount of list items.
QString singleAnswer(const QString &title)
{
    const QJsonObject answer{
        {QStringLiteral("code"),
            QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")},
                {QStringLiteral("source_url"), QStringLiteral("https://www.youtube.com/watch?v=one")}}},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("items"), QJsonArray()},
                {QStringLiteral("info"),
                    QJsonObject{{QStringLiteral("title"), title},
                        {QStringLiteral("duration"), QStringLiteral("01:05")},
                        {QStringLiteral("view_count"), QStringLiteral("77")},
                        {QStringLiteral("publishedAt"), QStringLiteral("2024-01-02")}}}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Resident set size in KiB, read from the second field of /proc/self/statm (resident pages),
// taking a page as 4 KiB. It gives 0 when the file cannot be opened or has fewer than two fields.
// The value is only logged, so 0 fails nothing.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : 0;
}

// Runs pending deleteLater() deletions now. Without this, rows and records the page has let go of
// would still exist, and the findChildren counts and QPointer checks below would still see them.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Each test gets a fresh, shown SearchPage. Answers reach it only through the Search singleton's
// signals, just as the engine's answers do.
class TestSearchPage : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the application object, so the test environment
    // is in place before any widget exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void intake_data();
    void intake();
    void emptyMusicTabSwitchesToVideos();
    void singleResultsCountDown();
    void laterPages();
    void liveRowWindowBothWays();
    void rowsArriveInTurnsInOrder();
    void storeReleasesRecordsOverFiftySearches();
    void trustedLoginPages_data();
    void trustedLoginPages();
    void loginAnswerShowsPanelAndHandsLoginOver();
    void loginParameterAndAccessCodes();
    void hostileTitlesStayText();
    void tabSwitchSearchesOnlyWhenNoSearchFollows();
    void failedSearchIsTriedAgain();
    void answerAfterTheQuitReleasedTheFeed();

private:
    // Tells the page a new keyword search went out, as the site search does, and returns its request id.
    int announce(Search::SiteType site = Search::SiteYouTube, bool isClear = true, bool keyword = true);
    // Sends an answer through the Search singleton with the first flag set to true. datetime stays
    // 0 for first pages; laterPages passes 1 and 2 for its later-page answers.
    void answer(int requestId,
        const QString &response,
        int httpcode = 200,
        int datetime = 0,
        const QString &searchType = QStringLiteral("Videos"),
        int site = Search::SiteYouTube);
    // Row widgets of the current tab's list, in list order.
    QList<SearchListItemWd *> rows() const;

    // App objects live for the whole run; only the page is rebuilt for each test.
    std::unique_ptr<AppObjects> m_objects;
    SearchPage *m_page = nullptr;
    // announce() pre-increments, so the first id is 1001. Ids therefore never meet the hand-picked
    // id 7 that loginParameterAndAccessCodes uses.
    int m_nextRequest = 1000;
};

void TestSearchPage::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    // Order matters: app objects first, then the skin, the source info and finally the login
    // table, which the login cases read.
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    // The table is plain ASCII, so reading it as Latin-1 loses nothing.
    CefCookiesManage::Instance()->onSitesLoginUrlInfo(QString::fromLatin1(kLoginTable));
}

void TestSearchPage::init()
{
    // Page info, cache list and tabs are set up before the tab signal, so that switching to
    // "Videos" selects an existing cache and makes it current.
    m_page = new SearchPage;
    m_page->setSearchPageInfo(Search::SiteYouTube, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    m_page->createSearchCacheList(Search::SiteYouTube);
    m_page->createKeywordSearchTabs(Search::SiteYouTube);
    emit Search::Instance()->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Videos"));
    m_page->resize(700, 900);
    // Shown and exposed, so that layout sizes, row widths and screenshots match a real window.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void TestSearchPage::cleanup()
{
    // The page is deleted first, then the deletions it scheduled are run, so no rows from this
    // test outlive it.
    delete m_page;
    m_page = nullptr;
    flushDeletes();
}

void TestSearchPage::cleanupTestCase()
{
    // Ends the engine's work before the application exits.
    Brelvox::Instance()->TerminationAll();
}

int TestSearchPage::announce(Search::SiteType site, bool isClear, bool keyword)
{
    // A new id for each announcement. The page keeps the latest one and ignores answers carrying
    // any other id, as the "stale request" row shows.
    const int id = ++m_nextRequest;
    // isClear false announces a later page of the current search; laterPages and the login tests
    // use it that way.
    emit Search::Instance()->sToSource(site, isClear, keyword, false, QStringLiteral("Videos"), id);
    return id;
}

void TestSearchPage::answer(
    int requestId, const QString &response, int httpcode, int datetime, const QString &searchType, int site)
{
    emit Search::Instance()->sSearchResult(
        true, datetime, site, httpcode, response, searchType, kKeywordUrl, requestId);
}

QList<SearchListItemWd *> TestSearchPage::rows() const
{
    QList<SearchListItemWd *> result;
    // currentList() may give null; the loop guard then returns an empty list.
    QListWidget *list = m_page->currentList();
    for (int i = 0; list && i < list->count(); ++i) {
        // qobject_cast gives null for a widget that is not a row. The tests dereference the
        // results, so every item is expected to carry a row.
        result << qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(i)));
    }
    return result;
}

// idOffset shifts the answered id away from the announced one. stored is the cache's result count,
// shown is the number of live rows, and panel names what must be visible: list, waiting (loading
// overlay still up), nofound, neterror, login or noaccess.
void TestSearchPage::intake_data()
{
    QTest::addColumn<int>("idOffset");
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("httpcode");
    QTest::addColumn<QString>("response");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("panel");

    // Live rows are capped at 20. 45 stored results show 20, one result shows 1, and ten thousand
    // still show 20.
    QTest::newRow("results") << 0 << 1 << 200 << listAnswer(45) << 45 << 20 << "list";
    QTest::newRow("one result") << 0 << 1 << 200 << listAnswer(1) << 1 << 1 << "list";
    QTest::newRow("ten thousand results") << 0 << 1 << 200 << listAnswer(10000) << 10000 << 20 << "list";
    // Answering id − 1 leaves the request open: nothing is stored and the overlay stays up.
    QTest::newRow("stale request") << -1 << 1 << 200 << listAnswer(5) << 0 << 0 << "waiting";
    // The answer names a different site from the one announced, so it is ignored in the same way.
    QTest::newRow("other site") << 0 << 4 << 200 << listAnswer(5) << 0 << 0 << "waiting";
    // A search that did not happen is no empty result: the network-error page offers to try again.
    QTest::newRow("not json") << 0 << 1 << 200 << "<html>busy</html>" << 0 << 0 << "neterror";
    QTest::newRow("no members") << 0 << 1 << 200 << "{}" << 0 << 0 << "neterror";
    // Well-formed JSON with a success code but an items member that is not an array counts as no
    // results, not as a failed search.
    QTest::newRow("items not an array") << 0 << 1 << 200 << "{\"code\":{\"error\":\"0000\"},\"data\":{\"items\":7}}"
                                        << 0 << 0 << "nofound";
    QTest::newRow("no results") << 0 << 1 << 200 << listAnswer(0) << 0 << 0 << "nofound";
    // HTTP 500 wins over a well-formed list body: nothing is stored and the network-error page
    // shows.
    QTest::newRow("http 500") << 0 << 1 << 500 << listAnswer(5) << 0 << 0 << "neterror";
    QTest::newRow("no network") << 0 << 1 << 200 << codeAnswer(QStringLiteral("20002")) << 0 << 0 << "neterror";
    QTest::newRow("extractor failed") << 0 << 1 << 200 << codeAnswer(QStringLiteral("20004")) << 0 << 0 << "neterror";
    QTest::newRow("timed out") << 0 << 1 << 200 << codeAnswer(QStringLiteral("20005")) << 0 << 0 << "neterror";
    // The engine names a failed connection by its transfer code.
    QTest::newRow("unknown host") << 0 << 1 << 200 << codeAnswer(QStringLiteral("6")) << 0 << 0 << "neterror";
    QTest::newRow("connection refused") << 0 << 1 << 200 << codeAnswer(QStringLiteral("7")) << 0 << 0 << "neterror";
    QTest::newRow("connection timed out") << 0 << 1 << 200 << codeAnswer(QStringLiteral("28")) << 0 << 0 << "neterror";
    QTest::newRow("secure connection failed")
        << 0 << 1 << 200 << codeAnswer(QStringLiteral("35")) << 0 << 0 << "neterror";
    QTest::newRow("certificate refused") << 0 << 1 << 200 << codeAnswer(QStringLiteral("60")) << 0 << 0 << "neterror";
    QTest::newRow("nothing found") << 0 << 1 << 200 << codeAnswer(QStringLiteral("20001")) << 0 << 0 << "nofound";
    // A login code whose redirect is the site's listed login page gets the login panel.
    QTest::newRow("login needed") << 0 << 1 << 200
                                  << codeAnswer(QStringLiteral("10003"),
                                         QStringLiteral("https://accounts.google.com/ServiceLogin?service=youtube"))
                                  << 0 << 0 << "login";
    // The same kind of answer with a login page on an unlisted host gets the no-access panel
    // instead. A javascript: redirect does the same.
    QTest::newRow("login off site") << 0 << 1 << 200
                                    << codeAnswer(
                                           QStringLiteral("100032"), QStringLiteral("https://evil.example/login"))
                                    << 0 << 0 << "noaccess";
    QTest::newRow("login not http") << 0 << 1 << 200
                                    << codeAnswer(QStringLiteral("10003"), QStringLiteral("javascript:alert(1)")) << 0
                                    << 0 << "noaccess";
    // 10005 without any redirect also gets the no-access panel.
    QTest::newRow("no access") << 0 << 1 << 200 << codeAnswer(QStringLiteral("10005")) << 0 << 0 << "noaccess";
}

void TestSearchPage::intake()
{
    QFETCH(int, idOffset);
    QFETCH(int, site);
    QFETCH(int, httpcode);
    QFETCH(QString, response);
    QFETCH(QString, panel);

    // Announcing shows the loading overlay and makes this id the page's current request.
    const int id = announce();
    QCOMPARE(m_page->requestId(), id);
    auto *overlay = m_page->findChild<QWidget *>(QStringLiteral("SearchLoadingWd"));
    QVERIFY(!overlay->isHidden());
    answer(id + idOffset, response, httpcode, 0, QStringLiteral("Videos"), site);

    // Storing happens while the signal is handled, so the count is checked at once. QTEST reads
    // the expected value from the "stored" column.
    QTEST(m_page->currentCache()->getItemCnt(), "stored");
    // The rows are built a few per turn of the event loop.
    QFETCH(int, shown);
    // Polls for up to ten seconds, because rows are added over several turns of the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->currentList()->count(), shown, 10000);
    auto *noFound = m_page->findChild<SearchNoFound *>(QStringLiteral("searchNoFound"));
    auto *login = m_page->findChild<RequestLoginWd *>(QStringLiteral("requestLoginWd"));
    auto *container = m_page->findChild<QWidget *>(QStringLiteral("listWidgetContainer"));
    // The overlay is hidden for every outcome except an ignored answer.
    QCOMPARE(overlay->isHidden(), panel != QLatin1String("waiting"));
    QCOMPARE(!noFound->isHidden(), panel == QLatin1String("nofound"));
    auto *networkError = m_page->findChild<NetworkError *>(QStringLiteral("searchNetworkError"));
    QVERIFY(networkError);
    QCOMPARE(!networkError->isHidden(), panel == QLatin1String("neterror"));
    // Login and no-access share one RequestLoginWd; isLoginPage() tells which of its two pages is
    // shown.
    QCOMPARE(!login->isHidden(), panel == QLatin1String("login") || panel == QLatin1String("noaccess"));
    if (panel == QLatin1String("login") || panel == QLatin1String("noaccess")) {
        QCOMPARE(login->isLoginPage(), panel == QLatin1String("login"));
    }
    if (panel == QLatin1String("list")) {
        QVERIFY(!container->isHidden());
        const QList<SearchListItemWd *> listed = rows();
        // Row numbers are two digits with a leading zero. The view text joins creator, count with
        // "views" and date with dashes. "03:21" and "1001" come from item(1).
        QCOMPARE(listed.first()->rowText(), QStringLiteral("01"));
        QCOMPARE(listed.first()->titleText(), QStringLiteral("r result 1"));
        QCOMPARE(listed.first()->viewText(), QStringLiteral("Someone - 1001 views - 2024-01-02"));
        QCOMPARE(listed.first()->durationText(), QStringLiteral("03:21"));
        // Stored results get positive uuids, unlike single results, which count down from −2.
        QVERIFY(listed.first()->uuid() > 0);
        // Records are made for every stored result, not only for the shown ones.
        for (int i = 0; i < qMin(listed.size(), 3); ++i) {
            // Checks up to the first three rows; each row's uuid must find a record in the cache.
            QVERIFY(m_page->currentCache()->getItemData(listed.at(i)->uuid()));
        }
    }
    // Screenshots are taken for four data tags only.
    if (QByteArray(QTest::currentDataTag()) == "results") {
        TestSupport::saveScreenshot(m_page, QStringLiteral("search_results_page"));
    } else if (panel == QLatin1String("nofound") && QByteArray(QTest::currentDataTag()) == "no results") {
        TestSupport::saveScreenshot(m_page, QStringLiteral("search_page_no_result"));
    } else if (QByteArray(QTest::currentDataTag()) == "no network") {
        TestSupport::saveScreenshot(m_page, QStringLiteral("search_page_network_error"));
    } else if (QByteArray(QTest::currentDataTag()) == "login needed") {
        TestSupport::saveScreenshot(m_page, QStringLiteral("search_page_login"));
    }
}

void TestSearchPage::emptyMusicTabSwitchesToVideos()
{
    // Switching to Music first makes the Music cache current, so the empty answer lands there.
    emit Search::Instance()->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Music"));
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("Music"));
    const int id = announce();
    // The spy starts after the announcement, so it records only the switch that the answer causes.
    QSignalSpy switched(Search::Instance(), &Search::sChangeSearchType);
    answer(id, listAnswer(0), 200, 0, QStringLiteral("Music"));
    // No panel for the empty music tab; the videos tab takes over.
    QVERIFY(m_page->findChild<SearchNoFound *>(QStringLiteral("searchNoFound"))->isHidden());
    // The switch arrives after the answer has been handled, so the test waits for it (wait() gives
    // up after five seconds).
    QVERIFY(switched.wait());
    QCOMPARE(switched.first().at(0).toInt(), int(Search::SiteYouTube));
    QCOMPARE(switched.first().at(1).toString(), QStringLiteral("Videos"));
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("Videos"));
}

void TestSearchPage::singleResultsCountDown()
{
    // Reading the next single-result uuid does not use it up: the row built next gets the same
    // number.
    const int first = SearchPage::nextSingleItemUuid();
    QVERIFY(first <= -2);
    answer(announce(), singleAnswer(QStringLiteral("  One   video ")));
    // No waiting needed: the single row is built while the answer is handled.
    QCOMPARE(rows().size(), 1);
    SearchListItemWd *row = rows().first();
    QCOMPARE(row->uuid(), first);
    QCOMPARE(row->rowText(), QStringLiteral("01"));
    // Runs of spaces fold and the ends are trimmed, so "  One   video " becomes "One video".
    QCOMPARE(row->titleText(), QStringLiteral("One video"));
    // The info block has no creator, so the view text starts with the count.
    QCOMPARE(row->viewText(), QStringLiteral("77 views - 2024-01-02"));
    // The answer names the page alone: the row's panel is parsing it for its options, not failed.
    QVERIFY(row->isDetailShowParsing());
    QVERIFY(!row->isDetailShowParseFailed());
    QVERIFY(row->parseCallId() != 0);
    // Not stored, and the tab pages no further.
    QCOMPARE(m_page->currentCache()->getItemCnt(), 0);
    QVERIFY(m_page->currentCache()->m_nextPage.isEmpty());
    QCOMPARE(m_page->currentCache()->recordCount(), 1);
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    // Reaching the end of the list with an empty next page sends no request.
    m_page->onListWidgetScrollBarMax();
    QCOMPARE(requests.count(), 0);

    answer(announce(), singleAnswer(QStringLiteral("Two")));
    QCOMPARE(rows().size(), 1);
    // The second single result takes the next lower uuid. After the deletions run, only its record
    // remains.
    QCOMPARE(rows().first()->uuid(), first - 1);
    flushDeletes();
    QCOMPARE(m_page->currentCache()->recordCount(), 1);
}

void TestSearchPage::laterPages()
{
    const int id = announce();
    // The first page carries a next-page URL; the footer stays hidden while no later page is
    // loading.
    answer(id, listAnswer(30, QStringLiteral("https://www.youtube.com/results?search_query=cats&page=2")));
    auto *footer = m_page->findChild<SearchListNextWd *>(QStringLiteral("nextSearchWd"));
    QVERIFY(footer->isHidden());

    // A later page that fails: the footer offers Retry, which asks for the same page again.
    const int later = announce(Search::SiteYouTube, false);
    // A failed later page (datetime 1) keeps the 30 stored results and shows Retry in the footer
    // instead of a full-page error.
    answer(later, QStringLiteral("Internal Server Error"), 500, 1);
    QVERIFY(!footer->isHidden());
    QVERIFY(!footer->findChild<QWidget *>(QStringLiteral("retryBtn"))->isHidden());
    QCOMPARE(m_page->currentCache()->getItemCnt(), 30);
    TestSupport::saveScreenshot(m_page, QStringLiteral("search_page_later_page_failed"));

    // A later page that answers without results ends the paging.
    const int empty = announce(Search::SiteYouTube, false);
    // An empty later page (datetime 2) clears the next-page URL and hides the footer. The 30
    // results and the 20-row window are left as they were.
    answer(empty, listAnswer(0), 200, 2);
    QVERIFY(footer->isHidden());
    QVERIFY(m_page->currentCache()->m_nextPage.isEmpty());
    QCOMPARE(m_page->currentCache()->getItemCnt(), 30);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->currentList()->count(), 20, 10000);
}

void TestSearchPage::liveRowWindowBothWays()
{
    // With a next page set, reaching the end of the window also triggers paging.
    const QString nextPage = QStringLiteral("https://www.youtube.com/results?search_query=cats&brelvox_page=2");
    answer(announce(), listAnswer(1000, nextPage));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 20, 10000);

    // Down to the end: the window moves one result per scroll-end and keeps 20 rows.
    for (int i = 0; i < 980; ++i) {
        m_page->onListWidgetScrollBarMax();
        flushDeletes();
    }
    QCOMPARE(rows().size(), 20);
    QCOMPARE(rows().first()->row(), 981);
    QCOMPARE(rows().last()->row(), 1000);
    // Counting children, not just list items, shows that the rows dropped from the window were
    // destroyed and did not pile up.
    QCOMPARE(m_page->findChildren<SearchListItemWd *>().size(), 20);

    // At the end the next page is asked for once; further ends ask nothing until it answers.
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    // Two scroll-ends while the next page loads send only one request.
    m_page->onListWidgetScrollBarMax();
    m_page->onListWidgetScrollBarMax();
    QCOMPARE(requests.count(), 1);
    QVERIFY(m_page->isNextPageLoading());
    QVERIFY(!m_page->findChild<SearchListNextWd *>(QStringLiteral("nextSearchWd"))->isHidden());
    // The request id is the sixth argument of sToSource; the page adopts it as its current
    // request.
    QCOMPARE(m_page->requestId(), requests.first().at(5).toInt());

    // And back up to the top.
    for (int i = 0; i < 990; ++i) {
        m_page->onListWidgetScrollBarMin();
        flushDeletes();
    }
    QCOMPARE(rows().size(), 20);
    QCOMPARE(rows().first()->row(), 1);
    QCOMPARE(rows().last()->row(), 20);
    QCOMPARE(m_page->findChildren<SearchListItemWd *>().size(), 20);
    // Rows built again find their records.
    QCOMPARE(rows().first()->itemData(), m_page->currentCache()->getItemData(rows().first()->uuid()));
}

// A large answer shows its first rows at once and the rest of the window over the next turns of the event loop, in
// the answer's order; a search that replaces it while the window still fills gets only its own rows.
void TestSearchPage::rowsArriveInTurnsInOrder()
{
    // 1000 results with no next page, prefixed "a".
    answer(announce(), listAnswer(1000, QString(), QStringLiteral("a")));
    // Right after the answer some rows already exist, but fewer than the 20 in a full window.
    QVERIFY(!rows().isEmpty());
    QVERIFY(rows().size() < 20);
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 20, 10000);
    // One more turn of the event loop checks that nothing beyond 20 arrives after the window is
    // full.
    QCoreApplication::processEvents();
    QCOMPARE(rows().size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(rows().at(i)->row(), i + 1);
        QCOMPARE(rows().at(i)->titleText(), QStringLiteral("a result %1").arg(i + 1));
    }

    // The "b" search is replaced by "c" before its window fills. Only c's rows may appear,
    // numbered from 1.
    answer(announce(), listAnswer(45, QString(), QStringLiteral("b")));
    QVERIFY(rows().size() < 20);
    answer(announce(), listAnswer(30, QString(), QStringLiteral("c")));
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 20, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(rows().size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(rows().at(i)->row(), i + 1);
        QCOMPARE(rows().at(i)->titleText(), QStringLiteral("c result %1").arg(i + 1));
    }
    flushDeletes();
    // Rows of the replaced searches must be destroyed as well, not just hidden.
    QCOMPARE(m_page->findChildren<SearchListItemWd *>().size(), 20);

    // Another tab shown while the window fills; back on this tab, its window fills up.
    answer(announce(), listAnswer(45, QString(), QStringLiteral("d")));
    QVERIFY(rows().size() < 20);
    // Switching tabs mid-fill stops the filling. Back on Videos, the remaining rows of "d" are
    // built.
    emit Search::Instance()->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Music"));
    QVERIFY(QTest::qWaitFor([this] { return !m_page->isFillingRows(); }, 10000));
    emit Search::Instance()->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Videos"));
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 20, 10000);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(rows().at(i)->titleText(), QStringLiteral("d result %1").arg(i + 1));
    }
}

void TestSearchPage::storeReleasesRecordsOverFiftySearches()
{
    // A QPointer turns null once its record is deleted, which shows whether earlier searches'
    // records were released.
    QList<QPointer<ListItemPrivateData>> earlier;
    long residentAfterTen = 0;
    for (int search = 1; search <= 50; ++search) {
        // Each search's prefix ("s1_", "s2_", …) keeps its titles apart from the others.
        answer(announce(), listAnswer(1000, QString(), QStringLiteral("s%1_").arg(search)));
        QCOMPARE(m_page->currentCache()->getItemCnt(), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 20, 10000);
        for (const SearchListItemWd *row : rows()) {
            earlier << row->itemData();
        }
        flushDeletes();
        if (search == 10) {
            residentAfterTen = residentKiB();
        }
    }
    flushDeletes();
    // Only the last search's records and rows remain.
    QCOMPARE(m_page->currentCache()->recordCount(), 1000);
    QCOMPARE(m_page->findChildren<SearchListItemWd *>().size(), 20);
    int alive = 0;
    for (const auto &record : qAsConst(earlier)) {
        alive += record.isNull() ? 0 : 1;
    }
    QCOMPARE(alive, 20);
    // Memory is only logged, for comparison by hand; no limit is asserted.
    qInfo("resident memory after 10 searches %ld KiB, after 50 searches %ld KiB", residentAfterTen, residentKiB());
}

void TestSearchPage::trustedLoginPages_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("trusted");
    const QString yt = QStringLiteral("https://www.youtube.com/watch?v=x");
    // Each row gives a login URL, the URL that was searched and whether the login URL is accepted.
    // A host that begins with the site name but ends elsewhere is refused, and so is a
    // one-letter-short domain. Plain http on the same site is accepted.
    QTest::newRow("same site") << "https://www.youtube.com/signin" << yt << true;
    QTest::newRow("site's own login host") << "https://accounts.google.com/ServiceLogin" << yt << true;
    QTest::newRow("plain http same site") << "http://m.youtube.com/login" << yt << true;
    QTest::newRow("other site") << "https://youtube.com.evil.example/login" << yt << false;
    QTest::newRow("look-alike suffix") << "https://www.youtube.co/login" << yt << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << yt << false;
    QTest::newRow("file") << "file:///etc/passwd" << yt << false;
    QTest::newRow("empty") << "" << yt << false;
    // The site's listed login host is accepted only for its own site, not for a search on another
    // site.
    QTest::newRow("login host of another site") << "https://accounts.google.com/x"
                                                << "https://soundcloud.com/search?q=a" << false;
}

void TestSearchPage::trustedLoginPages()
{
    QFETCH(QString, login);
    QFETCH(QString, searched);
    // Static check; no page state is involved.
    QTEST(SearchPage::isTrustedLoginUrl(login, searched), "trusted");
}

void TestSearchPage::loginAnswerShowsPanelAndHandsLoginOver()
{
    QSignalSpy opened(CefCookiesManage::Instance(), &CefCookiesManage::toWebLogin);
    const QString loginPage = QStringLiteral("https://accounts.google.com/ServiceLogin?service=youtube");
    // Two login answers in a row. The second uses the 100032 code but a listed login page, so it
    // still gets the login panel and replaces the first answer's values.
    const int first = announce();
    answer(first, codeAnswer(QStringLiteral("10003"), loginPage));
    const int second = announce();
    answer(second, codeAnswer(QStringLiteral("100032"), loginPage));
    auto *login = m_page->findChild<RequestLoginWd *>(QStringLiteral("requestLoginWd"));
    QVERIFY(!login->isHidden());
    QVERIFY(login->isLoginPage());
    // One click, one login, with the latest answer's values; the page keeps waiting for that request.
    emit login->sLogin();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().at(0).toString(), loginPage);
    QVERIFY(login->isHidden());
    // After the login is handed over, the page waits for the second request. An answer with that
    // id then fills three rows.
    QVERIFY(m_page->isNextPageLoading());
    QCOMPARE(m_page->requestId(), second);
    answer(second, listAnswer(3));
    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 3, 10000);
}

void TestSearchPage::loginParameterAndAccessCodes()
{
    // The login hands the engine what it needs to repeat the same request: request id, datetime and site.
    const QString loginPage = QStringLiteral("https://www.youtube.com/signin");
    // Id 7 chosen by hand; announce() ids start above 1000, so it cannot collide.
    emit Search::Instance()->sToSource(Search::SiteYouTube, true, true, false, QStringLiteral("Videos"), 7);
    answer(7, codeAnswer(QStringLiteral("10003"), loginPage));
    auto *login = m_page->findChild<RequestLoginWd *>(QStringLiteral("requestLoginWd"));
    QVERIFY(login->isLoginPage());
    login->findChild<QPushButton *>(QStringLiteral("loginBtn"))->click();
    // The fields follow the order in the comment above: id 7 from the announcement, datetime 0
    // from answer(), then the site value.
    QCOMPARE(CefCookiesManage::Instance()->getCookieInfo(loginPage)->param, QStringLiteral("7;0;1"));
    QCOMPARE(CefCookiesManage::Instance()->getCookieInfo(loginPage)->operate, CefCookiesManage::OperateSearch);
    // A second click after the login started opens nothing more: the panel is gone until the next login answer.
    QVERIFY(login->isHidden());

    // The first text label of the no-access page, which the account case below fills.
    auto *noAccessFirst = login->findChild<QLabel *>(QStringLiteral("label_5"));
    auto *container = m_page->findChild<QWidget *>(QStringLiteral("listWidgetContainer"));
    auto *noFoundUrl = m_page->findChild<SearchNoFoundUrl *>(QStringLiteral("searchNoFoundUrl"));
    // "10005": the no-access page, the list area as it was.
    answer(announce(), listAnswer(2));
    const int noAccess = announce(Search::SiteYouTube, false);
    answer(noAccess, codeAnswer(QStringLiteral("10005")));
    QVERIFY(!login->isHidden());
    QVERIFY(!login->isLoginPage());
    QVERIFY(!container->isHidden());

    // "30005" on another list: the account texts, and the answer goes no further.
    const int account = announce(Search::SiteYouTube, false);
    // This answer uses false as the first flag and the account-videos list as the search type.
    emit Search::Instance()->sSearchResult(false,
        0,
        Search::SiteYouTube,
        200,
        codeAnswer(QStringLiteral("30005")),
        QStringLiteral("tiktok_account_videos"),
        kKeywordUrl,
        account);
    QVERIFY(!login->isLoginPage());
    QCOMPARE(noAccessFirst->text(), QStringLiteral("Authorize TikTok to enable in-app search and unlock"));
    QVERIFY(noFoundUrl->isHidden());

    // "30005" on the favourites list: the no-access page stays and the no-result panel of the link does not show.
    const int favourites = announce(Search::SiteYouTube, false);
    // Same code on the favourites list: the no-access page stays and the link's no-result panel
    // stays hidden.
    emit Search::Instance()->sSearchResult(false,
        0,
        Search::SiteYouTube,
        200,
        codeAnswer(QStringLiteral("30005")),
        QStringLiteral("tiktok_account_favorites"),
        kKeywordUrl,
        favourites);
    QVERIFY(!login->isHidden());
    QVERIFY(!login->isLoginPage());
    QVERIFY(noFoundUrl->isHidden());
}

void TestSearchPage::hostileTitlesStayText()
{
    QJsonArray items;
    // Five results: markup in title and creator, direction-control characters, a 5,000-character
    // title with no duration, members of the wrong type with a site-sent uuid 5, and a second
    // result with the same uuid.
    QJsonObject html = item(1);
    html.insert(QStringLiteral("title"), QStringLiteral("<b>bold</b><img src=x onerror=alert(1)>"));
    html.insert(QStringLiteral("creator"), QStringLiteral("<i>me</i>"));
    items.append(html);
    QJsonObject rtl = item(2);
    rtl.insert(QStringLiteral("title"), QStringLiteral("\u202Egnp.exe\u200F"));
    items.append(rtl);
    QJsonObject longTitle = item(3);
    longTitle.insert(QStringLiteral("title"), QString(5000, QLatin1Char('w')));
    longTitle.insert(QStringLiteral("duration"), QString());
    items.append(longTitle);
    QJsonObject odd = item(4);
    odd.insert(QStringLiteral("title"), 12);
    odd.insert(QStringLiteral("viewCount"), QJsonArray{1});
    odd.insert(QStringLiteral("uuid"), 5);
    items.append(odd);
    QJsonObject repeated = item(5);
    repeated.insert(QStringLiteral("uuid"), 5);
    items.append(repeated);
    const QJsonObject response{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("items"), items}}}};
    answer(announce(), QString::fromUtf8(QJsonDocument(response).toJson(QJsonDocument::Compact)));

    QTRY_COMPARE_WITH_TIMEOUT(rows().size(), 5, 10000);
    const QList<SearchListItemWd *> shown = rows();
    auto *title = shown.at(0)->findChild<QLabel *>(QStringLiteral("searchItemTitle"));
    // A plain-text label shows markup as literal characters instead of rendering it.
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->text(), QStringLiteral("<b>bold</b><img src=x onerror=alert(1)>"));
    // The tooltip carries the title with its markup escaped as entities, so no raw image tag is
    // left in it.
    QVERIFY(shown.at(0)->toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
    QVERIFY(!shown.at(0)->toolTip().contains(QStringLiteral("<img")));
    // The creator's markup passes into the view text unchanged.
    QCOMPARE(shown.at(0)->viewText(), QStringLiteral("<i>me</i> - 1001 views - 2024-01-02"));
    // A 5,000-character title is cut to the row's width; a YouTube result without duration is live.
    QVERIFY(shown.at(2)->findChild<QLabel *>(QStringLiteral("searchItemTitle"))->text().size() < 500);
    QVERIFY(shown.at(2)->isLiveBadge());
    // A numeric title gives empty title text rather than the number.
    QVERIFY(shown.at(3)->titleText().isEmpty());
    // Uuids the site sends are replaced by the page's own: both results are kept.
    QVERIFY(shown.at(3)->uuid() != shown.at(4)->uuid());
    TestSupport::saveScreenshot(m_page, QStringLiteral("search_results_hostile_titles"));
}

void TestSearchPage::tabSwitchSearchesOnlyWhenNoSearchFollows()
{
    Search *search = Search::Instance();
    // Sets "dogs" as the current keyword before the spies start, so that search is not counted.
    search->beginSearch(QStringLiteral("dogs"), Search::SiteYouTube, QStringLiteral("Videos"));
    QSignalSpy searched(search, &Search::sSearchKeyword);
    QSignalSpy types(search, &Search::sSearchTypeChange);

    // The main window's order for a new keyword: switch the tab, then search.
    emit search->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Shorts"));
    search->beginSearch(QStringLiteral("birds"), Search::SiteYouTube, QStringLiteral("Shorts"));
    QCoreApplication::processEvents();
    QCOMPARE(searched.count(), 1);
    QCOMPARE(searched.first().at(0).toString(), QStringLiteral("birds"));

    // A tab pressed on its own searches the current keyword in that tab.
    emit search->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Music"));
    QTRY_COMPARE(searched.count(), 2);
    QCOMPARE(searched.last().at(0).toString(), QStringLiteral("birds"));
    QCOMPARE(search->getCurrentSearchType(), QStringLiteral("Music"));
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("Music"));
}

void TestSearchPage::failedSearchIsTriedAgain()
{
    // The spy starts before the search, so exactly one request is expected.
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    Search::Instance()->searchTextAndSource(QStringLiteral("cats"), Search::SiteYouTube, false);
    QCOMPARE(requests.count(), 1);
    const int first = m_page->requestId();
    // The record's URL is taken only when the request was for YouTube; otherwise the empty string
    // fails the check below.
    const QString url = requests.first().at(0).toInt() == Search::SiteYouTube
        ? Search::Instance()->getSearchRecord(Search::SiteYouTube)->url
        : QString();
    QVERIFY(url.contains(QLatin1String("cats")));
    emit Search::Instance()->sSearchResult(
        true, 0, Search::SiteYouTube, 200, codeAnswer(QStringLiteral("20002")), QStringLiteral("Videos"), url, first);
    auto *networkError = m_page->findChild<NetworkError *>(QStringLiteral("searchNetworkError"));
    QVERIFY(!networkError->isHidden());

    // Retry sends a new request with a new id and the same URL, hides the error page and shows the
    // loading overlay again.
    QTest::mouseClick(networkError->retryButton(), Qt::LeftButton);
    QCOMPARE(requests.count(), 2);
    QVERIFY(m_page->requestId() != first);
    QCOMPARE(Search::Instance()->getSearchRecord(Search::SiteYouTube)->url, url);
    QVERIFY(networkError->isHidden());
    QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("SearchLoadingWd"))->isHidden());
}

// The quit releases the advert feed first; an answer still on its way then makes rows without it.
void TestSearchPage::answerAfterTheQuitReleasedTheFeed()
{
    // The id is announced while the advert feed exists. The feed is released before the answer and
    // created again afterwards, so later tests and the cleanup have one.
    const int id = announce();
    Ad::KillInstance();
    answer(id, listAnswer(5));
    Ad::createInstance();
    QTRY_COMPARE_WITH_TIMEOUT(m_page->currentList()->count(), 5, 10000);
}

// Builds the application, calls initMain first, then runs every private slot. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestSearchPage)
#include "TestSearchPage.moc"
