/*
 * Builds the forgotten-password form on the dialog's main frame and runs one reset request at a
 * time through m_progress. The field's check posts an address check on m_checkManager, whose
 * answer only fills the message line. Sending trims the address, keeps it in m_lastEmail and posts
 * the reset request on m_resetManager. Transport failures and unreadable answers are resent after
 * a delay while m_progress allows, a refusal shows the service's message, and acceptance leaves
 * the window open with a notice to check the inbox.
 */
#include "accountui/ForgetpwdWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "widgets/StdLineedit.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_progress(this, m_pMainFrame)
{
    setObjectName(QStringLiteral("ForgetpwdWindow"));
    // Escape closes the window; Return and Enter reach the field, which sends.
    m_bEnableDialogKeys = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);

    QFrame *frame = m_pMainFrame;
    frame->setFixedSize(416, 324);
    frame->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
    frame->setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(32, 0, 40, 30);
    m_title = AccountForm::title(frame, 74);
    layout->addWidget(m_title);
    m_intro = AccountForm::caption(frame, "loginEmailLabel_3");
    m_intro->setFixedWidth(300);
    m_intro->setMinimumHeight(64);
    m_intro->setWordWrap(true);
    m_intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(m_intro, 0, Qt::AlignHCenter);
    m_emailEdit = AccountForm::textField(frame, "forgetEmailEdit");
    layout->addWidget(m_emailEdit);
    m_emailLabel = AccountForm::messageLine(frame, "forgetEmailLabel");
    layout->addWidget(m_emailLabel);
    m_sendBtn = AccountForm::submitButton(frame, "sendMailBtn");
    layout->addWidget(m_sendBtn);
    layout->addSpacing(16);
    m_toLoginBtn = new QPushButton(frame);
    m_toLoginBtn->setObjectName(QStringLiteral("signupToLoginBtn"));
    m_toLoginBtn->setAutoDefault(false);
    m_toLoginBtn->setCursor(Qt::PointingHandCursor);
    m_toLoginBtn->setIcon(QIcon(QStringLiteral(":/image/back_to@2x.png")));
    m_toLoginBtn->setIconSize(QSize(12, 12));
    m_toLoginBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: none; font-size: 14px; color: #5C5C5C; background: transparent; }"));
    layout->addWidget(m_toLoginBtn, 0, Qt::AlignHCenter);
    layout->addStretch();

    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    auto *closeBtn = AccountForm::closeButton(frame);
    closeBtn->raise();

    connect(closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(m_toLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(m_sendBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    // The field's check is the remote address check; its submit is the send button's handler.
    m_progress.watch(
        m_emailEdit, m_emailLabel, [this] { onLoginEmailEditFocusOut(); }, [this] { onSendMailBtnClicked(); });
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this, &ForgetpwdWindow::onBeginNetworkLogin);
    // Separate managers route check replies and reset replies to their own slots.
    connect(&m_checkManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&m_resetManager, &QNetworkAccessManager::finished, this, &ForgetpwdWindow::onNetworkFinishedEmailForget);

    retranslate();
}

ForgetpwdWindow::~ForgetpwdWindow() = default;

void ForgetpwdWindow::retranslate()
{
    m_title->setText(tr("Forget Password"));
    m_intro->setText(tr("Don't worry. We will send an email to help you reset your password."));
    m_emailEdit->setPlaceholderText(tr(" Please enter your registered Email"));
    m_sendBtn->setText(tr("Send Email"));
    m_toLoginBtn->setText(tr(" Return to Login"));
}

void ForgetpwdWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

bool ForgetpwdWindow::checkEmail(bool remote)
{
    // Trimmed, so spaces around the address are neither checked nor sent.
    const QString email = m_emailEdit->text().trimmed();
    if (!AccountForm::checkFilled(email, m_emailLabel, AccountForm::kEmailEmpty)) {
        return false;
    }
    if (remote) {
        // Posted with the "reset" purpose; its result is ignored, and the answer only reaches
        // onNetworkFinishedEmailCheck.
        AccountForm::postDirect(m_checkManager,
            AppUrl::Instance()->checkEmail(),
            AccountRequest::checkEmail(email, QStringLiteral("reset"), AccountRequest::Layout::Writer));
    }
    return true;
}

void ForgetpwdWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    reply->deleteLater();
    // A reply with no answer shows nothing under the field.
    if (AccountForm::answered(reply)) {
        AccountForm::showAddressCheck(BackendReplyJson::parse(AccountForm::replyBody(reply)), m_emailLabel);
    }
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    if (m_progress.busy()) {
        return;
    }
    m_emailLabel->clear();
    // Only the local check on send, since remote is false, so no second address check is posted.
    if (!checkEmail(false)) {
        return;
    }
    m_progress.start();
    // Trimmed the same way as in checkEmail, so the checked address is the one sent.
    onBeginNetworkLogin(m_emailEdit->text().trimmed());
}

void ForgetpwdWindow::onBeginNetworkLogin(const QString &email)
{
    // Kept so a resend posts the same address.
    m_lastEmail = email;
    const QString url = AppUrl::Instance()->forgetPasswordEmail();
    qCDebug(lcAccount) << "[Forget Password]" << QUrl(url).adjusted(QUrl::RemoveQuery).toString();
    // When the post cannot be made, the attempt ends with the network-error message under the
    // field.
    if (!AccountForm::postDirect(m_resetManager, url, AccountRequest::forgetPasswordEmail(email))) {
        m_progress.fail(m_emailLabel, AccountForm::kNetworkError);
    }
}

void ForgetpwdWindow::onNetworkFinishedEmailForget(QNetworkReply *reply)
{
    reply->deleteLater();
    // Replies arriving after the attempt has ended are ignored.
    if (!m_progress.busy()) {
        return;
    }
    if (!AccountForm::answered(reply)) {
        retry();
        return;
    }
    const BackendReplyJson answer = BackendReplyJson::parse(AccountForm::replyBody(reply));
    if (!answer.parsed) {
        retry();
        return;
    }
    // A readable refusal is final and shows the service's message; transport failures above are
    // resent instead.
    if (!answer.accepted()) {
        m_progress.fail(m_emailLabel, answer.msg);
        return;
    }
    // The window stays open with the address.
    m_progress.finish(false);
    // The notice is placed by the window's frame geometry and closes after the success-toast time.
    AutoCloseMessageBox::show(tr("Please check your inbox/spam to reset password."),
        frameGeometry(),
        this,
        0,
        AccountForm::successToastMs(),
        false,
        false);
}

void ForgetpwdWindow::retry()
{
    // resend decides whether another attempt is allowed; when it refuses, nothing is scheduled.
    if (m_progress.resend(m_emailLabel)) {
        QTimer::singleShot(AccountForm::resendDelayMs(), Qt::PreciseTimer, this, [this] {
            // The attempt may have ended during the delay, so busy is checked again before the
            // kept address is resent.
            if (m_progress.busy()) {
                emit sBeginNetworkLogin(m_lastEmail);
            }
        });
    }
}

void ForgetpwdWindow::onClose()
{
    reject();
}

void ForgetpwdWindow::onToLoginBtn()
{
    // Set before rejecting, so the opener finds it set when exec returns.
    m_bToLogin = true;
    reject();
}
