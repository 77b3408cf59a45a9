// Finished downloads end to end: requests through the hub, the real engine over a loopback site of real media,
// and the archived files as ffprobe and the database see them: free names, MP3 tags, a two-stream merge,
// list folders, hostile titles, a refused transfer that is re-parsed once and then fails, and the failures that
// must never pass for a finished file.

#include "app/AppObjects.h"
#include "common/JsonHelpers.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/ArchiveJob.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/LibraryFolders.h"
#include "support/BrelvoxCallLog.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/QueuedSpy.h"
#include "support/SmallDisk.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{
// A save folder on a small file system of its own, empty when the system allows none here.
QString g_smallDisk;

// A file that fills its disk when a filing has chosen its name, just before it notes where the file goes.
QString g_fillWhenNamed;

// Installed with ArchiveJob::setStepHook, it is called with the name of each filing step. Only the
// "named" step, and only while g_fillWhenNamed is set, fills the disk that holds that file.
// Clearing g_fillWhenNamed turns the hook off, so a retry can file normally.
void fillWhenNamed(const char *step)
{
    if (qstrcmp(step, "named") == 0 && !g_fillWhenNamed.isEmpty()) {
        TestSupport::fillDisk(g_fillWhenNamed);
    }
}

// The names of everything in a folder, hidden files included.
QStringList everythingIn(const QString &folder)
{
    // Hidden and system entries are listed too, so a leftover dot file or temporary copy counts as
    // something left behind.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The tags ffprobe reads from a file's container.
QJsonObject probeTags(const QString &file)
{
    // Goes down ffprobe's JSON output to format.tags. A missing key gives an empty object, so each
    // tag then compares as an empty string.
    return MediaFixtureSite::probe(file)
        .value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("tags"))
        .toObject();
}

// Builds a request in the form that the hub's download takes: an mp4 named `title`, found on
// `page`, with "bit" 2 and a single video link at quality 240. The tests switch "bit" to 1 for a
// sound link alone and to 3 for a video and a sound link together.
QJsonObject videoRequest(const QString &title, const QString &link, const QString &page)
{
    QJsonObject video{{QStringLiteral("link"), link}, {QStringLiteral("quality"), 240}};
    return QJsonObject{{QStringLiteral("name"), title},
        {QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("downloadUrl"), page},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
}
// Runs ffmpeg in `folder` so that relative paths resolve there, overwriting outputs (-y) and
// printing only errors. A timeout of 120000 ms or a nonzero exit puts the last 500 characters of
// stderr into `*error`. `error` must not be null.
bool ffmpeg(const QString &folder, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("ffmpeg"),
        QStringList{
            QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")}
            + arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError()).right(500);
        return false;
    }
    return true;
}

// Beside the site's clip.mp4 (video and sound): tune.mp3 (sound alone), clip.mkv (the clip's streams in
// Matroska) and cover.jpg.
bool makeMedia(const QString &folder, QString *error)
{
    // The three runs are chained with &&, so the first failure stops the rest and leaves its own
    // message. The outputs go under media/, which the site serves as /media/.
    return ffmpeg(folder,
               {QStringLiteral("-f"),
                   QStringLiteral("lavfi"),
                   QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=2"),
                   QStringLiteral("-c:a"),
                   QStringLiteral("libmp3lame"),
                   QStringLiteral("media/tune.mp3")},
               error)
        && ffmpeg(folder,
            {QStringLiteral("-i"),
                QStringLiteral("media/clip.mp4"),
                QStringLiteral("-c"),
                QStringLiteral("copy"),
                QStringLiteral("media/clip.mkv")},
            error)
        && ffmpeg(folder,
            {QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("color=c=red:s=32x32:d=1"),
                QStringLiteral("-frames:v"),
                QStringLiteral("1"),
                QStringLiteral("media/cover.jpg")},
            error);
}
} // namespace

// Every slot shares one hub, one media site, one engine and one database, and Qt Test runs them in
// the order declared. Names chosen by earlier slots, records left in the database and the save
// locations they set all carry over. quitWhileArchivingKeepsTheRecordInStep destroys the hub and
// makes a new one.
class TestDataManageArchive : public QObject
{
    Q_OBJECT

public:
    // Qt Test runs this before it creates the application object. Mounting here means no thread of
    // the program exists yet.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Before any thread starts: a save folder on another, small file system, which a test fills.
        const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("small-disk"));
        // The small disk is 64 * 1024 = 65536 bytes. If the mount fails, g_smallDisk stays empty
        // and the two disk-filling slots are skipped.
        if (TestSupport::mountSmallDisk(folder, 64 * 1024)) {
            // A trailing '/' lets the tests build paths by plain concatenation.
            g_smallDisk = folder + QLatin1Char('/');
        }
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void relativePath_data();
    void relativePath();
    void musicIsTaggedUnderFreeNames();
    void twoStreamsAreMerged();
    void listItemsGoToTheirListFolder();
    void hostileTitlesStayInTheFolder_data();
    void hostileTitlesStayInTheFolder();
    void anyEntryAtTheNameIsPassedOver_data();
    void anyEntryAtTheNameIsPassedOver();
    void refusedTransferReparsesOnceThenFails();
    void failedItemIsNeverArchived();
    void failedMoveKeepsTheFile();
    void fullSaveFolderKeepsTheDownload();
    void fullDownloadingDiskKeepsTheDownload();
    void badExtensionStaysInTheFolder_data();
    void badExtensionStaysInTheFolder();
    void fileIsWhatItsExtensionSays_data();
    void fileIsWhatItsExtensionSays();
    void sniffedFormats_data();
    void sniffedFormats();
    void removedWhileArchivingLeavesNothing_data();
    void removedWhileArchivingLeavesNothing();
    void downloadFinishedBeforeTheQuitIsArchived();
    void quitWhileArchivingKeepsTheRecordInStep();

private:
    // Sends a new-item request and waits until the hub has archived (or given up on) its item.
    LibraryItemPtr downloadAndWait(const QJsonObject &request);
    // The item's record, once written, shows the download still in the downloading folder, failed as a full disk.
    void verifyStoredAsFullDisk(const LibraryItemPtr &item);
    // An unfinished video record as a start finds it, not yet in the hub's memory; `data` is put under its save
    // path and `beside` (".part", ".bxmap") beside it.
    LibraryItemPtr unfinishedRecord(const QString &title, const QByteArray &data, const QString &beside = QString());
    // Also called again after the hub is recreated, because the connection it makes ends with the
    // hub it was made for.
    void makeHub();
    // The current save folder, ending in a separator, as the concatenations in the tests show.
    QString saveFolder() const { return StoragePath::Instance()->path(false); }

    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    // Points at the hub singleton. It is null only between destroyInstance and makeHub in the quit
    // test.
    DataManage *m_hub = nullptr;
};

void TestDataManageArchive::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QString error;
    // Skips the whole case before the site starts when ffmpeg and ffprobe are missing, since
    // makeMedia and the probes need them.
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    // 4096 bytes that are not media. Many slots check for exactly this size to show the file was
    // filed unchanged.
    m_site.server().route(QStringLiteral("/small.bin"), HttpResponse::pattern(4096));
    // A refused transfer, which leads to the single re-parse in
    // refusedTransferReparsesOnceThenFails.
    m_site.server().route(QStringLiteral("/forbidden.mp4"), [](const HttpRequest &) {
        HttpResponse refused = HttpResponse::text("no");
        refused.status = 403;
        return refused;
    });
    // A cover picture that never arrives, so archiving a song that asks for it keeps waiting.
    m_site.server().route(QStringLiteral("/stalled.jpg"), [](const HttpRequest &) {
        HttpResponse stalled;
        stalled.neverReply = true;
        return stalled;
    });
    // The same sound and pictures as other containers than a download may ask for.
    QString made;
    QVERIFY2(makeMedia(m_site.folder(), &made), qPrintable(made));
    // The page that the re-parse of the refused download fetches. It leads to the same refused
    // link again.
    m_site.put(QStringLiteral("/page/forbidden.html"),
        "<html><head><title>Refused</title></head><body><video src=\"/forbidden.mp4\"></video></body></html>",
        "text/html");
    // Installed after the site is up and before the hub exists, so the hub's engine calls are all
    // recorded.
    BrelvoxCallLog::instance().install();
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    makeHub();
}

void TestDataManageArchive::makeHub()
{
    m_hub = DataManage::Instance();
    // As the main window does: the engine's answer to a parse for a download is handed back to the hub.
    connect(Brelvox::Instance(),
        &Brelvox::sRequestFromRemoteWwebServer,
        m_hub,
        [this](int, int status, const QString &text) {
            QJsonObject answer;
            // Only a 200 answer whose text parses as JSON (parse_json returns 0) is handed back to
            // the hub. Anything else is ignored, and a download waiting on it never restarts.
            if (status == 200 && parse_json(text, &answer) == 0) {
                m_hub->download(answer, true);
            }
        });
}

void TestDataManageArchive::cleanupTestCase()
{
    // Engine threads are stopped only after archiving has ended, so no filing is cut off halfway.
    QTRY_VERIFY(!m_hub->isArchiving());
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
    // The small disk is unmounted only if initMain managed to mount it.
    if (!g_smallDisk.isEmpty()) {
        QVERIFY(TestSupport::unmountSmallDisk(g_smallDisk));
    }
}

void TestDataManageArchive::verifyStoredAsFullDisk(const LibraryItemPtr &item)
{
    // The hub's pending row writes are waited for and the database queue is flushed first, so the
    // row read back is the final one.
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    // 23 is the code that the hub stores for a full disk.
    QCOMPARE(row->getHttpCode(), 23);
    // The downloading bit is still set in the stored location.
    QVERIFY(row->medialocation & FILE_DOWNLOADING);
}

LibraryItemPtr TestDataManageArchive::downloadAndWait(const QJsonObject &request)
{
    // The spy must exist before download(), because the insertion signal is checked right after it
    // returns. If download() inserts nothing, the caller gets a null item.
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    m_hub->download(request, false);
    if (inserted.isEmpty()) {
        return LibraryItemPtr();
    }
    const LibraryItemPtr item = inserted.first().value(0).value<LibraryItemPtr>();
    // Done when archived (kind without the downloading bit) or failed.
    const auto ended = [&item] { return !item->isDownloading() || (item->getProgressState() & PROGRESS_FAILED); };
    // The lambda gives QTRY_VERIFY_WITH_TIMEOUT a void function to return from. After a 60000 ms
    // timeout the item is returned as it stands, and the caller's checks fail.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(ended(), 60000); }();
    return item;
}

void TestDataManageArchive::relativePath_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("path");

    // The list heading is JSON text holding "playlistTitle" and "searchType", made with
    // cjson::json_to_string.
    const auto head = [](const char *title, const char *kind) {
        return cjson::json_to_string(QJsonObject{{QStringLiteral("playlistTitle"), QString::fromUtf8(title)},
            {QStringLiteral("searchType"), QString::fromUtf8(kind)}});
    };
    // Kind 1 files under music/, kind 2 under video/ and kind 8 under image/.
    QTest::newRow("music") << 1 << "mp3"
                           << "Song" << QString() << "music/Song";
    // The ':' becomes a space next to the space that was already there, which gives two spaces in
    // "Clip  one".
    QTest::newRow("video") << 2 << "mp4"
                           << "Clip: one" << QString() << "video/Clip  one";
    // Kind 4 goes under music/ only for the lower-case "lrc" format. "vtt" and "LRC" go under
    // video/.
    QTest::newRow("lyrics") << 4 << "lrc"
                            << "Song" << QString() << "music/Song";
    QTest::newRow("subtitles") << 4 << "vtt"
                               << "Clip" << QString() << "video/Clip";
    QTest::newRow("capital LRC is no lyrics") << 4 << "LRC"
                                              << "Clip" << QString() << "video/Clip";
    QTest::newRow("image") << 8 << "jpg"
                           << "Cat" << QString() << "image/Cat";
    // The searchType picks the folder ("playlist", "account", "hashtag" or "channel"), and the
    // list title adds a folder under it.
    QTest::newRow("playlist") << 2 << "mp4"
                              << "Clip" << head("My list", "playlist") << "playlist/My list/Clip";
    QTest::newRow("account") << 2 << "mp4"
                             << "Clip" << head("Me", "tiktok_account_liked") << "account/Me/Clip";
    QTest::newRow("hashtag") << 2 << "mp4"
                             << "Clip" << head("tag", "tiktok_tag") << "hashtag/tag/Clip";
    QTest::newRow("channel") << 1 << "mp3"
                             << "Song" << head("Band", "yt_channel_videos") << "channel/Band/Song";
    // A list title that is only dots or only a slash becomes "list".
    QTest::newRow("list named ..") << 2 << "mp4"
                                   << "Clip" << head("..", "playlist") << "playlist/list/Clip";
    QTest::newRow("list named /") << 2 << "mp4"
                                  << "Clip" << head("/", "playlist") << "playlist/list/Clip";
    // Leading dots are stripped from list titles and from item titles alike, so ".bashrc" gives
    // "bashrc" and "..profile" gives "profile".
    QTest::newRow("list named like a hidden file")
        << 2 << "mp4"
        << "Clip" << head(".bashrc", "yt_channel_videos") << "channel/bashrc/Clip";
    QTest::newRow("hidden name in a list") << 1 << "mp3"
                                           << "..profile" << head("Mix", "playlist") << "playlist/Mix/profile";
}

void TestDataManageArchive::relativePath()
{
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QString, title);
    QFETCH(QString, head);
    QFETCH(QString, path);
    QCOMPARE(DataManage::archiveRelativePath(kind, format, title, head), path);
}

void TestDataManageArchive::musicIsTaggedUnderFreeNames()
{
    const QJsonObject audio{
        {QStringLiteral("link"), m_site.url(QStringLiteral("/media/clip.mp4"))}, {QStringLiteral("quality"), 128}};
    const QJsonObject meta{{QStringLiteral("title"), QStringLiteral("Song's name")},
        {QStringLiteral("artist"), QStringLiteral("Band")},
        {QStringLiteral("album"), QStringLiteral("Disc")},
        {QStringLiteral("track"), QStringLiteral("3")}};
    const QJsonObject request{{QStringLiteral("name"), QStringLiteral("Title")},
        {QStringLiteral("downloadUrl"), m_site.url(QStringLiteral("/page/tags.html"))},
        {QStringLiteral("downloadInfo"),
            QJsonObject{{QStringLiteral("bit"), 1}, {QStringLiteral("audio"), audio}, {QStringLiteral("meta"), meta}}}};

    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    // The same request is sent twice. The second file gets "(1)" because the first file already
    // holds Title.mp3.
    const QStringList names{QStringLiteral("music/Title.mp3"), QStringLiteral("music/Title(1).mp3")};
    for (const QString &name : names) {
        const LibraryItemPtr item = downloadAndWait(request);
        QVERIFY(item);
        // The hub's downloading folder under the default storage path, written out as the hub lays
        // it out.
        const QString temporary =
            StoragePath::defaultStoragePath() + QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");
        QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
        QCOMPARE(archived.last().value(0).value<LibraryItemPtr>(), item);
        QCOMPARE(item->relativepath, name);
        QCOMPARE(item->path, saveFolder() + name);
        // Exactly FILE_MUSIC, with no downloading bit left, and the progress state is cleared to
        // 0.
        QCOMPARE(item->medialocation, int(FILE_MUSIC));
        QCOMPARE(item->getProgressState(), 0);
        // Once the item is archived, the hub no longer lists it among its downloading items.
        QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), LibraryItemPtr());
        QVERIFY(QFileInfo(item->path).size() > 0);
        // The duration read from the converted file, written as minutes and seconds.
        QCOMPARE(item->duration, QStringLiteral("00:03"));

        const QJsonObject tags = probeTags(item->path);
        QCOMPARE(tags.value(QStringLiteral("title")).toString(), QStringLiteral("Song's name"));
        QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Band"));
        QCOMPARE(tags.value(QStringLiteral("album")).toString(), QStringLiteral("Disc"));
        QCOMPARE(tags.value(QStringLiteral("track")).toString(), QStringLiteral("3"));

        QVERIFY(m_hub->waitForDatabaseWrites(10000));
        // Nothing of the download is left behind: not the file, nor a conversion, nor the filing's note (that goes
        // on the row writer's thread once the row says the file is filed).
        const QStringList left = QDir(temporary).entryList(QDir::Files).filter(QStringLiteral(".mp3"));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        // The queue is flushed before the read, so the row shows what the hub last wrote.
        QVERIFY(Database::Instance()->flushLibraryQueue());
        const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->relativepath, name);
        QCOMPARE(row->medialocation, int(FILE_MUSIC));
        QCOMPARE(row->filesize, item->filesize);
        QCOMPARE(row->duration, QStringLiteral("00:03"));
        QCOMPARE(row->path, saveFolder() + name);
    }
}

void TestDataManageArchive::twoStreamsAreMerged()
{
    QJsonObject request = videoRequest(QStringLiteral("Merged"),
        m_site.url(QStringLiteral("/media/clip.mp4")),
        m_site.url(QStringLiteral("/page/tags.html")));
    QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    // "bit" 3 asks for the video and a separate sound stream. Both links here point at the same
    // clip.
    info.insert(QStringLiteral("bit"), 3);
    info.insert(QStringLiteral("audio"),
        QJsonObject{
            {QStringLiteral("link"), m_site.url(QStringLiteral("/media/clip.mp4"))}, {QStringLiteral("quality"), 64}});
    request.insert(QStringLiteral("downloadInfo"), info);
    // Made before the download, so the progress reports of the merge are caught.
    TestSupport::QueuedSpy merging(Brelvox::Instance(), &Brelvox::sConvertProgress);

    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    QCOMPARE(item->relativepath, QStringLiteral("video/Merged.mp4"));
    QString streams;
    // More than 2.5 seconds of media with both a video and an audio stream shows that the two
    // downloads were merged.
    QVERIFY(MediaFixtureSite::probeDuration(item->path, &streams) > 2.5);
    QVERIFY2(
        streams.contains(QStringLiteral("video")) && streams.contains(QStringLiteral("audio")), qPrintable(streams));
    QVERIFY(!merging.isEmpty());
}

void TestDataManageArchive::listItemsGoToTheirListFolder()
{
    QJsonObject request = videoRequest(QStringLiteral("Entry"),
        m_site.url(QStringLiteral("/small.bin")),
        m_site.url(QStringLiteral("/page/tags.html")));
    // The list title is trimmed, and inner runs of blanks are folded into one, which gives "Road
    // trip".
    request.insert(QStringLiteral("playlistTitle"), QStringLiteral("  Road   trip  "));
    request.insert(QStringLiteral("searchType"), QStringLiteral("playlist"));
    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QCOMPARE(item->relativepath, QStringLiteral("playlist/Road trip/Entry.mp4"));
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
}

void TestDataManageArchive::hostileTitlesStayInTheFolder_data()
{
    QTest::addColumn<QString>("title");

    QTest::newRow("parent folders") << "../../x";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("device name") << "CON";
    QTest::newRow("300 letters") << QString(300, QLatin1Char('L'));
    // 300 letters of 3 bytes each in UTF-8 make 900 bytes, so the name has to be cut to fit the
    // 255-byte check below.
    QTest::newRow("300 wide letters") << QString(300, QChar(0x4e2d));
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\xB5");
    // 100 emoji of 4 bytes each make 400 bytes.
    QTest::newRow("many emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100);
    QTest::newRow("line feed") << "\n";
    QTest::newRow("control characters") << QStringLiteral("a\x01\x7f"
                                                          "b");
    QTest::newRow("dots") << "...";
}

void TestDataManageArchive::hostileTitlesStayInTheFolder()
{
    QFETCH(QString, title);
    const LibraryItemPtr item = downloadAndWait(
        videoRequest(title, m_site.url(QStringLiteral("/small.bin")), m_site.url(QStringLiteral("/page/tags.html"))));
    QVERIFY(item);
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->relativepath));
    const QString videoFolder = QDir::cleanPath(saveFolder() + QStringLiteral("video"));
    // Whatever the title, the file lies directly in the video folder.
    QCOMPARE(QFileInfo(item->path).absolutePath(), videoFolder);
    // The path is already clean, with no "." or ".." parts and no doubled separators.
    QCOMPARE(QDir::cleanPath(item->path), item->path);
    QVERIFY(QFileInfo(item->path).isFile());
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    // The file name fits 255 bytes in the file system's encoding.
    QVERIFY(QFile::encodeName(QFileInfo(item->path).fileName()).size() <= 255);
    // No control character remains anywhere in the relative path.
    for (const QChar c : item->relativepath) {
        QVERIFY(c.category() != QChar::Other_Control);
    }
}

void TestDataManageArchive::anyEntryAtTheNameIsPassedOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dangling link") << "dangling link";
    QTest::newRow("link to itself") << "link loop";
    QTest::newRow("folder") << "folder";
    QTest::newRow("socket") << "socket";
}

void TestDataManageArchive::anyEntryAtTheNameIsPassedOver()
{
    // Something other than a file stands at the name the download would be filed under: the download goes under the
    // next free name, and the entry stays as it was.
    QFETCH(QString, kind);
    // Spaces in the kind become dashes, as in "Taken by a dangling-link".
    const QString title = QStringLiteral("Taken by a ") + QString(kind).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString taken = saveFolder() + QStringLiteral("video/") + title + QStringLiteral(".mp4");
    // makeEntry returns an empty string when it has made the entry.
    QCOMPARE(TestSupport::makeEntry(taken, kind), QString());
    // Recorded before the download, to show afterwards that the entry was left exactly as it was.
    const QString before = TestSupport::describeEntry(taken);
    const LibraryItemPtr item = downloadAndWait(videoRequest(
        title, m_site.url(QStringLiteral("/media/clip.mp4")), m_site.url(QStringLiteral("/page/tags.html"))));
    QVERIFY(item);
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    // The taken name is passed over for the next one, with "(1)" added.
    QCOMPARE(item->relativepath, QStringLiteral("video/") + title + QStringLiteral("(1).mp4"));
    QCOMPARE(TestSupport::describeEntry(item->path), QStringLiteral("file"));
    // The size matches the served clip, so the file was filed unchanged.
    QCOMPARE(QFileInfo(item->path).size(), QFileInfo(m_site.folder() + QStringLiteral("/media/clip.mp4")).size());
    QCOMPARE(TestSupport::describeEntry(taken), before);
}

void TestDataManageArchive::refusedTransferReparsesOnceThenFails()
{
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const int parses = BrelvoxCallLog::instance().count(QStringLiteral("parseUrl"));
    const LibraryItemPtr item = downloadAndWait(videoRequest(QStringLiteral("Refused"),
        m_site.url(QStringLiteral("/forbidden.mp4")),
        m_site.url(QStringLiteral("/page/forbidden.html"))));
    QVERIFY(item);
    // The item ends with the 403 of the second attempt.
    QCOMPARE(item->getHttpCode(), 403);
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    // The retry flag is set, which is what keeps a third attempt from starting.
    QVERIFY(item->isAutoRetryParsed());
    // Exactly one re-parse, and it is of the page the download came from. The answer comes back
    // through the connection made in makeHub and starts the download once more.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), parses + 1);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUrl")).args.value(1),
        m_site.url(QStringLiteral("/page/forbidden.html")));
    int starts = 0;
    // Only the refused link's downloadFile calls are counted, because the log also holds calls
    // from earlier slots. The first attempt and the one after the re-parse make 2.
    for (const auto &call : BrelvoxCallLog::instance().calls(QStringLiteral("downloadFile"))) {
        starts += call.args.value(0) == m_site.url(QStringLiteral("/forbidden.mp4")) ? 1 : 0;
    }
    QCOMPARE(starts, 2);
    QCOMPARE(archived.count(), 0);
    // The failed item stays among the hub's downloading items.
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), item);
}

void TestDataManageArchive::failedItemIsNeverArchived()
{
    // The engine ends a refused transfer without a done report; should one come all the same, the item stays failed.
    const LibraryItemPtr item = downloadAndWait(videoRequest(
        QStringLiteral("Missing"), m_site.url(QStringLiteral("/nothing-here.mp4")), m_site.url(QStringLiteral("/p"))));
    QVERIFY(item);
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    const int callId = item->getCallbackId();
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    // A thread index of -1 comes with the end of a whole download, as the quit test also relies
    // on. Here it is emitted by hand for the failed item.
    emit Brelvox::Instance()->sDownloadDone(callId, -1);
    // archivesLibrary returns the item but starts no archiving for it.
    QVERIFY(m_hub->archivesLibrary(item->fileId) == item);
    QVERIFY(!m_hub->isArchiving());
    QCOMPARE(archived.count(), 0);
    QVERIFY(item->isDownloading());
    // Nothing was put at the name it would have been filed under.
    QVERIFY(!QFileInfo::exists(saveFolder() + QStringLiteral("video/Missing.mp4")));
}

void TestDataManageArchive::failedMoveKeepsTheFile()
{
    // A save location whose "video" is a file, not a folder: neither a move nor a copy can put the file there.
    const QString blocked = TestSupport::testRoot() + QStringLiteral("/blocked/");
    QVERIFY(QDir().mkpath(blocked));
    QFile obstacle(blocked + QStringLiteral("video"));
    QVERIFY(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    // Registers the blocked folder as a save location. The request then names it in
    // "saveLocation".
    StoragePath::Instance()->saveNewLocationAndGetId(blocked);

    QJsonObject request = videoRequest(QStringLiteral("Stuck"),
        m_site.url(QStringLiteral("/small.bin")),
        m_site.url(QStringLiteral("/page/tags.html")));
    request.insert(QStringLiteral("saveLocation"), blocked);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    // The job is waited for before anything is checked, so its failure is complete.
    QTRY_VERIFY(!m_hub->isArchiving());
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QCOMPARE(archived.count(), 0);
    QVERIFY(item->isDownloading());
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    // The path still points into the downloading folder, and the 4096 bytes are there.
    QVERIFY(item->relativepath.contains(QStringLiteral("/downloading/")));
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->relativepath, item->relativepath);
    // The stored row agrees with the item: same relative path, still downloading.
    QVERIFY(row->medialocation & FILE_DOWNLOADING);
}

void TestDataManageArchive::fullSaveFolderKeepsTheDownload()
{
    REQUIRE_PREREQUISITE(!g_smallDisk.isEmpty(), QStringLiteral("a mount namespace for a small disk"));
    // The save folder lies on another file system than the downloading folder, so the file is copied, and that
    // file system is full.
    QVERIFY(QDir().mkpath(g_smallDisk + QStringLiteral("video")));
    const QString filler = g_smallDisk + QStringLiteral("filler");
    QVERIFY(TestSupport::fillDisk(filler));
    StoragePath::Instance()->saveNewLocationAndGetId(g_smallDisk);

    QJsonObject request = videoRequest(QStringLiteral("Too big"),
        m_site.url(QStringLiteral("/small.bin")),
        m_site.url(QStringLiteral("/page/tags.html")));
    request.insert(QStringLiteral("saveLocation"), g_smallDisk);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QTRY_VERIFY(!m_hub->isArchiving());

    // Nothing partial under any name in the save folder; the whole download stays where it was, failed as a full
    // disk.
    QCOMPARE(everythingIn(g_smallDisk + QStringLiteral("video")), QStringList());
    QCOMPARE(archived.count(), 0);
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QCOMPARE(item->getHttpCode(), 23);
    QVERIFY(item->isDownloading());
    QVERIFY(item->relativepath.contains(QStringLiteral("/downloading/")));
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    verifyStoredAsFullDisk(item);
    // The retry below depends on the failed state checked above, so it is skipped when that state
    // is wrong.
    if (QTest::currentTestFailed()) {
        return;
    }

    // With room again, trying once more files the same download.
    QVERIFY(QFile::remove(filler));
    m_hub->downloadItem(item);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 30000);
    QTRY_VERIFY(!m_hub->isArchiving());
    QVERIFY(item->path.startsWith(g_smallDisk + QStringLiteral("video/")));
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    // The video folder holds exactly the one filed file.
    QCOMPARE(everythingIn(g_smallDisk + QStringLiteral("video")), QStringList{QFileInfo(item->path).fileName()});
}

void TestDataManageArchive::fullDownloadingDiskKeepsTheDownload()
{
    REQUIRE_PREREQUISITE(!g_smallDisk.isEmpty(), QStringLiteral("a mount namespace for a small disk"));
    // The downloading folder on a small file system of its own, which fills up once the download is in and the
    // filing has chosen its name: the note that tells a later start where the file went cannot be written.
    const QString downloading = StoragePath::defaultDownloadingPath();
    // 256 * 1024 = 262144 bytes, enough for the 4096-byte download but for little else once the
    // filler is written.
    QVERIFY(TestSupport::mountSmallDisk(downloading, 256 * 1024));
    const QString filler = downloading + QStringLiteral(".filler");
    // The guard runs on every way out, early QVERIFY returns included. It removes the hook, waits
    // for archiving to end and only then unmounts.
    const auto restore = qScopeGuard([&] {
        ArchiveJob::setStepHook(nullptr);
        g_fillWhenNamed.clear();
        QTRY_VERIFY(!m_hub->isArchiving());
        TestSupport::unmountSmallDisk(downloading);
    });
    // The path is set before the hook is installed, so the hook never sees an empty path while it
    // is active.
    g_fillWhenNamed = filler;
    ArchiveJob::setStepHook(&fillWhenNamed);
    const QString saved = TestSupport::testRoot() + QStringLiteral("/noted/");
    QVERIFY(QDir().mkpath(saved));
    StoragePath::Instance()->saveNewLocationAndGetId(saved);
    const QString title = QStringLiteral("Noted on a full disk");
    QJsonObject request =
        videoRequest(title, m_site.url(QStringLiteral("/small.bin")), m_site.url(QStringLiteral("/page/tags.html")));
    request.insert(QStringLiteral("saveLocation"), saved);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QTRY_VERIFY(!m_hub->isArchiving());
    // Cleared so the retry below is not filled again.
    g_fillWhenNamed.clear();
    // Shows that the hook actually reached the "named" step.
    QVERIFY2(QFileInfo::exists(filler), "the downloading folder's disk was not filled");

    // Nothing moved without its note: the whole download stays where it was, with no note beside it, and the item
    // shows failed as a full disk.
    QCOMPARE(archived.count(), 0);
    QCOMPARE(everythingIn(saved + QStringLiteral("video")), QStringList());
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QCOMPARE(item->getHttpCode(), 23);
    QVERIFY(item->isDownloading());
    QVERIFY(LibraryFolders::isDownloadingFile(item->path));
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    // Neither the note nor a filed copy exists for the download.
    QVERIFY(!QFileInfo::exists(ArchiveJob::notePath(item->path)));
    QVERIFY(!ArchiveJob::hasFiledCopy(item->path));
    verifyStoredAsFullDisk(item);
    if (QTest::currentTestFailed()) {
        return;
    }

    // With room again, trying once more files the same download, and its note goes with it.
    QVERIFY(QFile::remove(filler));
    m_hub->downloadItem(item);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 30000);
    QTRY_VERIFY(!m_hub->isArchiving());
    QVERIFY2(item->path.startsWith(saved + QStringLiteral("video/")), qPrintable(item->path));
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    // The note goes once the record is written.
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    // Once the record is written, the downloading folder holds nothing at all: the file was moved,
    // the note was removed, and the filler is gone.
    QCOMPARE(everythingIn(downloading), QStringList());
}

void TestDataManageArchive::badExtensionStaysInTheFolder_data()
{
    QTest::addColumn<QString>("format");

    // The first two rows reach outside the folder through separators and "..". The rest are only
    // dots, empty, or nine letters long.
    QTest::newRow("parent folders") << "/../../x";
    QTest::newRow("into another folder") << "mp4/../../video/y";
    QTest::newRow("dots") << "..";
    QTest::newRow("empty") << "";
    QTest::newRow("too long") << "abcdefghi";
}

void TestDataManageArchive::badExtensionStaysInTheFolder()
{
    // An item whose extension is no plain extension by the time it is archived (read from an older row, say).
    QFETCH(QString, format);
    const QString title = QStringLiteral("Ext %1").arg(QTest::currentDataTag());
    // The format is spoiled when the item is inserted, before the download and its archiving.
    // `format` is captured by value.
    const QMetaObject::Connection spoil = connect(
        m_hub, &DataManage::sInsertLibraryItem, this, [format](const LibraryItemPtr &item) { item->format = format; });
    const LibraryItemPtr item = downloadAndWait(
        videoRequest(title, m_site.url(QStringLiteral("/small.bin")), m_site.url(QStringLiteral("/page/tags.html"))));
    // Disconnected before the checks, so later insertions keep their formats.
    disconnect(spoil);
    QVERIFY(item);
    QTRY_VERIFY(!m_hub->isArchiving());
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    // Any such format falls back to mp4, both in the file name and in item->format.
    QCOMPARE(item->path, saveFolder() + QStringLiteral("video/") + title + QStringLiteral(".mp4"));
    QCOMPARE(item->format, QStringLiteral("mp4"));
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    // No stray folders beside the kind folders.
    const QStringList top = QDir(saveFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : top) {
        QVERIFY2(
            !entry.startsWith(QStringLiteral("Ext")) && entry != QStringLiteral("x") && entry != QStringLiteral("y"),
            qPrintable(entry));
    }

    // A request's extension is checked before it names the temporary file too.
    const LibraryItemPtr created = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        0,
        0,
        0,
        title,
        0,
        QString(),
        QString(),
        QStringLiteral("https://v.example/p"),
        format,
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    QCOMPARE(QFileInfo(created->path).absolutePath(),
        QDir::cleanPath(StoragePath::defaultStoragePath() + QStringLiteral("../.10c5d0172/5a869/58bb80/downloading")));
    QVERIFY(created->path.endsWith(QStringLiteral(".mp4")));
    // Removed at once, so later slots do not find this record as an unfinished download.
    m_hub->removeDownloadingLibrarys({created->fileId});
}

void TestDataManageArchive::fileIsWhatItsExtensionSays_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("probedFormat");
    QTest::addColumn<QString>("streams");

    // The file is filed as what it is, not as what was asked for. MP3 sound asked for as an MP4
    // video is filed as music with ".mp3".
    QTest::newRow("MP3 asked for as MP4 video is music") << "/media/tune.mp3" << 2 << "mp4"
                                                         << "music/Tune as video.mp3" << int(FILE_MUSIC) << "mp3"
                                                         << "audio";
    // A video asked for as MP3 is converted to MP3 sound.
    QTest::newRow("video asked for as MP3 is turned into MP3") << "/media/clip.mp4" << 1 << "mp3"
                                                               << "music/Clip as song.mp3" << int(FILE_MUSIC) << "mp3"
                                                               << "audio";
    // The Matroska streams are put into MP4 unchanged. The probed format name is ffprobe's name
    // for the MP4 family.
    QTest::newRow("Matroska asked for as MP4 is copied into MP4")
        << "/media/clip.mkv" << 2 << "mp4"
        << "video/Clip as mp4.mp4" << int(FILE_VIDEO) << "mov,mp4,m4a,3gp,3g2,mj2"
        << "video,audio";
    // A JPEG asked for as a video is filed as an image. ffprobe sees it as a single video stream
    // in "jpeg_pipe".
    QTest::newRow("picture asked for as video is an image")
        << "/media/cover.jpg" << 2 << "mp4"
        << "image/Cover as video.jpg" << int(FILE_IMAGE) << "jpeg_pipe"
        << "video";
    QTest::newRow("MP3 asked for as MP3 stays as it is") << "/media/tune.mp3" << 1 << "mp3"
                                                         << "music/Tune as song.mp3" << int(FILE_MUSIC) << "mp3"
                                                         << "audio";
}

void TestDataManageArchive::fileIsWhatItsExtensionSays()
{
    QFETCH(QString, media);
    QFETCH(int, bit);
    QFETCH(QString, ext);
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, probedFormat);
    QFETCH(QString, streams);
    // The title is the base name of the expected path, such as "Tune as video".
    const QString title = QFileInfo(path).completeBaseName();
    const QJsonObject link{{QStringLiteral("link"), m_site.url(media)}, {QStringLiteral("quality"), 128}};
    const QJsonObject request{{QStringLiteral("name"), title},
        {QStringLiteral("ext"), ext},
        {QStringLiteral("downloadUrl"), m_site.url(QStringLiteral("/page/kinds.html"))},
        {QStringLiteral("downloadInfo"),
            QJsonObject{
                {QStringLiteral("bit"), bit}, {bit == 1 ? QStringLiteral("audio") : QStringLiteral("video"), link}}}};
    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QTRY_VERIFY(!m_hub->isArchiving());
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    QCOMPARE(item->relativepath, path);
    QCOMPARE(item->medialocation, kind);
    // The stored format is the suffix of the expected path.
    QCOMPARE(item->format, QFileInfo(path).suffix());
    const QJsonObject probed = MediaFixtureSite::probe(item->path);
    QCOMPARE(probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")).toString(),
        probedFormat);
    QStringList kinds;
    // Stream types are collected in ffprobe's order and joined with ','.
    for (const QJsonValue &stream : probed.value(QStringLiteral("streams")).toArray()) {
        kinds << stream.toObject().value(QStringLiteral("codec_type")).toString();
    }
    QCOMPARE(kinds.join(QLatin1Char(',')), streams);

    // The row files it the same way.
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->relativepath, path);
    QCOMPARE(row->medialocation, kind);
    QCOMPARE(row->format, QFileInfo(path).suffix());
}

void TestDataManageArchive::sniffedFormats_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("format");

    // Each row names the format that the leading bytes give, if any.
    QTest::newRow("ID3") << QByteArrayLiteral("ID3\x03\x00") << "mp3";
    QTest::newRow("MPEG audio frame") << QByteArrayLiteral("\xff\xfb\x90\x00") << "mp3";
    QTest::newRow("AAC in ADTS") << QByteArrayLiteral("\xff\xf1\x50\x80") << "aac";
    // The two MPEG-4 rows differ only in the four letters after "ftyp", which give mp4 or m4a.
    QTest::newRow("MPEG-4") << QByteArrayLiteral("\x00\x00\x00\x20"
                                                 "ftypisom")
                            << "mp4";
    QTest::newRow("MPEG-4 sound") << QByteArrayLiteral("\x00\x00\x00\x20"
                                                       "ftypM4A ")
                                  << "m4a";
    QTest::newRow("WebM") << QByteArrayLiteral("\x1a\x45\xdf\xa3\x9f\x42\x82\x84webm") << "webm";
    QTest::newRow("Ogg Opus") << QByteArrayLiteral("OggS\x00\x02OpusHead") << "opus";
    QTest::newRow("WAVE") << QByteArrayLiteral("RIFF\x24\x00\x00\x00WAVEfmt ") << "wav";
    QTest::newRow("JPEG") << QByteArrayLiteral("\xff\xd8\xff\xe0") << "jpg";
    // An HTML page or nothing at all gives an empty format.
    QTest::newRow("HTML error page") << QByteArrayLiteral("<html><body>Not found</body></html>") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestDataManageArchive::sniffedFormats()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, format);
    const QString path = TestSupport::testRoot() + QStringLiteral("/sniff.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each head is padded with 600 'x' bytes, so the empty row is a file of 600 'x' that must also
    // give an empty format.
    file.write(head + QByteArray(600, 'x'));
    file.close();
    QCOMPARE(ArchiveJob::sniffFormat(path), format);
}

void TestDataManageArchive::removedWhileArchivingLeavesNothing_data()
{
    QTest::addColumn<bool>("afterTheMove");

    // A song whose cover never arrives: archiving waits for the picture, and the song is removed meanwhile.
    QTest::newRow("while the job waits") << false;
    // The job has put the file in place, and the removal comes before the hub has finished with it.
    QTest::newRow("after the move") << true;
}

void TestDataManageArchive::removedWhileArchivingLeavesNothing()
{
    QFETCH(bool, afterTheMove);
    const QString title = QStringLiteral("Removed %1").arg(QTest::currentDataTag());
    const QJsonObject audio{
        {QStringLiteral("link"), m_site.url(QStringLiteral("/media/tune.mp3"))}, {QStringLiteral("quality"), 128}};
    QJsonObject request{{QStringLiteral("name"), title},
        {QStringLiteral("downloadUrl"), m_site.url(QStringLiteral("/page/removed.html"))},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 1}, {QStringLiteral("audio"), audio}}}};
    if (!afterTheMove) {
        // Only the waiting row asks for the cover that never arrives, which holds the job before
        // the move.
        request.insert(QStringLiteral("thumbnail"), m_site.url(QStringLiteral("/stalled.jpg")));
    }
    const QString destination = saveFolder() + QStringLiteral("music/") + title + QStringLiteral(".mp3");
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    QSignalSpy removedSignal(m_hub, &DataManage::sRemoveLibraryItem);
    m_hub->download(request, false);
    // The item is inserted while download() runs, so it can be taken at once.
    QVERIFY(!inserted.isEmpty());
    const LibraryItemPtr item = inserted.first().value(0).value<LibraryItemPtr>();
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->isArchiving(), 60000);
    // Kept now because the item's path changes once it is filed.
    const QString temporary = item->path;
    if (afterTheMove) {
        // Without turning the event loop, so the hub cannot finish the job before the removal.
        QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(destination) && !deadline.hasExpired()) {
            QThread::yieldCurrentThread();
        }
        QVERIFY(QFileInfo::exists(destination));
        QVERIFY(m_hub->isArchiving());
    }

    m_hub->removeLibrary(item);
    // The removal signal comes at once, while the job is still under way.
    QCOMPARE(removedSignal.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isArchiving(), 60000);
    // Delivers anything the job queued before it ended, so the checks below see the final state.
    QCoreApplication::processEvents();

    QCOMPARE(archived.count(), 0);
    QVERIFY(!QFileInfo::exists(temporary));
    QVERIFY(!QFileInfo::exists(destination));
    // Hidden files are listed too, so a temporary copy left in the music folder would show.
    const QStringList music = QDir(saveFolder() + QStringLiteral("music")).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(music.filter(QStringLiteral("Removed")).isEmpty(), qPrintable(music.join(',')));
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    // Neither the database nor the hub keeps the removed item.
    QVERIFY(!Database::Instance()->libraryGetByFileId(item->fileId));
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), LibraryItemPtr());
}

LibraryItemPtr TestDataManageArchive::unfinishedRecord(
    const QString &title, const QByteArray &data, const QString &beside)
{
    const LibraryItemPtr item = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        240,
        0,
        0,
        title,
        data.size(),
        QString(),
        m_site.url(QStringLiteral("/small.bin")),
        m_site.url(QStringLiteral("/page/tags.html")),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    // The hub of the new start has not seen it yet.
    m_hub->cancelDownload(item);
    if (!data.isEmpty()) {
        // With ".part" the data goes only into the part file. Otherwise the full data takes the
        // save path.
        QFile file(beside == QLatin1String(".part") ? item->path + beside : item->path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            return LibraryItemPtr();
        }
        // Any other `beside` (".bxmap" here) leaves an empty marker file next to the full data.
        if (!beside.isEmpty() && beside != QLatin1String(".part")) {
            QFile mark(item->path + beside);
            if (!mark.open(QIODevice::WriteOnly)) {
                return LibraryItemPtr();
            }
        }
    }
    // Returns null if a write failed. With empty `data`, no file is written at all.
    return item;
}

void TestDataManageArchive::downloadFinishedBeforeTheQuitIsArchived()
{
    // Earlier archiving must end first, or its signals would count as this slot's.
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isArchiving(), 60000);
    const QByteArray data(4096, 'x');
    // The engine had finished it (its file took the save path) when the program quit before archiving it.
    const LibraryItemPtr finished = unfinishedRecord(QStringLiteral("Done before quit"), data);
    // Its archiving failed last time (the save folder could not be written): the file is still there.
    const LibraryItemPtr failedMove = unfinishedRecord(QStringLiteral("Move failed before"), data);
    // Still under way: the data is in the part file, or it is an older engine's paused data beside its range map.
    const LibraryItemPtr partial = unfinishedRecord(QStringLiteral("Half there"), data, QStringLiteral(".part"));
    const LibraryItemPtr paused = unfinishedRecord(QStringLiteral("Paused of old"), data, QStringLiteral(".bxmap"));
    QVERIFY(finished && failedMove && partial && paused);
    // The rows must be written before the error code of one of them can be changed.
    QVERIFY(Database::Instance()->flushLibraryQueue());
    // The failed code stored for this record does not stop it from being archived below.
    Database::Instance()->libraryUpdateErrorCode(failedMove->fileId, 98);
    // Counted so that the test can show the hub fetched nothing again.
    const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));

    QSignalSpy loaded(m_hub, &DataManage::sAllLibraryData);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    // Loading all records is what a start does. It must archive exactly the two records whose file
    // is complete.
    m_hub->allLibrarys();
    QVERIFY(loaded.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 2, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isArchiving(), 60000);
    // The order of archiving is not fixed, so the ids are compared as a set.
    QSet<int> archivedIds;
    for (const QList<QVariant> &signal : qAsConst(archived)) {
        archivedIds << signal.value(0).value<LibraryItemPtr>()->fileId;
    }
    QCOMPARE(archivedIds, (QSet<int>{finished->fileId, failedMove->fileId}));
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    for (const LibraryItemPtr &item : {finished, failedMove}) {
        const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->medialocation, int(FILE_VIDEO));
        // Archived rows are stored as finished videos with code 200, at the full size, under
        // video/.
        QCOMPARE(row->getHttpCode(), 200);
        QCOMPARE(QFileInfo(row->path).size(), qint64(data.size()));
        QVERIFY(row->path.startsWith(saveFolder() + QStringLiteral("video/")));
    }
    for (const LibraryItemPtr &item : {partial, paused}) {
        const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
        QVERIFY(row);
        QVERIFY(row->isDownloading());
        QCOMPARE(row->relativepath, item->relativepath);
    }
    // The unfinished data stays where it was, untouched.
    QCOMPARE(QFileInfo(partial->path + QStringLiteral(".part")).size(), qint64(data.size()));
    QCOMPARE(QFileInfo(paused->path).size(), qint64(data.size()));

    // Started by hand (Start All after the start), such a file is archived too, not fetched again from its start.
    const LibraryItemPtr started = unfinishedRecord(QStringLiteral("Started again"), data);
    QVERIFY(started);
    // The record is given back to the hub first, as the program holds it after a start.
    m_hub->saveDownloadingLibraryItem(started);
    archived.clear();
    m_hub->downloadItem(started);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 60000);
    // It is archived, and downloadFile is still not called.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);
    QVERIFY(!started->isDownloading());
    QCOMPARE(QFileInfo(started->path).size(), qint64(data.size()));
    for (const LibraryItemPtr &item : {partial, paused}) {
        // Removed so that later slots do not find them among the unfinished downloads.
        m_hub->removeLibrary(item);
    }
}

void TestDataManageArchive::quitWhileArchivingKeepsTheRecordInStep()
{
    // Any earlier archiving must end before this slot's signals are watched.
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isArchiving(), 60000);
    const QString title = QStringLiteral("Archived at the quit");
    const QJsonObject request =
        videoRequest(title, m_site.url(QStringLiteral("/small.bin")), m_site.url(QStringLiteral("/page/quit.html")));
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    // The program ends right after the engine's end of the download: the hub has started archiving, and the event
    // loop will not turn again to finish it.
    bool quitDuringArchiving = false;
    // The connection lives only as long as this object.
    QObject context;
    connect(Brelvox::Instance(), &Brelvox::sDownloadDone, &context, [&](int, int threadIdx) {
        // The hub is destroyed at most once: the check on m_hub skips any later end of a download.
        if (threadIdx == -1 && m_hub && m_hub->isArchiving()) {
            quitDuringArchiving = true;
            DataManage::destroyInstance();
            m_hub = nullptr;
        }
    });
    m_hub->download(request, false);
    QVERIFY(!inserted.isEmpty());
    const LibraryItemPtr item = inserted.first().value(0).value<LibraryItemPtr>();
    const QString temporary = item->path;
    QTRY_VERIFY_WITH_TIMEOUT(quitDuringArchiving, 60000);
    // The queue is flushed after the hub is gone, so the row read is what the ended hub left.
    QVERIFY(Database::Instance()->flushLibraryQueue());

    // The next start finds the file where the record says, filed as a finished video.
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    DataManage::createInstance();
    // A new hub and its connection, for the slots and the cleanup that follow.
    makeHub();
    QVERIFY(row);
    QCOMPARE(row->medialocation, int(FILE_VIDEO));
    QCOMPARE(row->relativepath, QStringLiteral("video/") + title + QStringLiteral(".mp4"));
    QCOMPARE(QFileInfo(row->path).size(), qint64(4096));
    // The temporary file is gone: it was moved, not copied.
    QVERIFY(!QFileInfo::exists(temporary));
}

// QTEST_MAIN creates a full application object.
QTEST_MAIN(TestDataManageArchive)
#include "TestDataManageArchive.moc"
