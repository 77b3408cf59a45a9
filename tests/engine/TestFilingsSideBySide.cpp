// Several downloads of one title filed at the same moment into one save folder: each worker holds the name lock
// only while it chooses a name, so the filings' slow steps (the note synced to the disk, the move) run side by side,
// and still every file gets a name of its own and arrives whole.

#include "config/StoragePath.h"
#include "data/LibraryItem.h"
#include "engine/ArchiveJob.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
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
int g_named = 0;
bool g_allNamed = false;
bool g_waitedInVain = false; // a filing gave up waiting: the others could not choose their names meanwhile

void waitForTheOthers(const char *step)
{
    if (std::strcmp(step, "named") != 0) {
        return;
    }
    std::unique_lock<std::mutex> lock(g_barrierLock);
    if (++g_named == kFilings) {
        g_allNamed = true;
        g_barrier.notify_all();
        return;
    }
    if (!g_barrier.wait_for(lock, std::chrono::minutes(1), [] { return g_allNamed; })) {
        g_waitedInVain = true;
    }
}
} // namespace

class TestFilingsSideBySide : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void oneTitleAtOnceTakesFreeNames();
};

void TestFilingsSideBySide::oneTitleAtOnceTakesFreeNames()
{
    const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("save")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder + QStringLiteral("video")));
    QVERIFY(QDir().mkpath(StoragePath::defaultDownloadingPath()));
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

QTEST_GUILESS_MAIN(TestFilingsSideBySide)
#include "TestFilingsSideBySide.moc"
