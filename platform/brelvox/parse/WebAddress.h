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

// Resolves many references against one base, as playlists and manifests need for every segment. A plain relative
// path (letters, digits, "-._~" and "/", no dot segments) resolves to the base's folder followed by the path itself,
// which is what QUrl gives for it; that needs no parsing, and it is most of what playlists hold. Anything else goes
// through resolveWebAddress().
class WebAddressResolver
{
public:
    explicit WebAddressResolver(const QUrl &base)
        : m_base(base)
    {
        // The base's folder as QUrl writes it, dot segments removed and query dropped: what "x" resolves to,
        // without the "x".
        const QString probe = resolveWebAddress(base, QStringLiteral("x"));
        if (probe.endsWith(QLatin1Char('x'))) {
            m_folder = probe.left(probe.size() - 1);
        }
    }

    QString resolve(const QString &reference) const
    {
        if (!m_folder.isEmpty() && isPlainPath(reference)) {
            return m_folder + reference;
        }
        return resolveWebAddress(m_base, reference);
    }

    const QUrl &base() const { return m_base; }

    // What a plain relative path is put after; empty when the base has no folder of its own (then every reference
    // goes through resolve()).
    const QString &folder() const { return m_folder; }
    // True when resolve(reference) is folder() followed by the reference.
    bool joinsPlainly(const QString &reference) const { return !m_folder.isEmpty() && isPlainPath(reference); }
    bool joinsPlainly(QLatin1String reference) const { return !m_folder.isEmpty() && isPlainPath(reference); }

    // What resolve(reference) puts after folder(), for any relative path that stays below the folder (a query, a
    // fragment, commas, characters to encode: the reference encoded as QUrl writes it); a null string when the
    // reference resolves otherwise (an address or path of its own, a scheme, dot segments, only a query). Many
    // references under one long base so share the base, which is read once.
    QString tailAfterFolder(const QString &reference) const
    {
        if (m_folder.isEmpty()) {
            return QString();
        }
        if (isPlainPath(reference)) {
            return reference;
        }
        const QString trimmed = reference.trimmed();
        if (trimmed.isEmpty() || trimmed.at(0) == QLatin1Char('/') || trimmed.at(0) == QLatin1Char('?')
            || trimmed.at(0) == QLatin1Char('#')) {
            return QString();
        }
        const QUrl relative(trimmed);
        if (!relative.isValid() || !relative.scheme().isEmpty()) {
            return QString();
        }
        const QString tail = relative.toString(QUrl::FullyEncoded);
        // The path as it is merged with the folder's: dot segments in it (written so or percent-encoded, which QUrl
        // decodes) would be folded away.
        int pathEnd = 0;
        while (pathEnd < tail.size() && tail.at(pathEnd) != QLatin1Char('?') && tail.at(pathEnd) != QLatin1Char('#')) {
            ++pathEnd;
        }
        if (pathEnd == 0 || tail.at(0) == QLatin1Char('/')) {
            return QString();
        }
        int segmentStart = 0;
        for (int i = 0; i <= pathEnd; ++i) {
            if (i < pathEnd && tail.at(i) != QLatin1Char('/')) {
                continue;
            }
            const QStringRef segment = tail.midRef(segmentStart, i - segmentStart);
            if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
                return QString();
            }
            segmentStart = i + 1;
        }
        return tail;
    }

private:
    template <typename Text>
    static bool isPlainPath(const Text &reference)
    {
        const int size = reference.size();
        if (size == 0 || ushort(reference.at(0).unicode()) == '/') {
            return false;
        }
        int segmentStart = 0;
        bool onlyDots = true;
        for (int i = 0; i <= size; ++i) {
            const ushort c = i < size ? ushort(reference.at(i).unicode()) : ushort('/');
            if (c == '/') {
                if (onlyDots && i > segmentStart) {
                    return false; // "." or ".." (or more dots): QUrl would fold it away
                }
                segmentStart = i + 1;
                onlyDots = true;
                continue;
            }
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
                || c == '.' || c == '_' || c == '~';
            if (!plain) {
                return false;
            }
            onlyDots = onlyDots && c == '.';
        }
        return true;
    }

    QUrl m_base;
    QString m_folder;
};

} // namespace brelvox
