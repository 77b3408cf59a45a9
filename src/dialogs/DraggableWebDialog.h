#pragma once

// What the two frameless web-page dialogs share as windows: a press anywhere on them drags them, unless the page
// they show has a see-through background (then the window stays put).

#include <QDialog>
#include <QPoint>

class DraggableWebDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DraggableWebDialog(QWidget *parent = nullptr);

    bool isDragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Set by each loadUrl: a see-through page is never dragged.
    bool m_backgroundTrans = false;

private:
    QPoint m_pressPos;
    bool m_dragging = false;
};
