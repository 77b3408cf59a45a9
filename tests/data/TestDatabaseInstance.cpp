// The process-wide database: where it lives, and that rows still queued when the event loop ends reach the file.

#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

using namespace DatabaseTestUtil;

class TestDatabaseInstance : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void opensTheApplicationFile();
    void queuedRowsReachTheFileWhenTheProgramQuits();
};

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
