/*
 * Swaps among four stored pixmaps on enter, leave and toggle. Entering shows a hover form, and
 * leaving shows a resting form; each is the checked variant only while the button is checkable and
 * checked.
 */
#include "widgets/StdIconHoverButton.h"

#include <QIcon>

StdIconHoverButton::StdIconHoverButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QAbstractButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::showHoverPicture()
{
    setIcon(QIcon(isCheckable() && isChecked() ? m_checkedHover : m_hover));
}

// After any toggle, even one made from code, the hover form is shown until the pointer next
// leaves.
void StdIconHoverButton::onToggled(bool checked)
{
    Q_UNUSED(checked)
    showHoverPicture();
}

void StdIconHoverButton::enterEvent(QEvent *event)
{
    showHoverPicture();
    QPushButton::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent *event)
{
    setIcon(QIcon(isCheckable() && isChecked() ? m_checked : m_normal));
    QPushButton::leaveEvent(event);
}
