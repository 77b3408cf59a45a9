#include "common/OwnedThread.h"
#include "common/PoolTasks.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

class TestOwnedThread : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void queuedWorkRunsOnTheThreadInOrder();
    void lettingGoWaitsForTheCallInHand();
    void poolTasksWaitForTheirOwnTasksOnly();
    void poolTasksWaitHasATimeLimit();
};

void TestOwnedThread::queuedWorkRunsOnTheThreadInOrder()
{
    OwnedThread thread = startOwnedThread(QStringLiteral("worker"));
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->objectName(), QStringLiteral("worker"));
    QObject receiver;
    receiver.moveToThread(thread.get());

    QList<int> order;
    QThread *ranOn = nullptr;
    QSemaphore done;
    for (int i = 0; i < 50; ++i) {
        QMetaObject::invokeMethod(
            &receiver,
            [&order, &ranOn, &done, i] {
                ranOn = QThread::currentThread();
                order.append(i);
                done.release();
            },
            Qt::QueuedConnection);
    }
    QVERIFY(done.tryAcquire(50, 10000));
    QCOMPARE(ranOn, thread.get());
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(order.at(i), i);
    }
    thread.reset();
}

void TestOwnedThread::lettingGoWaitsForTheCallInHand()
{
    OwnedThread thread = startOwnedThread(QStringLiteral("worker"));
    QThread *raw = thread.get();
    QSignalSpy finished(raw, &QThread::finished);
    auto receiver = std::make_unique<QObject>();
    receiver->moveToThread(raw);

    // The call is still running when the owner lets go: the deleter quits the loop and waits for the call to end.
    QSemaphore inCall;
    std::atomic_bool callEnded{false};
    QMetaObject::invokeMethod(
        receiver.get(),
        [&inCall, &callEnded] {
            inCall.release();
            QDeadlineTimer busy(100);
            while (!busy.hasExpired()) {}
            callEnded = true;
        },
        Qt::QueuedConnection);
    QVERIFY(inCall.tryAcquire(1, 10000));
    thread.reset();
    QVERIFY(callEnded);
    QCOMPARE(finished.count(), 1);
    receiver.reset();
}

void TestOwnedThread::poolTasksWaitForTheirOwnTasksOnly()
{
    // A task of someone else that stays busy must not hold up the owner's wait.
    QSemaphore otherRelease;
    QThreadPool::globalInstance()->start([&otherRelease] { otherRelease.acquire(); });

    std::atomic_int ran{0};
    {
        PoolTasks tasks;
        for (int i = 0; i < 20; ++i) {
            tasks.start([&ran] { ++ran; });
        }
        QVERIFY(tasks.waitForDone(10000));
        QCOMPARE(tasks.running(), 0);
        QCOMPARE(ran.load(), 20);
        tasks.start([&ran] { ++ran; });
        // The destructor waits for the last one.
    }
    QCOMPARE(ran.load(), 21);
    otherRelease.release();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

void TestOwnedThread::poolTasksWaitHasATimeLimit()
{
    QSemaphore release;
    PoolTasks tasks;
    tasks.start([&release] { release.acquire(); });
    QVERIFY(!tasks.waitForDone(50));
    QCOMPARE(tasks.running(), 1);
    release.release();
    QVERIFY(tasks.waitForDone(10000));
}

QTEST_GUILESS_MAIN(TestOwnedThread)
#include "TestOwnedThread.moc"
