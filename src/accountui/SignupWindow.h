#pragma once

// The sign-up window. Run modally with exec(); the caller reads its result fields afterwards. This version only says
// which window it is; the account windows' own work replaces it.

#include <QDialog>
#include <QString>

class SignupWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupWindow)

public:
    explicit SignupWindow(QWidget *parent = nullptr);

    // Set when the window was left through its log-in link; the e-mail of the account it registered.
    bool m_bToLogin = false;
    QString m_signupEmail;
};
