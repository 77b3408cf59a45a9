#include "parse/HlsPlaylist.h"

#include "parse/Numbers.h"
#include "parse/Utf8Text.h"
#include "parse/WebAddress.h"

#include <QHash>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace brelvox
{

namespace
{

constexpr int kMaxVariants = 1000;
constexpr int kMaxRenditions = 1000;
constexpr int kMaxKeys = 100000;
constexpr int kMaxMaps = 100000;
constexpr int kMaxVariables = 1000;
// A line after variable substitution may not grow beyond this.
constexpr int kMaxSubstitutedLine = 64 * 1024;
// The characters all lines with variables may come to, per segment a playlist may hold: a long value copied into
// every line is refused before the copies are made.
constexpr qint64 kSubstitutedCharsPerSegment = 512;
// The characters of all addresses the playlist gives (segments, variants, renditions, keys and headers, each as
// resolved), per segment it may hold: a long playlist address copied into every segment is refused before the
// copies outgrow what any playlist needs.
constexpr qint64 kAddressCharsPerSegment = 512;
// The characters read between two looks at the stop flag; each line counts a few more than it holds, so a text of
// millions of empty lines is looked at as often.
constexpr qint64 kCharsPerStopCheck = 64 * 1024;
constexpr qint64 kCharsPerLine = 32;

// The stop flag, looked at after every kCharsPerStopCheck characters of work, wherever they fall: between lines,
// and within the attribute list or the variables of one line that holds megabytes.
class StopFlag
{
public:
    explicit StopFlag(const std::atomic<bool> *abort)
        : m_abort(abort)
    {
    }

    // Counts `chars` characters of work; true once the flag has been seen raised.
    bool after(qint64 chars)
    {
        if (!m_abort || m_raised) {
            return m_raised;
        }
        m_work += chars;
        if (m_work >= kCharsPerStopCheck) {
            m_work = 0;
            m_raised = m_abort->load(std::memory_order_relaxed);
        }
        return m_raised;
    }
    bool raised() const { return m_raised; }

private:
    const std::atomic<bool> *m_abort;
    qint64 m_work = 0;
    bool m_raised = false;
};

// Attribute lists: KEY=VALUE,KEY="quoted, value",... Cut short (with `stop` raised) when the stop flag is raised.
QHash<QString, QString> readAttributes(const QString &text, StopFlag *stop)
{
    QHash<QString, QString> attributes;
    int i = 0;
    const int size = text.size();
    while (i < size) {
        const int from = i;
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
        if (stop->after(i - from)) {
            break;
        }
    }
    return attributes;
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
bool readDuration(const QStringRef &text, double *seconds)
{
    bool ok = false;
    *seconds = text.trimmed().toDouble(&ok);
    return ok && *seconds >= 0 && *seconds <= 86400;
}

// BANDWIDTH is a decimal integer, but servers write "1280000.0" too.
qint64 readBandwidth(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0 ? clampedInt64(value) : 0;
}

// IV=0x followed by up to 32 hexadecimal digits: 16 bytes, zeros in front.
bool readIv(const QString &text, QByteArray *iv)
{
    const QString hex = text.trimmed();
    if (!hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || hex.size() < 3 || hex.size() > 34) {
        return false;
    }
    QString digits = hex.mid(2);
    for (const QChar c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1()))) {
            return false;
        }
    }
    digits = digits.rightJustified(32, QLatin1Char('0'));
    *iv = QByteArray::fromHex(digits.toLatin1());
    return iv->size() == 16;
}

bool isVariableName(const QString &name)
{
    if (name.isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_')) {
            return false;
        }
    }
    return true;
}

// Replaces every "{$name}" in `text`, taking the characters of the result from `budget`; an error when a name is
// not defined, the line grows too long or the budget runs out.
QString substitute(const QHash<QString, QString> &variables, QString *text, qint64 *budget, StopFlag *stop)
{
    if (!text->contains(QLatin1String("{$"))) {
        return QString();
    }
    const QString tooLong = QStringLiteral("variables make the playlist too long");
    QString out;
    int last = 0;
    for (int open = text->indexOf(QLatin1String("{$")); open >= 0; open = text->indexOf(QLatin1String("{$"), last)) {
        const int close = text->indexOf(QLatin1Char('}'), open + 2);
        if (close < 0) {
            break;
        }
        const QString name = text->mid(open + 2, close - open - 2);
        if (!isVariableName(name)) {
            out += text->midRef(last, close + 1 - last);
            if (stop->after(close + 1 - last)) {
                return QStringLiteral("stopped");
            }
            last = close + 1;
            continue;
        }
        const auto found = variables.constFind(name);
        if (found == variables.constEnd()) {
            return QStringLiteral("undefined variable");
        }
        if (out.size() + qint64(open - last) + found.value().size() > qMin<qint64>(kMaxSubstitutedLine, *budget)) {
            return tooLong;
        }
        out += text->midRef(last, open - last);
        out += found.value();
        if (stop->after(close + 1 - last + found.value().size())) {
            return QStringLiteral("stopped");
        }
        last = close + 1;
    }
    out += text->midRef(last);
    if (out.size() > qMin<qint64>(kMaxSubstitutedLine, *budget)) {
        return tooLong;
    }
    *budget -= out.size();
    *text = out;
    return QString();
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
    int i = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const int size = text.size();
    // (The text may be a raw view without a closing NUL: lengths are checked first.)
    for (;;) {
        while (i < size && std::isspace(static_cast<unsigned char>(text.at(i)))) {
            ++i;
        }
        // Players take comment lines before the header; a tag before it is not a playlist.
        const bool comment =
            i < size && text.at(i) == '#' && !(size - i >= 4 && qstrncmp(text.constData() + i, "#EXT", 4) == 0);
        if (!comment) {
            break;
        }
        const int end = text.indexOf('\n', i);
        i = end < 0 ? size : end + 1;
    }
    return size - i >= 7 && qstrncmp(text.constData() + i, "#EXTM3U", 7) == 0;
}

HlsPlaylist HlsPlaylist::parse(const QByteArray &text,
    const QString &url,
    int maxSegments,
    const QHash<QString, QString> &imported,
    const std::atomic<bool> *abort)
{
    HlsPlaylist playlist;
    if (!looksLikePlaylist(text)) {
        playlist.error = QStringLiteral("not an HLS playlist");
        return playlist;
    }
    const QUrl base(url);
    const WebAddressResolver resolver(base);
    qint64 substitutionBudget = qint64(qMax(1000, maxSegments)) * kSubstitutedCharsPerSegment;
    qint64 addressBudget = qint64(qMax(1000, maxSegments)) * kAddressCharsPerSegment;
    StopFlag stop(abort);
    // Resolves a reference against the playlist's address and takes the result's characters from the budget; an
    // empty result when it is no web address (or the budget has run out, with the playlist's error set).
    auto resolve = [&](const QString &reference) {
        QString resolved = resolver.resolve(reference);
        addressBudget -= resolved.size();
        if (addressBudget < 0) {
            playlist.error = QStringLiteral("addresses too long");
            return QString();
        }
        if (stop.after(resolved.size())) {
            playlist.error = QStringLiteral("stopped");
            return QString();
        }
        return resolved;
    };

    bool expectVariantUri = false;
    HlsVariant pendingVariant;
    double pendingDuration = -1;
    qint64 pendingOffset = -1;
    qint64 pendingLength = -1;
    bool pendingGap = false;
    qint64 previousRangeEnd = -1;
    bool sawMediaTag = false;
    bool sawTargetDuration = false;
    // Keys: the one in force, and whether the tag before was a key too (several key tags in a row describe the
    // same segments in different key formats; the clear one is used when there is one).
    int currentKey = -1;
    bool currentKeyUnsupported = false;
    bool inKeyRun = false;
    bool keyRunHasClearKey = false;
    int currentMap = -1;
    bool importedVariables = false; // only media playlists may (whether this is one shows at the end)

    auto stopped = [&playlist] {
        playlist.error = QStringLiteral("stopped");
        return playlist;
    };
    // Line by line without splitting the whole text first: a text of millions of short lines stays small. A byte
    // order mark before the header is passed over; anywhere else it is a character of its line.
    const int size = text.size();
    for (int start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0; start < size;) {
        // The line's end is looked for a piece at a time: finding it in a line of megabytes is work too.
        int end = start;
        for (;;) {
            const int piece = int(qMin<qint64>(size - end, kCharsPerStopCheck));
            const void *found = std::memchr(text.constData() + end, '\n', size_t(piece));
            if (found) {
                end = int(static_cast<const char *>(found) - text.constData());
                break;
            }
            end += piece;
            if (end == size) {
                break;
            }
            if (stop.after(piece)) {
                return stopped();
            }
        }
        if (stop.after(end - start + kCharsPerLine)) {
            return stopped();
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
        QString line = utf8Text(text.constData() + first, end - first).trimmed();
        if (line.startsWith(QLatin1String("#EXTINF:"))) {
            // Most lines of a media playlist: read in place.
            inKeyRun = false;
            const QStringRef value = line.midRef(8);
            const int comma = value.indexOf(QLatin1Char(','));
            if (!readDuration(comma < 0 ? value : value.left(comma), &pendingDuration)) {
                playlist.error = QStringLiteral("bad segment duration");
                return playlist;
            }
            sawMediaTag = true;
            continue;
        }
        if (line.startsWith(QLatin1Char('#'))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            const QString tag = colon < 0 ? line : line.left(colon);
            QString value = colon < 0 ? QString() : line.mid(colon + 1);
            if (tag != QLatin1String("#EXT-X-KEY")) {
                inKeyRun = false;
            }
            if (tag == QLatin1String("#EXT-X-DEFINE")) {
                const QHash<QString, QString> attributes = readAttributes(value, &stop);
                if (stop.raised()) {
                    return stopped();
                }
                QString name;
                QString definition;
                if (attributes.contains(QStringLiteral("NAME"))) {
                    name = attributes.value(QStringLiteral("NAME"));
                    definition = attributes.value(QStringLiteral("VALUE"));
                    if (!attributes.contains(QStringLiteral("VALUE"))) {
                        playlist.error = QStringLiteral("variable without a value");
                        return playlist;
                    }
                } else if (attributes.contains(QStringLiteral("IMPORT"))) {
                    name = attributes.value(QStringLiteral("IMPORT"));
                    const auto found = imported.constFind(name);
                    if (found == imported.constEnd()) {
                        playlist.error = QStringLiteral("imported variable not defined");
                        return playlist;
                    }
                    definition = found.value();
                    importedVariables = true;
                } else if (attributes.contains(QStringLiteral("QUERYPARAM"))) {
                    name = attributes.value(QStringLiteral("QUERYPARAM"));
                    const QUrlQuery query(base);
                    if (!query.hasQueryItem(name)) {
                        playlist.error = QStringLiteral("query parameter not in the address");
                        return playlist;
                    }
                    definition = query.queryItemValue(name, QUrl::FullyDecoded);
                }
                if (!isVariableName(name) || playlist.variables.contains(name)
                    || playlist.variables.size() >= kMaxVariables) {
                    playlist.error = QStringLiteral("bad variable definition");
                    return playlist;
                }
                playlist.variables.insert(name, definition);
                continue;
            }
            // Variables stand in the attribute lists of the tags we read (and in URI lines), not in titles.
            const bool attributeList = tag == QLatin1String("#EXT-X-STREAM-INF") || tag == QLatin1String("#EXT-X-MEDIA")
                || tag == QLatin1String("#EXT-X-KEY") || tag == QLatin1String("#EXT-X-MAP");
            if (attributeList) {
                playlist.error = substitute(playlist.variables, &value, &substitutionBudget, &stop);
                if (!playlist.error.isEmpty()) {
                    return playlist;
                }
            }
            if (tag == QLatin1String("#EXT-X-STREAM-INF")) {
                const QHash<QString, QString> attributes = readAttributes(value, &stop);
                if (stop.raised()) {
                    return stopped();
                }
                pendingVariant = HlsVariant();
                pendingVariant.bandwidth = readBandwidth(attributes.value(QStringLiteral("BANDWIDTH")));
                const QString resolution = attributes.value(QStringLiteral("RESOLUTION"));
                pendingVariant.width = resolution.section(QLatin1Char('x'), 0, 0).toInt();
                pendingVariant.height = resolution.section(QLatin1Char('x'), 1, 1).toInt();
                pendingVariant.codecs = attributes.value(QStringLiteral("CODECS"));
                pendingVariant.audioGroup = attributes.value(QStringLiteral("AUDIO"));
                pendingVariant.subtitleGroup = attributes.value(QStringLiteral("SUBTITLES"));
                expectVariantUri = true;
                playlist.isMaster = true;
            } else if (tag == QLatin1String("#EXT-X-MEDIA")) {
                const QHash<QString, QString> attributes = readAttributes(value, &stop);
                if (stop.raised()) {
                    return stopped();
                }
                HlsRendition rendition;
                rendition.type = attributes.value(QStringLiteral("TYPE")).toUpper();
                rendition.groupId = attributes.value(QStringLiteral("GROUP-ID"));
                rendition.name = attributes.value(QStringLiteral("NAME"));
                rendition.language = attributes.value(QStringLiteral("LANGUAGE"));
                const QString uri = attributes.value(QStringLiteral("URI"));
                rendition.url = uri.isEmpty() ? QString() : resolve(uri);
                if (!playlist.error.isEmpty()) {
                    return playlist;
                }
                rendition.isDefault = attributes.value(QStringLiteral("DEFAULT")).toUpper() == QLatin1String("YES");
                if (playlist.renditions.size() >= kMaxRenditions) {
                    playlist.error = QStringLiteral("too many renditions");
                    return playlist;
                }
                playlist.renditions.append(rendition);
                playlist.isMaster = true;
            } else if (tag == QLatin1String("#EXTINF")) {
                if (!readDuration(value.leftRef(value.indexOf(QLatin1Char(','))), &pendingDuration)) {
                    playlist.error = QStringLiteral("bad segment duration");
                    return playlist;
                }
                sawMediaTag = true;
            } else if (tag == QLatin1String("#EXT-X-BYTERANGE")) {
                if (!readByteRange(value, previousRangeEnd, &pendingOffset, &pendingLength)) {
                    playlist.error = QStringLiteral("bad byte range");
                    return playlist;
                }
            } else if (tag == QLatin1String("#EXT-X-GAP")) {
                pendingGap = true;
            } else if (tag == QLatin1String("#EXT-X-TARGETDURATION")) {
                // Some servers write it into master playlists too, where it means nothing.
                double target = 0;
                playlist.targetDuration = readDuration(QStringRef(&value), &target) ? target : 0;
                sawTargetDuration = true;
            } else if (tag == QLatin1String("#EXT-X-MEDIA-SEQUENCE")) {
                bool ok = false;
                playlist.mediaSequence = value.trimmed().toLongLong(&ok);
                // Segment numbers count on from it. Players read one that is empty, no number or out of range as
                // 0, and so do we.
                if (!ok || playlist.mediaSequence < 0 || playlist.mediaSequence > kMaxByteValue) {
                    playlist.mediaSequence = 0;
                }
            } else if (tag == QLatin1String("#EXT-X-ENDLIST")) {
                playlist.ended = true;
            } else if (tag == QLatin1String("#EXT-X-PLAYLIST-TYPE")) {
                if (value.trimmed().toUpper() == QLatin1String("VOD")) {
                    playlist.ended = true;
                }
            } else if (tag == QLatin1String("#EXT-X-KEY")) {
                const QHash<QString, QString> attributes = readAttributes(value, &stop);
                if (stop.raised()) {
                    return stopped();
                }
                const QString method = attributes.value(QStringLiteral("METHOD")).toUpper();
                const QString format = attributes.value(QStringLiteral("KEYFORMAT"));
                const bool clearFormat = format.isEmpty() || format == QLatin1String("identity");
                if (!inKeyRun) {
                    keyRunHasClearKey = false;
                }
                inKeyRun = true;
                if (method.isEmpty() || method == QLatin1String("NONE")) {
                    currentKey = -1;
                    currentKeyUnsupported = false;
                    keyRunHasClearKey = true;
                } else if (method == QLatin1String("AES-128") && clearFormat) {
                    HlsKey key;
                    const QString uri = attributes.value(QStringLiteral("URI")).trimmed();
                    key.url = uri.isEmpty() ? QString() : resolve(uri);
                    if (!playlist.error.isEmpty()) {
                        return playlist;
                    }
                    const QString iv = attributes.value(QStringLiteral("IV"));
                    if (key.url.isEmpty() || (!iv.isEmpty() && !readIv(iv, &key.iv))) {
                        playlist.error = QStringLiteral("bad key");
                        return playlist;
                    }
                    if (playlist.keys.size() >= kMaxKeys) {
                        playlist.error = QStringLiteral("too many keys");
                        return playlist;
                    }
                    playlist.keys.append(key);
                    currentKey = playlist.keys.size() - 1;
                    currentKeyUnsupported = false;
                    keyRunHasClearKey = true;
                } else if (!keyRunHasClearKey) {
                    // SAMPLE-AES, or a key only a DRM system can get.
                    currentKey = -1;
                    currentKeyUnsupported = true;
                }
            } else if (tag == QLatin1String("#EXT-X-MAP")) {
                const QHash<QString, QString> attributes = readAttributes(value, &stop);
                if (stop.raised()) {
                    return stopped();
                }
                HlsMap map;
                const QString uri = attributes.value(QStringLiteral("URI")).trimmed();
                if (uri.isEmpty()) {
                    continue; // a header without an address says nothing: players ignore it
                }
                map.url = resolve(uri);
                if (!playlist.error.isEmpty()) {
                    return playlist;
                }
                const QString range = attributes.value(QStringLiteral("BYTERANGE"));
                if (map.url.isEmpty()
                    || (!range.isEmpty() && !readByteRange(range, 0, &map.byteOffset, &map.byteLength))) {
                    playlist.error = QStringLiteral("bad header address");
                    return playlist;
                }
                map.key = currentKey;
                if (currentKeyUnsupported) {
                    playlist.unsupportedEncryption = true;
                } else if (currentKey >= 0 && playlist.keys.at(currentKey).iv.isEmpty()) {
                    // A header has no sequence number to stand in for its IV.
                    playlist.error = QStringLiteral("enciphered header without an IV");
                    return playlist;
                }
                const HlsMap *previous = currentMap >= 0 ? &playlist.maps.at(currentMap) : nullptr;
                if (!previous || previous->url != map.url || previous->byteOffset != map.byteOffset
                    || previous->byteLength != map.byteLength || previous->key != map.key) {
                    if (playlist.maps.size() >= kMaxMaps) {
                        playlist.error = QStringLiteral("too many headers");
                        return playlist;
                    }
                    playlist.maps.append(map);
                    currentMap = playlist.maps.size() - 1;
                }
            }
            continue;
        }
        inKeyRun = false;
        // A URI line.
        playlist.error = substitute(playlist.variables, &line, &substitutionBudget, &stop);
        if (!playlist.error.isEmpty()) {
            return playlist;
        }
        if (!expectVariantUri && pendingDuration < 0) {
            continue; // a URI without #EXTINF: not a segment we understand
        }
        const QString resolved = resolve(line);
        if (!playlist.error.isEmpty()) {
            return playlist;
        }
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
        segment.map = currentMap;
        segment.key = currentKey;
        segment.gap = pendingGap;
        if (currentKeyUnsupported && !pendingGap) {
            playlist.unsupportedEncryption = true;
        }
        previousRangeEnd = pendingLength >= 0 ? pendingOffset + pendingLength : -1;
        playlist.segments.append(segment);
        pendingDuration = -1;
        pendingOffset = -1;
        pendingLength = -1;
        pendingGap = false;
    }

    if (playlist.isMaster && sawMediaTag) {
        playlist.error = QStringLiteral("mixed master and media playlist");
        return playlist;
    }
    if (playlist.isMaster && importedVariables) {
        playlist.error = QStringLiteral("a master playlist cannot import variables");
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
    // A finished playlist must give something to fetch: gaps are not fetched.
    if (!playlist.isMaster && playlist.ended
        && std::all_of(playlist.segments.cbegin(), playlist.segments.cend(), [](const HlsSegment &segment) {
               return segment.gap;
           })) {
        playlist.error = QStringLiteral("empty playlist");
        return playlist;
    }
    if (!playlist.isMaster && !sawMediaTag && !sawTargetDuration) {
        playlist.error = QStringLiteral("no segments");
        return playlist;
    }
    playlist.valid = true;
    return playlist;
}

} // namespace brelvox
