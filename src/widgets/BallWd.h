#pragma once

// A small red ball that flies across a window to show where something went (a new download to the downloading
// menu entry, a track to the play queue). It is a child of the window it flies over; a geometry animation moves
// and shrinks it, and it hides itself shortly after landing. Hiding it, by its timer or otherwise, stops the
// flight and every pending hide.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

class BallWd : public QWidget
{
    Q_OBJECT

public:
    explicit BallWd(QWidget *parent = nullptr);
    ~BallWd() override;

    // Empty geometry, the target of animation() and animationV2(), and the flight when it does not exist yet.
    void init(QWidget *target);

    // A new ball over the window that holds the widget, flying from the pointer to the point; it deletes itself
    // once it has landed and hidden.
    static BallWd *showAnimation(const QPoint &point, QWidget *widget);
    // The nearest ancestor of the widget that is a QMainWindow; null when there is none.
    static QWidget *topWindowParent(QWidget *widget);

    QPropertyAnimation *flight() const { return m_flight; }
    QWidget *target() const { return m_target; }

public slots:
    // From the pointer to the target's point (10, 10).
    void animation();
    // From a global start point to the target's point (10, 10).
    void animationV2(const QPoint &startPt);
    // From the pointer to a global point.
    void animation(const QPoint &targetPt);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPoint toParent(const QPoint &global) const;
    void flyToTarget(const QPoint &globalStart);
    void scheduleHide(int milliseconds);

    QPointer<QWidget> m_target;
    QPropertyAnimation *m_flight = nullptr;
    QList<QTimer *> m_hideTimers;
    bool m_deleteWhenHidden = false;
};
