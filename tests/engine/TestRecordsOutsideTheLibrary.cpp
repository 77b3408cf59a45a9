// Records that name files outside the library, as a database edited while the program was closed holds them: the
// program writes, files and deletes files only inside its own folders, so the user's files that such records name
// survive starting, archiving and removing those records. The database is the real SQLite file, written by the
// program in a first session and edited between the two with SQL of its own.

#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "engine/ArchiveJob.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;

namespace
{
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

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
    void removingRecordsKeepsFilesOfOtherFolders();

private:
    int insertRecord(const QString &title, int kind, const QString &relative, const QString &downloadUrl);

    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
    QString m_outside;
    int m_resumed = -1;
    int m_removedTogether = -1;
    int m_removedAlone = -1;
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
    m_removedTogether = insertRecord(QStringLiteral("Together"), FILE_VIDEO, QStringLiteral("video/Together.mp4"), {});
    m_removedAlone = insertRecord(QStringLiteral("Alone"), FILE_VIDEO, QStringLiteral("music/Alone.mp4"), {});
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const QString storage = StoragePath::defaultStoragePath();
    const QString database = StoragePath::defaultDBPathName();
    m_objects.reset();

    // Between the sessions the file is edited: the download now names a file of the user's, and a folder of the
    // user's is listed as a save location, with the finished records in it.
    m_outside = TestSupport::testRoot() + QStringLiteral("/users-own");
    for (const QString &name : {QStringLiteral("resumed.mp4"),
             QStringLiteral("video/Together.mp4"),
             QStringLiteral("music/Alone.mp4"),
             QStringLiteral("archived.mp4")}) {
        QVERIFY(writeAll(m_outside + QLatin1Char('/') + name, kUsersOwn));
    }
    const QString edit = DatabaseTestUtil::run(database,
        {QStringLiteral("INSERT INTO location (path) VALUES (%1)").arg(sqlText(m_outside + QLatin1Char('/'))),
            QStringLiteral("UPDATE library SET relativepath = %1 WHERE insert_time = %2")
                .arg(sqlText(QDir(storage).relativeFilePath(m_outside + QStringLiteral("/resumed.mp4"))))
                .arg(m_resumed),
            QStringLiteral(
                "UPDATE library SET locationId = (SELECT MAX(id) FROM location) WHERE insert_time IN (%1, %2)")
                .arg(m_removedTogether)
                .arg(m_removedAlone)});
    QVERIFY2(edit.isEmpty(), qPrintable(edit));

    // The second session opens the edited file.
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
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
    QCOMPARE(readAll(victim), kUsersOwn);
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
        QCOMPARE(readAll(outsideFile), kUsersOwn);
        QVERIFY(QFileInfo(source).isFile());
    }
    QVERIFY(QFile::remove(link));
    QVERIFY(!QFileInfo::exists(StoragePath::Instance()->path(false) + QStringLiteral("video/Archived.mp4")));
}

void TestRecordsOutsideTheLibrary::removingRecordsKeepsFilesOfOtherFolders()
{
    // The user's folder is listed in the location table, and the records name kind folders in it: that does not
    // make it a save location. Delete All of the finished page and the removal of one record drop the records only.
    const QString together = m_outside + QStringLiteral("/video/Together.mp4");
    const QString alone = m_outside + QStringLiteral("/music/Alone.mp4");
    const LibraryItemPtr record = Database::Instance()->libraryGetByFileId(m_removedTogether);
    QVERIFY(record);
    QCOMPARE(QFileInfo(record->path).canonicalFilePath(), QFileInfo(together).canonicalFilePath());

    DataManage::Instance()->removeLibraryItems({m_removedTogether}, false);
    DataManage::Instance()->removeLibrary(m_removedAlone);

    QVERIFY(Database::Instance()->flushLibraryQueue());
    QCOMPARE(readAll(together), kUsersOwn);
    QCOMPARE(readAll(alone), kUsersOwn);
    QCOMPARE(Database::Instance()->libraryGetByFileId(m_removedTogether), LibraryItemPtr());
    QCOMPARE(Database::Instance()->libraryGetByFileId(m_removedAlone), LibraryItemPtr());
}

QTEST_MAIN(TestRecordsOutsideTheLibrary)
#include "TestRecordsOutsideTheLibrary.moc"
