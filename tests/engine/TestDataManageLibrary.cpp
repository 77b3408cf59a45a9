// The library as the hub keeps it: removing one, many and all running items with their files and list folders,
// pausing an item that waits for its parse, the start-up load with missing files, and whether a result is
// downloaded already. Finished files come from real downloads over loopback.

#include "app/AppObjects.h"
#include "common/SystemHelpers.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;

// Exercises the library side of DataManage with one hub, built once in initTestCase and shared by
// every slot. finished() runs a real download against the server's pattern response, then waits
// for archiving and database writes. running() starts a download whose server never replies, and
// storedRecord() writes a finished row straight into the database. Slots combine these with the
// hub's removal, load and lookup calls, then check files on disk, emitted signals and database
// rows. All slots share one save folder and database, so they use distinct titles and cancel the
// running items they create.
class TestDataManageLibrary : public QObject
{
    Q_OBJECT

public:
    // Runs before QTest creates the application object, so the environment exists before the hub
    // does.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listFolderCleanUp_data();
    void listFolderCleanUp();
    void removeOneFinishedItem();
    void removeManyFinishedItems();
    void removeAllRunningItems();
    void removalStaysInsideTheLibrary_data();
    void removalStaysInsideTheLibrary();
    void pauseAParsingItem();
    void startUpLoadWithMissingFiles();
    void duplicates_data();
    void duplicates();
    void downloadingTest();
    void sourceLinkOfABatchRecord();
    void failedParses();
    void largeDownloadTipOncePerDay();

private:
    // A finished video of `title`, downloaded and archived; `head` puts it into a list folder.
    LibraryItemPtr finished(const QString &title, const QString &page, const QString &list = QString());
    // Returns the item inserted during the download call, or null. The /stall/ link keeps it
    // running until it is cancelled.
    LibraryItemPtr running(const QString &title);
    // A finished video record of the current save location whose file is `relative` below it, as a database that
    // someone else wrote may hold it.
    int storedRecord(const QString &relative);
    // Callers append parts such as "video" directly, so this path is expected to end in a
    // separator.
    QString saveFolder() const { return StoragePath::Instance()->path(false); }

    // /stall paths never answer. Every other path gets the pattern body, so downloads there
    // complete and get archived.
    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    DataManage *m_hub = nullptr;
};

void TestDataManageLibrary::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    HttpResponse stall;
    stall.neverReply = true;
    m_server.setFallback([stall](const HttpRequest &request) {
        return request.path.startsWith(QLatin1String("/stall")) ? stall : HttpResponse::pattern(2048);
    });
    QVERIFY(m_server.start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
    // Every parse request gets the id the log reports as unused, so no real call id is matched by
    // accident.
    BrelvoxCallLog::instance().setRemoteParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    m_hub = DataManage::Instance();
}

void TestDataManageLibrary::cleanupTestCase()
{
    // Waits until no archive is in progress before ending engine work and destroying the objects.
    QTRY_VERIFY(!m_hub->isArchiving());
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

LibraryItemPtr TestDataManageLibrary::finished(const QString &title, const QString &page, const QString &list)
{
    // The link under /v/ is answered with the pattern body, so the download completes.
    const QJsonObject video{{QStringLiteral("link"), m_server.url(QStringLiteral("/v/") + title).toString()},
        {QStringLiteral("quality"), 360}};
    QJsonObject request{{QStringLiteral("name"), title},
        {QStringLiteral("downloadUrl"), page},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
    if (!list.isEmpty()) {
        request.insert(QStringLiteral("playlistTitle"), list);
        request.insert(QStringLiteral("searchType"), QStringLiteral("playlist"));
    }
    // The spy is created before the download, because the archive signal comes after the transfer
    // ends.
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    m_hub->download(request, false);
    if (!archived.wait(30000)) {
        return LibraryItemPtr();
    }
    // The results are not checked here. The wait and the flush only make the rows current before
    // the caller queries them.
    m_hub->waitForDatabaseWrites(10000);
    Database::Instance()->flushLibraryQueue();
    return archived.first().value(0).value<LibraryItemPtr>();
}

LibraryItemPtr TestDataManageLibrary::running(const QString &title)
{
    const QJsonObject video{{QStringLiteral("link"), m_server.url(QStringLiteral("/stall/") + title).toString()},
        {QStringLiteral("quality"), 360}};
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    m_hub->download(QJsonObject{{QStringLiteral("name"), title},
                        {QStringLiteral("downloadUrl"), QStringLiteral("https://v.example/") + title},
                        {QStringLiteral("downloadInfo"),
                            QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}},
        false);
    return inserted.isEmpty() ? LibraryItemPtr() : inserted.first().value(0).value<LibraryItemPtr>();
}

int TestDataManageLibrary::storedRecord(const QString &relative)
{
    // An empty string selects the current save location's id. The relative path is stored as
    // given, and the item is stored as finished (FILE_VIDEO, FILE_STATE_NORMAL).
    const int fileId = Database::Instance()->libraryWithSnapshotInsert(QString(),
        QString(),
        360,
        0,
        0,
        QStringLiteral("Stored"),
        4,
        QStringLiteral("mp4"),
        QString(),
        FILE_VIDEO,
        StoragePath::Instance()->locationId(QString()),
        relative,
        QString(),
        QString(),
        QStringLiteral("https://v.example/stored"),
        0,
        FILE_STATE_NORMAL,
        QString());
    Database::Instance()->flushLibraryQueue();
    return fileId;
}

void TestDataManageLibrary::removalStaysInsideTheLibrary_data()
{
    // Where the record points, below the save folder. "<out>" stands for the way from the save folder to a folder of
    // the user's beside it (named "music" too), "escape" is a link in the video folder, and one in the save folder,
    // that leads to that folder.
    QTest::addColumn<QString>("relative");

    // Each row's path lexically looks like it lies under the save folder, but on disk it resolves
    // to the outside folder.
    QTest::newRow("dot-dot out of the video folder") << "video/../<out>/victim.txt";
    QTest::newRow("dot-dot out of a list folder") << "playlist/Mix/../../<out>/victim.txt";
    // Here "<out>" stands alone, with no kind folder before it.
    QTest::newRow("kind folder below an unknown folder") << "<out>/victim.txt";
    QTest::newRow("linked folder inside the video folder") << "video/escape/victim.txt";
    // Lexically this reads video/music/victim.txt. On disk, escape leads to users-own/music, its
    // ".." is users-own, and "music" returns to the same outside folder.
    QTest::newRow("link then dot-dot") << "video/escape/../music/victim.txt";
    QTest::newRow("linked folder in the save folder") << "escape/victim.txt";
}

void TestDataManageLibrary::removalStaysInsideTheLibrary()
{
    QFETCH(QString, relative);
    const QString videoFolder = saveFolder() + QStringLiteral("video");
    // Named "music" so the escape paths end in a folder with a kind folder's name.
    const QString outside = TestSupport::testRoot() + QStringLiteral("/users-own/music");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(videoFolder));
    QVERIFY(QDir().mkpath(saveFolder() + QStringLiteral("playlist/Mix")));
    // Links persist across data rows, and QFile::link fails when the link already exists, so each
    // link is made only once.
    for (const QString &link : {videoFolder + QStringLiteral("/escape"), saveFolder() + QStringLiteral("escape")}) {
        if (!QFileInfo(link).isSymLink()) {
            QVERIFY(QFile::link(outside, link));
        }
    }
    // Turns "<out>" into the path from the save folder to the outside folder, so every row
    // resolves to the same victim.
    relative.replace(QStringLiteral("<out>"), QDir(saveFolder()).relativeFilePath(outside));
    const QString victim = outside + QStringLiteral("/victim.txt");

    // Delete All of the finished page and the removal of one record both keep the user's file; the records go.
    for (bool oneByOne : {false, true}) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("keep") == 4);
        file.close();
        // The bool is formatted as 0 or 1, giving "Kept 0.mp4" and "Kept 1.mp4", so the two passes
        // use separate files.
        const QString kept = QStringLiteral("Kept %1.mp4").arg(oneByOne);
        QFile inside(videoFolder + QLatin1Char('/') + kept);
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        const int hostile = storedRecord(relative);
        const int plain = storedRecord(QStringLiteral("video/") + kept);
        const LibraryItemPtr record = Database::Instance()->libraryGetByFileId(hostile);
        QVERIFY(record);
        // Before removal, the hostile record's path resolves to the victim file itself.
        QCOMPARE(QFileInfo(record->path).canonicalFilePath(), QFileInfo(victim).canonicalFilePath());

        if (oneByOne) {
            m_hub->removeLibrary(hostile);
            m_hub->removeLibrary(plain);
        } else {
            m_hub->removeLibraryItems({hostile, plain}, false);
        }
        // The failure message shows the stored path when the victim file is gone.
        QVERIFY2(QFileInfo::exists(victim), qPrintable(record->path));
        QCOMPARE(Database::Instance()->libraryGetByFileId(hostile), LibraryItemPtr());
        // A file that does lie in the library still goes.
        QVERIFY(!QFileInfo::exists(inside.fileName()));
        QCOMPARE(Database::Instance()->libraryGetByFileId(plain), LibraryItemPtr());
    }
    QVERIFY(QFileInfo(outside).isDir());
}

void TestDataManageLibrary::listFolderCleanUp_data()
{
    // A leading slash marks a path below the test root rather than below the save folder.
    QTest::addColumn<QString>("relative"); // below the save folder, or absolute
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("removed");

    QTest::newRow("empty playlist folder") << "playlist/Mix" << false << true;
    QTest::newRow("empty account folder") << "account/Me" << false << true;
    QTest::newRow("empty hashtag folder") << "hashtag/tag" << false << true;
    QTest::newRow("empty channel folder") << "channel/Band" << false << true;
    QTest::newRow("playlist folder with a file") << "playlist/Full" << true << false;
    // The kind folder, the video folder, a folder one level deeper and a folder outside any save
    // location all stay, even when empty.
    QTest::newRow("the kind folder itself") << "playlist" << false << false;
    QTest::newRow("video folder") << "video" << false << false;
    QTest::newRow("deeper folder") << "playlist/Mix/inner" << false << false;
    QTest::newRow("outside any save location") << "/elsewhere/channel/Band" << false << false;
}

void TestDataManageLibrary::listFolderCleanUp()
{
    QFETCH(QString, relative);
    QFETCH(bool, withFile);
    QFETCH(bool, removed);
    const QString folder =
        relative.startsWith(QLatin1Char('/')) ? TestSupport::testRoot() + relative : saveFolder() + relative;
    QVERIFY(QDir().mkpath(folder));
    if (withFile) {
        // The empty file is enough to make the folder non-empty; QFile closes when it leaves the
        // scope.
        QFile file(folder + QStringLiteral("/keep.mp4"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Static call: the return value must agree with whether the folder is still on disk
    // afterwards.
    QCOMPARE(DataManage::removeEmptyListFolder(folder), removed);
    QCOMPARE(QFileInfo::exists(folder), !removed);
}

void TestDataManageLibrary::removeOneFinishedItem()
{
    const LibraryItemPtr item =
        finished(QStringLiteral("Only"), QStringLiteral("https://v.example/only"), QStringLiteral("Road"));
    QVERIFY(item);
    // A list download is stored under playlist/<list>/<title>.mp4.
    QCOMPARE(item->relativepath, QStringLiteral("playlist/Road/Only.mp4"));
    QVERIFY(QFileInfo::exists(item->path));
    QSignalSpy removed(m_hub, &DataManage::sRemoveLibraryItem);

    m_hub->removeLibrary(item->fileId);
    // The removal signal is emitted once, within removeLibrary.
    QCOMPARE(removed.size(), 1);
    QVERIFY(!QFileInfo::exists(item->path));
    // The list folder went with its last file; the kind folder stays.
    QVERIFY(!QFileInfo::exists(saveFolder() + QStringLiteral("playlist/Road")));
    QVERIFY(QFileInfo::exists(saveFolder() + QStringLiteral("playlist")));
    QCOMPARE(Database::Instance()->libraryGetByFileId(item->fileId), LibraryItemPtr());
}

void TestDataManageLibrary::removeManyFinishedItems()
{
    const LibraryItemPtr first =
        finished(QStringLiteral("ManyA"), QStringLiteral("https://v.example/a"), QStringLiteral("Set"));
    const LibraryItemPtr second =
        finished(QStringLiteral("ManyB"), QStringLiteral("https://v.example/b"), QStringLiteral("Set"));
    QVERIFY(first && second);
    QSignalSpy removed(m_hub, &DataManage::sRemoveLibraryItems);
    // The false argument is the same one the hostile-path slot uses for "Delete All" of the
    // finished page.
    m_hub->removeLibraryItems({first->fileId, second->fileId}, false);
    QCOMPARE(removed.size(), 1);
    // One signal for both items, carrying the ids in the order they were given.
    QCOMPARE(removed.first().value(0).value<QVector<int>>(), (QVector<int>{first->fileId, second->fileId}));
    QVERIFY(!QFileInfo::exists(first->path));
    QVERIFY(!QFileInfo::exists(second->path));
    // The shared list folder goes once its last file does.
    QVERIFY(!QFileInfo::exists(saveFolder() + QStringLiteral("playlist/Set")));
    QCOMPARE(Database::Instance()->libraryGetByFileId(first->fileId), LibraryItemPtr());
    QCOMPARE(Database::Instance()->libraryGetByFileId(second->fileId), LibraryItemPtr());
}

void TestDataManageLibrary::removeAllRunningItems()
{
    QVector<int> ids;
    QList<LibraryItemPtr> items;
    for (const QString &title : {QStringLiteral("Run1"), QStringLiteral("Run2"), QStringLiteral("Run3")}) {
        const LibraryItemPtr item = running(title);
        QVERIFY(item);
        // What a running download leaves: its part file, and the audio stream's companion file of two streams.
        QFile part(item->path);
        QVERIFY(part.open(QIODevice::WriteOnly));
        QFile companion(item->path + QStringLiteral(".mp3"));
        QVERIFY(companion.open(QIODevice::WriteOnly));
        ids << item->fileId;
        items << item;
    }
    // Baseline of engine cancels, under the name as logged.
    const int cancels = BrelvoxCallLog::instance().count(QStringLiteral("cancelDownoad"));
    m_hub->removeDownloadingLibrarys(ids);
    // One engine cancel per running item.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("cancelDownoad")), cancels + 3);
    QVERIFY(Database::Instance()->flushLibraryQueue());
    for (const LibraryItemPtr &item : qAsConst(items)) {
        // A cancel reaches a running download on its own thread, which may create its part file only after the
        // hub removed it; the engine deletes that file itself once the cancel lands.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(item->path), 30000);
        QVERIFY(!QFileInfo::exists(item->path + QStringLiteral(".mp3")));
        // Each item leaves the map by fileId, the map by callback id and the database.
        QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), LibraryItemPtr());
        QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(item->getCallbackId()), LibraryItemPtr());
        QCOMPARE(Database::Instance()->libraryGetByFileId(item->fileId), LibraryItemPtr());
    }
}

void TestDataManageLibrary::pauseAParsingItem()
{
    // An item without a link waits for its parse answer.
    const LibraryItemPtr item = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        QStringLiteral("Parsing"),
        0,
        QString(),
        QString(),
        QStringLiteral("https://v.example/parse\"quality*720\"type*video\"subtitleLan*none\"param*"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    // With no link, downloadItem sends a parse request instead of starting a transfer.
    m_hub->downloadItem(item);
    QVERIFY(item->isParseValid());
    QCOMPARE(item->getProgressState(), int(PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING));
    // The source ends in "param*", so appending the fileId completes the request text.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("requestFromRemoteWwebServer")).args.value(0),
        item->sourceUrl + QString::number(item->fileId));
    // Kept before pausing, because the pause resets the item's parse id to -1.
    const int parseId = item->parseCallbackId;

    m_hub->downloadPause(item);
    // The pause reaches the engine with the parse id as text.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("pauseDownload")).args.value(0), QString::number(parseId));
    QCOMPARE(item->parseCallbackId, -1);
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));

    // A live recording is never paused, only ended.
    const int pauses = BrelvoxCallLog::instance().count(QStringLiteral("pauseDownload"));
    // Set directly on the item; downloadPause then makes no engine call.
    item->httpLive = true;
    m_hub->downloadPause(item);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("pauseDownload")), pauses);
    m_hub->cancelDownload(item);
}

void TestDataManageLibrary::startUpLoadWithMissingFiles()
{
    const LibraryItemPtr kept = finished(QStringLiteral("Kept"), QStringLiteral("https://v.example/kept"));
    const LibraryItemPtr gone = finished(QStringLiteral("Gone"), QStringLiteral("https://v.example/gone"));
    QVERIFY(kept && gone);
    // Deleting the file leaves a finished record that points at nothing.
    QVERIFY(QFile::remove(gone->path));
    // A save location that is not there at the moment (an unplugged drive): its records are left alone.
    const QString drive = TestSupport::testRoot() + QStringLiteral("/drive/");
    QVERIFY(QDir().mkpath(drive));
    // Registers the folder as a save location, so the next download can be saved there.
    StoragePath::Instance()->saveNewLocationAndGetId(drive);
    const QJsonObject video{{QStringLiteral("link"), m_server.url(QStringLiteral("/v/OnDrive")).toString()},
        {QStringLiteral("quality"), 360}};
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    m_hub->download(QJsonObject{{QStringLiteral("name"), QStringLiteral("OnDrive")},
                        {QStringLiteral("saveLocation"), drive},
                        {QStringLiteral("downloadUrl"), QStringLiteral("https://v.example/drive")},
                        {QStringLiteral("downloadInfo"),
                            QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}},
        false);
    QVERIFY(archived.wait(30000));
    const LibraryItemPtr onDrive = archived.first().value(0).value<LibraryItemPtr>();
    QVERIFY(onDrive->path.startsWith(drive));
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    // Removing the whole folder makes this record's save location itself absent, not just its
    // file.
    QVERIFY(QDir(drive).removeRecursively());

    QSignalSpy loaded(m_hub, &DataManage::sAllLibraryData);
    m_hub->allLibrarys();
    QVERIFY(loaded.wait(10000));
    QVector<LibraryItemPtr> missing;
    for (const LibraryItemPtr &record : loaded.first().value(0).value<QVector<LibraryItemPtr>>()) {
        // Both "Gone" and "OnDrive" pass this filter, because neither file exists any more.
        if (!record->isDownloading() && !record->fileExists()) {
            missing << record;
        }
    }
    QSignalSpy removed(m_hub, &DataManage::sRemoveLibraryItem);
    // Of the two records handed in, only "Gone" is removed. "OnDrive" stays because its location
    // is missing.
    m_hub->onLibraryData_GetDownloadedCallback(missing);
    // The removal may arrive later than the call, so the count is polled.
    QTRY_COMPARE(removed.size(), 1);
    QCOMPARE(removed.first().value(0).value<LibraryItemPtr>()->fileId, gone->fileId);
    QCOMPARE(Database::Instance()->libraryGetByFileId(gone->fileId), LibraryItemPtr());
    QVERIFY(Database::Instance()->libraryGetByFileId(kept->fileId));
    QVERIFY(Database::Instance()->libraryGetByFileId(onDrive->fileId));
    // The finished-items map came with the load.
    QVERIFY(m_hub->isFilesDownloaded(QStringLiteral("https://v.example/kept"), QStringLiteral("mp4")));
}

void TestDataManageLibrary::duplicates_data()
{
    QTest::addColumn<QString>("storedFormat");
    QTest::addColumn<QString>("storedSource");
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<QString>("askedUrl");
    QTest::addColumn<QString>("askedFormat");
    QTest::addColumn<bool>("found");

    // Matches the stored format by family: mp3 with m4a, mov with mp4, and jpg with png. mp3 does
    // not match mp4. A batch source with its parse suffix matches the plain page, a record still
    // downloading never counts, and format case matters.
    const QString page = QStringLiteral("https://m.example/track");
    QTest::newRow("mp3 for m4a") << "mp3" << page << false << page << "m4a" << true;
    QTest::newRow("mp3 not for mp4") << "mp3" << page << false << page << "mp4" << false;
    QTest::newRow("mov for mp4") << "mov" << page << false << page << "mp4" << true;
    QTest::newRow("jpg and png one family") << "jpg" << page << false << page << "png" << true;
    QTest::newRow("other page") << "mp3" << page << false << page + "2"
                                << "mp3" << false;
    QTest::newRow("batch source") << "mp4" << page + "\"quality*720\"type*video\"subtitleLan*none\"param*" << false
                                  << page << "mp4" << true;
    QTest::newRow("still downloading") << "mp4" << page << true << page << "mp4" << false;
    QTest::newRow("letter case counts") << "MP3" << page << false << page << "mp3" << false;
}

void TestDataManageLibrary::duplicates()
{
    QFETCH(QString, storedFormat);
    QFETCH(QString, storedSource);
    QFETCH(bool, downloading);
    QFETCH(QString, askedUrl);
    QFETCH(QString, askedFormat);
    QFETCH(bool, found);
    LibraryItemPtr record(new LibraryItem);
    // Every row reuses this id. The removal below clears any entry a failed earlier row may have
    // left.
    record->fileId = 1900000000;
    record->format = storedFormat;
    record->sourceUrl = storedSource;
    // The FILE_DOWNLOADING bit is added to FILE_MUSIC only for the "still downloading" row.
    record->medialocation = FILE_MUSIC | (downloading ? FILE_DOWNLOADING : 0);
    m_hub->removeDownloadedItem(record->fileId);
    m_hub->insertDownloadedItem(record);
    QCOMPARE(m_hub->isFilesDownloaded(askedUrl, askedFormat), found);

    // An entry already there is kept.
    LibraryItemPtr other(new LibraryItem);
    other->fileId = record->fileId;
    other->format = QStringLiteral("none");
    m_hub->insertDownloadedItem(other);
    QCOMPARE(m_hub->getDownloadedItems(true).value(record->fileId), record);
    // Removal by pointer, after the removal by id used above.
    m_hub->removeDownloadedItem(record);
}

void TestDataManageLibrary::downloadingTest()
{
    // Relies on earlier slots having cancelled their running items.
    QVERIFY(!m_hub->isFilesDownloading());
    const LibraryItemPtr item = running(QStringLiteral("Busy"));
    QVERIFY(m_hub->isFilesDownloading());
    // An item with a 403 code no longer counts as downloading, and neither does a paused one.
    item->setHttpCode(403);
    QVERIFY(!m_hub->isFilesDownloading());
    item->setHttpCode(200);
    item->setPauseState(true);
    QVERIFY(!m_hub->isFilesDownloading());
    m_hub->cancelDownload(item);
}

void TestDataManageLibrary::sourceLinkOfABatchRecord()
{
    const QString page = QStringLiteral("https://v.example/batch-page");
    const LibraryItemPtr item = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        QStringLiteral("Batch"),
        0,
        QString(),
        QString(),
        page + QStringLiteral("\"quality*720\"type*video\"subtitleLan*none\"param*"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        true,
        QString());
    // Flushed before the lookups by fileId below.
    QVERIFY(Database::Instance()->flushLibraryQueue());
    m_hub->copySourceLink(item->fileId);
    // The clipboard gets the plain page, without the parse suffix.
    QCOMPARE(clipboard_text(), page);
    QSignalSpy view(m_hub, &DataManage::sViewSourceLink);
    m_hub->viewSourceLink(item->fileId);
    QCOMPARE(view.size(), 1);
    // Viewing emits the same plain page, once.
    QCOMPARE(view.first().value(0).toString(), page);
    m_hub->cancelDownload(item);
}

void TestDataManageLibrary::failedParses()
{
    const LibraryItemPtr item = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        QStringLiteral("Login"),
        0,
        QString(),
        QString(),
        m_server.url(QStringLiteral("/login-page")).toString(),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        0,
        QString(),
        false,
        QString());
    m_hub->downloadItem(item);
    const int parseId = item->parseCallbackId;
    // The fake returns a positive id, so the item holds a live parse id.
    QVERIFY(parseId > 0);
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);

    // A failed answer marks the item of its call id failed with the status; the site-login code keeps the login page.
    m_hub->batchParseError(parseId, 0, 500);
    QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), 500);
    QCOMPARE(item->parseCallbackId, -1);
    QCOMPARE(updates.size(), 1);
    // The item has ended: a second failure report for the same attempt changes nothing and is not announced.
    m_hub->batchParseErrorByFileId(item->fileId, 10003, QStringLiteral("https://v.example/sign-in"));
    QCOMPARE(item->getHttpCode(), 500);
    QCOMPARE(item->redirectUrl, QString());
    QCOMPARE(updates.size(), 1);
    // Parsed again, it can fail again, this time for want of a login.
    m_hub->reparseDownloadItem(item);
    QCOMPARE(item->getProgressState(), int(PROGRESS_WAITING));
    m_hub->batchParseErrorByFileId(item->fileId, 10003, QStringLiteral("https://v.example/sign-in"));
    QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), 10003);
    QCOMPARE(item->redirectUrl, QStringLiteral("https://v.example/sign-in"));
    // Three updates: the first failure, the reparse and the second failure. The ignored report
    // adds none.
    QCOMPARE(updates.size(), 3);
    // The row carries the last failure.
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(row->getHttpCode(), 10003);
    // Clears both the item's current parse id and the first one, so the lookup by the first id
    // finds nothing.
    m_hub->removeParseItemInfo(item->parseCallbackId);
    m_hub->removeParseItemInfo(parseId);
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(parseId), LibraryItemPtr());
    m_hub->cancelDownload(item);
}

void TestDataManageLibrary::largeDownloadTipOncePerDay()
{
    QSignalSpy tips(m_hub, &DataManage::sShowLargeDownloadTip);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Exactly 86400 seconds ago gives no tip. At 86402 seconds ago the first call shows the tip
    // and stores the time, and the second call finds it fresh and stays quiet.
    Config::Instance()->setLargeDownloadTipTime(now - 86400);
    m_hub->bulkDownloadWarning();
    QCOMPARE(tips.size(), 0);
    Config::Instance()->setLargeDownloadTipTime(now - 86402);
    m_hub->bulkDownloadWarning();
    m_hub->bulkDownloadWarning();
    QCOMPARE(tips.size(), 1);
    // The stored time is moved to the moment the tip was shown, which is at or after now.
    QVERIFY(Config::Instance()->getLargeDownloadTipTime() >= now);
}

QTEST_MAIN(TestDataManageLibrary)
#include "TestDataManageLibrary.moc"
