#pragma once

// The change-password window of a logged-in user: current password, new password and its confirmation. It checks
// the fields, sends the change through the engine wrapper's request operation (again at once after transport
// failures, never after a refusal), and on success remembers the new password where the user chose to remember
// passwords, logs in again with it and closes after a short notice. Run it with exec(); it always ends rejected.

#include "accountui/AccountForm.h"
#include "dialogs/BaseDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class StdIconHoverButton;
class StdLineedit;

class ChangePasswordWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordWindow)

public:
    explicit ChangePasswordWindow(QWidget *parent = nullptr);
    ~ChangePasswordWindow() override;

signals:
    void sBeginNetworkLogin(QString email, QString pwd, QString newpwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &newpwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void retry();
    void fail(const QString &text);

    StdLineedit *m_pwdEdit = nullptr;
    StdLineedit *m_newPwdEdit = nullptr;
    StdLineedit *m_newPwd2Edit = nullptr;
    QLabel *m_pwdLabel = nullptr;
    QLabel *m_newPwdLabel = nullptr;
    QLabel *m_newPwd2Label = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_pwdCaption = nullptr;
    QLabel *m_newPwdCaption = nullptr;
    QLabel *m_newPwd2Caption = nullptr;
    StdIconHoverButton *m_pwdEye = nullptr;
    QPushButton *m_submitBtn = nullptr;

    int m_requestId = 0;
    QString m_email;
    QString m_pwd;
    QString m_newPwd;
    AccountForm::Progress m_progress;
};
