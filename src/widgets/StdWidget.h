#pragma once

// A container that reports the pointer entering and leaving it, losing the focus and mouse releases over it.

#include <QWidget>

class StdWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StdWidget(QWidget *parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
