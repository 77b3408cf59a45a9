/*
 * Checks how the download manager keeps track of fake download items, which record their start and
 * cancel calls. Adding an item starts it with the save dialog and keeps it under its id. An update
 * that finds the item cancelled or complete drops it. A second item with the same id takes the
 * first one's place, and destroying the manager cancels items that are still running. Each test
 * builds its own local manager, so no map contents carry from one test to the next. The app
 * objects are the only thing shared, and they live for the whole run.
 */
#include "support/FakeCefViewBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/DownloadManager.h"

#include <QTest>

using TestSupport::FakeCefDownloadItem;

class TestDownloadManager : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // QTest runs initTestCase first and cleanupTestCase last because of their names, whatever
    // order they are declared in.
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(); }
    void newItemIsStartedWithDialogAndKept();
    void itemLeavesWhenFinished_data();
    void itemLeavesWhenFinished();
    void declinedItemIsNotKept();
    void sameIdReplacesItem();
    void runningItemsAreCancelledAtExit();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestDownloadManager::newItemIsStartedWithDialogAndKept()
{
    DownloadManager manager;
    // Id 7 is the key the manager files the item under, and the key contains() looks up.
    auto item = QSharedPointer<FakeCefDownloadItem>::create(7, QStringLiteral("a.zip"));
    manager.AddNewDownloadItem(item);
    QCOMPARE(item->startCount(), 1);
    // The item starts with an empty path and the dialog flag set, so the manager puts forward no
    // save location of its own.
    QCOMPARE(item->startPath(), QString());
    QVERIFY(item->startShowedDialog());
    QVERIFY(manager.contains(7));

    // Progress short of completion leaves the item in the map.
    item->setProgress(50, 100);
    manager.UpdateDownloadItem(item);
    QVERIFY(manager.contains(7));
}

void TestDownloadManager::itemLeavesWhenFinished_data()
{
    QTest::addColumn<bool>("canceled");
    QTest::addColumn<bool>("complete");
    // Each row sets only one of the two finishing flags; either one alone must remove the item.
    QTest::newRow("cancelled") << true << false;
    QTest::newRow("complete") << false << true;
}

void TestDownloadManager::itemLeavesWhenFinished()
{
    QFETCH(bool, canceled);
    QFETCH(bool, complete);
    DownloadManager manager;
    auto item = QSharedPointer<FakeCefDownloadItem>::create(3, QStringLiteral("b.bin"));
    // The second item shows that removal goes by id and leaves other entries alone.
    auto other = QSharedPointer<FakeCefDownloadItem>::create(4, QStringLiteral("c.bin"));
    manager.AddNewDownloadItem(item);
    manager.AddNewDownloadItem(other);
    item->setCanceled(canceled);
    item->setComplete(complete);
    manager.UpdateDownloadItem(item);
    QVERIFY(!manager.contains(3));
    QVERIFY(manager.contains(4));
    // A repeated report finds nothing to remove and touches nothing else.
    manager.UpdateDownloadItem(item);
    // The count stays at one: the repeated update of an item already gone neither removes id 4 nor
    // adds anything back.
    QCOMPARE(manager.count(), 1);
}

// A download the user declined in the save dialog is cancelled by start(); it must not linger in the map.
void TestDownloadManager::declinedItemIsNotKept()
{
    class DecliningItem : public FakeCefDownloadItem
    {
    public:
        using FakeCefDownloadItem::FakeCefDownloadItem;
        // Cancels right after starting, as a declined dialog would. No update follows, so
        // AddNewDownloadItem itself must notice the cancellation.
        void start(const QString &path, bool showDialog) override
        {
            FakeCefDownloadItem::start(path, showDialog);
            cancel();
        }
    };
    DownloadManager manager;
    manager.AddNewDownloadItem(QSharedPointer<DecliningItem>::create(9, QStringLiteral("d.bin")));
    QCOMPARE(manager.count(), 0);
}

void TestDownloadManager::sameIdReplacesItem()
{
    DownloadManager manager;
    auto first = QSharedPointer<FakeCefDownloadItem>::create(5, QStringLiteral("e.bin"));
    // Two distinct objects share id 5. The second replaces the first, and finishing it empties the
    // map, so the first was not kept under any other key.
    auto second = QSharedPointer<FakeCefDownloadItem>::create(5, QStringLiteral("e.bin"));
    manager.AddNewDownloadItem(first);
    manager.AddNewDownloadItem(second);
    QCOMPARE(manager.count(), 1);
    second->setComplete(true);
    manager.UpdateDownloadItem(second);
    QCOMPARE(manager.count(), 0);
}

void TestDownloadManager::runningItemsAreCancelledAtExit()
{
    auto running = QSharedPointer<FakeCefDownloadItem>::create(1, QStringLiteral("f.bin"));
    auto done = QSharedPointer<FakeCefDownloadItem>::create(2, QStringLiteral("g.bin"));
    {
        DownloadManager manager;
        manager.AddNewDownloadItem(running);
        manager.AddNewDownloadItem(done);
        // The item is completed after being added and with no update call, so the manager must
        // read each item's state when it is destroyed, not rely on the last update.
        done->setComplete(true);
    }
    QCOMPARE(running->cancelCount(), 1);
    QCOMPARE(done->cancelCount(), 0);
    // Repeated calls return one and the same shared instance.
    QVERIFY(DownloadManager::getInstance() == DownloadManager::getInstance());
}

// Uses a core application with no widgets; the download manager tests need nothing more.
QTEST_GUILESS_MAIN(TestDownloadManager)
#include "TestDownloadManager.moc"
