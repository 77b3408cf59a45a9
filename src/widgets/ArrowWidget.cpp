/*
 * Paints a rounded blue body plus a triangle on one of four sides, with a centred label laid out
 * inside the body. Visibility runs through the overridden setVisible, so show(), hide() and
 * close() all pass through it. It combines the owner's show state, a click-away flag and a
 * single-shot close timer.
 */
#include "widgets/ArrowWidget.h"

#include "common/QssSettings.h"
#include "config/AppColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

ArrowWidget::ArrowWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_layout(new QHBoxLayout(this))
    , m_closeTimer(new QTimer(this))
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Frameless and translucent, so only the painted path shows and no window rectangle is drawn
    // around it.
    setAttribute(Qt::WA_TranslucentBackground);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(AppColor::Instance()->appButtonText()));
    m_layout->setSpacing(0);
    // The 15 px sides match the gap paintEvent leaves around the body. The top 25 is that 15 plus
    // the default triangle height of 10, which is where the body starts.
    m_layout->setContentsMargins(15, 25, 15, 15);
    m_layout->addWidget(m_label);
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(3000);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

void ArrowWidget::setText(const QString &text)
{
    m_label->setText(text);
}

QString ArrowWidget::text() const
{
    return m_label->text();
}

void ArrowWidget::setTextStyle(const QString &sheet)
{
    m_label->setStyleSheet(sheet);
}

void ArrowWidget::setDerection(Derection direction)
{
    m_direction = direction;
}

void ArrowWidget::setStartPos(int position)
{
    m_startPos = position;
}

void ArrowWidget::setTriangleInfo(int width, int height)
{
    m_triangleWidth = width;
    m_triangleHeight = height;
}

void ArrowWidget::setRadius(int radius)
{
    m_radius = radius;
}

void ArrowWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left + 15, top + 25, right + 15, bottom + 15);
}

void ArrowWidget::setTimerClose(bool closeOnTimer)
{
    m_closeOnTimer = closeOnTimer;
}

void ArrowWidget::setShowState(bool show)
{
    m_showState = show;
    if (show) {
        m_closedByClick = false;
    }
}

void ArrowWidget::setVisible(bool visible)
{
    // A clicked-away bubble is forced hidden even when show() is called.
    if (!visible || m_closedByClick) {
        // A hidden bubble has no close pending, so a later show gets its full 3000 ms.
        m_closeTimer->stop();
        QWidget::setVisible(false);
        return;
    }
    // Asked to show, the widget still stays hidden unless setShowState(true) was given. Every show
    // restarts the 3000 ms count.
    QWidget::setVisible(m_showState);
    if (m_showState && m_closeOnTimer) {
        m_closeTimer->start();
    }
}

void ArrowWidget::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_closedByClick = true;
    close();
}

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    const int s = m_startPos;
    const int aw = m_triangleWidth;
    const int ah = m_triangleHeight;
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    string_to_rgba(QStringLiteral("rgba(28, 141, 252, 1)"), r, g, b, a);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(r, g, b));

    QPainterPath path;
    // Winding fill makes the triangle and the body one solid shape. Odd-even fill would leave a
    // hole where they overlap.
    path.setFillRule(Qt::WindingFill);
    // The body sits 15 px in from each side and is pushed down by the triangle height: a 200 x 100
    // widget with height 10 gives a rectangle at (15, 25), 170 x 60.
    path.addRoundedRect(QRectF(15, 15 + ah, w - 30, h - ah - 30), m_radius, m_radius);
    QPolygonF arrow;
    switch (m_direction) {
    case Left:
        // Left and right arrows sit at fixed heights near the top and ignore the start position.
        // With the default width 15 the tip is at y 55, that is 15 / 2 = 7 plus 48.
        arrow << QPointF(ah + 3, 43) << QPointF(8, aw / 2 + 48) << QPointF(ah + 3, aw + 39);
        break;
    case Right:
        arrow << QPointF(w - 15, 40) << QPointF(w - 15 + ah, aw / 2 + 48) << QPointF(w - 15, aw + 39);
        break;
    case Top:
        // Only the top and bottom arrows start at m_startPos. The top one rises from the body's
        // top edge to y 15.
        arrow << QPointF(s, ah + 15) << QPointF(s + aw / 2, 15) << QPointF(s + aw, ah + 15);
        break;
    case Bottom:
        // The bottom arrow hangs from a fixed y of 65, not from the widget's height.
        arrow << QPointF(s, 65) << QPointF(s + aw / 2, ah + 65) << QPointF(s + aw, 65);
        break;
    }
    path.addPolygon(arrow);
    path.closeSubpath();
    painter.drawPath(path);
}
