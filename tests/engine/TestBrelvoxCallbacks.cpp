// The engine's callbacks as Brelvox turns them into signals: argument mapping, the high-speed set, the parse and
// search call-id filters, and delivery from several engine threads at once to receivers on the GUI thread.
// The tests play the engine's part by calling the registered entry points, from other threads where it matters.

#include "engine/Brelvox.h"
#include "engine/BrelvoxEntryPoints.h"
#include "engine/HightSpeedManage.h"
#include "support/BrelvoxCallLog.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefCookiesManage.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>
#include <vector>

using TestSupport::BrelvoxCallLog;

namespace
{

// Thread index that stands for the whole task rather than one connection; doneIndex expects it to
// arrive as done index -1 and to remove the download from the high-speed set.
constexpr unsigned int kWholeTask = 0xFFFFFFFFu;

// One 720p video with a main url and a standby url; parseAnswerPassesOnce expects getParseUrl to
// hand back the standby one.
const char *kParseAnswer = R"({"code": {"error": "0000"}, "data": {"videos": [
    {"formatNote": "720p", "url": "https://m.example/720", "standby_items": [{"url": "https://b.example/720"}]}]}})";

// Every download signal as it reaches the GUI thread, in arrival order.
class Receiver : public QObject
{
public:
    // The meaning of value depends on kind: the HTTP code for a begin, the done amount (sixth
    // signal argument) for a progress, the state code for a state, and the index for a done.
    struct Event {
        int callId;
        char kind; // 'b'egin, 'p'rogress, 's'tate, 'd'one
        qint64 value;
        // Recorded at arrival, so a queued delivery onto the receiver's thread shows as true and a
        // direct call from an engine thread shows as false.
        bool onGuiThread;
    };

    // Each lambda has this receiver as its context object, so Qt's automatic connection queues
    // emissions from other threads onto the thread the receiver was created on.
    Receiver()
    {
        Brelvox *bridge = Brelvox::Instance();
        connect(bridge, &Brelvox::sDownloadBegin, this, [this](int id, int code, qint64, bool) { add(id, 'b', code); });
        connect(bridge, &Brelvox::sDownloading, this, [this](int id, int, int, qint64, qint64, qint64 done, int) {
            add(id, 'p', done);
        });
        connect(bridge, &Brelvox::sDownloadOperateState, this, [this](int id, int code) { add(id, 's', code); });
        connect(bridge, &Brelvox::sDownloadDone, this, [this](int id, int index) { add(id, 'd', index); });
    }

    // Filled only on the receiver's thread. The test reads it after QTRY_COMPARE has spun the
    // event loop, so no locking is needed.
    QList<Event> events;

private:
    void add(int callId, char kind, qint64 value)
    {
        events.append({callId, kind, value, QThread::currentThread() == thread()});
    }
};

} // namespace

class TestBrelvoxCallbacks : public QObject
{
    Q_OBJECT

public:
    // QTEST_GUILESS_MAIN calls initMain before it constructs the application object, so
    // environment setup runs first.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase();
    void siteLoginTable();
    void beginCode_data();
    void beginCode();
    void threadBits_data();
    void threadBits();
    void doneIndex_data();
    void doneIndex();
    void plainSignals();
    void nullTexts();
    void parseAnswerPassesOnce();
    void searchAnswerFilter();
    void severalEngineThreads();

private:
    // Owns the application objects for the whole run; cleanupTestCase destroys them once every
    // test function has finished.
    std::unique_ptr<AppObjects> m_objects;
};

void TestBrelvoxCallbacks::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    // Installed before any test function runs, because the parse and search tests swap fakes on
    // this same log instance.
    BrelvoxCallLog::instance().install();
}

void TestBrelvoxCallbacks::siteLoginTable()
{
    // The engine sends its table once it is registered for it; the registry keeps the well-formed pairs.
    CefCookiesManage *registry = CefCookiesManage::Instance();
    // Waits for the engine's own table first, so the replacement sent below cannot be overwritten
    // by it afterwards.
    QTRY_VERIFY(registry->siteLoginUrl(QStringLiteral("youtube.com")).startsWith(QLatin1String("https://")));
    std::thread([] {
        // Only a and d look like pairs, and d has three elements. b has one element, [1, 2] holds
        // no strings and "c.example" is not an array, so a.example is the only entry kept.
        brelvoxOnSitesLoginUrlInfo(R"([["a.example", "https://a.example/login"], ["b.example"], [1, 2],
            "c.example", ["d.example", "https://d.example/", "more"]])");
    }).join();
    QTRY_COMPARE(registry->siteLoginUrl(QStringLiteral("a.example")), QStringLiteral("https://a.example/login"));
    // The new table replaces the old one rather than merging with it, so youtube.com is gone after
    // the call.
    QCOMPARE(registry->siteLoginUrl(QStringLiteral("youtube.com")), QString());
    QCOMPARE(registry->siteLoginUrl(QStringLiteral("b.example")), QString());
    QCOMPARE(registry->siteLoginUrl(QStringLiteral("d.example")), QString());
}

void TestBrelvoxCallbacks::beginCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("staysFast");

    // The rows expect codes above 10000 to mean live: 10200 becomes HTTP 200 with live set. 10000
    // itself passes unchanged and not live. Only a plain or live 200 keeps the download in the
    // high-speed set.
    QTest::newRow("ok") << 200 << 200 << false << true;
    QTest::newRow("live ok") << 10200 << 200 << true << true;
    QTest::newRow("live partial") << 10206 << 206 << true << false;
    QTest::newRow("ten thousand") << 10000 << 10000 << false << false;
    QTest::newRow("forbidden") << 403 << 403 << false << false;
    QTest::newRow("engine error") << 3007 << 3007 << false << false;
}

void TestBrelvoxCallbacks::beginCode()
{
    QFETCH(int, code);
    QFETCH(int, httpCode);
    QFETCH(bool, live);
    QFETCH(bool, staysFast);

    const int callId = BrelvoxCallLog::unusedCallId();
    HightSpeedManage::Instance()->insertDownloadId(callId);
    QSignalSpy begins(Brelvox::Instance(), &Brelvox::sDownloadBegin);
    // Sent from a separate thread, as the engine does. QTRY_COMPARE then spins the event loop, so
    // the check holds even if the emission reaches the GUI thread only later.
    std::thread([&] { brelvoxOnDownloadBegin(unsigned(callId), code, 4096); }).join();

    QTRY_COMPARE(begins.count(), 1);
    QCOMPARE(begins.at(0).at(0).toInt(), callId);
    QCOMPARE(begins.at(0).at(1).toInt(), httpCode);
    QCOMPARE(begins.at(0).at(2).toLongLong(), 4096);
    QCOMPARE(begins.at(0).at(3).toBool(), live);
    QCOMPARE(HightSpeedManage::Instance()->containsDownloadId(callId), staysFast);
}

void TestBrelvoxCallbacks::threadBits_data()
{
    QTest::addColumn<int>("threadIdx");
    QTest::addColumn<int>("bits");

    // The rows expect a bit mask of 1 << threadIdx for connections 1 to 30, e.g. 5 gives 32. The
    // whole task, connection 0, the sign bit 31 and indexes of 32 or more all give 0.
    QTest::newRow("whole task") << -1 << 0;
    QTest::newRow("first connection") << 0 << 0;
    QTest::newRow("connection 1") << 1 << 2;
    QTest::newRow("connection 5") << 5 << 32;
    QTest::newRow("connection 30") << 30 << (1 << 30);
    QTest::newRow("sign bit") << 31 << 0;
    QTest::newRow("beyond the mask") << 32 << 0;
    QTest::newRow("last connection") << 63 << 0;
}

void TestBrelvoxCallbacks::threadBits()
{
    QFETCH(int, threadIdx);
    QFETCH(int, bits);

    QSignalSpy progress(Brelvox::Instance(), &Brelvox::sDownloading);
    // Sizes beyond 32 bits pass unchanged.
    const unsigned long total = 5UL << 32;
    // Called on the test thread itself, so the spy has its emission at once and no QTRY is needed.
    brelvoxOnDownloading(77, threadIdx, total, 1000, 2000, 3000);
    QCOMPARE(progress.count(), 1);
    const QList<QVariant> args = progress.at(0);
    QCOMPARE(args.at(0).toInt(), 77);
    QCOMPARE(args.at(1).toInt(), bits);
    QCOMPARE(args.at(2).toInt(), threadIdx);
    // total is 5 << 32 = 21474836480, which would not survive a 32-bit conversion.
    QCOMPARE(args.at(3).toLongLong(), qint64(total));
    QCOMPARE(args.at(4).toLongLong(), 1000);
    QCOMPARE(args.at(5).toLongLong(), 2000);
    // The last engine argument arrives as the signal's seventh argument, an int.
    QCOMPARE(args.at(6).toInt(), 3000);
}

void TestBrelvoxCallbacks::doneIndex_data()
{
    QTest::addColumn<unsigned int>("threadIdx");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("staysFast");

    // Only the whole-task report clears the high-speed entry; a single connection finishing leaves
    // it in place.
    QTest::newRow("whole task") << kWholeTask << -1 << false;
    QTest::newRow("first connection") << 0u << 0 << true;
    QTest::newRow("connection 3") << 3u << 3 << true;
}

void TestBrelvoxCallbacks::doneIndex()
{
    QFETCH(unsigned int, threadIdx);
    QFETCH(int, index);
    QFETCH(bool, staysFast);

    const int callId = BrelvoxCallLog::unusedCallId();
    HightSpeedManage::Instance()->insertDownloadId(callId);
    QSignalSpy done(Brelvox::Instance(), &Brelvox::sDownloadDone);
    // The null fourth argument and the zero third argument are not checked here; only the index
    // and the set membership are.
    std::thread([&] { brelvoxOnDownloadDone(unsigned(callId), threadIdx, 0, nullptr); }).join();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), callId);
    QCOMPARE(done.at(0).at(1).toInt(), index);
    QCOMPARE(HightSpeedManage::Instance()->containsDownloadId(callId), staysFast);
}

void TestBrelvoxCallbacks::plainSignals()
{
    // Answers the wrapper does not filter pass with their arguments unchanged.
    Brelvox *bridge = Brelvox::Instance();
    QSignalSpy states(bridge, &Brelvox::sDownloadOperateState);
    QSignalSpy converts(bridge, &Brelvox::sConvertProgress);
    QSignalSpy remote(bridge, &Brelvox::sRequestFromRemoteWwebServer);
    QSignalSpy performed(bridge, &Brelvox::sEnginePerformRemoteUrl);
    QSignalSpy requestAnswers(bridge, &Brelvox::sPerformRemoteUrl);
    QSignalSpy lyrics(bridge, &Brelvox::sConvertSubtitleToLyric);
    QSignalSpy mp3(bridge, &Brelvox::sConvertVideoToMp3);
    QSignalSpy suggestions(bridge, &Brelvox::sAssociate);
    QSignalSpy history(bridge, &Brelvox::sAssociateHistory);

    // 2 | 0x200 is 0x202, so the state flags pass unchanged as one combined value.
    brelvoxOnDownloadOperateState(9, 2 | 0x200, 0, 0);
    // A failed state carries its code in the first reserved argument; other states carry none.
    brelvoxOnDownloadOperateState(14, 0x40, 404, 0);
    // 0x8 is not a failure state, so the 77 given as the first reserved argument arrives as 0.
    brelvoxOnDownloadOperateState(15, 0x8, 77, 0);
    brelvoxOnConvertProgress(9, 1, 55);
    brelvoxOnRequestFromRemoteWwebServer(123456, 3008, "3008");
    brelvoxOnPerformRemoteUrl(8, 500, "oops");
    brelvoxOnConvertSubtitleToLyrics(10, "/tmp/a.lrc");
    brelvoxOnConvertVideoToMp3(11, "/tmp/a.mp3");
    // The bytes are UTF-8, and the expected QString holds the decoded é, so texts are read as
    // UTF-8 rather than Latin-1.
    brelvoxOnAssociate(12, "[\"caf\xc3\xa9\"]");
    brelvoxOnAssociateHistory(13, "[\"a\",\"b\"]");

    QCOMPARE(states.at(0), (QList<QVariant>{9, 0x202, 0}));
    QCOMPARE(states.at(1), (QList<QVariant>{14, 0x40, 404}));
    QCOMPARE(states.at(2), (QList<QVariant>{15, 0x8, 0}));
    QCOMPARE(converts.at(0), (QList<QVariant>{9, 1, 55}));
    QCOMPARE(remote.at(0), (QList<QVariant>{123456, 3008, QStringLiteral("3008")}));
    QCOMPARE(performed.at(0), (QList<QVariant>{8, 500, QStringLiteral("oops")}));
    // The engine's call ids share no signal with the wrapper's request ids.
    QCOMPARE(requestAnswers.count(), 0);
    QCOMPARE(lyrics.at(0), (QList<QVariant>{10, QStringLiteral("/tmp/a.lrc")}));
    QCOMPARE(mp3.at(0), (QList<QVariant>{11, QStringLiteral("/tmp/a.mp3")}));
    QCOMPARE(suggestions.at(0), (QList<QVariant>{12, QStringLiteral("[\"caf\u00e9\"]")}));
    QCOMPARE(history.at(0), (QList<QVariant>{13, QStringLiteral("[\"a\",\"b\"]")}));
}

void TestBrelvoxCallbacks::nullTexts()
{
    Brelvox *bridge = Brelvox::Instance();
    QSignalSpy remote(bridge, &Brelvox::sRequestFromRemoteWwebServer);
    QSignalSpy suggestions(bridge, &Brelvox::sAssociate);
    QSignalSpy logins(bridge, &Brelvox::sSitesLoginUrlInfo);
    // Each null text must arrive as an empty QString, not cause a crash or a dropped emission.
    brelvoxOnRequestFromRemoteWwebServer(5, 200, nullptr);
    brelvoxOnAssociate(6, nullptr);
    // QTest fails the test if this warning is not printed. The login signal is still expected to
    // fire, with an empty text.
    QTest::ignoreMessage(QtWarningMsg, "site-login table is not a JSON array; ignored");
    brelvoxOnSitesLoginUrlInfo(nullptr);
    QCOMPARE(remote.at(0).at(2).toString(), QString());
    QCOMPARE(suggestions.at(0).at(1).toString(), QString());
    QCOMPARE(logins.at(0).at(0).toString(), QString());

    // A recorded parse answered with no text passes with an empty text too.
    const int callId = BrelvoxCallLog::unusedCallId();
    // The fake makes the wrapper record this call id for the page, so the answer below under
    // callId counts as a recorded parse.
    BrelvoxCallLog::instance().setParseFake([callId](const QString &, const QString &) { return callId; });
    QCOMPARE(bridge->ParseUtubedlUrl(QStringLiteral("https://page.example/n"), 1, 2, false), callId);
    // The fake is removed before the answer arrives, so the filter is tested against the wrapper's
    // record alone.
    BrelvoxCallLog::instance().setParseFake(nullptr);
    QSignalSpy parses(bridge, &Brelvox::sParseUtubedlUrl);
    brelvoxOnParseUtubedlUrl(callId, 500, nullptr);
    QCOMPARE(parses.count(), 1);
    QCOMPARE(parses.at(0).at(2).toString(), QString());
}

void TestBrelvoxCallbacks::parseAnswerPassesOnce()
{
    Brelvox *bridge = Brelvox::Instance();
    const QString page = QStringLiteral("https://page.example/once");
    const int callId = BrelvoxCallLog::unusedCallId();
    BrelvoxCallLog::instance().setParseFake([callId](const QString &, const QString &) { return callId; });
    QCOMPARE(bridge->ParseUtubedlUrl(page, 4, 9, false), callId);
    BrelvoxCallLog::instance().setParseFake(nullptr);

    QSignalSpy parses(bridge, &Brelvox::sParseUtubedlUrl);
    // An answer under a call id nobody recorded is dropped and feeds nothing.
    brelvoxOnParseUtubedlUrl(BrelvoxCallLog::unusedCallId(), 200, kParseAnswer);
    QCOMPARE(parses.count(), 0);

    std::thread([&] { brelvoxOnParseUtubedlUrl(callId, 200, kParseAnswer); }).join();
    QTRY_COMPARE(parses.count(), 1);
    QCOMPARE(parses.at(0).at(0).toInt(), callId);
    // The two numbers given to ParseUtubedlUrl come back as the signal's fourth and fifth
    // arguments.
    QCOMPARE(parses.at(0).at(3).toInt(), 4);
    QCOMPARE(parses.at(0).at(4).toInt(), 9);
    // Returning the standby url for the 720p entry shows that the answer was stored against the
    // page once it passed the filter.
    QCOMPARE(bridge->getParseUrl(64, page, 720), QStringLiteral("https://b.example/720"));

    // A second answer under the same id is dropped (the spy sees emissions at once on the emitting thread).
    brelvoxOnParseUtubedlUrl(callId, 200, kParseAnswer);
    QCOMPARE(parses.count(), 1);
}

void TestBrelvoxCallbacks::searchAnswerFilter()
{
    Brelvox *bridge = Brelvox::Instance();
    QList<int> callIds;
    // Each Search call gets a fresh id from the log. The ids are kept so answers can be sent under
    // exactly the recorded values.
    BrelvoxCallLog::instance().setSearchFake([&callIds](const QString &, const QString &) {
        callIds.append(BrelvoxCallLog::unusedCallId());
        return callIds.last();
    });
    const int first = bridge->Search(QStringLiteral("https://search.example/a"), 4, false);
    const int second = bridge->Search(QStringLiteral("https://search.example/b"), 5, true);
    BrelvoxCallLog::instance().setSearchFake(nullptr);
    // Consecutive unusedCallId calls yield consecutive ids; severalEngineThreads relies on the
    // same thing.
    QCOMPARE(second, first + 1);

    QSignalSpy results(bridge, &Brelvox::sSearchResult);
    brelvoxOnSearchResult(callIds.at(0), 200, "{}");
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toInt(), first);
    // The answer was sent with 200, yet the second argument is expected to be 0. The 4 given to
    // Search returns as the third argument.
    QCOMPARE(results.at(0).at(1).toInt(), 0);
    QCOMPARE(results.at(0).at(2).toInt(), 4);
    // Answered already, and unknown ids: dropped.
    brelvoxOnSearchResult(callIds.at(0), 200, "{}");
    brelvoxOnSearchResult(BrelvoxCallLog::unusedCallId(), 200, "{}");
    QCOMPARE(results.count(), 1);

    // After the clear-all action even a recorded search is dropped.
    bridge->CleanAllSearchCallID();
    // The second search was recorded before CleanAllSearchCallID, so this drop shows the clear
    // removed recorded ids, not only answered ones.
    brelvoxOnSearchResult(callIds.at(1), 200, "{}");
    QCOMPARE(results.count(), 1);
}

void TestBrelvoxCallbacks::severalEngineThreads()
{
    // Engine threads report their own downloads at the same time; each download's reports reach the GUI-thread
    // receiver in the order its thread sent them, none on the engine's threads.
    Receiver receiver;
    constexpr int threadCount = 6;
    constexpr int downloadsPerThread = 4;
    constexpr int reportsPerDownload = 50;
    // The 24 calls below take ids firstId to firstId + 23, leaving one unused id per download.
    const int firstId = BrelvoxCallLog::unusedCallId() + 1;
    for (int i = 0; i < threadCount * downloadsPerThread; ++i) {
        BrelvoxCallLog::unusedCallId();
    }
    for (int i = 0; i < threadCount * downloadsPerThread; ++i) {
        // Every download starts in the high-speed set, so the final loop can check that each
        // whole-task done report removed it.
        HightSpeedManage::Instance()->insertDownloadId(firstId + i);
    }

    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, firstId] {
            // Report 0 is the begin, reports 1 to 49 each send two progress calls, and report 50
            // sends a state and then a done. Each thread interleaves its four downloads so that
            // calls for different ids mix.
            for (int report = 0; report <= reportsPerDownload; ++report) {
                for (int d = 0; d < downloadsPerThread; ++d) {
                    const unsigned int callId = unsigned(firstId + t * downloadsPerThread + d);
                    if (report == 0) {
                        brelvoxOnDownloadBegin(callId, 200, 1000);
                    } else if (report < reportsPerDownload) {
                        // One whole-task progress and one for connection report % 8 carry the same
                        // done value, report. The done sequence per download therefore never
                        // decreases.
                        brelvoxOnDownloading(int(callId), -1, 1000, 0, unsigned(report), 10);
                        brelvoxOnDownloading(int(callId), report % 8, 1000, 100, unsigned(report), 10);
                    } else {
                        brelvoxOnDownloadOperateState(callId, 1, 0, 0);
                        brelvoxOnDownloadDone(callId, kWholeTask, 0, nullptr);
                    }
                }
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }

    // Per download there is 1 begin, 2 × 49 = 98 progress, 1 state and 1 done, which is 101
    // events. Across 6 × 4 = 24 downloads that is 2424.
    const int total = threadCount * downloadsPerThread * (2 * (reportsPerDownload - 1) + 3);
    QTRY_COMPARE(receiver.events.size(), total);
    QHash<int, QList<Receiver::Event>> byCall;
    for (const Receiver::Event &event : receiver.events) {
        // Every event must have come through a queued connection, none from a direct call on an
        // engine thread.
        QVERIFY(event.onGuiThread);
        byCall[event.callId].append(event);
    }
    QCOMPARE(byCall.size(), threadCount * downloadsPerThread);
    for (auto it = byCall.cbegin(); it != byCall.cend(); ++it) {
        const QList<Receiver::Event> &events = it.value();
        QCOMPARE(events.first().kind, 'b');
        qint64 lastDone = 0;
        // Events between the first one and the last two must all be progress, so no progress may
        // arrive after the state.
        for (int i = 1; i < events.size() - 2; ++i) {
            QCOMPARE(events.at(i).kind, 'p');
            QVERIFY(events.at(i).value >= lastDone);
            lastDone = events.at(i).value;
        }
        // The last progress call carries report 49, so a smaller value would mean reports were
        // lost or reordered.
        QCOMPARE(lastDone, qint64(reportsPerDownload - 1));
        QCOMPARE(events.at(events.size() - 2).kind, 's');
        QCOMPARE(events.last().kind, 'd');
        // kWholeTask must arrive as index -1, as in doneIndex.
        QCOMPARE(events.last().value, qint64(-1));
        // The whole task's done report took the download out of the high-speed set.
        QVERIFY(!HightSpeedManage::Instance()->containsDownloadId(it.key()));
    }
}

QTEST_GUILESS_MAIN(TestBrelvoxCallbacks)
#include "TestBrelvoxCallbacks.moc"
