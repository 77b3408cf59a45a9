#include "widgets/ButtonV2.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

ButtonV2::ButtonV2(QWidget *parent)
    : Button(parent)
{
}

void ButtonV2::setBgColor(const QColor &hover, const QColor &normal)
{
    m_hoverColor = hover;
    m_normalColor = normal;
    m_currentColor = normal;
    update();
}

void ButtonV2::mousePressEvent(QMouseEvent *event)
{
    // The press is the click; the push button never sees it, so its release cannot click a second time.
    Q_UNUSED(event)
    emit clicked(false);
}

void ButtonV2::enterEvent(QEvent *event)
{
    // Unlike Button, the painted button answers the pointer whether or not it is enabled.
    emit sEnter();
    m_currentColor = m_hoverColor;
    update();
    QWidget::enterEvent(event);
}

void ButtonV2::leaveEvent(QEvent *event)
{
    emit sLeave();
    m_currentColor = m_normalColor;
    update();
    QWidget::leaveEvent(event);
}

void ButtonV2::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF box = QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius, Qt::AbsoluteSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_currentColor);
    painter.drawPath(path);
    painter.setPen(QPen(m_borderColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}
