/*
 * Emits the focus signals before the push button's own focus handling runs.
 */
#include "widgets/FocusButton.h"

FocusButton::FocusButton(QWidget *parent)
    : QPushButton(parent)
{
}

void FocusButton::focusInEvent(QFocusEvent *event)
{
    emit sFocus();
    QPushButton::focusInEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent *event)
{
    emit sUnfocus();
    QPushButton::focusOutEvent(event);
}
