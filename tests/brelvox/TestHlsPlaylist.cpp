// HLS playlists: masters with variants and renditions, media playlists with segments, and hostile input.

#include "parse/HlsPlaylist.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QTest>

using brelvox::HlsPlaylist;

class TestHlsPlaylist : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void masterWithRenditions();
    void mediaPlaylist();
    void malformed_data();
    void malformed();
};

void TestHlsPlaylist::masterWithRenditions()
{
    const QByteArray text =
        "#EXTM3U\n"
        "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English, original\",LANGUAGE=\"en\","
        "DEFAULT=YES,URI=\"audio/en.m3u8\"\n"
        "#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"Deutsch\",LANGUAGE=\"de\",URI=\"subs/de.m3u8\"\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360,CODECS=\"avc1.4d401e,mp4a.40.2\",AUDIO=\"aud\"\n"
        "low/index.m3u8\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=2500000,RESOLUTION=1280x720,AUDIO=\"aud\"\n"
        "https://cdn.example/high/index.m3u8?token=1\n";
    const HlsPlaylist playlist = HlsPlaylist::parse(text, QStringLiteral("https://v.example/show/master.m3u8"));
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    QVERIFY(playlist.isMaster);
    QCOMPARE(playlist.variants.size(), 2);
    QCOMPARE(playlist.variants.at(0).url, QStringLiteral("https://v.example/show/low/index.m3u8"));
    QCOMPARE(playlist.variants.at(0).height, 360);
    QCOMPARE(playlist.variants.at(0).codecs, QStringLiteral("avc1.4d401e,mp4a.40.2"));
    QCOMPARE(playlist.variants.at(1).url, QStringLiteral("https://cdn.example/high/index.m3u8?token=1"));
    QCOMPARE(playlist.variants.at(1).audioGroup, QStringLiteral("aud"));
    QCOMPARE(playlist.renditions.size(), 2);
    // A quoted attribute may hold a comma.
    QCOMPARE(playlist.renditions.at(0).name, QStringLiteral("English, original"));
    QVERIFY(playlist.renditions.at(0).isDefault);
    QCOMPARE(playlist.renditions.at(1).url, QStringLiteral("https://v.example/show/subs/de.m3u8"));
}

void TestHlsPlaylist::mediaPlaylist()
{
    const QByteArray text = "\xEF\xBB\xBF#EXTM3U\r\n#EXT-X-TARGETDURATION:4\r\n#EXT-X-MEDIA-SEQUENCE:7\r\n"
                            "#EXT-X-MAP:URI=\"init.mp4\"\r\n"
                            "#EXTINF:4.0,\r\nseg7.m4s\r\n"
                            "#EXTINF:3.5,title\r\n#EXT-X-BYTERANGE:1000@0\r\nall.m4s\r\n"
                            "#EXTINF:2,\r\n#EXT-X-BYTERANGE:500\r\nall.m4s\r\n"
                            "#EXT-X-ENDLIST\r\n";
    const HlsPlaylist playlist = HlsPlaylist::parse(text, QStringLiteral("http://127.0.0.1:1/a/b.m3u8"));
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    QVERIFY(!playlist.isMaster);
    QVERIFY(playlist.ended);
    QCOMPARE(playlist.initUrl, QStringLiteral("http://127.0.0.1:1/a/init.mp4"));
    QCOMPARE(playlist.segments.size(), 3);
    QCOMPARE(playlist.segments.at(0).sequence, qint64(7));
    QCOMPARE(playlist.segments.at(1).byteOffset, qint64(0));
    // A range without an offset continues where the previous one ended.
    QCOMPARE(playlist.segments.at(2).byteOffset, qint64(1000));
    QCOMPARE(playlist.segments.at(2).byteLength, qint64(500));
    QCOMPARE(playlist.totalDuration(), 9.5);

    const HlsPlaylist live =
        HlsPlaylist::parse("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na.ts\n", QStringLiteral("http://h/x.m3u8"));
    QVERIFY(live.valid);
    QVERIFY(!live.ended);
}

void TestHlsPlaylist::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QByteArray many = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    for (int i = 0; i < 200; ++i) {
        many += "#EXTINF:1,\ns.ts\n";
    }
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i) {
        garbage[i] = char((i * 131 + 7) % 256);
    }
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("html page") << QByteArray("<html><body>hi</body></html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << QByteArray("#EXTM3U\n");
    QTest::newRow("negative duration") << QByteArray("#EXTM3U\n#EXTINF:-5,\na.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("huge duration") << QByteArray("#EXTM3U\n#EXTINF:1e300,\na.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("bad byte range") << QByteArray("#EXTM3U\n#EXTINF:1,\n#EXT-X-BYTERANGE:abc\na.ts\n");
    QTest::newRow("range without start") << QByteArray("#EXTM3U\n#EXTINF:1,\n#EXT-X-BYTERANGE:10\na.ts\n");
    QTest::newRow("segment outside the web") << QByteArray("#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n");
    QTest::newRow("master without variants") << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n");
    QTest::newRow("master and media mixed")
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n#EXTINF:1,\na.ts\n");
    QTest::newRow("more segments than allowed") << many;
    // Numbers that would overflow when segments are counted or ranges added up.
    QTest::newRow("duration not a number") << QByteArray("#EXTM3U\n#EXTINF:nan,\na.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("media sequence at the top of the range")
        << QByteArray("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:9223372036854775807\n#EXTINF:1,\na.ts\n#EXTINF:1,\nb.ts\n");
    QTest::newRow("negative media sequence") << QByteArray("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:-3\n#EXTINF:1,\na.ts\n");
    QTest::newRow("byte range ending past the largest offset")
        << QByteArray("#EXTM3U\n#EXTINF:1,\n#EXT-X-BYTERANGE:9223372036854775807@9223372036854775807\na.ts\n"
                      "#EXTINF:1,\n#EXT-X-BYTERANGE:10\na.ts\n");
}

void TestHlsPlaylist::malformed()
{
    QFETCH(QByteArray, text);
    QElapsedTimer clock;
    clock.start();
    const HlsPlaylist playlist = HlsPlaylist::parse(text, QStringLiteral("http://127.0.0.1:1/p.m3u8"), 100);
    QVERIFY(!playlist.valid);
    QVERIFY(!playlist.error.isEmpty());
    QVERIFY(clock.elapsed() < 1000);
}

QTEST_GUILESS_MAIN(TestHlsPlaylist)
#include "TestHlsPlaylist.moc"
