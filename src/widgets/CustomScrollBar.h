#pragma once

// The vertical scroll bar of the download lists. Besides scrolling it tells its list, one tick per pass of the
// event loop, that the slider is being dragged, so the list can notice the user holding the slider at an end of
// its range, which a plain scroll bar never reports. GUI thread only.

#include <QPoint>
#include <QScrollBar>

class QTimer;

class CustomScrollBar final : public QScrollBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomScrollBar)

public:
    explicit CustomScrollBar(QWidget *parent = nullptr);

    bool isActiveTimer() const;

signals:
    void sSliderMoving();
    void visibilityChanged(bool isVisible);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPos;
    QTimer *m_repeatTimer;
};
