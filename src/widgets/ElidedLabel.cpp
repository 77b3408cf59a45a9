/*
 * Keeps the whole text apart from what QLabel shows. The shown part is cut to the current width
 * again after each new text, resize, font change or style change, while the size hints report the
 * whole width.
 */
#include "widgets/ElidedLabel.h"

#include <QEvent>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    updateGeometry();
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    size.setWidth(fontMetrics().horizontalAdvance(m_fullText) + 2 * margin() + margins.left() + margins.right());
    return size;
}

QSize ElidedLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    // Never wider than the base minimum, so the label can shrink to a lone ellipsis.
    size.setWidth(qMin(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin()));
    return size;
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        elide();
    }
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(room, 0));
    if (text() != shown) {
        QLabel::setText(shown);
    }
    // The tip is cleared whenever the whole text fits, so only a cut label offers one.
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}
