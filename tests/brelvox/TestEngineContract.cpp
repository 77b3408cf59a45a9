// The threading contract of the media engine's C interface: call ids, callback threads, answers by id.

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/RefusingPort.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <brelvox.h>
#include <brelvox_tuning.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;

namespace
{

// The ids the caller has been handed, filed as an application files them: after the call returned, under a lock
// that its callbacks take too.
std::mutex g_filedLock;
std::unordered_set<int> g_filed;
std::atomic<bool> g_checkFiling{false};
// Ids up to this one were made before the check began (earlier tests' downloads may still report).
std::atomic<int> g_checkAbove{0};
std::atomic<int> g_unknownIdReports{0};

void file(int callId)
{
    std::lock_guard<std::mutex> lock(g_filedLock);
    g_filed.insert(callId);
}

void checkFiled(int callId)
{
    if (!g_checkFiling || callId <= g_checkAbove) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_filedLock);
    if (g_filed.count(callId) == 0) {
        ++g_unknownIdReports;
    }
}

EngineEvent checkedEvent(EngineEvent::Kind kind, int callId, int code)
{
    checkFiled(callId);
    EngineEvent event;
    event.kind = kind;
    event.callId = callId;
    event.code = code;
    event.thread = std::this_thread::get_id();
    event.at = std::chrono::steady_clock::now();
    return event;
}

void onBeginChecked(unsigned int callId, int code, unsigned long total)
{
    EngineEvent event = checkedEvent(EngineEvent::Begin, int(callId), code);
    event.total = total;
    BrelvoxRecorder::instance().record(event);
}

void onOperateStateChecked(unsigned int callId, unsigned int code, unsigned long detail, unsigned long)
{
    EngineEvent event = checkedEvent(EngineEvent::OperateState, int(callId), int(code));
    event.total = detail;
    BrelvoxRecorder::instance().record(event);
}

void onParseChecked(int callId, int code, const char *text)
{
    EngineEvent event = checkedEvent(EngineEvent::ParseUtubedlUrl, callId, code);
    event.text = QString::fromUtf8(text);
    BrelvoxRecorder::instance().record(event);
}

void onAssociateChecked(int callId, const char *json)
{
    EngineEvent event = checkedEvent(EngineEvent::Associate, callId, 0);
    event.text = QString::fromUtf8(json);
    BrelvoxRecorder::instance().record(event);
}

} // namespace

class TestEngineContract : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void siteLoginTableSentOnce();
    void callIdsUniqueAcrossKindsAndThreads();
    void unknownIdsIgnored();
    void reportsComeAfterTheCallerHasTheId();
    void cleanupTestCase();
};

void TestEngineContract::initTestCase()
{
    BrelvoxRecorder::instance();
}

void TestEngineContract::siteLoginTableSentOnce()
{
    QTRY_COMPARE(BrelvoxRecorder::instance().countAll(EngineEvent::SitesLoginUrlInfo), 1);
    const EngineEvent table = BrelvoxRecorder::instance().last(0, EngineEvent::SitesLoginUrlInfo);
    QVERIFY(table.text.startsWith(QLatin1Char('[')));
    QVERIFY(table.thread != std::this_thread::get_id());
}

void TestEngineContract::callIdsUniqueAcrossKindsAndThreads()
{
    TestSupport::HttpTestServer server;
    QVERIFY(server.start());
    const QByteArray missing = server.url(QStringLiteral("/missing.bin")).toString().toUtf8();
    const QByteArray savePath = QDir(TestSupport::testRoot()).filePath(QStringLiteral("contract.bin")).toUtf8();

    // Several threads start operations of every answering kind at once.
    constexpr int threadCount = 4;
    std::vector<std::vector<int>> ids(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                QByteArray path = savePath + QByteArray::number(t * 10 + i);
                ids[t].push_back(downloadFile(missing.constData(), path.data(), false, 0, 0, ""));
                ids[t].push_back(associate("abc"));
                ids[t].push_back(associateHistory());
                ids[t].push_back(parseUtubedlUrl("not a link", ""));
                ids[t].push_back(search("", ""));
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }

    QSet<int> seen;
    for (const auto &list : ids) {
        for (int id : list) {
            QVERIFY2(id > 0, qPrintable(QString::number(id)));
            QVERIFY2(!seen.contains(id), "call id handed out twice");
            seen.insert(id);
        }
    }

    // Every call answers under its own id, on an engine thread.
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    for (const auto &list : ids) {
        for (int id : list) {
            QTRY_VERIFY2(!recorder.events(id).isEmpty(), qPrintable(QString::number(id)));
            for (const EngineEvent &event : recorder.events(id)) {
                QVERIFY(event.thread != std::this_thread::get_id());
            }
        }
    }
}

void TestEngineContract::unknownIdsIgnored()
{
    for (int id : {-1, 0, 1 << 30}) {
        pauseDownload(id);
        goonDownload(id);
        stopDownload(id);
        cancelDownoad(id);
        setHightSpeedDownload(id, true);
    }
    // The engine still works afterwards.
    const int id = associate("x");
    QTRY_VERIFY(BrelvoxRecorder::instance().has(id, EngineEvent::Associate));
}

void TestEngineContract::reportsComeAfterTheCallerHasTheId()
{
    // Downloads that fail at once (a refused connection, no retry), answers that need no waiting and parses that
    // fail at once: each report checks that the caller already holds its id. The callbacks record as the
    // recorder's own do, so they stay for the tests after this one.
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    const QByteArray url = refusing.url(QStringLiteral("/file.bin")).toString().toUtf8();
    QVERIFY(brelvoxSetTuning("retries", 0));
    // The reports of a call go out at this thread's next call; the time after which they go out anyway (for a
    // caller that calls no more) is set far beyond this test, whose thread a busy machine may stop for a while
    // between a return and its filing.
    QVERIFY(brelvoxSetTuning("report-release-ms", 600000));
    setDownloadBeginCallback(onBeginChecked);
    setDownloadOperateStateCallback(onOperateStateChecked);
    setParseUtubedlUrlCallback(onParseChecked);
    setAssociateCallback(onAssociateChecked);
    g_checkAbove = associateHistory();
    g_checkFiling = true;

    constexpr int kDownloads = 2000;
    std::vector<int> downloads;
    std::vector<int> answers;
    const QDir folder(TestSupport::testRoot());
    for (int i = 0; i < kDownloads; ++i) {
        QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("refused%1.bin").arg(i)));
        const int download = downloadFile(url.constData(), path.data(), false, 0, 0, "");
        QVERIFY(download > 0);
        file(download);
        downloads.push_back(download);
        const int answer = i % 2 == 0 ? associate("abc") : parseUtubedlUrl("not a link", "");
        QVERIFY(answer > 0);
        file(answer);
        answers.push_back(answer);
    }
    // One more call lets the last ones out.
    file(associateHistory());

    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    auto unreported = [&] {
        int missing = 0;
        for (int id : downloads) {
            const bool failed = recorder.has(id, EngineEvent::OperateState)
                && recorder.last(id, EngineEvent::OperateState).code == BRELVOX_STATE_FAILED;
            missing += failed ? 0 : 1;
        }
        for (int id : answers) {
            missing +=
                recorder.has(id, EngineEvent::Associate) || recorder.has(id, EngineEvent::ParseUtubedlUrl) ? 0 : 1;
        }
        return missing;
    };
    // Every download's failure and every answer came.
    QTRY_COMPARE_WITH_TIMEOUT(unreported(), 0, 120000);
    g_checkFiling = false;
    QCOMPARE(g_unknownIdReports.load(), 0);
}

void TestEngineContract::cleanupTestCase()
{
    // Downloads started above may still be failing on their threads; the engine ends them before the process
    // tears down what they log through.
    terminationAll();
}

QTEST_GUILESS_MAIN(TestEngineContract)
#include "TestEngineContract.moc"
