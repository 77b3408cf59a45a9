// The library on a real full disk: a small tmpfs in the test's own mount namespace holds the data folder, filled to
// the last byte after a clean run left the library on it, so no shared memory file of the write-ahead log can be made.
// Every connection must still read every record, and what cannot be written for want of room must reach the file
// once room returns.

#include "config/StoragePath.h"
#include "data/ConfigKeys.h"
#include "data/Database.h"
#include "data/DatabaseFileCheck.h"
#include "data/DatabaseTestUtil.h"
#include "data/LibraryData.h"
#include "support/LibraryReads.h"
#include "support/Prerequisites.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

namespace
{
bool g_ownMounts = false;
const int kRows = 37;

QString folder()
{
    return StoragePath::defaultAppDataPath();
}

QString filler()
{
    return folder() + QStringLiteral("filler");
}

QString visibleRows()
{
    return Database::libraryVisibleRowSelect() + QStringLiteral(" ORDER BY fileId DESC");
}
} // namespace

class TestDatabaseFullDisk : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Before any thread exists, for the small disk.
        g_ownMounts = TestSupport::enterOwnMountNamespace();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyConnectionReads_data();
    void everyConnectionReads();
    void keptWritesReachTheFileOnceRoomReturns();
    void quitWithoutRoomTellsWhatIsLost();

private:
    // Opens the program's database on the file, the insert thread running.
    std::unique_ptr<Database> open()
    {
        auto db = std::make_unique<Database>([](int, const QString &) {});
        db->init(m_path);
        return db;
    }

    // Every visible record as the library reader reads it, on a thread of its own over its own connection.
    static QVector<LibraryItemPtr> readerRecords() { return TestSupport::readLibraryOnThread(visibleRows()); }

    static QStringList titles(const QVector<LibraryItemPtr> &items)
    {
        QStringList result;
        for (const LibraryItemPtr &item : items) {
            result.append(item->title);
        }
        return result;
    }

    static bool freeRoom() { return QFile::remove(filler()); }

    // Removed rows written to the log only, as a run that crashed leaves them, and no shared memory file beside it.
    void leaveCrashLog()
    {
        sqlite3 *handle = nullptr;
        QCOMPARE(
            sqlite3_open_v2(QFile::encodeName(m_path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        QString failure;
        for (const char *sql : {"PRAGMA wal_autocheckpoint=0",
                 "BEGIN",
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
                 "library(insert_time, title, sourceUrl, locationId, state, meta) SELECT 100000 + i, 'gone', "
                 "'https://page.example/gone', 1, 2, hex(randomblob(1500)) FROM n",
                 "COMMIT"}) {
            if (failure.isEmpty() && sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
                failure = QString::fromUtf8(sqlite3_errmsg(handle));
            }
        }
        sqlite3_close(handle);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(QFileInfo(m_path + QStringLiteral("-wal")).size() > QFileInfo(m_path).size());
        QVERIFY(QFile::remove(m_path + QStringLiteral("-shm")));
    }

    QString m_path;
    QStringList m_titles;
};

void TestDatabaseFullDisk::initTestCase()
{
    REQUIRE_PREREQUISITE(g_ownMounts, "a mount namespace of the test's own");
    QVERIFY(TestSupport::mountSmallDisk(folder(), 8 * 1024 * 1024));
    m_path = StoragePath::defaultDBPathName();
    for (int i = kRows; i >= 1; --i) {
        m_titles.append(QStringLiteral("record %1").arg(i));
    }
}

void TestDatabaseFullDisk::init()
{
    // A run with room left the library on the disk and ended cleanly; then the disk filled up.
    {
        const std::unique_ptr<Database> db = open();
        for (int i = 1; i <= kRows; ++i) {
            QVERIFY(db->libraryInsert(QStringLiteral("record %1").arg(i),
                        1000 + i,
                        QStringLiteral("mp4"),
                        QStringLiteral("{}"),
                        2,
                        1,
                        QStringLiteral("record %1.mp4").arg(i),
                        QStringLiteral("00:01"),
                        0,
                        QStringLiteral("https://media.example/%1.mp4").arg(i),
                        QStringLiteral("https://page.example/%1").arg(i),
                        3)
                > 0);
        }
        db->setSetting(ConfigKeys::Key::City, QStringLiteral("Lyon"));
    }
    QVERIFY(!QFileInfo::exists(m_path + QStringLiteral("-shm")));
    QVERIFY(TestSupport::fillDisk(filler()));
}

void TestDatabaseFullDisk::cleanup()
{
    freeRoom();
    for (const QString &suffix : DatabaseFileCheck::companionSuffixes()) {
        QFile::remove(m_path + suffix);
    }
}

void TestDatabaseFullDisk::cleanupTestCase()
{
    if (g_ownMounts) {
        QVERIFY(TestSupport::unmountSmallDisk(folder()));
    }
}

void TestDatabaseFullDisk::everyConnectionReads_data()
{
    QTest::addColumn<bool>("readerFirst");
    QTest::addColumn<bool>("crashLog");
    QTest::newRow("the program's connection first") << false << false;
    // The reader's own connection meets the missing room before any of the program's.
    QTest::newRow("the reader first") << true << false;
    // A run that crashed left a log whose pages lie past the file's end: folding it in needs the missing room.
    QTest::newRow("a crash's log, the program's connection first") << false << true;
    QTest::newRow("a crash's log, the reader first") << true << true;
}

void TestDatabaseFullDisk::everyConnectionReads()
{
    QFETCH(bool, readerFirst);
    QFETCH(bool, crashLog);
    if (crashLog) {
        QVERIFY(freeRoom());
        leaveCrashLog();
        QVERIFY(TestSupport::fillDisk(filler()));
    }
    std::unique_ptr<Database> db;
    if (!readerFirst) {
        db = open();
    }
    QCOMPARE(titles(readerRecords()), m_titles);
    if (readerFirst) {
        db = open();
    }
    QCOMPARE(titles(db->librarysGet(visibleRows())), m_titles);
    QCOMPARE(db->setting(ConfigKeys::Key::City).toString(), QStringLiteral("Lyon"));

    // A row that waits for room keeps the insert thread trying; reads on other threads go on meanwhile.
    LibraryInfoStruct row;
    row.title = QStringLiteral("waiting");
    row.sourceUrl = QStringLiteral("https://page.example/waiting");
    row.state = 3;
    row.locationId = 1;
    row.fileId = db->getIndexFromQueue();
    db->libraryEnqueue(row);
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(titles(readerRecords()), m_titles);
        QCOMPARE(titles(db->librarysGet(visibleRows())), m_titles);
    }
    QCOMPARE(db->libraryQueueSize(), 1);
}

void TestDatabaseFullDisk::keptWritesReachTheFileOnceRoomReturns()
{
    std::unique_ptr<Database> db = open();
    const QVector<LibraryItemPtr> records = db->librarysGet(visibleRows());
    QCOMPARE(records.size(), kRows);
    const int firstId = records.last()->fileId;

    // A new key written twice: its insert and then its update wait in their order.
    db->setSetting(ConfigKeys::Key::Country, QStringLiteral("Belgium"));
    db->setSetting(ConfigKeys::Key::Country, QStringLiteral("France"));
    db->setSetting(ConfigKeys::Key::City, QStringLiteral("Paris"));
    // The same write over and over waits once.
    const int keptOnce = db->unwrittenCount();
    for (int i = 0; i < 100; ++i) {
        db->setSetting(ConfigKeys::Key::City, QStringLiteral("Paris"));
    }
    QCOMPARE(db->unwrittenCount(), keptOnce);
    db->libraryChangeFileState(firstId, FILE_STATE_REMOVED);
    LibraryInfoStruct row;
    row.title = QStringLiteral("added while full");
    row.sourceUrl = QStringLiteral("https://page.example/added");
    row.relativepath = QStringLiteral("added while full.mp4");
    row.state = 3;
    row.locationId = 1;
    row.fileId = db->getIndexFromQueue();
    db->libraryEnqueue(row);
    // This run sees what it wrote, though none of it is on the disk yet.
    QCOMPARE(db->setting(ConfigKeys::Key::Country).toString(), QStringLiteral("France"));
    QCOMPARE(db->setting(ConfigKeys::Key::City).toString(), QStringLiteral("Paris"));
    QVERIFY(db->unwrittenCount() >= 2);
    QCOMPARE(DatabaseTestUtil::column(m_path, QStringLiteral("SELECT value FROM config WHERE param = 'city'")),
        QStringList{QStringLiteral("Lyon")});

    // A write inside a transaction is not kept on its own: the caller rolls the rest back.
    const int kept = db->unwrittenCount();
    QVERIFY(db->transaction());
    QVERIFY(!db->exec(QStringLiteral("DELETE FROM config WHERE param = 'city'")));
    db->rollback();
    QCOMPARE(db->unwrittenCount(), kept);

    QVERIFY(freeRoom());
    QTRY_COMPARE_WITH_TIMEOUT(db->unwrittenCount(), 0, 20000);
    db.reset();

    // The next start reads them all, and the file is back in its usual mode.
    db = open();
    QCOMPARE(db->setting(ConfigKeys::Key::Country).toString(), QStringLiteral("France"));
    QCOMPARE(db->setting(ConfigKeys::Key::City).toString(), QStringLiteral("Paris"));
    QVERIFY(!db->libraryGetByFileId(firstId));
    QStringList expected = m_titles;
    expected.removeAll(QStringLiteral("record 1"));
    expected.prepend(QStringLiteral("added while full"));
    QCOMPARE(titles(readerRecords()), expected);
    QCOMPARE(DatabaseTestUtil::column(m_path, QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
}

void TestDatabaseFullDisk::quitWithoutRoomTellsWhatIsLost()
{
    std::unique_ptr<Database> db = open();
    const int before = db->unwrittenCount();
    db->setSetting(ConfigKeys::Key::City, QStringLiteral("Paris"));
    LibraryInfoStruct row;
    row.title = QStringLiteral("added while full");
    row.sourceUrl = QStringLiteral("https://page.example/added");
    row.state = 3;
    row.locationId = 1;
    row.fileId = db->getIndexFromQueue();
    db->libraryEnqueue(row);
    db->shutdown();
    // What the quit could not write is counted for the user, not dropped unseen.
    QCOMPARE(db->unwrittenCount(), before + 2);
    db.reset();

    // The file stands as it was: whole, every record there.
    QVERIFY(freeRoom());
    QString reason;
    QCOMPARE(int(DatabaseFileCheck::checkIntegrity(m_path, &reason)), int(DatabaseFileCheck::Integrity::Sound));
    db = open();
    QCOMPARE(titles(readerRecords()), m_titles);
    QCOMPARE(db->setting(ConfigKeys::Key::City).toString(), QStringLiteral("Lyon"));
}

QTEST_MAIN(TestDatabaseFullDisk)
#include "TestDatabaseFullDisk.moc"
