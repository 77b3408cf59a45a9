#pragma once

// Tells the user that the desktop could not open an address or a file (no browser, mail program or player is set up
// for it, or no desktop runs at all), and shows the address or path ready to copy, so they can open it themselves.
// The notice is not modal: nothing waits for it, and it goes when closed.
//
// Threads: GUI thread only.

#include <QDialog>
#include <QString>

class QLineEdit;

class HandOffFailedNotice final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HandOffFailedNotice)

public:
    HandOffFailedNotice(const QString &target, QWidget *parent);

    QString target() const;

    // Shows a notice for the target over the window the user works in.
    static HandOffFailedNotice *show(const QString &target);
    // Makes every failed hand-off of the desktop helpers show a notice; called once at start-up.
    static void install();

private:
    void copyTarget();

    QLineEdit *m_target = nullptr;
};
