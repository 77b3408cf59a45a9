#pragma once

// A text field that reports focus changes, turns Return and Enter into sEnter (the field itself never sees them)
// and gives up the focus on Escape.

#include <QLineEdit>

class StdLineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StdLineedit(QWidget *parent = nullptr);

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
