#pragma once

// What a playlist or manifest points to is resolved against the document's own address and kept only as a web
// address: a reference to a local file, or in any other scheme, is dropped.

#include <QString>
#include <QUrl>

namespace brelvox
{

// The trimmed reference resolved against base, fully encoded; empty unless it is an http or https address.
inline QString resolveWebAddress(const QUrl &base, const QString &reference)
{
    const QUrl resolved = base.resolved(QUrl(reference.trimmed()));
    const QString scheme = resolved.scheme().toLower();
    if (!resolved.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return QString();
    }
    return resolved.toString(QUrl::FullyEncoded);
}

} // namespace brelvox
