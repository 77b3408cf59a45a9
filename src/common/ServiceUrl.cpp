/*
 * Applies one address rule to outgoing requests and to each redirect hop. guardRedirects stores
 * the current hop on the reply as a property, judges every redirect target from it, and either
 * lets the reply go on or aborts it. clearCachesWhenIdle checks the manager's replies before
 * dropping its caches.
 */
#include "common/ServiceUrl.h"

#include "common/CommonLog.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace ServiceUrl
{

bool isAllowed(const QUrl &url)
{
    // Addresses with user info are refused whatever their scheme.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isRedirectAllowed(const QUrl &from, const QUrl &to)
{
    const bool downgrade = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
    return !downgrade && isAllowed(to);
}

void followRedirectsByRule(QNetworkRequest *request)
{
    request->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
}

void guardRedirects(QNetworkReply *reply)
{
    // The hop a redirect leaves from: the request's address, then each address followed.
    reply->setProperty("serviceUrlHop", reply->url());
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        const QUrl from = reply->property("serviceUrlHop").toUrl();
        // Redirect targets may be relative; resolving them against the last hop gives the absolute
        // address that is checked and stored.
        const QUrl to = from.resolved(target);
        if (!isRedirectAllowed(from, to)) {
            qCWarning(lcCommon) << "redirect refused (https, or plain http on this machine only, and never from https "
                                   "to http):"
                                << from.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString() << "->"
                                << to.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
            reply->abort();
            return;
        }
        // Under the user-verified policy the redirectAllowed() signal is what lets the reply
        // follow the hop; the property is updated first, so the next hop is judged from this one.
        reply->setProperty("serviceUrlHop", to);
        emit reply->redirectAllowed();
    });
}

void clearCachesWhenIdle(QNetworkAccessManager *manager)
{
    // The manager is the parent of every reply it made until the reply is deleted.
    const QList<QNetworkReply *> replies =
        manager->findChildren<QNetworkReply *>(QString(), Qt::FindDirectChildrenOnly);
    // An empty list counts as idle; a single running reply returns without clearing anything.
    for (const QNetworkReply *reply : replies) {
        if (reply->isRunning()) {
            return;
        }
    }
    manager->clearAccessCache();
    manager->clearConnectionCache();
}

} // namespace ServiceUrl
