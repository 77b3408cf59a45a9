#pragma once

// A delete confirmation laid over the whole main window: a white box with a message, Delete on the left and
// Cancel on the right, on a transparent cover that blocks the window. It answers through the dialog result and
// through sClicked, which every way of closing it emits (Escape answers false like Cancel), so an owner waiting
// for the signal is never left waiting.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class DeleteMessageBox : public QDialog
{
    Q_OBJECT

public:
    DeleteMessageBox(const QString &message, QWidget *parent = nullptr);

    // Runs a box centred on the main window; true when Delete was pressed.
    static bool show(const QString &message, QWidget *parent);

    void done(int result) override;

signals:
    // Emitted after the box has been accepted (true) or rejected (false).
    void sClicked(bool ok);

private:
    QFrame *m_frame;
    QLabel *m_title;
    QPushButton *m_cancelBtn;
    QPushButton *m_deleteBtn;
};
