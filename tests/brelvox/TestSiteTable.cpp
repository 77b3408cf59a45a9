// The URL tests of the engine's C interface: supported sites, list pages, videos inside lists, login cookies.

#include "support/TestEnvironment.h"

#include <QTest>

#include <brelvox.h>

// Data-driven checks of the engine's C address predicates and cookie matcher; each row gives an
// input and the answer every function must give for it.
class TestSiteTable : public QObject
{
    Q_OBJECT

public:
    // QTest calls this before it builds the application object, so the shared test environment is
    // set up before any engine call.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void urlTests_data();
    void urlTests();
    void loginCookies_data();
    void loginCookies();
};

void TestSiteTable::urlTests_data()
{
    // The three bool columns are the expected answers of the three predicates in urlTests, in the
    // order they are compared there.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("videoInList");

    QTest::newRow("video") << "https://www.youtube.com/watch?v=abc" << true << false << false;
    // A video address carrying a list is not itself a list page; only the third predicate answers
    // true for it.
    QTest::newRow("video in a playlist") << "https://www.youtube.com/watch?v=abc&list=PL1" << true << false << true;
    QTest::newRow("short link in a playlist") << "https://youtu.be/abc?list=PL1" << true << false << true;
    // Without a scheme the address is not a supported site, yet the video-in-list answer still
    // holds: the two checks are judged apart.
    QTest::newRow("pasted without a scheme") << "www.youtube.com/watch?v=abc&list=PL1" << false << false << true;
    QTest::newRow("playlist without a scheme") << "youtube.com/playlist?list=PL1" << false << true << false;
    QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1" << true << true << false;
    QTest::newRow("channel") << "https://www.youtube.com/@someone" << true << true << false;
    // The added query parameter makes the same video-in-list address count as a list page too, so
    // all three answers are true.
    QTest::newRow("whole list asked for")
        << "https://www.youtube.com/watch?v=a&list=PL1&VellumcrestList=1" << true << true << true;
    QTest::newRow("tiktok account") << "https://www.tiktok.com/@someone" << true << true << false;
    QTest::newRow("tiktok video") << "https://www.tiktok.com/@someone/video/123" << true << false << false;
    QTest::newRow("tiktok tag") << "https://www.tiktok.com/tag/cats" << true << true << false;
    QTest::newRow("soundcloud set") << "https://soundcloud.com/artist/sets/album" << true << true << false;
    QTest::newRow("soundcloud track") << "https://soundcloud.com/artist/song" << true << false << false;
    // The host only ends with a supported name, and that is not enough to match.
    QTest::newRow("look-alike host") << "https://notyoutube.com/playlist?list=PL1" << false << false << false;
    QTest::newRow("other site") << "https://example.org/video.mp4" << false << false << false;
    // A supported host under a non-web scheme is refused by all three predicates.
    QTest::newRow("not a web address") << "ftp://www.youtube.com/x" << false << false << false;
    QTest::newRow("plain text") << "cats and dogs" << false << false << false;
}

void TestSiteTable::urlTests()
{
    QFETCH(QString, url);
    QFETCH(bool, supported);
    QFETCH(bool, list);
    QFETCH(bool, videoInList);
    // The UTF-8 copy is held in a named array so its pointer stays valid across all three calls.
    const QByteArray bytes = url.toUtf8();
    QCOMPARE(isUrlInSupportedSites(bytes.constData()), supported);
    QCOMPARE(isSearchlistUrl(bytes.constData()), list);
    QCOMPARE(isSearchMixedUlr(bytes.constData()), videoInList);
}

void TestSiteTable::loginCookies_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("cookie");
    QTest::addColumn<bool>("matched");
    // Each row pairs a site as a host or domain with a cookie name; matched is true only for a
    // login cookie of that same site.
    QTest::newRow("host") << "www.youtube.com"
                          << "LOGIN_INFO" << true;
    QTest::newRow("bare domain") << ".instagram.com"
                                 << "sessionid" << true;
    QTest::newRow("short-link host") << "youtu.be"
                                     << "SID" << true;
    QTest::newRow("other cookie") << "www.youtube.com"
                                  << "PREF" << false;
    // A login cookie name of one site does not match under another site's host.
    QTest::newRow("name of another site") << "www.tiktok.com"
                                          << "LOGIN_INFO" << false;
    QTest::newRow("unknown site") << "example.org"
                                  << "sessionid" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestSiteTable::loginCookies()
{
    QFETCH(QString, site);
    QFETCH(QString, cookie);
    QFETCH(bool, matched);
    // The temporary arrays from toUtf8 live until the end of this full expression, so both
    // pointers stay valid for the call.
    QCOMPARE(isLoginCookiesTagMatched(site.toUtf8().constData(), cookie.toUtf8().constData()), matched);
}

QTEST_GUILESS_MAIN(TestSiteTable)
#include "TestSiteTable.moc"
