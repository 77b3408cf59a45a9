// Several downloads filed at the same moment into one save folder: each worker holds the name lock only while it
// chooses a name, so the filings' slow steps (the note synced to the disk, the move) run side by side, and still
// every file gets a name of its own and arrives whole. A name is free when it is chosen, but the step that puts the
// file there alone can tell whether it still is: a file that comes first (another program's, or one under a name
// that the save folder's file system does not tell apart, as on a FAT stick) stays, and the download takes the next
// free name.

#include "config/StoragePath.h"
#include "data/LibraryItem.h"
#include "engine/ArchiveJob.h"
#include "support/CaseBlindDisk.h"
#include "support/Prerequisites.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr int kFilings = 4;

// Holds every filing at the step after its name is chosen until all have chosen theirs (or a minute has passed).
std::mutex g_barrierLock;
std::condition_variable g_barrier;
int g_filings = 0;
int g_named = 0;
bool g_allNamed = false;
bool g_waitedInVain = false; // a filing gave up waiting: the others could not choose their names meanwhile

void holdBarrier(int filings)
{
    std::lock_guard<std::mutex> lock(g_barrierLock);
    g_filings = filings;
    g_named = 0;
    g_allNamed = false;
    g_waitedInVain = false;
}

void waitForTheOthers(const char *step)
{
    if (std::strcmp(step, "named") != 0) {
        return;
    }
    std::unique_lock<std::mutex> lock(g_barrierLock);
    if (++g_named == g_filings) {
        g_allNamed = true;
        g_barrier.notify_all();
        return;
    }
    if (!g_barrier.wait_for(lock, std::chrono::minutes(1), [] { return g_allNamed; })) {
        g_waitedInVain = true;
    }
}

// Puts a file of another program at the name the watched filing chose, once, when that filing reaches the step.
const ArchiveJob *g_watched = nullptr;
const char *g_intrudeAt = "";
bool g_intruded = false;
const QByteArray kIntruder = "a file that came first";

void intrude(const char *step)
{
    if (g_watched && !g_intruded && std::strcmp(step, g_intrudeAt) == 0) {
        g_intruded = TestSupport::writeFileBytes(g_watched->destination, kIntruder);
    }
}

ArchiveJob videoJob(int fileId, const QString &source, const QString &folder, const QString &title)
{
    ArchiveJob job;
    job.fileId = fileId;
    job.sourcePath = source;
    job.folder = folder;
    job.kind = FILE_VIDEO;
    job.title = title;
    job.format = QStringLiteral("mp4");
    return job;
}

QStringList namesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
} // namespace

class TestFilingsSideBySide : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Before any thread starts: file systems of the test's own (a second disk, a case-blind one) need it.
        TestSupport::enterOwnMountNamespace();
    }

private slots:
    void oneTitleAtOnceTakesFreeNames();
    void aFileThatComesFirstIsKept_data();
    void aFileThatComesFirstIsKept();
    void titlesDifferingOnlyInCase_data();
    void titlesDifferingOnlyInCase();
};

void TestFilingsSideBySide::oneTitleAtOnceTakesFreeNames()
{
    const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("save")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder + QStringLiteral("video")));
    QVERIFY(QDir().mkpath(StoragePath::defaultDownloadingPath()));
    holdBarrier(kFilings);
    std::vector<ArchiveJob> jobs(kFilings);
    QVector<QByteArray> contents;
    for (int i = 0; i < kFilings; ++i) {
        ArchiveJob &job = jobs[size_t(i)];
        job.fileId = i + 1;
        job.sourcePath = StoragePath::defaultDownloadingPath() + QStringLiteral("{side-%1}.mp4").arg(i);
        job.folder = folder;
        job.kind = FILE_VIDEO;
        job.title = QStringLiteral("Same Title");
        job.format = QStringLiteral("mp4");
        contents << QByteArray(4096 + i, char('a' + i));
        QVERIFY(TestSupport::writeFileBytes(job.sourcePath, contents.last()));
    }

    ArchiveJob::setStepHook(&waitForTheOthers);
    std::vector<std::thread> workers;
    for (ArchiveJob &job : jobs) {
        workers.emplace_back([&job] { job.run(); });
    }
    for (std::thread &worker : workers) {
        worker.join();
    }
    ArchiveJob::setStepHook(nullptr);

    // Every filing had chosen its name while the others held theirs, before any file moved.
    QVERIFY2(g_allNamed && !g_waitedInVain, "a filing held the others off while it was under way");
    QSet<QString> destinations;
    for (int i = 0; i < kFilings; ++i) {
        const ArchiveJob &job = jobs[size_t(i)];
        ArchiveJob::removeNote(job.sourcePath);
        QVERIFY(job.moved);
        QVERIFY(!QFileInfo::exists(job.sourcePath));
        QCOMPARE(TestSupport::readFileBytes(job.destination), contents.at(i));
        destinations << QFileInfo(job.destination).fileName();
    }
    QCOMPARE(destinations,
        QSet<QString>({QStringLiteral("Same Title.mp4"),
            QStringLiteral("Same Title(1).mp4"),
            QStringLiteral("Same Title(2).mp4"),
            QStringLiteral("Same Title(3).mp4")}));
}

void TestFilingsSideBySide::aFileThatComesFirstIsKept_data()
{
    QTest::addColumn<bool>("otherDisk"); // the save folder on a file system of its own: the download is copied
    QTest::addColumn<QString>("step"); // where the other file comes: after the choice, before the file is there
    QTest::newRow("renamed") << false << "intent";
    QTest::newRow("copied from another disk") << true << "copying";
}

void TestFilingsSideBySide::aFileThatComesFirstIsKept()
{
    QFETCH(bool, otherDisk);
    QFETCH(QString, step);
    const QString root =
        QDir(TestSupport::testRoot()).filePath(QStringLiteral("first-%1").arg(QTest::currentDataTag()));
    QString folder = root + QStringLiteral("/save/");
    if (otherDisk) {
        REQUIRE_PREREQUISITE(TestSupport::mountSmallDisk(root, 4 * 1024 * 1024),
            QStringLiteral("a mount namespace for a file system of the test's own"));
    }
    const auto unmount = qScopeGuard([&] {
        if (otherDisk) {
            TestSupport::unmountSmallDisk(root);
        }
    });
    QVERIFY(QDir().mkpath(folder + QStringLiteral("video")));
    const QString source = StoragePath::defaultDownloadingPath() + QStringLiteral("{first}.mp4");
    const QByteArray download(3 * 4096, 'd');
    QVERIFY(TestSupport::writeFileBytes(source, download));
    ArchiveJob job = videoJob(1, source, folder, QStringLiteral("Title"));

    const QByteArray stepName = step.toLatin1();
    g_watched = &job;
    g_intrudeAt = stepName.constData();
    g_intruded = false;
    ArchiveJob::setStepHook(&intrude);
    job.run();
    ArchiveJob::setStepHook(nullptr);
    g_watched = nullptr;
    ArchiveJob::removeNote(source);

    QVERIFY(g_intruded);
    const QString video = folder + QStringLiteral("video/");
    QCOMPARE(TestSupport::readFileBytes(video + QStringLiteral("Title.mp4")), kIntruder);
    QVERIFY(job.moved);
    QCOMPARE(job.destination, video + QStringLiteral("Title(1).mp4"));
    QCOMPARE(TestSupport::readFileBytes(job.destination), download);
    QVERIFY(!QFileInfo::exists(source));
    // No copy under a temporary name is left behind.
    QCOMPARE(namesIn(video), QStringList({QStringLiteral("Title(1).mp4"), QStringLiteral("Title.mp4")}));
}

void TestFilingsSideBySide::titlesDifferingOnlyInCase_data()
{
    QTest::addColumn<bool>("otherDisk"); // the downloads on another file system: they are copied into the folder
    QTest::addColumn<bool>("renameFlags"); // false: the file system refuses a rename that must not replace
    QTest::newRow("renamed") << false << true;
    QTest::newRow("renamed where no rename refuses a target") << false << false;
    QTest::newRow("copied from another disk") << true << true;
}

void TestFilingsSideBySide::titlesDifferingOnlyInCase()
{
    QFETCH(bool, otherDisk);
    QFETCH(bool, renameFlags);
    REQUIRE_PREREQUISITE(!TestSupport::CaseBlindDisk::program().isEmpty(), QStringLiteral("libfuse3-dev"));
    // On one file system with the downloading folder, the filing renames; elsewhere it copies.
    const QString downloading = StoragePath::defaultDownloadingPath();
    const QString mountPoint = otherDisk ? QDir(TestSupport::testRoot()).filePath(QStringLiteral("stick"))
                                         : QDir::cleanPath(downloading + QStringLiteral(".."));
    const QString backing =
        QDir(TestSupport::testRoot()).filePath(QStringLiteral("stick-%1").arg(QTest::currentDataTag()));
    TestSupport::CaseBlindDisk disk(backing, mountPoint, renameFlags);
    REQUIRE_PREREQUISITE(disk.mounted(), QStringLiteral("a FUSE mount (%1)").arg(disk.failure()));
    const QString folder = mountPoint + QStringLiteral("/save/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("video")));
    QVERIFY(QDir().mkpath(StoragePath::defaultDownloadingPath()));

    const QStringList titles{QStringLiteral("Song"), QStringLiteral("SONG")};
    std::vector<ArchiveJob> jobs;
    QVector<QByteArray> contents;
    for (int i = 0; i < titles.size(); ++i) {
        const QString source = downloading + QStringLiteral("{case-%1}.mp4").arg(i);
        contents << QByteArray(4096 + i, char('p' + i));
        QVERIFY(TestSupport::writeFileBytes(source, contents.last()));
        jobs.push_back(videoJob(i + 1, source, folder, titles.at(i)));
    }
    // Both choose their names before either file moves: each name is free then.
    holdBarrier(int(jobs.size()));
    ArchiveJob::setStepHook(&waitForTheOthers);
    std::vector<std::thread> workers;
    for (ArchiveJob &job : jobs) {
        workers.emplace_back([&job] { job.run(); });
    }
    for (std::thread &worker : workers) {
        worker.join();
    }
    ArchiveJob::setStepHook(nullptr);

    QVERIFY(g_allNamed && !g_waitedInVain);
    for (size_t i = 0; i < jobs.size(); ++i) {
        ArchiveJob::removeNote(jobs[i].sourcePath);
        QVERIFY(jobs[i].moved);
        QVERIFY(!QFileInfo::exists(jobs[i].sourcePath));
        QCOMPARE(TestSupport::readFileBytes(jobs[i].destination), contents.at(int(i)));
    }
    QVERIFY2(jobs[0].destination.compare(jobs[1].destination, Qt::CaseInsensitive) != 0,
        qPrintable(jobs[0].destination + QStringLiteral(" and ") + jobs[1].destination));
    QCOMPARE(namesIn(folder + QStringLiteral("video")).size(), 2);
}

QTEST_GUILESS_MAIN(TestFilingsSideBySide)
#include "TestFilingsSideBySide.moc"
