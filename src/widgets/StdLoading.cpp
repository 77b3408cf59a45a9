/*
 * Paints a ring of dots and advances it on every paint. A QTimer drives the repaints, and it runs
 * only while m_running is set and the widget is visible. start and showEvent both start it; stop
 * and hideEvent both stop it, but only stop clears m_running. Positions and radii come from
 * caculate at each resize, and paintEvent only reads them, so nothing is drawn before the first
 * resize.
 */
#include "widgets/StdLoading.h"

#include "common/QssSettings.h"

#include <QPainter>
#include <QTimer>
#include <QtMath>

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
    , m_dotColor(rgba_to_qcolor(QStringLiteral("rgba(28, 141, 252, 1)")))
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &StdLoading::refresh);
}

void StdLoading::start()
{
    m_running = true;
    // The interval is read at each start, so a changed m_interval takes effect at the next start
    // or show.
    m_timer->setInterval(m_interval);
    if (isVisible()) {
        m_timer->start();
    }
}

void StdLoading::stop()
{
    m_running = false;
    m_timer->stop();
}

bool StdLoading::isTimerActive() const
{
    return m_timer->isActive();
}

void StdLoading::refresh()
{
    // repaint paints at once instead of queueing. Every paint, from the timer or from an expose,
    // moves the head one place.
    repaint();
}

void StdLoading::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_running) {
        m_timer->start(m_interval);
    }
}

void StdLoading::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void StdLoading::caculate()
{
    m_side = qMin(width(), height());
    const float half = m_side * 0.5f;
    // Keeps the largest dot inside the square with 1 px to spare: a 40 px side with the default 8
    // px maximum gives 20 - 4 - 1 = 15.
    m_ringRadius = half - m_maxDiameter * 0.5f - 1;
    m_dotCount = 8;
    m_radii.clear();
    m_centers.clear();
    // With the default diameters 8 and 3, each step shrinks the radius by (8-3)/7/2 ≈ 0.357, so
    // the radii run from 4.0 down to 1.5.
    const float step = (m_maxDiameter - m_minDiameter) / 7 * 0.5f;
    for (int i = 0; i < 8; ++i) {
        m_radii.append(m_maxDiameter * 0.5f - step * i);
        // Negative angles with y subtracted go clockwise on screen: i = 1 sits at lower right.
        const double angle = qDegreesToRadians(-45.0 * i);
        m_centers.append(QPointF(half + m_ringRadius * qCos(angle), half - m_ringRadius * qSin(angle)));
    }
}

void StdLoading::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    caculate();
}

void StdLoading::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    // The lists hold one entry per position after a resize and none before it; a dot count set above their size
    // (or a paint before any resize) must not read past them.
    const int count = qMin(m_dotCount, m_centers.size());
    if (count > 0) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(QBrush(m_dotColor, Qt::SolidPattern));
        for (int i = 0; i < count; ++i) {
            painter.setPen(m_dotColor);
            // At counter 0, dot 0 gets radii[0], the largest, and dot 1 gets radii[7], the
            // smallest. At counter 1 the largest moves to dot 1, so the head walks clockwise while
            // the dots behind it shrink counter-clockwise.
            const float r = m_radii.at((m_counter + count - i) % count);
            const QPointF centre = m_centers.at(i);
            painter.drawEllipse(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
        }
    }
    ++m_counter;
}
