// The threading contract of the media engine's C interface: call ids, callback threads, answers by id.

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <brelvox.h>

#include <thread>
#include <vector>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;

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

void TestEngineContract::cleanupTestCase()
{
    // Downloads started above may still be failing on their threads; the engine ends them before the process
    // tears down what they log through.
    terminationAll();
}

QTEST_GUILESS_MAIN(TestEngineContract)
#include "TestEngineContract.moc"
