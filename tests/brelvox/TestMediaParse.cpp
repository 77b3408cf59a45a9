// Page parses through the engine's C interface against a loopback site of real media: direct files, HTML pages
// (media tags, Open Graph, JSON-LD), HLS and DASH manifests, parses for download, and hostile answers.

#include "support/BrelvoxRecorder.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <brelvox.h>

#include <tuple>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::MediaFixtureSite;

class TestMediaParse : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void parsePage_data();
    void parsePage();
    void parseForDownload_data();
    void parseForDownload();
    void fileNameIsNoTitleTag_data();
    void fileNameIsNoTitleTag();
    void hostileAnswers_data();
    void hostileAnswers();
    void protectedStreams_data();
    void protectedStreams();

private:
    // Waits up to 30 s for the recorder to hold an event of this kind for the call. It returns the
    // JSON object from the last such event and reports its code through status when status is
    // given.
    QJsonObject answer(int callId, EngineEvent::Kind kind, int *status = nullptr);

    // The loopback site that serves the fixture media and any page a test puts on it.
    MediaFixtureSite m_site;
};

void TestMediaParse::initTestCase()
{
    // No extractor program: everything here is read by the engine's own extractor.
    qputenv("BRELVOX_EXTRACTOR", "");
    // The recorder is created here, before the first engine call whose events it must hold.
    BrelvoxRecorder::instance();
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(error));
    // A master as some servers write it: a byte-order mark and a blank line before the header, a target duration
    // that belongs in media playlists, a decimal bandwidth, no resolutions; served as an unnamed binary type.
    m_site.put("/hls/nores.bin",
        "\xEF\xBB\xBF\r\n#EXTM3U\n#EXT-X-TARGETDURATION:10\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=400000.0,CODECS=\"avc1.42c01e,mp4a.40.2\"\nv0/index.m3u8\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=800000,CODECS=\"avc1.42c01e,mp4a.40.2\"\nv1/index.m3u8\n",
        {});
}

QJsonObject TestMediaParse::answer(int callId, EngineEvent::Kind kind, int *status)
{
    // QTRY_VERIFY returns from the enclosing function on failure, which a function returning
    // QJsonObject cannot do bare. The void lambda takes that return, so on a timeout the failure
    // is recorded and the method goes on to read whatever event is there.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(BrelvoxRecorder::instance().has(callId, kind), 30000); }();
    const EngineEvent event = BrelvoxRecorder::instance().last(callId, kind);
    if (status) {
        *status = event.code;
    }
    // Text that is not a JSON object gives an empty object, so every later field check fails
    // instead of crashing.
    return QJsonDocument::fromJson(event.text.toUtf8()).object();
}

void TestMediaParse::parsePage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("videoNotes");
    QTest::addColumn<QString>("videoExt");
    QTest::addColumn<int>("audios");
    QTest::addColumn<int>("subtitles");

    // Direct files and manifests are titled by their last path segment without extension; pages
    // use their own title, and the page that only embeds HLS gives none. Video notes are listed
    // best first. Variants without a resolution are named by bandwidth: 800000 becomes "800k" and
    // the decimal 400000.0 becomes "400k".
    QTest::newRow("direct file") << "/media/clip.mp4"
                                 << "clip" << QStringList{"240p"} << "mp4" << 0 << 0;
    QTest::newRow("media tags") << "/page/tags.html"
                                << "Tag & page" << QStringList{"240p"} << "mp4" << 0 << 1;
    QTest::newRow("open graph") << "/page/og.html"
                                << "Open \"Graph\" clip" << QStringList{"240p"} << "mp4" << 0 << 0;
    QTest::newRow("json-ld") << "/page/ld.html"
                             << "Linked clip" << QStringList{"240p"} << "mp4" << 0 << 0;
    QTest::newRow("hls master") << "/hls/master.m3u8"
                                << "master" << QStringList{"480p", "240p", "120p"} << "m3u8" << 0 << 0;
    QTest::newRow("hls in a page") << "/page/hls.html"
                                   << "" << QStringList{"480p", "240p", "120p"} << "m3u8" << 0 << 0;
    QTest::newRow("hls variants without resolution") << "/hls/nores.bin"
                                                     << "nores" << QStringList{"800k", "400k"} << "m3u8" << 0 << 0;
    QTest::newRow("dash manifest") << "/dash/manifest.mpd"
                                   << "manifest" << QStringList{"240p"} << "mpd" << 1 << 0;
}

void TestMediaParse::parsePage()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QStringList, videoNotes);
    QFETCH(QString, videoExt);
    QFETCH(int, audios);
    QFETCH(int, subtitles);

    // The call returns a positive id at once, and the answer arrives later as a recorder event
    // under that id.
    const int callId = parseUtubedlUrl(m_site.url(path).toUtf8().constData(), "");
    QVERIFY(callId > 0);
    int status = 0;
    const QJsonObject result = answer(callId, EngineEvent::ParseUtubedlUrl, &status);
    QCOMPARE(status, 200);
    // A success answer carries status 200 and the error code "0000".
    QCOMPARE(result.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    const QJsonObject data = result.value("data").toObject();
    const QJsonObject info = data.value("info").toObject();
    QCOMPARE(info.value("title").toString(), title);
    // The fixture media last 3 s, shown as minutes and seconds.
    QCOMPARE(info.value("duration").toString(), QStringLiteral("00:03"));

    const QJsonArray videos = data.value("videos").toArray();
    QStringList notes;
    for (const QJsonValue &video : videos) {
        notes << video.toObject().value("formatNote").toString();
        QCOMPARE(video.toObject().value("ext").toString(), videoExt);
        // Every video address must be absolute, on the loopback site.
        QVERIFY(video.toObject().value("url").toString().startsWith(QStringLiteral("http://127.0.0.1:")));
    }
    QCOMPARE(notes, videoNotes);
    QCOMPARE(data.value("audios").toArray().size(), audios);
    QCOMPARE(data.value("subtitles").toArray().size(), subtitles);
    if (path == QLatin1String("/dash/manifest.mpd")) {
        // The DASH video carries no sound: the answer names the stream to merge.
        const QJsonObject video = videos.first().toObject();
        QCOMPARE(video.value("audio_exist").toBool(), false);
        QVERIFY(video.value("orgin_audio_url").toString().contains(QStringLiteral("#representation=")));
    }
    if (subtitles > 0) {
        const QJsonObject subtitle = data.value("subtitles").toArray().first().toObject();
        QCOMPARE(subtitle.value("abbr").toString(), QStringLiteral("en"));
        QCOMPARE(subtitle.value("showname").toString(), QStringLiteral("English"));
        // The subtitle address is resolved to an absolute address on the site.
        QCOMPARE(subtitle.value("url").toString(), m_site.url("/media/subs.vtt"));
    }
}

void TestMediaParse::parseForDownload_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("linkPath");
    QTest::addColumn<int>("bitRate"); // of the sound a music download is converted to; 0 for video

    // Kind 1 is music and kind 2 is video (see the batch text below). The checks below read bit 2
    // of bit for a video link and treat 3 as video plus sound. In the master, 240 picks v1. 8640,
    // above every variant, picks the best (v2). 100, below every variant, picks the lowest (v0).
    QTest::newRow("video, wanted quality") << false << "/hls/master.m3u8" << 2 << 240 << 2 << "m3u8"
                                           << "/hls/v1/index.m3u8" << 0;
    QTest::newRow("video, best") << false << "/hls/master.m3u8" << 2 << 8640 << 2 << "m3u8"
                                 << "/hls/v2/index.m3u8" << 0;
    QTest::newRow("video, below the lowest") << false << "/hls/master.m3u8" << 2 << 100 << 2 << "m3u8"
                                             << "/hls/v0/index.m3u8" << 0;
    // The sound of a video is converted at the bit rate chosen.
    QTest::newRow("music from a video file") << false << "/page/tags.html" << 1 << 320 << 1 << "mp3"
                                             << "/media/clip.mp4" << 320;
    QTest::newRow("music from a video file, 192k") << false << "/page/tags.html" << 1 << 192 << 1 << "mp3"
                                                   << "/media/clip.mp4" << 192;
    QTest::newRow("music from a video file, batch") << true << "/page/tags.html" << 1 << 320 << 1 << "mp3"
                                                    << "/media/clip.mp4" << 320;
    // The DASH video needs its sound merged: the video link takes representation 0 and the audio
    // link representation 1.
    QTest::newRow("dash video with sound") << false << "/dash/manifest.mpd" << 2 << 720 << 3 << "mpd"
                                           << "/dash/manifest.mpd#representation=0" << 0;
    QTest::newRow("batch text") << true << "/page/og.html" << 2 << 1080 << 2 << "mp4"
                                << "/media/clip.mp4" << 0;
}

void TestMediaParse::parseForDownload()
{
    QFETCH(bool, batch);
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(int, bit);
    QFETCH(QString, ext);
    QFETCH(QString, linkPath);
    QFETCH(int, bitRate);

    int callId = -1;
    if (batch) {
        const bool music = kind == 1;
        // For the og.html row, this builds the site address followed by
        // "quality*1080p"type*video"subtitleLan*none"param*42, with the fields separated by double
        // quotes. Music qualities end in "k" and video qualities in "p".
        const QString text = m_site.url(path) + "\"quality*" + QString::number(quality) + (music ? "k" : "p")
            + (music ? "\"type*music" : "\"type*video") + "\"subtitleLan*none\"param*42";
        callId = requestFromRemoteWwebServer(text.toUtf8().constData(), "");
    } else {
        callId = parseUrl(
            kind, m_site.url(path).toUtf8().constData(), quality, "", "", "/tmp/", "", false, "42#audiotrack:de");
    }
    QVERIFY(callId > 0);
    int status = 0;
    // Both entry points answer with the same event kind, so one set of checks serves both.
    const QJsonObject request = answer(callId, EngineEvent::RequestFromRemoteWwebServer, &status);
    QCOMPARE(status, 200);
    QCOMPARE(request.value("param").toString(), QStringLiteral("42"));
    QCOMPARE(request.value("ext").toString(), ext);
    // downloadUrl is the address that was asked for, not the media link chosen from it.
    QCOMPARE(request.value("downloadUrl").toString(), m_site.url(path));
    QCOMPARE(request.value("duration").toString(), QStringLiteral("00:03"));
    const QJsonObject info = request.value("downloadInfo").toObject();
    QCOMPARE(info.value("bit").toInt(), bit);
    // With bit 2 set the video link is checked; otherwise, for music, the audio link is checked.
    const QString link = (bit & 2 ? info.value("video") : info.value("audio")).toObject().value("link").toString();
    QCOMPARE(link, m_site.url(linkPath));
    if (bit == 3) {
        QVERIFY(info.value("audio").toObject().value("link").toString().contains(QStringLiteral("#representation=1")));
    }
    if (bitRate > 0) {
        QCOMPARE(info.value("audio").toObject().value("quality").toInt(), bitRate);
    }
}

void TestMediaParse::fileNameIsNoTitleTag_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("titleTag");

    // A direct file's only title is its name: the file keeps the tags it has.
    QTest::newRow("direct file") << "/media/clip.mp4" << QString();
    QTest::newRow("manifest") << "/hls/master.m3u8" << QString();
    QTest::newRow("page title") << "/page/tags.html"
                                << "Tag & page";
}

void TestMediaParse::fileNameIsNoTitleTag()
{
    QFETCH(QString, path);
    QFETCH(QString, titleTag);

    // A music download at 128, so the meta carries the tags to write into the sound.
    const int callId =
        parseUrl(1, m_site.url(path).toUtf8().constData(), 128, "", "", "/tmp/", "", false, "7#audiotrack:");
    QVERIFY(callId > 0);
    int status = 0;
    const QJsonObject request = answer(callId, EngineEvent::RequestFromRemoteWwebServer, &status);
    QCOMPARE(status, 200);
    const QJsonObject meta = request.value("downloadInfo").toObject().value("meta").toObject();
    // Checking contains separates an absent title from an empty one.
    QCOMPARE(meta.contains(QStringLiteral("title")), !titleTag.isEmpty());
    QCOMPARE(meta.value(QStringLiteral("title")).toString(), titleTag);
}

void TestMediaParse::hostileAnswers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // An empty body means the path is served by the site as it already is: the missing page
    // answers 404 and empty.html exists.
    QTest::addColumn<QString>("code"); // the answer's error code; empty: any but success

    QByteArray garbage(100000, '\0');
    for (int i = 0; i < garbage.size(); ++i) {
        // A fixed formula, so every run serves the same bytes. The remainder always falls in
        // 0..255, and i × 7919 stays within int for 100000 bytes.
        garbage[i] = char((i * 7919 + 13) % 256);
    }
    QTest::newRow("missing page") << "/nothing-here.html" << QByteArray() << 404 << QString();
    QTest::newRow("page without media") << "/page/empty.html" << QByteArray() << 200 << QString();
    QTest::newRow("playlist pointing at itself")
        << "/bad/self.m3u8" << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1,RESOLUTION=2x2\nself.m3u8\n") << 200
        << QString();
    // 1000000000 s of one-second segments makes a billion segments. The cost check below requires
    // an answer without listing them.
    QTest::newRow("a billion segments")
        << "/bad/huge.mpd"
        << QByteArray(
               R"(<MPD type="static" mediaPresentationDuration="PT1000000000S"><Period><AdaptationSet mimeType="video/mp4"><Representation id="v" bandwidth="1"><SegmentTemplate media="$Number$.m4s" duration="1"/></Representation></AdaptationSet></Period></MPD>)")
        << 200 << QString();
    QTest::newRow("binary garbage as a page") << "/bad/garbage.html" << garbage << 200 << QString();
    QTest::newRow("unterminated tag") << "/bad/open.html" << QByteArray("<html><video src=\"/media/clip.mp4") << 200
                                      << QString();
    // A master whose only variant cannot be read answers with why, rather than offering a stream whose download can
    // only fail.
    const QByteArray variant = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=320x240\n";
    // A missing variant and a variant at an 8,000-character address both give 20002. A variant
    // that is a page rather than a playlist gives 20004, and a protected one gives 20006.
    QTest::newRow("master whose variant is missing")
        << "/bad/missing-variant.m3u8" << QByteArray(variant + "nowhere/index.m3u8\n") << 200 << "20002";
    QTest::newRow("master whose variant is at an 8,000-character address")
        << "/bad/long-variant.m3u8" << QByteArray(variant + QByteArray(8000, 'v') + ".m3u8\n") << 200 << "20002";
    QTest::newRow("master whose variant is malformed")
        << "/bad/malformed-variant.m3u8" << QByteArray(variant + "../page/empty.html\n") << 200 << "20004";
    QTest::newRow("master whose variant is protected")
        << "/bad/protected-variant.m3u8" << QByteArray(variant + "../drm/master-variant.m3u8\n") << 200 << "20006";
    // A single readable variant among failing ones is enough for success, "0000".
    QTest::newRow("master whose variants are missing, malformed and one fine")
        << "/bad/one-fine-variant.m3u8"
        << QByteArray(
               variant + "nowhere/index.m3u8\n" + variant + "../page/empty.html\n" + variant + "../hls/v0/index.m3u8\n")
        << 200 << "0000";
}

void TestMediaParse::hostileAnswers()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, code);
    // Only rows with a body replace what the site serves at that path.
    if (!body.isEmpty()) {
        m_site.put(path, body, QByteArray());
    }
    // Put on every row because the protected-variant row points at it. Putting it again serves the
    // same text.
    m_site.put(QStringLiteral("/drm/master-variant.m3u8"),
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://key\"\n#EXTINF:1,\n"
        "../hls/v0/seg000.ts\n#EXT-X-ENDLIST\n",
        QByteArray());
    // The work the answer costs, on every thread of the process (the engine's and the site's), against like work
    // measured the same way: the parse of an ordinary page of 1 MB (ten times the largest of these) that offers
    // nothing. Read whole, the billion segments alone would take minutes.
    QByteArray ordinary = "<html><head><title>Nothing here</title></head><body>";
    // Each chunk is about 80 bytes, so the page grows just past 1,000,000 bytes before it is
    // closed.
    while (ordinary.size() < 1000000) {
        ordinary += "<div class=\"c\"><p>Some text &amp; more</p><a href=\"/p/1\">a link</a></div>\n";
    }
    m_site.put(QStringLiteral("/page/ordinary.html"), ordinary + "</body></html>", QByteArray());
    // Measures the process's CPU time from the call to its answer and returns it with the status
    // and the answer.
    auto parse = [this](const QString &at) {
        const qint64 before = TestSupport::processCpuNs();
        const int callId = parseUtubedlUrl(m_site.url(at).toUtf8().constData(), "");
        int answered = 0;
        QJsonObject result = answer(callId, EngineEvent::ParseUtubedlUrl, &answered);
        return std::make_tuple(TestSupport::processCpuNs() - before, answered, result);
    };
    int answered = 0;
    QJsonObject result;
    // The first function parses the hostile page and the second parses the ordinary one. answered
    // and result keep whatever the last run of the hostile parse left in them.
    const TestSupport::CostRatio cost = TestSupport::compareCost(
        [&] {
            qint64 ns = 0;
            std::tie(ns, answered, result) = parse(path);
            return ns;
        },
        [&] { return std::get<0>(parse(QStringLiteral("/page/ordinary.html"))); });
    QCOMPARE(answered, status);
    const QString error = result.value("code").toObject().value("error").toString();
    // An empty expected code accepts any error except success, but an error field must be present.
    if (code.isEmpty()) {
        QVERIFY(!error.isEmpty());
        QVERIFY(error != QLatin1String("0000"));
    } else {
        QCOMPARE(error, code);
    }
    // The same bound, 10, goes to the check and to the message, so a failure names the limit it
    // broke.
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

void TestMediaParse::protectedStreams_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("keyTag");
    // The second row's method is AES-128, so its playlist differs from an ordinary AES-128 one
    // only in its KEY attributes.
    QTest::newRow("sample encryption") << "/drm/sample.m3u8"
                                       << QByteArray(
                                              "#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://key\",KEYFORMATVERSIONS=\"1\"");
    QTest::newRow("key of a rights system")
        << "/drm/system.m3u8"
        << QByteArray("#EXT-X-KEY:METHOD=AES-128,URI=\"data:text/plain;base64,AAAA\",KEYFORMAT=\"urn:uuid:edef8ba9\"");
}

void TestMediaParse::protectedStreams()
{
    // Streams only a rights-management system can decipher are refused as not supported.
    QFETCH(QString, path);
    QFETCH(QByteArray, keyTag);
    // The single segment is a real fixture segment, so only the key tag can cause the refusal.
    m_site.put(path,
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n" + keyTag + "\n#EXTINF:1,\n../hls/v0/seg000.ts\n#EXT-X-ENDLIST\n",
        {});
    const int callId = parseUtubedlUrl(m_site.url(path).toUtf8().constData(), "");
    int status = 0;
    const QJsonObject result = answer(callId, EngineEvent::ParseUtubedlUrl, &status);
    QCOMPARE(status, 200);
    // Refused streams still answer with status 200; the refusal is in the error code.
    QCOMPARE(result.value("code").toObject().value("error").toString(), QStringLiteral("20006"));
}

QTEST_GUILESS_MAIN(TestMediaParse)
#include "TestMediaParse.moc"
