/*
 * Builds a dialog for choosing a password, then sends it to the service and logs the user in. With
 * confirm, it asks for the new password twice. Otherwise it shows the registered e-mail,
 * read-only, above a single password. submit checks the fields and posts the request through
 * AccountForm::postRelayed, keeping the request id. Replies arrive on Brelvox's shared signal and
 * are matched against that id: unparsed replies are sent again, rejected ones show the service's
 * message, and an accepted one stores the account, logs the User in and closes the window after a
 * toast.
 */
#include "accountui/SetPasswordWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "widgets/StdLineedit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

SetPasswordWindow::SetPasswordWindow(QWidget *parent, bool confirm, const char *picture)
    : BaseDialog(parent, true)
    , m_progress(this, m_pMainFrame)
{
    m_bEnableDialogKeys = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);
    // The window is not deleted when it closes, so the opener decides when it goes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    QFrame *frame = m_pMainFrame;
    frame->setFixedSize(650, 409);
    frame->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
    frame->setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(32, 0, 32, 30);
    m_title = AccountForm::title(frame, 74);
    layout->addWidget(m_title);
    m_intro = new QLabel(frame);
    m_intro->setObjectName(QStringLiteral("label"));
    m_intro->setWordWrap(true);
    m_intro->setAlignment(Qt::AlignCenter);
    m_intro->setStyleSheet(QStringLiteral("font-size: 16px; color: #5C5C5C;"));
    layout->addWidget(m_intro);
    layout->addSpacing(20);

    auto *row = new QHBoxLayout;
    row->setSpacing(32);
    auto *image = new QLabel(frame);
    image->setObjectName(QStringLiteral("label_2"));
    image->setFixedSize(210, 143);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QStringLiteral(":/image/%1").arg(QLatin1String(picture))));
    row->addWidget(image, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // The out-pointers fill the caption and message-line members, which submit and the validation
    // callbacks use later.
    auto addField =
        [&](const char *caption, StdLineedit *field, const char *line, QLabel **captionOut, QLabel **lineOut) {
            *captionOut = AccountForm::caption(frame, caption);
            column->addWidget(*captionOut);
            column->addSpacing(6);
            column->addWidget(field);
            *lineOut = AccountForm::messageLine(frame, line);
            column->addWidget(*lineOut);
        };
    // Only one layout's widgets exist: m_pwd2Edit and m_pwd2Label stay null without confirm, while
    // m_emailEdit and m_emailLabel stay null with it, so later code tests them before use.
    if (confirm) {
        m_pwdEdit = AccountForm::passwordField(frame, "changePwdEdit");
        addField("label_3", m_pwdEdit, "changePwdLabel", &m_pwdCaption, &m_pwdLabel);
        m_pwd2Edit = AccountForm::passwordField(frame, "changePwd2Edit");
        addField("label_4", m_pwd2Edit, "changePwd2Label", &m_pwd2Caption, &m_pwd2Label);
        m_submitBtn = AccountForm::submitButton(frame, "submitBtn");
    } else {
        m_emailEdit = AccountForm::textField(frame, "activateEmailEdit");
        m_emailEdit->setEnabled(false);
        m_emailEdit->setText(Config::Instance()->getRegisterEmail());
        addField("label_3", m_emailEdit, "activateEmailLabel", &m_emailCaption, &m_emailLabel);
        m_pwdEdit = AccountForm::passwordField(frame, "activatePwdEdit");
        addField("label_4", m_pwdEdit, "activatePwdLabel", &m_pwdCaption, &m_pwdLabel);
        m_submitBtn = AccountForm::submitButton(frame, "activateNextBtn");
    }
    column->addSpacing(8);
    column->addWidget(m_submitBtn);
    column->addStretch();
    row->addLayout(column);
    layout->addLayout(row);

    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    auto *closeBtn = AccountForm::closeButton(frame);
    closeBtn->raise();
    connect(closeBtn, &QPushButton::clicked, this, &SetPasswordWindow::onClose);

    // The null second field is skipped in the activation layout; each remaining field is checked
    // against its own message line.
    for (StdLineedit *field : {m_pwdEdit, m_pwd2Edit}) {
        if (!field) {
            continue;
        }
        QLabel *line = field == m_pwdEdit ? m_pwdLabel : m_pwd2Label;
        m_progress.watch(
            field, line, [field, line] { AccountForm::checkPassword(field->text(), line); }, [this] { submit(); });
    }
    connect(m_submitBtn, &QPushButton::clicked, this, &SetPasswordWindow::submit);
    // Routing resends through this signal lets retry post again without calling the slot directly.
    connect(this, &SetPasswordWindow::sBeginNetworkLogin, this, &SetPasswordWindow::onBeginNetworkLogin);
    // Every relayed reply arrives here, so onPerformRemoteUrl must filter by m_requestId.
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, this, &SetPasswordWindow::onPerformRemoteUrl);
}

SetPasswordWindow::~SetPasswordWindow() = default;

void SetPasswordWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void SetPasswordWindow::onClose()
{
    reject();
}

void SetPasswordWindow::submit()
{
    // While a request is in flight, further clicks or Enter presses are ignored.
    if (m_progress.busy()) {
        return;
    }
    // Old messages are cleared so only the current check's errors remain.
    m_pwdLabel->clear();
    if (m_pwd2Label) {
        m_pwd2Label->clear();
    }
    if (m_emailLabel) {
        m_emailLabel->clear();
    }
    // The e-mail comes from Config, not the field, and an empty one is only reported where the
    // activation layout gives it a message line.
    const QString email = Config::Instance()->getRegisterEmail();
    if (m_emailLabel && !AccountForm::checkFilled(email, m_emailLabel, AccountForm::kEmailEmpty)) {
        return;
    }
    using AccountForm::checkPassword;
    if (!checkPassword(m_pwdEdit->text(), m_pwdLabel)
        || (m_pwd2Edit && !checkPassword(m_pwd2Edit->text(), m_pwd2Label))) {
        return;
    }
    // Both passwords must pass checkPassword first; for example "abc12345" and "abc12346" both
    // pass but differ, so the mismatch text goes under the second field.
    if (m_pwd2Edit && m_pwdEdit->text() != m_pwd2Edit->text()) {
        m_pwd2Label->setText(AccountForm::kPwdMismatch);
        return;
    }
    m_progress.start();
    onBeginNetworkLogin(email, m_pwdEdit->text());
}

void SetPasswordWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    // Kept so a resend and the login after success use the same values.
    m_lastEmail = email;
    m_lastPwd = pwd;
    m_requestId = AccountForm::postRelayed(AppUrl::Instance()->setPassword(),
        AccountRequest::setPassword(email, pwd, Config::Instance()->getAccountToken()));
    // An id of zero means nothing was posted, so the failure is shown at once.
    if (m_requestId == 0) {
        fail(AccountForm::kNetworkError);
    }
}

void SetPasswordWindow::fail(const QString &text)
{
    // Zeroing the id makes any late reply to the abandoned request be ignored.
    m_requestId = 0;
    m_progress.fail(failureLine(), text);
}

void SetPasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // Zero means no request is pending; other ids belong to other senders.
    if (m_requestId == 0 || callbackId != m_requestId) {
        return;
    }
    // Cleared before handling, so a second reply with the same id is dropped.
    m_requestId = 0;
    const BackendReplyJson reply = AccountForm::relayedReply(httperror, response);
    qCDebug(lcAccount) << "[Change Default Pwd]" << httperror << (reply.parsed ? reply.error : QString());
    // An unparsed reply counts as a transport failure and is sent again rather than shown.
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
    // The register-password notice is cleared and the e-mail remembered as the account.
    config->setRegisterPwdNotice(QString());
    config->setRememberUserAccount(m_lastEmail);
    // Remembered only where the user asked the login window to remember passwords.
    if (config->getRememberUserLogin()) {
        config->setRememberUserPwd(m_lastPwd);
    }
    User::Instance()->login(m_lastEmail, m_lastPwd);
    // The password is dropped once User has it; only the e-mail stays stored here.
    m_lastPwd.clear();
    AccountForm::closeAfterToast(this, successText(), AccountForm::Toast::Short);
}

void SetPasswordWindow::retry()
{
    // The same e-mail and password are posted again only when m_progress.resend allows another
    // attempt.
    if (m_progress.resend(failureLine())) {
        emit sBeginNetworkLogin(m_lastEmail, m_lastPwd);
    }
}
