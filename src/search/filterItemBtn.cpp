/*
 * Builds one filter chip as an outer widget wrapping a styled inner widget that holds the text
 * label and a close button hidden by default. Colours are set only through style sheets written by
 * applyColours. setChecked picks the look and whether the close button shows, while the hover
 * events preview the selected colours on clickable chips that are not selected. Pressing the chip
 * and pressing its close button both emit sClicked with the stored filter address.
 */
#include "search/filterItemBtn.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace
{
// Colour strings spliced into the style sheets by applyColours; the selected pair also serves as
// the hover look.
const QString kSelectedBackground = QStringLiteral("rgba(28, 141, 252, 1)");
const QString kSelectedText = QStringLiteral("rgba(255, 255, 255, 1)");
const QString kNormalBackground = QStringLiteral("rgba(241, 244, 248, 1)");
const QString kNormalText = QStringLiteral("rgba(92, 92, 92, 1)");
const QString kDisabledText = QStringLiteral("rgba(217, 217, 217, 1)");
} // namespace

filterItemBtn::filterItemBtn(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("filterItemBtnClass"));
    // The height is pinned to 30, while the width follows sizeHint after every text or state
    // change.
    resize(106, 30);
    setMinimumHeight(30);
    setMaximumHeight(30);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_inner = new QWidget(this);
    // applyColours targets this object name in its selector, so the background and rounded corners
    // land on this widget only, not on the label or button inside it.
    m_inner->setObjectName(QStringLiteral("widget"));
    // A plain QWidget paints a style-sheet background only with this attribute set.
    m_inner->setAttribute(Qt::WA_StyledBackground, true);
    outer->addWidget(m_inner);
    auto *layout = new QHBoxLayout(m_inner);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 0, 8, 0);
    m_text = new QLabel(m_inner);
    m_text->setObjectName(QStringLiteral("text"));
    // Plain text, so the chip text is never read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text);
    m_closeBtn = new QPushButton(m_inner);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(12, 12);
    m_closeBtn->setStyleSheet(QStringLiteral("border:0px;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/filter_close.png")));
    m_closeBtn->setIconSize(QSize(12, 12));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    // Only the selected state in setChecked shows the close button.
    m_closeBtn->hide();
    layout->addWidget(m_closeBtn);
    // The close button reports the same filter address as pressing the chip itself.
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { emit sClicked(m_filter); });
    applyColours(kNormalBackground, kNormalText);
}

void filterItemBtn::applyColours(const QString &background, const QString &textColour)
{
    m_inner->setStyleSheet(QStringLiteral("QWidget#widget{background:%1;border-radius:8px}").arg(background));
    m_text->setStyleSheet(QStringLiteral("font-size:12px;color:%1").arg(textColour));
}

void filterItemBtn::setText(const QString &text)
{
    m_text->setText(text);
    // Restores the normal colours but leaves m_checkState as it was.
    applyColours(kNormalBackground, kNormalText);
    resize(sizeHint());
}

QString filterItemBtn::text() const
{
    return m_text->text();
}

void filterItemBtn::setChecked(filterItemBtn::CheckState state)
{
    // Any value other than the first two, for example an integer 5 cast to CheckState, is treated
    // as disabled.
    if (state != ChipSelected && state != ChipNormal) {
        state = ChipDisabled;
    }
    m_checkState = state;
    switch (state) {
    case ChipSelected:
        applyColours(kSelectedBackground, kSelectedText);
        m_closeBtn->show();
        break;
    case ChipNormal:
        applyColours(kNormalBackground, kNormalText);
        m_closeBtn->hide();
        break;
    case ChipDisabled:
        applyColours(kNormalBackground, kDisabledText);
        m_closeBtn->hide();
        // Qt delivers no mouse events to a disabled widget, so a disabled chip emits no sClicked,
        // and m_clickable turns off the hover look.
        setEnabled(false);
        m_clickable = false;
        break;
    }
    // Re-fit the width to the label after the style change.
    resize(sizeHint());
}

void filterItemBtn::mousePressEvent(QMouseEvent *event)
{
    // Emits on every press that reaches the chip, before the base handling.
    emit sClicked(m_filter);
    QWidget::mousePressEvent(event);
}

void filterItemBtn::enterEvent(QEvent *event)
{
    // A selected chip already shows these colours, so only clickable, unselected chips change on
    // hover, and leaveEvent puts the normal colours back.
    if (m_clickable && m_checkState != ChipSelected) {
        applyColours(kSelectedBackground, kSelectedText);
    }
    QWidget::enterEvent(event);
}

void filterItemBtn::leaveEvent(QEvent *event)
{
    if (m_clickable && m_checkState != ChipSelected) {
        applyColours(kNormalBackground, kNormalText);
    }
    QWidget::leaveEvent(event);
}
