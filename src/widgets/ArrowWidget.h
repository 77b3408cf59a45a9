#pragma once

// A blue painted speech bubble with an arrow on one side and a text, placed inside a page by its owner. Its owner
// allows showing with setShowState; a shown bubble closes after 3000 ms (unless told not to) or on a click, and a
// bubble clicked away stays hidden until showing is allowed again.

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QTimer;

class ArrowWidget : public QWidget
{
    Q_OBJECT

public:
    enum Derection {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    explicit ArrowWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setTextStyle(const QString &sheet);
    void setDerection(Derection direction);
    Derection derection() const { return m_direction; }
    void setStartPos(int position);
    void setTriangleInfo(int width, int height);
    void setRadius(int radius);
    // The given margins plus the bubble's own 15, 25, 15, 15.
    void setContentsMargins(int left, int top, int right, int bottom);
    void setTimerClose(bool closeOnTimer);
    // True also forgets an earlier click-away.
    void setShowState(bool show);

    QLabel *textLabel() const { return m_label; }

public slots:
    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_closedByClick = false;
    bool m_showState = false;
    int m_startPos = 50;
    int m_triangleWidth = 15;
    int m_triangleHeight = 10;
    int m_radius = 15;
    // Its one user points it right; a default keeps a paint before setDerection well defined.
    Derection m_direction = Right;
    QLabel *m_label;
    QHBoxLayout *m_layout;
    bool m_closeOnTimer = true;
    QTimer *m_closeTimer;
};
