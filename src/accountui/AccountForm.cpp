#include "accountui/AccountForm.h"

#include "account/AccountLog.h"
#include "widgets/StdLineedit.h"

#include <QIcon>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>

namespace AccountForm
{

const char *const kAccent = "rgba(28, 141, 252, 1)";
const QString kEmailEmpty = QStringLiteral("Please enter your email.");
const QString kPwdEmpty = QStringLiteral("Please enter your password.");
const QString kPwdLength = QStringLiteral("Password must be 6-18 characters.");
const QString kNetworkError = QStringLiteral("Network error. Please try again.");

namespace
{
int s_successToastMs = 2500;
int s_resendDelayMs = 1000;
} // namespace

int resendDelayMs()
{
    return s_resendDelayMs;
}

void setResendDelayMs(int ms)
{
    s_resendDelayMs = ms;
}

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

int successToastMs()
{
    return s_successToastMs;
}

void setSuccessToastMs(int ms)
{
    s_successToastMs = ms;
}

bool answered(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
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
    const int nul = body.indexOf('\0');
    if (nul >= 0) {
        body.truncate(nul);
    }
    return body;
}

} // namespace AccountForm
