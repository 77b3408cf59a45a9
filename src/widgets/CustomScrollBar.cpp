/*
 * A press records its position and arms dragging. A later move to another height starts a
 * zero-interval timer, whose ticks come out as sSliderMoving. The release stops the timer, and
 * showing and hiding come out as visibilityChanged.
 */
#include "widgets/CustomScrollBar.h"

#include <QMouseEvent>
#include <QTimer>

CustomScrollBar::CustomScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
    , m_repeatTimer(new QTimer(this))
{
    // Every pass of the event loop while a drag lasts: the list asks for one more row per arrival at an end.
    m_repeatTimer->setInterval(0);
    connect(m_repeatTimer, &QTimer::timeout, this, &CustomScrollBar::sSliderMoving);
    setRange(0, 10000);
}

bool CustomScrollBar::isActiveTimer() const
{
    return m_repeatTimer->isActive();
}

void CustomScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->localPos().toPoint();
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void CustomScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    m_repeatTimer->stop();
    QScrollBar::mouseReleaseEvent(event);
}

void CustomScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    // Only a move while the button is held, to a different height than the press, starts the
    // timer, and only when it is not already running; a press alone never does.
    if (m_pressed && event->localPos().toPoint().y() != m_pressPos.y() && !m_repeatTimer->isActive()) {
        m_repeatTimer->start();
    }
    QScrollBar::mouseMoveEvent(event);
}

void CustomScrollBar::showEvent(QShowEvent *event)
{
    emit visibilityChanged(true);
    QScrollBar::showEvent(event);
}

void CustomScrollBar::hideEvent(QHideEvent *event)
{
    QScrollBar::hideEvent(event);
    // Sent after the base handling, so receivers already see the bar hidden.
    emit visibilityChanged(false);
}
