// Subtitle and lyrics files with the real engine over loopback: parked under free "_temp" names once complete,
// lyrics only once the engine has converted them, recorded, moved next to the media file when it is archived (also
// when the media was archived first) and removed with it.

#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/SubtitleDownloader.h"
#include "support/HttpTestServer.h"
#include "support/QueuedSpy.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::HttpResponse;

namespace
{
// Two cues, "Hello" from 0 to 1.5 seconds and "World" from 1.5 to 3, served as /subs.vtt and
// compared byte for byte with parked subtitle files, so a saved subtitle must equal it exactly.
const QByteArray kVtt = "WEBVTT\n\n00:00:00.000 --> 00:00:01.500\nHello\n\n00:00:01.500 --> 00:00:03.000\nWorld\n";

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file fails
// the comparison with kVtt rather than the read.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// All tests share one server, hub and database, so each uses its own file ids (501 to 504, then
// 510 onward) and file names; a record left by one test never turns up in another's lookup by id.
class TestSubtitleDownloader : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void subtitlesAreParkedUnderFreeNames();
    void lyricsWaitForTheConversion();
    void anyEntryAtTheNameIsPassedOver_data();
    void anyEntryAtTheNameIsPassedOver();
    void followTheMediaAndGoWithIt();
    void requestWithSubtitlesEndsBesideItsVideo();

private:
    // Where subtitles of videos go: the save location's video folder (files are deleted only in library folders).
    QString folder() const { return StoragePath::Instance()->path(false) + QStringLiteral("video"); }

    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    DataManage *m_hub = nullptr;
};

// Routes are set before the server starts, and its address goes into the environment before the
// app objects are made, so objects built from then on can see it.
void TestSubtitleDownloader::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_server.route(QStringLiteral("/subs.vtt"), HttpResponse::text(kVtt, "text/vtt"));
    m_server.route(QStringLiteral("/clip.mp4"), HttpResponse::pattern(4096));
    QVERIFY(m_server.start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    m_objects = TestSupport::makeAppObjects();
    m_hub = DataManage::Instance();
    // The subtitles are saved into this folder; mkpath also succeeds when the folder already
    // exists.
    QVERIFY(QDir().mkpath(folder()));
}

void TestSubtitleDownloader::cleanupTestCase()
{
    // Waits for any archiving to end before the engine and the app objects are torn down, so no
    // move is cut off halfway.
    QTRY_VERIFY(!m_hub->isArchiving());
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestSubtitleDownloader::subtitlesAreParkedUnderFreeNames()
{
    SubtitleDownloader *subtitles = SubtitleDownloader::Instance();
    const QString url = m_server.url(QStringLiteral("/subs.vtt")).toString();
    // Both downloads ask for the same Clip.vtt: whichever is parked first takes Clip_temp.vtt and
    // the other Clip_temp(1).vtt, which is why the names are checked with contains and not per id.
    subtitles->download(501, url, folder() + QStringLiteral("/Clip.vtt"), 0);
    subtitles->download(502, url, folder() + QStringLiteral("/Clip.vtt"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Database::Instance()->getDownloadedSubtitles(501).size() == 1
            && Database::Instance()->getDownloadedSubtitles(502).size() == 1,
        20000);
    const QStringList parked{Database::Instance()->getDownloadedSubtitles(501).first(),
        Database::Instance()->getDownloadedSubtitles(502).first()};
    QVERIFY(parked.contains(folder() + QStringLiteral("/Clip_temp.vtt")));
    QVERIFY(parked.contains(folder() + QStringLiteral("/Clip_temp(1).vtt")));
    for (const QString &path : parked) {
        QCOMPARE(contents(path), kVtt);
    }
    // No temporary file is left behind.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("{*")}, QDir::Files), QStringList());
}

void TestSubtitleDownloader::lyricsWaitForTheConversion()
{
    // The spy is set before the download starts, so a conversion that ends quickly is still
    // counted for this call id.
    TestSupport::QueuedSpy converted(Brelvox::Instance(), &Brelvox::sConvertSubtitleToLyric);
    const int callId = SubtitleDownloader::Instance()->download(
        503, m_server.url(QStringLiteral("/subs.vtt")).toString(), folder() + QStringLiteral("/Song.lrc"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(converted.countWith(callId) == 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(Database::Instance()->getDownloadedSubtitles(503).size(), 1, 20000);
    const QString parked = Database::Instance()->getDownloadedSubtitles(503).first();
    QCOMPARE(parked, folder() + QStringLiteral("/Song_temp.lrc"));
    const QByteArray lyrics = contents(parked);
    // The cue at 00:00:00.000 becomes a tag starting "[00:00" with its text "Hello"; no "WEBVTT"
    // header shows the file was rewritten, not copied, and the failure message prints it.
    QVERIFY2(lyrics.contains("[00:00") && lyrics.contains("Hello") && !lyrics.contains("WEBVTT"), lyrics.constData());
}

void TestSubtitleDownloader::anyEntryAtTheNameIsPassedOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("fileId");
    // Eight rows with ids 510 to 517, the vtt rows first: "folder, lrc" gets 516 and the taken
    // name Taken516_temp.lrc.
    int fileId = 510;
    for (const char *suffix : {"vtt", "lrc"}) {
        for (const char *kind : {"dangling link", "link loop", "folder", "socket"}) {
            QTest::addRow("%s, %s", kind, suffix) << kind << suffix << fileId++;
        }
    }
}

void TestSubtitleDownloader::anyEntryAtTheNameIsPassedOver()
{
    // Something other than a file stands at the name a subtitle or lyrics file would be parked under: it goes under
    // the next free name, and the entry stays as it was.
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    QFETCH(int, fileId);
    const QString base = folder() + QStringLiteral("/Taken%1").arg(fileId);
    const QString taken = base + QStringLiteral("_temp.") + suffix;
    // makeEntry gives an empty text when it made the entry; describeEntry's text is taken before
    // the download and compared at the end, so a link that was followed or a folder written into
    // fails the test.
    QCOMPARE(TestSupport::makeEntry(taken, kind), QString());
    const QString before = TestSupport::describeEntry(taken);
    SubtitleDownloader::Instance()->download(
        fileId, m_server.url(QStringLiteral("/subs.vtt")).toString(), base + QLatin1Char('.') + suffix, 0);
    QTRY_COMPARE_WITH_TIMEOUT(Database::Instance()->getDownloadedSubtitles(fileId).size(), 1, 20000);
    const QString parked = Database::Instance()->getDownloadedSubtitles(fileId).first();
    // The next name puts (1) before the suffix, as in Taken510_temp(1).vtt.
    QCOMPARE(parked, base + QStringLiteral("_temp(1).") + suffix);
    QCOMPARE(TestSupport::describeEntry(parked), QStringLiteral("file"));
    QVERIFY(contents(parked).contains("Hello"));
    QCOMPARE(TestSupport::describeEntry(taken), before);
}

void TestSubtitleDownloader::followTheMediaAndGoWithIt()
{
    // The media file is archived before its subtitle is complete: the subtitle follows once it is parked.
    const QString media = folder() + QStringLiteral("/Archived.mp4");
    QFile file(media);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SubtitleDownloader *subtitles = SubtitleDownloader::Instance();
    subtitles->download(
        504, m_server.url(QStringLiteral("/subs.vtt")).toString(), folder() + QStringLiteral("/Early.vtt"), 0);
    // Called right after the download starts, before the subtitle can be parked; the subtitle then
    // takes the media's base name with its own suffix, Archived.vtt, not Early.vtt.
    subtitles->renameSubtitles(504, media);
    const QString beside = folder() + QStringLiteral("/Archived.vtt");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(beside), 20000);
    // The record names only the moved file, not the parked _temp one.
    QCOMPARE(Database::Instance()->getDownloadedSubtitles(504), QVector<QString>{beside});
    QCOMPARE(contents(beside), kVtt);

    // Checked at once without waiting, so the file and its record must be gone when the call
    // returns.
    subtitles->removeSubtitleOrLrc(504);
    QVERIFY(!QFileInfo::exists(beside));
    QVERIFY(Database::Instance()->getDownloadedSubtitles(504).isEmpty());
}

void TestSubtitleDownloader::requestWithSubtitlesEndsBesideItsVideo()
{
    const QJsonObject video{{QStringLiteral("link"), m_server.url(QStringLiteral("/clip.mp4")).toString()},
        {QStringLiteral("quality"), 360}};
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    m_hub->download(QJsonObject{{QStringLiteral("name"), QStringLiteral("With subs")},
                        {QStringLiteral("downloadUrl"), QStringLiteral("https://v.example/subs")},
                        {QStringLiteral("subtitles"), m_server.url(QStringLiteral("/subs.vtt")).toString()},
                        {QStringLiteral("downloadInfo"),
                            QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}},
        false);
    QVERIFY(archived.wait(30000));
    const LibraryItemPtr item = archived.first().value(0).value<LibraryItemPtr>();
    QCOMPARE(item->has_cc, 1);
    QVERIFY(m_hub->getSubtitleItem(item->fileId) > 0);
    // The subtitle lands beside the video under the request's name, in the save location's video
    // folder.
    const QString beside = StoragePath::Instance()->path(false) + QStringLiteral("video/With subs.vtt");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(beside), 20000);
    QCOMPARE(contents(beside), kVtt);

    // Removing the record takes its subtitle along.
    m_hub->removeLibrary(item);
    // Both files are checked without waiting, so removeLibrary deletes them before it returns.
    QVERIFY(!QFileInfo::exists(item->path));
    QVERIFY(!QFileInfo::exists(beside));
}

QTEST_MAIN(TestSubtitleDownloader)
#include "TestSubtitleDownloader.moc"
