#pragma once

// The forgotten-password window. Run modally with exec(); the caller reads its result fields afterwards. This version
// only says which window it is; the account windows' own work replaces it.

#include <QDialog>
#include <QString>

class ForgetpwdWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ForgetpwdWindow)

public:
    explicit ForgetpwdWindow(QWidget *parent = nullptr);

    // Set when the window was left through its back-to-login link.
    bool m_returnToLogin = false;
};
