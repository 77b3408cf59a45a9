// The speed-up switch and the set of running media downloads: which downloads enter and leave the set, and when
// the engine is told to put a download into high-speed mode. The engine's own calls are recorded on the way.

#include "engine/Brelvox.h"
#include "engine/BrelvoxEntryPoints.h"
#include "engine/HightSpeedManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/QueuedSpy.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using TestSupport::BrelvoxCallLog;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

// The high-speed calls made for one call id, as "on" / "off".
QStringList highSpeedCalls(int callId)
{
    QStringList calls;
    for (const TestSupport::EngineCall &call :
        BrelvoxCallLog::instance().calls(QStringLiteral("setHightSpeedDownload"))) {
        if (call.args.value(0).toInt() == callId) {
            calls.append(call.args.value(1) == QLatin1String("true") ? QStringLiteral("on") : QStringLiteral("off"));
        }
    }
    return calls;
}

void progress(int callId)
{
    brelvoxOnDownloading(callId, -1, 1000, 0, 10, 5);
}

} // namespace

class TestHightSpeedManage : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase();
    void init();
    void cleanup();
    // First, while the set is still empty.
    void emptySetOnlyFlipsTheSwitch();
    void switchOnWhileDownloading();
    void switchOnBeforeDownloadStarts();
    void switchOff();
    void resumedAndPaused();
    void failedBeginLeavesTheSet();
    void failureReportedBeforeTheIdReturned();
    void registration_data();
    void registration();
    void realDownload();

private:
    void setSwitch(bool on);

    HttpTestServer m_server;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestHightSpeedManage::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    BrelvoxCallLog::instance().install();
    HightSpeedManage::Instance();
    m_server.route(QStringLiteral("/file.bin"), HttpResponse::pattern(64 * 1024));
    QVERIFY(m_server.start());
}

void TestHightSpeedManage::init()
{
    BrelvoxCallLog::instance().clear();
}

void TestHightSpeedManage::cleanup()
{
    setSwitch(false);
}

void TestHightSpeedManage::setSwitch(bool on)
{
    if (HightSpeedManage::Instance()->isHighSpeed() != on) {
        HightSpeedManage::Instance()->highSpeedUp();
    }
}

void TestHightSpeedManage::registration_data()
{
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("registered");

    QTest::newRow("video") << "clip.mp4" << 2 << true;
    QTest::newRow("music") << "song.mp3" << 1 << true;
    QTest::newRow("hls video") << "clip.mp4" << 6 << true;
    QTest::newRow("picture") << "thumb.png" << 0 << false;
    QTest::newRow("dash") << "clip.mp4" << 8 << false;
    QTest::newRow("dash video") << "clip.mp4" << 10 << false;
    QTest::newRow("hls subtitle playlist and dash") << "clip.vtt" << 12 << false;
    QTest::newRow("data file") << "answer.json" << 2 << false;
    QTest::newRow("package") << "setup.dmg" << 2 << false;
    QTest::newRow("installer") << "setup.exe" << 1 << false;
    QTest::newRow("upper-case ending is no package") << "SETUP.EXE" << 1 << true;
}

void TestHightSpeedManage::registration()
{
    QFETCH(QString, savePath);
    QFETCH(int, flags);
    QFETCH(bool, registered);

    setSwitch(true);
    const QString path = QDir(TestSupport::testRoot()).filePath(QStringLiteral("reg-") + QTest::currentDataTag());
    const int callId = Brelvox::Instance()->DownloadFile(m_server.url(QStringLiteral("/missing")).toString(),
        path + QLatin1Char('/') + savePath,
        QString(),
        true,
        flags,
        0);
    QVERIFY(callId > 0);
    // A registered download is put into high-speed mode at once, since the switch is on.
    QCOMPARE(highSpeedCalls(callId), registered ? QStringList{QStringLiteral("on")} : QStringList());
}

void TestHightSpeedManage::switchOnWhileDownloading()
{
    const int first = BrelvoxCallLog::unusedCallId();
    const int second = BrelvoxCallLog::unusedCallId();
    HightSpeedManage::Instance()->insertDownloadId(second);
    HightSpeedManage::Instance()->insertDownloadId(first);
    progress(first);
    QCoreApplication::processEvents();
    QVERIFY(highSpeedCalls(first).isEmpty());

    QSignalSpy mode(HightSpeedManage::Instance(), &HightSpeedManage::sHighSpeedMode);
    HightSpeedManage::Instance()->highSpeedUp();
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.at(0).at(0).toBool(), true);
    QCOMPARE(highSpeedCalls(first), QStringList{QStringLiteral("on")});
    QCOMPARE(highSpeedCalls(second), QStringList{QStringLiteral("on")});
    // In ascending call-id order.
    const QList<TestSupport::EngineCall> calls =
        BrelvoxCallLog::instance().calls(QStringLiteral("setHightSpeedDownload"));
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls.at(0).args.at(0).toInt() < calls.at(1).args.at(0).toInt());

    // The next progress report applies the mode once more; later ones change nothing.
    progress(first);
    QTRY_COMPARE(highSpeedCalls(first).size(), 2);
    progress(first);
    progress(second);
    QTRY_COMPARE(highSpeedCalls(second).size(), 2);
    QCOMPARE(highSpeedCalls(first).size(), 2);
}

void TestHightSpeedManage::switchOnBeforeDownloadStarts()
{
    setSwitch(true);
    BrelvoxCallLog::instance().clear();
    const int callId = BrelvoxCallLog::unusedCallId();
    HightSpeedManage::Instance()->insertDownloadId(callId);
    QCOMPARE(highSpeedCalls(callId), QStringList{QStringLiteral("on")});
    // A registration again before any progress applies it again; after the first report it is applied for good.
    progress(callId);
    QTRY_COMPARE(highSpeedCalls(callId).size(), 2);
    HightSpeedManage::Instance()->insertDownloadId(callId);
    progress(callId);
    progress(callId);
    QCoreApplication::processEvents();
    QCOMPARE(highSpeedCalls(callId).size(), 2);
}

void TestHightSpeedManage::switchOff()
{
    setSwitch(true);
    const int callId = BrelvoxCallLog::unusedCallId();
    HightSpeedManage::Instance()->insertDownloadId(callId);
    progress(callId);
    QTRY_COMPARE(highSpeedCalls(callId).size(), 2);

    QSignalSpy mode(HightSpeedManage::Instance(), &HightSpeedManage::sHighSpeedMode);
    HightSpeedManage::Instance()->highSpeedUp();
    QCOMPARE(mode.at(0).at(0).toBool(), false);
    QCOMPARE(highSpeedCalls(callId).last(), QStringLiteral("off"));
    QVERIFY(HightSpeedManage::Instance()->containsDownloadId(callId));
    // Reports while off change nothing; the mark was cleared, so switching on again applies it on the next report.
    progress(callId);
    QCoreApplication::processEvents();
    QCOMPARE(highSpeedCalls(callId).size(), 3);
    HightSpeedManage::Instance()->highSpeedUp();
    progress(callId);
    QTRY_COMPARE(highSpeedCalls(callId), (QStringList{"on", "on", "off", "on", "on"}));
}

void TestHightSpeedManage::resumedAndPaused()
{
    setSwitch(true);
    const int callId = BrelvoxCallLog::unusedCallId();
    // A resumed download enters the set whatever its kind; a paused or cancelled one leaves it.
    Brelvox::Instance()->GoonDownload(callId);
    QVERIFY(HightSpeedManage::Instance()->containsDownloadId(callId));
    QCOMPARE(highSpeedCalls(callId), QStringList{QStringLiteral("on")});
    Brelvox::Instance()->PauseDownload(callId);
    QVERIFY(!HightSpeedManage::Instance()->containsDownloadId(callId));
    Brelvox::Instance()->GoonDownload(callId);
    Brelvox::Instance()->CancelDownoad(callId);
    QVERIFY(!HightSpeedManage::Instance()->containsDownloadId(callId));
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("pauseDownload")), 1);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("cancelDownoad")), 1);
}

void TestHightSpeedManage::failedBeginLeavesTheSet()
{
    setSwitch(true);
    const int callId = BrelvoxCallLog::unusedCallId();
    HightSpeedManage::Instance()->insertDownloadId(callId);
    std::thread([callId] { brelvoxOnDownloadBegin(unsigned(callId), 403, 0); }).join();
    QVERIFY(!HightSpeedManage::Instance()->containsDownloadId(callId));
    progress(callId);
    QCoreApplication::processEvents();
    QCOMPARE(highSpeedCalls(callId), QStringList{QStringLiteral("on")});
}

void TestHightSpeedManage::failureReportedBeforeTheIdReturned()
{
    // A download that fails at once: the engine's reports may come on its callback thread right as the call returns,
    // before the id is entered in the set. They must still find it there, or it stays in the set for good.
    int callId = 0;
    std::thread reporter;
    BrelvoxCallLog::instance().setDownloadFake([&](const QString &, const QString &) {
        callId = BrelvoxCallLog::unusedCallId();
        std::promise<void> reported;
        std::future<void> done = reported.get_future();
        reporter = std::thread([id = callId, reported = std::move(reported)]() mutable {
            brelvoxOnDownloadBegin(unsigned(id), 7, 0);
            brelvoxOnDownloadOperateState(unsigned(id), 0x40, 7, 0);
            reported.set_value();
        });
        // Give the reports every chance to overtake the return.
        done.wait_for(std::chrono::milliseconds(300));
        return callId;
    });
    const int returned = Brelvox::Instance()->DownloadFile(QStringLiteral("http://127.0.0.1:1/refused.mp4"),
        QDir(TestSupport::testRoot()).filePath(QStringLiteral("refused.mp4")),
        QString(),
        false,
        2,
        0);
    BrelvoxCallLog::instance().setDownloadFake(nullptr);
    reporter.join();
    QCOMPARE(returned, callId);
    QVERIFY2(!HightSpeedManage::Instance()->containsDownloadId(callId), "a failed download stayed in the set");
}

void TestHightSpeedManage::emptySetOnlyFlipsTheSwitch()
{
    QSignalSpy mode(HightSpeedManage::Instance(), &HightSpeedManage::sHighSpeedMode);
    HightSpeedManage::Instance()->highSpeedUp();
    QVERIFY(HightSpeedManage::Instance()->isHighSpeed());
    QCOMPARE(mode.count(), 1);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("setHightSpeedDownload")), 0);
}

void TestHightSpeedManage::realDownload()
{
    // With the real engine: a media download enters the set, gets the mode at registration and with its first
    // progress report, and leaves the set when the engine reports the whole task done.
    setSwitch(true);
    TestSupport::QueuedSpy done(Brelvox::Instance(), &Brelvox::sDownloadDone);
    const QString path = QDir(TestSupport::testRoot()).filePath(QStringLiteral("fast.mp4"));
    const int callId = Brelvox::Instance()->DownloadFile(
        m_server.url(QStringLiteral("/file.bin")).toString(), path, QString(), true, 2, 720);
    QVERIFY(callId > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last().at(0).toInt() == callId, 20000);
    QCOMPARE(done.last().at(1).toInt(), -1);
    QVERIFY(!HightSpeedManage::Instance()->containsDownloadId(callId));
    QCOMPARE(highSpeedCalls(callId).first(), QStringLiteral("on"));
    QCOMPARE(QFileInfo(path).size(), qint64(64 * 1024));
}

QTEST_GUILESS_MAIN(TestHightSpeedManage)
#include "TestHightSpeedManage.moc"
