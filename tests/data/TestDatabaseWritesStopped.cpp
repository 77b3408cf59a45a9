// The process-wide stop of every write to the database files, which a run that has lost its data folder's lock to
// another run turns on: from then on no connection changes the file (one opened before the stop on another thread
// included), reads still work, and nothing that was waiting to be written reaches the file. The stop cannot be
// undone, so this test has a process of its own.

#include "data/Database.h"
#include "data/DatabaseConnections.h"
#include "data/DatabaseTestUtil.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QtTest>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace DatabaseTestUtil;

namespace
{
LibraryInfoStruct makeRow(int fileId)
{
    LibraryInfoStruct row;
    row.fileId = fileId;
    row.title = QStringLiteral("row %1").arg(fileId);
    row.sourceUrl = QStringLiteral("https://video.example/watch?v=%1").arg(fileId);
    row.downloadUrl = QStringLiteral("https://cdn.example/media/%1.mp4").arg(fileId);
    row.snapshot = QStringLiteral(" ");
    row.meta = QStringLiteral(" ");
    row.locationId = 1;
    row.state = 3;
    return row;
}

// A worker thread that keeps its own connection open across the stop, and writes when told.
class Writer
{
public:
    Writer()
        : m_thread([this] { loop(); })
    {
    }
    ~Writer()
    {
        post({});
        m_thread.join();
    }

    // Runs `work` on the worker and waits for it.
    void run(std::function<void()> work)
    {
        post(std::move(work));
        std::unique_lock<std::mutex> locker(m_mutex);
        m_done.wait(locker, [this] { return !m_work; });
    }

private:
    void post(std::function<void()> work)
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_work = std::move(work);
        m_end = !m_work;
        m_wake.notify_all();
    }
    void loop()
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        for (;;) {
            m_wake.wait(locker, [this] { return m_end || m_work; });
            if (m_end) {
                return;
            }
            m_work();
            m_work = nullptr;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::function<void()> m_work;
    bool m_end = false;
    std::thread m_thread;
};
} // namespace

class TestDatabaseWritesStopped : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void noConnectionWritesOnceStopped();
};

void TestDatabaseWritesStopped::noConnectionWritesOnceStopped()
{
    const QString dir = TestSupport::testRoot() + QStringLiteral("/stopped/");
    QVERIFY(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("library.db");
    auto db = std::make_unique<Database>();
    db->init(file, false);
    QVERIFY(!DatabaseConnections::writesStopped());

    // Before the stop, both threads write.
    db->upsertConfig(QStringLiteral("here"), QStringLiteral("before"));
    auto worker = std::make_unique<Writer>();
    worker->run([&db] { db->upsertConfig(QStringLiteral("there"), QStringLiteral("before")); });
    LibraryInfoStruct written = makeRow(1);
    db->libraryEnqueue(written);
    QVERIFY(db->flushLibraryQueue());
    QCOMPARE(value(file, "SELECT count(*) FROM library"), QStringLiteral("1"));

    DatabaseConnections::stopWrites();
    QVERIFY(DatabaseConnections::writesStopped());

    // Settings, library rows and plain statements, from the thread that stopped it and from one whose connection
    // was open before: none reaches the file.
    db->upsertConfig(QStringLiteral("here"), QStringLiteral("after"));
    worker->run([&db] { db->upsertConfig(QStringLiteral("there"), QStringLiteral("after")); });
    LibraryInfoStruct waiting = makeRow(2);
    db->libraryEnqueue(waiting);
    QVERIFY(!db->flushLibraryQueue());
    QVERIFY(!db->exec(QStringLiteral("DELETE FROM library")));
    bool workerDeleted = true;
    worker->run([&db, &workerDeleted] { workerDeleted = db->exec(QStringLiteral("DELETE FROM library")); });
    QVERIFY(!workerDeleted);
    // Reads still work.
    QCOMPARE(db->configValue(QStringLiteral("here")), QStringLiteral("before"));
    // At the end, the rows still waiting are not written either.
    worker.reset();
    db.reset();

    QCOMPARE(value(file, "SELECT value FROM config WHERE param = 'here'"), QStringLiteral("before"));
    QCOMPARE(value(file, "SELECT value FROM config WHERE param = 'there'"), QStringLiteral("before"));
    QCOMPARE(value(file, "SELECT count(*) FROM library"), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestDatabaseWritesStopped)
#include "TestDatabaseWritesStopped.moc"
