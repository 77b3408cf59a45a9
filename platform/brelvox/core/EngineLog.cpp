/*
 * Keeps private parts of addresses out of the log. loggableUrl keeps only the scheme, host, port
 * and path of a parsed address. loggableText finds each address inside free text and swaps in that
 * form.
 */
#include "core/EngineLog.h"

#include <QRegularExpression>
#include <QUrl>

namespace brelvox
{

// Debug lines (each retry, each download's start and end) are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcEngine, "platform.brelvox", QtInfoMsg)

QString loggableUrl(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty()) {
        return QString();
    }
    return parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString loggableUrl(const std::string &url)
{
    return loggableUrl(QString::fromStdString(url));
}

QString loggableText(const QString &text)
{
    static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.-]*://[^\s"'<>]*[^\s"'<>.,;:)])"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.mid(last, match.capturedStart() - last);
        const QString shown = loggableUrl(match.captured());
        result += shown.isEmpty() ? QStringLiteral("<address>") : shown;
        last = match.capturedEnd();
    }
    result += text.mid(last);
    return result;
}

} // namespace brelvox
