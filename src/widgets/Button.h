#pragma once

// A push button that reports pointer, focus, toggle and enabled changes as parameterless signals, so owners need
// no event filter. The base of ButtonV2.

#include <QPushButton>

class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);

signals:
    void sToggled(bool checked);
    // Only while the button is enabled.
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sEnable(bool enabled);

public slots:
    void onToggled(bool checked);

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
