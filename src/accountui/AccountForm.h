#pragma once

// The pieces the account windows share: their controls' looks, the field checks and the messages shown under the
// fields (as written, not translated), how a window posts a request and reads the answer, the wait before a window
// closes after its success toast, and AccountForm::Progress, the state of the request a window runs for the user.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

struct BackendReplyJson;
class LoadingWd;
class QDialog;
class QFrame;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QWidget;
class StdLineedit;

namespace AccountForm
{

extern const char *const kAccent;
extern const QString kEmailEmpty;
extern const QString kPwdEmpty;
extern const QString kPwdLength;
extern const QString kNetworkError;
extern const QString kPwdMismatch;

// The message for a password as typed (6 to 18 UTF-16 units), empty when it is acceptable.
QString passwordProblem(const QString &typed);

// The field checks: each shows its message under the field and returns false when the text is refused; an
// accepted text leaves the line as it is.
bool checkFilled(const QString &text, QLabel *line, const QString &message);
bool checkPassword(const QString &typed, QLabel *line);

QPushButton *closeButton(QWidget *parent);
QLabel *title(QWidget *parent, int minimumHeight);
QLabel *caption(QWidget *parent, const char *name);
// A red message line under a field, 24 px high.
QLabel *messageLine(QWidget *parent, const char *name);
StdLineedit *passwordField(QWidget *parent, const char *name);
StdLineedit *textField(QWidget *parent, const char *name);
QPushButton *submitButton(QWidget *parent, const char *name);

// The wait before a direct request is sent again (1000 ms unless a test shortens it).
int resendDelayMs();
void setResendDelayMs(int ms);

// Posts a direct request (JSON, the windows' 10 s transfer time-out) through the window's manager. False, and
// nothing sent, when the address may not be asked.
bool postDirect(QNetworkAccessManager &manager, const QString &url, const QByteArray &body);
// Posts through the engine wrapper's request operation: the request id its answer will carry, 0 when the address
// may not be asked.
int postRelayed(const QString &url, const QByteArray &body);

// True when a direct request's reply came back with a status and no error; logs why not.
bool answered(QNetworkReply *reply);
// The reply's body, cut at a NUL byte.
QByteArray replyBody(QNetworkReply *reply);
// A relayed answer's envelope; any status but 200 reads as an unparsed reply, which is a transport failure.
BackendReplyJson relayedReply(int httperror, const QString &response);
// The answer to an address check: a refusal shows the service's message under the address, anything else
// changes nothing.
void showAddressCheck(const BackendReplyJson &reply, QLabel *line);

// The success toasts: the short one (800 ms) of the login, sign-up and set-password windows and the default one
// (2500 ms) of the others. A test sets both to one short time.
enum class Toast {
    Short,
    Default,
};
int successToastMs(Toast toast = Toast::Default);
void setSuccessToastMs(int ms);
// The green toast over the window; the window closes when it goes.
void closeAfterToast(QDialog *window, const QString &text, Toast toast);

// The request a window runs for the user: while it runs an overlay covers the form and the window takes no other
// submit; it counts the resends of the current request. It lives as long as the window's own members, so the field
// connections made through watch() end before the dialog shell hides the window.
class Progress final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Progress)

public:
    // A member of the window, made once its form frame exists; the overlay is a child of the window and covers
    // the form frame.
    Progress(QWidget *window, QFrame *form);
    ~Progress() override;

    bool busy() const { return m_busy; }
    // A new submit: resends of an earlier one do not count against it.
    void start();
    // A failed attempt of the current request: true, and the count raised, while it may be sent again; once the
    // resends are used up the form is free again with the network message under `line`, and false.
    bool resend(QLabel *line);
    // A refusal, or a request that cannot be sent: the form is free again with the text under `line`.
    void fail(QLabel *line, const QString &text);
    // The request is done: the overlay goes. With keepBusy the window takes no further submit (it is closing).
    void finish(bool keepBusy);

    // Leaving the field runs `check` (not while a request runs), entering it clears `line`, Return or Enter runs
    // `submit`.
    void watch(StdLineedit *field, QLabel *line, std::function<void()> check, std::function<void()> submit);

private:
    void setBusy(bool busy);

    QFrame *m_form;
    LoadingWd *m_loading;
    bool m_busy = false;
    int m_resends = 0;
};

} // namespace AccountForm
