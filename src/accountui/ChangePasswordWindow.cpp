#include "accountui/ChangePasswordWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "engine/Brelvox.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLineedit.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const QString kMismatch = QStringLiteral("The password does not match the previous one.");
}

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : BaseDialog(parent, true)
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
    for (const auto &field : fields) {
        StdLineedit *edit = field.first;
        QLabel *line = field.second;
        connect(edit, &StdLineedit::sStdLineeditFocusOut, this, [this, edit, line] {
            if (!m_busy) {
                check(edit, line);
            }
        });
        connect(edit, &StdLineedit::sStdLineeditFocusIn, line, &QLabel::clear);
        connect(edit, &StdLineedit::sEnter, this, &ChangePasswordWindow::onSubmitBtnClicked);
    }
    connect(m_submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(this, &ChangePasswordWindow::sBeginNetworkLogin, this, &ChangePasswordWindow::onBeginNetworkLogin);
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, this, &ChangePasswordWindow::onPerformRemoteUrl);

    m_loading = new LoadingWd(this);
    m_loading->hide();
    retranslate();
    m_pwdLabel->clear();
    m_newPwdLabel->clear();
    m_newPwd2Label->clear();
}

ChangePasswordWindow::~ChangePasswordWindow()
{
    for (StdLineedit *field : {m_pwdEdit, m_newPwdEdit, m_newPwd2Edit}) {
        field->disconnect(this);
    }
    delete m_loading;
}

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

bool ChangePasswordWindow::check(StdLineedit *field, QLabel *line)
{
    const QString problem = AccountForm::passwordProblem(field->text());
    if (!problem.isEmpty()) {
        line->setText(problem);
        return false;
    }
    return true;
}

void ChangePasswordWindow::onPwdEyeToggle(bool toggled)
{
    m_newPwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangePasswordWindow::onClose()
{
    reject();
}

void ChangePasswordWindow::setBusy(bool busy)
{
    m_busy = busy;
    if (busy) {
        m_loading->setGeometry(m_pMainFrame->geometry());
        m_loading->show();
        m_loading->raise();
    } else {
        m_loading->hide();
    }
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    if (m_busy) {
        return;
    }
    m_pwdLabel->clear();
    m_newPwdLabel->clear();
    m_newPwd2Label->clear();
    // Passwords go out exactly as typed, so the checks see what is sent.
    if (!check(m_pwdEdit, m_pwdLabel) || !check(m_newPwdEdit, m_newPwdLabel) || !check(m_newPwd2Edit, m_newPwd2Label)) {
        return;
    }
    if (m_newPwdEdit->text() != m_newPwd2Edit->text()) {
        m_newPwd2Label->setText(kMismatch);
        return;
    }
    m_resends = 0;
    setBusy(true);
    onBeginNetworkLogin(Config::Instance()->getAccountEmail(), m_pwdEdit->text(), m_newPwdEdit->text());
}

void ChangePasswordWindow::onBeginNetworkLogin(const QString &email, const QString &pwd, const QString &newpwd)
{
    m_email = email;
    m_pwd = pwd;
    m_newPwd = newpwd;
    const QString url = AppUrl::Instance()->resetPassword();
    if (!AccountRequest::isAllowed(url)) {
        showFailure(AccountForm::kNetworkError);
        return;
    }
    m_requestId = Brelvox::Instance()->PerformRemoteUrl(
        url, QString::fromUtf8(AccountRequest::resetPassword(email, pwd, newpwd)), true);
}

void ChangePasswordWindow::showFailure(const QString &text)
{
    m_resends = 0;
    m_requestId = 0;
    setBusy(false);
    m_newPwd2Label->setText(text);
}

void ChangePasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (m_requestId == 0 || callbackId != m_requestId) {
        return;
    }
    m_requestId = 0;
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
        showFailure(reply.msg);
        return;
    }
    setBusy(false);
    m_resends = 0;
    Config *config = Config::Instance();
    config->setRememberUserAccount(m_email);
    // The new password is remembered only where the user asked the login window to remember passwords.
    config->setRememberUserPwd(config->getRememberUserLogin() ? m_newPwd : QString());
    User::Instance()->login(m_email, m_newPwd);
    m_pwd.clear();
    m_newPwd.clear();
    m_busy = true;
    AutoCloseMessageBox::show(
        tr("Your password has been changed."), frameGeometry(), this, 0, AccountForm::successToastMs(), false, false);
    QTimer::singleShot(AccountForm::successToastMs(), this, [this] { close(); });
}

void ChangePasswordWindow::retry()
{
    if (m_resends < User::kMaxResends) {
        ++m_resends;
        emit sBeginNetworkLogin(m_email, m_pwd, m_newPwd);
        return;
    }
    showFailure(AccountForm::kNetworkError);
}
