/*
 * Checks how Stdthread drives a threadRunClass callback. The tests expect threadCallbackFunc to
 * run once on the thread after start(), and threadStop to be called exactly once when the
 * Stdthread is destroyed, after the loop has ended. RecordingLoop counts both calls with atomics
 * and notes whether the loop had ended by the time stop was called. A callback is not required.
 */
#include "common/Stdthread.h"
#include "support/TestEnvironment.h"

#include <QSemaphore>
#include <QStringList>
#include <QtTest>

#include <atomic>
#include <functional>

namespace
{
// Records what the thread did with it; the loop body is given by each test.
class RecordingLoop final : public threadRunClass
{
public:
    std::function<void()> body;
    std::atomic_int runs{0};
    std::atomic_int stops{0};
    std::atomic_bool loopEnded{false};
    // Written in threadStop and read only after the Stdthread is gone.
    bool endedBeforeStop = false;

    void threadCallbackFunc() override
    {
        ++runs;
        if (body) {
            body();
        }
        loopEnded = true;
    }
    void threadStop() override
    {
        // True when the loop never ran or had already returned.
        endedBeforeStop = runs == 0 || loopEnded;
        ++stops;
    }
};
} // namespace

class TestStdthread : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void neverStartedDoesNotBlock();
    void finishedLoopStopsOnceAfterItEnded();
    void runningLoopSeesTheStopRequest_data();
    void runningLoopSeesTheStopRequest();
    void withoutCallback();
};

void TestStdthread::neverStartedDoesNotBlock()
{
    RecordingLoop loop;
    {
        // Destroyed without start(): the stop hook must still run once, and the loop never.
        Stdthread thread;
        thread.setCallback(&loop);
    }
    QCOMPARE(loop.runs.load(), 0);
    QCOMPARE(loop.stops.load(), 1);
}

void TestStdthread::finishedLoopStopsOnceAfterItEnded()
{
    RecordingLoop loop;
    {
        Stdthread thread;
        thread.setCallback(&loop);
        QSignalSpy finished(&thread, &QThread::finished);
        thread.start();
        // The loop may end before wait() begins listening, so count what has arrived instead.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(loop.runs.load(), 1);
        // Finishing the loop alone does not call threadStop; only destruction does.
        QCOMPARE(loop.stops.load(), 0);
    }
    QCOMPARE(loop.runs.load(), 1);
    QCOMPARE(loop.stops.load(), 1);
    QVERIFY(loop.endedBeforeStop);
}

void TestStdthread::runningLoopSeesTheStopRequest_data()
{
    QTest::addColumn<bool>("useInterruption");
    QTest::newRow("isStopRequested") << false;
    QTest::newRow("isInterruptionRequested") << true;
}

// Destroying the thread while its loop runs must end the loop instead of waiting for ever.
void TestStdthread::runningLoopSeesTheStopRequest()
{
    QFETCH(bool, useInterruption);
    RecordingLoop loop;
    QSemaphore started;
    // Allocated on the heap so that it can be deleted while the loop is still spinning.
    auto *thread = new Stdthread;
    loop.body = [&] {
        started.release();
        for (;;) {
            // One row watches Qt's interruption flag and the other Stdthread's own stop flag, and
            // destruction must raise whichever one the loop checks.
            const bool stop =
                useInterruption ? QThread::currentThread()->isInterruptionRequested() : thread->isStopRequested();
            if (stop) {
                return;
            }
            QThread::msleep(1);
        }
    };
    thread->setCallback(&loop);
    thread->start();
    // The loop must already be running before the delete, so the test checks the stop path and not
    // the never-started path.
    QVERIFY(started.tryAcquire(1, 5000));
    delete thread;
    // Checked right after delete returns, which proves that destruction waited for the loop to
    // exit.
    QVERIFY(loop.loopEnded);
    QCOMPARE(loop.stops.load(), 1);
    QVERIFY(loop.endedBeforeStop);
}

void TestStdthread::withoutCallback()
{
    // With no callback set, the thread must still run and finish.
    Stdthread thread;
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
}

QTEST_GUILESS_MAIN(TestStdthread)
#include "TestStdthread.moc"
