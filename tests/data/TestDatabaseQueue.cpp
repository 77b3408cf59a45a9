// Connections per thread, the insert queue with its thread, and the id queue, against real SQLite files.

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "data/Database.h"
#include "data/DatabaseTestUtil.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using namespace DatabaseTestUtil;

namespace
{
// Favicon and playlist heading stay null, as most callers leave them.
LibraryInfoStruct makeRow(int fileId, const QString &title)
{
    // Every row in these tests is built here, so its field values are what the stored-row checks
    // compare against; fileId is what later reads back as insert_time.
    LibraryInfoStruct row;
    row.fileId = fileId;
    row.title = title;
    row.sourceUrl = QStringLiteral("https://video.example/watch?v=%1").arg(fileId);
    row.downloadUrl = QStringLiteral("https://cdn.example/media/%1.mp4?token=abc").arg(fileId);
    row.snapshot = QStringLiteral(" ");
    row.meta = QStringLiteral(" ");
    row.quality = 720;
    // 2 | 16 is 18, the medialocation value insertThreadWritesQueuedRows expects in the table.
    row.medialocation = 2 | 16;
    row.locationId = 1;
    row.state = 3;
    // Five billion is past the 32-bit int limit of 2147483647, so reading it back checks that the
    // file size keeps all 64 bits.
    row.filesize = 5'000'000'000LL;
    return row;
}
} // namespace

// Each test gets a fresh file in a directory of its own, and m_db owns the Database under test, so
// destroying it ends its connections and any insert thread before the next test.
class TestDatabaseQueue : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void cleanup();

    void insertThreadWritesQueuedRows();
    void changesToQueuedRowApplyToIt();
    void changesNeverFallBetweenQueueAndTable();
    void queuedRowsAreWrittenAtShutdown();
    void cleanDropsWaitingRows();
    void rowsMeetingABusyFileStayQueued();
    void faultsWhileWritingLoseNoRowAndWriteNoneTwice_data();
    void faultsWhileWritingLoseNoRowAndWriteNoneTwice();
    void insertThreadGoesOnAfterARefusedRow();
    void idsRiseAndNeverRunOut();
    void eachThreadHasItsOwnConnection();

private:
    // insertThread chooses whether a background thread writes queued rows; without it, rows reach
    // the table only through flushLibraryQueue, shutdown or destruction of the Database.
    Database *open(bool insertThread);

    QString m_file;
    std::unique_ptr<Database> m_db;
};

void TestDatabaseQueue::init()
{
    // The counter lives across tests and data rows, giving queue1, queue2 and so on, so no test
    // ever opens a file another left behind.
    static int round = 0;
    const QString dir = TestSupport::testRoot() + QStringLiteral("/queue%1/").arg(++round);
    QDir().mkpath(dir);
    m_file = dir + QStringLiteral("queue.db");
}

void TestDatabaseQueue::cleanup()
{
    // Destroying the Database here stops its insert thread before the next init picks a new path.
    m_db.reset();
}

Database *TestDatabaseQueue::open(bool insertThread)
{
    // The previous instance is destroyed before the new one is built, so at most one Database is
    // alive at a time.
    m_db.reset();
    m_db = std::make_unique<Database>();
    m_db->init(m_file, insertThread);
    return m_db.get();
}

void TestDatabaseQueue::insertThreadWritesQueuedRows()
{
    Database *db = open(true);
    LibraryInfoStruct shown = makeRow(101, QStringLiteral("Zoë's \"clip\" 日本"));
    LibraryInfoStruct hidden = makeRow(102, QStringLiteral("hidden"));
    hidden.hideSnapshot = 1;
    hidden.quality = 1080;
    LibraryInfoStruct noSource = makeRow(103, QStringLiteral("no source"));
    noSource.sourceUrl.clear();
    db->libraryEnqueue(shown);
    db->libraryEnqueue(noSource);
    db->libraryEnqueue(hidden);

    // The insert thread writes on its own schedule, so this polls until the count settles; only
    // two of the three rows are stored, as the row without a source URL is not written.
    QTRY_COMPARE(value(m_file, "SELECT count(*) FROM library"), QStringLiteral("2"));
    QCOMPARE(db->libraryQueueSize(), 0);
    const auto stored = rows(m_file,
        "SELECT insert_time, title, show_snapshot, quality, spec_quality, filesize, medialocation, "
        "state, sourceUrl, downloadUrl FROM library ORDER BY fileId");
    QCOMPARE(stored.size(), 2);
    // show_snapshot reads 1 for the row left shown and 0 for the one with hideSnapshot set, and
    // spec_quality repeats quality; mid(0, 9) leaves the enciphered download URL for the check
    // below.
    QCOMPARE(
        stored[0].mid(0, 9), QVariantList({101, shown.title, 1, 720, 720, 5'000'000'000LL, 18, 3, shown.sourceUrl}));
    QCOMPARE(stored[1].mid(0, 5), QVariantList({102, "hidden", 0, 1080, 1080}));
    // The download URL is stored enciphered with the edition's key and reads back as given.
    const QString cipher = stored[0][9].toString();
    QVERIFY(!cipher.startsWith("http"));
    QCOMPARE(aes_decoder(cipher, EditionSettings::libraryUrlKey()), shown.downloadUrl);
}

void TestDatabaseQueue::changesToQueuedRowApplyToIt()
{
    // No insert thread: the row stays queued until the flush, as it does while a batch waits its turn.
    Database *db = open(false);
    LibraryInfoStruct row = makeRow(7, QStringLiteral("first"));
    db->libraryEnqueue(row);

    // Changes made through the callback stack up on the waiting row: the title and the state both
    // land in the one stored row.
    QVERIFY(db->changeQueuedLibraryRow(7, [](LibraryInfoStruct &queued) { queued.title = QStringLiteral("second"); }));
    QVERIFY(db->changeQueuedLibraryRow(7, [](LibraryInfoStruct &queued) { queued.state = 2; }));
    // For an id that is not queued the call returns false without running the callback, else QFAIL
    // would end the test.
    QVERIFY(!db->changeQueuedLibraryRow(8, [](LibraryInfoStruct &) { QFAIL("not queued"); }));
    QCOMPARE(value(m_file, "SELECT count(*) FROM library"), QStringLiteral("0"));

    QVERIFY(db->flushLibraryQueue());
    QCOMPARE(rows(m_file, "SELECT insert_time, title, state FROM library"), QVector<QVariantList>({{7, "second", 2}}));
    // Written rows are no longer in the queue: later changes go to the table.
    QVERIFY(!db->changeQueuedLibraryRow(7, [](LibraryInfoStruct &) { QFAIL("already written"); }));
}

void TestDatabaseQueue::changesNeverFallBetweenQueueAndTable()
{
    // Each record is changed while the insert thread writes: through the queue when still waiting, otherwise by
    // its statement. Whichever way it went, every row ends changed.
    Database *db = open(true);
    const int count = 2000;
    for (int id = 1; id <= count; ++id) {
        LibraryInfoStruct row = makeRow(id, QStringLiteral("row %1").arg(id));
        db->libraryEnqueue(row);
    }
    // Once the first pass has begun, the changes meet waiting rows, passes in flight and written rows. The insert
    // thread writes as soon as rows arrive, so this waits without giving it a polling interval's head start.
    QElapsedTimer started;
    started.start();
    // Spins until the queue first shrinks, for at most ten seconds; yielding leaves the processor
    // to the insert thread.
    while (db->libraryQueueSize() == count && started.elapsed() < 10000) {
        QThread::yieldCurrentThread();
    }
    QVERIFY(db->libraryQueueSize() < count);
    int throughQueue = 0;
    // Newest first: the first changes find their rows waiting, the last ones find them written.
    for (int id = count; id >= 1; --id) {
        // False means the row had already left the queue, so the change goes through SQL on
        // insert_time, which holds the fileId.
        if (db->changeQueuedLibraryRow(id, [](LibraryInfoStruct &queued) { queued.state = 2; })) {
            ++throughQueue;
        } else {
            QVERIFY(db->exec(QStringLiteral("UPDATE library SET state=2 WHERE insert_time=%1").arg(id)));
        }
    }
    QTRY_COMPARE(db->libraryQueueSize(), 0);
    QVERIFY(db->flushLibraryQueue());
    QCOMPARE(value(m_file, "SELECT count(*) FROM library WHERE state = 2"), QString::number(count));
    // A count strictly between zero and 2000 shows both paths were taken, so the test did meet
    // rows on each side of the hand-over.
    QVERIFY2(throughQueue > 0 && throughQueue < count, qPrintable(QString::number(throughQueue)));
}

void TestDatabaseQueue::queuedRowsAreWrittenAtShutdown()
{
    Database *db = open(true);
    for (int id = 1; id <= 50; ++id) {
        LibraryInfoStruct row = makeRow(id, QStringLiteral("row %1").arg(id));
        db->libraryEnqueue(row);
    }
    // shutdown writes the 50 waiting rows and stops the insert thread; the late row then brings
    // the total to 51.
    db->shutdown();
    // After the insert thread has gone, a new row is written at once.
    LibraryInfoStruct late = makeRow(51, QStringLiteral("late"));
    db->libraryEnqueue(late);
    m_db.reset();

    QCOMPARE(value(m_file, "SELECT count(*) FROM library"), QStringLiteral("51"));
    Database *reopened = open(false);
    // The largest insert_time in the file is the late row's fileId, 51.
    QVERIFY(reopened->getLastInsertTime() == 51);
}

void TestDatabaseQueue::cleanDropsWaitingRows()
{
    Database *db = open(false);
    for (int id = 1; id <= 3; ++id) {
        LibraryInfoStruct row = makeRow(id, QStringLiteral("row"));
        db->libraryEnqueue(row);
    }
    // Rows leave the queue oldest first, so the first dequeue gives fileId 1 and two rows remain
    // for libraryClean to drop.
    QCOMPARE(db->libraryDequeue().fileId, 1);
    db->libraryClean();
    QCOMPARE(db->libraryQueueSize(), 0);
    // Dequeuing from an empty queue gives a default row whose source URL is empty.
    QCOMPARE(db->libraryDequeue().sourceUrl, QString(""));
    m_db.reset();
    QCOMPARE(value(m_file, "SELECT count(*) FROM library"), QStringLiteral("0"));
}

void TestDatabaseQueue::rowsMeetingABusyFileStayQueued()
{
    m_db = std::make_unique<Database>();
    // A 50 ms busy time-out makes the blocked flush give up quickly instead of waiting for the
    // lock.
    m_db->setBusyTimeout(50);
    m_db->init(m_file, false);
    for (int id = 1; id <= 3; ++id) {
        LibraryInfoStruct row = makeRow(id, QStringLiteral("row %1").arg(id));
        m_db->libraryEnqueue(row);
    }

    // Another connection holds the write lock past the busy time-out.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_file);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes SQLite's write lock and holds it until COMMIT, so the flush cannot
        // write.
        QVERIFY(lock.exec("BEGIN IMMEDIATE"));
        // QtTest fails the test if this warning, naming all three rows, is not printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the file is busy, 3 rows stay queued"));
        QVERIFY(!m_db->flushLibraryQueue());
        QCOMPARE(m_db->libraryQueueSize(), 3);
        // Rows kept back by a busy file stay editable in the queue; the state change shows up in
        // the stored row below.
        QVERIFY(m_db->changeQueuedLibraryRow(2, [](LibraryInfoStruct &row) { row.state = 2; }));
        QVERIFY(lock.exec("COMMIT"));
        other.close();
    }
    // Removing the connection only after the QSqlDatabase object has gone out of scope avoids Qt's
    // warning that it is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    QVERIFY(m_db->flushLibraryQueue());
    QCOMPARE(rows(m_file, "SELECT insert_time, state FROM library ORDER BY fileId"),
        QVector<QVariantList>({{1, 3}, {2, 2}, {3, 3}}));
}

void TestDatabaseQueue::faultsWhileWritingLoseNoRowAndWriteNoneTwice_data()
{
    // Faults are injected on the connection of this thread, which the flush writes with: triggers make a statement
    // or the commit fail, a page limit fills the "disk".
    QTest::addColumn<QStringList>("fault");
    // afterFault lists the titles in the file after the failed flush, stillQueued how many rows
    // wait, repair undoes the fault and atLast lists the titles once the queue has emptied.
    QTest::addColumn<QStringList>("afterFault");
    QTest::addColumn<int>("stillQueued");
    QTest::addColumn<QStringList>("repair");
    QTest::addColumn<QStringList>("atLast");

    const QString onBad = QStringLiteral("CREATE TRIGGER fault BEFORE INSERT ON library WHEN NEW.title = 'bad' BEGIN ");
    const QStringList dropTrigger{"DROP TRIGGER fault"};
    // RAISE(ABORT) fails only the insert of the bad row, while RAISE(ROLLBACK) undoes the whole
    // transaction; either way first and third end up stored exactly once.
    QTest::newRow("a row the table refuses is dropped, the next is written")
        << QStringList{onBad + "SELECT RAISE(ABORT, 'refused'); END"} << QStringList{"first", "third"} << 0
        << dropTrigger << QStringList{"first", "third"};
    QTest::newRow("a row that rolls the pass back is dropped, the others are written once")
        << QStringList{onBad + "SELECT RAISE(ROLLBACK, 'rolled back'); END"} << QStringList{"first", "third"} << 0
        << dropTrigger << QStringList{"first", "third"};
    // The deferred foreign key lets the trigger set fault_ref to 7 with no parent row 7, so
    // nothing fails until COMMIT and then the whole pass fails; with the trigger dropped, the bad
    // row goes in with fault_ref left null.
    QTest::newRow("a failed commit keeps every row queued")
        << QStringList{"PRAGMA foreign_keys = ON",
               "CREATE TABLE fault_parent(id INTEGER PRIMARY KEY)",
               "ALTER TABLE library ADD COLUMN fault_ref INTEGER REFERENCES fault_parent(id) DEFERRABLE INITIALLY "
               "DEFERRED",
               "CREATE TRIGGER fault AFTER INSERT ON library WHEN NEW.title = 'bad' BEGIN "
               "UPDATE library SET fault_ref = 7 WHERE fileId = NEW.fileId; END"}
        << QStringList{} << 3 << dropTrigger << QStringList{"first", "bad", "third"};
    // A limit of one page stops the file from growing; the repair raises it to 1073741823 pages.
    QTest::newRow("a full disk keeps every row queued, the pass is written once later")
        << QStringList{"PRAGMA max_page_count = 1"} << QStringList{} << 3
        << QStringList{"PRAGMA max_page_count = 1073741823"} << QStringList{"first", "bad", "third"};
}

void TestDatabaseQueue::faultsWhileWritingLoseNoRowAndWriteNoneTwice()
{
    QFETCH(QStringList, fault);
    QFETCH(QStringList, afterFault);
    QFETCH(int, stillQueued);
    QFETCH(QStringList, repair);
    QFETCH(QStringList, atLast);

    Database *db = open(false);
    for (const QString &statement : fault) {
        QVERIFY2(db->exec(statement), qPrintable(statement));
    }
    int fileId = 0;
    for (const QString &title : {QStringLiteral("first"), QStringLiteral("bad"), QStringLiteral("third")}) {
        // The middle row needs several new pages, so it alone meets the page limit.
        LibraryInfoStruct row = makeRow(++fileId, title);
        if (title == QLatin1String("bad")) {
            row.meta = QString(20000, QLatin1Char('m'));
        }
        db->libraryEnqueue(row);
    }
    const QString titles = QStringLiteral("SELECT title FROM library ORDER BY fileId");

    // In every data row the first flush reports failure, whether rows were dropped or kept.
    QVERIFY(!db->flushLibraryQueue());
    QCOMPARE(column(m_file, titles), afterFault);
    QCOMPARE(db->libraryQueueSize(), stillQueued);

    for (const QString &statement : repair) {
        QVERIFY2(db->exec(statement), qPrintable(statement));
    }
    QVERIFY(db->flushLibraryQueue());
    QCOMPARE(db->libraryQueueSize(), 0);
    QCOMPARE(column(m_file, titles), atLast);
    // Counting distinct insert_time values against the titles shows no row was written twice after
    // the retry.
    QCOMPARE(value(m_file, "SELECT count(DISTINCT insert_time) FROM library"), QString::number(atLast.size()));
}

void TestDatabaseQueue::insertThreadGoesOnAfterARefusedRow()
{
    // The trigger rolls back the insert thread's transaction on the bad row; the thread must still
    // write the others and later rows.
    Database *db = open(true);
    QVERIFY(db->exec("CREATE TRIGGER fault BEFORE INSERT ON library WHEN NEW.title = 'bad' BEGIN "
                     "SELECT RAISE(ROLLBACK, 'rolled back'); END"));
    int fileId = 0;
    for (const QString &title : {QStringLiteral("first"), QStringLiteral("bad"), QStringLiteral("third")}) {
        LibraryInfoStruct row = makeRow(++fileId, title);
        db->libraryEnqueue(row);
    }
    const QString titles = QStringLiteral("SELECT title FROM library ORDER BY fileId");
    QTRY_COMPARE(column(m_file, titles), (QStringList{"first", "third"}));
    QCOMPARE(db->libraryQueueSize(), 0);
    LibraryInfoStruct later = makeRow(++fileId, QStringLiteral("later"));
    db->libraryEnqueue(later);
    // A row enqueued after the refused one is still written, so the insert thread kept running
    // after the failure.
    QTRY_COMPARE(column(m_file, titles), (QStringList{"first", "third", "later"}));
}

void TestDatabaseQueue::idsRiseAndNeverRunOut()
{
    Database *db = open(false);
    const int first = db->getIndexFromQueue();
    // Ids start above 1700000000 and each call returns the previous id plus one.
    QVERIFY(first > 1'700'000'000); // above the start time in seconds
    int last = first;
    // Past the first fill of 100000 ids the queue refills instead of running dry.
    for (int i = 1; i < 100'010; ++i) {
        const int id = db->getIndexFromQueue();
        QCOMPARE(id, last + 1);
        last = id;
    }
    // 100009 calls after the first leave last exactly 100009 above first, so the refill went on
    // counting without a gap or a repeat.
    QCOMPARE(last, first + 100'009);
}

void TestDatabaseQueue::eachThreadHasItsOwnConnection()
{
    Database *db = open(true);
    // Eight threads of 100 rounds make 800 config keys, 800 playlist categories and 800 library
    // rows.
    const int threads = 8;
    const int perThread = 100;
    std::vector<QVector<int>> ids(threads);
    std::vector<QStringList> names(threads);
    std::vector<int> failures(threads, 0);
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Each thread records the connection name it is given, to show one connection per
                // thread and no two threads sharing one.
                names[t] << db->getConnection().connectionName();
                const QString key = QStringLiteral("thread %1 key %2").arg(t).arg(i);
                // The value holds a single quote, so reading it back also shows that quoted text
                // is stored unchanged.
                db->upsertConfig(key, QStringLiteral("value '%1'").arg(i));
                if (db->configValue(key) != QStringLiteral("value '%1'").arg(i)) {
                    ++failures[t];
                }
                ids[t] << db->insertPlaylistcategory(key);
                LibraryInfoStruct row = makeRow(db->getIndexFromQueue(), key);
                db->libraryEnqueue(row);
            }
        }));
    }
    for (auto &worker : workers) {
        worker->start();
    }
    for (auto &worker : workers) {
        QVERIFY(worker->wait(60000));
    }

    QSet<int> allIds;
    QSet<QString> allNames;
    for (int t = 0; t < threads; ++t) {
        QCOMPARE(failures[t], 0);
        // Every call on one thread gave the same connection name, and the names of the eight
        // threads are all distinct.
        QCOMPARE(QSet<QString>(names[t].begin(), names[t].end()).size(), 1);
        allNames.insert(names[t].first());
        for (int id : ids[t]) {
            QVERIFY(id > 1);
            allIds.insert(id);
        }
    }
    QCOMPARE(allNames.size(), threads);
    QCOMPARE(allIds.size(), threads * perThread);
    QCOMPARE(
        value(m_file, "SELECT count(*) FROM config WHERE param LIKE 'thread %'"), QString::number(threads * perThread));
    QTRY_COMPARE(db->libraryQueueSize(), 0);
    // shutdown writes whatever the insert thread has not written yet, so all 800 rows are counted,
    // each once.
    db->shutdown();
    QCOMPARE(value(m_file, "SELECT count(DISTINCT insert_time) FROM library"), QString::number(threads * perThread));
}

QTEST_GUILESS_MAIN(TestDatabaseQueue)
#include "TestDatabaseQueue.moc"
