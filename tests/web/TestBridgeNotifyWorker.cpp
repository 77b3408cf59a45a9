// Page messages: which texts become webJsNotify, in what order, and that nothing arrives after a stop.

#include "support/TestEnvironment.h"
#include "web/BridgeNotifyWorker.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// Checks which page texts BridgeNotifyWorker turns into webJsNotify(key, value), the order of
// delivery from several threads, and that nothing arrives after stop or deletion.
class TestBridgeNotifyWorker : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void orderIsKeptAcrossThreads();
    void nothingArrivesAfterStop();
    void destroyingARunningWorkerEndsItsThread();
};

void TestBridgeNotifyWorker::initTestCase()
{
    // QSignalSpy needs the QJsonValue meta-type to store the signal's second argument, and parse()
    // reads it back with value<QJsonValue>().
    qRegisterMetaType<QJsonValue>("QJsonValue");
}

// Each row gives a page text, whether it must yield exactly one webJsNotify, and the key and value
// that signal carries.
void TestBridgeNotifyWorker::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("ready") << QStringLiteral("{\"key\":\"search_page_ready\",\"value\":true}") << true
                           << QStringLiteral("search_page_ready") << QJsonValue(true);
    QTest::newRow("null value") << QStringLiteral("{\"key\":\"k\",\"value\":null}") << true << QStringLiteral("k")
                                << QJsonValue();
    QTest::newRow("object value, other members ignored")
        << QStringLiteral("{\"x\":1,\"key\":\"detail-url\",\"value\":{\"url\":\"https://v.example/a\"}}") << true
        << QStringLiteral("detail-url")
        << QJsonValue(QJsonObject{{QStringLiteral("url"), QStringLiteral("https://v.example/a")}});
    // A key that is not a string is still delivered, but as an empty QString.
    QTest::newRow("numeric key") << QStringLiteral("{\"key\":5,\"value\":\"v\"}") << true << QString()
                                 << QJsonValue(QStringLiteral("v"));
    // The text ends at the first NUL, so the garbage after it is never parsed.
    QTest::newRow("cut at NUL") << QString::fromUtf16(u"{\"key\":\"a\",\"value\":1}\u0000garbage") << true
                                << QStringLiteral("a") << QJsonValue(1);
    QTest::newRow("non latin") << QString::fromUtf8("{\"key\":\"k\",\"value\":\"\xe6\x97\xa5\"}") << true
                               << QStringLiteral("k") << QJsonValue(QString::fromUtf8("\xe6\x97\xa5"));
    QTest::newRow("no value") << QStringLiteral("{\"key\":\"k\"}") << false << QString() << QJsonValue();
    QTest::newRow("no key") << QStringLiteral("{\"value\":1}") << false << QString() << QJsonValue();
    QTest::newRow("array") << QStringLiteral("[{\"key\":\"k\",\"value\":1}]") << false << QString() << QJsonValue();
    QTest::newRow("empty") << QString() << false << QString() << QJsonValue();
    QTest::newRow("broken") << QStringLiteral("{\"key\":\"k\",\"value\":") << false << QString() << QJsonValue();
    // Qt's reader leaks the first value of a key repeated with an object or array; such text is refused.
    QTest::newRow("repeated key with an object")
        << QStringLiteral("{\"key\":\"k\",\"value\":{\"a\":1},\"value\":2}") << false << QString() << QJsonValue();
    // Cutting at the NUL leaves {"key":"k, which is broken JSON and is refused.
    QTest::newRow("NUL inside the object")
        << QString::fromUtf16(u"{\"key\":\"k\u0000\",\"value\":1}") << false << QString() << QJsonValue();
}

void TestBridgeNotifyWorker::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, delivered);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    // process() is called on a worker that was never started. The count is checked right away, so
    // delivery here must happen within the call.
    worker.process(text);
    QCOMPARE(spy.count(), delivered ? 1 : 0);
    if (delivered) {
        QCOMPARE(spy.first().at(0).toString(), key);
        QCOMPARE(spy.first().at(1).value<QJsonValue>(), value);
    }
}

void TestBridgeNotifyWorker::orderIsKeptAcrossThreads()
{
    BridgeNotifyWorker worker;
    QStringList keys;
    // The worker's thread emits to a receiver on this thread, so the keys arrive through this
    // thread's event loop.
    connect(&worker, &BridgeNotifyWorker::webJsNotify, this, [&keys](const QString &key) { keys.append(key); });
    worker.start();

    // Two messages from the GUI thread in quick succession, then two threads pushing at once.
    worker.pushWebNotify(QStringLiteral("{\"key\":\"first\",\"value\":0}"));
    worker.pushWebNotify(QStringLiteral("{\"key\":\"second\",\"value\":0}"));
    // 200 from each of two threads plus the two first messages: 402 keys in all.
    const int perThread = 200;
    auto pusher = [&worker, perThread](const QString &prefix) {
        for (int i = 0; i < perThread; ++i) {
            worker.pushWebNotify(QStringLiteral("{\"key\":\"%1%2\",\"value\":0}").arg(prefix).arg(i));
        }
    };
    std::unique_ptr<QThread> a(QThread::create(pusher, QStringLiteral("a")));
    std::unique_ptr<QThread> b(QThread::create(pusher, QStringLiteral("b")));
    a->start();
    b->start();
    a->wait();
    b->wait();

    // QTRY_COMPARE spins the event loop until the queued deliveries are in.
    QTRY_COMPARE(keys.size(), 2 + 2 * perThread);
    // The two threads' messages may interleave, so for them only the order within each thread is
    // checked.
    QCOMPARE(keys.mid(0, 2), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    for (const QString &prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
        QStringList fromThread;
        for (const QString &key : qAsConst(keys)) {
            if (key.startsWith(prefix)) {
                fromThread.append(key);
            }
        }
        QCOMPARE(fromThread.size(), perThread);
        for (int i = 0; i < perThread; ++i) {
            QCOMPARE(fromThread.at(i), prefix + QString::number(i));
        }
    }
}

void TestBridgeNotifyWorker::nothingArrivesAfterStop()
{
    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    worker.start();
    worker.pushWebNotify(QStringLiteral("{\"key\":\"before\",\"value\":1}"));
    // The worker may deliver it before this thread starts waiting.
    QVERIFY(spy.count() > 0 || spy.wait());

    worker.stop();
    worker.pushWebNotify(QStringLiteral("{\"key\":\"after\",\"value\":1}"));
    // Once the thread has ended nothing can deliver the later message any more.
    QVERIFY(worker.wait(10000));
    // Flushes any deliveries already posted to this thread, so a late "after" would show up in the
    // count.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("before"));
}

void TestBridgeNotifyWorker::destroyingARunningWorkerEndsItsThread()
{
    // The worker is created on the heap, so the delete below destroys it while its thread still
    // runs.
    auto *worker = new BridgeNotifyWorker;
    worker->start();
    worker->pushWebNotify(QStringLiteral("{\"key\":\"k\",\"value\":1}"));
    QVERIFY(worker->isRunning());
    delete worker; // would abort the process if the thread were still running
}

QTEST_MAIN(TestBridgeNotifyWorker)
#include "TestBridgeNotifyWorker.moc"
