/*
 * Builds the three-password form on the dialog's main frame and runs one change attempt at a time
 * through m_progress. Submitting checks each field, then that both new passwords match. It posts
 * the change through the engine's relayed request and keeps its id in m_requestId; the answer
 * comes back on the engine's shared sPerformRemoteUrl signal and is matched by that id. A non-200
 * status or an unreadable body is sent again at once, and a refusal ends the attempt with the
 * service's message. Acceptance remembers the account, stores the new password only where
 * passwords are remembered, logs in with it and closes after a notice.
 */
#include "accountui/ChangePasswordWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLineedit.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_progress(this, m_pMainFrame)
{
    setObjectName(QStringLiteral("ChangePasswordWindow"));
    // Escape closes the window; Return and Enter reach only the fields, which submit.
    m_bEnableDialogKeys = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);

    QFrame *frame = m_pMainFrame;
    frame->setFixedSize(416, 430);
    frame->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
    frame->setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(36, 0, 36, 30);
    m_title = AccountForm::title(frame, 48);
    layout->addWidget(m_title);
    layout->addSpacing(12);

    // Adds a caption, a password field and its message line in that order, and hands the three
    // widgets back through the out-pointers.
    auto addField = [&](const char *caption,
                        const char *field,
                        const char *line,
                        QLabel **captionOut,
                        StdLineedit **fieldOut,
                        QLabel **lineOut) {
        *captionOut = AccountForm::caption(frame, caption);
        layout->addWidget(*captionOut);
        layout->addSpacing(6);
        *fieldOut = AccountForm::passwordField(frame, field);
        layout->addWidget(*fieldOut);
        *lineOut = AccountForm::messageLine(frame, line);
        layout->addWidget(*lineOut);
    };
    addField("signupEmailLabel_3", "changePwdEdit", "changePwdLabel", &m_pwdCaption, &m_pwdEdit, &m_pwdLabel);
    addField(
        "signupEmailLabel_4", "changeNewPwdEdit", "changeNewPwdLabel", &m_newPwdCaption, &m_newPwdEdit, &m_newPwdLabel);
    addField("signupEmailLabel_5",
        "changeNewPwd2Edit",
        "changeNewPwd2Label",
        &m_newPwd2Caption,
        &m_newPwd2Edit,
        &m_newPwd2Label);
    layout->addSpacing(10);
    m_submitBtn = AccountForm::submitButton(frame, "submitBtn");
    layout->addWidget(m_submitBtn);
    layout->addStretch();

    // Placed inside the confirmation field at x 307; it toggles only that field's echo mode.
    m_pwdEye = new StdIconHoverButton(m_newPwd2Edit);
    m_pwdEye->setObjectName(QStringLiteral("loginPwdEye"));
    m_pwdEye->setCheckable(true);
    m_pwdEye->setFixedSize(20, 20);
    m_pwdEye->move(307, 10);
    m_pwdEye->setNormalIcon(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    m_pwdEye->setIconHover(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    m_pwdEye->setCheckedIcon(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    m_pwdEye->setCheckedIconHover(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
    connect(m_pwdEye, &QPushButton::toggled, this, &ChangePasswordWindow::onPwdEyeToggle);
    m_pwdEye->hide();

    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);

    auto *closeBtn = AccountForm::closeButton(frame);
    closeBtn->raise();
    connect(closeBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onClose);

    const QList<QPair<StdLineedit *, QLabel *>> fields{
        {m_pwdEdit, m_pwdLabel}, {m_newPwdEdit, m_newPwdLabel}, {m_newPwd2Edit, m_newPwd2Label}};
    // Each field is watched with its own password check; the lambda copies the two pointers, so
    // each check uses its own field and line.
    for (const auto &field : fields) {
        StdLineedit *edit = field.first;
        QLabel *line = field.second;
        m_progress.watch(
            edit,
            line,
            [edit, line] { AccountForm::checkPassword(edit->text(), line); },
            [this] { onSubmitBtnClicked(); });
    }
    connect(m_submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(this, &ChangePasswordWindow::sBeginNetworkLogin, this, &ChangePasswordWindow::onBeginNetworkLogin);
    // The engine signal carries the answers of every relayed request, so onPerformRemoteUrl
    // filters them by m_requestId.
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, this, &ChangePasswordWindow::onPerformRemoteUrl);

    retranslate();
    m_pwdLabel->clear();
    m_newPwdLabel->clear();
    m_newPwd2Label->clear();
}

ChangePasswordWindow::~ChangePasswordWindow() = default;

void ChangePasswordWindow::retranslate()
{
    m_title->setText(tr("Change password"));
    m_pwdCaption->setText(tr("Current password"));
    m_newPwdCaption->setText(tr("New password"));
    m_newPwd2Caption->setText(tr("Confirm new password"));
    m_pwdEdit->setPlaceholderText(tr("Enter your current password"));
    m_newPwdEdit->setPlaceholderText(tr("Use 6 or more characters"));
    m_newPwd2Edit->setPlaceholderText(tr("Use 6 or more characters"));
    m_submitBtn->setText(tr("Submit"));
}

void ChangePasswordWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void ChangePasswordWindow::onPwdEyeToggle(bool toggled)
{
    m_newPwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangePasswordWindow::onClose()
{
    reject();
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    if (m_progress.busy()) {
        return;
    }
    m_pwdLabel->clear();
    m_newPwdLabel->clear();
    m_newPwd2Label->clear();
    // Passwords go out exactly as typed, so the checks see what is sent; only the first failing field says so.
    using AccountForm::checkPassword;
    if (!checkPassword(m_pwdEdit->text(), m_pwdLabel) || !checkPassword(m_newPwdEdit->text(), m_newPwdLabel)
        || !checkPassword(m_newPwd2Edit->text(), m_newPwd2Label)) {
        return;
    }
    // Compared only after all three fields pass their checks; the mismatch is reported under the
    // confirmation.
    if (m_newPwdEdit->text() != m_newPwd2Edit->text()) {
        m_newPwd2Label->setText(AccountForm::kPwdMismatch);
        return;
    }
    m_progress.start();
    // The account comes from the stored e-mail, not from a field; the third argument is the new
    // password.
    onBeginNetworkLogin(Config::Instance()->getAccountEmail(), m_pwdEdit->text(), m_newPwdEdit->text());
}

void ChangePasswordWindow::onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &newpwd)
{
    m_email = email;
    m_pwd = pwd;
    m_newPwd = newpwd;
    m_requestId = AccountForm::postRelayed(
        AppUrl::Instance()->resetPassword(), AccountRequest::resetPassword(email, pwd, newpwd));
    // An id of 0 means the request was not sent, and the attempt ends with the network-error
    // message.
    if (m_requestId == 0) {
        fail(AccountForm::kNetworkError);
    }
}

void ChangePasswordWindow::fail(const QString &text)
{
    // Clearing the id first means a late answer for the abandoned request is ignored.
    m_requestId = 0;
    m_progress.fail(m_newPwd2Label, text);
}

void ChangePasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // 0 means nothing is pending; any other id belongs to another request on the shared signal.
    if (m_requestId == 0 || callbackId != m_requestId) {
        return;
    }
    // Cleared before handling, so a second callback with the same id changes nothing.
    m_requestId = 0;
    // Any status other than 200 is treated as a transport failure and retried; only a readable
    // refusal ends the attempt with the service's message.
    if (httperror != 200) {
        retry();
        return;
    }
    const BackendReplyJson reply = BackendReplyJson::parse(response.toUtf8());
    qCDebug(lcAccount) << "[Change password]" << (reply.parsed ? reply.error : QStringLiteral("unreadable"));
    if (!reply.parsed) {
        retry();
        return;
    }
    if (!reply.accepted()) {
        fail(reply.msg);
        return;
    }
    m_progress.finish(true);
    Config *config = Config::Instance();
    config->setRememberUserAccount(m_email);
    // The new password is remembered only where the user asked the login window to remember passwords.
    config->setRememberUserPwd(config->getRememberUserLogin() ? m_newPwd : QString());
    // Logs in again with the new password, under the e-mail the change was made for.
    User::Instance()->login(m_email, m_newPwd);
    // Neither password is kept after success.
    m_pwd.clear();
    m_newPwd.clear();
    AccountForm::closeAfterToast(this, tr("Your password has been changed."), AccountForm::Toast::Default);
}

void ChangePasswordWindow::retry()
{
    if (m_progress.resend(m_newPwd2Label)) {
        // Resent at once, without the delay the other account windows wait before resending.
        emit sBeginNetworkLogin(m_email, m_pwd, m_newPwd);
    }
}
