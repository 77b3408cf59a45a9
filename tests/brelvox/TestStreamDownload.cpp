// Stream downloads through the engine's C interface from a loopback site of real media: an HLS variant, a DASH
// video and sound merged into one file, music converted from a video file, a subtitle playlist made into lyrics,
// a live HLS stream recorded until stopped, streams that cannot be fetched, and symbolic links put in place of the
// download's own work files.

#include "support/BrelvoxRecorder.h"
#include "support/LogCapture.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <brelvox.h>

#include <cstdio>
#include <memory>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::MediaFixtureSite;

class TestStreamDownload : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // One case checks what a refused work file logs.
        TestSupport::enableEngineLog();
    }

private slots:
    void initTestCase();
    void mediaDownloads_data();
    void mediaDownloads();
    void subtitlePlaylistToLyrics();
    void liveUntilStopped();
    void speedSwitchMidStream();
    void stopWhileConverting();
    void pausedAndResumedWhileConverting_data();
    void pausedAndResumedWhileConverting();
    void musicFromOneFileMovesWhileItComes();
    void musicFromOneFilePausedGoesOnWhereItStopped_data();
    void musicFromOneFilePausedGoesOnWhereItStopped();
    void encryptedStreams_data();
    void encryptedStreams();
    void headersAndGaps();
    void unreachableStreams_data();
    void unreachableStreams();
    void redirectFromElsewhereToThisMachineRefused();
    void linksInTheWorkFolderNeverFollowed_data();
    void linksInTheWorkFolderNeverFollowed();
    void workFolderSwappedForALinkMidDownload();

private:
    int start(const QString &url, const QString &savePath, int flags, int quality);
    bool waitDone(int callId);

    MediaFixtureSite m_site;
    QTemporaryDir m_out;
};

void TestStreamDownload::initTestCase()
{
    BrelvoxRecorder::instance();
    QVERIFY(m_out.isValid());
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(error));
    // The fixture's DASH segments as a programme of two periods (two seconds, then one), the second with
    // representations of its own names.
    m_site.put("/dash/periods.mpd",
        R"(<?xml version="1.0"?>
<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT3S">
  <Period id="first" duration="PT2S">
    <AdaptationSet contentType="video" mimeType="video/mp4">
      <SegmentTemplate timescale="10240" duration="10240" startNumber="1" initialization="init-stream0.m4s"
                       media="chunk-stream0-$Number%05d$.m4s"/>
      <Representation id="0" codecs="avc1.42c00b" bandwidth="124112" width="320" height="240"/>
    </AdaptationSet>
    <AdaptationSet contentType="audio" mimeType="audio/mp4">
      <Representation id="1" codecs="mp4a.40.2" bandwidth="64000"/>
      <SegmentTemplate timescale="44100" duration="44100" startNumber="1" initialization="init-stream1.m4s"
                       media="chunk-stream1-$Number%05d$.m4s"/>
    </AdaptationSet>
  </Period>
  <Period id="second" duration="PT1S">
    <AdaptationSet contentType="video" mimeType="video/mp4">
      <Representation id="video-2" codecs="avc1.42c00b" bandwidth="124112" width="320" height="240">
        <SegmentTemplate timescale="10240" duration="10240" startNumber="3" initialization="init-stream0.m4s"
                         media="chunk-stream0-$Number%05d$.m4s"/>
      </Representation>
    </AdaptationSet>
    <AdaptationSet contentType="audio" mimeType="audio/mp4">
      <Representation id="audio-2" codecs="mp4a.40.2" bandwidth="64000">
        <SegmentTemplate timescale="44100" duration="44100" startNumber="3" initialization="init-stream1.m4s"
                         media="chunk-stream1-$Number%05d$.m4s"/>
      </Representation>
    </AdaptationSet>
  </Period>
</MPD>)",
        {});
}

int TestStreamDownload::start(const QString &url, const QString &savePath, int flags, int quality)
{
    QByteArray path(2160, '\0');
    const QByteArray encoded = QFile::encodeName(savePath);
    memcpy(path.data(), encoded.constData(), size_t(encoded.size()));
    return downloadFile(url.toUtf8().constData(), path.data(), false, flags, quality, "");
}

bool TestStreamDownload::waitDone(int callId)
{
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    bool done = false;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::Done), 60000);
        done = true;
    }();
    return done;
}

void TestStreamDownload::mediaDownloads_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("streams");
    QTest::addColumn<int>("convertType");

    QTest::newRow("hls variant") << "/hls/master.m3u8"
                                 << "hls.mp4" << (BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS) << 240 << "video,audio" << 0;
    QTest::newRow("dash video and sound merged")
        << "/dash/manifest.mpd#representation=0;/dash/manifest.mpd#representation=1"
        << "dash.mp4" << (BRELVOX_KIND_VIDEO | BRELVOX_KIND_DASH) << 720 << "video,audio" << 2;
    QTest::newRow("dash of two periods") << "/dash/periods.mpd#representation=0;/dash/periods.mpd#representation=1"
                                         << "periods.mp4" << (BRELVOX_KIND_VIDEO | BRELVOX_KIND_DASH) << 720
                                         << "video,audio" << 2;
    QTest::newRow("music from a video file") << "/media/clip.mp4"
                                             << "song.mp3" << int(BRELVOX_KIND_AUDIO) << 128 << "audio" << 1;
    QTest::newRow("music from hls") << "/hls/master.m3u8"
                                    << "hls-song.m4a" << (BRELVOX_KIND_AUDIO | BRELVOX_KIND_HLS) << 128 << "audio" << 1;
}

void TestStreamDownload::mediaDownloads()
{
    QFETCH(QString, url);
    QFETCH(QString, file);
    QFETCH(int, flags);
    QFETCH(int, quality);
    QFETCH(QString, streams);
    QFETCH(int, convertType);

    QStringList urls;
    for (const QString &part : url.split(';')) {
        urls << m_site.url(part);
    }
    const QString target = QDir(m_out.path()).filePath(file);
    const QString savePath = urls.size() > 1 ? target + ";" + target + ".mp3" : target;
    const int callId = start(urls.join(';'), savePath, flags, quality);
    QVERIFY(callId > 0);
    QVERIFY(waitDone(callId));

    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QCOMPARE(recorder.last(callId, EngineEvent::Begin).code, 200);
    QCOMPARE(recorder.last(callId, EngineEvent::Done).code, -1);
    QVERIFY(!recorder.has(callId, EngineEvent::OperateState)
        || recorder.last(callId, EngineEvent::OperateState).code != BRELVOX_STATE_FAILED);
    const EngineEvent progress = recorder.last(callId, EngineEvent::Downloading);
    QVERIFY(progress.downloaded > 0);
    QString found;
    const double duration = MediaFixtureSite::probeDuration(target, &found);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));
    QCOMPARE(found, streams);
    if (convertType != 0) {
        const QList<EngineEvent> conversions = recorder.events(callId, EngineEvent::ConvertProgress);
        QVERIFY(!conversions.isEmpty());
        QCOMPARE(conversions.last().code, convertType);
        QCOMPARE(conversions.last().total, quint64(100));
    }
    // Nothing is left beside the result.
    QCOMPARE(QDir(m_out.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).filter(file),
        QStringList{file});
}

void TestStreamDownload::subtitlePlaylistToLyrics()
{
    m_site.put("/subs/one.vtt",
        "WEBVTT\nX-TIMESTAMP-MAP=MPEGTS:0,LOCAL:00:00:00.000\n\n00:00:00.500 --> 00:00:01.000\nFirst line\n",
        {});
    m_site.put("/subs/two.vtt", "WEBVTT\n\n00:00:02.000 --> 00:00:03.000\nSecond line\n", {});
    m_site.put("/subs/list.m3u8",
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\none.vtt\n#EXTINF:2,\ntwo.vtt\n#EXT-X-ENDLIST\n",
        {});
    const QString target = QDir(m_out.path()).filePath("words.lrc");
    const int callId = start(m_site.url("/subs/list.m3u8"), target, BRELVOX_KIND_HLS | BRELVOX_KIND_DASH, 0);
    QVERIFY(waitDone(callId));
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTRY_VERIFY(recorder.has(callId, EngineEvent::ConvertSubtitleToLyrics));
    QCOMPARE(recorder.last(callId, EngineEvent::ConvertSubtitleToLyrics).text, target);
    QFile lyrics(target);
    QVERIFY(lyrics.open(QIODevice::ReadOnly));
    QCOMPARE(lyrics.readAll(), QByteArray("[00:00.50]First line\n[00:02.00]Second line\n"));
}

void TestStreamDownload::liveUntilStopped()
{
    // A live playlist: no end mark, so the engine keeps asking for new segments until it is stopped.
    m_site.put("/live/index.m3u8",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\n../hls/v0/seg000.ts\n"
        "#EXTINF:1,\n../hls/v0/seg001.ts\n",
        {});
    const QString target = QDir(m_out.path()).filePath("live.mp4");
    const int callId = start(m_site.url("/live/index.m3u8"), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::Begin), 20000);
    QCOMPARE(recorder.last(callId, EngineEvent::Begin).code, 10200);
    // Both listed segments are in before the stop; stopping after the first one alone would record a second.
    const quint64 bothSegments = quint64(QFileInfo(QDir(m_site.folder()).filePath("hls/v0/seg000.ts")).size()
        + QFileInfo(QDir(m_site.folder()).filePath("hls/v0/seg001.ts")).size());
    QVERIFY(bothSegments > 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::Downloading)
            && recorder.last(callId, EngineEvent::Downloading).downloaded >= bothSegments,
        20000);
    // Still recording: it has not ended by itself.
    QVERIFY(!recorder.has(callId, EngineEvent::Done));
    stopDownload(callId);
    QVERIFY(waitDone(callId));
    const double duration = MediaFixtureSite::probeDuration(target);
    QVERIFY2(duration > 1.5 && duration < 2.5, qPrintable(QString::number(duration)));
}

void TestStreamDownload::speedSwitchMidStream()
{
    // Slow segments, the last one held half-way until the speed-up switch is turned, so the switch comes while they
    // are still coming: the download goes on and ends whole instead of failing.
    QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    TestSupport::HttpResponse last;
    for (int i = 0; i < 3; ++i) {
        QFile segment(
            QDir(m_site.folder()).filePath(QStringLiteral("hls/v0/seg%1.ts").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(segment.open(QIODevice::ReadOnly));
        TestSupport::HttpResponse slow;
        slow.headers = {{"Content-Type", "video/mp2t"}};
        slow.body = segment.readAll();
        slow.bytesPerSecond = slow.body.size() / 2;
        last = slow;
        if (i == 2) {
            slow.stallAfter = slow.body.size() / 2;
        }
        m_site.server().route(QStringLiteral("/slow/%1.ts").arg(i), slow);
        playlist += "#EXTINF:1,\n" + QByteArray::number(i) + ".ts\n";
    }
    m_site.put("/slow/index.m3u8", playlist + "#EXT-X-ENDLIST\n", {});
    const QString target = QDir(m_out.path()).filePath("switched.mp4");
    const int callId = start(m_site.url("/slow/index.m3u8"), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::Begin), 20000);
    QVERIFY(!recorder.has(callId, EngineEvent::Done));
    setHightSpeedDownload(callId, true);
    m_site.server().route(QStringLiteral("/slow/2.ts"), last);
    m_site.server().resumeStalled();
    QVERIFY(waitDone(callId));
    QVERIFY(!recorder.has(callId, EngineEvent::OperateState)
        || recorder.last(callId, EngineEvent::OperateState).code != BRELVOX_STATE_FAILED);
    const double duration = MediaFixtureSite::probeDuration(target);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));
}

void TestStreamDownload::stopWhileConverting()
{
    // Everything has arrived and the sound is being converted: a stop now has nothing left to cut short, and the
    // download ends whole rather than failed.
    const QString target = QDir(m_out.path()).filePath("stopped-late.mp3");
    const int callId = start(m_site.url("/hls/master.m3u8"), target, BRELVOX_KIND_AUDIO | BRELVOX_KIND_HLS, 128);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTRY_VERIFY_WITH_TIMEOUT(
        recorder.has(callId, EngineEvent::ConvertProgress) || recorder.has(callId, EngineEvent::Done), 30000);
    stopDownload(callId);
    QVERIFY(waitDone(callId));
    QVERIFY(!recorder.has(callId, EngineEvent::OperateState)
        || recorder.last(callId, EngineEvent::OperateState).code != BRELVOX_STATE_FAILED);
    const double duration = MediaFixtureSite::probeDuration(target);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));
}

void TestStreamDownload::pausedAndResumedWhileConverting_data()
{
    // When the pause comes, by the conversion's progress: as it begins, at its first report, past its half.
    QTest::addColumn<int>("percent");
    QTest::newRow("at once") << -1;
    QTest::newRow("first report") << 1;
    QTest::newRow("past half") << 50;
}

void TestStreamDownload::pausedAndResumedWhileConverting()
{
    // Music from a sound file that takes ffmpeg a second or so (two minutes of a low-rate mono tone, small to make
    // and to fetch): a pause and at once a resume while it converts, the resume coming before the pause has taken
    // effect. The download goes on and ends with the whole file.
    QFETCH(int, percent);
    const QString source = m_site.folder() + QStringLiteral("/media/long.m4a");
    constexpr double kLongSeconds = 120;
    if (!QFile::exists(source)) {
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"),
                QStringLiteral("error"),
                QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("sine=frequency=440:sample_rate=22050:duration=%1").arg(kLongSeconds),
                QStringLiteral("-ac"),
                QStringLiteral("1"),
                QStringLiteral("-c:a"),
                QStringLiteral("aac"),
                QStringLiteral("-b:a"),
                QStringLiteral("32k"),
                source + QStringLiteral(".part.m4a")});
        // Its end, however long the machine takes; the test's own time limit guards against a hang.
        QVERIFY(ffmpeg.waitForFinished(-1));
        QCOMPARE(ffmpeg.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ffmpeg.exitCode(), 0);
        QVERIFY(QFile::rename(source + QStringLiteral(".part.m4a"), source));
    }
    const QString target = QDir(m_out.path()).filePath(QStringLiteral("resumed-%1.mp3").arg(QTest::currentDataTag()));
    const int callId = start(m_site.url("/media/long.m4a"), target, BRELVOX_KIND_AUDIO, 128);
    QVERIFY(callId > 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    const auto reached = [&] {
        for (const EngineEvent &event : recorder.events(callId, EngineEvent::ConvertProgress)) {
            if (int(event.total) >= percent) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(reached() || recorder.ended(callId), 60000);
    pauseDownload(callId);
    goonDownload(callId);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(callId), 120000);
    QVERIFY2(recorder.has(callId, EngineEvent::Done),
        qPrintable(QStringLiteral("failed with code %1").arg(recorder.last(callId, EngineEvent::OperateState).total)));
    const double duration = MediaFixtureSite::probeDuration(target);
    QVERIFY2(qAbs(duration - kLongSeconds) < 0.5, qPrintable(QString::number(duration)));
}

void TestStreamDownload::musicFromOneFileMovesWhileItComes()
{
    // One file to convert is one piece: its bytes count while they arrive, not only once all of them are in. The
    // server holds the file half-way until the test has seen that.
    QFile clip(m_site.folder() + "/media/clip.mp4");
    QVERIFY(clip.open(QIODevice::ReadOnly));
    TestSupport::HttpResponse paced;
    paced.body = clip.readAll();
    paced.bytesPerSecond = paced.body.size() / 4;
    paced.stallAfter = paced.body.size() / 2;
    paced.headers.append({QByteArray("Content-Type"), QByteArray("video/mp4")});
    m_site.server().route("/media/paced.mp4", paced);

    const QString target = QDir(m_out.path()).filePath("paced.mp3");
    const int callId = start(m_site.url("/media/paced.mp4"), target, BRELVOX_KIND_AUDIO, 128);
    QVERIFY(callId > 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    const auto partway = [&] {
        for (const EngineEvent &event : recorder.events(callId, EngineEvent::Downloading)) {
            if (event.downloaded > 0 && event.downloaded < quint64(paced.body.size())) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(partway() || recorder.has(callId, EngineEvent::Done), 60000);
    QVERIFY2(partway(), "no progress came before the whole file was in");
    m_site.server().resumeStalled();
    QVERIFY(waitDone(callId));
    QCOMPARE(recorder.last(callId, EngineEvent::Downloading).downloaded, quint64(paced.body.size()));
}

void TestStreamDownload::musicFromOneFilePausedGoesOnWhereItStopped_data()
{
    QTest::addColumn<bool>("restarted"); // the download is started again under a new id, as after a quit
    QTest::newRow("resumed") << false;
    QTest::newRow("started again") << true;
}

void TestStreamDownload::musicFromOneFilePausedGoesOnWhereItStopped()
{
    // One file to convert, paused part-way: what arrived stays and still shows, and the download then asks for the
    // rest only. The server holds the file half-way until the pause has come.
    QFETCH(bool, restarted);
    QFile clip(m_site.folder() + "/media/clip.mp4");
    QVERIFY(clip.open(QIODevice::ReadOnly));
    TestSupport::HttpResponse file;
    file.body = clip.readAll();
    file.acceptRanges = true;
    file.headers.append({QByteArray("Content-Type"), QByteArray("video/mp4")});
    TestSupport::HttpResponse held = file;
    held.stallAfter = file.body.size() / 2;
    const QString path = QStringLiteral("/media/held-%1.mp4").arg(int(restarted));
    m_site.server().route(path, held);

    const QString target = QDir(m_out.path()).filePath(QStringLiteral("held-%1.mp3").arg(int(restarted)));
    const int first = start(m_site.url(path), target, BRELVOX_KIND_AUDIO, 128);
    QVERIFY(first > 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    const quint64 half = quint64(held.stallAfter);
    const auto arrived = [&](int callId) {
        return recorder.has(callId, EngineEvent::Downloading)
            && recorder.last(callId, EngineEvent::Downloading).downloaded == half;
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrived(first) || recorder.ended(first), 60000);
    QVERIFY2(arrived(first), "the first half never showed");
    pauseDownload(first);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(first, EngineEvent::OperateState), 60000);
    QCOMPARE(recorder.last(first, EngineEvent::OperateState).code, int(BRELVOX_STATE_PAUSED));
    // The row shows what arrived before the pause.
    QCOMPARE(recorder.last(first, EngineEvent::Downloading).downloaded, half);

    const int asked = m_site.server().requests().size();
    m_site.server().route(path, file);
    int second = first;
    if (restarted) {
        second = start(m_site.url(path), target, BRELVOX_KIND_AUDIO, 128);
        QVERIFY(second > 0 && second != first);
    } else {
        goonDownload(first);
    }
    QVERIFY(waitDone(second));
    QStringList ranges;
    const QList<TestSupport::HttpRequest> requests = m_site.server().requests();
    for (int i = asked; i < requests.size(); ++i) {
        if (requests.at(i).path == path && requests.at(i).headers.contains("range")) {
            ranges << QString::fromLatin1(requests.at(i).headers.value("range"));
        }
    }
    QCOMPARE(ranges, QStringList{QStringLiteral("bytes=%1-").arg(half)});
    QCOMPARE(recorder.last(second, EngineEvent::Downloading).downloaded, quint64(file.body.size()));
    const double duration = MediaFixtureSite::probeDuration(target);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));
}

void TestStreamDownload::encryptedStreams_data()
{
    QTest::addColumn<QByteArray>("iv"); // hex for the key info file; empty: the sequence number
    QTest::addColumn<QByteArray>("servedKey"); // what the key address answers; empty: 404
    QTest::addColumn<bool>("fails"); // begins, then fails (the code is not reported after the start)

    const QByteArray key = QByteArray::fromHex("8f3c1ad2e4b7a9c0112233445566aa77");
    QTest::newRow("key and IV in the playlist") << QByteArray("0f1e2d3c4b5a69788796a5b4c3d2e1f0") << key << false;
    QTest::newRow("IV from the sequence number") << QByteArray() << key << false;
    QTest::newRow("wrong key") << QByteArray() << QByteArray::fromHex("00000000000000000000000000000001") << true;
    QTest::newRow("key that is no key") << QByteArray() << QByteArray("<html>login</html>") << true;
    QTest::newRow("missing key") << QByteArray() << QByteArray() << true;
}

void TestStreamDownload::encryptedStreams()
{
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, servedKey);
    QFETCH(bool, fails);

    // A stream enciphered by ffmpeg with a key fetched from the site, as sites serve them.
    const QString folder = QStringLiteral("enc/%1").arg(QTest::currentDataTag()).replace(' ', '-');
    const QString keyPath = QDir(m_site.folder()).filePath(folder + "/key.bin");
    QDir().mkpath(QFileInfo(keyPath).absolutePath());
    QFile keyFile(keyPath);
    QVERIFY(keyFile.open(QIODevice::WriteOnly));
    keyFile.write(QByteArray::fromHex("8f3c1ad2e4b7a9c0112233445566aa77"));
    keyFile.close();
    const QString infoPath = QDir(m_site.folder()).filePath(folder + "/key.info");
    QFile info(infoPath);
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write("key.bin\n" + QFile::encodeName(keyPath) + "\n" + iv + "\n");
    info.close();
    QString error;
    QVERIFY2(m_site.makeHls(folder, {"-hls_key_info_file", infoPath}, &error), qPrintable(error));
    QFile playlist(QDir(m_site.folder()).filePath(folder + "/index.m3u8"));
    QVERIFY(playlist.open(QIODevice::ReadOnly));
    QVERIFY(playlist.readAll().contains("METHOD=AES-128"));
    QFile::remove(keyPath);
    if (!servedKey.isEmpty()) {
        m_site.put("/" + folder + "/key.bin", servedKey, {});
    }

    const QString target = QDir(m_out.path()).filePath(folder.section('/', 1) + ".mp4");
    const int callId =
        start(m_site.url("/" + folder + "/index.m3u8"), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    if (fails) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::OperateState)
                && recorder.last(callId, EngineEvent::OperateState).code == BRELVOX_STATE_FAILED,
            30000);
        QVERIFY(!recorder.has(callId, EngineEvent::Done));
        QVERIFY(!QFileInfo::exists(target));
        return;
    }
    QVERIFY(waitDone(callId));
    QCOMPARE(recorder.last(callId, EngineEvent::Done).code, -1);
    QString streams;
    const double duration = MediaFixtureSite::probeDuration(target, &streams);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));
    QCOMPARE(streams, QStringLiteral("video,audio"));
    // Every frame decodes.
    QProcess decode;
    decode.start("ffmpeg", {"-v", "error", "-i", target, "-f", "null", "-"});
    QVERIFY(decode.waitForFinished(60000));
    QCOMPARE(decode.exitCode(), 0);
    QCOMPARE(decode.readAllStandardError(), QByteArray());
    // The key is fetched once, not once per segment.
    QCOMPARE(m_site.server().requestCount("/" + folder + "/key.bin"), 1);
}

void TestStreamDownload::headersAndGaps()
{
    // Fragmented MP4 segments behind two headers: each header is fetched and stands before its own segments.
    QString error;
    QVERIFY2(m_site.makeHls("fmp4",
                 {"-hls_segment_type",
                     "fmp4",
                     "-hls_fmp4_init_filename",
                     "init.mp4",
                     "-hls_segment_filename",
                     QDir(m_site.folder()).filePath("fmp4/s%03d.m4s")},
                 &error),
        qPrintable(error));
    QVERIFY(
        QFile::copy(QDir(m_site.folder()).filePath("fmp4/init.mp4"), QDir(m_site.folder()).filePath("fmp4/again.mp4")));
    m_site.put("/fmp4/two.m3u8",
        "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-TARGETDURATION:1\n#EXT-X-MAP:URI=\"init.mp4\"\n#EXTINF:1,\ns000.m4s\n"
        "#EXTINF:1,\ns001.m4s\n#EXT-X-MAP:URI=\"again.mp4\"\n#EXTINF:1,\ns002.m4s\n#EXT-X-ENDLIST\n",
        {});
    // A gap names a segment that does not exist: it is never asked for.
    m_site.put("/gap/index.m3u8",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n../hls/v0/seg000.ts\n#EXT-X-GAP\n#EXTINF:1,\ngone.ts\n"
        "#EXTINF:1,\n../hls/v0/seg002.ts\n#EXT-X-ENDLIST\n",
        {});

    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    const QString twoHeaders = QDir(m_out.path()).filePath("two-headers.mp4");
    const int first = start(m_site.url("/fmp4/two.m3u8"), twoHeaders, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 0);
    const QString withGap = QDir(m_out.path()).filePath("gap.mp4");
    const int second = start(m_site.url("/gap/index.m3u8"), withGap, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 0);
    QVERIFY(waitDone(first));
    QVERIFY(waitDone(second));
    QCOMPARE(recorder.last(first, EngineEvent::Done).code, -1);
    QCOMPARE(recorder.last(second, EngineEvent::Done).code, -1);

    QCOMPARE(m_site.server().requestCount("/fmp4/init.mp4"), 1);
    QCOMPARE(m_site.server().requestCount("/fmp4/again.mp4"), 1);
    const double duration = MediaFixtureSite::probeDuration(twoHeaders);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));

    QCOMPARE(m_site.server().requestCount("/gap/gone.ts"), 0);
    QVERIFY(MediaFixtureSite::probeDuration(withGap) > 0);
}

void TestStreamDownload::unreachableStreams_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("beginCode");
    QTest::addColumn<int>("failure"); // the code of the failed state, for a download that began

    QTest::newRow("missing playlist") << "/nothing.m3u8" << QByteArray() << 404 << 0;
    QTest::newRow("master naming itself")
        << "/bad/loop.m3u8" << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1,RESOLUTION=2x2\nloop.m3u8\n")
        << int(BRELVOX_ERROR_PARSE_URL) << 0;
    QTest::newRow("sample encryption")
        << "/bad/sample.m3u8"
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://k\"\n#EXTINF:1,\n"
                      "../hls/v0/seg000.ts\n#EXT-X-ENDLIST\n")
        << int(BRELVOX_ERROR_PARSE_URL) << 0;
    QTest::newRow("binary garbage") << "/bad/noise.m3u8" << QByteArray(5000, '\x07') << int(BRELVOX_ERROR_PARSE_URL)
                                    << 0;
    QTest::newRow("missing segment") << "/bad/holes.m3u8"
                                     << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n../hls/v0/seg000.ts\n"
                                                   "#EXTINF:1,\ngone.ts\n#EXT-X-ENDLIST\n")
                                     << 200 << 404;
    // Streams that give nothing to fetch.
    QTest::newRow("dash representation with an empty timeline")
        << "/bad/empty.mpd"
        << QByteArray(
               R"(<MPD type="static" mediaPresentationDuration="PT2S"><Period><AdaptationSet mimeType="video/mp4">)"
               R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s" timescale="1">)"
               R"(<SegmentTimeline/></SegmentTemplate></Representation></AdaptationSet></Period></MPD>)")
        << int(BRELVOX_ERROR_PARSE_URL) << 0;
    QTest::newRow("finished hls of gaps only")
        << "/bad/gaps.m3u8"
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-GAP\n#EXTINF:1,\n../hls/v0/seg000.ts\n#EXT-X-GAP\n"
                      "#EXTINF:1,\n../hls/v0/seg001.ts\n#EXT-X-ENDLIST\n")
        << int(BRELVOX_ERROR_PARSE_URL) << 0;
    // Every segment answers, with no byte: there is nothing to make a file of.
    QTest::newRow("segments without bytes") << "/bad/hollow.m3u8"
                                            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhollow.ts\n"
                                                          "#EXTINF:1,\nhollow.ts\n#EXT-X-ENDLIST\n")
                                            << 200 << int(BRELVOX_ERROR_DOWNLOAD);
}

void TestStreamDownload::unreachableStreams()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, beginCode);
    QFETCH(int, failure);
    if (!body.isEmpty()) {
        m_site.put(path, body, {});
    }
    m_site.put("/bad/hollow.ts", QByteArray(), {});
    // A target of its own: a failed download keeps its pieces beside its target for a resume.
    const QString target = QDir(m_out.path()).filePath(QFileInfo(path).completeBaseName() + QLatin1String(".mp4"));
    const int callId = start(m_site.url(path), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 0);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::Begin), 20000);
    QCOMPARE(recorder.last(callId, EngineEvent::Begin).code, beginCode);
    if (beginCode == 200) {
        // It began, then failed: reported as a failed state, never as done.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::OperateState)
                && recorder.last(callId, EngineEvent::OperateState).code == BRELVOX_STATE_FAILED,
            20000);
        QCOMPARE(int(recorder.last(callId, EngineEvent::OperateState).total), failure);
    }
    QVERIFY(!recorder.has(callId, EngineEvent::Done));
    QVERIFY(!QFileInfo::exists(target));
}

void TestStreamDownload::redirectFromElsewhereToThisMachineRefused()
{
    // A playlist on another machine, reached through a proxy (the site stands in for both), sends the engine to a
    // playlist of this machine: the hop is refused before anything asks for it.
    m_site.server().route(
        "/elsewhere/moved.m3u8", TestSupport::HttpResponse::redirect(m_site.url("/hls/master.m3u8").toUtf8()));
    setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_site.server().port()).toUtf8().constData(), "");
    const auto noProxy = qScopeGuard([] { setProxyServer("", ""); });
    const int asked = m_site.server().requestCount("/hls/master.m3u8");
    TestSupport::LogCapture log;

    const QString target = QDir(m_out.path()).filePath("sent-home.mp4");
    const int callId =
        start("http://media.invalid/elsewhere/moved.m3u8", target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 240);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(callId, EngineEvent::Begin), 20000);
    QVERIFY(recorder.last(callId, EngineEvent::Begin).code != 200);
    QCOMPARE(m_site.server().requestCount("/elsewhere/moved.m3u8"), 1);
    QCOMPARE(m_site.server().requestCount("/hls/master.m3u8"), asked);
    const QString logged = log.messages("platform.brelvox").join('\n');
    QVERIFY2(logged.contains("refused (from another machine to this one)"), qPrintable(logged));
    QVERIFY(!QFileInfo::exists(target));
}

void TestStreamDownload::linksInTheWorkFolderNeverFollowed_data()
{
    // Where the link stands, relative to the target's folder, and whether it points to the user's folder or to a
    // file in it; the folders above it are made as real folders first.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("toFolder");
    QTest::newRow("work folder") << ".linked.mp4.parts" << true;
    QTest::newRow("stream folder") << ".linked.mp4.parts/s0" << true;
    QTest::newRow("piece") << ".linked.mp4.parts/s0/000000.piece" << false;
    QTest::newRow("piece on its way") << ".linked.mp4.parts/s0/000000.piece.tmp" << false;
    QTest::newRow("joined stream") << ".linked.mp4.parts/joined0.ts" << false;
}

void TestStreamDownload::linksInTheWorkFolderNeverFollowed()
{
    // The download fails with the file error rather than read, write or empty anything through the link, and a
    // cancel takes the link away as itself: the user's files keep their contents.
    QFETCH(QString, link);
    QFETCH(bool, toFolder);
    QTemporaryDir saveFolder(QDir(m_out.path()).filePath("links-XXXXXX"));
    QTemporaryDir user(QDir(m_out.path()).filePath("user-XXXXXX"));
    QVERIFY(saveFolder.isValid() && user.isValid());
    const QMap<QString, QByteArray> userFiles{{"thesis.odt", "chapter one"}, {"notes.txt", "remember"}};
    for (auto file = userFiles.cbegin(); file != userFiles.cend(); ++file) {
        QFile written(user.filePath(file.key()));
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(file.value()), qint64(file.value().size()));
    }
    const QString linkPath = saveFolder.filePath(link);
    QVERIFY(QDir().mkpath(QFileInfo(linkPath).absolutePath()));
    QVERIFY(QFile::link(toFolder ? user.path() : user.filePath("thesis.odt"), linkPath));
    const auto userFilesKept = [&] {
        QStringList differ;
        const QStringList present = QDir(user.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        if (present != QStringList(userFiles.keys())) {
            differ << QStringLiteral("the user's folder holds: ") + present.join(", ");
        }
        for (auto file = userFiles.cbegin(); file != userFiles.cend(); ++file) {
            QFile kept(user.filePath(file.key()));
            if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != file.value()) {
                differ << file.key() + QStringLiteral(" changed");
            }
        }
        return differ.join("; ");
    };

    TestSupport::LogCapture log;
    const QString target = saveFolder.filePath("linked.mp4");
    const int callId = start(m_site.url("/hls/master.m3u8"), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 240);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    const auto failureCode = [&]() -> int {
        const int begin = recorder.last(callId, EngineEvent::Begin).code;
        if (recorder.has(callId, EngineEvent::Begin) && begin != 200) {
            return begin;
        }
        const EngineEvent state = recorder.last(callId, EngineEvent::OperateState);
        return state.code == BRELVOX_STATE_FAILED ? int(state.total) : 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(failureCode() != 0 || recorder.has(callId, EngineEvent::Done), 60000);
    QCOMPARE(userFilesKept(), QString());
    QVERIFY(!recorder.has(callId, EngineEvent::Done));
    QCOMPARE(failureCode(), int(BRELVOX_ERROR_OPEN_FILE));
    const QString logged = log.messages("platform.brelvox").join('\n');
    QVERIFY2(logged.contains("symbolic link"), qPrintable(logged));
    QVERIFY(!QFileInfo::exists(target));

    // Cancelled, the download's files go. A new download to the same target starts only once they are gone: its
    // refusal shows that the removal is over.
    cancelDownoad(callId);
    const int next = start(m_site.url("/nothing.m3u8"), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 240);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.has(next, EngineEvent::Begin), 60000);
    QCOMPARE(recorder.last(next, EngineEvent::Begin).code, 404);
    QCOMPARE(userFilesKept(), QString());
    const QString workFolder = saveFolder.filePath(".linked.mp4.parts");
    QVERIFY(!QFileInfo(workFolder).isSymLink() && !QFileInfo::exists(workFolder));
}

namespace
{

// Every folder and file under `root` with its contents (folders with none), by path relative to it; links are not
// followed.
QMap<QString, QByteArray> folderContents(const QString &root)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray content = info.isSymLink() ? "link to " + info.symLinkTarget().toUtf8() : QByteArray();
        QFile file(path);
        if (!info.isSymLink() && info.isFile() && file.open(QIODevice::ReadOnly)) {
            content = file.readAll();
        }
        contents.insert(QDir(root).relativeFilePath(path), content);
    }
    return contents;
}

// Copies the folder `from` to `to`, as far as its files can be read (pieces on their way are copied as they are).
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(copy);
        } else {
            QFile::copy(path, copy);
        }
    }
}

// What differs between two views of a folder: the names made, changed or gone.
QString differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList found;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key())) {
            found << it.key() + QStringLiteral(" made");
        } else if (before.value(it.key()) != it.value()) {
            found << it.key() + QStringLiteral(" changed");
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key())) {
            found << it.key() + QStringLiteral(" gone");
        }
    }
    return found.join(QStringLiteral("; "));
}

} // namespace

void TestStreamDownload::workFolderSwappedForALinkMidDownload()
{
    // While a piece is on its way, the work folder (checked and made by then) is moved aside and a link to a copy
    // of it in the user's folder put in its place, a file of the user's beside the pieces there. Nothing is made,
    // written, renamed, emptied or removed in the user's folder: the download carries on in the folder it made.
    QTemporaryDir saveFolder(QDir(m_out.path()).filePath("swapped-XXXXXX"));
    QTemporaryDir user(QDir(m_out.path()).filePath("user-XXXXXX"));
    QVERIFY(saveFolder.isValid() && user.isValid());
    const QString target = saveFolder.filePath("swapped.mp4");
    const QString workFolder = saveFolder.filePath(".swapped.mp4.parts");
    const QString userFolder = user.path();
    const QString lookalike = user.filePath("parts");
    QFile segment(m_site.folder() + "/hls/v1/seg001.ts");
    QVERIFY(segment.open(QIODevice::ReadOnly));
    const QByteArray segmentBytes = segment.readAll();
    auto swapped = std::make_shared<QMap<QString, QByteArray>>(); // the user's folder as it stood at the swap
    m_site.server().route("/hls/v1/seg001.ts", [=](const TestSupport::HttpRequest &) {
        if (swapped->isEmpty() && QFileInfo(workFolder).isDir() && !QFileInfo(workFolder).isSymLink()) {
            copyFolder(workFolder, lookalike);
            QFile own(lookalike + "/joined0.ts");
            if (own.open(QIODevice::WriteOnly)) {
                own.write("the user's own");
            }
            own.close();
            *swapped = folderContents(userFolder);
            if (::rename(
                    QFile::encodeName(workFolder).constData(), QFile::encodeName(workFolder + ".aside").constData())
                    != 0
                || !QFile::link(lookalike, workFolder)) {
                swapped->insert("(the swap failed)", QByteArray());
            }
        }
        return TestSupport::HttpResponse::text(segmentBytes, "video/mp2t");
    });
    const auto unroute = qScopeGuard([this, segmentBytes] {
        m_site.server().route("/hls/v1/seg001.ts", TestSupport::HttpResponse::text(segmentBytes, "video/mp2t"));
    });

    const int callId = start(m_site.url("/hls/master.m3u8"), target, BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS, 240);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    const auto failed = [&] {
        return (recorder.has(callId, EngineEvent::Begin) && recorder.last(callId, EngineEvent::Begin).code != 200)
            || recorder.last(callId, EngineEvent::OperateState).code == BRELVOX_STATE_FAILED;
    };
    QTRY_VERIFY_WITH_TIMEOUT(failed() || recorder.has(callId, EngineEvent::Done), 60000);
    QVERIFY2(!swapped->isEmpty(), "the work folder was swapped while a piece was on its way");
    QVERIFY(!swapped->contains("(the swap failed)"));
    QCOMPARE(differences(*swapped, folderContents(user.path())), QString());
    QVERIFY(recorder.has(callId, EngineEvent::Done));
    const double duration = MediaFixtureSite::probeDuration(target);
    QVERIFY2(qAbs(duration - MediaFixtureSite::kClipSeconds) < 0.5, qPrintable(QString::number(duration)));
}

QTEST_GUILESS_MAIN(TestStreamDownload)
#include "TestStreamDownload.moc"
