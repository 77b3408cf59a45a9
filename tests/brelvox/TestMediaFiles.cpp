// Media-file operations of the engine: duration, tags written with ffmpeg, the sound of a video turned into an MP3,
// and subtitles turned into lyrics.

#include "media/FfmpegTool.h"
#include "media/SubtitleToLyrics.h"
#include "support/Prerequisites.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <brelvox.h>

namespace
{
// A folder on a small file system of the test's own, which a test fills; empty where the system allows none.
QString g_smallDisk;
} // namespace

class TestMediaFiles : public QObject
{
    Q_OBJECT

public:
    // Runs before the test object exists. When no small disk can be mounted, g_smallDisk stays
    // empty and the full-disk test skips, or fails under CI.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Before any thread starts.
        const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("small-disk"));
        if (TestSupport::mountSmallDisk(folder, 128 * 1024)) {
            // The trailing slash lets file names be appended directly, as the full-disk test does.
            g_smallDisk = folder + QLatin1Char('/');
        }
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void durationAndTags();
    void soundOfAVideoKeepsNoneOfItsTags();
    void lyrics_data();
    void lyrics();
    void lyricsOnAFullDiskKeepTheSubtitles();

private:
    // Holds every file these tests write except those on the small disk, and is removed with the
    // test object.
    QTemporaryDir m_dir;
};

void TestMediaFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestMediaFiles::cleanupTestCase()
{
    // Unmounts only what initMain managed to mount.
    if (!g_smallDisk.isEmpty()) {
        QVERIFY(TestSupport::unmountSmallDisk(g_smallDisk));
    }
}

void TestMediaFiles::durationAndTags()
{
    REQUIRE_PREREQUISITE(TestSupport::programAvailable(QStringLiteral("ffmpeg")), QStringLiteral("ffmpeg"));
    // The name contains a space and single quotes, so the engine must pass the path through whole.
    const QString song = QDir(m_dir.path()).filePath(QStringLiteral("song 'one'.mp3"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=duration=4", "-c:a", "libmp3lame", song});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);

    // The durations are compared as whole seconds. Unreadable and missing files both give 0.
    QCOMPARE(getMediaDuration(song.toUtf8().constData()), 4);
    const QString notMedia = QDir(m_dir.path()).filePath(QStringLiteral("notes.mp3"));
    QFile file(notMedia);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not sound");
    file.close();
    QCOMPARE(getMediaDuration(notMedia.toUtf8().constData()), 0);
    QCOMPARE(getMediaDuration("/nonexistent/file.mp3"), 0);

    // The title holds "-metadata x=y" and the artist holds "&". Both must come back verbatim from
    // ffprobe, so neither may be read as an option or split apart on the way to ffmpeg.
    const QByteArray tags = R"({"title":"Sea -metadata x=y","artist":"Ann & Bo","album":"Waves","track":"3"})";
    QCOMPARE(setMediaMetadatas(song.toUtf8().constData(), tags.constData()), 0);
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", song});
    QVERIFY(probe.waitForFinished(30000));
    const QJsonObject written = QJsonDocument::fromJson(probe.readAllStandardOutput())
                                    .object()
                                    .value("format")
                                    .toObject()
                                    .value("tags")
                                    .toObject();
    QCOMPARE(written.value("title").toString(), QStringLiteral("Sea -metadata x=y"));
    QCOMPARE(written.value("artist").toString(), QStringLiteral("Ann & Bo"));
    QCOMPARE(written.value("album").toString(), QStringLiteral("Waves"));
    // Retagging must keep the sound: the duration is still 4.
    QCOMPARE(getMediaDuration(song.toUtf8().constData()), 4);

    // A file ffmpeg cannot read stays as it was.
    QVERIFY(setMediaMetadatas(notMedia.toUtf8().constData(), tags.constData()) != 0);
    // The same QFile is reopened after close, now for reading.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("this is not sound"));
    // Tags that are not JSON are refused with a nonzero result.
    QVERIFY(setMediaMetadatas(song.toUtf8().constData(), "not json") != 0);
}

void TestMediaFiles::soundOfAVideoKeepsNoneOfItsTags()
{
    REQUIRE_PREREQUISITE(TestSupport::programAvailable(QStringLiteral("ffmpeg")), QStringLiteral("ffmpeg"));
    // The video carries a container title and a comment, and the MP3 made from it must keep
    // neither.
    const QString video = QDir(m_dir.path()).filePath(QStringLiteral("tagged.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {"-loglevel",
            "error",
            "-y",
            "-f",
            "lavfi",
            "-i",
            "testsrc=duration=2:size=160x120:rate=10",
            "-f",
            "lavfi",
            "-i",
            "sine=duration=2",
            "-c:v",
            "libx264",
            "-preset",
            "ultrafast",
            "-c:a",
            "aac",
            "-metadata",
            "title=Container title",
            "-metadata",
            "comment=Cut with a video editor",
            video});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);

    // The stream download's conversion of a music download.
    const QString song = QDir(m_dir.path()).filePath(QStringLiteral("song.mp3"));
    QString error;
    // The 256 passed here is checked below as a stream bit rate of "256000" in ffprobe's output.
    QVERIFY2(brelvox::FfmpegTool::convert(video, song, true, 256, {}, nullptr, &error), qPrintable(error));
    QProcess probe;
    probe.start(
        QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", song});
    QVERIFY(probe.waitForFinished(30000));
    const QJsonObject probed = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    // The MP3's first stream is checked as its sound.
    const QJsonObject sound = probed.value("streams").toArray().first().toObject();
    QCOMPARE(sound.value("codec_name").toString(), QStringLiteral("mp3"));
    QCOMPARE(sound.value("bit_rate").toString(), QStringLiteral("256000"));
    const QJsonObject tags = probed.value("format").toObject().value("tags").toObject();
    QVERIFY2(!tags.contains("title") && !tags.contains("comment"),
        QJsonDocument(tags).toJson(QJsonDocument::Compact).constData());
}

void TestMediaFiles::lyrics_data()
{
    QTest::addColumn<QByteArray>("subtitles");
    QTest::addColumn<QByteArray>("lyrics");
    // Expected from this row: the WEBVTT header, the NOTE block and the cue number are dropped,
    // and so are the cue settings after the end time. The <c> tags are stripped and the cue's two
    // lines are joined with a space. 1.250 s becomes [00:01.25]. The hours fold into minutes, so
    // 01:02:03.400 becomes 62 min 3.40 s, that is [62:03.40].
    QTest::newRow("webvtt") << QByteArray(
        "WEBVTT\n\nNOTE x\n\n1\n00:00:01.250 --> 00:00:02.000 align:start\n<c>Hello</c>\nthere\n\n"
        "01:02:03.400 --> 01:02:04.000\nLate\n")
                            << QByteArray("[00:01.25]Hello there\n[62:03.40]Late\n");
    // SubRip with CRLF line ends and a comma before the milliseconds: 00:00:05,100 becomes
    // [00:05.10].
    QTest::newRow("subrip") << QByteArray(
        "1\r\n00:00:05,100 --> 00:00:06,000\r\nOne\r\n\r\n2\r\n00:00:07,000 --> 00:00:08,000\r\nTwo\r\n")
                            << QByteArray("[00:05.10]One\n[00:07.00]Two\n");
    // A cue that repeats the previous cue's text is kept once, at the first start time.
    QTest::newRow("repeated rolling line")
        << QByteArray("WEBVTT\n\n00:00.000 --> 00:01.000\nSame\n\n00:01.000 --> 00:02.000\nSame\n")
        << QByteArray("[00:00.00]Same\n");
    // The cue at the largest 64-bit hour count is dropped. The cue at 999999 hours is kept, since
    // 999999 × 60 = 59999940 minutes.
    QTest::newRow("hours past any clock")
        << QByteArray("WEBVTT\n\n9223372036854775807:00:00.000 --> 9223372036854775807:00:01.000\nNever\n\n"
                      "999999:00:00.000 --> 999999:00:01.000\nLast\n")
        << QByteArray("[59999940:00.00]Last\n");
    QTest::newRow("no cues") << QByteArray("WEBVTT\n\njust text\n") << QByteArray();
    // An arrow with no timestamps around it gives no cues.
    QTest::newRow("garbage") << QByteArray("\x01\x02-->\xff", 6) << QByteArray();
}

void TestMediaFiles::lyrics()
{
    QFETCH(QByteArray, subtitles);
    QFETCH(QByteArray, lyrics);
    // The same input is checked in memory and then through a file.
    QCOMPARE(brelvox::SubtitleToLyrics::convert(subtitles), lyrics);

    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("song.lrc"));
    QFile file(path);
    // WriteOnly truncates, so each row starts from its own subtitles in the shared path.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(subtitles);
    file.close();
    // convertFile reports success only when there were lyrics. With none, the file keeps its
    // subtitles unchanged.
    QCOMPARE(brelvox::SubtitleToLyrics::convertFile(path), !lyrics.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), lyrics.isEmpty() ? subtitles : lyrics);
}

void TestMediaFiles::lyricsOnAFullDiskKeepTheSubtitles()
{
    if (g_smallDisk.isEmpty()) {
        // CI is expected to allow the mount, so a missing disk fails there and only skips
        // elsewhere.
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL("no mount namespace for a small disk here");
        }
        QSKIP("no mount namespace for a small disk here");
    }
    const QByteArray subtitles("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHello\n");
    const QString path = g_smallDisk + QStringLiteral("song.lrc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The subtitles must be written whole before the disk is filled, or the comparison below would
    // test a partial file.
    QCOMPARE(file.write(subtitles), qint64(subtitles.size()));
    file.close();
    QVERIFY(TestSupport::fillDisk(g_smallDisk + QStringLiteral("filler")));
    // The lyrics cannot be written: the subtitles stay as they were, not an empty file in their place.
    QVERIFY(!brelvox::SubtitleToLyrics::convertFile(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), subtitles);
    // Listing hidden and system entries too ensures no leftover temporary file of any name sits
    // beside the two files.
    QCOMPARE(QDir(g_smallDisk).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({QStringLiteral("filler"), QStringLiteral("song.lrc")}));
}

QTEST_GUILESS_MAIN(TestMediaFiles)
#include "TestMediaFiles.moc"
