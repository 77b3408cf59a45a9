#include "parse/HlsPlaylist.h"

#include "parse/Numbers.h"

#include <QHash>
#include <QUrl>

#include <cctype>

namespace brelvox
{

namespace
{

constexpr int kMaxVariants = 1000;
constexpr int kMaxRenditions = 1000;

// Attribute lists: KEY=VALUE,KEY="quoted, value",...
QHash<QString, QString> readAttributes(const QString &text)
{
    QHash<QString, QString> attributes;
    int i = 0;
    const int size = text.size();
    while (i < size) {
        const int equals = text.indexOf(QLatin1Char('='), i);
        if (equals < 0) {
            break;
        }
        const QString key = text.mid(i, equals - i).trimmed().toUpper();
        i = equals + 1;
        QString value;
        if (i < size && text.at(i) == QLatin1Char('"')) {
            const int close = text.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0) {
                value = text.mid(i + 1);
                i = size;
            } else {
                value = text.mid(i + 1, close - i - 1);
                i = close + 1;
            }
            const int comma = text.indexOf(QLatin1Char(','), i);
            i = comma < 0 ? size : comma + 1;
        } else {
            const int comma = text.indexOf(QLatin1Char(','), i);
            value = text.mid(i, comma < 0 ? -1 : comma - i).trimmed();
            i = comma < 0 ? size : comma + 1;
        }
        attributes.insert(key, value);
    }
    return attributes;
}

QString resolve(const QUrl &base, const QString &reference)
{
    const QUrl resolved = base.resolved(QUrl(reference.trimmed()));
    const QString scheme = resolved.scheme().toLower();
    if (!resolved.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return QString();
    }
    return resolved.toString(QUrl::FullyEncoded);
}

// "length[@offset]"; the range must end within kMaxByteValue.
bool readByteRange(const QString &text, qint64 previousEnd, qint64 *offset, qint64 *length)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('@'));
    bool ok = false;
    *length = parts.value(0).toLongLong(&ok);
    if (!ok || *length < 0 || *length > kMaxByteValue) {
        return false;
    }
    if (parts.size() > 1) {
        *offset = parts.at(1).toLongLong(&ok);
        if (!ok || *offset < 0) {
            return false;
        }
    } else if (previousEnd < 0) {
        return false;
    } else {
        *offset = previousEnd;
    }
    return *offset <= kMaxByteValue - *length;
}

// A playlist's segment durations: finite, not negative, at most a day.
bool readDuration(const QString &text, double *seconds)
{
    bool ok = false;
    *seconds = text.trimmed().toDouble(&ok);
    return ok && *seconds >= 0 && *seconds <= 86400;
}

} // namespace

double HlsPlaylist::totalDuration() const
{
    double total = 0;
    for (const HlsSegment &segment : segments) {
        total += segment.duration;
    }
    return total;
}

bool HlsPlaylist::looksLikePlaylist(const QByteArray &text)
{
    QByteArray start = text.left(64);
    if (start.startsWith("\xEF\xBB\xBF")) {
        start.remove(0, 3);
    }
    return start.trimmed().startsWith("#EXTM3U");
}

HlsPlaylist HlsPlaylist::parse(const QByteArray &text, const QString &url, int maxSegments)
{
    HlsPlaylist playlist;
    if (!looksLikePlaylist(text)) {
        playlist.error = QStringLiteral("not an HLS playlist");
        return playlist;
    }
    const QUrl base(url);

    bool expectVariantUri = false;
    HlsVariant pendingVariant;
    double pendingDuration = -1;
    qint64 pendingOffset = -1;
    qint64 pendingLength = -1;
    qint64 previousRangeEnd = -1;
    bool sawMediaTag = false;

    // Line by line without splitting the whole text first: a text of millions of short lines stays small.
    const int size = text.size();
    for (int start = 0; start < size;) {
        int end = text.indexOf('\n', start);
        if (end < 0) {
            end = size;
        }
        const int lineStart = start;
        start = end + 1;
        int first = lineStart;
        while (first < end && std::isspace(static_cast<unsigned char>(text.at(first)))) {
            ++first;
        }
        if (first == end || (text.at(first) == '#' && qstrncmp(text.constData() + first, "#EXT", 4) != 0)) {
            continue; // blank lines and comments
        }
        const QString line = QString::fromUtf8(text.constData() + first, end - first).trimmed();
        if (line.startsWith(QLatin1Char('#'))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            const QString tag = colon < 0 ? line : line.left(colon);
            const QString value = colon < 0 ? QString() : line.mid(colon + 1);
            if (tag == QLatin1String("#EXT-X-STREAM-INF")) {
                const QHash<QString, QString> attributes = readAttributes(value);
                pendingVariant = HlsVariant();
                pendingVariant.bandwidth = attributes.value(QStringLiteral("BANDWIDTH")).toLongLong();
                const QString resolution = attributes.value(QStringLiteral("RESOLUTION"));
                pendingVariant.width = resolution.section(QLatin1Char('x'), 0, 0).toInt();
                pendingVariant.height = resolution.section(QLatin1Char('x'), 1, 1).toInt();
                pendingVariant.codecs = attributes.value(QStringLiteral("CODECS"));
                pendingVariant.audioGroup = attributes.value(QStringLiteral("AUDIO"));
                pendingVariant.subtitleGroup = attributes.value(QStringLiteral("SUBTITLES"));
                expectVariantUri = true;
                playlist.isMaster = true;
            } else if (tag == QLatin1String("#EXT-X-MEDIA")) {
                const QHash<QString, QString> attributes = readAttributes(value);
                HlsRendition rendition;
                rendition.type = attributes.value(QStringLiteral("TYPE")).toUpper();
                rendition.groupId = attributes.value(QStringLiteral("GROUP-ID"));
                rendition.name = attributes.value(QStringLiteral("NAME"));
                rendition.language = attributes.value(QStringLiteral("LANGUAGE"));
                const QString uri = attributes.value(QStringLiteral("URI"));
                rendition.url = uri.isEmpty() ? QString() : resolve(base, uri);
                rendition.isDefault = attributes.value(QStringLiteral("DEFAULT")).toUpper() == QLatin1String("YES");
                if (playlist.renditions.size() >= kMaxRenditions) {
                    playlist.error = QStringLiteral("too many renditions");
                    return playlist;
                }
                playlist.renditions.append(rendition);
                playlist.isMaster = true;
            } else if (tag == QLatin1String("#EXTINF")) {
                if (!readDuration(value.section(QLatin1Char(','), 0, 0), &pendingDuration)) {
                    playlist.error = QStringLiteral("bad segment duration");
                    return playlist;
                }
                sawMediaTag = true;
            } else if (tag == QLatin1String("#EXT-X-BYTERANGE")) {
                if (!readByteRange(value, previousRangeEnd, &pendingOffset, &pendingLength)) {
                    playlist.error = QStringLiteral("bad byte range");
                    return playlist;
                }
            } else if (tag == QLatin1String("#EXT-X-TARGETDURATION")) {
                double target = 0;
                playlist.targetDuration = readDuration(value, &target) ? target : 0;
                sawMediaTag = true;
            } else if (tag == QLatin1String("#EXT-X-MEDIA-SEQUENCE")) {
                bool ok = false;
                playlist.mediaSequence = value.trimmed().toLongLong(&ok);
                // Segment numbers count on from it.
                if (!ok || playlist.mediaSequence < 0 || playlist.mediaSequence > kMaxByteValue) {
                    playlist.error = QStringLiteral("bad media sequence");
                    return playlist;
                }
            } else if (tag == QLatin1String("#EXT-X-ENDLIST")) {
                playlist.ended = true;
            } else if (tag == QLatin1String("#EXT-X-PLAYLIST-TYPE")) {
                if (value.trimmed().toUpper() == QLatin1String("VOD")) {
                    playlist.ended = true;
                }
            } else if (tag == QLatin1String("#EXT-X-KEY")) {
                const QString method = readAttributes(value).value(QStringLiteral("METHOD")).toUpper();
                if (!method.isEmpty() && method != QLatin1String("NONE")) {
                    playlist.encrypted = true;
                }
            } else if (tag == QLatin1String("#EXT-X-MAP")) {
                const QHash<QString, QString> attributes = readAttributes(value);
                playlist.initUrl = resolve(base, attributes.value(QStringLiteral("URI")));
                const QString range = attributes.value(QStringLiteral("BYTERANGE"));
                if (!range.isEmpty() && !readByteRange(range, 0, &playlist.initOffset, &playlist.initLength)) {
                    playlist.error = QStringLiteral("bad byte range");
                    return playlist;
                }
            }
            continue;
        }
        // A URI line.
        const QString resolved = resolve(base, line);
        if (expectVariantUri) {
            expectVariantUri = false;
            if (resolved.isEmpty()) {
                continue;
            }
            if (playlist.variants.size() >= kMaxVariants) {
                playlist.error = QStringLiteral("too many variants");
                return playlist;
            }
            pendingVariant.url = resolved;
            playlist.variants.append(pendingVariant);
            continue;
        }
        if (pendingDuration < 0) {
            continue; // a URI without #EXTINF: not a segment we understand
        }
        if (resolved.isEmpty()) {
            playlist.error = QStringLiteral("bad segment address");
            return playlist;
        }
        if (playlist.segments.size() >= maxSegments) {
            playlist.error = QStringLiteral("too many segments");
            return playlist;
        }
        HlsSegment segment;
        segment.url = resolved;
        segment.duration = pendingDuration;
        segment.byteOffset = pendingOffset;
        segment.byteLength = pendingLength;
        segment.sequence = playlist.mediaSequence + playlist.segments.size();
        previousRangeEnd = pendingLength >= 0 ? pendingOffset + pendingLength : -1;
        playlist.segments.append(segment);
        pendingDuration = -1;
        pendingOffset = -1;
        pendingLength = -1;
    }

    if (playlist.isMaster && sawMediaTag) {
        playlist.error = QStringLiteral("mixed master and media playlist");
        return playlist;
    }
    if (playlist.isMaster && playlist.variants.isEmpty()) {
        // Audio-only masters list their renditions alone.
        bool hasRenditionUri = false;
        for (const HlsRendition &rendition : qAsConst(playlist.renditions)) {
            hasRenditionUri = hasRenditionUri || !rendition.url.isEmpty();
        }
        if (!hasRenditionUri) {
            playlist.error = QStringLiteral("master playlist without variants");
            return playlist;
        }
    }
    if (!playlist.isMaster && playlist.segments.isEmpty() && playlist.ended) {
        playlist.error = QStringLiteral("empty playlist");
        return playlist;
    }
    if (!playlist.isMaster && !sawMediaTag) {
        playlist.error = QStringLiteral("no segments");
        return playlist;
    }
    playlist.valid = true;
    return playlist;
}

} // namespace brelvox
