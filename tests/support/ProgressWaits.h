#pragma once

// A wait for a long run of work (a batch of downloads, a list loaded page by page) that holds on a slow machine: it
// goes on while the work moves, and fails when what `state` tells has not changed for `stallMs`, or when the whole
// wait passes `capMs` (a guard against a run that moves without end), naming what it waited for and what it last saw.
// A fixed total would end a run that is slow but still moving; a stall says that something stopped.
//
// The cap of every such wait counts in the test's whole budget (its QTEST_FUNCTION_TIMEOUT and ctest TIMEOUT), so a
// wait fails with its reason before QtTest's limit ends the test without one.

#include <QElapsedTimer>
#include <QString>
#include <QTest>

#include <functional>

namespace TestSupport
{

// Empty once `done` holds; otherwise why it did not.
inline QString waitWhileMoving(
    const std::function<bool()> &done, const std::function<QString()> &state, int stallMs, int capMs, const char *what)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer still;
    still.start();
    QString seen = state();
    while (!done()) {
        if (still.hasExpired(stallMs)) {
            return QStringLiteral("nothing moved for %1 ms (%2 ms in all) waiting for: %3; last seen: %4")
                .arg(still.elapsed())
                .arg(total.elapsed())
                .arg(QLatin1String(what), seen);
        }
        if (total.hasExpired(capMs)) {
            return QStringLiteral("still not there after %1 ms, though moving, waiting for: %2; last seen: %3")
                .arg(total.elapsed())
                .arg(QLatin1String(what), seen);
        }
        QTest::qWait(50);
        const QString now = state();
        if (now != seen) {
            seen = now;
            still.restart();
        }
    }
    return QString();
}

} // namespace TestSupport

// Fails the test function with the wait's reason. `state` is an expression giving a QString.
#define QTRY_VERIFY_WHILE_MOVING(expr, state, stallMs, capMs)                                                          \
    do {                                                                                                               \
        const QString failure_ = TestSupport::waitWhileMoving(                                                         \
            [&] { return bool(expr); }, [&] { return QString(state); }, stallMs, capMs, #expr);                        \
        QVERIFY2(failure_.isEmpty(), qPrintable(failure_));                                                            \
    } while (false)
