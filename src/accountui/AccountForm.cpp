/*
 * Builds the account windows' shared controls with fixed sizes and the accent colour, checks typed
 * fields by writing any refusal into a red message line, and posts requests either directly
 * through a window's manager or relayed through the engine wrapper. Both kinds of post first pass
 * the address through AccountRequest::isAllowed. Direct replies are read with answered() and
 * replyBody(), and relayed answers with relayedReply(), whose envelope can feed
 * showAddressCheck(). Progress ties a submit to the loading overlay: start() opens it, resend()
 * counts retries and fail() or finish() closes it.
 */
#include "accountui/AccountForm.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "account/User.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "engine/Brelvox.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTimer>

namespace AccountForm
{

// Inserted through arg() as the focus border of both field kinds and as the submit button's
// background.
const char *const kAccent = "rgba(28, 141, 252, 1)";
const QString kEmailEmpty = QStringLiteral("Please enter your email.");
const QString kPwdEmpty = QStringLiteral("Please enter your password.");
const QString kPwdLength = QStringLiteral("Password must be 6-18 characters.");
const QString kNetworkError = QStringLiteral("Network error. Please try again.");
const QString kPwdMismatch = QStringLiteral("The password does not match the previous one.");

namespace
{
// 0: the toasts' own times.
int s_successToastMs = 0;
// Read only through resendDelayMs(); setResendDelayMs() changes it for every window at once and
// does not check the value.
int s_resendDelayMs = 1000;
// The transfer time-out of a window's direct request.
const int kDirectTimeoutMs = 10000;
} // namespace

int resendDelayMs()
{
    return s_resendDelayMs;
}

void setResendDelayMs(int ms)
{
    s_resendDelayMs = ms;
}

// Emptiness is tested first, so an empty text gets the enter-your-password message rather than the
// length one. Length counts UTF-16 units: 5 is refused, while 6 and 18 pass.
QString passwordProblem(const QString &typed)
{
    if (typed.isEmpty()) {
        return kPwdEmpty;
    }
    if (typed.size() < 6 || typed.size() > 18) {
        return kPwdLength;
    }
    return QString();
}

// The line is left untouched on success; it is cleared only by the focus-in connection made in
// Progress::watch.
bool checkFilled(const QString &text, QLabel *line, const QString &message)
{
    if (text.isEmpty()) {
        line->setText(message);
        return false;
    }
    return true;
}

bool checkPassword(const QString &typed, QLabel *line)
{
    const QString problem = passwordProblem(typed);
    if (!problem.isEmpty()) {
        line->setText(problem);
        return false;
    }
    return true;
}

QPushButton *closeButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("closeBtn"));
    button->setFixedSize(12, 12);
    button->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    button->setIconSize(QSize(12, 12));
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none;"));
    // Placed at a fixed spot in the parent's top-left corner rather than by a layout.
    button->move(20, 20);
    return button;
}

QLabel *title(QWidget *parent, int minimumHeight)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("parseTipsLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumHeight(minimumHeight);
    label->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 460; color: #101417;"));
    return label;
}

StdLineedit *textField(QWidget *parent, const char *name)
{
    auto *field = new StdLineedit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFixedSize(344, 42);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setTextMargins(15, 0, 15, 0);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E5E3E1; border-radius: 4px; "
                                        "font-size: 14px; color: #5C5C5C; } QLineEdit:focus { border: 1px solid %1; }")
                             .arg(QLatin1String(kAccent)));
    return field;
}

QLabel *caption(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #5C5C5C;"));
    return label;
}

QLabel *messageLine(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(24);
    // Plain text, so markup inside a service message that showAddressCheck writes here is shown as
    // typed rather than rendered.
    label->setTextFormat(Qt::PlainText);
    label->setIndent(8);
    label->setStyleSheet(QStringLiteral("font-size: 12px; color: #FF0000;"));
    return label;
}

StdLineedit *passwordField(QWidget *parent, const char *name)
{
    auto *field = new StdLineedit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFixedSize(344, 42);
    field->setEchoMode(QLineEdit::Password);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The 40 px right margin keeps typed text clear of the field's last 40 px, against 15 px in
    // textField.
    field->setTextMargins(15, 0, 40, 0);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #E5E3E1; border-radius: 4px; "
                                        "font-size: 14px; color: black; } QLineEdit:focus { border: 1px solid %1; }")
                             .arg(QLatin1String(kAccent)));
    return field;
}

QPushButton *submitButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(344);
    button->setMinimumHeight(40);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{border: 0;background:  %1; border-radius: 4px;font-size: 16px; "
                                         "color: #FFFFFF;} QPushButton:hover{background: rgba(28, 141, 252, 0.7);}")
                              .arg(QLatin1String(kAccent)));
    return button;
}

int successToastMs(Toast toast)
{
    // Any positive value overrides both kinds: after setSuccessToastMs(50), Short and Default both
    // give 50. A value of 0 or less falls back to 800 or 2500.
    if (s_successToastMs > 0) {
        return s_successToastMs;
    }
    return toast == Toast::Short ? 800 : 2500;
}

void setSuccessToastMs(int ms)
{
    s_successToastMs = ms;
}

void closeAfterToast(QDialog *window, const QString &text, Toast toast)
{
    // Not modal: the window waits for the toast by a timer, not in a nested event loop.
    const int ms = successToastMs(toast);
    AutoCloseMessageBox::show(text, window->frameGeometry(), window, 0, ms, false, false);
    // The timer uses the toast's own time, so the window closes as the toast goes; with the window
    // as context, the close is dropped if the window is destroyed first.
    QTimer::singleShot(ms, window, [window] { window->close(); });
}

bool postDirect(QNetworkAccessManager &manager, const QString &url, const QByteArray &body)
{
    if (!AccountRequest::isAllowed(url)) {
        return false;
    }
    QNetworkRequest request = AccountRequest::request(url);
    request.setTransferTimeout(kDirectTimeoutMs);
    // The reply is not returned, so the window learns of it only through its manager's finished
    // signal.
    manager.post(request, body);
    return true;
}

int postRelayed(const QString &url, const QByteArray &body)
{
    if (!AccountRequest::isAllowed(url)) {
        // A refused address gives 0, which callers must read as nothing sent rather than as a
        // request id.
        return 0;
    }
    return Brelvox::Instance()->PerformRemoteUrl(url, QString::fromUtf8(body), true);
}

BackendReplyJson relayedReply(int httperror, const QString &response)
{
    // Any status but 200 gives a default envelope, which callers treat as a transport failure.
    return httperror == 200 ? BackendReplyJson::parse(response.toUtf8()) : BackendReplyJson();
}

void showAddressCheck(const BackendReplyJson &reply, QLabel *line)
{
    // An unparsed envelope (transport failure) or an accepted one leaves the line as it is.
    // Otherwise a local text for the code is preferred, and the service's msg is used when none
    // exists.
    if (!reply.parsed || reply.accepted()) {
        return;
    }
    const QString local = User::emailErrorCodeMsg(reply.error);
    line->setText(local.isEmpty() ? reply.msg : local);
}

bool answered(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A missing status means no HTTP answer arrived at all; an error status still fails at the
    // next check.
    if (!status.isValid()) {
        qCDebug(lcAccount) << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcAccount) << "QNetworkReply::NetworkError" << reply->error();
        return false;
    }
    return true;
}

QByteArray replyBody(QNetworkReply *reply)
{
    QByteArray body = reply->readAll();
    // Everything from the first NUL on is dropped: 10 bytes with a NUL at index 7 keep 7.
    const int nul = body.indexOf('\0');
    if (nul >= 0) {
        body.truncate(nul);
    }
    return body;
}

// ---- Progress

Progress::Progress(QWidget *window, QFrame *form)
    : m_form(form)
    , m_loading(new LoadingWd(window))
{
    // The overlay is shown only by setBusy(true).
    m_loading->hide();
}

Progress::~Progress()
{
    // As a window member, Progress is destroyed before the window's QWidget destructor frees its
    // children, and deleting the overlay here takes it out of that list.
    delete m_loading;
}

void Progress::setBusy(bool busy)
{
    m_busy = busy;
    if (busy) {
        // The geometry is copied on each busy start, so the overlay follows a form that has moved
        // or resized since the last start.
        m_loading->setGeometry(m_form->geometry());
        m_loading->show();
        m_loading->raise();
    } else {
        m_loading->hide();
    }
}

void Progress::start()
{
    m_resends = 0;
    setBusy(true);
}

bool Progress::resend(QLabel *line)
{
    // With kMaxResends at 6, six failures after start() return true; the seventh shows
    // kNetworkError and frees the form.
    if (m_resends < User::kMaxResends) {
        ++m_resends;
        return true;
    }
    fail(line, kNetworkError);
    return false;
}

void Progress::fail(QLabel *line, const QString &text)
{
    m_resends = 0;
    setBusy(false);
    line->setText(text);
}

void Progress::finish(bool keepBusy)
{
    m_resends = 0;
    // The overlay is hidden directly rather than through setBusy, so keepBusy can leave m_busy
    // true with nothing shown.
    m_loading->hide();
    m_busy = keepBusy;
}

void Progress::watch(StdLineedit *field, QLabel *line, std::function<void()> check, std::function<void()> submit)
{
    connect(field, &StdLineedit::sStdLineeditFocusOut, this, [this, check] {
        // Leaving a field while a request runs writes nothing under it.
        if (!m_busy) {
            check();
        }
    });
    connect(field, &StdLineedit::sStdLineeditFocusIn, line, &QLabel::clear);
    // This connection does no busy check, so submit must test busy() itself.
    connect(field, &StdLineedit::sEnter, this, std::move(submit));
}

} // namespace AccountForm
