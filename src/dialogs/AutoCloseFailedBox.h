#pragma once

// The red failure notice: centred in a caller's rectangle, closed by itself after 2500 ms and then deleted.

#include <QDialog>
#include <QRect>

class QLabel;

class AutoCloseFailedBox : public QDialog
{
    Q_OBJECT

public:
    explicit AutoCloseFailedBox(QWidget *parent);

    // The text's width in the label's font plus 68.
    int setMsgText(const QString &text);

    static void show(const QString &text, const QRect &area, QWidget *parent, bool modal = true);

    QLabel *textLabel() const { return m_msgText; }

private:
    QLabel *m_msgText;
};
