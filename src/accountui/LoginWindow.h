#pragma once

// The login window: e-mail (with the e-mails of earlier logins, each with a delete cross) and password, an option
// to remember the password, links to the forgotten-password and sign-up windows. It checks the fields, asks the
// service whether the e-mail is known, posts the login, sends it again after transport failures and hands the
// token to the account session; it closes once the session has the user record. Run it with exec(); it always
// ends rejected, and the opener reads m_bToForgetPwd and m_bToSignup afterwards.

#include "accountui/AccountForm.h"
#include "dialogs/BaseDialog.h"

#include <QModelIndex>
#include <QNetworkAccessManager>
#include <QString>
#include <QStyledItemDelegate>

class QComboBox;
class QLabel;
class QNetworkReply;
class QPushButton;
class StdIconHoverButton;
class StdLabel;
class StdLineedit;

// Paints the remembered e-mails with a delete cross at the right and reports a press on the cross.
class LoginItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginItemDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cross's 12 x 12 hit square in an item rectangle.
    static QRect crossRect(const QRect &item);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
        QAbstractItemModel *model,
        const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

signals:
    void deleteItem(QModelIndex index);
};

class LoginWindow final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginWindow)

public:
    explicit LoginWindow(QWidget *parent = nullptr);
    ~LoginWindow() override;

    void setEmail(const QString &email);

    bool m_bToForgetPwd = false;
    bool m_bToSignup = false;

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onRememberBtnClicked();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onBeginNetworkLogin(const QString &email, const QString &pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut();
    void onLoginPwdEditFocusOut();
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter();
    void onLoginEmailText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onNetworkFinished(QNetworkReply *reply);
    void removeLoginItem(QModelIndex index);

private:
    void buildForm();
    void retranslate();
    // Without a keychain a password cannot be remembered: the choice is then unticked, disabled and says why.
    void showKeychainState();
    bool checkEmail(bool remote);
    bool checkPwd();
    void hideArrowIfNoAccount();
    void retry();
    void processResponse(const QByteArray &body);
    void showPwdMessage(const QString &text);
    void fail(const QString &text);
    QString typedEmail() const;

    QPushButton *m_closeBtn = nullptr;
    QLabel *m_title = nullptr;
    QComboBox *m_emailBox = nullptr;
    QLabel *m_emailLabel = nullptr;
    StdLineedit *m_pwdEdit = nullptr;
    StdIconHoverButton *m_pwdEye = nullptr;
    QLabel *m_pwdLabel = nullptr;
    QPushButton *m_rememberCheck = nullptr;
    StdLabel *m_rememberBtn = nullptr;
    StdLabel *m_forgetBtn = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QPushButton *m_signupBtn = nullptr;

    int m_checkEmailId = 0;
    QNetworkAccessManager m_manager;
    QString m_comboStyle;
    QString m_lastEmail;
    QString m_lastPwd;
    // The window's login has its token and waits for the session's record.
    bool m_waitingForAccount = false;
    AccountForm::Progress m_progress;
};
