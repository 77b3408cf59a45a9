/*
 * Builds the sign-up form and drives its registration. The shared Progress helper pairs each edit
 * with its message line and check. A valid submit stores the entered values and posts them with
 * postRelayed, keeping the returned request id. Every engine answer reaches onPerformRemoteUrl and
 * is matched by id against the pending registration or the latest address check. Unreadable
 * answers, and accepted ones without a token, go to retry, which re-emits sBeginNetworkLogin and
 * so re-enters onBeginNetworkLogin; refusals end in fail, and success stores the token and the
 * remembered login before closing.
 */
#include "accountui/SignupWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "services/GAnalytics.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLineedit.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{
const QString kEmailInvalid = QStringLiteral("Please enter a valid email address.");
const QString kNameEmpty = QStringLiteral("Please enter your name.");
} // namespace

SignupWindow::SignupWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_progress(this, m_pMainFrame)
{
    setObjectName(QStringLiteral("SignupWindow"));
    // Escape closes the window; Return and Enter reach the fields, which submit.
    m_bEnableDialogKeys = true;
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);

    QFrame *frame = m_pMainFrame;
    frame->setFixedSize(416, 476);
    frame->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(32, 0, 40, 40);
    m_title = AccountForm::title(frame, 74);
    layout->addWidget(m_title);
    m_emailEdit = AccountForm::textField(frame, "signupEmailEdit");
    layout->addWidget(m_emailEdit);
    m_emailLabel = AccountForm::messageLine(frame, "signupEmailLabel");
    layout->addWidget(m_emailLabel);
    m_pwdEdit = AccountForm::passwordField(frame, "signupPwdEdit");
    layout->addWidget(m_pwdEdit);
    m_pwdLabel = AccountForm::messageLine(frame, "signupPwdLabel");
    layout->addWidget(m_pwdLabel);
    m_nameEdit = AccountForm::textField(frame, "signupNameEdit");
    layout->addWidget(m_nameEdit);
    m_nameLabel = AccountForm::messageLine(frame, "signupNameLabel");
    layout->addWidget(m_nameLabel);
    layout->addSpacing(8);
    m_signupBtn = AccountForm::submitButton(frame, "signupBtn");
    layout->addWidget(m_signupBtn);
    layout->addSpacing(10);
    m_terms = new QLabel(frame);
    m_terms->setObjectName(QStringLiteral("loginEmailLabel_3"));
    m_terms->setFixedSize(326, 36);
    m_terms->setWordWrap(true);
    m_terms->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_terms->setStyleSheet(QStringLiteral("font: 12px \"Open Sans\"; color: #9C9C9C;"));
    layout->addWidget(m_terms, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_toLoginBtn = new QPushButton(frame);
    m_toLoginBtn->setObjectName(QStringLiteral("signupToLoginBtn"));
    m_toLoginBtn->setAutoDefault(false);
    m_toLoginBtn->setCursor(Qt::PointingHandCursor);
    m_toLoginBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 14px; color: #5C5C5C; "
                                               "background: transparent; } QPushButton:hover { color: %1; }")
                                    .arg(QLatin1String(AccountForm::kAccent)));
    layout->addWidget(m_toLoginBtn, 0, Qt::AlignHCenter);

    // The eye is a child of the password field itself, so move(307, 11) places it inside the
    // edit's right end; NoFocus keeps a click on it from taking the caret out of the field.
    m_pwdEye = new StdIconHoverButton(m_pwdEdit);
    m_pwdEye->setObjectName(QStringLiteral("loginPwdEye"));
    m_pwdEye->setCheckable(true);
    m_pwdEye->setFixedSize(20, 20);
    m_pwdEye->move(307, 11);
    m_pwdEye->setFocusPolicy(Qt::NoFocus);
    m_pwdEye->setCursor(Qt::PointingHandCursor);
    m_pwdEye->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    m_pwdEye->setNormalIcon(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    m_pwdEye->setIconHover(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    m_pwdEye->setCheckedIcon(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    m_pwdEye->setCheckedIconHover(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
    m_pwdEye->onToggled(false);

    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    auto *closeBtn = AccountForm::closeButton(frame);
    closeBtn->raise();

    connect(closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);
    connect(m_pwdEye, &QPushButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(m_toLoginBtn, &QPushButton::clicked, this, &SignupWindow::onToLoginBtnClicked);
    const auto submit = [this] { onSignupBtnClicked(); };
    // Each field gets its own check and the common submit; the e-mail check here also asks the
    // service whether the address is free.
    m_progress.watch(
        m_emailEdit, m_emailLabel, [this] { checkEmail(true); }, submit);
    m_progress.watch(
        m_pwdEdit, m_pwdLabel, [this] { checkPwd(); }, submit);
    m_progress.watch(
        m_nameEdit, m_nameLabel, [this] { checkName(); }, submit);
    connect(m_signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    // The engine reports every relayed request to all listeners; onPerformRemoteUrl keeps only
    // answers whose id this window holds.
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, this, &SignupWindow::onPerformRemoteUrl);
    // This is a same-thread connection, so the emit in retry calls onBeginNetworkLogin directly,
    // before the emit returns.
    connect(this, &SignupWindow::sBeginNetworkLogin, this, &SignupWindow::onBeginNetworkLogin);

    retranslate();
}

SignupWindow::~SignupWindow() = default;

void SignupWindow::retranslate()
{
    m_title->setText(tr("Sign Up"));
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_pwdEdit->setPlaceholderText(tr("Password"));
    m_nameEdit->setPlaceholderText(tr("User Name"));
    m_signupBtn->setText(tr("Sign up for Free"));
    m_terms->setText(tr("By signing up, you agree to our Term of Use."));
    m_toLoginBtn->setText(tr("Already have an account? Log in >"));
}

void SignupWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

bool SignupWindow::isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9._-]+@[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+\\z"));
    return pattern.match(text).hasMatch();
}

bool SignupWindow::checkEmail(bool remote)
{
    const QString email = m_emailEdit->text();
    if (!AccountForm::checkFilled(email, m_emailLabel, AccountForm::kEmailEmpty)) {
        return false;
    }
    if (!isValidEmail(email)) {
        m_emailLabel->setText(kEmailInvalid);
        return false;
    }
    // The local checks decide the return value; the service's verdict arrives later in
    // onPerformRemoteUrl and is written to the same message line by showAddressCheck.
    if (remote) {
        // A failed post leaves the id at 0, which onPerformRemoteUrl never matches.
        m_checkEmailId = AccountForm::postRelayed(AppUrl::Instance()->checkEmail(),
            AccountRequest::checkEmail(email, QStringLiteral("store"), AccountRequest::Layout::Line));
    }
    return true;
}

bool SignupWindow::checkPwd()
{
    return AccountForm::checkPassword(m_pwdEdit->text(), m_pwdLabel);
}

bool SignupWindow::checkName()
{
    // The name is trimmed, so a name of spaces only counts as empty, and the same trimmed name is
    // what gets registered.
    return AccountForm::checkFilled(m_nameEdit->text().trimmed(), m_nameLabel, kNameEmpty);
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    m_pwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void SignupWindow::onClose()
{
    reject();
}

void SignupWindow::onToLoginBtnClicked()
{
    m_bToLogin = true;
    reject();
}

void SignupWindow::onSignupBtnClicked()
{
    // While a registration is pending, a second click or Return does nothing, so no second account
    // request is sent.
    if (m_progress.busy()) {
        return;
    }
    m_emailLabel->clear();
    m_pwdLabel->clear();
    m_nameLabel->clear();
    // Every failing field shows its message at once.
    const bool emailOk = checkEmail(true);
    // The results are kept in separate variables and tested afterwards; joining the calls with &&
    // would skip the later checks after the first failure.
    const bool pwdOk = checkPwd();
    const bool nameOk = checkName();
    if (!emailOk || !pwdOk || !nameOk) {
        return;
    }
    m_progress.start();
    onBeginNetworkLogin(m_emailEdit->text(), m_nameEdit->text().trimmed(), m_pwdEdit->text());
}

void SignupWindow::onBeginNetworkLogin(const QString &email, const QString &name, const QString &pwd)
{
    m_lastEmail = email;
    m_lastName = name;
    m_lastPwd = pwd;
    m_registerId =
        AccountForm::postRelayed(AppUrl::Instance()->registerUser(), AccountRequest::registerUser(email, name, pwd));
    // An id of 0 means the request never left, so the failure is shown at once instead of waiting
    // for an answer.
    if (m_registerId == 0) {
        fail(AccountForm::kNetworkError);
    }
}

void SignupWindow::fail(const QString &text)
{
    // Clearing the id makes any late answer to the dropped request fall through unmatched.
    m_registerId = 0;
    m_progress.fail(m_nameLabel, text);
}

void SignupWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // 0 is the "nothing pending" value of both ids; without this guard an answer with id 0 would
    // match an idle field.
    if (callbackId == 0) {
        return;
    }
    if (callbackId == m_registerId) {
        // The id is reset before handling, so a repeated delivery of the same answer is ignored.
        m_registerId = 0;
        const BackendReplyJson reply = AccountForm::relayedReply(httperror, response);
        qCDebug(lcAccount) << "[Register]" << httperror << (reply.parsed ? reply.error : QStringLiteral("unreadable"));
        // An unreadable reply is taken as a transport failure and sent again.
        if (!reply.parsed) {
            retry();
            return;
        }
        GAnalytics::instance()->sendEvent(
            QStringLiteral("User"), QStringLiteral("user_sign_up"), QStringLiteral("status"), reply.error);
        if (!reply.accepted()) {
            fail(reply.msg);
            return;
        }
        const QString token = reply.token();
        if (token.isEmpty()) {
            // An account without a token cannot log in: not a success.
            retry();
            return;
        }
        User::Instance()->setUserToken(token);
        Config *config = Config::Instance();
        config->setRememberUserAccount(m_lastEmail);
        if (config->getRememberUserLogin()) {
            config->setRememberUserPwd(m_lastPwd);
        }
        m_lastPwd.clear();
        m_progress.finish(true);
        // Handed to the opener with the window's end.
        m_signupEmail = m_lastEmail;
        AccountForm::closeAfterToast(this, tr("Sign up successfully."), AccountForm::Toast::Short);
        return;
    }
    if (callbackId == m_checkEmailId) {
        // Only the latest address check is matched; an answer to an earlier one, whose id was
        // overwritten, is dropped.
        AccountForm::showAddressCheck(AccountForm::relayedReply(httperror, response), m_emailLabel);
    }
}

void SignupWindow::retry()
{
    // resend decides, with its message line, whether another attempt goes out; only then is the
    // signal emitted, which runs onBeginNetworkLogin with the stored values and a new id.
    if (m_progress.resend(m_nameLabel)) {
        emit sBeginNetworkLogin(m_lastEmail, m_lastName, m_lastPwd);
    }
}
