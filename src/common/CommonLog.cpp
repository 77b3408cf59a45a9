/*
 * Defines the common logging category, and strips any address parts that may carry tokens or
 * personal data before the address is logged.
 */
#include "common/CommonLog.h"

#include <QUrl>

Q_LOGGING_CATEGORY(lcCommon, "app.common")

QString loggable_url(const QUrl &url)
{
    if (!url.isValid()) {
        return QString();
    }
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString loggable_url(const QString &url)
{
    return loggable_url(QUrl(url));
}
