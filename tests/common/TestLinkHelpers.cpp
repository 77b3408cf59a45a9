#include "common/LinkHelpers.h"
#include "engine/EngineLinks.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <functional>

namespace
{

const QString kPlaylist1 = QStringLiteral("https://www.youtube.com/playlist?list=PL1");
const QString kPlaylist3 = QStringLiteral("https://www.youtube.com/playlist?list=PL3");
const QString kSingle = QStringLiteral("https://www.youtube.com/watch?v=abc");
const QString kMixed = QStringLiteral("https://www.youtube.com/watch?v=def&list=PL2");

} // namespace

class TestLinkHelpers : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(); }
    void linkTests_data();
    void linkTests();
    void splitters_data();
    void splitters();
    void listAndMixedSplitting();
    void searchText_data();
    void searchText();
    void sitePredicates_data();
    void sitePredicates();
    void parseLocal_data();
    void parseLocal();
    void favicon_data();
    void favicon();
    void batchRoundTrip_data();
    void batchRoundTrip();
    void batchRefusesFieldMarks_data();
    void batchRefusesFieldMarks();
    void listRule_data();
    void listRule();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestLinkHelpers::linkTests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isUrl");
    QTest::addColumn<bool>("containsUrl");
    QTest::addColumn<bool>("isUrlV2");

    QTest::newRow("https") << "https://example.com/a?b=1" << true << true << true;
    QTest::newRow("www and a letter") << "www.a" << true << true << false;
    QTest::newRow("scheme in upper case") << "HTTPS://Example.com" << true << true << true;
    QTest::newRow("ftp") << "ftp://files.example.org" << true << true << true;
    QTest::newRow("surrounding spaces") << "  https://example.com  " << true << false << true;
    QTest::newRow("tab inside") << "https://example.com/a\tb" << true << true << true;
    QTest::newRow("scheme only") << "https://" << false << false << false;
    QTest::newRow("space inside") << "https://exa mple.com" << false << true << false;
    QTest::newRow("line feed inside") << "https://a.com\nhttps://b.com" << false << true << false;
    QTest::newRow("www without full stop") << "wwwexample.com" << false << false << false;
    QTest::newRow("bare host") << "example.com" << false << false << false;
    QTest::newRow("host starts with a hyphen") << "https://-x.com" << false << false << true;
    QTest::newRow("non-ASCII letter") << "https://\u00e4rzte.example" << true << true << false;
    QTest::newRow("one label") << "https://localhost/x" << true << true << false;
    QTest::newRow("fragment after host") << "https://example.com#top" << true << true << false;
    QTest::newRow("empty") << "" << false << false << false;
}

void TestLinkHelpers::linkTests()
{
    QFETCH(QString, text);
    QFETCH(bool, isUrl);
    QFETCH(bool, containsUrl);
    QFETCH(bool, isUrlV2);

    QCOMPARE(is_url(text), isUrl);
    QCOMPARE(contains_url(text), containsUrl);
    QCOMPARE(is_url_v2(text), isUrlV2);
}

void TestLinkHelpers::splitters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links"); // both format_urls_text overloads
    QTest::addColumn<QStringList>("keepall");

    const QString a = QStringLiteral("https://a.example/1");
    const QString b = QStringLiteral("https://b.example/2");
    const QString c = QStringLiteral("https://c.example/3");
    QTest::newRow("separators and duplicates")
        << a + "," + b + "\n" + b + "|" + c << QStringList{a, b, c} << QStringList{a, b, c};
    QTest::newRow("sorted by code unit")
        << "https://b.example www.a.example http://z.example HTTPS://Q.example"
        << QStringList{"HTTPS://Q.example", "http://z.example", "https://b.example", "www.a.example"}
        << QStringList{"HTTPS://Q.example", "http://z.example", "https://b.example", "www.a.example"};
    QTest::newRow("tab") << a + "\t" + b << QStringList{a, b} << QStringList{a, b};
    QTest::newRow("full-width comma") << a + QChar(0xFF0C) + b << QStringList{a, b}
                                      << QStringList{a + QChar(0xFF0C) + b};
    QTest::newRow("semicolon and ideographic marks") << a + ";" + b + QChar(0x3002) + c + QChar(0x3001)
            + a << QStringList{a, b, c} << QStringList{a + ";" + b + QChar(0x3002) + c + QChar(0x3001) + a};
    QTest::newRow("letter case differs") << "https://a.example/X https://a.example/x"
                                         << QStringList{"https://a.example/X", "https://a.example/x"}
                                         << QStringList{"https://a.example/X", "https://a.example/x"};
    QTest::newRow("words are dropped") << "see " + a + " and\r\n" + b << QStringList{a, b} << QStringList{a, b};
    QTest::newRow("separators only") << ",,| \n ;" << QStringList() << QStringList();
    QTest::newRow("empty") << "" << QStringList() << QStringList();
    // The clipboard keeps list pages; the paste dialog sorts them out.
    QTest::newRow("list pages") << kPlaylist1 + " " + kSingle + " " + kMixed << QStringList{kSingle}
                                << QStringList{kPlaylist1, kSingle, kMixed};
}

void TestLinkHelpers::splitters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QFETCH(QStringList, keepall);

    QString first;
    QCOMPARE(format_urls_text(text, &first), links);
    QCOMPARE(format_urls_text(text, nullptr), links);
    QStringList lists;
    QStringList mixed;
    QCOMPARE(format_urls_text(text, lists, mixed), links);
    QCOMPARE(format_urls_text_keepall(text), keepall);
}

void TestLinkHelpers::listAndMixedSplitting()
{
    const QString text = kPlaylist1 + "\n" + kSingle + "," + kMixed + " " + kPlaylist3 + " " + kPlaylist1;

    // With the out-text: the first list or mixed link in text order, and the list pages left out.
    QString first = QStringLiteral("kept");
    QCOMPARE(format_urls_text(text, &first), QStringList{kSingle});
    QCOMPARE(first, kPlaylist1);
    first = QStringLiteral("kept");
    QCOMPARE(format_urls_text(kMixed + " " + kPlaylist1, &first), QStringList());
    QCOMPARE(first, kMixed);
    first = QStringLiteral("kept");
    QCOMPARE(format_urls_text(kSingle, &first), QStringList{kSingle});
    QCOMPARE(first, QStringLiteral("kept"));

    // With two outputs: list pages replace the list output, mixed links add to the mixed output; both keep the
    // text's order and its duplicates.
    QStringList lists{QStringLiteral("old list")};
    QStringList mixed{QStringLiteral("old mixed")};
    QCOMPARE(format_urls_text(text, lists, mixed), QStringList{kSingle});
    QCOMPARE(lists, QStringList({kPlaylist1, kPlaylist3, kPlaylist1}));
    QCOMPARE(mixed, QStringList({QStringLiteral("old mixed"), kMixed}));

    lists = QStringList{QStringLiteral("old list")};
    QCOMPARE(format_urls_text(kSingle, lists, mixed), QStringList{kSingle});
    QVERIFY(lists.isEmpty());
    QCOMPARE(mixed.size(), 2);

    // Site pages that are lists although the engine's test may not say so.
    const QStringList sitePages = {QStringLiteral("https://www.tiktok.com/tag/cats"),
        QStringLiteral("https://www.youtube.com/feed/history"),
        QStringLiteral("https://www.tiktok.com/@user/playlist/mix-7"),
        QStringLiteral("https://www.tiktok.com/@user")};
    QCOMPARE(format_urls_text(sitePages.join(QLatin1Char(' ')), lists, mixed), QStringList());
    QCOMPARE(lists, sitePages);
}

void TestLinkHelpers::searchText_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("asterisk between words") << "cats * dogs"
                                            << "cats  dogs";
    QTest::newRow("link kept whole") << " https://x.example/a?b=1&c=2:3 "
                                     << "https://x.example/a?b=1&c=2:3";
    QTest::newRow("all removed characters") << "  say \"hi\"\t<b>|it's\\ "
                                            << "say hi bits";
    QTest::newRow("white space runs") << "a \t\n b"
                                      << "a b";
}

void TestLinkHelpers::searchText()
{
    QFETCH(QString, query);
    QFETCH(QString, cleaned);
    QCOMPARE(format_search_text(query), cleaned);
}

void TestLinkHelpers::sitePredicates_data()
{
    QTest::addColumn<QString>("predicate");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("expected");

    QTest::newRow("tag") << "hashtag"
                         << "https://www.tiktok.com/tag/cats" << true;
    QTest::newRow("tag, other case") << "hashtag"
                                     << "https://www.TikTok.com/tag/cats" << false;
    QTest::newRow("tiktok playlist") << "playlist"
                                     << "https://www.tiktok.com/@user/playlist/mix-123" << true;
    QTest::newRow("tiktok playlist, not a link") << "playlist"
                                                 << "tiktok.com/@user/playlist" << false;
    QTest::newRow("tiktok video") << "playlist"
                                  << "https://www.tiktok.com/@user/video/1" << false;
    QTest::newRow("account") << "account"
                             << "https://www.tiktok.com/@user" << true;
    QTest::newRow("video on an account") << "account"
                                         << "https://www.tiktok.com/@user/video/123" << false;
    QTest::newRow("account, not a link") << "account"
                                         << "tiktok.com/@user" << false;
    QTest::newRow("search") << "search"
                            << "https://www.tiktok.com/search?q=cats" << true;
    QTest::newRow("search without query") << "search"
                                          << "https://www.tiktok.com/search" << false;
    QTest::newRow("history") << "history"
                             << "https://www.youtube.com/feed/history" << true;
    QTest::newRow("history and a slash") << "history"
                                         << "https://www.youtube.com/feed/history/" << false;
    QTest::newRow("history and a query") << "history"
                                         << "https://www.youtube.com/feed/history?x=1" << false;
    QTest::newRow("history elsewhere") << "history"
                                       << "https://example.com/feed/history" << false;
    QTest::newRow("instagram") << "instagram"
                               << "https://www.instagram.com/p/abc/" << true;
    QTest::newRow("instagram without www") << "instagram"
                                           << "https://instagram.com/p/abc/" << false;
    QTest::newRow("youtube") << "youtube"
                             << "https://www.youtube.com/watch?v=1" << true;
    QTest::newRow("youtube mobile") << "youtube"
                                    << "https://m.youtube.com/watch?v=1" << false;
}

void TestLinkHelpers::sitePredicates()
{
    QFETCH(QString, predicate);
    QFETCH(QString, url);
    QFETCH(bool, expected);

    const QHash<QString, std::function<bool(const QString &)>> predicates = {
        {"hashtag", is_hashtag_by_tiktok},
        {"playlist", is_playlist_by_tiktok},
        {"account", is_account_by_tiktok},
        {"search", is_search_by_tiktok},
        {"history", is_history_by_youtube},
        {"instagram", is_instagram_url},
        {"youtube", is_youtube_url},
    };
    QVERIFY(predicates.contains(predicate));
    QCOMPARE(predicates.value(predicate)(url), expected);
}

void TestLinkHelpers::parseLocal_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("parsable");

    QTest::newRow("front page") << "https://www.example.com" << false;
    QTest::newRow("front page and a slash") << "https://www.example.com/" << false;
    QTest::newRow("front page in upper case") << "HTTPS://WWW.EXAMPLE.COM" << false;
    QTest::newRow("language root") << "https://site.example/en" << false;
    QTest::newRow("language root and a slash") << "https://site.example/en/" << false;
    QTest::newRow("language root and one letter") << "https://site.example/enx" << false;
    QTest::newRow("longer last part") << "https://site.example/english" << true;
    QTest::newRow("site section") << "https://www.tiktok.com/explore" << false;
    QTest::newRow("for-you page") << "https://www.tiktok.com/foryou?lang=en" << true;
    QTest::newRow("index page") << "https://site.example/index.html" << false;
    QTest::newRow("fixed channel") << "https://www.youtube.com/user/YouTube/videos" << false;
    QTest::newRow("other channel") << "https://www.youtube.com/user/someone/videos" << true;
    QTest::newRow("video") << "https://www.youtube.com/watch?v=abc" << true;
    QTest::newRow("search") << "https://www.youtube.com/results?search_query=cats" << true;
    QTest::newRow("filtered search") << "https://www.youtube.com/results?search_query=cats&sp=EgIQAQ" << false;
}

void TestLinkHelpers::parseLocal()
{
    QFETCH(QString, url);
    QFETCH(bool, parsable);
    QCOMPARE(is_url_can_parse_local(url), parsable);
}

void TestLinkHelpers::favicon_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("icon");

    QTest::newRow("with a path") << "https://www.example.com/watch?v=1"
                                 << "https://www.example.com/favicon.ico";
    QTest::newRow("without a path") << "https://www.example.com"
                                    << "https://www.example.com/favicon.ico";
    QTest::newRow("short host") << "http://a.co/x/y"
                                << "http://a.co/favicon.ico";
    QTest::newRow("www link") << "www.example.com/a/b"
                              << "www.example.com/favicon.ico";
    QTest::newRow("not a link") << "just words"
                                << "";
}

void TestLinkHelpers::favicon()
{
    QFETCH(QString, url);
    QFETCH(QString, icon);
    QCOMPARE(favicon_url(url), icon);
}

void TestLinkHelpers::batchRoundTrip_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("audioTrack");
    QTest::addColumn<QString>("sentTail"); // what follows "param*" in the sent form

    QTest::newRow("plain") << "https://v.example/watch?v=1"
                           << ""
                           << "42";
    QTest::newRow("percent-encoded") << "https://v.example/a%20b?q=%22x%22&n=50%25"
                                     << "de"
                                     << "42#audiotrack:de";
    QTest::newRow("original audio") << "https://v.example/w?quality*=1&param*=2#t=5"
                                    << "Original Audio"
                                    << "42";
    QTest::newRow("field words in the URL") << "https://v.example/quality/type*subtitleLan*"
                                            << "ja"
                                            << "42#audiotrack:ja";
}

void TestLinkHelpers::batchRoundTrip()
{
    QFETCH(QString, url);
    QFETCH(QString, audioTrack);
    QFETCH(QString, sentTail);

    const QString stored = make_batch_parse_param_for_url(url, "1080", "video", "none");
    QCOMPARE(stored, url + "\"quality*1080\"type*video\"subtitleLan*none\"param*");
    const QString sent = make_batch_parse_send_text(stored, 42, audioTrack);
    QCOMPARE(sent, stored + sentTail);
    QCOMPARE(remove_batch_parse_param_in_url(stored), url);
    QCOMPARE(remove_batch_parse_param_in_url(sent), url);
    // A plain source link passes the cut unchanged.
    QCOMPARE(remove_batch_parse_param_in_url(url), url);
}

void TestLinkHelpers::batchRefusesFieldMarks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("subtitle");

    const QString url = QStringLiteral("https://v.example/watch?v=1");
    QTest::newRow("quote in the URL") << "https://v.example/\"quality*144"
                                      << "1080"
                                      << "video"
                                      << "en";
    QTest::newRow("quote in the quality") << url << "1080\"param*7"
                                          << "video"
                                          << "en";
    QTest::newRow("quote in the type") << url << "1080"
                                       << "vi\"deo"
                                       << "en";
    QTest::newRow("audio-track mark in the subtitle") << url << "1080"
                                                      << "video"
                                                      << "en#audiotrack:fr";
    QTest::newRow("audio-track mark in the URL") << url + "#AudioTrack:fr"
                                                 << "1080"
                                                 << "video"
                                                 << "en";
}

void TestLinkHelpers::batchRefusesFieldMarks()
{
    QFETCH(QString, url);
    QFETCH(QString, quality);
    QFETCH(QString, type);
    QFETCH(QString, subtitle);

    QCOMPARE(make_batch_parse_param_for_url(url, quality, type, subtitle), QString());

    // The sent form refuses the same marks in the audio-track language, and anything that is not a stored form.
    const QString stored = make_batch_parse_param_for_url("https://v.example/1", "720", "video", "none");
    QCOMPARE(make_batch_parse_send_text(stored, 7, "fr\"param*8"), QString());
    QCOMPARE(make_batch_parse_send_text(stored, 7, "fr#audiotrack:de"), QString());
    QCOMPARE(make_batch_parse_send_text(stored + "7", 7, "fr"), QString());
    QCOMPARE(make_batch_parse_send_text(QString(), 7, QString()), QString());
}

void TestLinkHelpers::listRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("mixed");

    QTest::newRow("playlist") << kPlaylist1 << true << false;
    QTest::newRow("playlist without list") << "https://www.youtube.com/playlist" << false << false;
    QTest::newRow("video") << kSingle << false << false;
    QTest::newRow("video in a list") << kMixed << false << true;
    QTest::newRow("short link in a list") << "https://youtu.be/abc?list=PL9" << false << true;
    QTest::newRow("www link in a list") << "www.youtube.com/watch?v=a&list=PL9" << false << true;
    QTest::newRow("handle channel") << "https://www.youtube.com/@someone/videos" << true << false;
    QTest::newRow("channel id") << "https://www.youtube.com/channel/UC123" << true << false;
    QTest::newRow("legacy channel") << "https://m.youtube.com/c/someone" << true << false;
    QTest::newRow("hashtag page") << "https://www.youtube.com/hashtag/cats" << true << false;
    QTest::newRow("tiktok account") << "https://www.tiktok.com/@user" << true << false;
    QTest::newRow("tiktok video") << "https://www.tiktok.com/@user/video/1?list=x" << false << true;
    QTest::newRow("tiktok photo") << "https://www.tiktok.com/@user/photo/1" << false << false;
    QTest::newRow("tiktok tag") << "https://www.tiktok.com/tag/cats" << true << false;
    QTest::newRow("album set") << "https://soundcloud.com/artist/sets/album" << true << false;
    QTest::newRow("tag page elsewhere") << "https://www.instagram.com/explore/tags/cats/" << true << false;
    QTest::newRow("plain page") << "https://example.com/article/1" << false << false;
    QTest::newRow("front page") << "https://www.youtube.com/" << false << false;
    QTest::newRow("not a link") << "playlist?list=PL1" << false << false;
}

void TestLinkHelpers::listRule()
{
    QFETCH(QString, url);
    QFETCH(bool, list);
    QFETCH(bool, mixed);

    QCOMPARE(is_list_page_link(url), list);
    QCOMPARE(is_video_in_list_link(url), mixed);
}

QTEST_GUILESS_MAIN(TestLinkHelpers)
#include "TestLinkHelpers.moc"
