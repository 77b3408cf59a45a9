#pragma once

// A graphics effect that draws a soft shadow behind one widget: the widget's shape, blurred and filled with the
// shadow colour, under the widget itself.

#include <QColor>
#include <QGraphicsEffect>

class CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    // A pale shadow (blur 20, distance 6) on the widget; the effect belongs to the widget.
    static void showShadow(QWidget *widget);

    void setDistance(double distance);
    double distance() const { return m_distance; }
    void setBlurRadius(double radius);
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color) { m_color = color; }
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};
