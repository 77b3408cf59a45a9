// A download filed into a save folder on another file system, the program killed at each step of the filing: the
// next start records the file that had reached its place (or files the download anew), the library holds exactly
// one copy under its own name, and nothing is fetched a second time. The download runs for real in a child process
// (the hub, the media engine, a loopback server); a hook stops the child at the step, and the test kills it with
// SIGKILL. The save folder is a tmpfs in a mount namespace of the test's own, so filing copies instead of renaming.

#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/LibraryItem.h"
#include "engine/ArchiveJob.h"
#include "engine/DataManage.h"
#include "support/HttpTestServer.h"
#include "support/KnownProcess.h"
#include "support/Prerequisites.h"
#include "support/SmallDisk.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
// The child process: downloads argv[3] as the video titled argv[4] and stops itself at the filing step argv[2].
constexpr char kDownloadChild[] = "--download-and-stop-at";
// Large enough for the copy to take many pieces.
constexpr qint64 kSize = 6 * 1024 * 1024;
constexpr int kTimeoutMs = 90000;

// A save folder on a file system of its own; empty where the system allows no mount namespace.
QString g_otherDisk;

QByteArray g_stopAt;

void stopAtStep(const char *step)
{
    if (g_stopAt == step) {
        // Every thread stands still where it is; the test then kills the process.
        std::raise(SIGSTOP);
    }
}

QJsonObject videoRequest(const QString &title, const QString &link)
{
    const QJsonObject video{{QStringLiteral("link"), link}, {QStringLiteral("quality"), 240}};
    return QJsonObject{{QStringLiteral("name"), title},
        {QStringLiteral("ext"), QStringLiteral("mp4")},
        {QStringLiteral("downloadUrl"), link},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
}

int downloadInChild(int argc, char **argv)
{
    if (argc < 5 || !TestSupport::joinTestEnvironment()) {
        return 2;
    }
    qputenv("BRELVOX_EXTRACTOR", "");
    QApplication app(argc, argv);
    g_stopAt = QByteArray(argv[2]);
    ArchiveJob::setStepHook(&stopAtStep);
    const std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects();
    DataManage *hub = DataManage::Instance();
    QSignalSpy inserted(hub, &DataManage::sInsertLibraryItem);
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    hub->download(videoRequest(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[3])), false);
    if (inserted.isEmpty()) {
        return 3;
    }
    // The row is in the file before the download can end, however fast the loopback transfer is.
    Database::Instance()->flushLibraryQueue();
    std::printf("file-id %d\n", inserted.first().value(0).value<LibraryItemPtr>()->fileId);
    std::fflush(stdout);
    if (archived.isEmpty() && !archived.wait(kTimeoutMs)) {
        return 4;
    }
    hub->waitForDatabaseWrites(kTimeoutMs);
    Database::Instance()->flushLibraryQueue();
    // The filing ended without passing the step.
    return 5;
}

// Whether the process is stopped (by a signal), as the kernel reports it.
bool isStopped(qint64 pid)
{
    return TestSupport::readProcessStat(pid).state == 'T';
}

// Every name in `folder`, hidden ones too.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
} // namespace

class TestKilledWhileFiling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nextStartFilesOnce_data();
    void nextStartFilesOnce();

private:
    HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
};

void TestKilledWhileFiling::initTestCase()
{
    REQUIRE_PREREQUISITE(
        !g_otherDisk.isEmpty(), QStringLiteral("a mount namespace for a file system of the test's own"));
    qputenv("BRELVOX_EXTRACTOR", "");
    QVERIFY(m_server.start());
    m_server.route(QStringLiteral("/big.bin"), HttpResponse::pattern(kSize));
    m_objects = TestSupport::makeAppObjects();
    // The save folder every start (the child's and the test's own) finds in the database.
    StoragePath::Instance()->useLocationAndGetId(g_otherDisk);
}

void TestKilledWhileFiling::cleanupTestCase()
{
    if (m_objects) {
        QTRY_VERIFY_WITH_TIMEOUT(!DataManage::Instance()->isArchiving(), kTimeoutMs);
    }
    m_objects.reset();
    if (!g_otherDisk.isEmpty()) {
        QVERIFY(TestSupport::unmountSmallDisk(g_otherDisk));
    }
}

void TestKilledWhileFiling::nextStartFilesOnce_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::newRow("engine done, filing not begun") << QByteArray("start");
    QTest::newRow("name chosen") << QByteArray("named");
    QTest::newRow("place noted") << QByteArray("intent");
    QTest::newRow("copy half-way") << QByteArray("copying");
    QTest::newRow("copy under its name, download still there") << QByteArray("copied");
    QTest::newRow("download removed, record not written") << QByteArray("moved");
    QTest::newRow("record written") << QByteArray("recorded");
}

void TestKilledWhileFiling::nextStartFilesOnce()
{
    QFETCH(QByteArray, step);
    const QString videoFolder = g_otherDisk + QStringLiteral("video/");
    QVERIFY(QDir(videoFolder).removeRecursively());
    const QString title = QStringLiteral("Big");

    // The first run: downloaded, then killed at the step of its filing.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        {QString::fromLatin1(kDownloadChild),
            QString::fromLatin1(step),
            m_server.url(QStringLiteral("/big.bin")).toString(),
            title});
    QVERIFY2(child.waitForStarted(kTimeoutMs), "the child process did not start");
    const qint64 pid = child.processId();
    QTRY_VERIFY_WITH_TIMEOUT(isStopped(pid) || child.state() == QProcess::NotRunning, kTimeoutMs);
    const bool stopped = child.state() == QProcess::Running && isStopped(pid);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        QVERIFY(child.waitForFinished(kTimeoutMs));
    }
    QVERIFY2(stopped,
        qPrintable(QStringLiteral("the filing ended (exit code %1) without reaching the step %2")
                       .arg(child.exitCode())
                       .arg(QString::fromLatin1(step))));
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("file-id (\\d+)")).match(QString::fromLatin1(child.readAllStandardOutput()));
    QVERIFY2(id.hasMatch(), "the child named no record");
    const int fileId = id.captured(1).toInt();
    const int requests = m_server.requestCount(QStringLiteral("/big.bin"));
    const qint64 sent = m_server.bodyBytesSent();

    // The next start on the same data: the hub loads the library (the downloading list takes the unfinished
    // records), then the user presses Start All.
    DataManage::destroyInstance();
    DataManage::createInstance();
    DataManage *hub = DataManage::Instance();
    QVector<LibraryItemPtr> unfinished;
    QObject view;
    connect(hub, &DataManage::sAllLibraryData, &view, [&](const QVector<LibraryItemPtr> &records) {
        for (const LibraryItemPtr &record : records) {
            if (record->isDownloading()) {
                unfinished << record;
                hub->saveDownloadingLibraryItem(record);
            }
        }
    });
    QSignalSpy loaded(hub, &DataManage::sAllLibraryData);
    hub->allLibrarys();
    QVERIFY2(loaded.wait(kTimeoutMs), "the library was not loaded");
    for (const LibraryItemPtr &record : qAsConst(unfinished)) {
        hub->downloadItem(record);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!hub->isArchiving() && !hub->isFilesDownloading(), kTimeoutMs);
    QVERIFY(hub->waitForDatabaseWrites(kTimeoutMs));
    QVERIFY(Database::Instance()->flushLibraryQueue());

    // Nothing was fetched again.
    QCOMPARE(m_server.requestCount(QStringLiteral("/big.bin")), requests);
    QCOMPARE(m_server.bodyBytesSent(), sent);
    // The record is filed, pointing at the one copy in the library, whole.
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(fileId);
    QVERIFY(row);
    QVERIFY2(!row->isDownloading(), qPrintable(row->relativepath));
    QCOMPARE(row->medialocation, int(FILE_VIDEO));
    QCOMPARE(row->relativepath, QStringLiteral("video/Big.mp4"));
    QCOMPARE(row->path, videoFolder + QStringLiteral("Big.mp4"));
    QCOMPARE(row->filesize, kSize);
    QCOMPARE(entries(videoFolder), QStringList{QStringLiteral("Big.mp4")});
    QVERIFY(TestSupport::readFileBytes(row->path) == HttpTestServer::patternBytes(0, kSize));
    // Nothing of it is left in the downloading folder: no download, no part file, no note.
    const QStringList downloading = entries(StoragePath::defaultDownloadingPath());
    QVERIFY2(downloading.isEmpty(), qPrintable(downloading.join(QLatin1Char(' '))));
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kDownloadChild) == 0) {
        return downloadInChild(argc, argv);
    }
    TestSupport::initTestEnvironment();
    // Before any thread starts: the save folder on a file system of its own, which the child processes share.
    const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("other-disk"));
    if (TestSupport::mountSmallDisk(folder, 64 * 1024 * 1024)) {
        g_otherDisk = folder + QLatin1Char('/');
    }
    QApplication app(argc, argv);
    TestKilledWhileFiling test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestKilledWhileFiling.moc"
