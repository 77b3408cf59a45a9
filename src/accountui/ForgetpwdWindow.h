#pragma once

// The forgotten-password window: one e-mail field, "Send Email" and a link back to the login window. Leaving the
// field asks the service whether the address is known; the button asks it to send a password-reset mail (again
// after transport failures) and tells the user to look in the inbox. Run it with exec(); it always ends rejected,
// and the opener reads m_bToLogin afterwards.

#include "accountui/AccountForm.h"
#include "dialogs/BaseDialog.h"

#include <QNetworkAccessManager>
#include <QString>

class QLabel;
class QNetworkReply;
class QPushButton;
class StdLineedit;

class ForgetpwdWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ForgetpwdWindow)

public:
    explicit ForgetpwdWindow(QWidget *parent = nullptr);
    ~ForgetpwdWindow() override;

    // Set when the window was left through its back-to-login link.
    bool m_bToLogin = false;

signals:
    void sBeginNetworkLogin(QString email);

public slots:
    void onClose();
    void onToLoginBtn();
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(const QString &email);
    void onLoginEmailEditFocusOut();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailForget(QNetworkReply *reply);

private:
    void retranslate();
    bool checkEmail(bool remote);
    void retry();

    QLabel *m_title = nullptr;
    QLabel *m_intro = nullptr;
    StdLineedit *m_emailEdit = nullptr;
    QLabel *m_emailLabel = nullptr;
    QPushButton *m_sendBtn = nullptr;
    QPushButton *m_toLoginBtn = nullptr;

    QString m_lastEmail;
    QNetworkAccessManager m_resetManager;
    QNetworkAccessManager m_checkManager;
    AccountForm::Progress m_progress;
};
