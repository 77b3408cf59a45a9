// The flying ball: where each flight ends, when the ball hides, a flight asked for while one runs, and the balls
// that showAnimation makes and throws away.

#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "widgets/BallWd.h"

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTest>

// Every test starts from a fresh window holding a small target child, with the mouse cursor parked
// at a known point, so that each flight's start and end rectangles can be compared exactly.
class TestBallWd : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    // Deleting the window also deletes the target child, so init and cleanup must stay paired.
    void cleanup() { delete m_window; }
    void flightsEndWhereAskedAndHide();
    void secondFlightRetargetsTheRunningOne();
    void hidingStopsTheFlight();
    void showAnimationParentsAndCleansUp();

private:
    // Top-level window of 600 by 400 pixels, shown and exposed before each test; balls are
    // parented to it.
    QWidget *m_window = nullptr;
    // Child of the window at (20, 300), 60 by 30 pixels, which flights started with init fly to.
    QWidget *m_target = nullptr;
};

void TestBallWd::init()
{
    m_window = new QWidget;
    m_window->setGeometry(100, 100, 600, 400);
    m_target = new QWidget(m_window);
    m_target->setGeometry(20, 300, 60, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The cursor at window point (400, 50) is where a flight without an explicit start begins: the
    // target flight's start value is checked as QRect(400, 50, 20, 20), a 20-pixel ball at the
    // cursor in window coordinates.
    QCursor::setPos(m_window->mapToGlobal(QPoint(400, 50)));
}

void TestBallWd::flightsEndWhereAskedAndHide()
{
    // To the target: both run at once so one wait covers their hide timers.
    BallWd toTarget(m_window);
    toTarget.init(m_target);
    toTarget.animation();
    QVERIFY(toTarget.isVisible());
    QPropertyAnimation *flight = toTarget.flight();
    QCOMPARE(flight->duration(), 1500);
    QCOMPARE(flight->easingCurve().type(), QEasingCurve::OutInQuad);
    QCOMPARE(flight->startValue().toRect(), QRect(400, 50, 20, 20));

    BallWd toPoint(m_window);
    // The end point is given in global coordinates; the flight ends at the same spot mapped back
    // into the window, QRect(549, 429, 5, 5), as a 5-pixel ball.
    const QPoint point = m_window->mapToGlobal(QPoint(549, 429));
    toPoint.animation(point);
    QVERIFY(!toPoint.target());
    QCOMPARE(toPoint.flight()->duration(), 1200);
    QCOMPARE(toPoint.flight()->easingCurve().type(), QEasingCurve::OutInSine);

    // Setting the current time directly gives a deterministic frame; 600 ms is halfway through the
    // 1200 ms point flight, so the screenshot shows a ball in mid-air.
    toPoint.flight()->setCurrentTime(600);
    TestSupport::saveScreenshot(m_window, QStringLiteral("widgets-ball-flight"));
    flight->setCurrentTime(1500);
    // With the target at (20, 300), the ball lands 10 pixels in from its top-left corner as a
    // 3-pixel ball: 20 + 10 = 30 and 300 + 10 = 310.
    QCOMPARE(toTarget.geometry(), QRect(30, 310, 3, 3));
    toPoint.flight()->setCurrentTime(1200);
    QCOMPARE(toPoint.geometry(), QRect(549, 429, 5, 5));

    // The point ball is expected to hide while the target ball is still visible, so the two hide
    // timers differ.
    QTRY_VERIFY_WITH_TIMEOUT(!toPoint.isVisible(), 3000);
    QVERIFY(toTarget.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!toTarget.isVisible(), 3000);
}

void TestBallWd::secondFlightRetargetsTheRunningOne()
{
    BallWd ball(m_window);
    ball.animation(m_window->mapToGlobal(QPoint(10, 10)));
    ball.flight()->setCurrentTime(500);
    // A second request while the first flight runs reuses that flight: it stays running, its time
    // is not reset below 500 ms, and only its end moves to the new point.
    ball.animation(m_window->mapToGlobal(QPoint(300, 300)));
    QCOMPARE(ball.flight()->state(), QAbstractAnimation::Running);
    QVERIFY(ball.flight()->currentTime() >= 500);
    QCOMPARE(ball.flight()->endValue().toRect(), QRect(300, 300, 5, 5));
}

void TestBallWd::hidingStopsTheFlight()
{
    BallWd ball(m_window);
    ball.init(m_target);
    // animationV2 takes its start from the given point rather than from the cursor, as the start
    // value (200, 20, 20, 20) shows.
    ball.animationV2(m_window->mapToGlobal(QPoint(200, 20)));
    QCOMPARE(ball.flight()->startValue().toRect(), QRect(200, 20, 20, 20));
    ball.hide();
    QCOMPARE(ball.flight()->state(), QAbstractAnimation::Stopped);
    // The pending hide is gone with it: a new flight is not cut short by the old timer.
    ball.animation(m_window->mapToGlobal(QPoint(100, 100)));
    QVERIFY(ball.isVisible());
}

void TestBallWd::showAnimationParentsAndCleansUp()
{
    QMainWindow main;
    auto *inner = new QWidget(&main);
    main.setCentralWidget(inner);
    main.show();
    // Balls made by showAnimation delete themselves, so QPointer is used to watch them turn null
    // instead of holding raw pointers.
    QPointer<BallWd> ball = BallWd::showAnimation(QPoint(10, 10), inner);
    // The ball is parented to the QMainWindow itself, not to the inner widget the call was given.
    QCOMPARE(ball->parentWidget(), &main);
    QCOMPARE(BallWd::topWindowParent(inner), &main);

    // Outside a QMainWindow the ball flies over the widget's whole window.
    QPointer<BallWd> other = BallWd::showAnimation(QPoint(10, 10), m_target);
    QCOMPARE(other->parentWidget(), m_window);
    // topWindowParent yields null when the widget's top window is not a QMainWindow.
    QVERIFY(!BallWd::topWindowParent(m_target));

    // Both throwaway balls must delete themselves within 4 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ball.isNull() && other.isNull(), 4000);
}

QTEST_MAIN(TestBallWd)
#include "TestBallWd.moc"
