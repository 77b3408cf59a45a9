/*
 * Moves the window by the cursor's offset from the press point while a drag runs from press to
 * release. Every handler returns early when m_backgroundTrans is set.
 */
#include "dialogs/DraggableWebDialog.h"

#include <QMouseEvent>

DraggableWebDialog::DraggableWebDialog(QWidget *parent)
    : QDialog(parent)
{
}

void DraggableWebDialog::mousePressEvent(QMouseEvent *event)
{
    if (m_backgroundTrans) {
        return;
    }
    m_pressPos = event->pos();
    m_dragging = true;
}

void DraggableWebDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_backgroundTrans || !m_dragging) {
        return;
    }
    // pos() is window-local, so adding its change since the press keeps the pressed point under
    // the cursor.
    move(event->pos() + pos() - m_pressPos);
}

void DraggableWebDialog::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_backgroundTrans) {
        return;
    }
    m_dragging = false;
}
