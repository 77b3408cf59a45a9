/*
 * Holds the cookies in a list under one mutex. insert replaces an entry with the same identifier,
 * and remove deletes every entry with that identifier. Lookups copy the matching cookies under the
 * lock, release it, and only then build the "name=value;..." text.
 */
#include "qcef/QCefCookieCache.h"

#include <QMutexLocker>
#include <QStringList>
#include <QUrl>

namespace
{
QString joinPieces(const QList<QNetworkCookie> &cookies)
{
    QStringList pieces;
    for (const QNetworkCookie &cookie : cookies) {
        pieces.append(QString::fromUtf8(cookie.name()) + QLatin1Char('=') + QString::fromUtf8(cookie.value()));
    }
    return pieces.join(QLatin1Char(';'));
}
} // namespace

// Trims, lower-cases and strips every leading dot, so " .A.B" becomes "a.b".
QString QCefCookieCache::bareDomain(const QString &domain)
{
    QString bare = domain.trimmed().toLower();
    while (bare.startsWith(QLatin1Char('.'))) {
        bare.remove(0, 1);
    }
    return bare;
}

void QCefCookieCache::insert(const QNetworkCookie &cookie)
{
    QMutexLocker locker(&m_lock);
    for (QNetworkCookie &known : m_cookies) {
        if (known.hasSameIdentifier(cookie)) {
            known = cookie;
            return;
        }
    }
    m_cookies.append(cookie);
}

void QCefCookieCache::remove(const QNetworkCookie &cookie)
{
    QMutexLocker locker(&m_lock);
    // Walks backwards so that removeAt does not shift entries not yet visited.
    for (int i = m_cookies.size() - 1; i >= 0; --i) {
        if (m_cookies.at(i).hasSameIdentifier(cookie)) {
            m_cookies.removeAt(i);
        }
    }
}

void QCefCookieCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_cookies.clear();
}

int QCefCookieCache::count() const
{
    QMutexLocker locker(&m_lock);
    return m_cookies.size();
}

QString QCefCookieCache::cookiesForDomain(const QString &domain) const
{
    const QString key = bareDomain(domain);
    if (key.isEmpty()) {
        return QString();
    }
    const QString dottedKey = QLatin1Char('.') + key;
    QList<QNetworkCookie> matching;
    QMutexLocker locker(&m_lock);
    for (const QNetworkCookie &cookie : m_cookies) {
        const QString cookieDomain = bareDomain(cookie.domain());
        // Takes the domain itself or any subdomain: the key "b.c" matches "b.c" and "a.b.c" but
        // not "xb.c", because the dot is part of the suffix.
        if (cookieDomain == key || cookieDomain.endsWith(dottedKey)) {
            matching.append(cookie);
        }
    }
    locker.unlock();
    return joinPieces(matching);
}

QString QCefCookieCache::cookiesForUrl(const QUrl &url) const
{
    const QString host = url.host().toLower();
    if (host.isEmpty()) {
        return QString();
    }
    QList<QNetworkCookie> matching;
    QMutexLocker locker(&m_lock);
    for (const QNetworkCookie &cookie : m_cookies) {
        const QString cookieDomain = bareDomain(cookie.domain());
        if (cookieDomain.isEmpty()) {
            continue;
        }
        // A host-only cookie (domain without a leading dot) goes to its own host alone.
        const bool hostOnly = !cookie.domain().startsWith(QLatin1Char('.'));
        // With the domain ".b.c", hosts "b.c" and "a.b.c" both match; with the host-only "b.c",
        // only "b.c" does.
        if (host == cookieDomain || (!hostOnly && host.endsWith(QLatin1Char('.') + cookieDomain))) {
            matching.append(cookie);
        }
    }
    locker.unlock();
    return joinPieces(matching);
}
