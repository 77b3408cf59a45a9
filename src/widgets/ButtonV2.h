#pragma once

// A Button painted as a rounded rectangle with a one-pixel border and a fill that changes under the pointer. It
// clicks on the mouse press; the release does nothing.

#include "widgets/Button.h"

#include <QColor>

class ButtonV2 : public Button
{
    Q_OBJECT

public:
    explicit ButtonV2(QWidget *parent = nullptr);

    // The hover fill, then the normal fill, which becomes the current one at once.
    void setBgColor(const QColor &hover, const QColor &normal);
    // Stored only; they show at the next repaint.
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    void setRadius(int radius) { m_radius = radius; }

    QColor currentFill() const { return m_currentColor; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::transparent;
    QColor m_hoverColor = Qt::transparent;
    QColor m_normalColor = Qt::transparent;
    QColor m_currentColor = Qt::transparent;
    int m_radius = 0;
};
