#pragma once

// The browser's cookies as last reported by its cookie store, readable from any thread. Cookies are kept per
// name, domain and path, the way the store identifies them; a report of the same cookie replaces it.

#include <QList>
#include <QMutex>
#include <QNetworkCookie>
#include <QString>

class QUrl;

class QCefCookieCache
{
public:
    void insert(const QNetworkCookie &cookie);
    void remove(const QNetworkCookie &cookie);
    void clear();

    // "name=value" pieces joined by ";" of every cookie whose domain is `domain` or lies under it; a leading
    // "." of `domain` is ignored (".name.tld" and "name.tld" read the same cookies). Empty when there are none.
    QString cookiesForDomain(const QString &domain) const;
    // The cookies a request to the URL's host would carry (its own and its parent domains' cookies).
    QString cookiesForUrl(const QUrl &url) const;

    int count() const;

private:
    static QString bareDomain(const QString &domain);

    mutable QMutex m_lock;
    QList<QNetworkCookie> m_cookies;
};
