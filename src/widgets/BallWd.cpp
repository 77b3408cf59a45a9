/*
 * Animates a child widget's geometry from a start rectangle to a smaller end rectangle, then hides
 * it with single-shot timers some time after the flight ends. Points arrive in global coordinates
 * and are mapped into the parent first. init must create the animation before animation() or
 * animationV2() can fly, while the point overload calls init itself. Balls made by showAnimation
 * delete themselves from hideEvent.
 */
#include "widgets/BallWd.h"

#include "widgets/WidgetsLog.h"

#include <QCursor>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

BallWd::BallWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BallWd"));
    resize(400, 300);
    setWindowTitle(tr("BallWd"));
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

BallWd::~BallWd()
{
    if (m_flight) {
        m_flight->stop();
        delete m_flight;
    }
}

void BallWd::init(QWidget *target)
{
    setGeometry(QRect());
    m_target = target;
    if (!m_flight) {
        // Without a parent, so the destructor decides when it goes: stopped first, never mid-step.
        m_flight = new QPropertyAnimation(this, "geometry");
    }
}

QPoint BallWd::toParent(const QPoint &global) const
{
    const QWidget *parent = parentWidget();
    // A ball without a parent is its own top-level window, whose geometry is already in global
    // coordinates.
    return parent ? parent->mapFromGlobal(global) : global;
}

void BallWd::scheduleHide(int milliseconds)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::hide);
    // Every flight adds a timer. The first to fire hides the ball, and hideEvent then stops and
    // deletes the rest.
    m_hideTimers.append(timer);
    timer->start(milliseconds);
}

void BallWd::flyToTarget(const QPoint &globalStart)
{
    // If init was never called, or the target widget is gone so the guarded pointer reads null,
    // the ball does not fly.
    if (!m_target || !m_flight) {
        qCWarning(lcWidgets) << "[animation] no target to fly to";
        return;
    }
    const QPoint start = toParent(globalStart);
    const QPoint end = toParent(m_target->mapToGlobal(QPoint(10, 10)));
    show();
    m_flight->setDuration(1500);
    // The ball shrinks from 20 x 20 to 3 x 3 over 1500 ms, and the hide at 2100 ms leaves it
    // sitting 600 ms after landing.
    m_flight->setStartValue(QRect(start, QSize(20, 20)));
    m_flight->setEndValue(QRect(end, QSize(3, 3)));
    m_flight->setEasingCurve(QEasingCurve::OutInQuad);
    // A running flight ignores start and takes the new values where it is.
    m_flight->start();
    scheduleHide(2100);
}

void BallWd::animation()
{
    flyToTarget(QCursor::pos());
}

void BallWd::animationV2(const QPoint &startPt)
{
    flyToTarget(startPt);
}

void BallWd::animation(const QPoint &targetPt)
{
    const QPoint start = toParent(QCursor::pos());
    const QPoint end = toParent(targetPt);
    qCDebug(lcWidgets, "[animation] %d, %d, %d, %d", start.x(), start.y(), end.x(), end.y());
    move(start);
    // Called after move, so the empty geometry from init replaces that position until the flight's
    // start value applies. It also clears any target.
    init(nullptr);
    show();
    m_flight->setDuration(1200);
    m_flight->setStartValue(QRect(start, QSize(15, 15)));
    m_flight->setEndValue(QRect(end, QSize(5, 5)));
    m_flight->setEasingCurve(QEasingCurve::OutInSine);
    m_flight->start();
    // The ball lands at 1200 ms and hides 200 ms later.
    scheduleHide(1400);
}

QWidget *BallWd::topWindowParent(QWidget *widget)
{
    for (QWidget *ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<QMainWindow *>(ancestor)) {
            return ancestor;
        }
    }
    return nullptr;
}

BallWd *BallWd::showAnimation(const QPoint &point, QWidget *widget)
{
    QWidget *parent = topWindowParent(widget);
    if (!parent && widget) {
        // The program's windows are not QMainWindows; the widget's own window lets the ball fly over all of it,
        // also to points outside the widget.
        parent = widget->window();
    }
    // With no widget the parent is null, and the ball flies as a top-level window in global
    // coordinates.
    auto *ball = new BallWd(parent);
    ball->m_deleteWhenHidden = true;
    ball->animation(point);
    return ball;
}

void BallWd::hideEvent(QHideEvent *event)
{
    if (m_flight) {
        m_flight->stop();
    }
    for (QTimer *timer : qAsConst(m_hideTimers)) {
        timer->stop();
        timer->deleteLater();
    }
    m_hideTimers.clear();
    QWidget::hideEvent(event);
    if (m_deleteWhenHidden) {
        // Deferred, so the deletion runs after the hide that triggered it has returned.
        deleteLater();
    }
}

void BallWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.setBrush(QColor(255, 0, 0));
    // Taking two pixels off each size keeps the 1 px white outline inside the widget: a 20 x 20
    // ball draws in an 18 x 18 box.
    painter.drawEllipse(QRect(0, 0, width() - 2, height() - 2));
}
