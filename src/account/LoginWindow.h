#pragma once

// The login window. Run modally with exec(); the caller reads its result fields afterwards. This version only says
// which window it is; the account windows' own work replaces it.

#include <QDialog>
#include <QString>

class LoginWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginWindow)

public:
    explicit LoginWindow(QWidget *parent = nullptr);

    void setEmail(const QString &email) { m_email = email; }
    QString email() const { return m_email; }

    // Set when the window was left through its forgotten-password or its sign-up link.
    bool m_bToForgetPwd = false;
    bool m_bToSignup = false;

private:
    QString m_email;
};
