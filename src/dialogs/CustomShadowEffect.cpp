/*
 * Paints a blurred, tinted copy of the widget's shape under the widget itself. The distance and
 * blur setters call updateBoundingRect, so Qt reserves the larger painting area before the next
 * draw.
 */
#include "dialogs/CustomShadowEffect.h"

#include <QPainter>
#include <QWidget>

// Qt's own blur, the one QGraphicsBlurEffect uses; exported by the widgets library.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

// The effect is parented to the widget. setGraphicsEffect replaces any effect the widget already
// had.
void CustomShadowEffect::showShadow(QWidget *widget)
{
    auto *effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // Grows the rect by distance plus blur on every side; with the showShadow values 6 and 20,
    // that is 26 pixels. united keeps at least the original rect.
    const double grow = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-grow, -grow, grow, grow));
}

void CustomShadowEffect::draw(QPainter *painter)
{
    // With no spread and no blur there is no shadow to draw, so the widget is painted unchanged.
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull()) {
        return;
    }
    const QTransform saved = painter->worldTransform();
    // The source pixmap and its offset are in device coordinates, so the world transform is
    // cleared while drawing and restored at the end.
    painter->setWorldTransform(QTransform());

    const int d = int(m_distance);
    // Draws the source stretched over d extra pixels on each side, from -d,-d, into an image 2·d
    // larger. With d = 6, a 100 by 40 source goes into a 112 by 52 image.
    const QSize size(source.width() + 2 * d, source.height() + 2 * d);
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(0);
    {
        QPainter shapePainter(&shape);
        shapePainter.setCompositionMode(QPainter::CompositionMode_Source);
        shapePainter.drawPixmap(QRect(-d, -d, size.width(), size.height()), source);
    }
    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter blurPainter(&blurred);
        // Only the alpha channel is blurred, giving a soft mask of the shape.
        qt_blurImage(&blurPainter, shape, m_blurRadius, false, true);
    }
    {
        QPainter tint(&blurred);
        // SourceIn keeps the blurred alpha and replaces the colour with m_color. The shadow is
        // drawn first and the widget over it.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(blurred.rect(), m_color);
    }
    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(saved);
}
