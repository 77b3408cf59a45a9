#pragma once

// The change-e-mail window of a logged-in user: the current address (read-only), the new address and the current
// password. It asks the service on the spot whether the new address may be stored, posts the change with its own
// network manager, sends it again after transport failures, and on success remembers the new address, has the
// session log in again and closes after a short notice. Run it with exec(); it always ends rejected.

#include "accountui/AccountForm.h"
#include "dialogs/BaseDialog.h"

#include <QNetworkAccessManager>
#include <QString>

class QLabel;
class QLineEdit;
class QNetworkReply;
class QPushButton;
class StdLineedit;

class ChangeEmailWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangeEmailWindow)

public:
    explicit ChangeEmailWindow(QWidget *parent = nullptr);
    ~ChangeEmailWindow() override;

signals:
    void sBeginNetworkLogin(QString email, QString pwd, QString token);

public slots:
    void onClose();
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &token);
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailChange(QNetworkReply *reply);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    bool checkEmail(bool send);
    bool checkPwd();
    void retry();
    QString newEmail() const;

    QLabel *m_title = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_emailCaption = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QLabel *m_emailLabel = nullptr;
    QLabel *m_newEmailCaption = nullptr;
    StdLineedit *m_newEmailEdit = nullptr;
    QLabel *m_newEmailLabel = nullptr;
    QLabel *m_pwdCaption = nullptr;
    StdLineedit *m_pwdEdit = nullptr;
    QLabel *m_pwdLabel = nullptr;
    QPushButton *m_submitBtn = nullptr;

    QString m_email;
    QString m_pwd;
    QString m_token;
    QNetworkAccessManager m_checkManager;
    QNetworkAccessManager m_changeManager;
    AccountForm::Progress m_progress;
};
