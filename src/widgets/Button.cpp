#include "widgets/Button.h"

#include <QEvent>

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, &Button::onToggled);
}

void Button::onToggled(bool checked)
{
    emit sToggled(checked);
}

bool Button::event(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        emit sEnable(isEnabled());
    }
    // The push button's own handling stays in the chain, so shortcuts and the disabled state keep working.
    return QPushButton::event(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    emit sFocusOut();
    QPushButton::focusOutEvent(event);
}

void Button::enterEvent(QEvent *event)
{
    if (isEnabled()) {
        emit sEnter();
    }
    QPushButton::enterEvent(event);
}

void Button::leaveEvent(QEvent *event)
{
    if (isEnabled()) {
        emit sLeave();
    }
    QPushButton::leaveEvent(event);
}
