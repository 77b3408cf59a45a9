#pragma once

// What the two set-password windows share: a password of the user's own for the account of the last sign-up
// ("register_email"), sent with the session token through the engine wrapper's request operation (again at once
// after transport failures, never after a refusal). On success the pending password notice is cleared, the login
// is remembered where the user chose to remember passwords, the session logs in with the new password and the
// window closes after a short notice. Both close by their close button or Escape.

#include "accountui/AccountForm.h"
#include "dialogs/BaseDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class StdLineedit;

class SetPasswordWindow : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetPasswordWindow)

public:
    ~SetPasswordWindow() override;

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

public slots:
    void onClose();
    void onBeginNetworkLogin(const QString &email, const QString &pwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);

protected:
    // confirm: a second password field that must match the first.
    SetPasswordWindow(QWidget *parent, bool confirm, const char *picture);

    virtual void retranslate() = 0;
    virtual QString successText() const = 0;
    void changeEvent(QEvent *event) override;
    void submit();

    QLabel *m_title = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_emailCaption = nullptr;
    StdLineedit *m_emailEdit = nullptr;
    QLabel *m_emailLabel = nullptr;
    QLabel *m_pwdCaption = nullptr;
    StdLineedit *m_pwdEdit = nullptr;
    QLabel *m_pwdLabel = nullptr;
    QLabel *m_pwd2Caption = nullptr;
    StdLineedit *m_pwd2Edit = nullptr;
    QLabel *m_pwd2Label = nullptr;
    QPushButton *m_submitBtn = nullptr;

private:
    QLabel *failureLine() const { return m_pwd2Label ? m_pwd2Label : m_pwdLabel; }
    void retry();
    void fail(const QString &text);

    int m_requestId = 0;
    QString m_lastEmail;
    QString m_lastPwd;
    AccountForm::Progress m_progress;
};
