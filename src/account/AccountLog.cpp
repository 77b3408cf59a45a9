#include "account/AccountLog.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcAccount, "app.account")

namespace AccountLog
{

QString redact(const QString &text)
{
    // A JSON string value: quotes around any run of escaped characters or characters other than a quote.
    static const QRegularExpression secret(
        QStringLiteral(R"re(("(?:password|new_password|token|encryption_key)"\s*:\s*)"(?:[^"\\]|\\.)*")re"));
    QString masked = text;
    masked.replace(secret, QStringLiteral("\\1\"***\""));
    return masked;
}

} // namespace AccountLog
