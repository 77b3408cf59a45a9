// Records that name files outside the library, as a database edited while the program was closed holds them: the
// program writes, files and deletes files only inside its own folders, so the user's files that such records name
// survive starting, archiving and removing those records. The library's folders for removal are those the program
// has filed into over its runs, so a download kept in an earlier save folder, or a picture saved in an earlier run,
// goes with its record. The database is the real SQLite file, written by the program in a first session and edited
// between the two with SQL of its own.

#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "engine/ArchiveJob.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/DownloadArchive.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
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

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;

namespace
{

QString sqlText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Every file below `folder`, by its path below it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    const QDir root(folder);
    for (const QFileInfo &info : root.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir()) {
            for (const QString &inner : filesBelow(info.filePath())) {
                files << info.fileName() + QLatin1Char('/') + inner;
            }
        } else {
            files << info.fileName();
        }
    }
    return files;
}

const QByteArray kUsersOwn = "the user's own file, not a download";

// Folder `folder` as a stored location: forward slashes and a trailing "/".
QString asLocation(const QString &folder)
{
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

QJsonObject videoRequest(const QString &title, const QString &link)
{
    const QJsonObject video{{QStringLiteral("link"), link}, {QStringLiteral("quality"), 240}};
    return QJsonObject{{QStringLiteral("name"), title},
        {QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("downloadUrl"), QStringLiteral("https://v.example/") + title},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
}
} // namespace

class TestRecordsOutsideTheLibrary : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startingARecordLeavesItsFileAlone();
    void archivingTakesOnlyDownloads();
    void removingRecordsDeletesOnlyLibraryFiles_data();
    void removingRecordsDeletesOnlyLibraryFiles();

private:
    int insertRecord(const QString &title, int kind, const QString &relative, const QString &downloadUrl);
    // A record of the first session that the edit points at `file` (written with the user's bytes), below the
    // location `location` (a stored location's path).
    void addEditedRecord(const char *row, const QString &location, const QString &file, bool deleteAll);

    struct Removal {
        QByteArray row;
        int fileId = -1;
        QString file;
        QByteArray content;
        bool deleteAll = false;
        bool goes = false;
    };

    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    QString m_outside;
    int m_resumed = -1;
    QVector<Removal> m_removals;
    // SQL of the edit between the sessions, for the removal records.
    QStringList m_removalEdits;
};

int TestRecordsOutsideTheLibrary::insertRecord(
    const QString &title, int kind, const QString &relative, const QString &downloadUrl)
{
    return Database::Instance()->libraryWithSnapshotInsert(QString(),
        QString(),
        360,
        0,
        0,
        title,
        0,
        QStringLiteral("mp4"),
        QString(),
        kind,
        StoragePath::Instance()->locationId(QString()),
        relative,
        QString(),
        downloadUrl,
        QStringLiteral("https://v.example/") + title,
        0,
        FILE_STATE_NORMAL,
        QString());
}

void TestRecordsOutsideTheLibrary::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_server.setFallback([](const TestSupport::HttpRequest &) { return HttpResponse::pattern(4096); });
    QVERIFY(m_server.start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());

    // The first session: a download under way and two finished videos, as the program records them.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    const QString downloadUrl = m_server.url(QStringLiteral("/v/resumed.mp4")).toString();
    m_resumed = insertRecord(QStringLiteral("Resumed"),
        FILE_VIDEO | FILE_DOWNLOADING,
        QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/{resumed}.mp4"),
        downloadUrl);
    // Over the first session's life the user's home folder was the save folder for a while, then the folder A;
    // a picture was saved into a folder of its own.
    const QString home = asLocation(QDir::homePath());
    const QString folderA = asLocation(TestSupport::testRoot() + QStringLiteral("/A"));
    QVERIFY(StoragePath::Instance()->useLocationAndGetId(home) > 0);
    QVERIFY(StoragePath::Instance()->useLocationAndGetId(folderA) > 0);
    const QString pictures = asLocation(TestSupport::testRoot() + QStringLiteral("/pictures"));
    const QString picture = pictures + QStringLiteral("Earlier.jpg");
    QVERIFY(TestSupport::writeFileBytes(picture, "a picture saved in the first session"));
    const LibraryItemPtr saved = DownloadArchive::insertImage(picture,
        QString(),
        QStringLiteral("Earlier"),
        QString(),
        QStringLiteral("https://v.example/p/1"),
        QStringLiteral("JPG"),
        pictures,
        QStringLiteral("Earlier.jpg"));
    m_removals.append(
        {"a picture saved in an earlier run", saved->fileId, picture, TestSupport::readFileBytes(picture), true, true});

    // Records the edit points at files that are no library files: directly in a save location (the default one, or
    // the home folder, which is the save folder when they are removed), in the storage folder or one of its
    // kind-named folders (no save location), in kind-named folders of a folder that is no save location, and
    // outside every location.
    const QString storage = StoragePath::defaultStoragePath();
    m_outside = TestSupport::testRoot() + QStringLiteral("/users-own");
    addEditedRecord("directly in the default save folder",
        asLocation(StoragePath::defaultDownloadedPath()),
        StoragePath::defaultDownloadedPath() + QStringLiteral("user-notes.txt"),
        true);
    addEditedRecord("directly in the home folder", home, home + QStringLiteral("taxes-2026.pdf"), true);
    addEditedRecord("a hidden file of the home folder", home, home + QStringLiteral(".bashrc"), false);
    addEditedRecord("directly in the storage folder", folderA, storage + QStringLiteral("user-notes.txt"), true);
    addEditedRecord(
        "in a kind folder of the storage folder", folderA, storage + QStringLiteral("music/notes.mp3"), true);
    addEditedRecord(
        "in a kind folder of the user's folder", folderA, m_outside + QStringLiteral("/video/Together.mp4"), true);
    addEditedRecord(
        "in a list folder of the user's folder", folderA, m_outside + QStringLiteral("/playlist/L/Alone.mp4"), false);
    addEditedRecord("outside every location", folderA, m_outside + QStringLiteral("/taxes.pdf"), true);
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const QString database = StoragePath::defaultDBPathName();
    m_objects.reset();

    // Between the sessions the file is edited: the download now names a file of the user's, and records name the
    // files above.
    for (const QString &name : {QStringLiteral("resumed.mp4"), QStringLiteral("archived.mp4")}) {
        QVERIFY(TestSupport::writeFileBytes(m_outside + QLatin1Char('/') + name, kUsersOwn));
    }
    const QString edit = DatabaseTestUtil::run(database,
        QStringList{QStringLiteral("UPDATE library SET relativepath = %1 WHERE insert_time = %2")
                        .arg(sqlText(QDir(storage).relativeFilePath(m_outside + QStringLiteral("/resumed.mp4"))))
                        .arg(m_resumed)}
            + m_removalEdits);
    QVERIFY2(edit.isEmpty(), qPrintable(edit));

    // The second session opens the edited file. A download goes into the save folder A; then the user makes the
    // home folder the save folder again.
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
    QCOMPARE(StoragePath::Instance()->path(false), folderA);
    QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
    DataManage::Instance()->download(
        videoRequest(QStringLiteral("Kept in A"), m_server.url(QStringLiteral("/v/kept-in-a.mp4")).toString()), false);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, 60000);
    QTRY_VERIFY(!DataManage::Instance()->isArchiving());
    const LibraryItemPtr download = archived.first().value(0).value<LibraryItemPtr>();
    QCOMPARE(download->path, folderA + QStringLiteral("video/Kept in A.mp4"));
    // Its row names the filed file once the row writer has run.
    QVERIFY(DataManage::Instance()->waitForDatabaseWrites(30000));
    m_removals.append({"a download kept in an earlier save folder",
        download->fileId,
        download->path,
        TestSupport::readFileBytes(download->path),
        false,
        true});
    StoragePath::Instance()->useLocationAndGetId(home);
    QCOMPARE(StoragePath::Instance()->path(false), home);
}

void TestRecordsOutsideTheLibrary::addEditedRecord(
    const char *row, const QString &location, const QString &file, bool deleteAll)
{
    const QByteArray content = kUsersOwn + ": " + row;
    QVERIFY(TestSupport::writeFileBytes(file, content));
    const int fileId = insertRecord(QString::fromLatin1(row), FILE_VIDEO, QStringLiteral("video/Edited.mp4"), {});
    m_removalEdits << QStringLiteral(
        "UPDATE library SET locationId = (SELECT id FROM location WHERE path = %1), relativepath = %2 "
        "WHERE insert_time = %3")
                          .arg(sqlText(location))
                          .arg(sqlText(QDir(location).relativeFilePath(file)))
                          .arg(fileId);
    m_removals.append({row, fileId, file, content, deleteAll, false});
}

void TestRecordsOutsideTheLibrary::cleanupTestCase()
{
    if (m_objects) {
        QTRY_VERIFY(!DataManage::Instance()->isArchiving());
        Brelvox::Instance()->TerminationAll();
        m_objects.reset();
    }
}

void TestRecordsOutsideTheLibrary::startingARecordLeavesItsFileAlone()
{
    const LibraryItemPtr item = Database::Instance()->libraryGetByFileId(m_resumed);
    QVERIFY(item);
    const QString victim = m_outside + QStringLiteral("/resumed.mp4");
    QVERIFY2(
        QFileInfo(item->path).canonicalFilePath() == QFileInfo(victim).canonicalFilePath(), qPrintable(item->path));
    const int downloads = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));

    // The user presses Start on the row: the engine is not given the path, and the row shows the file error.
    DataManage::Instance()->downloadItem(item);

    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), downloads);
    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QCOMPARE(TestSupport::readFileBytes(victim), kUsersOwn);
    QCOMPARE(m_server.requestCount(QStringLiteral("/v/resumed.mp4")), 0);
    QVERIFY(!DataManage::Instance()->isArchiving());
    const QStringList library = filesBelow(StoragePath::Instance()->path(false));
    QVERIFY2(!library.contains(QStringLiteral("video/Resumed.mp4")), qPrintable(library.join(QLatin1Char(' '))));
}

void TestRecordsOutsideTheLibrary::archivingTakesOnlyDownloads()
{
    // The archiving step converts, tags and moves its source: one outside the downloading folder (directly, or
    // through a link placed in it) stays exactly where and as it is.
    const QString outsideFile = m_outside + QStringLiteral("/archived.mp4");
    const QString link = StoragePath::defaultDownloadingPath() + QStringLiteral("{linked}.mp4");
    QVERIFY(QFile::link(outsideFile, link));
    for (const QString &source : {outsideFile, link}) {
        ArchiveJob job;
        job.fileId = 7;
        job.sourcePath = source;
        job.folder = StoragePath::Instance()->path(false);
        job.kind = FILE_VIDEO;
        job.title = QStringLiteral("Archived");
        job.format = QStringLiteral("mp4");
        job.run();
        QVERIFY2(!job.moved, qPrintable(source));
        QVERIFY(job.destination.isEmpty());
        QCOMPARE(TestSupport::readFileBytes(outsideFile), kUsersOwn);
        QVERIFY(QFileInfo(source).isFile());
    }
    QVERIFY(QFile::remove(link));
    QVERIFY(!QFileInfo::exists(StoragePath::Instance()->path(false) + QStringLiteral("video/Archived.mp4")));
}

void TestRecordsOutsideTheLibrary::removingRecordsDeletesOnlyLibraryFiles_data()
{
    QTest::addColumn<int>("fileId");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("deleteAll");
    QTest::addColumn<bool>("goes");
    for (const Removal &removal : qAsConst(m_removals)) {
        QTest::newRow(removal.row.constData())
            << removal.fileId << removal.file << removal.content << removal.deleteAll << removal.goes;
    }
}

void TestRecordsOutsideTheLibrary::removingRecordsDeletesOnlyLibraryFiles()
{
    QFETCH(int, fileId);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, deleteAll);
    QFETCH(bool, goes);
    const LibraryItemPtr record = Database::Instance()->libraryGetByFileId(fileId);
    QVERIFY(record);
    QCOMPARE(QFileInfo(record->path).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    QCOMPARE(TestSupport::readFileBytes(file), content);

    // Delete All of the finished page, or the removal of the one record: the record goes either way, its file only
    // when it is a library file.
    if (deleteAll) {
        DataManage::Instance()->removeLibraryItems({fileId}, false);
    } else {
        DataManage::Instance()->removeLibrary(fileId);
    }

    QVERIFY(Database::Instance()->flushLibraryQueue());
    QCOMPARE(Database::Instance()->libraryGetByFileId(fileId), LibraryItemPtr());
    if (goes) {
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    } else {
        QCOMPARE(TestSupport::readFileBytes(file), content);
    }
}

QTEST_MAIN(TestRecordsOutsideTheLibrary)
#include "TestRecordsOutsideTheLibrary.moc"
