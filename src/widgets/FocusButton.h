#pragma once

// A push button that reports getting and losing the keyboard focus.

#include <QPushButton>

class FocusButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FocusButton(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
