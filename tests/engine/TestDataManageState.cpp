// The download hub's item state: what the engine's begin, progress, done, operation-state and conversion reports
// do to an item, the one automatic re-parse after a refused transfer, and the item lookups. The reports are the
// wrapper's own signals, emitted here as the engine's callback threads would.

#include "app/AppObjects.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;

class TestDataManageState : public QObject
{
    Q_OBJECT

public:
    // QTest calls this static before it builds the application object, so the test environment is
    // in place before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void progress_data();
    void progress();
    void totalNeverLowered();
    void beginSizes_data();
    void beginSizes();
    void refusedTransferReparsesOnce();
    void operateState_data();
    void operateState();
    void conversion_data();
    void conversion();
    void unknownCallIdsAreDropped();
    void lookups();
    void doneOfOneThreadChangesNothing();
    void oneFinalFailure_data();
    void oneFinalFailure();

private:
    // A new item of the hub whose download the engine has taken on; its server never answers, so every report
    // the item sees is one the test sends.
    LibraryItemPtr runningItem(int kind = FILE_DOWNLOADING_VIDEO);

    // Serves the one route that every item made by runningItem downloads from.
    TestSupport::HttpTestServer m_server;
    // Owned here and reset last in cleanupTestCase, after every item is cancelled and the engine's
    // tasks are ended.
    std::unique_ptr<AppObjects> m_objects;
    // The hub's singleton, taken only after the app objects exist; the test never owns or deletes
    // it.
    DataManage *m_hub = nullptr;
    // Every item runningItem started, kept so cleanupTestCase can cancel each one whether or not
    // its test finished it.
    QList<LibraryItemPtr> m_items;
};

void TestDataManageState::initTestCase()
{
    // Set before makeAppObjects runs, so the app objects already see the empty value when they are
    // built.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
    // Parses sent by a re-parse never answer: the test looks only at what the hub asked.
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    // neverReply keeps each transfer open without data, so no item finishes or fails on its own.
    HttpResponse stall;
    stall.neverReply = true;
    m_server.route(QStringLiteral("/stall.mp4"), stall);
    // A failed start aborts the whole test case, since every test needs this server.
    QVERIFY(m_server.start());
    m_hub = DataManage::Instance();
}

void TestDataManageState::cleanupTestCase()
{
    // Downloads are cancelled before TerminationAll and before the app objects go, so the hub
    // still exists while it lets go of them.
    for (const LibraryItemPtr &item : qAsConst(m_items)) {
        m_hub->cancelDownload(item);
    }
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

LibraryItemPtr TestDataManageState::runningItem(int kind)
{
    // The page URL is the one refusedTransferReparsesOnce expects the re-parse to receive, and the
    // title "Clip" is what lookups reads back from the row.
    const LibraryItemPtr item = m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        720,
        0,
        0,
        QStringLiteral("Clip"),
        0,
        QString(),
        m_server.url(QStringLiteral("/stall.mp4")).toString(),
        QStringLiteral("http://127.0.0.1:1/page"),
        QStringLiteral("mp4"),
        QString(),
        FILE_TYPE(kind),
        0,
        QString(),
        false,
        QString());
    // Starting the download gives the item the call id that every emitted report in these tests is
    // addressed to.
    m_hub->downloadItem(item);
    m_items.append(item);
    return item;
}

void TestDataManageState::progress_data()
{
    // Each row sends the same report, (callId, 32, threadIdx, 1000, 500, 300, 77), and checks
    // where the 300 bytes and the speed of 77 land.
    QTest::addColumn<int>("threadIdx");
    QTest::addColumn<qint64>("itemDownloaded");
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("threadDownloaded");

    // Index -1 is the whole task: the item's downloaded size becomes 300 and its speed 77, while
    // thread 5's slot stays 0.
    QTest::newRow("whole task") << -1 << qint64(300) << 77 << qint64(0);
    QTest::newRow("thread 5") << 5 << qint64(0) << 0 << qint64(300);
    // An index of 64 is dropped: neither the item nor thread 5 takes the 300, though the rest of
    // the report still applies.
    QTest::newRow("thread 64 is ignored") << 64 << qint64(0) << 0 << qint64(0);
}

void TestDataManageState::progress()
{
    QFETCH(int, threadIdx);
    QFETCH(qint64, itemDownloaded);
    QFETCH(int, speed);
    QFETCH(qint64, threadDownloaded);
    const LibraryItemPtr item = runningItem();
    // Preset to 206 so the check below shows that a progress report rewrites the code to 200.
    item->setHttpCode(206);
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);

    emit Brelvox::Instance()->sDownloading(item->getCallbackId(), 32, threadIdx, 1000, 500, 300, 77);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(item->getHttpCode(), 200);
    QCOMPARE(item->threadBits, 32);
    QCOMPARE(item->getProgressState(), int(PROGRESS_DOWNLOADING));
    QCOMPARE(item->getDownloadedTotalSize(), qint64(1000));
    QCOMPARE(item->getDownloadedSize(), itemDownloaded);
    QCOMPARE(item->getDownloadSpeed(), speed);
    QCOMPARE(item->threadDownloadedSize(5), threadDownloaded);
}

void TestDataManageState::totalNeverLowered()
{
    const LibraryItemPtr item = runningItem();
    // A later report of 4000 must not lower the total of 5000, while the downloaded size still
    // follows it from 100 to 200.
    emit Brelvox::Instance()->sDownloading(item->getCallbackId(), 0, -1, 5000, 0, 100, 1);
    emit Brelvox::Instance()->sDownloading(item->getCallbackId(), 0, -1, 4000, 0, 200, 1);
    QCOMPARE(item->getDownloadedTotalSize(), qint64(5000));
    QCOMPARE(item->getDownloadedSize(), qint64(200));
}

void TestDataManageState::beginSizes_data()
{
    // Columns: the item's kind, its preset filesize and downloaded size, the begin report's code
    // and size, then the expected state, item filesize and stored row filesize.
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("filesize");
    QTest::addColumn<qint64>("downloaded");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("reported");
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("itemSize");
    QTest::addColumn<qint64>("rowSize");

    const int video = FILE_DOWNLOADING_VIDEO;
    const int hls = FILE_DOWNLOADING_VIDEO | FILE_M3U8;
    QTest::newRow("206 with a size") << video << qint64(0) << qint64(0) << 206 << qint64(5000)
                                     << int(PROGRESS_DOWNLOADING) << qint64(5000) << qint64(5000);
    // An HLS item with 3000 of its known 8000 downloaded keeps 8000, yet the row takes the
    // reported 2000.
    QTest::newRow("HLS keeps its known size") << hls << qint64(8000) << qint64(3000) << 200 << qint64(2000)
                                              << int(PROGRESS_DOWNLOADING) << qint64(8000) << qint64(2000);
    // Once the 9000 downloaded passes the known 8000, the item too takes the reported 2000.
    QTest::newRow("HLS past its known size") << hls << qint64(8000) << qint64(9000) << 200 << qint64(2000)
                                             << int(PROGRESS_DOWNLOADING) << qint64(2000) << qint64(2000);
    QTest::newRow("no size leaves the row") << video << qint64(700) << qint64(0) << 200 << qint64(0)
                                            << int(PROGRESS_DOWNLOADING) << qint64(700) << qint64(700);
    // A 404 fails the item and leaves its filesize at 700, but the row still takes the reported
    // 900.
    QTest::newRow("404 fails, row gets the size") << video << qint64(700) << qint64(0) << 404 << qint64(900)
                                                  << int(PROGRESS_FAILED) << qint64(700) << qint64(900);
}

void TestDataManageState::beginSizes()
{
    QFETCH(int, kind);
    QFETCH(qint64, filesize);
    QFETCH(qint64, downloaded);
    QFETCH(int, code);
    QFETCH(qint64, reported);
    QFETCH(int, state);
    QFETCH(qint64, itemSize);
    QFETCH(qint64, rowSize);
    const LibraryItemPtr item = runningItem(kind);
    item->filesize = filesize;
    item->setDownloadedSize(downloaded);
    // The row starts at the same filesize as the item, so rowSize shows what the begin report
    // wrote.
    Database::Instance()->libraryUpdateFileSize(item->fileId, filesize);
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);

    emit Brelvox::Instance()->sDownloadBegin(item->getCallbackId(), code, reported, false);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(item->getProgressState(), state);
    QCOMPARE(item->getHttpCode(), code);
    QCOMPARE(item->filesize, itemSize);
    // The hub's queued writes must finish and the library queue be flushed before the row is read,
    // or the read could miss the begin report's write.
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->filesize, rowSize);
}

void TestDataManageState::refusedTransferReparsesOnce()
{
    const LibraryItemPtr item = runningItem();
    const int firstCall = item->getCallbackId();
    // Counted before the report, so parses sent by earlier tests do not change the expected total.
    const int parses = BrelvoxCallLog::instance().count(QStringLiteral("parseUrl"));
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);

    // A 403 at the start triggers one re-parse of the page URL, tagged with the fileId; the item
    // waits under the parse's call id and the old download id no longer finds it.
    emit Brelvox::Instance()->sDownloadBegin(firstCall, 403, 100, false);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), parses + 1);
    const QStringList args = BrelvoxCallLog::instance().last(QStringLiteral("parseUrl")).args;
    QCOMPARE(args.value(1), QStringLiteral("http://127.0.0.1:1/page"));
    QCOMPARE(args.last(), QString::number(item->fileId));
    QVERIFY(item->isAutoRetryParsed());
    QCOMPARE(item->getCallbackId(), -1);
    QCOMPARE(item->getHttpCode(), 200);
    QCOMPARE(item->getProgressState(), int(PROGRESS_WAITING));
    QVERIFY(item->isParseValid());
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(firstCall), LibraryItemPtr());
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(item->parseCallbackId), item);

    // The parse answer restarts the download under a new call id; a second refusal is a failure.
    m_hub->downloadItem(item);
    const int secondCall = item->getCallbackId();
    QVERIFY(secondCall > 0 && secondCall != firstCall);
    emit Brelvox::Instance()->sDownloadBegin(secondCall, 403, 100, false);
    // The re-parse is spent, so the second 403 sends no parse and ends the item as failed with
    // that code.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("parseUrl")), parses + 1);
    QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), 403);
}

void TestDataManageState::operateState_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("state");

    // Per the row names, a pause report of 2 gives a value that differs by the item's kind, a live
    // item ignores it, and the waiting and failed codes are stored unchanged.
    QTest::newRow("music paused") << int(FILE_DOWNLOADING_MUSIC) << false << 2 << 0x102;
    QTest::newRow("video paused") << int(FILE_DOWNLOADING_VIDEO) << false << 2 << 0x202;
    QTest::newRow("live ignores pause") << int(FILE_DOWNLOADING_VIDEO) << true << 2 << int(PROGRESS_DOWNLOADING);
    QTest::newRow("waiting stored as is") << int(FILE_DOWNLOADING_VIDEO) << false << 8 << 8;
    QTest::newRow("failed stored as is") << int(FILE_DOWNLOADING_MUSIC) << true << 0x40 << 0x40;
}

void TestDataManageState::operateState()
{
    QFETCH(int, kind);
    QFETCH(bool, live);
    QFETCH(int, code);
    QFETCH(int, state);
    const LibraryItemPtr item = runningItem(kind);
    item->httpLive = live;
    // Set to downloading first, so the live row can show that the pause left the state as it was.
    item->progressState = PROGRESS_DOWNLOADING;
    emit Brelvox::Instance()->sDownloadOperateState(item->getCallbackId(), code);
    QCOMPARE(item->getProgressState(), state);
}

void TestDataManageState::conversion_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("state");

    // The conversion report's type picks the state: in these rows only type 2 gives merging, and
    // types 1 and 3 give music conversion.
    QTest::newRow("music conversion") << 1 << int(PROGRESS_CONVERTING_MUSIC);
    QTest::newRow("video merge") << 2 << int(PROGRESS_MERGING_VIDEO);
    QTest::newRow("odd type is music") << 3 << int(PROGRESS_CONVERTING_MUSIC);
}

void TestDataManageState::conversion()
{
    QFETCH(int, fileType);
    QFETCH(int, state);
    const LibraryItemPtr item = runningItem();
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);
    emit Brelvox::Instance()->sConvertProgress(item->getCallbackId(), fileType, 42);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(item->getProgressState(), state);
    QCOMPARE(item->convertProgress, 42);
}

void TestDataManageState::unknownCallIdsAreDropped()
{
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);
    // One past unusedCallId, because the parse fake hands that id to every re-parse, and the item
    // left waiting by refusedTransferReparsesOnce would still answer to it.
    const int unknown = BrelvoxCallLog::unusedCallId() + 1;
    emit Brelvox::Instance()->sDownloading(unknown, 0, -1, 10, 0, 5, 1);
    emit Brelvox::Instance()->sDownloadBegin(unknown, 200, 10, false);
    emit Brelvox::Instance()->sDownloadOperateState(unknown, 2);
    emit Brelvox::Instance()->sConvertProgress(unknown, 1, 10);
    emit Brelvox::Instance()->sDownloadDone(unknown, -1);
    QCOMPARE(updates.count(), 0);
}

void TestDataManageState::lookups()
{
    const LibraryItemPtr item = runningItem();
    // With true the lookup finds only items the hub holds; with false it falls back to the library
    // row.
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), item);
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(item->getCallbackId()), item);

    // Once the hub lets go of an item only its row is left, and a removed row is no item at all.
    m_hub->cancelDownload(item);
    // After cancelling, the hub no longer finds the item by its fileId or by its call id.
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), LibraryItemPtr());
    QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(item->getCallbackId()), LibraryItemPtr());
    // The row is flushed first so that the lookup with false can read it.
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = m_hub->getLibraryItemPtr(item->fileId, false);
    QVERIFY(row);
    QCOMPARE(row->title, QStringLiteral("Clip"));
    Database::Instance()->libraryRemoveFile(item->fileId);
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, false), LibraryItemPtr());
}

void TestDataManageState::doneOfOneThreadChangesNothing()
{
    const LibraryItemPtr item = runningItem();
    QSignalSpy updates(m_hub, &DataManage::sUpdateLibraryItem);
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    // A done report for thread 2 rather than -1 leaves the item running: no update, no archive,
    // and the hub still holds it.
    emit Brelvox::Instance()->sDownloadDone(item->getCallbackId(), 2);
    QCOMPARE(updates.count(), 0);
    QCOMPARE(archived.count(), 0);
    QCOMPARE(m_hub->getLibraryItemPtr(item->fileId, true), item);
}

void TestDataManageState::oneFinalFailure_data()
{
    // The engine's reports after a download started, in order: "begin <code>", "failed [<code>]" (operation state
    // 0x40 with the failure's code, if any), "done" (whole task).
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<int>("code");

    // Each row ends with the code the item and its row must keep, whatever reports follow the
    // first failure.
    QTest::newRow("HTTP error at the start") << QStringList{"begin 404"} << 404;
    QTest::newRow("refused connection") << QStringList{"begin 7"} << 7;
    QTest::newRow("HTTP error, then a failed state") << QStringList{"begin 404", "failed"} << 404;
    QTest::newRow("HTTP error, then done") << QStringList{"begin 410", "done"} << 410;
    // A failure report with no code gives report.mid(7) an empty string, so 0 is sent, and after a
    // 200 start the stored code becomes 3007.
    QTest::newRow("failure after a good start") << QStringList{"begin 200", "failed"} << 3007;
    QTest::newRow("failure with the engine's code") << QStringList{"begin 200", "failed 28"} << 28;
    QTest::newRow("HTTP error, then a failed state with it") << QStringList{"begin 404", "failed 404"} << 404;
    // The later begin 507 and second failure change neither the code nor the number of failure
    // announcements.
    QTest::newRow("failure after a good start, reported twice")
        << QStringList{"begin 206", "failed", "begin 507", "failed", "done"} << 3007;
}

void TestDataManageState::oneFinalFailure()
{
    QFETCH(QStringList, reports);
    QFETCH(int, code);
    const LibraryItemPtr item = runningItem();
    // Counts updates carrying this item in a failed state; exactly one is allowed across the whole
    // sequence.
    int announced = 0;
    const QMetaObject::Connection watch =
        connect(m_hub, &DataManage::sUpdateLibraryItem, this, [&announced, item](const LibraryItemPtr &updated) {
            if (updated == item && (updated->getProgressState() & PROGRESS_FAILED)) {
                ++announced;
            }
        });
    QSignalSpy archived(m_hub, &DataManage::sArchivesLibraryItem);
    const int callId = item->getCallbackId();
    for (const QString &report : reports) {
        if (report.startsWith(QLatin1String("begin "))) {
            // mid(6) skips "begin " to read the code, and each begin reports a size of 1000.
            emit Brelvox::Instance()->sDownloadBegin(callId, report.mid(6).toInt(), 1000, false);
        } else if (report.startsWith(QLatin1String("failed"))) {
            emit Brelvox::Instance()->sDownloadOperateState(callId, PROGRESS_FAILED, report.mid(7).toInt());
        } else {
            // Done for the whole task, index -1.
            emit Brelvox::Instance()->sDownloadDone(callId, -1);
        }
    }
    // Disconnected before the function returns, since the lambda writes to the local counter by
    // reference.
    disconnect(watch);
    QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), code);
    QCOMPARE(announced, 1);
    // A failed item is never archived, however many failure or done reports arrive.
    QCOMPARE(archived.count(), 0);
    QVERIFY(m_hub->waitForDatabaseWrites(10000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    // The stored row must end with the same failed state and code as the item in memory.
    QCOMPARE(row->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(row->getHttpCode(), code);
}

QTEST_MAIN(TestDataManageState)
#include "TestDataManageState.moc"
