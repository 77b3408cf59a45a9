#pragma once

// The green success notice: placed in a caller's rectangle, closed by itself after its time-out (2500 ms unless
// told otherwise) and then deleted. Every show() makes a new notice; a modal one returns when it has closed.

#include <QDialog>
#include <QFont>
#include <QRect>

class QLabel;

class AutoCloseMessageBox : public QDialog
{
    Q_OBJECT

public:
    // A time-out of 0 means 2500 ms; the timer runs from construction.
    AutoCloseMessageBox(QWidget *parent, int timeoutMs);

    // The text's width in the label's font plus 68; the notice's size follows its layout.
    int setMsgText(const QString &text);

    // area is in global coordinates; elideWidth 0 keeps the text whole; alignLeft puts the notice's left edge on
    // the area's, else it is centred.
    static void show(const QString &text,
        const QRect &area,
        QWidget *parent,
        int elideWidth = 0,
        int timeoutMs = 0,
        bool alignLeft = false,
        bool modal = true);
    // The text label's font, for callers that measure or elide a text themselves.
    static QFont textFont();

    QLabel *textLabel() const { return m_msgText; }

private:
    QLabel *m_msgText;
};
