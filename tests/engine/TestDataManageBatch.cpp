// Batch downloads through the hub: items created in entry order, one batch record, parse requests paced apart,
// the pause, stop and add-paused flags, and a quit during a batch that keeps the other unfinished downloads for
// the next start (two runs over one database file). Batch parse requests are answered in the engine's place, so
// no entry page is ever fetched.

#include "app/AppObjects.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;

namespace
{
// Runs DataManage batch downloads against a loopback server, with remote parse calls answered by a
// counter instead of the engine. startHub builds the app objects and adds two direct-connected
// listeners. Under m_lock, they record each announced item with its clock time, and the moment the
// new-item count arrives. The slots run in declaration order over one hub, so each test first
// clears m_announced or takes a parse-request baseline before acting. The last slot resets the
// objects and calls startHub again. Each faked parse call pre-increments this counter, so the
// first id handed out is 2000000001.
std::atomic<int> g_nextParseId{2000000000};

// The four checked fields pass through unchanged, so callers can feed a title with a double space
// or a capitalised type and then check how the hub normalises them.
QJsonObject entry(const QString &title, const QString &type, const QString &quality, const QString &url)
{
    return QJsonObject{{QStringLiteral("checkedTitle"), title},
        {QStringLiteral("checkedType"), type},
        {QStringLiteral("checkedQuality"), quality},
        {QStringLiteral("checkedUrl"), url}};
}

// Puts the entry array under the "url" key, the shape every slot hands to batchDownload.
QJsonObject request(const QJsonArray &entries)
{
    return QJsonObject{{QStringLiteral("url"), entries}};
}
} // namespace

class TestDataManageBatch : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before the application object exists, so the test environment is in
    // place before anything Qt-based starts.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entriesBecomeItemsAndPacedRequests();
    void allPauseCreatesPausedItems();
    void addPausedSendsNoRequests();
    void pauseHoldsTheRequests();
    void stopKeepsTheDownloadsBeside();
    void stopWhileIdleChangesNothing();
    void quitKeepsUnfinishedDownloadsForTheNextStart();

private:
    // Items announced by the batch thread, with the time each was announced (on the batch thread itself).
    struct Announced {
        LibraryItemPtr item;
        // Milliseconds on m_clock. They are compared with m_createdAtMs and with the neighbouring
        // entry's value to check the pacing of parse requests.
        qint64 atMs = 0;
    };
    void startHub();
    QList<Announced> announced() const;
    // The call log is process-wide and never cleared between slots, so callers compare against a
    // count taken before they act.
    int parseRequests() const
    {
        return BrelvoxCallLog::instance().count(QStringLiteral("requestFromRemoteWwebServer"));
    }
    // A download beside the batch whose server never answers: it stays unfinished.
    LibraryItemPtr startPlainDownload(const QString &title);

    // Paths starting with /stall never get an answer, which keeps plain downloads unfinished.
    // Other paths, including the batch record post, get a short text reply.
    TestSupport::HttpTestServer m_server;
    // Reset and rebuilt by the quit slot to imitate a second start over the same database file.
    std::unique_ptr<AppObjects> m_objects;
    // Refreshed from DataManage::Instance on every startHub call.
    DataManage *m_hub = nullptr;
    QElapsedTimer m_clock;
    // Mutable so the const announced() can lock it. It guards m_announced and m_createdAtMs, which
    // the batch thread writes through the direct connections.
    mutable QMutex m_lock;
    QList<Announced> m_announced;
    // Stays -1 until sBatchNewItemCount is first emitted; afterwards it holds the time of the
    // latest emission.
    qint64 m_createdAtMs = -1;
};

void TestDataManageBatch::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    HttpResponse stall;
    stall.neverReply = true;
    // A stalled response for /stall paths is what keeps the downloads beside a batch from ever
    // finishing.
    m_server.setFallback([stall](const HttpRequest &request) {
        return request.path.startsWith(QLatin1String("/stall")) ? stall : HttpResponse::text("ok");
    });
    QVERIFY(m_server.start());
    // The backend origin is written without a trailing slash, so paths such as
    // /batchDownloadRecord are appended cleanly and land on m_server.
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    // Each fake parse call gets a fresh id that is unique across all slots, so ids can be traced
    // back to the item that sent them.
    BrelvoxCallLog::instance().setRemoteParseFake([](const QString &, const QString &) { return ++g_nextParseId; });
    // Started once, before any hub exists, so every timestamp in every slot shares one origin.
    m_clock.start();
    startHub();
}

void TestDataManageBatch::startHub()
{
    // Also runs after m_objects.reset() in the quit slot. The new objects then open the database
    // file the first run wrote.
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
    m_hub = DataManage::Instance();
    // A 100 ms interval; the pacing checks accept 90 ms as the lower bound to allow for timer
    // slack.
    m_hub->setBatchInterval(100);
    // The direct connection makes the lambda run on the emitting batch thread, so the timestamp is
    // taken there and no queued delivery delay enters the gaps. That is also why the mutex is
    // needed.
    connect(
        m_hub,
        &DataManage::sInsertLibraryItem,
        m_hub,
        [this](const LibraryItemPtr &item) {
            QMutexLocker locker(&m_lock);
            m_announced.append({item, m_clock.elapsed()});
        },
        Qt::DirectConnection);
    // This time marks the start of the first gap, before the first item is announced.
    connect(
        m_hub,
        &DataManage::sBatchNewItemCount,
        m_hub,
        [this](int) {
            QMutexLocker locker(&m_lock);
            m_createdAtMs = m_clock.elapsed();
        },
        Qt::DirectConnection);
}

void TestDataManageBatch::cleanupTestCase()
{
    // Engine work is ended while the app objects still exist; the objects go afterwards.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

QList<TestDataManageBatch::Announced> TestDataManageBatch::announced() const
{
    // Returns a copy under the lock, so callers can iterate while the batch thread may still
    // append.
    QMutexLocker locker(&m_lock);
    return m_announced;
}

LibraryItemPtr TestDataManageBatch::startPlainDownload(const QString &title)
{
    // The link points at /stall.mp4, which never answers, so the item stays downloading for as
    // long as the slot needs it.
    const QJsonObject video{{QStringLiteral("link"), m_server.url(QStringLiteral("/stall.mp4")).toString()},
        {QStringLiteral("quality"), 360}};
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    m_hub->download(QJsonObject{{QStringLiteral("name"), title},
                        {QStringLiteral("downloadUrl"), QStringLiteral("https://v.example/%1").arg(title)},
                        {QStringLiteral("downloadInfo"),
                            QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}},
        false);
    // The insert is expected during the download call itself, since the spy is read without
    // waiting. An empty spy gives a null pointer, which the callers check.
    return inserted.isEmpty() ? LibraryItemPtr() : inserted.first().value(0).value<LibraryItemPtr>();
}

void TestDataManageBatch::entriesBecomeItemsAndPacedRequests()
{
    {
        QMutexLocker locker(&m_lock);
        m_announced.clear();
    }
    // Baseline for the three requests this batch must add.
    const int before = parseRequests();
    QSignalSpy counts(m_hub, &DataManage::sBatchNewItemCount);
    // The %2F stays encoded. The request check below proves the page text reaches the engine
    // exactly as written.
    const QString page = QStringLiteral("https://v.example/watch%2Fone");
    // Three entries with the same page. The titles, types and qualities differ, so each
    // normalisation rule shows up in one of them.
    m_hub->batchDownload(
        request({entry(QStringLiteral("First  song"), QStringLiteral("music"), QStringLiteral("320k"), page),
            entry(QStringLiteral("Second"), QStringLiteral("video"), QStringLiteral("1080p"), page),
            entry(QStringLiteral("Third"), QStringLiteral("Music"), QStringLiteral("high"), page)}),
        false);
    // The batch flag is already set when batchDownload returns, before the batch thread has done
    // any work.
    QVERIFY(m_hub->isBatchDownload());
    // The batch thread may announce the count before this thread starts waiting for it.
    QVERIFY(counts.count() > 0 || counts.wait(10000));
    // The count equals the number of entries, three.
    QCOMPARE(counts.first().value(0).toInt(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(parseRequests(), before + 3, 10000);
    // The batch flag is only expected to be false once the batch thread reports itself idle.
    QTRY_VERIFY(m_hub->isBatchIdle());
    QVERIFY(!m_hub->isBatchDownload());

    const QList<Announced> items = announced();
    QCOMPARE(items.size(), 3);
    // The double space in "First  song" collapses to one.
    QCOMPARE(items.at(0).item->title, QStringLiteral("First song"));
    QCOMPARE(items.at(0).item->medialocation, int(FILE_DOWNLOADING_MUSIC));
    // The number is read from the quality text: "320k" gives 320 and "1080p" gives 1080, while
    // "high" further down gives 0.
    QCOMPARE(items.at(0).item->quality, 320);
    QCOMPARE(items.at(1).item->quality, 1080);
    // "Music" is not "music": a video.
    QCOMPARE(items.at(2).item->medialocation, int(FILE_DOWNLOADING_VIDEO));
    // An entry that is not music gets the mp4 format.
    QCOMPARE(items.at(2).item->format, QStringLiteral("mp4"));
    QCOMPARE(items.at(2).item->quality, 0);
    QVERIFY(!items.at(0).item->countOnInsert);

    // Each request names its item; the page URL stays as it was written.
    const QList<TestSupport::EngineCall> calls =
        BrelvoxCallLog::instance().calls(QStringLiteral("requestFromRemoteWwebServer"));
    // Indexing from the baseline assumes the three batch calls are the only ones logged since
    // then, and that they come in entry order.
    for (int i = 0; i < 3; ++i) {
        const QString text = calls.at(before + i).args.value(0);
        QVERIFY2(text.startsWith(page + QStringLiteral("\"quality*")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\"subtitleLan*none\"param*")));
        // The request ends with "param*" followed by the item's fileId, so each request text
        // carries its own item.
        QVERIFY(text.endsWith(QStringLiteral("param*") + QString::number(items.at(i).item->fileId)));
        // The id the fake returned is stored on the item, and the hub finds the same item by that
        // id.
        QCOMPARE(items.at(i).item->parseCallbackId, calls.at(before + i).result);
        QCOMPARE(m_hub->getLibraryItemPtrByCallbackId(calls.at(before + i).result), items.at(i).item);
    }
    // Paced: the first request a gap after the items were made, each next one a gap after the one before.
    qint64 created = 0;
    {
        QMutexLocker locker(&m_lock);
        created = m_createdAtMs;
    }
    // The first gap is measured from the count announcement. Subsequent gaps must also stay under
    // 2000 ms, so a stalled batch cannot pass.
    QVERIFY2(items.at(0).atMs - created >= 90, qPrintable(QString::number(items.at(0).atMs - created)));
    for (int i = 1; i < 3; ++i) {
        const qint64 gap = items.at(i).atMs - items.at(i - 1).atMs;
        QVERIFY2(gap >= 90 && gap < 2000, qPrintable(QString::number(gap)));
    }

    // One batch record with the qualities in entry order, each unit written once.
    QByteArray body;
    // QTRY_VERIFY re-runs the lambda on each poll. The lambda keeps the last /batchDownloadRecord
    // body the server has seen, until one appears.
    QTRY_VERIFY([&] {
        for (const HttpRequest &sent : m_server.requests()) {
            if (sent.path == QLatin1String("/batchDownloadRecord")) {
                body = sent.body;
            }
        }
        return !body.isEmpty();
    }());
    // The record keeps the quality text as it was written ("320k", not 320), in entry order.
    const QJsonArray records = QJsonDocument::fromJson(body).object().value(QStringLiteral("records")).toArray();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).toObject().value(QStringLiteral("quality")).toString(), QStringLiteral("320k"));
    QCOMPARE(records.at(1).toObject().value(QStringLiteral("quality")).toString(), QStringLiteral("1080p"));
    QCOMPARE(records.at(2).toObject().value(QStringLiteral("quality")).toString(), QStringLiteral("high"));
}

void TestDataManageBatch::allPauseCreatesPausedItems()
{
    {
        QMutexLocker locker(&m_lock);
        m_announced.clear();
    }
    QJsonObject paused = request({entry(
        QStringLiteral("P1"), QStringLiteral("video"), QStringLiteral("720"), QStringLiteral("https://v.example/p1"))});
    // The allPause value is compared with exact case: "yes" pauses the batch's items, while "Yes"
    // on the next request does not.
    paused.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
    QJsonObject notPaused = request({entry(
        QStringLiteral("P2"), QStringLiteral("video"), QStringLiteral("720"), QStringLiteral("https://v.example/p2"))});
    notPaused.insert(QStringLiteral("allPause"), QStringLiteral("Yes"));
    m_hub->batchDownload(paused, false);
    m_hub->batchDownload(notPaused, false);
    // The checks below assume that announcement order follows call order: the paused request's
    // item first.
    QTRY_COMPARE_WITH_TIMEOUT(announced().size(), 2, 10000);
    QTRY_VERIFY(m_hub->isBatchIdle());
    QVERIFY(!m_hub->isBatchDownload());
    QCOMPARE(announced().at(0).item->getProgressState(), int(PROGRESS_PAUSED));
    // An item that is not paused waits for its parse answer.
    QCOMPARE(announced().at(1).item->getProgressState(), int(PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING));
}

void TestDataManageBatch::addPausedSendsNoRequests()
{
    {
        QMutexLocker locker(&m_lock);
        m_announced.clear();
    }
    const int before = parseRequests();
    // Set directly on the hub. The final check shows the hub clears it once the batch is done, so
    // later slots start without it.
    m_hub->m_addPaused = true;
    m_hub->batchDownload(request({entry(QStringLiteral("A1"),
                                      QStringLiteral("video"),
                                      QStringLiteral("720"),
                                      QStringLiteral("https://v.example/a1")),
                             entry(QStringLiteral("A2"),
                                 QStringLiteral("video"),
                                 QStringLiteral("720"),
                                 QStringLiteral("https://v.example/a2"))}),
        false);
    QTRY_COMPARE_WITH_TIMEOUT(announced().size(), 2, 10000);
    QTRY_VERIFY(m_hub->isBatchIdle());
    QVERIFY(!m_hub->isBatchDownload());
    // No parse request goes out for items added paused.
    QCOMPARE(parseRequests(), before);
    for (const Announced &shown : announced()) {
        QCOMPARE(shown.item->getProgressState(), int(PROGRESS_PAUSED));
        // The paused items hold no parse id.
        QVERIFY(!shown.item->isParseValid());
    }
    QVERIFY(!m_hub->m_addPaused);
}

void TestDataManageBatch::pauseHoldsTheRequests()
{
    const int before = parseRequests();
    // With the pause flag set, the batch announces its count but holds both the item creation and
    // the requests.
    m_hub->m_batchPause = true;
    QSignalSpy counts(m_hub, &DataManage::sBatchNewItemCount);
    m_hub->batchDownload(request({entry(QStringLiteral("H1"),
                                      QStringLiteral("video"),
                                      QStringLiteral("720"),
                                      QStringLiteral("https://v.example/h1")),
                             entry(QStringLiteral("H2"),
                                 QStringLiteral("video"),
                                 QStringLiteral("720"),
                                 QStringLiteral("https://v.example/h2"))}),
        false);
    // The batch thread may announce the count before this thread starts waiting for it.
    QVERIFY(counts.count() > 0 || counts.wait(10000));
    // The spy is created after the count arrived. Half a second with no insert shows that the
    // items are held.
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    QVERIFY(!inserted.wait(500));
    QCOMPARE(parseRequests(), before);
    QVERIFY(m_hub->isBatchDownload());

    // The flag is cleared before cleanAllUnlock wakes the held batch thread, so the woken thread
    // finds the pause over.
    m_hub->m_batchPause = false;
    m_hub->cleanAllUnlock();
    // Both held requests go out once the pause ends.
    QTRY_COMPARE_WITH_TIMEOUT(parseRequests(), before + 2, 10000);
    QTRY_VERIFY(m_hub->isBatchIdle());
    QVERIFY(!m_hub->isBatchDownload());
}

void TestDataManageBatch::stopKeepsTheDownloadsBeside()
{
    // A stalled download started before the batch; it must come through the stop untouched.
    const LibraryItemPtr beside = startPlainDownload(QStringLiteral("Beside"));
    QVERIFY(beside);
    m_hub->m_batchPause = true;
    QSignalSpy counts(m_hub, &DataManage::sBatchNewItemCount);
    m_hub->batchDownload(request({entry(QStringLiteral("S1"),
                                      QStringLiteral("video"),
                                      QStringLiteral("720"),
                                      QStringLiteral("https://v.example/s1")),
                             entry(QStringLiteral("S2"),
                                 QStringLiteral("video"),
                                 QStringLiteral("720"),
                                 QStringLiteral("https://v.example/s2"))}),
        false);
    // The batch thread may announce the count before this thread starts waiting for it.
    QVERIFY(counts.count() > 0 || counts.wait(10000));
    // Baseline taken while the requests are held; the stop must keep it unchanged.
    const int before = parseRequests();

    // "Delete All": stop, then the pause ends.
    m_hub->setBatchDownloadState(true);
    m_hub->m_batchPause = false;
    m_hub->cleanAllUnlock();
    QTRY_VERIFY(m_hub->isBatchIdle());
    QVERIFY(!m_hub->isBatchDownload());
    // The stop discards the held entries: no request is sent and the prepared list is empty.
    QCOMPARE(parseRequests(), before);
    QCOMPARE(m_hub->getPrepareItemSize(), 0);

    // The queue is flushed first, so the read below sees the row as the hub last wrote it.
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(beside->fileId);
    QVERIFY(row);
    QVERIFY(row->isDownloading());
    // The hub still maps the download beside the batch by its fileId.
    QCOMPARE(m_hub->getLibraryItemPtr(beside->fileId, true), beside);
    // Cancelled here so the stalled download does not reach later slots.
    m_hub->cancelDownload(beside);
}

void TestDataManageBatch::stopWhileIdleChangesNothing()
{
    QVERIFY(!m_hub->isBatchDownload());
    // With no batch running, the stop request leaves m_batchStop false.
    m_hub->setBatchDownloadState(true);
    QVERIFY(!m_hub->m_batchStop);
}

void TestDataManageBatch::quitKeepsUnfinishedDownloadsForTheNextStart()
{
    const LibraryItemPtr beside = startPlainDownload(QStringLiteral("Unfinished"));
    QVERIFY(beside);
    // The id is kept as a plain int, because the records are compared by id after the restart.
    const int fileId = beside->fileId;
    m_hub->m_batchPause = true;
    QSignalSpy counts(m_hub, &DataManage::sBatchNewItemCount);
    m_hub->batchDownload(request({entry(QStringLiteral("Q1"),
                                      QStringLiteral("video"),
                                      QStringLiteral("720"),
                                      QStringLiteral("https://v.example/q1")),
                             entry(QStringLiteral("Q2"),
                                 QStringLiteral("video"),
                                 QStringLiteral("720"),
                                 QStringLiteral("https://v.example/q2"))}),
        false);
    // The batch thread may announce the count before this thread starts waiting for it.
    QVERIFY(counts.count() > 0 || counts.wait(10000));

    // The close sequence: the user agreed to quit during a batch, then the hub stops running.
    m_hub->setBatchDownloadState(true);
    // Clearing m_running is the other half of the close sequence, after the batch is stopped.
    m_hub->m_running = 0;
    QTRY_VERIFY(m_hub->isBatchIdle());
    QVERIFY(!m_hub->isBatchDownload());
    // Destroys the app objects; the database file stays on disk for the next start.
    m_objects.reset();

    // Next start over the same database file.
    startHub();
    // The spy exists before allLibrarys is called. The data may arrive within the call, so the
    // count is checked before waiting.
    QSignalSpy loaded(m_hub, &DataManage::sAllLibraryData);
    m_hub->allLibrarys();
    QVERIFY(loaded.count() > 0 || loaded.wait(10000));
    bool found = false;
    // Scans every loaded record. The unfinished download must be among them, still downloading and
    // under its title.
    for (const LibraryItemPtr &record : loaded.first().value(0).value<QVector<LibraryItemPtr>>()) {
        if (record->fileId == fileId) {
            found = true;
            QVERIFY(record->isDownloading());
            QCOMPARE(record->title, QStringLiteral("Unfinished"));
        }
    }
    QVERIFY(found);
}

QTEST_MAIN(TestDataManageBatch)
#include "TestDataManageBatch.moc"
