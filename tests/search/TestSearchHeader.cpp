// The result header of a search page and the page's control of it: the search kinds, the tab URLs a channel or
// account tab searches, the keyword tabs from the edition's source file, the header following list answers
// (playlist, hashtag, channel and account pages with their batch buttons), tab changes that switch stores or start
// the tab's search, and when the header hides.

#include "app/AppObjects.h"
#include "common/SystemHelpers.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "engine/Brelvox.h"
#include "search/SearchCache.h"
#include "search/SearchPage.h"
#include "search/SearchTitlesWd.h"
#include "search/filterWd.h"
#include "support/RefusingPort.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocumentFragment>

namespace
{
// Builds one result entry whose URL, title and view count carry i. The duration keeps only the
// last digit, so i=12 gives "02:02", and viewCount is 100+i as text, so i=3 gives "103".
QJsonObject item(int i)
{
    return QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=h%1").arg(i)},
        {QStringLiteral("title"), QStringLiteral("entry %1").arg(i)},
        {QStringLiteral("duration"), QStringLiteral("02:0%1").arg(i % 10)},
        {QStringLiteral("viewCount"), QString::number(100 + i)}};
}

// A list answer of `count` results with the given list kind and header.
QString listAnswer(int count, const QString &type, const QString &title, const QString &videoCount)
{
    QJsonArray items;
    // Entries are numbered from 1, so a count of 0 gives an empty items array and count 3 gives
    // entries 1, 2 and 3.
    for (int i = 1; i <= count; ++i) {
        items.append(item(i));
    }
    QJsonObject data{{QStringLiteral("items"), items}, {QStringLiteral("type"), type}};
    // A header object is added only when the title is non-empty. The keyword rows pass an empty
    // title and so get an answer with items but no header.
    if (!title.isEmpty()) {
        data.insert(QStringLiteral("header"),
            QJsonObject{{QStringLiteral("title"), title},
                {QStringLiteral("videoCount"), videoCount},
                {QStringLiteral("cover"), QJsonArray()}});
    }
    // Wraps the data under "data" beside a code object with the same error value that the no-items
    // rows of headerVisibility pass to errorAnswer.
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"), data}};
    // The answer is sent to the page as text, so the object is turned into compact JSON and then
    // into a QString.
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Builds an answer with the given error code, an empty items array, and no type or header. The
// code is inserted as written.
QString errorAnswer(const QString &code)
{
    return QStringLiteral("{\"code\":{\"error\":\"%1\"},\"data\":{\"items\":[]}}").arg(code);
}

// Finds a push button by object name anywhere below parent. Qt's findChild gives null when no
// child has that name.
QPushButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QPushButton *>(QLatin1String(name));
}
} // namespace

// Qt Test case for SearchPage and its SearchTitlesWd header. Each private slot is one test, and
// each _data slot feeds rows to the slot of the same name. A test that builds a page stores it in
// m_page, and cleanup deletes it.
class TestSearchHeader : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object. The test environment
    // is therefore in place before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void searchKinds_data();
    void searchKinds();
    void tabOfUrl_data();
    void tabOfUrl();
    void tabUrls_data();
    void tabUrls();
    void keywordTabsAndFilterRow();
    void headerFollowsListAnswers_data();
    void headerFollowsListAnswers();
    void channelTabSearchesOnlyAnEmptyStore();
    void headerVisibility_data();
    void headerVisibility();
    void coverPictures();

private:
    // Builds and shows a page for one site. Shared by the tests that drive a whole page rather
    // than a lone header.
    SearchPage *makePage(Search::SiteType site);
    // Starts a request through the search singleton and returns its id, so the matching answer can
    // be sent later.
    int announce(Search::SiteType site, bool keyword);
    // Sends a result for a request and then waits until the page has finished building its rows.
    void answer(Search::SiteType site,
        int requestId,
        const QString &response,
        const QString &searchType,
        const QString &searchUrl,
        bool keyword = false);

    // App objects for the whole run, created once in initTestCase and kept until the test case
    // ends.
    std::unique_ptr<AppObjects> m_objects;
    // Page of the current test, owned here. The wait in answer also accepts a null page.
    SearchPage *m_page = nullptr;
    // Request ids only grow through pre-increment, so the first one is 5001 and no id repeats
    // within a run.
    int m_nextRequest = 5000;
};

void TestSearchHeader::initTestCase()
{
    // The variable is set before makeAppObjects, so it is already in place when the app objects
    // are created.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    // The skin has to load before any page or header widget is built in the tests below.
    QVERIFY(InitSkin());
    // Parses the source info once for all tests. The keyword tabs that makePage creates are read
    // from it.
    SouceInfo::instance()->parse();
    // The edition's style sheet gives the tabs their looks, as the program applies it at start.
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    // If the edition's sheet cannot be opened, initTestCase fails and Qt Test runs none of the
    // tests.
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void TestSearchHeader::cleanup()
{
    // Deletes the page of the test that just ran. m_page is reset to null so that the next test
    // starts without a page.
    delete m_page;
    m_page = nullptr;
    // Runs pending deleteLater calls now, so objects from one test are gone before the next test
    // builds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSearchHeader::cleanupTestCase()
{
    // Called once after the last test, to end the engine's work before the process exits.
    Brelvox::Instance()->TerminationAll();
}

SearchPage *TestSearchHeader::makePage(Search::SiteType site)
{
    // The order matters: page info with a fresh default item parameter first, then the per-type
    // result stores, then the keyword tabs.
    auto *page = new SearchPage;
    page->setSearchPageInfo(site, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    page->createSearchCacheList(site);
    page->createKeywordSearchTabs(site);
    // The page is shown at a fixed size, so the visibility checks, header heights and screenshots
    // apply to a laid-out widget.
    page->resize(900, 760);
    page->show();
    return page;
}

int TestSearchHeader::announce(Search::SiteType site, bool keyword)
{
    // The id is incremented before use and then emitted as the last argument of sToSource. The
    // second argument is true here; headerVisibility passes false for a request that keeps the
    // list, so each announced search starts from a cleared list.
    const int id = ++m_nextRequest;
    emit Search::Instance()->sToSource(site, true, keyword, false, QStringLiteral("Videos"), id);
    return id;
}

void TestSearchHeader::answer(Search::SiteType site,
    int requestId,
    const QString &response,
    const QString &searchType,
    const QString &searchUrl,
    bool keyword)
{
    // Emits the result with HTTP status 200, using the same site and request id that announce
    // gave, so the page treats it as the answer to that request.
    emit Search::Instance()->sSearchResult(keyword, 0, site, 200, response, searchType, searchUrl, requestId);
    // The page builds its rows a few per turn of the event loop.
    QVERIFY(QTest::qWaitFor([this] { return !m_page || !m_page->isFillingRows(); }, 10000));
}

void TestSearchHeader::searchKinds_data()
{
    // Each type string is checked against four classifiers. The rows show that "channel" alone is
    // a channel but not a playlist-or-channel. They also show that an account's "image" type
    // belongs to no kind, that case matters ("Playlist" matches nothing), and that an empty string
    // matches nothing.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("playlistOrChannel");
    QTest::addColumn<bool>("account");
    QTest::addColumn<bool>("hashtag");
    QTest::addColumn<bool>("channel");

    QTest::newRow("keyword Videos") << "Videos" << false << false << false << false;
    QTest::newRow("keyword Music") << "Music" << false << false << false << false;
    QTest::newRow("keyword tiktok_videos") << "tiktok_videos" << false << false << false << false;
    QTest::newRow("playlist") << "playlist" << true << false << false << false;
    QTest::newRow("hashtag") << "tiktok_tag" << false << false << true << false;
    QTest::newRow("channel kind") << "channel" << false << false << false << true;
    QTest::newRow("channel videos") << "yt_channel_videos" << true << false << false << true;
    QTest::newRow("channel shorts") << "yt_channel_shorts" << true << false << false << true;
    QTest::newRow("channel live") << "yt_channel_streams" << true << false << false << true;
    QTest::newRow("account kind") << "tiktok_account" << false << true << false << false;
    QTest::newRow("account videos") << "tiktok_account_videos" << false << true << false << false;
    QTest::newRow("account liked") << "tiktok_account_liked" << false << true << false << false;
    QTest::newRow("account favorites") << "tiktok_account_favorites" << false << true << false << false;
    QTest::newRow("account pictures") << "tiktok_account_image" << false << false << false << false;
    QTest::newRow("case differs") << "Playlist" << false << false << false << false;
    QTest::newRow("empty") << "" << false << false << false << false;
}

void TestSearchHeader::searchKinds()
{
    QFETCH(QString, type);
    QTEST(SearchPage::isPlaylistOrChannel(type), "playlistOrChannel");
    QTEST(SearchPage::isAccount(type), "account");
    // The free function is_account is checked against the same column as SearchPage::isAccount, so
    // the two must agree on every row.
    QTEST(is_account(type), "account");
    QTEST(SearchPage::isHashTag(type), "hashtag");
    QTEST(is_channel(type), "channel");
}

void TestSearchHeader::tabOfUrl_data()
{
    // Maps a URL to the tab key a channel or account search would use. Without a known tab
    // segment, the result falls back to yt_channel_videos or tiktok_account_videos. The
    // trailing-slash row shows that "/shorts/" falls back to videos. Backslashes count as slashes,
    // and a query after "/like" still gives the liked tab.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("account");

    QTest::newRow("plain") << "https://www.youtube.com/@cats"
                           << "yt_channel_videos"
                           << "tiktok_account_videos";
    QTest::newRow("trailing slash") << "https://www.youtube.com/@cats/shorts/"
                                    << "yt_channel_videos"
                                    << "tiktok_account_videos";
    QTest::newRow("shorts") << "https://www.youtube.com/@cats/shorts"
                            << "yt_channel_shorts"
                            << "tiktok_account_videos";
    QTest::newRow("streams") << "https://www.youtube.com/@cats/streams"
                             << "yt_channel_streams"
                             << "tiktok_account_videos";
    QTest::newRow("backslashes") << "https:\\\\www.youtube.com\\@cats\\shorts"
                                 << "yt_channel_shorts"
                                 << "tiktok_account_videos";
    QTest::newRow("favorites") << "https://www.tiktok.com/@me/favorites"
                               << "yt_channel_videos"
                               << "tiktok_account_favorites";
    QTest::newRow("liked") << "https://www.tiktok.com/@me/liked"
                           << "yt_channel_videos"
                           << "tiktok_account_liked";
    QTest::newRow("like") << "https://www.tiktok.com/@me/like?lang=en"
                          << "yt_channel_videos"
                          << "tiktok_account_liked";
}

void TestSearchHeader::tabOfUrl()
{
    QFETCH(QString, url);
    QTEST(SearchPage::getChannelSearchType(url), "channel");
    QTEST(SearchPage::getAccountSearchType(url), "account");
}

void TestSearchHeader::tabUrls_data()
{
    // Builds a tab's URL from the stored search URL and a key. The rows show that only the last
    // path segment is replaced, not a channel name such as "@myvideos". A query stays after the
    // new segment, the search marker is dropped, and the liked tab uses the segment "/like". An
    // account name that merely starts with "like" gets the tab appended instead.
    QTest::addColumn<QString>("searchUrl");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString channel = QStringLiteral("https://www.youtube.com/@cats");
    QTest::newRow("channel shorts to videos") << channel + "/shorts"
                                              << "yt_channel_videos" << channel + "/videos";
    QTest::newRow("channel to live") << channel << "yt_channel_streams" << channel + "/streams";
    QTest::newRow("channel trailing slash") << channel + "/"
                                            << "yt_channel_shorts" << channel + "/shorts";
    QTest::newRow("channel name holding videos") << "https://www.youtube.com/@myvideos/videos"
                                                 << "yt_channel_shorts"
                                                 << "https://www.youtube.com/@myvideos/shorts";
    QTest::newRow("channel query stays behind the path") << channel + "/shorts?view=0"
                                                         << "yt_channel_videos" << channel + "/videos?view=0";
    QTest::newRow("channel search marker") << channel + "/videos&VellumcrestSearch=1"
                                           << "yt_channel_shorts" << channel + "/shorts";

    const QString account = QStringLiteral("https://www.tiktok.com/@someone");
    QTest::newRow("account favorites to liked with lang") << account + "/favorites?lang=en"
                                                          << "tiktok_account_liked" << account + "/like?lang=en";
    QTest::newRow("account marker and trailing slash") << account + "/&VellumcrestSearch=1"
                                                       << "tiktok_account_favorites" << account + "/favorites";
    QTest::newRow("account liked to videos") << account + "/liked"
                                             << "tiktok_account_videos" << account + "/videos";
    QTest::newRow("account name starting with like") << "https://www.tiktok.com/@x/likesfun"
                                                     << "tiktok_account_videos"
                                                     << "https://www.tiktok.com/@x/likesfun/videos";
    QTest::newRow("account other query") << account + "/videos?is_from_webapp=1"
                                         << "tiktok_account_liked" << account + "/like?is_from_webapp=1";
}

void TestSearchHeader::tabUrls()
{
    QFETCH(QString, searchUrl);
    QFETCH(QString, key);
    SearchTitlesWd header;
    header.setSearchUrl(searchUrl);
    // The key's prefix picks the builder: keys starting with "yt_" go to channelTabUrl, all others
    // to accountTabUrl.
    const QString made = key.startsWith(QLatin1String("yt_")) ? header.channelTabUrl(key) : header.accountTabUrl(key);
    QTEST(made, "expected");
    // The stored URL is the base of every tab and stays as it was.
    QCOMPARE(header.searchUrl(), searchUrl);
    // The free helper inserts the segment before the whole query string, so both parameters stay
    // after "/like".
    QCOMPARE(modifyUrl(QStringLiteral("https://a.test/x?lang=en&y=1"), QStringLiteral("/like")),
        QStringLiteral("https://a.test/x/like?lang=en&y=1"));
}

void TestSearchHeader::keywordTabsAndFilterRow()
{
    // On YouTube the source info gives three keyword tabs. Videos is checked at start, and every
    // tab carries the "key" property "tabs".
    m_page = makePage(Search::SiteYouTube);
    SearchTitlesWd *header = m_page->header();
    auto *tabsArea = header->findChild<QWidget *>(QStringLiteral("tabs_wd"));
    QList<QPushButton *> tabs;
    // findChildren returns the buttons in child order, which the position checks on their texts
    // rely on.
    for (QPushButton *tab : tabsArea->findChildren<QPushButton *>()) {
        tabs << tab;
    }
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs.at(0)->text(), QStringLiteral("Music"));
    QCOMPARE(tabs.at(1)->text(), QStringLiteral("Videos"));
    QCOMPARE(tabs.at(2)->text(), QStringLiteral("Shorts"));
    QVERIFY(tabs.at(1)->isChecked());
    QCOMPARE(tabs.at(0)->property("key").toString(), QStringLiteral("tabs"));

    // The spy is attached before the press, so it counts only the signal from this press.
    QSignalSpy changed(Search::Instance(), &Search::sChangeSearchType);
    QTest::mousePress(tabs.at(1), Qt::LeftButton);
    QTest::mouseRelease(tabs.at(1), Qt::LeftButton);
    // The Videos tab on YouTube shows the filter row and the header is 120 pixels high. The Shorts
    // tab below drops the row and the height to 60.
    QCOMPARE(header->height(), 120);
    QVERIFY(header->isShowVideoFilter());
    // Pressing the tab already checked still announces it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("Videos"));
    header->show();
    TestSupport::saveScreenshot(header, QStringLiteral("search_header_keyword_videos"));

    // The pointer on the Filters button asks for the filter panel; leaving it lets the page close the panel.
    auto *filterButton = header->findChild<QWidget *>(QStringLiteral("filter_btn"));
    QSignalSpy showFilters(header, &SearchTitlesWd::sShowFilterWd);
    QSignalSpy leaveFilters(header, &SearchTitlesWd::sFilterLeave);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(filterButton, &enter);
    QCOMPARE(showFilters.count(), 1);
    // Checks that the page both created the panel and showed it in answer to sShowFilterWd.
    QVERIFY(m_page->filterPanel() && m_page->filterPanel()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(filterButton, &leave);
    QCOMPARE(leaveFilters.count(), 1);

    QTest::mousePress(tabs.at(2), Qt::LeftButton);
    QTest::mouseRelease(tabs.at(2), Qt::LeftButton);
    QCOMPARE(header->height(), 60);
    QVERIFY(!header->isShowVideoFilter());
    QVERIFY(tabs.at(2)->isChecked());
    TestSupport::saveScreenshot(header, QStringLiteral("search_header_keyword_shorts"));

    // A "Videos" tab of another site never offers the filter row.
    SearchTitlesWd other;
    other.createKeywordSearchTabs(Search::SiteSoundCloud);
    auto *soundCloudVideos = other.findChild<QWidget *>(QStringLiteral("tabs_wd"))->findChild<QPushButton *>();
    QCOMPARE(soundCloudVideos->property("searchType").toString(), QStringLiteral("Videos"));
    QTest::mousePress(soundCloudVideos, Qt::LeftButton);
    QCOMPARE(other.height(), 60);
}

void TestSearchHeader::headerFollowsListAnswers_data()
{
    // The site is stored as an int and cast back in the test. page is the header's page number: 1
    // for playlist and hashtag, 2 for channel, 3 for account. checkedTab is empty where the page
    // has no tabs. In the channel and account rows, the expected store comes from the URL's tab
    // ("/shorts", "/liked"), not from the answer's type.
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("searchUrl");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("storeType");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QString>("checkedTab");

    QTest::newRow("playlist") << int(Search::SiteYouTube) << "playlist"
                              << "https://www.youtube.com/playlist?list=PL1" << 1 << "playlist"
                              << "playlist_batch_down"
                              << "Download Playlist"
                              << "";
    QTest::newRow("hashtag") << int(Search::SiteTikTok) << "tiktok_tag"
                             << "https://www.tiktok.com/tag/cats" << 1 << "tiktok_tag"
                             << "playlist_batch_down"
                             << "Download Hashtag"
                             << "";
    QTest::newRow("channel shorts") << int(Search::SiteYouTube) << "channel"
                                    << "https://www.youtube.com/@cats/shorts" << 2 << "yt_channel_shorts"
                                    << "channel_batch_down"
                                    << "Download Channel"
                                    << "channel_short_btn";
    QTest::newRow("account liked") << int(Search::SiteTikTok) << "tiktok_account"
                                   << "https://www.tiktok.com/@someone/liked" << 3 << "tiktok_account_liked"
                                   << "account_batch_down"
                                   << "Download Account"
                                   << "account_liked_btn";
}

void TestSearchHeader::headerFollowsListAnswers()
{
    QFETCH(int, site);
    QFETCH(QString, type);
    QFETCH(QString, searchUrl);
    QFETCH(int, page);
    QFETCH(QString, buttonName);
    QFETCH(QString, checkedTab);

    m_page = makePage(Search::SiteType(site));
    // Starts the search record with the URL first, since the account row later compares the
    // record's URL with the tab's URL.
    Search::Instance()->beginSearch(searchUrl, Search::SiteType(site), QStringLiteral("Videos"));
    const int id = announce(Search::SiteType(site), false);
    answer(Search::SiteType(site),
        id,
        listAnswer(3, type, QStringLiteral("The list"), QStringLiteral("3")),
        type,
        searchUrl);

    SearchTitlesWd *header = m_page->header();
    QVERIFY(!header->isHidden());
    QCOMPARE(int(header->pageType()), page);
    // The stack's current index equals pageType, so page numbers double as stack indexes.
    QCOMPARE(header->findChild<QStackedWidget *>(QStringLiteral("stack_widget"))->currentIndex(), page);
    // QTEST reads storeType straight from its column, so no QFETCH is needed for it.
    QTEST(m_page->currentCache()->m_searchType, "storeType");
    QCOMPARE(m_page->currentCache()->getItemCnt(), 3);
    QCOMPARE(m_page->currentList()->count(), 3);
    QPushButton *batch = button(header, buttonName.toLatin1().constData());
    QTEST(batch->text(), "buttonText");
    QVERIFY(batch->isEnabled());
    if (!checkedTab.isEmpty()) {
        QVERIFY(button(header, checkedTab.toLatin1().constData())->isChecked());
    }
    // The playlist page, which hashtags also use, is 122 pixels high. The channel and account
    // pages, which have tab rows, are 168.
    QCOMPARE(header->height(), page == 1 ? 122 : 168);
    // The list's picture shows its placeholder until the thumbnail comes; the title's tool tip names the list.
    const char *avatarName = page == 1 ? "playlist_avatar" : (page == 2 ? "channel_avatar" : "account_avatar");
    // Checks only that some picture is set, since no thumbnail is delivered in this test.
    QVERIFY(!header->findChild<QLabel *>(QLatin1String(avatarName))->pixmap(Qt::ReturnByValue).isNull());
    const char *titleName =
        page == 1 ? "playlist_title_text" : (page == 2 ? "channel_title_text" : "account_title_text");
    auto *title = header->findChild<QLabel *>(QLatin1String(titleName));
    QCOMPARE(title->text(), QStringLiteral("The list"));
    // The tool tip may be rich text, so it is turned into plain text before the comparison.
    QCOMPARE(QTextDocumentFragment::fromHtml(title->toolTip()).toPlainText(), QStringLiteral("The list"));
    const char *countName = page == 1 ? "playlist_video_cnt" : (page == 2 ? "channel_video_cnt" : "account_video_cnt");
    // The count label is built from the header's videoCount "3" with two spaces before "videos".
    QCOMPARE(header->findChild<QLabel *>(QLatin1String(countName))->text(), QStringLiteral("3  videos"));
    // The screenshot name comes from the data tag with spaces replaced, so "account liked" becomes
    // "search_header_account_liked".
    TestSupport::saveScreenshot(m_page,
        QStringLiteral("search_header_%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));

    // An account tab searches its own list of the account; the pressed tab is checked again shortly after.
    if (page == 3) {
        // Pressing Favorites emits the tab key and a URL built from the stored liked URL. The
        // search record is updated to that same URL.
        QSignalSpy tab(header, &SearchTitlesWd::sChannelSearchTypeChange);
        QPushButton *favorites = button(header, "account_favorites_btn");
        QTest::mousePress(favorites, Qt::LeftButton);
        QCOMPARE(tab.count(), 1);
        QCOMPARE(tab.first().at(0).toString(), QStringLiteral("tiktok_account_favorites"));
        QCOMPARE(tab.first().at(1).toString(), QStringLiteral("https://www.tiktok.com/@someone/favorites"));
        QCOMPARE(Search::Instance()->getSearchRecord(Search::SiteTikTok)->url, tab.first().at(1).toString());
        // QTRY_VERIFY polls until the button is checked, because the check is restored after the
        // press rather than during it.
        QTRY_VERIFY(favorites->isChecked());
    }
    // The batch button follows the tab's store: an empty tab cannot start a batch download.
    if (page == 2) {
        // Calls the slot directly for the Videos tab, whose store got no results in this test, so
        // the batch button must turn off.
        m_page->onChannelSearchTypeChange(
            QStringLiteral("yt_channel_videos"), header->channelTabUrl(QStringLiteral("yt_channel_videos")));
        QVERIFY(!batch->isEnabled());
    }
}

void TestSearchHeader::channelTabSearchesOnlyAnEmptyStore()
{
    // The answer's type is "channel" and its search type is "Videos", yet the store becomes
    // yt_channel_videos, the key a plain channel URL maps to.
    m_page = makePage(Search::SiteYouTube);
    const QString channel = QStringLiteral("https://www.youtube.com/@cats");
    Search::Instance()->beginSearch(channel, Search::SiteYouTube, QStringLiteral("Videos"));
    const int id = announce(Search::SiteYouTube, false);
    answer(Search::SiteYouTube,
        id,
        listAnswer(4, QStringLiteral("channel"), QStringLiteral("Cats"), QString()),
        QStringLiteral("Videos"),
        channel);
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("yt_channel_videos"));
    SearchTitlesWd *header = m_page->header();
    // An empty count hides the channel page's count label.
    QVERIFY(header->findChild<QLabel *>(QStringLiteral("channel_video_cnt"))->isHidden());

    // The Shorts tab has no results yet: its URL is searched.
    QSignalSpy sent(Search::Instance(), &Search::sToSource);
    QPushButton *shorts = button(header, "channel_short_btn");
    QTest::mousePress(shorts, Qt::LeftButton);
    QTest::mouseRelease(shorts, Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
    // Argument 4 of sToSource is the search type and argument 5 is the request id, the same order
    // announce emits them in.
    QCOMPARE(sent.first().at(4).toString(), QStringLiteral("yt_channel_shorts"));
    QCOMPARE(Search::Instance()->getSearchRecord(Search::SiteYouTube)->url, channel + QStringLiteral("/shorts"));
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("yt_channel_shorts"));
    QCOMPARE(m_page->currentList()->count(), 0);
    // The header waits hidden for the tab's answer.
    QVERIFY(header->isHidden());
    // The answer uses the id taken from the spy so that it matches the tab's own request.
    answer(Search::SiteYouTube,
        sent.first().at(5).toInt(),
        listAnswer(2, QStringLiteral("channel"), QStringLiteral("Cats"), QString()),
        QStringLiteral("yt_channel_shorts"),
        channel + QStringLiteral("/shorts"));
    QVERIFY(!header->isHidden());
    QVERIFY(shorts->isChecked());
    QCOMPARE(m_page->currentList()->count(), 2);

    // Back on Videos, whose store holds results: they show again and nothing is searched.
    QPushButton *videos = button(header, "channel_video_btn");
    QTest::mousePress(videos, Qt::LeftButton);
    QTest::mouseRelease(videos, Qt::LeftButton);
    // The count is still one: a store that holds results is shown again without a new request.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("yt_channel_videos"));
    QCOMPARE(m_page->currentList()->count(), 4);
    // isVisibleTo is checked against the page, so the list must be visible as part of the page.
    QVERIFY(m_page->currentList()->isVisibleTo(m_page));
}

void TestSearchHeader::headerVisibility_data()
{
    // Each row first lets a keyword answer put the header up, then answers a later request that
    // keeps the list. headerShownBefore forces the header's state in between. The rows show that a
    // YouTube link without items hides the header while an Instagram link keeps it, and that the
    // same error hides it on a playlist but keeps it on a channel tab or a keyword search.
    QTest::addColumn<bool>("keyword");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("searchType");
    QTest::addColumn<QString>("searchUrl");
    QTest::addColumn<bool>("headerShownBefore");
    QTest::addColumn<bool>("headerShown");

    QTest::newRow("keyword results") << true << listAnswer(2, QString(), QString(), QString()) << "Videos"
                                     << "https://www.youtube.com/results?search_query=a" << false << true;
    QTest::newRow("link without items") << false << errorAnswer(QStringLiteral("0000")) << "Videos"
                                        << "https://www.youtube.com/watch?v=1" << true << false;
    QTest::newRow("link without items on instagram") << false << errorAnswer(QStringLiteral("0000")) << "Videos"
                                                     << "https://www.instagram.com/p/1" << true << true;
    QTest::newRow("error on a playlist") << false << errorAnswer(QStringLiteral("20001")) << "playlist"
                                         << "https://www.youtube.com/playlist?list=1" << true << false;
    QTest::newRow("error on a channel tab") << false << errorAnswer(QStringLiteral("20001")) << "yt_channel_shorts"
                                            << "https://www.youtube.com/@cats/shorts" << true << true;
    QTest::newRow("error of a keyword search keeps the header")
        << true << errorAnswer(QStringLiteral("20001")) << "Videos"
        << "https://www.youtube.com/results?search_query=a" << true << true;
}

void TestSearchHeader::headerVisibility()
{
    QFETCH(bool, keyword);
    QFETCH(QString, response);
    QFETCH(QString, searchType);
    QFETCH(QString, searchUrl);
    QFETCH(bool, headerShownBefore);

    m_page = makePage(Search::SiteYouTube);
    Search::Instance()->beginSearch(QStringLiteral("cats"), Search::SiteYouTube, QStringLiteral("Videos"));
    const int first = announce(Search::SiteYouTube, true);
    answer(Search::SiteYouTube,
        first,
        listAnswer(2, QString(), QString(), QString()),
        QStringLiteral("Videos"),
        QStringLiteral("https://www.youtube.com/results?search_query=cats"),
        true);
    // The first keyword answer must leave the header showing before the row's own request starts.
    QVERIFY(!m_page->header()->isHidden());
    const int id = ++m_nextRequest;
    // A later request that keeps the list (not cleared), so the header shows what it showed.
    emit Search::Instance()->sToSource(Search::SiteYouTube, false, keyword, false, searchType, id);
    // The visibility is set between request and answer, so what the test checks afterwards starts
    // from headerShownBefore.
    m_page->header()->setVisible(headerShownBefore);
    answer(Search::SiteYouTube, id, response, searchType, searchUrl, keyword);
    QTEST(!m_page->header()->isHidden(), "headerShown");
    // The keyword tabs show for keyword searches only.
    const QList<QAbstractButton *> tabs =
        m_page->header()->findChild<QWidget *>(QStringLiteral("tabs_wd"))->findChildren<QAbstractButton *>();
    // The first keyword tab is shown exactly when the row's request was a keyword search.
    QCOMPARE(!tabs.first()->isHidden(), keyword);
}

void TestSearchHeader::coverPictures()
{
    // Serves the URLs for the cover requests. The test hands over the pictures itself through
    // sUpdateImage.
    TestSupport::RefusingPort refusing;
    SearchTitlesWd header;
    header.resize(900, 122);
    // A lone header on the playlist page, sized like the playlist header in a page.
    header.switchPage(SearchTitlesWd::PLAYLIST_SEACH_PAGE);
    QSignalSpy queued(Search::Instance(), &Search::sUpdateImage);
    // The picture request goes to the site search's picture queue; the test hands the picture in itself.
    header.updatePlaylistInfo(
        true, QStringLiteral("Tall cover"), refusing.url(QStringLiteral("/cover.png")).toString(), QStringLiteral("5"));
    auto *cover = header.findChild<QLabel *>(QStringLiteral("playlist_avatar"));
    // A second download request is made, and its id minus one is taken as the cover's id. This
    // relies on the picture queue numbering requests one after another.
    const int id = Search::Instance()->downloadThumbnail(refusing.url(QStringLiteral("/other.png")).toString()) - 1;

    QImage square(50, 50, QImage::Format_RGB32);
    square.fill(Qt::red);
    emit Search::Instance()->sUpdateImage(id, square);
    QImage shown = cover->pixmap(Qt::ReturnByValue).toImage();
    // The cover is 180 by 100. The 50-pixel square is shown 100 by 100 and centred, which leaves
    // 40 grey columns on each side. So x=10 and x=170 are grey and x=90 is red.
    QCOMPARE(shown.size(), QSize(180, 100));
    // Centred: grey on both sides of the 100 x 100 picture.
    QCOMPARE(shown.pixelColor(10, 50), QColor(245, 246, 247));
    QCOMPARE(shown.pixelColor(90, 50), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(170, 50), QColor(245, 246, 247));

    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    emit Search::Instance()->sUpdateImage(id, wide);
    shown = cover->pixmap(Qt::ReturnByValue).toImage();
    // The 400 by 100 picture covers the whole 180-pixel width at mid height, so both edge columns,
    // 0 and 179, are blue.
    QCOMPARE(shown.pixelColor(0, 50), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(179, 50), QColor(Qt::blue));

    // Another request's picture and a null picture change nothing.
    emit Search::Instance()->sUpdateImage(id + 100, square);
    emit Search::Instance()->sUpdateImage(id, QImage());
    QCOMPARE(cover->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 50), QColor(Qt::blue));
    TestSupport::saveScreenshot(&header, QStringLiteral("search_header_playlist_cover"));
}

// Creates the application, calls initMain, and runs the private slots in the order they are
// declared, each with its data rows.
QTEST_MAIN(TestSearchHeader)
#include "TestSearchHeader.moc"
