#pragma once

// The sign-up window: e-mail, password and user name. It checks each field, asks the service whether the e-mail
// may be registered, posts the registration through the engine wrapper's request operation (again at once after a
// transport failure), reports every readable answer to analytics, and on success hands the new token to the
// account session and closes. Run it with exec(); it always ends rejected, and the opener reads m_bToLogin and
// m_signupEmail afterwards.

#include "accountui/AccountForm.h"
#include "dialogs/BaseDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class StdIconHoverButton;
class StdLineedit;

class SignupWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupWindow)

public:
    explicit SignupWindow(QWidget *parent = nullptr);
    ~SignupWindow() override;

    static bool isValidEmail(const QString &text);

    bool m_bToLogin = false;
    QString m_signupEmail;

signals:
    void sBeginNetworkLogin(QString email, QString name, QString pwd);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    bool checkEmail(bool remote);
    bool checkPwd();
    bool checkName();
    void retry();
    void fail(const QString &text);

    QLabel *m_title = nullptr;
    StdLineedit *m_emailEdit = nullptr;
    QLabel *m_emailLabel = nullptr;
    StdLineedit *m_pwdEdit = nullptr;
    StdIconHoverButton *m_pwdEye = nullptr;
    QLabel *m_pwdLabel = nullptr;
    StdLineedit *m_nameEdit = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_signupBtn = nullptr;
    QLabel *m_terms = nullptr;
    QPushButton *m_toLoginBtn = nullptr;

    int m_registerId = 0;
    int m_checkEmailId = 0;
    QString m_lastEmail;
    QString m_lastPwd;
    QString m_lastName;
    AccountForm::Progress m_progress;
};
