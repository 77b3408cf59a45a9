#pragma once

// The "Check for Updates" dialog, run modally with exec(). With flag 0 it starts a check; with any other flag it
// starts none and closes itself 300 ms after construction. This version says what it does; the update dialogs
// replace it.

#include <QDialog>

class UpgradeChecking final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeChecking)

public:
    explicit UpgradeChecking(int flag, QWidget *parent = nullptr);

    // "Check for Updates" from a menu: while an update downloads, its progress dialog comes to the front and the
    // check dialog closes by itself; otherwise a check runs over parent.
    static void checkForUpdates(QWidget *parent);

    int flag() const { return m_flag; }

private:
    int m_flag;
};
