#pragma once

// An icon button with pictures for idle, hover, pressed and disabled, and a round notification dot near its
// top-right corner in the edition's badge colour.

#include <QPixmap>
#include <QPushButton>

class IconRedPointButton : public QPushButton
{
    Q_OBJECT

public:
    explicit IconRedPointButton(QWidget *parent = nullptr);

    // Stored only; the shown icon changes at the next event that picks that picture.
    void setNormalIcon(const QPixmap &pixmap) { m_normal = pixmap; }
    void setHoverIcon(const QPixmap &pixmap) { m_hover = pixmap; }
    void setDisableIcon(const QPixmap &pixmap) { m_disabled = pixmap; }
    void setClickedIcon(const QPixmap &pixmap) { m_pressed = pixmap; }

    // rect gives only the dot's size: the dot always sits 12 pixels left of the right edge, 4 below the top.
    void showRedPoint(bool show, const QRect &rect);

    QWidget *redPoint() const { return m_redPoint; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPicture(const QPixmap &pixmap);

    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_disabled;
    QPixmap m_pressed;
    QPixmap m_remembered;
    QWidget *m_redPoint;
    int m_redPointX = 99;
};
