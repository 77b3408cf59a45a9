#pragma once

// A text field that reports getting and losing the focus and every mouse release over it.

#include <QLineEdit>

class FocusLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FocusLineEdit(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
