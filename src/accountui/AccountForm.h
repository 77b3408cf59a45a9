#pragma once

// The pieces the account windows share: their controls' looks, the password rule and the messages shown under
// the fields (as written, not translated), and the wait before a window closes after its success toast.

#include <QByteArray>
#include <QString>

class QFrame;
class QNetworkReply;
class QLabel;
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

// The message for a password as typed (6 to 18 UTF-16 units), empty when it is acceptable.
QString passwordProblem(const QString &typed);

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

// True when a direct request's reply came back with a status and no error; logs why not.
bool answered(QNetworkReply *reply);
// The reply's body, cut at a NUL byte.
QByteArray replyBody(QNetworkReply *reply);

// How long a success toast stays before its window closes (2500 ms unless a test shortens it).
int successToastMs();
void setSuccessToastMs(int ms);

} // namespace AccountForm
