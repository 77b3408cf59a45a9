/*
 * Builds the change-e-mail form on the dialog's main frame and runs one change attempt at a time
 * through m_progress. The new-address field's check posts an address check on m_checkManager,
 * whose answer only fills that field's message line. Submitting checks both fields locally, keeps
 * the new address, password and stored token, and posts the change on m_changeManager. Transport
 * failures and unreadable answers are resent after a delay while m_progress allows; a refusal ends
 * the attempt with the service's message, and acceptance stores the new address, starts a new
 * login and closes after a notice.
 */
#include "accountui/ChangeEmailWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "widgets/StdLineedit.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ChangeEmailWindow::ChangeEmailWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_progress(this, m_pMainFrame)
{
    setObjectName(QStringLiteral("ChangeEmailWindow"));
    m_bEnableDialogKeys = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);

    QFrame *frame = m_pMainFrame;
    frame->setFixedSize(416, 479);
    frame->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
    frame->setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(36, 0, 36, 30);
    m_title = AccountForm::title(frame, 48);
    m_title->setObjectName(QStringLiteral("changeTitle"));
    layout->addWidget(m_title);
    m_notice = AccountForm::caption(frame, "signupEmailLabel_2");
    m_notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_notice->setMinimumHeight(60);
    layout->addWidget(m_notice);

    m_emailCaption = AccountForm::caption(frame, "signupEmailLabel_3");
    layout->addWidget(m_emailCaption);
    layout->addSpacing(6);
    m_emailEdit = new QLineEdit(frame);
    m_emailEdit->setObjectName(QStringLiteral("changeEmailEdit"));
    // Only shows the stored address; the change always sends the trimmed text of the new-address
    // field.
    m_emailEdit->setReadOnly(true);
    m_emailEdit->setFixedSize(344, 42);
    m_emailEdit->setTextMargins(15, 0, 15, 0);
    m_emailEdit->setFocusPolicy(Qt::NoFocus);
    m_emailEdit->setStyleSheet(QStringLiteral("QLineEdit { background: #F5F5F7; border: 1px solid #E1E1E1; "
                                              "border-radius: 4px; font-size: 14px; color: #9C9C9C; }"));
    layout->addWidget(m_emailEdit);
    m_emailLabel = AccountForm::messageLine(frame, "changeEmailLabel");
    layout->addWidget(m_emailLabel);

    m_newEmailCaption = AccountForm::caption(frame, "signupEmailLabel_4");
    layout->addWidget(m_newEmailCaption);
    layout->addSpacing(6);
    m_newEmailEdit = AccountForm::textField(frame, "changeNewEmailEdit");
    layout->addWidget(m_newEmailEdit);
    m_newEmailLabel = AccountForm::messageLine(frame, "changeNewEmailLabel");
    layout->addWidget(m_newEmailLabel);

    m_pwdCaption = AccountForm::caption(frame, "signupEmailLabel_5");
    layout->addWidget(m_pwdCaption);
    layout->addSpacing(6);
    m_pwdEdit = AccountForm::passwordField(frame, "changePwdEdit");
    layout->addWidget(m_pwdEdit);
    m_pwdLabel = AccountForm::messageLine(frame, "changePwdLabel");
    layout->addWidget(m_pwdLabel);
    layout->addSpacing(6);
    m_submitBtn = AccountForm::submitButton(frame, "submitBtn");
    layout->addWidget(m_submitBtn);
    layout->addStretch();

    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    auto *closeBtn = AccountForm::closeButton(frame);
    closeBtn->raise();
    connect(closeBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onClose);

    const auto submit = [this] { onSubmitBtnClicked(); };
    // Each field is watched with its message line, a check and the shared submit; for the new
    // address the check also asks the service, since send is true.
    m_progress.watch(
        m_newEmailEdit, m_newEmailLabel, [this] { checkEmail(true); }, submit);
    m_progress.watch(
        m_pwdEdit, m_pwdLabel, [this] { checkPwd(); }, submit);
    connect(m_submitBtn, &QPushButton::clicked, this, &ChangeEmailWindow::onSubmitBtnClicked);
    connect(this, &ChangeEmailWindow::sBeginNetworkLogin, this, &ChangeEmailWindow::onBeginNetworkLogin);
    // Two managers keep the address-check replies and the change replies on separate slots, so
    // neither can be taken for the other.
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ChangeEmailWindow::onNetworkFinishedEmailCheck);
    connect(&m_changeManager, &QNetworkAccessManager::finished, this, &ChangeEmailWindow::onNetworkFinishedEmailChange);

    // Starts as the stored address; onBeginNetworkLogin later overwrites it with the new address
    // that a success stores.
    m_email = Config::Instance()->getAccountEmail();
    m_emailEdit->setText(m_email);
    retranslate();
}

ChangeEmailWindow::~ChangeEmailWindow() = default;

void ChangeEmailWindow::retranslate()
{
    m_title->setText(tr("Change email address"));
    m_notice->setText(
        tr("You can only change your email address once a \nmonth. Password is required for verification."));
    m_emailCaption->setText(tr("Current email"));
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_newEmailCaption->setText(tr("New email"));
    m_newEmailEdit->setPlaceholderText(tr("New email"));
    m_pwdCaption->setText(tr("Current password"));
    m_pwdEdit->setPlaceholderText(tr("Current password"));
    m_submitBtn->setText(tr("Submit"));
}

void ChangeEmailWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

QString ChangeEmailWindow::newEmail() const
{
    // Trimmed, so spaces around the address are neither checked nor sent.
    return m_newEmailEdit->text().trimmed();
}

bool ChangeEmailWindow::checkEmail(bool send)
{
    const QString email = newEmail();
    // Empty after trimming: the empty-address message goes under the field and nothing is posted.
    if (!AccountForm::checkFilled(email, m_newEmailLabel, AccountForm::kEmailEmpty)) {
        return false;
    }
    if (send) {
        // The post's result is ignored and submitting does not wait for it; the answer only
        // reaches onNetworkFinishedEmailCheck.
        AccountForm::postDirect(m_checkManager,
            AppUrl::Instance()->checkEmail(),
            AccountRequest::checkEmail(email, QStringLiteral("store"), AccountRequest::Layout::Writer));
    }
    return true;
}

bool ChangeEmailWindow::checkPwd()
{
    // The password is not trimmed and goes out as typed.
    return AccountForm::checkPassword(m_pwdEdit->text(), m_pwdLabel);
}

void ChangeEmailWindow::onClose()
{
    reject();
}

void ChangeEmailWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    // Scheduled first so that every return below still frees the reply.
    reply->deleteLater();
    // A reply without an answer is dropped and the check is not repeated.
    if (!AccountForm::answered(reply)) {
        return;
    }
    const BackendReplyJson answer = BackendReplyJson::parse(AccountForm::replyBody(reply));
    qCDebug(lcAccount) << "processResponseEmailCheck" << (answer.parsed ? answer.error : QStringLiteral("unreadable"));
    AccountForm::showAddressCheck(answer, m_newEmailLabel);
}

void ChangeEmailWindow::onSubmitBtnClicked()
{
    // While an attempt runs, a second submit is ignored, so only one change request is in flight.
    if (m_progress.busy()) {
        return;
    }
    m_emailLabel->clear();
    m_newEmailLabel->clear();
    m_pwdLabel->clear();
    // No remote check here, since send is false; the short-circuit leaves the password unchecked
    // when the address is empty.
    if (!checkEmail(false) || !checkPwd()) {
        return;
    }
    // Kept for resends; cleared again after success.
    m_pwd = m_pwdEdit->text();
    m_progress.start();
    onBeginNetworkLogin(newEmail(), m_pwd, Config::Instance()->getAccountToken());
}

void ChangeEmailWindow::onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &token)
{
    m_email = email;
    m_pwd = pwd;
    m_token = token;
    const QString url = AppUrl::Instance()->changeEmail();
    qCDebug(lcAccount) << "[Change email]" << QUrl(url).adjusted(QUrl::RemoveQuery).toString();
    // When the request cannot even be posted, the attempt ends at once with the network-error
    // message under the password.
    if (!AccountForm::postDirect(m_changeManager, url, AccountRequest::changeEmail(email, pwd, token))) {
        m_progress.fail(m_pwdLabel, AccountForm::kNetworkError);
    }
}

void ChangeEmailWindow::onNetworkFinishedEmailChange(QNetworkReply *reply)
{
    reply->deleteLater();
    // Replies that arrive after the attempt has ended, by failure or success, change nothing.
    if (!m_progress.busy()) {
        return;
    }
    if (!AccountForm::answered(reply)) {
        // No usable reply from the transport: the same request is sent again if m_progress allows.
        retry();
        return;
    }
    const BackendReplyJson answer = BackendReplyJson::parse(AccountForm::replyBody(reply));
    qCDebug(lcAccount) << "processResponseEmailChange" << (answer.parsed ? answer.error : QStringLiteral("unreadable"));
    if (!answer.parsed) {
        retry();
        return;
    }
    // A readable refusal is final: its message is shown and nothing is resent.
    if (!answer.accepted()) {
        m_progress.fail(m_pwdLabel, answer.msg);
        return;
    }
    // The new address is stored first: the re-login logs in with the remembered account.
    Config *config = Config::Instance();
    config->setRememberUserAccount(m_email);
    config->setAccountEmail(m_email);
    User::Instance()->tryLogin();
    // The password is not kept once the change has been accepted.
    m_pwd.clear();
    m_progress.finish(true);
    AccountForm::closeAfterToast(this, tr("Your email has been changed."), AccountForm::Toast::Default);
}

void ChangeEmailWindow::retry()
{
    // resend decides whether one more attempt is allowed, given the line for its message; when it
    // refuses, nothing is scheduled.
    if (m_progress.resend(m_pwdLabel)) {
        QTimer::singleShot(AccountForm::resendDelayMs(), Qt::PreciseTimer, this, [this] {
            // The attempt may have ended during the delay, so busy is checked again; the signal
            // resends the values kept by onBeginNetworkLogin.
            if (m_progress.busy()) {
                emit sBeginNetworkLogin(m_email, m_pwd, m_token);
            }
        });
    }
}
