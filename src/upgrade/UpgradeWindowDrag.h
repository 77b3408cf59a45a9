#pragma once

// Moving a frameless update window by dragging it anywhere with the left button, as every window of the update
// road allows: the window's mouse handlers hand their events here and then go on to the base handling.

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

class UpgradeWindowDrag
{
public:
    void press(QWidget *window, QMouseEvent *event)
    {
        if (event->button() == Qt::LeftButton && !window->isMaximized() && !m_dragging) {
            m_dragging = true;
            m_offset = event->globalPos() - window->pos();
        }
    }

    void move(QWidget *window, QMouseEvent *event)
    {
        if (m_dragging && (event->buttons() & Qt::LeftButton)) {
            window->move(event->globalPos() - m_offset);
        }
    }

    void release() { m_dragging = false; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};
