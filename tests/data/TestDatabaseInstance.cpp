// The process-wide database and settings: made at start-up on the GUI thread, found by workers that reach them
// before the GUI thread does, and rows still queued when the event loop ends reach the file.

#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace DatabaseTestUtil;

class TestDatabaseInstance : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // Must run first: it makes the process-wide objects, as start-up does.
    void workersFindTheObjectsMadeAtStartUp();
    void opensTheApplicationFile();
    void queuedRowsReachTheFileWhenTheProgramQuits();
    void cleanupTestCase() { m_objects.reset(); }

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestDatabaseInstance::workersFindTheObjectsMadeAtStartUp()
{
    // Start-up makes the objects, then at once two pool threads reach the settings and the database, before this
    // thread uses them, as the location lookup does. Each must get the one database, opened to the end, and the
    // save location it restored must still be announced by this thread's event loop.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QSemaphore go;
    QVector<QString> locationOne(2);
    QVector<Database *> seen(2, nullptr);
    QVector<Config *> settings(2, nullptr);
    QThreadPool pool;
    for (int i = 0; i < 2; ++i) {
        pool.start([&go, &seen, &settings, &locationOne, i] {
            go.acquire();
            settings[i] = Config::Instance();
            settings[i]->setCity(QStringLiteral("Lyon"));
            seen[i] = Database::Instance();
            locationOne[i] = seen[i]->getLocation(1);
        });
    }
    go.release(2);
    QVERIFY(pool.waitForDone(60000));
    QVERIFY(seen[0] != nullptr);
    QCOMPARE(seen[1], seen[0]);
    QVERIFY(settings[0] != nullptr);
    QCOMPARE(settings[1], settings[0]);
    QCOMPARE(locationOne, QVector<QString>(2, StoragePath::defaultDownloadedPath()));
    QCOMPARE(Config::Instance()->getCity(), QStringLiteral("Lyon"));

    StoragePath *paths = StoragePath::Instance();
    QCOMPARE(paths->thread(), QThread::currentThread());
    QCOMPARE(settings[0]->thread(), QThread::currentThread());
    QSignalSpy used(paths, &StoragePath::sUseLocation);
    QVERIFY(used.wait(5000));
    QCOMPARE(used.at(0).at(0).toInt(), 1);
    QCOMPARE(used.at(0).at(1).toString(), StoragePath::defaultDownloadedPath());
}

void TestDatabaseInstance::opensTheApplicationFile()
{
    Database *db = Database::Instance();
    QCOMPARE(Database::Instance(), db);
    const QString file = StoragePath::defaultDBPathName();
    QCOMPARE(db->path(), file);
    QVERIFY(file.endsWith("/.link.db"));
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(config(file, "dbversion"), QStringLiteral("16"));
    QCOMPARE(StoragePath::Instance()->locationId(QString()), 1);
}

void TestDatabaseInstance::queuedRowsReachTheFileWhenTheProgramQuits()
{
    Database *db = Database::Instance();
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        LibraryInfoStruct row;
        row.fileId = db->getIndexFromQueue();
        row.title = QStringLiteral("row %1").arg(i);
        row.sourceUrl = QStringLiteral("https://video.example/%1").arg(i);
        row.locationId = 1;
        db->libraryEnqueue(row);
    }
    // The insert thread writes a pass at a time, so most rows are still waiting when the event loop ends.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();

    QCOMPARE(db->libraryQueueSize(), 0);
    QCOMPARE(value(StoragePath::defaultDBPathName(), "SELECT count(*) FROM library"), QString::number(count));
}

QTEST_GUILESS_MAIN(TestDatabaseInstance)
#include "TestDatabaseInstance.moc"
