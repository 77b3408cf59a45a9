/*
 * Shows a rounded bubble with a small pointer next to a target widget, holding a label and an
 * optional close button in one row. Without the close button it works as a hover tip. An event
 * filter on the target shows and positions it on Enter and hides it on Leave, and entering the
 * bubble itself counts as leaving the target. With the close button it stays until clicked, then
 * hides and emits sTipResult. paintEvent and getShowMove read the same direction and position
 * fraction, so the drawn pointer lines up with where the bubble was placed.
 */
#include "widgets/BubbleTipsWidget.h"

#include "widgets/ShellSurface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

BubbleTipsWidget::BubbleTipsWidget(QWidget *parent, bool closeButton)
    : QWidget(parent)
    , m_showClose(closeButton)
    , m_label(new QLabel(this))
    , m_closeBtn(new QPushButton(this))
    , m_layout(new QHBoxLayout(this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager only the bubble's body is kept (paintEvent squares it), not its pointer.
    ShellSurface::follow(
        this, this, [this] { return rect().adjusted(10, 10, -10, -10); }, QColor(Qt::transparent));
    // The close button calls hide, not close, so the bubble survives the click and can be shown
    // again. Only a close() deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_label->setObjectName(QStringLiteral("bubbleText"));
    m_label->setStyleSheet(
        QStringLiteral("color: #FFFFFF;font-size: 12px;line-height: 20px;text-align: left;font-weight: 400;"));
    m_layout->addWidget(m_label);
    m_closeBtn->setObjectName(QStringLiteral("bubbleClose"));
    setBubbleButtonStyle(m_closeBtn, m_layout, QSize(16, 16));
    // A shown close button also switches off the hover behaviour in eventFilter.
    m_closeBtn->setVisible(m_showClose);
    applyMargins(8);
    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        hide();
        emit sTipResult();
    });
}

void BubbleTipsWidget::applyMargins(int right)
{
    // With the close button the right margin is fixed at 4 and the given one is ignored. The
    // bottom margin repeats the top.
    m_layout->setContentsMargins(m_leftMargin, m_topMargin, m_showClose ? 4 : right, m_topMargin);
}

void BubbleTipsWidget::setObjectTip(QWidget *target)
{
    m_target = target;
    if (target) {
        target->installEventFilter(this);
    }
}

void BubbleTipsWidget::setDirect(ENDIRECT direction, double position)
{
    m_direction = direction;
    m_arrowPosition = position;
}

void BubbleTipsWidget::setContent(const QString &text, const QColor &color, bool wordWrap)
{
    m_label->setText(text);
    m_label->setWordWrap(wordWrap);
    // Only red, green and blue go into the sheet, so the colour's alpha is dropped. The sheet
    // replaces any set before.
    m_label->setStyleSheet(QStringLiteral("background-color:transparent;color: rgb(%1, %2, %3);font-size: 12px;"
                                          "line-height: 18px; text-align: left;")
                               .arg(color.red())
                               .arg(color.green())
                               .arg(color.blue()));
}

void BubbleTipsWidget::setContent(const QString &richText, const QString &sheet)
{
    // The plain-text overload never sets the format back, so a label once switched to rich text
    // stays that way.
    m_label->setTextFormat(Qt::RichText);
    m_label->setText(richText);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(sheet);
}

void BubbleTipsWidget::setContentFont(const QFont &font)
{
    m_label->setFont(font);
}

void BubbleTipsWidget::setFixWidth(int width)
{
    m_label->setFixedWidth(width);
    m_label->setWordWrap(true);
}

void BubbleTipsWidget::setAlignment(Qt::Alignment alignment)
{
    m_label->setAlignment(alignment);
}

void BubbleTipsWidget::setBackColor(int r, int g, int b, int a)
{
    const auto inRange = [](int value) { return value >= 0 && value <= 255; };
    // Any channel outside 0 to 255 makes the whole colour invalid; nothing is clamped.
    m_color = inRange(r) && inRange(g) && inRange(b) && inRange(a) ? QColor(r, g, b, a) : QColor();
    // Rebuilt so the close button's background follows the new colour, keeping its current size.
    setBubbleButtonStyle(m_closeBtn, m_layout, m_closeBtn->size());
    update();
}

void BubbleTipsWidget::setLeftTopMargin(int left, int top, int right)
{
    m_leftMargin = left;
    m_topMargin = top;
    applyMargins(right);
}

void BubbleTipsWidget::setBubbleButtonStyle(QPushButton *button, QHBoxLayout *layout, const QSize &size)
{
    button->setFixedSize(size);
    QPixmap glyph = QPixmap(QStringLiteral(":/image/nav_close@2x.png"))
                        .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!glyph.isNull()) {
        QPainter painter(&glyph);
        // SourceIn keeps the glyph's alpha and replaces its colour with grey. A missing image
        // stays null and gives an empty icon.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(glyph.rect(), QColor(QStringLiteral("#9C9C9C")));
    }
    button->setIcon(QIcon(glyph));
    // An invalid colour gives 0 for all four channels.
    const bool valid = m_color.isValid();
    button->setStyleSheet(QStringLiteral("QPushButton{background-color: rgba(%1, %2, %3, %4); border-radius:2px; }")
                              .arg(valid ? m_color.red() : 0)
                              .arg(valid ? m_color.green() : 0)
                              .arg(valid ? m_color.blue() : 0)
                              .arg(valid ? m_color.alpha() : 0));
    // This runs again on every colour change, and the check keeps the button from being added to
    // the row twice.
    if (layout->indexOf(button) < 0) {
        layout->addWidget(button);
    }
}

void BubbleTipsWidget::getShowMove()
{
    if (!m_target) {
        return;
    }
    // Shown first so that the layout has sized the bubble before its width and height are read.
    show();
    const QWidget *targetParent = m_target->parentWidget();
    // This is the target's top-left in global coordinates, the space in which a top-level bubble
    // is moved.
    const QPoint a = targetParent ? targetParent->mapToGlobal(m_target->pos()) : m_target->pos();
    const int tw = m_target->width();
    const int th = m_target->height();
    const int bw = width();
    const int bh = height();
    const double r = m_arrowPosition;
    int x = 0;
    int y = 0;
    switch (m_direction) {
    case ENDIRECT_RIGHT:
        x = a.x() + tw;
        // th / 2 is integer division, so a 31 px tall target counts as 15 before the fraction
        // scales it.
        y = int(a.y() - r * (th / 2));
        break;
    case ENDIRECT_BOTTOM:
        // Centres the pointer on the target. With the target at x 100 and 80 wide, a bubble 120
        // wide and fraction 0.5, this gives x = 100 + 40 - 60 = 80. The pointer then falls at 80 +
        // 60 = 140, the target's middle.
        x = int(tw / 2 + a.x() - bw * r);
        y = a.y() + th;
        break;
    case ENDIRECT_LEFT:
        x = a.x() - bw;
        y = int(a.y() - r * (th / 2));
        break;
    // Any other direction, top included, places the bubble directly above the target.
    default:
        x = int(tw / 2 + a.x() - bw * r);
        y = a.y() - bh;
        break;
    }
    move(x, y);
    update();
}

bool BubbleTipsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && !m_showClose) {
        if (event->type() == QEvent::Enter) {
            getShowMove();
        } else if (event->type() == QEvent::Leave) {
            hide();
        }
    }
    // The filter never consumes the event, so the target still gets its own Enter and Leave.
    return QWidget::eventFilter(watched, event);
}

void BubbleTipsWidget::enterEvent(QEvent *event)
{
    // The pointer moved from the target onto the bubble: the target counts as left.
    if (m_target) {
        QEvent leave(QEvent::Leave);
        // The synthetic Leave passes through this widget's filter, which hides the bubble when
        // there is no close button.
        QCoreApplication::sendEvent(m_target, &leave);
    }
    QWidget::enterEvent(event);
}

void BubbleTipsWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const double w = width();
    const double h = height();
    const double r = m_arrowPosition;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const double radius = ShellSurface::composited() ? m_radius : 0;
    // The 10 px left free on each side is where the pointer is drawn.
    painter.drawRoundedRect(QRectF(10, 10, w - 20, h - 20), radius, radius);

    QPolygonF arrow;
    switch (m_direction) {
    case ENDIRECT_RIGHT:
        // The pointer sits on the side facing the target. For a bubble to the target's right, it
        // points left from x 10 to x 6, 8 px tall, centred at the height fraction.
        arrow << QPointF(10, h * r - 4) << QPointF(6, h * r) << QPointF(10, h * r + 4);
        break;
    case ENDIRECT_BOTTOM:
        arrow << QPointF(w * r - 4, 10) << QPointF(w * r, 6) << QPointF(w * r + 4, 10);
        break;
    case ENDIRECT_LEFT:
        arrow << QPointF(w - 10, h * r - 4) << QPointF(w - 4, h * r) << QPointF(w - 10, h * r + 4);
        break;
    case ENDIRECT_TOP:
        arrow << QPointF(w * r - 4, h - 10) << QPointF(w * r, h - 4) << QPointF(w * r + 4, h - 10);
        break;
    }
    // A direction value outside the four cases leaves the polygon empty, so only the body is
    // drawn.
    if (!arrow.isEmpty()) {
        painter.drawPolygon(arrow, Qt::OddEvenFill);
    }
}
