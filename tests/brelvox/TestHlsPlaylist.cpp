// HLS playlists: masters with variants and renditions, media playlists with segments, and hostile input.

#include "parse/HlsPlaylist.h"
#include "support/BoundedChild.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QTest>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <limits>
#include <thread>

using brelvox::HlsPlaylist;

// Each slot runs as one Qt test; a slot named with a _data suffix fills the rows that its twin of
// the same name reads back with QFETCH, once per row.
class TestHlsPlaylist : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it builds the application object, so the test environment is set
    // up before any slot runs.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void masterWithRenditions();
    void mediaPlaylist();
    void servedAsWritten_data();
    void servedAsWritten();
    void forgivenAsPlayersDo_data();
    void forgivenAsPlayersDo();
    void variantBandwidth_data();
    void variantBandwidth();
    void importedVariables();
    void headersKeysAndGaps();
    void keyMethods_data();
    void keyMethods();
    void malformed_data();
    void malformed();
    void longPlaylistAddress_data();
    void longPlaylistAddress();
    void raisedStopFlagEndsTheParse_data();
    void raisedStopFlagEndsTheParse();
    void stopFlagRaisedWithinOneLine();
};

namespace
{

// A playlist address of `length` characters: a folder of that much less its file name.
QString addressOfLength(int length)
{
    // The head is 19 characters and the file name is 7. For length 40 the folder is 40 - 19 - 7 =
    // 14 x's, so the whole address is 40 characters. For 16000 the folder is 15974 x's.
    const QString head = QStringLiteral("http://127.0.0.1:1/");
    const QString file = QStringLiteral("/p.m3u8");
    // qMax keeps at least one x in the folder. Below 27 characters the address therefore comes out
    // longer than asked.
    return head + QString(qMax(1, length - head.size() - file.size()), QLatin1Char('x')) + file;
}

// A media playlist of `count` segments, each with what `entry` says in front of it: "segment" (a relative address
// alone), "key" (a key of a relative address, the segment absolute) or "header" (a header of a relative address,
// two taking turns so that each one counts, the segment absolute).
QByteArray playlistOf(int count, const QByteArray &entry)
{
    // Each segment lasts one second, matching the target duration.
    QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    for (int i = 0; i < count; ++i) {
        // The relative address "a" resolves against the playlist address, so every segment copies
        // the whole folder.
        if (entry == "segment") {
            text += "#EXTINF:1,\na\n";
        } else if (entry == "key") {
            // The key address "k" is relative while the segment is absolute. Only the keys grow
            // with the playlist address here.
            text += "#EXT-X-KEY:METHOD=AES-128,URI=\"k\"\n#EXTINF:1,\nhttp://127.0.0.1:1/a\n";
        } else {
            // Any entry other than "segment" or "key" lands here. The header alternates between m0
            // and m1, so no header repeats the one before it.
            text += (i % 2 ? "#EXT-X-MAP:URI=\"m1\"\n" : "#EXT-X-MAP:URI=\"m0\"\n")
                + QByteArray("#EXTINF:1,\nhttp://127.0.0.1:1/a\n");
        }
    }
    // The end marker makes the playlist finished rather than live.
    return text + "#EXT-X-ENDLIST\n";
}

// Turns a parse into a string that can be compared. Three segments give "read 3 segments"; a
// refusal gives "refused: " followed by the error. A master has no segments, so it reads as "read
// 0 segments".
QByteArray answerOf(const HlsPlaylist &playlist)
{
    // Only the error is shown when the parse is refused; segments are not counted then.
    return playlist.valid ? "read " + QByteArray::number(playlist.segments.size()) + " segments"
                          : "refused: " + playlist.error.toUtf8();
}

// An ordinary media playlist of at least `size` bytes. What hostile playlists may cost is a multiple of what reading
// one of these of their size costs, measured in the same process: the sanitizers and a busy machine weigh on both
// alike.
QByteArray ordinaryPlaylist(int size)
{
    QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n";
    // The loop stops once size is reached. The result is therefore up to one entry plus the end
    // marker longer than asked.
    for (int i = 0; text.size() < size; ++i) {
        text += "#EXTINF:4.000,\nseg-" + QByteArray::number(i) + ".ts\n";
    }
    return text + "#EXT-X-ENDLIST\n";
}

} // namespace

// Checks that variant and rendition addresses resolve against the master's folder. Relative ones
// become absolute, and absolute ones keep their query.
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
    // The address passed here is what relative addresses resolve against. "low/index.m3u8" against
    // .../show/master.m3u8 gives .../show/low/index.m3u8.
    const HlsPlaylist playlist = HlsPlaylist::parse(text, QStringLiteral("https://v.example/show/master.m3u8"));
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    QVERIFY(playlist.isMaster);
    QCOMPARE(playlist.variants.size(), 2);
    QCOMPARE(playlist.variants.at(0).url, QStringLiteral("https://v.example/show/low/index.m3u8"));
    // Height is the second number of RESOLUTION=640x360.
    QCOMPARE(playlist.variants.at(0).height, 360);
    QCOMPARE(playlist.variants.at(0).codecs, QStringLiteral("avc1.4d401e,mp4a.40.2"));
    QCOMPARE(playlist.variants.at(1).url, QStringLiteral("https://cdn.example/high/index.m3u8?token=1"));
    QCOMPARE(playlist.variants.at(1).audioGroup, QStringLiteral("aud"));
    // Renditions keep their order in the text: audio first, then subtitles.
    QCOMPARE(playlist.renditions.size(), 2);
    // A quoted attribute may hold a comma.
    QCOMPARE(playlist.renditions.at(0).name, QStringLiteral("English, original"));
    QVERIFY(playlist.renditions.at(0).isDefault);
    QCOMPARE(playlist.renditions.at(1).url, QStringLiteral("https://v.example/show/subs/de.m3u8"));
}

void TestHlsPlaylist::mediaPlaylist()
{
    // The text opens with a UTF-8 byte-order mark and ends its lines with CRLF. Both must be read
    // like plain LF text.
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
    QCOMPARE(playlist.maps.size(), 1);
    QCOMPARE(playlist.maps.at(0).url, QStringLiteral("http://127.0.0.1:1/a/init.mp4"));
    // A header applies to every segment after it until another one appears, so the last segment
    // still points at header 0.
    QCOMPARE(playlist.segments.at(2).map, 0);
    QCOMPARE(playlist.segments.size(), 3);
    // The first segment takes the media sequence 7; each later segment adds one.
    QCOMPARE(playlist.segments.at(0).sequence, qint64(7));
    QCOMPARE(playlist.segments.at(1).byteOffset, qint64(0));
    // A range without an offset continues where the previous one ended.
    QCOMPARE(playlist.segments.at(2).byteOffset, qint64(1000));
    // The length comes from the number before "@"; the offset is carried over from the range
    // before.
    QCOMPARE(playlist.segments.at(2).byteLength, qint64(500));
    // 4.0 + 3.5 + 2 = 9.5 seconds.
    QCOMPARE(playlist.totalDuration(), 9.5);

    // Without the end marker the playlist is live, so ended stays false, and it is still valid.
    const HlsPlaylist live =
        HlsPlaylist::parse("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na.ts\n", QStringLiteral("http://h/x.m3u8"));
    QVERIFY(live.valid);
    QVERIFY(!live.ended);
}

void TestHlsPlaylist::servedAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("url");
    // Rows are kept to what sniffing and parsing must both accept. Each row names the first
    // address the parse is expected to produce.
    QTest::addColumn<int>("count"); // segments, or variants of a master
    QTest::addColumn<QString>("firstUrl");

    const QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\na.ts\n#EXTINF:2,\nb.ts\n#EXT-X-ENDLIST\n";
    const QString url = QStringLiteral("http://127.0.0.1:1/p/list.m3u8");
    // Blank lines, including ones holding only spaces, tabs or CR, may come before the header.
    QTest::newRow("blank lines before the header") << "\n\n \t\r\n" + media << url << 2 << "http://127.0.0.1:1/p/a.ts";
    QTest::newRow("byte-order mark and blank lines")
        << "\xEF\xBB\xBF\r\n\r\n" + media << url << 2 << "http://127.0.0.1:1/p/a.ts";
    // 300 empty lines, so skipping them must not stop after a handful.
    QTest::newRow("a long run of blank lines")
        << QByteArray(300, '\n') + media << url << 2 << "http://127.0.0.1:1/p/a.ts";
    // Variables are replaced in the header's URI and in the segment line. This is the only row
    // with a header, which servedAsWritten checks separately.
    QTest::newRow("defined variables") << QByteArray(
        "#EXTM3U\n#EXT-X-DEFINE:NAME=\"host\",VALUE=\"https://cdn.example\"\n"
        "#EXT-X-DEFINE:NAME=\"q_1\",VALUE=\"hd\"\n#EXT-X-TARGETDURATION:2\n"
        "#EXT-X-MAP:URI=\"{$host}/{$q_1}/init.mp4\"\n#EXTINF:2,\n{$host}/{$q_1}/a.m4s\n#EXT-X-ENDLIST\n")
                                       << url << 1 << "https://cdn.example/hd/a.m4s";
    // QUERYPARAM takes its value from the playlist address's query. The value stays
    // percent-encoded, so "abc%20d" comes out unchanged.
    QTest::newRow("variable from the address's query")
        << QByteArray("#EXTM3U\n#EXT-X-DEFINE:QUERYPARAM=\"token\"\n#EXT-X-TARGETDURATION:2\n"
                      "#EXTINF:2,\na.ts?token={$token}\n#EXT-X-ENDLIST\n")
        << QStringLiteral("http://127.0.0.1:1/p/list.m3u8?token=abc%20d") << 1
        << "http://127.0.0.1:1/p/a.ts?token=abc%20d";
    // Two things here are not replaced. {$title} sits in the segment's title, and "not a name"
    // holds spaces. The address keeps the text with {, space and } percent-encoded as %7B, %20 and
    // %7D.
    QTest::newRow("text that only looks like a variable") << QByteArray(
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,The {$title} show\na.ts?x={$not a name}\n"
        "#EXT-X-ENDLIST\n") << url << 1 << "http://127.0.0.1:1/p/a.ts?x=%7B$not%20a%20name%7D";
    // A target duration tag does not turn a master into a media playlist.
    QTest::newRow("target duration in a master")
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXT-X-STREAM-INF:BANDWIDTH=100000\nlow.m3u8\n"
                      "#EXT-X-STREAM-INF:BANDWIDTH=200000\nhigh.m3u8\n")
        << url << 2 << "http://127.0.0.1:1/p/low.m3u8";
    QTest::newRow("master with variables")
        << QByteArray("#EXTM3U\n#EXT-X-DEFINE:NAME=\"v\",VALUE=\"variant\"\n#EXT-X-STREAM-INF:BANDWIDTH=1\n{$v}.m3u8\n")
        << url << 1 << "http://127.0.0.1:1/p/variant.m3u8";
    // U+FEFF is a character of the line it opens (resolved as any other), except as the playlist's first bytes.
    QTest::newRow("U+FEFF opening a segment's line") << QByteArray(
        "\xEF\xBB\xBF#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n\xEF\xBB\xBF\xEF\xBB\xBF"
        "a.ts\n#EXT-X-ENDLIST\n") << url << 1 << "http://127.0.0.1:1/p/%EF%BB%BF%EF%BB%BFa.ts";
    // The mark opening the variant line is kept and encoded as %EF%BB%BF, not stripped.
    QTest::newRow("U+FEFF opening a variant's line")
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n\xEF\xBB\xBFv.m3u8\n") << url << 1
        << "http://127.0.0.1:1/p/%EF%BB%BFv.m3u8";
    // A live playlist may have no segments yet. The empty first address matches the default
    // segment that value(0) returns.
    QTest::newRow("live playlist without segments yet")
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:4\n") << url << 0 << "";
}

void TestHlsPlaylist::servedAsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, url);
    QFETCH(int, count);
    QFETCH(QString, firstUrl);
    // Sniffing must accept each row before the full parse is tried.
    QVERIFY(HlsPlaylist::looksLikePlaylist(text));
    const HlsPlaylist playlist = HlsPlaylist::parse(text, url);
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    // count means variants for a master and segments otherwise, so the check follows what the
    // parse found.
    if (playlist.isMaster) {
        QCOMPARE(playlist.variants.size(), count);
        QCOMPARE(playlist.variants.first().url, firstUrl);
    } else {
        QCOMPARE(playlist.segments.size(), count);
        // value(0) rather than at(0): with no segments it returns a default segment instead of
        // indexing past the end.
        QCOMPARE(playlist.segments.value(0).url, firstUrl);
    }
    // Only the defined-variables row has a header, so only that row's expected address is written
    // here.
    if (!playlist.maps.isEmpty()) {
        QCOMPARE(playlist.maps.first().url, QStringLiteral("https://cdn.example/hd/init.mp4"));
    }
}

void TestHlsPlaylist::forgivenAsPlayersDo_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("firstSequence");
    QTest::addColumn<int>("maps");

    const QByteArray segments = "#EXTINF:2,\na.ts\n#EXTINF:2,\nb.ts\n#EXT-X-ENDLIST\n";
    const QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + segments;
    // Lines starting with "#" that are not tags are skipped before the header, unlike a real tag
    // there, which malformed_data refuses.
    QTest::newRow("comment lines before the header") << "# made by a packager\n#\n" + media << qint64(0) << 0;
    QTest::newRow("comments and blank lines before the header")
        << "\xEF\xBB\xBF\n# one\r\n\n  # two\n\n" + media << qint64(0) << 0;
    // Each value is unusable: empty, not a number, negative, or so large that the second segment
    // would need one more than the largest qint64. The parse falls back to 0 rather than refusing.
    for (const char *sequence : {"", "x7", "-3", "9223372036854775807"}) {
        QTest::addRow("media sequence \"%s\" read as 0", sequence)
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray(sequence) + "\n" + segments
            << qint64(0) << 0;
    }
    // With 41 the segments are numbered 41 and 42.
    QTest::newRow("usable media sequence")
        << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:41\n" + segments << qint64(41) << 0;
    // A header without URI is dropped, so no header is counted and the segments point at none.
    QTest::newRow("header tag without an address ignored")
        << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MAP:BYTERANGE=\"10@0\"\n" + segments << qint64(0) << 0;
    QTest::newRow("header tag with an address")
        << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MAP:URI=\"init.mp4\"\n" + segments << qint64(0) << 1;
}

void TestHlsPlaylist::forgivenAsPlayersDo()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, firstSequence);
    QFETCH(int, maps);
    QVERIFY(HlsPlaylist::looksLikePlaylist(text));
    const HlsPlaylist playlist = HlsPlaylist::parse(text, QStringLiteral("http://127.0.0.1:1/p/list.m3u8"));
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    QCOMPARE(playlist.segments.size(), 2);
    QCOMPARE(playlist.segments.at(0).url, QStringLiteral("http://127.0.0.1:1/p/a.ts"));
    QCOMPARE(playlist.segments.at(0).sequence, firstSequence);
    QCOMPARE(playlist.segments.at(1).sequence, firstSequence + 1);
    QCOMPARE(playlist.maps.size(), maps);
    // maps - 1 is -1 when no header was kept, the index that marks a segment without one, and 0
    // when one was kept.
    QCOMPARE(playlist.segments.at(0).map, maps - 1);
}

void TestHlsPlaylist::variantBandwidth_data()
{
    QTest::addColumn<QByteArray>("bandwidth");
    QTest::addColumn<qint64>("expected");
    // Bandwidth is read as a number and then cut to an integer. "1280000.75" gives 1280000, and
    // "1.5e6" gives 1500000.
    QTest::newRow("integer") << QByteArray("1280000") << qint64(1280000);
    QTest::newRow("decimal") << QByteArray("1280000.75") << qint64(1280000);
    QTest::newRow("exponent") << QByteArray("1.5e6") << qint64(1500000);
    // Negative and non-numeric values give 0 rather than a refusal.
    QTest::newRow("negative") << QByteArray("-5") << qint64(0);
    QTest::newRow("not a number") << QByteArray("fast") << qint64(0);
    // Values beyond the 64-bit range are clamped to the largest qint64.
    QTest::newRow("beyond 64 bits") << QByteArray("1e300") << std::numeric_limits<qint64>::max();
}

void TestHlsPlaylist::variantBandwidth()
{
    QFETCH(QByteArray, bandwidth);
    QFETCH(qint64, expected);
    const HlsPlaylist playlist =
        HlsPlaylist::parse("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=" + bandwidth + ",CODECS=\"avc1.64001f\"\nv.m3u8\n",
            QStringLiteral("http://h/m.m3u8"));
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    // value(0) gives a default variant if none was read, so a failure shows as a wrong value
    // rather than a crash.
    QCOMPARE(playlist.variants.value(0).bandwidth, expected);
    // CODECS follows BANDWIDTH, so this shows the odd bandwidth left the rest of the attribute
    // list readable.
    QCOMPARE(playlist.variants.value(0).codecs, QStringLiteral("avc1.64001f"));
}

void TestHlsPlaylist::importedVariables()
{
    const HlsPlaylist master = HlsPlaylist::parse(
        "#EXTM3U\n#EXT-X-DEFINE:NAME=\"cdn\",VALUE=\"https://cdn.example/x\"\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n",
        QStringLiteral("http://h/m.m3u8"));
    QVERIFY2(master.valid, qPrintable(master.error));
    // The master's defines stay readable after the parse, so they can be handed on to its media
    // playlists.
    QCOMPARE(master.variables.value(QStringLiteral("cdn")), QStringLiteral("https://cdn.example/x"));

    const QByteArray media = "#EXTM3U\n#EXT-X-DEFINE:IMPORT=\"cdn\"\n#EXT-X-TARGETDURATION:2\n"
                             "#EXTINF:2,\n{$cdn}/a.ts\n#EXT-X-ENDLIST\n";
    // The fourth argument supplies variables for IMPORT. The third is the limit that also appears
    // as 100 in malformed, where 200 segments are refused.
    const HlsPlaylist imported = HlsPlaylist::parse(media, QStringLiteral("http://h/v.m3u8"), 100, master.variables);
    QVERIFY2(imported.valid, qPrintable(imported.error));
    QCOMPARE(imported.segments.value(0).url, QStringLiteral("https://cdn.example/x/a.ts"));
    // Read on its own, the media playlist names a variable nobody defined.
    QVERIFY(!HlsPlaylist::parse(media, QStringLiteral("http://h/v.m3u8")).valid);
}

void TestHlsPlaylist::headersKeysAndGaps()
{
    // Two headers (the stream changes its encoding half-way), a key that changes and is switched off, and a gap.
    const QByteArray text = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MEDIA-SEQUENCE:20\n"
                            "#EXT-X-MAP:URI=\"init-a.mp4\"\n"
                            "#EXTINF:4,\na1.m4s\n"
                            "#EXT-X-KEY:METHOD=AES-128,URI=\"keys/1.bin\",IV=0x000102030405060708090A0B0C0D0E0F\n"
                            "#EXTINF:4,\na2.m4s\n"
                            "#EXT-X-GAP\n#EXTINF:4,\na3.m4s\n"
                            "#EXT-X-KEY:METHOD=AES-128,URI=\"keys/2.bin\"\n"
                            "#EXT-X-MAP:URI=\"init-b.mp4\",BYTERANGE=\"700@100\"\n"
                            "#EXTINF:4,\nb1.m4s\n"
                            "#EXT-X-KEY:METHOD=NONE\n"
                            "#EXTINF:2.5,\nb2.m4s\n#EXT-X-ENDLIST\n";
    // The second key has no IV, and the header init-b.mp4 that follows it falls under that key.
    const HlsPlaylist playlist = HlsPlaylist::parse(text, QStringLiteral("https://h.example/s/p.m3u8"));
    QVERIFY2(!playlist.valid, "a header enciphered with a key without IV is refused");

    QByteArray withIv = text;
    // Giving the second key an IV is the only change, so the parse must now succeed.
    withIv.replace("URI=\"keys/2.bin\"", "URI=\"keys/2.bin\",IV=0xFF");
    const HlsPlaylist fine = HlsPlaylist::parse(withIv, QStringLiteral("https://h.example/s/p.m3u8"));
    QVERIFY2(fine.valid, qPrintable(fine.error));
    QVERIFY(!fine.unsupportedEncryption);
    QCOMPARE(fine.segments.size(), 5);
    // 4 + 4 + 4 + 4 + 2.5 = 18.5 seconds; the gap segment still counts toward the total.
    QCOMPARE(fine.totalDuration(), 18.5);

    QCOMPARE(fine.maps.size(), 2);
    QCOMPARE(fine.maps.at(0).url, QStringLiteral("https://h.example/s/init-a.mp4"));
    // The first header comes before any key, so its key index is -1. The second header follows
    // keys/2.bin, so its index is 1.
    QCOMPARE(fine.maps.at(0).key, -1);
    QCOMPARE(fine.maps.at(1).url, QStringLiteral("https://h.example/s/init-b.mp4"));
    // BYTERANGE="700@100" means 700 bytes starting at offset 100.
    QCOMPARE(fine.maps.at(1).byteOffset, qint64(100));
    QCOMPARE(fine.maps.at(1).byteLength, qint64(700));
    QCOMPARE(fine.maps.at(1).key, 1);

    QCOMPARE(fine.keys.size(), 2);
    QCOMPARE(fine.keys.at(0).url, QStringLiteral("https://h.example/s/keys/1.bin"));
    QCOMPARE(fine.keys.at(0).iv, QByteArray::fromHex("000102030405060708090A0B0C0D0E0F"));
    // A short IV is a number: zeros in front.
    QCOMPARE(fine.keys.at(1).iv, QByteArray::fromHex("000000000000000000000000000000FF"));

    const QList<int> maps{fine.segments.at(0).map,
        fine.segments.at(1).map,
        fine.segments.at(2).map,
        fine.segments.at(3).map,
        fine.segments.at(4).map};
    // The first three segments come before init-b.mp4 and use header 0; the last two use header 1.
    QCOMPARE(maps, (QList<int>{0, 0, 0, 1, 1}));
    const QList<int> keys{fine.segments.at(0).key,
        fine.segments.at(1).key,
        fine.segments.at(2).key,
        fine.segments.at(3).key,
        fine.segments.at(4).key};
    // a1 precedes any key. a2 and a3 use key 0, and b1 uses key 1. METHOD=NONE switches keys off
    // for b2 without adding an entry, which is why keys holds only two.
    QCOMPARE(keys, (QList<int>{-1, 0, 0, 1, -1}));
    const QList<bool> gaps{fine.segments.at(0).gap,
        fine.segments.at(1).gap,
        fine.segments.at(2).gap,
        fine.segments.at(3).gap,
        fine.segments.at(4).gap};
    QCOMPARE(gaps, (QList<bool>{false, false, true, false, false}));
    // The sequence starts at 20, and the gap segment still takes its number, so b1 is 20 + 3 = 23.
    QCOMPARE(fine.segments.at(3).sequence, qint64(23));
}

void TestHlsPlaylist::keyMethods_data()
{
    QTest::addColumn<QByteArray>("keyTags");
    QTest::addColumn<bool>("unsupported");
    QTest::addColumn<int>("keys");

    // Each row places its key tags before a single segment. keys is how many usable keys the parse
    // keeps.
    QTest::newRow("clear key") << QByteArray("#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\"\n") << false << 1;
    QTest::newRow("clear key, named format")
        << QByteArray("#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\",KEYFORMAT=\"identity\",KEYFORMATVERSIONS=\"1\"\n")
        << false << 1;
    // METHOD=NONE adds no key and is not flagged.
    QTest::newRow("no encryption") << QByteArray("#EXT-X-KEY:METHOD=NONE\n") << false << 0;
    // Sample encryption cannot be read here. It is flagged, keeps no key, and the playlist is
    // still valid.
    QTest::newRow("sample encryption") << QByteArray("#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://k\"\n") << true << 0;
    // Even METHOD=AES-128 is flagged when its KEYFORMAT names another scheme.
    QTest::newRow("key of a rights system")
        << QByteArray("#EXT-X-KEY:METHOD=AES-128,URI=\"data:text/plain;base64,AAAA\",KEYFORMAT=\"urn:uuid:edef8ba9\"\n")
        << true << 0;
    // An unreadable key next to a clear AES-128 key is not flagged; the clear key is kept and
    // used.
    QTest::newRow("rights system beside a clear key")
        << QByteArray("#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://k\",KEYFORMAT=\"com.apple.streamingkeydelivery\"\n"
                      "#EXT-X-KEY:METHOD=AES-128,URI=\"k.bin\"\n")
        << false << 1;
}

void TestHlsPlaylist::keyMethods()
{
    QFETCH(QByteArray, keyTags);
    QFETCH(bool, unsupported);
    QFETCH(int, keys);
    const HlsPlaylist playlist =
        HlsPlaylist::parse("#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + keyTags + "#EXTINF:2,\na.ts\n#EXT-X-ENDLIST\n",
            QStringLiteral("http://h/p.m3u8"));
    QVERIFY2(playlist.valid, qPrintable(playlist.error));
    QCOMPARE(playlist.unsupportedEncryption, unsupported);
    QCOMPARE(playlist.keys.size(), keys);
    // keys - 1 is -1 when no key was kept and 0 when one was.
    QCOMPARE(playlist.segments.at(0).key, keys - 1);
}

void TestHlsPlaylist::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    // 200 segments, above the limit of 100 that malformed passes to the parse.
    QByteArray many = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    for (int i = 0; i < 200; ++i) {
        many += "#EXTINF:1,\ns.ts\n";
    }
    // The bytes are computed rather than random, so every run sees the same input.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i) {
        garbage[i] = char((i * 131 + 7) % 256);
    }
    QTest::newRow("binary garbage") << garbage;
    // A real tag before #EXTM3U is refused, unlike the comment lines that forgivenAsPlayersDo
    // accepts.
    QTest::newRow("a tag before the header") << QByteArray("#EXT-X-VERSION:3\n#EXTM3U\n#EXTINF:1,\na.ts\n");
    QTest::newRow("html page") << QByteArray("<html><body>hi</body></html>");
    QTest::newRow("empty") << QByteArray();
    // Refused, while the live row with a target duration in servedAsWritten_data is read. That tag
    // is the only difference.
    QTest::newRow("header only") << QByteArray("#EXTM3U\n");
    // A finished playlist with nothing to fetch.
    QTest::newRow("ended without segments") << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-ENDLIST\n");
    // Gap segments are not fetched, so a finished playlist holding only gaps has nothing to play.
    QTest::newRow("ended with gaps only") << QByteArray(
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-GAP\n#EXTINF:2,\na.ts\n#EXT-X-GAP\n#EXTINF:2,\nb.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("negative duration") << QByteArray("#EXTM3U\n#EXTINF:-5,\na.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("huge duration") << QByteArray("#EXTM3U\n#EXTINF:1e300,\na.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("bad byte range") << QByteArray("#EXTM3U\n#EXTINF:1,\n#EXT-X-BYTERANGE:abc\na.ts\n");
    // With no offset, a range must continue from the previous one, and the first segment has none
    // to continue from.
    QTest::newRow("range without start") << QByteArray("#EXTM3U\n#EXTINF:1,\n#EXT-X-BYTERANGE:10\na.ts\n");
    QTest::newRow("segment outside the web") << QByteArray("#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n");
    // The variant tag is never followed by its address line.
    QTest::newRow("master without variants") << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n");
    QTest::newRow("master and media mixed")
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n#EXTINF:1,\na.ts\n");
    QTest::newRow("more segments than allowed") << many;
    QTest::newRow("undefined variable") << QByteArray("#EXTM3U\n#EXTINF:1,\n{$nowhere}/a.ts\n#EXT-X-ENDLIST\n");
    QTest::newRow("variable defined twice")
        << QByteArray("#EXTM3U\n#EXT-X-DEFINE:NAME=\"a\",VALUE=\"1\"\n"
                      "#EXT-X-DEFINE:NAME=\"a\",VALUE=\"2\"\n#EXTINF:1,\n{$a}.ts\n");
    QTest::newRow("variable missing from the query")
        << QByteArray("#EXTM3U\n#EXT-X-DEFINE:QUERYPARAM=\"token\"\n#EXTINF:1,\na.ts\n");
    QTest::newRow("master importing variables")
        << QByteArray("#EXTM3U\n#EXT-X-DEFINE:IMPORT=\"a\"\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n");
    // One line of about 40 bytes asks for ten copies of a 10,000-character value, 100,000
    // characters in all.
    QTest::newRow("a variable growing a line without end") << "#EXTM3U\n#EXT-X-DEFINE:NAME=\"a\",VALUE=\""
            + QByteArray(10000, 'x') + "\"\n#EXTINF:1,\n" + QByteArray("{$a}").repeated(10) + "\n";
    // A long value copied into each of few segments: what the copies come to is budgeted, not the line alone.
    const QByteArray longValue = "#EXTM3U\n#EXT-X-DEFINE:NAME=\"a\",VALUE=\"" + QByteArray(20000, 'x') + "\"\n";
    // 90 copies of 20,000 characters come to 1.8 million characters from about 22 KB of text.
    QTest::newRow("a long variable in every address")
        << longValue + QByteArray("#EXTINF:1,\n{$a}.ts\n").repeated(90) + "#EXT-X-ENDLIST\n";
    QTest::newRow("a long variable in every key") << longValue
            + QByteArray("#EXT-X-KEY:METHOD=AES-128,URI=\"{$a}\"\n#EXTINF:1,\na.ts\n").repeated(90)
            + "#EXT-X-ENDLIST\n";
    QTest::newRow("key without address") << QByteArray("#EXTM3U\n#EXT-X-KEY:METHOD=AES-128\n#EXTINF:1,\na.ts\n");
    QTest::newRow("IV that is no number")
        << QByteArray("#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=0xZZ\n#EXTINF:1,\na.ts\n");
    // 34 hex digits are 17 bytes, one more than a 16-byte block.
    QTest::newRow("IV longer than a block") << QByteArray(
        "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\",IV=0x" + QByteArray(34, '1') + "\n#EXTINF:1,\na.ts\n");
    QTest::newRow("header outside the web")
        << QByteArray("#EXTM3U\n#EXT-X-MAP:URI=\"file:///etc/passwd\"\n#EXTINF:1,\na.ts\n");
    // Numbers that would overflow when segments are counted or ranges added up.
    QTest::newRow("duration not a number") << QByteArray("#EXTM3U\n#EXTINF:nan,\na.ts\n#EXT-X-ENDLIST\n");
    // The first range reaches past the largest qint64, and the second would continue from that
    // end.
    QTest::newRow("byte range ending past the largest offset")
        << QByteArray("#EXTM3U\n#EXTINF:1,\n#EXT-X-BYTERANGE:9223372036854775807@9223372036854775807\na.ts\n"
                      "#EXTINF:1,\n#EXT-X-BYTERANGE:10\na.ts\n");
}

void TestHlsPlaylist::malformed()
{
    QFETCH(QByteArray, text);
    // Declared outside the measured work so the result can be checked after it.
    HlsPlaylist playlist;
    // Refused after reading at most what it holds: like an ordinary playlist of its size, or of 256 KiB for the
    // small ones (the long variables copied into every address would take gigabytes).
    const QByteArray ordinary = ordinaryPlaylist(qMax(text.size(), 256 * 1024));
    const TestSupport::CostRatio cost = TestSupport::compareThreadCost(
        [&] { playlist = HlsPlaylist::parse(text, QStringLiteral("http://127.0.0.1:1/p.m3u8"), 100); },
        [&] { QVERIFY(HlsPlaylist::parse(ordinary, QStringLiteral("http://127.0.0.1:1/p.m3u8"), 10000000).valid); });
    QVERIFY(!playlist.valid);
    QVERIFY(!playlist.error.isEmpty());
    // The hostile parse may cost at most ten times the ordinary one.
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

// A long playlist address is copied into every address resolved against it: what the copies come to is budgeted,
// so a playlist that would hold gigabytes of them is refused before it is built, while one of many short addresses,
// or of a few long ones, is read.
void TestHlsPlaylist::longPlaylistAddress_data()
{
    QTest::addColumn<int>("addressLength");
    QTest::addColumn<int>("segments");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("answer");

    // A 40-character address times 100,000 segments is about 4 million characters of addresses,
    // which is read. 8,000 times 100,000 is 800 million, which is refused. 16,000 times 3,000 is
    // 48 million, which is read again.
    const QByteArray read = "read 100000 segments";
    const QByteArray refused = "refused: addresses too long";
    QTest::newRow("short address, 100,000 segments") << 40 << 100000 << QByteArray("segment") << read;
    QTest::newRow("8,000 characters, 100,000 segments") << 8000 << 100000 << QByteArray("segment") << refused;
    QTest::newRow("16,000 characters, 100,000 segments") << 16000 << 100000 << QByteArray("segment") << refused;
    QTest::newRow("16,000 characters, 3,000 segments")
        << 16000 << 3000 << QByteArray("segment") << QByteArray("read 3000 segments");
    // In these rows the segments are absolute, so only the keys, or the headers below, copy the
    // long address.
    QTest::newRow("short address, a key per segment") << 40 << 100000 << QByteArray("key") << read;
    QTest::newRow("16,000 characters, a key per segment") << 16000 << 100000 << QByteArray("key") << refused;
    QTest::newRow("short address, a header per segment") << 40 << 100000 << QByteArray("header") << read;
    QTest::newRow("16,000 characters, a header per segment") << 16000 << 100000 << QByteArray("header") << refused;
}

void TestHlsPlaylist::longPlaylistAddress()
{
    QFETCH(int, addressLength);
    QFETCH(int, segments);
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, answer);
    const QByteArray text = playlistOf(segments, entry);
    const QString address = addressOfLength(addressLength);
    // Read, the largest of these holds some 100 MiB of addresses; built whole, the long ones would take gigabytes.
    // Like work: the same playlist at a short address; where the long addresses are read, with each of them
    // written out in it (the same addresses made, from the text).
    const QString shortAddress = addressOfLength(40);
    QByteArray like = text;
    // The rewrite only applies to rows read at a long address, and only "segment" text has lines
    // that are just "a". Each is replaced with its full resolved address, so the reference builds
    // addresses as long from the text itself.
    if (answer.startsWith("read") && addressLength > 40) {
        const QUrl folder(address);
        like.replace("\na\n", "\n" + folder.resolved(QUrl(QStringLiteral("a"))).toString().toUtf8() + "\n");
    }
    // Holds the child's answer, whether it answered, its failure text and its work time, all read
    // after the comparison.
    TestSupport::BoundedChildRun run;
    const TestSupport::CostRatio cost = TestSupport::compareCost(
        [&] {
            // The parse runs through runInBoundedChild. Its answer string is compared below, and
            // its workNs is returned as the measured cost.
            run = TestSupport::runInBoundedChild(512, [&] { return answerOf(HlsPlaylist::parse(text, address)); });
            return run.workNs;
        },
        [&] { return TestSupport::boundedChildCpuNs(512, [&] { HlsPlaylist::parse(like, shortAddress); }); });
    // A child that never answered reports why in run.failure.
    QVERIFY2(run.answered, qPrintable(run.failure));
    QCOMPARE(run.answer, answer);
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

// The engine raises the stop flag when it shuts down: a parse under way ends with "stopped" after a small part of
// the work, however the text is cut into lines (one line of megabytes as much as millions of short ones).
void TestHlsPlaylist::raisedStopFlagEndsTheParse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("url");
    // The answer is checked on the run whose flag stays down, so each row also proves the text
    // parses to its end.
    QTest::addColumn<QByteArray>("answer"); // read without the flag raised

    const QString url = QStringLiteral("http://127.0.0.1:1/p.m3u8");
    QTest::newRow("100,000 short lines") << playlistOf(100000, "segment") << url << QByteArray("read 100000 segments");
    // The refusal happens anyway, so the flag must cut the work short before the address budget is
    // reached.
    QTest::newRow("100,000 short lines at a long address")
        << playlistOf(100000, "segment") << addressOfLength(16000) << QByteArray("refused: addresses too long");
    // 2 × 1024 × 1024 copies of the four bytes "A=1," make one line of 8 MiB inside a master,
    // hence 0 segments.
    QTest::newRow("an attribute list of 8 MiB")
        << "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1," + QByteArray("A=1,").repeated(2 * 1024 * 1024) + "\nv.m3u8\n"
        << url << QByteArray("read 0 segments");
    QTest::newRow("a segment address of 8 MiB")
        << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + QByteArray(8 * 1024 * 1024, 'a') + "\n"
        << url << QByteArray("read 1 segments");
    // Two million four-byte "{$ }" pieces in one line. Read to the end, this is refused for its
    // variables.
    QTest::newRow("a line of 8 MiB like variables")
        << "#EXTM3U\n#EXT-X-DEFINE:NAME=\"v\",VALUE=\"x\"\n#EXT-X-STREAM-INF:BANDWIDTH=1,A=\""
            + QByteArray("{$ }").repeated(2 * 1024 * 1024) + "\"\nv.m3u8\n"
        << url << QByteArray("refused: variables make the playlist too long");
}

void TestHlsPlaylist::raisedStopFlagEndsTheParse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, url);
    QFETCH(QByteArray, answer);
    // stop is never raised and lets the reference parse run through. raised starts up, so the
    // measured parse meets it at its first look.
    std::atomic<bool> stop{false};
    std::atomic<bool> raised{true};
    HlsPlaylist stopped;
    // Like work: the whole parse, which the flag that was never raised lets run to its end.
    const TestSupport::CostRatio cost =
        TestSupport::compareThreadCost([&] { stopped = HlsPlaylist::parse(text, url, 100000, {}, &raised); },
            [&] { QCOMPARE(answerOf(HlsPlaylist::parse(text, url, 100000, {}, &stop)), answer); });
    QCOMPARE(answerOf(stopped), QByteArray("refused: stopped"));
    // Fewer than all of the largest row's 100,000 segments were kept before stopping.
    QVERIFY(stopped.segments.size() < 100000);
    // The stopped parse may take at most a tenth of the whole one.
    QVERIFY2(TestSupport::costWithin(cost, 0.1), qPrintable(cost.describe(0.1)));
}

// The flag raised while the parse is inside one line of megabytes (an attribute list of 8 MiB, two million
// attributes): the parse ends soon after, not at the line's end.
void TestHlsPlaylist::stopFlagRaisedWithinOneLine()
{
    const QByteArray text =
        "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1," + QByteArray("A=1,").repeated(2 * 1024 * 1024) + "\nv.m3u8\n";
    const QString url = QStringLiteral("http://127.0.0.1:1/p.m3u8");
    // Stays -1 until the reference has run. While it is -1, wholeNs / 10 is 0, so the flag is
    // raised at once.
    qint64 wholeNs = -1;
    HlsPlaylist stopped;
    // Like work: the whole parse. The flag is raised once the parse has taken a tenth of the processor time the
    // whole one took (by then it is inside the line: finding its end and reading it in take far less).
    const TestSupport::CostRatio cost = TestSupport::compareCost(
        [&] {
            // Fresh flags for each measured run, so one run's stop cannot reach the next.
            std::atomic<bool> stop{false};
            std::atomic<bool> done{false};
            qint64 usedNs = 0;
            // The parser times its own thread's processor time, and only that time is returned as
            // the cost.
            std::thread parser([&] {
                TestSupport::ThreadCpuTimer clock;
                clock.start();
                stopped = HlsPlaylist::parse(text, url, 100000, {}, &stop);
                usedNs = clock.elapsedNs();
                done = true;
            });
            clockid_t parserClock;
            // This reads the parser thread's CPU-time clock. If the clock cannot be had, the wait
            // is skipped and the flag goes up immediately.
            if (pthread_getcpuclockid(parser.native_handle(), &parserClock) == 0) {
                for (;;) {
                    timespec used{};
                    // The wait ends when the parse is done, the clock cannot be read, or the
                    // parser has used a tenth of the whole run. With a whole run of 2 s, that is
                    // 200 ms.
                    if (done || clock_gettime(parserClock, &used) != 0
                        || qint64(used.tv_sec) * 1000000000 + used.tv_nsec >= wholeNs / 10) {
                        break;
                    }
                    // Polling every 200 microseconds keeps the raise close to the tenth without
                    // the watcher competing much for the processor.
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            }
            // Raised after the wait whatever ended it. The join then makes stopped and usedNs safe
            // to read.
            stop = true;
            parser.join();
            return usedNs;
        },
        [&] {
            const qint64 ns = TestSupport::threadCpuNs(
                [&] { QCOMPARE(answerOf(HlsPlaylist::parse(text, url)), QByteArray("read 0 segments")); });
            // Only the first reference time is kept, so the raise point stays fixed whatever later
            // reference runs measure.
            wholeNs = wholeNs < 0 ? ns : wholeNs;
            return ns;
        });
    QCOMPARE(answerOf(stopped), QByteArray("refused: stopped"));
    // A tenth when the flag is raised, and what reading on to the next look at it takes.
    QVERIFY2(TestSupport::costWithin(cost, 0.25), qPrintable(cost.describe(0.25)));
}

// Runs the tests with a core application and no GUI. The moc include that follows is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestHlsPlaylist)
#include "TestHlsPlaylist.moc"
