// Finished downloads end to end: requests through the hub, the real engine over a loopback site of real media,
// and the archived files as ffprobe and the database see them: free names, MP3 tags, a two-stream merge,
// list folders, hostile titles, a refused transfer that is re-parsed once and then fails, and the failures that
// must never pass for a finished file.

#include "app/AppObjects.h"
#include "common/JsonHelpers.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/MediaFixtureSite.h"
#include "support/QueuedSpy.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{
// The tags ffprobe reads from a file's container.
QJsonObject probeTags(const QString &file)
{
    return MediaFixtureSite::probe(file)
        .value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("tags"))
        .toObject();
}

QJsonObject videoRequest(const QString &title, const QString &link, const QString &page)
{
    QJsonObject video{{QStringLiteral("link"), link}, {QStringLiteral("quality"), 240}};
    return QJsonObject{{QStringLiteral("name"), title},
        {QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("downloadUrl"), page},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
}
} // namespace

class TestDataManageArchive : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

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
    void refusedTransferReparsesOnceThenFails();
    void failedItemIsNeverArchived();
    void failedMoveKeepsTheFile();

private:
    // Sends a new-item request and waits until the hub has archived (or given up on) its item.
    LibraryItemPtr downloadAndWait(const QJsonObject &request);
    QString saveFolder() const { return StoragePath::Instance()->path(false); }

    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    DataManage *m_hub = nullptr;
};

void TestDataManageArchive::initTestCase()
{
    m_objects = std::make_unique<AppObjects>();
    qputenv("BRELVOX_EXTRACTOR", "");
    QString error;
    if (!m_site.start(&error)) {
        QSKIP(qPrintable(QStringLiteral("media site not available: ") + error));
    }
    m_site.server().route(QStringLiteral("/small.bin"), HttpResponse::pattern(4096));
    m_site.server().route(QStringLiteral("/forbidden.mp4"), [](const HttpRequest &) {
        HttpResponse refused = HttpResponse::text("no");
        refused.status = 403;
        return refused;
    });
    m_site.put(QStringLiteral("/page/forbidden.html"),
        "<html><head><title>Refused</title></head><body><video src=\"/forbidden.mp4\"></video></body></html>",
        "text/html");
    BrelvoxCallLog::instance().install();
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    m_hub = DataManage::Instance();
    // As the main window does: the engine's answer to a parse for a download is handed back to the hub.
    connect(Brelvox::Instance(),
        &Brelvox::sRequestFromRemoteWwebServer,
        m_hub,
        [this](int, int status, const QString &text) {
            QJsonObject answer;
            if (status == 200 && parse_json(text, &answer) == 0) {
                m_hub->download(answer, true);
            }
        });
}

void TestDataManageArchive::cleanupTestCase()
{
    QTRY_VERIFY(!m_hub->isArchiving());
    DataManage::DeleteInstance();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

LibraryItemPtr TestDataManageArchive::downloadAndWait(const QJsonObject &request)
{
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    m_hub->download(request, false);
    if (inserted.isEmpty()) {
        return LibraryItemPtr();
    }
    const LibraryItemPtr item = inserted.first().value(0).value<LibraryItemPtr>();
    // Done when archived (kind without the downloading bit) or failed.
    const auto ended = [&item] { return !item->isDownloading() || (item->getProgressState() & PROGRESS_FAILED); };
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

    const auto head = [](const char *title, const char *kind) {
        return cjson::json_to_string(QJsonObject{{QStringLiteral("playlistTitle"), QString::fromUtf8(title)},
            {QStringLiteral("searchType"), QString::fromUtf8(kind)}});
    };
    QTest::newRow("music") << 1 << "mp3"
                           << "Song" << QString() << "music/Song";
    QTest::newRow("video") << 2 << "mp4"
                           << "Clip: one" << QString() << "video/Clip  one";
    QTest::newRow("lyrics") << 4 << "lrc"
                            << "Song" << QString() << "music/Song";
    QTest::newRow("subtitles") << 4 << "vtt"
                               << "Clip" << QString() << "video/Clip";
    QTest::newRow("capital LRC is no lyrics") << 4 << "LRC"
                                              << "Clip" << QString() << "video/Clip";
    QTest::newRow("image") << 8 << "jpg"
                           << "Cat" << QString() << "image/Cat";
    QTest::newRow("playlist") << 2 << "mp4"
                              << "Clip" << head("My list", "playlist") << "playlist/My list/Clip";
    QTest::newRow("account") << 2 << "mp4"
                             << "Clip" << head("Me", "tiktok_account_liked") << "account/Me/Clip";
    QTest::newRow("hashtag") << 2 << "mp4"
                             << "Clip" << head("tag", "tiktok_tag") << "hashtag/tag/Clip";
    QTest::newRow("channel") << 1 << "mp3"
                             << "Song" << head("Band", "yt_channel_videos") << "channel/Band/Song";
    QTest::newRow("list named ..") << 2 << "mp4"
                                   << "Clip" << head("..", "playlist") << "playlist/list/Clip";
    QTest::newRow("list named /") << 2 << "mp4"
                                  << "Clip" << head("/", "playlist") << "playlist/list/Clip";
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
    const QStringList names{QStringLiteral("music/Title.mp3"), QStringLiteral("music/Title(1).mp3")};
    for (const QString &name : names) {
        const LibraryItemPtr item = downloadAndWait(request);
        QVERIFY(item);
        const QString temporary =
            StoragePath::defaultStoragePath() + QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");
        QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
        QCOMPARE(archived.last().value(0).value<LibraryItemPtr>(), item);
        QCOMPARE(item->relativepath, name);
        QCOMPARE(item->path, saveFolder() + name);
        QCOMPARE(item->medialocation, int(FILE_MUSIC));
        QCOMPARE(item->getProgressState(), 0);
        QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), LibraryItemPtr());
        QVERIFY(QFileInfo(item->path).size() > 0);
        QCOMPARE(item->duration, QStringLiteral("00:03"));
        QVERIFY(QDir(temporary).entryList(QDir::Files).filter(QStringLiteral(".mp3")).isEmpty());

        const QJsonObject tags = probeTags(item->path);
        QCOMPARE(tags.value(QStringLiteral("title")).toString(), QStringLiteral("Song's name"));
        QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Band"));
        QCOMPARE(tags.value(QStringLiteral("album")).toString(), QStringLiteral("Disc"));
        QCOMPARE(tags.value(QStringLiteral("track")).toString(), QStringLiteral("3"));

        QVERIFY(m_hub->waitForDatabaseWrites(10000));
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
    info.insert(QStringLiteral("bit"), 3);
    info.insert(QStringLiteral("audio"),
        QJsonObject{
            {QStringLiteral("link"), m_site.url(QStringLiteral("/media/clip.mp4"))}, {QStringLiteral("quality"), 64}});
    request.insert(QStringLiteral("downloadInfo"), info);
    TestSupport::QueuedSpy merging(Brelvox::Instance(), &Brelvox::sConvertProgress);

    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
    QCOMPARE(item->relativepath, QStringLiteral("video/Merged.mp4"));
    QString streams;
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
    QTest::newRow("300 wide letters") << QString(300, QChar(0x4e2d));
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\xB5");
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
    QCOMPARE(QFileInfo(item->path).absolutePath(), videoFolder);
    QCOMPARE(QDir::cleanPath(item->path), item->path);
    QVERIFY(QFileInfo(item->path).isFile());
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    QVERIFY(QFile::encodeName(QFileInfo(item->path).fileName()).size() <= 255);
    for (const QChar c : item->relativepath) {
        QVERIFY(c.category() != QChar::Other_Control);
    }
}

void TestDataManageArchive::refusedTransferReparsesOnceThenFails()
{
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const int parses = BrelvoxCallLog::instance().count(QStringLiteral("parseUrl"));
    const LibraryItemPtr item = downloadAndWait(videoRequest(QStringLiteral("Refused"),
        m_site.url(QStringLiteral("/forbidden.mp4")),
        m_site.url(QStringLiteral("/page/forbidden.html"))));
    QVERIFY(item);
    QCOMPARE(item->getHttpCode(), 403);
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QVERIFY(item->isAutoRetryParsed());
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), parses + 1);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUrl")).args.value(1),
        m_site.url(QStringLiteral("/page/forbidden.html")));
    int starts = 0;
    for (const auto &call : BrelvoxCallLog::instance().calls(QStringLiteral("downloadFile"))) {
        starts += call.args.value(0) == m_site.url(QStringLiteral("/forbidden.mp4")) ? 1 : 0;
    }
    QCOMPARE(starts, 2);
    QCOMPARE(archived.count(), 0);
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
    emit Brelvox::Instance()->sDownloadDone(callId, -1);
    QVERIFY(m_hub->archivesLibrary(item->fileId) == item);
    QVERIFY(!m_hub->isArchiving());
    QCOMPARE(archived.count(), 0);
    QVERIFY(item->isDownloading());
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
    StoragePath::Instance()->saveNewLocationAndGetId(blocked);

    QJsonObject request = videoRequest(QStringLiteral("Stuck"),
        m_site.url(QStringLiteral("/small.bin")),
        m_site.url(QStringLiteral("/page/tags.html")));
    request.insert(QStringLiteral("saveLocation"), blocked);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const LibraryItemPtr item = downloadAndWait(request);
    QVERIFY(item);
    QTRY_VERIFY(!m_hub->isArchiving());
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QCOMPARE(archived.count(), 0);
    QVERIFY(item->isDownloading());
    QCOMPARE(QFileInfo(item->path).size(), qint64(4096));
    QVERIFY(item->relativepath.contains(QStringLiteral("/downloading/")));
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->relativepath, item->relativepath);
    QVERIFY(row->medialocation & FILE_DOWNLOADING);
}

QTEST_MAIN(TestDataManageArchive)
#include "TestDataManageArchive.moc"
