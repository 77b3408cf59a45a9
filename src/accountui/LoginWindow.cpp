/*
 * Holds the delegate that draws and handles a delete cross on each remembered e-mail, and the
 * login window. The window fills the e-mail box from the database and the remembered account,
 * fills the password once the secret store has loaded, and checks each field when it loses focus.
 * The address check goes through the engine's relayed request, matched by m_checkEmailId. Login
 * posts on m_manager one attempt at a time through m_progress and resends after transport
 * failures. An accepted answer hands the token to User and sets m_waitingForAccount, and only
 * User's token-login result closes the window or reports failure.
 */
#include "accountui/LoginWindow.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "engine/Brelvox.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLineedit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
using AccountForm::kAccent;
using AccountForm::kNetworkError;
using AccountForm::messageLine;
} // namespace

// ---- The remembered e-mails' delegate

QRect LoginItemDelegate::crossRect(const QRect &item)
{
    // For an item from y 0 to 23, top = 0 + (23 - 0 - 8) / 2 = 7, giving the square from x
    // right-29 to right-18 and y 7 to 18. QPoint corners are inclusive, so it is 12 by 12.
    const int top = item.top() + (item.bottom() - item.top() - 8) / 2;
    return QRect(QPoint(item.right() - 29, top), QPoint(item.right() - 18, top + 11));
}

void LoginItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    // The focus state is dropped, so the focused row is painted without a focus frame.
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    const QRect item = option.rect;
    // A new pixmap is loaded for each painted row and drawn as a 12 by 12 square near the right
    // edge.
    const QRect cross(item.right() - 29, item.top() + (item.bottom() - item.top() - 11) / 2, 12, 12);
    painter->drawPixmap(cross, QPixmap(QStringLiteral(":/image/download_tips_close.png")));
}

bool LoginItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QRect hit = crossRect(option.rect);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (event->type() == QEvent::MouseButtonPress) {
        // A press on the cross asks for the row's deletion and returns true, marking the event as
        // handled by the delegate.
        if (hit.contains(static_cast<QMouseEvent *>(event)->pos())) {
            emit deleteItem(index);
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        if (hit.contains(static_cast<QMouseEvent *>(event)->pos())) {
            // Moving over the cross shows a pointing hand; any other event resets the cursor to an
            // arrow.
            shape = Qt::PointingHandCursor;
        }
    }
    // The list's own cursor, not the application's override cursor, which would stack up with every move.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget)) {
        view->viewport()->setCursor(shape);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---- The window

LoginWindow::LoginWindow(QWidget *parent)
    : BaseDialog(parent, true)
    , m_progress(this, m_pMainFrame)
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);
    // buildForm fixes the frame at 425 by 386, so useFrameSize follows it.
    buildForm();
    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    // close() after a successful login then hides the window without deleting it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Escape closes the window like its close button; Return and Enter only reach the fields' own handlers.
    m_bEnableDialogKeys = true;

    m_closeBtn->move(20, 20);
    m_closeBtn->raise();
    m_emailLabel->clear();
    m_pwdLabel->clear();
    // The password message line stays hidden until showPwdMessage or fail has something to show.
    m_pwdLabel->hide();
    connect(m_closeBtn, &QPushButton::clicked, this, &LoginWindow::onClose);

    // Set before the toggled connection below, so restoring the stored choice does not write it
    // back.
    m_rememberCheck->setChecked(Config::Instance()->getRememberUserLogin());

    connect(m_pwdEye, &QPushButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(m_rememberBtn, &StdLabel::sClicked, this, &LoginWindow::onRememberBtnClicked);
    connect(m_forgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(m_signupBtn, &QPushButton::clicked, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(m_rememberCheck, &QPushButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(m_loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    QLineEdit *editor = m_emailBox->lineEdit();
    // The box takes the focus and hands its focus events to the editor directly, past any filter of the editor.
    m_emailBox->installEventFilter(this);
    // Both the box and its editor are filtered; eventFilter reacts to focus changes of either.
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    // Return in the e-mail field logs in just as Return in the password field does.
    connect(editor, &QLineEdit::returnPressed, this, &LoginWindow::onLoginPwdEditEnter);
    connect(m_pwdEdit, &StdLineedit::sStdLineeditFocusOut, this, &LoginWindow::onLoginPwdEditFocusOut);
    connect(m_pwdEdit, &StdLineedit::sStdLineeditFocusIn, this, &LoginWindow::onLoginPwdEditFocusIn);
    connect(m_pwdEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(&m_manager, &QNetworkAccessManager::finished, this, &LoginWindow::onNetworkFinished);
    // The engine signal carries the answers of every relayed request; onPerformRemoteUrl keeps
    // only the address check's.
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, this, &LoginWindow::onPerformRemoteUrl);
    connect(this, &LoginWindow::sBeginNetworkLogin, this, &LoginWindow::onBeginNetworkLogin);
    // User reports every token login here, not only this window's; onTokenLoginSuccess sorts them
    // with m_waitingForAccount.
    connect(User::Instance(), &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);

    m_emailBox->addItems(Database::Instance()->allLoginEmailList());
    m_emailBox->setView(new QListView(m_emailBox));
    // The unaltered style is saved before hideArrowIfNoAccount may strip the arrow images, so they
    // can be restored later.
    m_comboStyle = m_emailBox->styleSheet();
    auto *delegate = new LoginItemDelegate(this);
    m_emailBox->setItemDelegate(delegate);
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);
    hideArrowIfNoAccount();

    // Setting the text runs onLoginEmailText, which clears the password field unless the store has
    // already loaded.
    editor->setText(Config::Instance()->getRememberUserAccount());
    // The remembered password comes from the keychain: filled once it has answered, the window does not wait.
    SecretStore *secrets = SecretStore::instance();
    if (secrets->isLoaded()) {
        m_pwdEdit->setText(Config::Instance()->getRememberUserPwd());
        showKeychainState();
    } else {
        connect(secrets, &SecretStore::sLoaded, this, [this] {
            showKeychainState();
            Config *config = Config::Instance();
            // Fills only a still-empty password field, and only while the e-mail is still the
            // remembered one.
            if (m_pwdEdit->text().isEmpty() && m_emailBox->lineEdit()->text() == config->getRememberUserAccount()) {
                m_pwdEdit->setText(config->getRememberUserPwd());
            }
        });
    }
}

LoginWindow::~LoginWindow()
{
    // The base class hides the window after this object's own part is gone: no focus event may reach the filter.
    m_emailBox->removeEventFilter(this);
    m_emailBox->lineEdit()->removeEventFilter(this);
    // The password field's signals to this window are cut as well.
    m_pwdEdit->disconnect(this);
}

void LoginWindow::buildForm()
{
    QFrame *frame = m_pMainFrame;
    setObjectName(QStringLiteral("LoginWindow"));
    frame->setFixedSize(425, 386);
    frame->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(40, 0, 32, 40);

    m_closeBtn = new QPushButton(frame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(12, 12);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->setIconSize(QSize(12, 12));
    m_closeBtn->setStyleSheet(QStringLiteral("border: none;"));
    m_closeBtn->setToolTip(tr("Close"));

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("parseTipsLabel"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setMinimumHeight(74);
    m_title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 460; color: #101417;"));
    layout->addWidget(m_title);

    m_emailBox = new QComboBox(frame);
    m_emailBox->setObjectName(QStringLiteral("loginEmailComboBox"));
    m_emailBox->setEditable(true);
    // Typed addresses are not added to the list; it holds only the database's e-mails.
    m_emailBox->setInsertPolicy(QComboBox::NoInsert);
    m_emailBox->setFixedSize(344, 42);
    m_emailBox->setMaxVisibleItems(7);
    m_emailBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_emailBox->setStyleSheet(
        QStringLiteral("QComboBox { padding: 0 15px; background: white; border: 1px solid #E5E3E1; border-radius: 4px;"
                       " font-size: 14px; color: #5C5C5C; }"
                       "QComboBox::drop-down { border: none; width: 30px; }"
                       "QComboBox::down-arrow { image: url(:/image/std_dropdown.png); }"
                       "QComboBox::down-arrow:on { image: url(:/image/std_dropup.png); }"
                       "QComboBox QAbstractItemView { font-size: 12px; background: white; outline: none; }"
                       "QComboBox QAbstractItemView::item { min-height: 24px; padding-left: 16px;"
                       " padding-right: 26px; }"
                       "QComboBox QAbstractItemView::item:hover { background: rgb(245, 245, 247); color: #9C9C9C; }"
                       "QComboBox:focus { border: 1px solid %1; }")
            .arg(QLatin1String(kAccent)));
    layout->addWidget(m_emailBox);
    m_emailLabel = messageLine(frame, "loginEmailLabel");
    layout->addWidget(m_emailLabel);

    m_pwdEdit = new StdLineedit(frame);
    m_pwdEdit->setObjectName(QStringLiteral("loginPwdEdit"));
    m_pwdEdit->setFixedSize(344, 42);
    m_pwdEdit->setEchoMode(QLineEdit::Password);
    m_pwdEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The 40-pixel right margin ends the text at x 304, clear of the eye button at x 307 to 327 in
    // the 344-wide field.
    m_pwdEdit->setTextMargins(15, 0, 40, 0);
    m_pwdEdit->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E5E3E1; border-radius: "
                                            "4px; font-size: 14px; color: black; }"
                                            "QLineEdit:focus { border: 1px solid %1; }")
                                 .arg(QLatin1String(kAccent)));
    layout->addWidget(m_pwdEdit);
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
    m_pwdLabel = messageLine(frame, "loginPwdLabel");
    layout->addWidget(m_pwdLabel);
    layout->addSpacing(4);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_rememberCheck = new QPushButton(frame);
    m_rememberCheck->setObjectName(QStringLiteral("rememberCheck"));
    m_rememberCheck->setCheckable(true);
    m_rememberCheck->setFixedSize(18, 18);
    m_rememberCheck->setCursor(Qt::PointingHandCursor);
    m_rememberCheck->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/image/batch_chackable.png)}"
                                                  "QPushButton:checked{border-image:url(:/image/batch_checked_%1.png)}")
                                       .arg(EditionSettings::productKey()));
    row->addWidget(m_rememberCheck);
    m_rememberBtn = new StdLabel(frame);
    m_rememberBtn->setObjectName(QStringLiteral("rememberBtn"));
    m_rememberBtn->setCursor(Qt::PointingHandCursor);
    m_rememberBtn->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    row->addWidget(m_rememberBtn);
    row->addStretch();
    m_forgetBtn = new StdLabel(frame);
    m_forgetBtn->setObjectName(QStringLiteral("loginForgetBtn"));
    m_forgetBtn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_forgetBtn->setCursor(Qt::PointingHandCursor);
    m_forgetBtn->setStyleSheet(QStringLiteral("QLabel { font-size: 14px; color: #9C9C9C; } QLabel:hover { color: %1; }")
                                   .arg(QLatin1String(kAccent)));
    row->addWidget(m_forgetBtn);
    layout->addLayout(row);
    layout->addSpacing(28);

    m_loginBtn = new QPushButton(frame);
    m_loginBtn->setObjectName(QStringLiteral("loginBtn"));
    m_loginBtn->setMinimumHeight(40);
    m_loginBtn->setMaximumWidth(344);
    m_loginBtn->setAutoDefault(false);
    m_loginBtn->setCursor(Qt::PointingHandCursor);
    m_loginBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; font-size: 16px; border: none; "
                       "border-radius: 4px; }"
                       "QPushButton:hover { background: rgba(28, 141, 252, 0.7); }")
            .arg(QLatin1String(kAccent)));
    layout->addWidget(m_loginBtn);
    layout->addSpacing(16);

    m_signupBtn = new QPushButton(frame);
    m_signupBtn->setObjectName(QStringLiteral("loginSignupBtn"));
    m_signupBtn->setAutoDefault(false);
    m_signupBtn->setCursor(Qt::PointingHandCursor);
    m_signupBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 14px; color: #4F4F4F; "
                                              "background: transparent; } QPushButton:hover { color: %1; }")
                                   .arg(QLatin1String(kAccent)));
    layout->addWidget(m_signupBtn, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_closeBtn->setAutoDefault(false);
    m_closeBtn->setCursor(Qt::PointingHandCursor);

    retranslate();
    // The title reads "Log in" at first; a later language change lets retranslate set it to
    // "Login".
    m_title->setText(tr("Log in"));
}

void LoginWindow::retranslate()
{
    m_title->setText(tr("Login"));
    m_emailBox->lineEdit()->setPlaceholderText(tr("Email"));
    m_pwdEdit->setPlaceholderText(tr("Password"));
    m_rememberBtn->setText(tr("Remember password"));
    m_forgetBtn->setText(tr("Forgot password >"));
    m_loginBtn->setText(tr("Login"));
    m_signupBtn->setText(tr("New here? Sign up  >"));
}

void LoginWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Focus changes of the box or its editor run the e-mail handlers; the event always goes on to
    // the base filter.
    if (watched == m_emailBox || watched == m_emailBox->lineEdit()) {
        if (event->type() == QEvent::FocusOut) {
            onLoginEmailEditFocusOut();
        } else if (event->type() == QEvent::FocusIn) {
            onLoginEmailEditFocusIn();
        }
    }
    return BaseDialog::eventFilter(watched, event);
}

// ---- Remembered e-mails

void LoginWindow::hideArrowIfNoAccount()
{
    // Reads the database again on each call. With no e-mails, both arrow images in the style
    // become none; otherwise the saved style comes back.
    if (Database::Instance()->allLoginEmailList().isEmpty()) {
        QString style = m_emailBox->styleSheet();
        style.replace(QStringLiteral("url(:/image/std_dropdown.png)"), QStringLiteral("none"));
        style.replace(QStringLiteral("url(:/image/std_dropup.png)"), QStringLiteral("none"));
        m_emailBox->setStyleSheet(style);
    } else {
        m_emailBox->setStyleSheet(m_comboStyle);
    }
}

void LoginWindow::removeLoginItem(QModelIndex index)
{
    // The removed row's text is taken before the row goes.
    const QString text = m_emailBox->itemText(index.row());
    Database::Instance()->deleteLoginEmail(text);
    Config *config = Config::Instance();
    // Removing the remembered account also forgets its stored password.
    if (config->getRememberUserAccount() == text) {
        config->setRememberUserAccount(QString());
        config->setRememberUserPwd(QString());
    }
    // Removing the item must not change the fields.
    const QString email = m_emailBox->lineEdit()->text();
    const QString pwd = m_pwdEdit->text();
    {
        // removeItem can change the editor's text. Blocking its signals keeps onLoginEmailText
        // from clearing the password, and the typed e-mail is put back.
        const QSignalBlocker blocker(m_emailBox->lineEdit());
        m_emailBox->removeItem(index.row());
        m_emailBox->lineEdit()->setText(email);
    }
    m_pwdEdit->setText(pwd);
    hideArrowIfNoAccount();
}

void LoginWindow::onLoginEmailText(const QString &text)
{
    // Typing closes the list.
    m_emailBox->hidePopup();
    // Only the exact remembered address, and only once the store has loaded, brings back the
    // password. Any other text, such as that address with one letter changed, empties the field.
    if (text == Config::Instance()->getRememberUserAccount() && SecretStore::instance()->isLoaded()) {
        m_pwdEdit->setText(Config::Instance()->getRememberUserPwd());
    } else {
        m_pwdEdit->clear();
    }
}

void LoginWindow::setEmail(const QString &email)
{
    m_emailBox->lineEdit()->setText(email);
}

// ---- Field checks

QString LoginWindow::typedEmail() const
{
    // Trimmed, so spaces around the address are neither checked nor sent; the password is never
    // trimmed.
    return m_emailBox->lineEdit()->text().trimmed();
}

bool LoginWindow::checkEmail(bool remote)
{
    const QString email = typedEmail();
    if (!AccountForm::checkFilled(email, m_emailLabel, AccountForm::kEmailEmpty)) {
        return false;
    }
    // An earlier message, such as one from a previous address check, is cleared once the field is
    // filled.
    m_emailLabel->clear();
    if (remote) {
        // Each new check replaces the id, so only the answer to the latest check is shown.
        m_checkEmailId = AccountForm::postRelayed(AppUrl::Instance()->checkEmail(),
            AccountRequest::checkEmail(email, QStringLiteral("reset"), AccountRequest::Layout::Line));
    }
    return true;
}

bool LoginWindow::checkPwd()
{
    m_pwdLabel->clear();
    m_pwdLabel->hide();
    // An empty problem text means the password is acceptable.
    const QString problem = AccountForm::passwordProblem(m_pwdEdit->text());
    if (!problem.isEmpty()) {
        showPwdMessage(problem);
        return false;
    }
    return true;
}

void LoginWindow::showPwdMessage(const QString &text)
{
    m_pwdLabel->setText(text);
    m_pwdLabel->show();
}

void LoginWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    // Focusing the field clears its message; leaving it checks again.
    m_emailLabel->clear();
}

void LoginWindow::onLoginPwdEditFocusOut()
{
    checkPwd();
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    m_pwdLabel->clear();
    m_pwdLabel->hide();
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    m_pwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    // Each toggle is saved at once, not only on a successful login.
    Config::Instance()->setRememberUserLogin(bToggled);
}

void LoginWindow::onRememberBtnClicked()
{
    // The label toggles the check box only while it is enabled, which showKeychainState turns off
    // without a keychain.
    if (m_rememberCheck->isEnabled()) {
        m_rememberCheck->toggle();
    }
}

void LoginWindow::showKeychainState()
{
    // Once the store has loaded it knows whether a keychain answered; asking then does not wait.
    const bool kept = SecretStore::instance()->isPersistent();
    const QString tip =
        kept ? QString() : tr("No keychain is available on this desktop, so the password cannot be remembered.");
    if (!kept) {
        // The stored choice stays for a later run with a keychain.
        const QSignalBlocker blocker(m_rememberCheck);
        m_rememberCheck->setChecked(false);
    }
    // Both controls are turned off together when nothing can be kept, with the tip as their tool
    // tip.
    m_rememberCheck->setEnabled(kept);
    m_rememberBtn->setEnabled(kept);
    m_rememberCheck->setCursor(kept ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_rememberBtn->setCursor(kept ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_rememberCheck->setToolTip(tip);
    m_rememberBtn->setToolTip(tip);
}

void LoginWindow::onClose()
{
    reject();
}

void LoginWindow::onLoginForgetBtnClicked()
{
    // Set before rejecting, so the flag is already set when the window's exec returns; the signup
    // flag below works the same way.
    m_bToForgetPwd = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked()
{
    m_bToSignup = true;
    reject();
}

// ---- The e-mail check

void LoginWindow::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    // 0 means no check is pending; any other id belongs to another relayed request.
    if (m_checkEmailId == 0 || callbackId != m_checkEmailId) {
        return;
    }
    // Cleared before handling, so a repeated callback is ignored.
    m_checkEmailId = 0;
    qCDebug(lcAccount) << "[Check Email]" << httperror;
    // The status and body are combined into one reply, whose verdict goes under the e-mail field.
    AccountForm::showAddressCheck(AccountForm::relayedReply(httperror, response), m_emailLabel);
}

// ---- Login

void LoginWindow::onLoginPwdEditEnter()
{
    onLoginBtnClicked();
}

void LoginWindow::fail(const QString &text)
{
    m_progress.fail(m_pwdLabel, text);
    // The password line is hidden by default, so it is shown with the message.
    m_pwdLabel->show();
}

void LoginWindow::onLoginBtnClicked()
{
    if (m_progress.busy()) {
        return;
    }
    // Only local checks on login; the short-circuit leaves the password unchecked when the e-mail
    // is empty.
    if (!checkEmail(false) || !checkPwd()) {
        return;
    }
    m_progress.start();
    // The e-mail is sent trimmed and the password as typed.
    onBeginNetworkLogin(typedEmail(), m_pwdEdit->text());
}

void LoginWindow::onBeginNetworkLogin(const QString &email, const QString &pwd)
{
    m_lastEmail = email;
    m_lastPwd = pwd;
    const QString url = AppUrl::Instance()->login();
    qCDebug(lcAccount) << "[URL] login_url:" << QUrl(url).adjusted(QUrl::RemoveQuery).toString();
    // When the post cannot be made, the attempt ends at once with the network-error message.
    if (!AccountForm::postDirect(m_manager, url, AccountRequest::login(email, pwd))) {
        fail(kNetworkError);
    }
}

void LoginWindow::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // Once a token has been accepted, replies of earlier resends change nothing; the attempt then
    // waits only for User's result.
    if (!m_progress.busy() || m_waitingForAccount) {
        return;
    }
    if (!AccountForm::answered(reply)) {
        retry();
        return;
    }
    processResponse(AccountForm::replyBody(reply));
}

void LoginWindow::processResponse(const QByteArray &body)
{
    const BackendReplyJson reply = BackendReplyJson::parse(body);
    qCDebug(lcAccount) << "[Login]" << (reply.parsed ? reply.error : QStringLiteral("unreadable"));
    if (!reply.parsed) {
        qCDebug(lcAccount) << "[login] parse json error retry";
        retry();
        return;
    }
    // A readable refusal is final and shows the service's message.
    if (!reply.accepted()) {
        fail(reply.msg);
        return;
    }
    const QString token = reply.token();
    // An accepted answer without a token is treated like a transport failure and resent.
    if (token.isEmpty()) {
        retry();
        return;
    }
    // Set before the token is handed to User, so a result reported during or after setUserToken is
    // taken as this window's.
    m_waitingForAccount = true;
    User::Instance()->setUserToken(token);
    Config *config = Config::Instance();
    config->setRememberUserAccount(m_lastEmail);
    const bool remember = m_rememberCheck->isChecked();
    config->setRememberUserLogin(remember);
    // The password is stored only with the check box ticked; otherwise any stored one is cleared.
    config->setRememberUserPwd(remember ? m_lastPwd : QString());
    // No resend follows once m_waitingForAccount is set, so the copy is no longer needed.
    m_lastPwd.clear();
}

void LoginWindow::retry()
{
    if (m_progress.resend(m_pwdLabel)) {
        QTimer::singleShot(AccountForm::resendDelayMs(), Qt::PreciseTimer, this, [this] {
            // Also skipped once a token is in use, since the login has then already been accepted.
            if (m_progress.busy() && !m_waitingForAccount) {
                emit sBeginNetworkLogin(m_lastEmail, m_lastPwd);
            }
        });
    } else {
        // No further attempt: the password line, which was given to resend and is hidden by
        // default, is shown.
        m_pwdLabel->show();
    }
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    if (!bSuccess && !m_waitingForAccount) {
        // Another part's token login failed: not this window's, whose own login, if one runs, goes on.
        return;
    }
    // The wait ends with either result, and the busy state with it.
    m_waitingForAccount = false;
    m_progress.finish(false);
    if (bSuccess) {
        // A hidden window is closed directly instead of after a notice.
        if (isVisible()) {
            AccountForm::closeAfterToast(this, tr("Logged in successfully"), AccountForm::Toast::Short);
        } else {
            close();
        }
    } else {
        // A failed token login leaves the window open and shows a failure box over it.
        AutoCloseFailedBox::show(tr("Failed to login."), frameGeometry(), this, false);
    }
}
