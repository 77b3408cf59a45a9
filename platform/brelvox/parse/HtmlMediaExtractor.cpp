/*
 * Reads one HTML page in a single pass from each '<' to the next, turning each tag into a Tag with
 * readTag and acting on base, meta, video, audio, source and track tags, while the bodies of
 * script, style and title are skipped and only the title text and JSON-LD scripts are kept. Every
 * media address goes through a PageBase, which resolves it against the page or its first <base
 * href>, and a Collector, which drops repeats and stops at kMaxOptions options in the MediaInfo.
 * JSON-LD blocks are parsed after the scan and Open Graph media are added last, so page elements
 * come first, JSON-LD second and Open Graph third. Title, thumbnail and description are settled at
 * the end from these sources in a fixed order of preference.
 */
#include "parse/HtmlMediaExtractor.h"

#include "parse/WebAddress.h"
#include "safejson/SafeJson.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace brelvox
{

namespace
{

// Beyond these the page is treated as hostile: the rest is not read.
constexpr int kMaxTags = 200000;
// Caps the options kept in a MediaInfo, and also the Open Graph media held back and the subtitle
// tracks read.
constexpr int kMaxOptions = 200;
// Each step into an array, an @graph or a media key of readJsonLd counts as one level.
constexpr int kMaxJsonLdDepth = 8;

// Decodes decimal, hexadecimal and the six named entities; an '&' that starts no readable entity
// is copied as it stands. Example: "&#x41;" gives the name "#x41", code 0x41 and so "A".
QString decodeEntities(const QString &text)
{
    // Text without any '&' has nothing to decode and is returned unchanged.
    if (!text.contains(QLatin1Char('&'))) {
        return text;
    }
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QStringLiteral(" ")},
    };
    QString out;
    // Every entity replaced is at least as long as what replaces it, so the output never outgrows
    // the input.
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out += c;
            continue;
        }
        // Entity names are short: the ';' is looked for in the next few characters only, so a text full of
        // bare '&' is read in linear time.
        int semicolon = -1;
        // j runs up to i + 10, so the ';' is found only for names of at most nine characters.
        for (int j = i + 1; j < qMin(text.size(), i + 11); ++j) {
            if (text.at(j) == QLatin1Char(';')) {
                semicolon = j;
                break;
            }
        }
        if (semicolon < 0) {
            out += c;
            continue;
        }
        const QString name = text.mid(i + 1, semicolon - i - 1);
        bool ok = false;
        uint code = 0;
        // The "#x" test must come before the plain '#' test, as every hexadecimal name also starts
        // with '#'.
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X"))) {
            code = name.mid(2).toUInt(&ok, 16);
        } else if (name.startsWith(QLatin1Char('#'))) {
            code = name.mid(1).toUInt(&ok, 10);
        }
        // Code 0, codes above 0x10FFFF and numbers that fail to parse are not decoded; the name
        // then falls through to the named lookup, which does not hold it.
        if (ok && code > 0 && code <= 0x10FFFF) {
            out += QString::fromUcs4(&code, 1);
            // The loop's ++i then steps past the ';'.
            i = semicolon;
        } else if (named.contains(name.toLower())) {
            out += named.value(name.toLower());
            i = semicolon;
        } else {
            // Only the '&' is emitted here; the rest of the would-be entity is copied as ordinary
            // text by the following iterations.
            out += c;
        }
    }
    return out;
}

// One tag as readTag reads it; extract dispatches on its name.
struct Tag {
    QString name; // lower case; closing tags start with '/'
    QHash<QString, QString> attributes; // names in lower case, values decoded
    int end = 0; // index after '>'
};

// Reads the tag that starts at `start` ('<'); false when the text ends inside it.
bool readTag(const QString &html, int start, Tag *tag)
{
    const int size = html.size();
    // nameStart is set before the '/' is skipped, so a closing tag keeps it in its name:
    // "</video>" is read as "/video".
    int i = start + 1;
    int nameStart = i;
    if (i < size && html.at(i) == QLatin1Char('/')) {
        ++i;
    }
    // The name ends at whitespace, '>' or '/', so "<br/>" is read as "br".
    while (i < size && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>') && html.at(i) != QLatin1Char('/')) {
        ++i;
    }
    tag->name = html.mid(nameStart, i - nameStart).toLower();
    tag->attributes.clear();
    for (;;) {
        // A '/' between attributes is passed over like whitespace, so "<img src=x />" ends
        // normally at its '>'.
        while (i < size && (html.at(i).isSpace() || html.at(i) == QLatin1Char('/'))) {
            ++i;
        }
        // The text ended before '>': the tag is unreadable and extract stops its scan here.
        if (i >= size) {
            return false;
        }
        if (html.at(i) == QLatin1Char('>')) {
            tag->end = i + 1;
            return true;
        }
        const int attrStart = i;
        while (i < size && !html.at(i).isSpace() && html.at(i) != QLatin1Char('=') && html.at(i) != QLatin1Char('>')) {
            ++i;
        }
        const QString attrName = html.mid(attrStart, i - attrStart).toLower();
        while (i < size && html.at(i).isSpace()) {
            ++i;
        }
        QString value;
        // An attribute without '=', such as "controls", is stored with an empty value.
        if (i < size && html.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < size && html.at(i).isSpace()) {
                ++i;
            }
            if (i < size && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\''))) {
                const QChar quote = html.at(i);
                // A quoted value runs to its matching quote, across any '>' or line break; with no
                // closing quote the tag is unreadable.
                const int close = html.indexOf(quote, i + 1);
                if (close < 0) {
                    return false;
                }
                value = html.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const int valueStart = i;
                // An unquoted value ends at whitespace or '>'.
                while (i < size && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>')) {
                    ++i;
                }
                value = html.mid(valueStart, i - valueStart);
            }
        }
        // The first of repeated attributes wins; an empty name, as left by a lone '=', is dropped
        // while its value is still consumed.
        if (!attrName.isEmpty() && !tag->attributes.contains(attrName)) {
            tag->attributes.insert(attrName, decodeEntities(value).trimmed());
        }
    }
}

// The page's base address (its own, or that of its first <base href>), read once: a page may hold thousands of
// references, and a long base would otherwise be parsed again for each.
class PageBase
{
public:
    // m_web records whether the base itself is http or https, which decides whether relative
    // references can resolve at all.
    explicit PageBase(const QUrl &base)
        : m_resolver(base)
    {
        const QString scheme = base.scheme().toLower();
        m_web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    }

    const QUrl &url() const { return m_resolver.base(); }

    // The reference as a web address against the base; empty for none, for data, blob and script references and
    // for anything that is not http or https.
    QString resolve(const QString &reference) const
    {
        // These kinds of reference never give an address, whatever the base.
        if (reference.isEmpty() || reference.startsWith(QLatin1String("data:"))
            || reference.startsWith(QLatin1String("blob:")) || reference.startsWith(QLatin1String("javascript:"))) {
            return QString();
        }
        // Where the resolver says the reference joins plainly, its own result is used and the QUrl
        // path below is not taken.
        if (m_resolver.joinsPlainly(reference)) {
            return m_resolver.resolve(reference);
        }
        const QUrl relative(reference);
        // A relative reference against, say, a file: base would inherit that scheme and is
        // refused; an absolute http or https reference still resolves.
        if (!m_web && relative.scheme().isEmpty()) {
            return QString(); // it takes the base's scheme, which is no web one
        }
        const QUrl resolved = url().resolved(relative);
        const QString scheme = resolved.scheme().toLower();
        if (!resolved.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            return QString();
        }
        return resolved.toString(QUrl::FullyEncoded);
    }

private:
    WebAddressResolver m_resolver;
    bool m_web = false;
};

// Writes the options into a MediaInfo it does not own, which must outlive it; every option it
// keeps passes through add.
class Collector
{
public:
    explicit Collector(MediaInfo *info)
        : m_info(info)
    {
    }

    // True once the page's options are complete: what is found after that is not resolved, as it is not kept.
    bool full() const { return m_info->options.size() >= kMaxOptions; }

    // The address of a media reference against the base, or empty where an option made of it could not be offered:
    // once the options are complete, and for a reference read before against the same base (its address is offered
    // already, or it had none). A page may repeat one reference thousands of times.
    QString resolveNew(const PageBase &base, const QString &reference)
    {
        // Nothing is resolved or remembered once the options are complete. The check is by raw
        // reference text; differently written references to one address are caught later by add.
        if (full() || m_references.contains(reference)) {
            return QString();
        }
        m_references.insert(reference);
        return base.resolve(reference);
    }

    // The references read so far were read against a base that no longer holds.
    void baseChanged() { m_references.clear(); }

    // The first option with a given resolved address wins, so the order of the calls to add sets
    // which one is kept; empty addresses are ignored.
    void add(MediaOption option)
    {
        if (option.url.isEmpty() || m_seen.contains(option.url) || m_info->options.size() >= kMaxOptions) {
            return;
        }
        m_seen.insert(option.url);
        m_info->options.append(option);
    }

    // Builds an option with its delivery and extension set; size, width and height stay 0 for the
    // caller to fill.
    MediaOption make(MediaOption::Kind kind, const QString &url, const QString &mimeType)
    {
        MediaOption option;
        option.kind = kind;
        option.url = url;
        // Images and subtitles are always plain files; only video and audio can be HLS or DASH.
        option.delivery = kind == MediaOption::Image || kind == MediaOption::Subtitle
            ? MediaOption::File
            : HtmlMediaExtractor::deliveryOf(url, mimeType);
        option.ext = HtmlMediaExtractor::extensionOf(url, mimeType, kind);
        return option;
    }

private:
    MediaInfo *m_info;
    QSet<QString> m_seen;
    // Raw references read so far; cleared by baseChanged, as the same text can resolve differently
    // against a new base.
    QSet<QString> m_references;
};

// Text of a JSON-LD value: strings as they are, numbers as text, an array by its first entry and
// an object by the first of "url", "contentUrl", "name" and "@id" it holds. Booleans, null and
// other objects give empty text. Example: {"name": "A", "url": "u"} gives "u".
QString firstText(const QJsonValue &value)
{
    if (value.isString()) {
        return value.toString();
    }
    if (value.isDouble()) {
        // Fifteen significant digits keep whole counts such as 1280 free of a decimal point or an
        // exponent.
        return QString::number(value.toDouble(), 'g', 15);
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return array.isEmpty() ? QString() : firstText(array.first());
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (const char *key : {"url", "contentUrl", "name", "@id"}) {
            if (object.contains(QLatin1String(key))) {
                return firstText(object.value(QLatin1String(key)));
            }
        }
    }
    return QString();
}

// Matches @type given as one string or as an array of strings; the comparison is exact and
// case-sensitive.
bool typeIs(const QJsonObject &object, const QString &name)
{
    const QJsonValue type = object.value(QStringLiteral("@type"));
    if (type.isArray()) {
        for (const QJsonValue &entry : type.toArray()) {
            if (entry.toString() == name) {
                return true;
            }
        }
        return false;
    }
    return type.toString() == name;
}

// Walks JSON-LD for VideoObject, AudioObject and ImageObject objects. Page data is filled only
// where still empty, so the first media object in document order that carries a field supplies it;
// each media object may also add one option from its contentUrl.
void readJsonLd(const QJsonValue &value, const PageBase &base, MediaInfo *info, Collector *collector, int depth)
{
    if (depth > kMaxJsonLdDepth) {
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray()) {
            readJsonLd(entry, base, info, collector, depth + 1);
        }
        return;
    }
    if (!value.isObject()) {
        return;
    }
    const QJsonObject object = value.toObject();
    // An @graph is read before the object's own type is checked.
    if (object.contains(QStringLiteral("@graph"))) {
        readJsonLd(object.value(QStringLiteral("@graph")), base, info, collector, depth + 1);
    }
    const bool video = typeIs(object, QStringLiteral("VideoObject"));
    const bool audio = typeIs(object, QStringLiteral("AudioObject"));
    const bool image = typeIs(object, QStringLiteral("ImageObject"));
    if (!video && !audio && !image) {
        for (const char *key : {"video", "audio", "associatedMedia", "mainEntity", "image"}) {
            if (object.value(QLatin1String(key)).isObject() || object.value(QLatin1String(key)).isArray()) {
                readJsonLd(object.value(QLatin1String(key)), base, info, collector, depth + 1);
            }
        }
        return;
    }
    // Image objects add only an option, never page data.
    if (video || audio) {
        if (info->title.isEmpty()) {
            info->title = firstText(object.value(QStringLiteral("name")));
        }
        if (info->thumbnail.isEmpty()) {
            info->thumbnail = base.resolve(firstText(object.value(QStringLiteral("thumbnailUrl"))));
        }
        // parseIsoDuration gives 0 for unreadable text, so a later object can still fill the
        // duration.
        if (info->durationSeconds <= 0) {
            info->durationSeconds =
                HtmlMediaExtractor::parseIsoDuration(firstText(object.value(QStringLiteral("duration"))));
        }
        if (info->publishedAt.isEmpty()) {
            // The first ten characters are the date part of an ISO 8601 date-time.
            info->publishedAt = firstText(object.value(QStringLiteral("uploadDate"))).left(10);
        }
        if (info->description.isEmpty()) {
            info->description = firstText(object.value(QStringLiteral("description")));
        }
        if (info->creator.isEmpty()) {
            // With firstText's key order, an author object gives its "url" before its "name".
            info->creator = firstText(object.value(QStringLiteral("author")));
        }
        if (info->viewCount.isEmpty()) {
            const QJsonValue statistic = object.value(QStringLiteral("interactionStatistic"));
            const QJsonObject stat =
                statistic.isArray() ? statistic.toArray().first().toObject() : statistic.toObject();
            // The count comes from the first interaction statistic; the older "interactionCount"
            // is the fallback.
            QString count = firstText(stat.value(QStringLiteral("userInteractionCount")));
            if (count.isEmpty()) {
                count = firstText(object.value(QStringLiteral("interactionCount")));
            }
            info->viewCount = count;
        }
    }
    // resolveNew drops repeated or unusable addresses and everything once the options are
    // complete.
    const QString url = collector->resolveNew(base, firstText(object.value(QStringLiteral("contentUrl"))));
    if (url.isEmpty()) {
        return;
    }
    // Video is tested first, so an @type array naming both VideoObject and AudioObject gives a
    // video option.
    MediaOption option = collector->make(video ? MediaOption::Video
            : audio                            ? MediaOption::Audio
                                               : MediaOption::Image,
        url,
        firstText(object.value(QStringLiteral("encodingFormat"))));
    option.width = firstText(object.value(QStringLiteral("width"))).toInt();
    option.height = firstText(object.value(QStringLiteral("height"))).toInt();
    // Text such as "12MB" does not convert and leaves the size at 0, meaning unknown.
    option.size = firstText(object.value(QStringLiteral("contentSize"))).toLongLong();
    collector->add(option);
}

// property, then name, then itemprop supplies the key; lower-casing lets "OG:Title" match
// "og:title".
QString metaKey(const Tag &tag)
{
    QString key = tag.attributes.value(QStringLiteral("property"));
    if (key.isEmpty()) {
        key = tag.attributes.value(QStringLiteral("name"));
    }
    if (key.isEmpty()) {
        key = tag.attributes.value(QStringLiteral("itemprop"));
    }
    return key.toLower();
}

} // namespace

double HtmlMediaExtractor::parseIsoDuration(const QString &text)
{
    // Longer than any real media (a thousand years): treated as unreadable, like "inf" and "nan".
    constexpr double kMaxSeconds = 1000.0 * 365 * 86400;
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Plain numbers are taken as seconds: "90" gives 90, while "-5", "inf" and "nan" give 0.
    const double plain = trimmed.toDouble(&ok);
    if (ok) {
        return plain > 0 && plain <= kMaxSeconds ? plain : 0;
    }
    // PnYnMnWnDTnHnMnS; a year counts 365 days and a month 30, as lengths of media are never that long anyway.
    static const QRegularExpression iso(
        QRegularExpression::anchoredPattern(QStringLiteral(
            "P(?:(\\d+(?:\\.\\d+)?)Y)?(?:(\\d+(?:\\.\\d+)?)M)?(?:(\\d+(?:\\.\\d+)?)W)?(?:(\\d+(?:\\.\\d+)?)D)?"
            "(?:T(?:(\\d+(?:\\.\\d+)?)H)?(?:(\\d+(?:\\.\\d+)?)M)?(?:(\\d+(?:\\.\\d+)?)S)?)?")),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = iso.match(trimmed);
    // Every part of the pattern is optional, so "P", "PT" and "P1DT" would match; the length and
    // trailing-'T' tests refuse them, while "P1D" is accepted.
    if (!match.hasMatch() || trimmed.size() < 3 || trimmed.endsWith(QLatin1Char('T'), Qt::CaseInsensitive)) {
        return 0;
    }
    // One factor per capture group, in the pattern's order Y, M, W, D, H, M, S; a month M comes
    // before the 'T' and a minute M after it. Example: "PT1H2M3S" gives 3600 + 120 + 3 = 3723.
    constexpr double kUnits[] = {365.0 * 86400, 30.0 * 86400, 7.0 * 86400, 86400, 3600, 60, 1};
    double seconds = 0;
    for (int i = 0; i < 7; ++i) {
        // A part that is absent captures empty text, which converts to 0.
        seconds += match.captured(i + 1).toDouble() * kUnits[i];
    }
    return seconds <= kMaxSeconds ? seconds : 0;
}

MediaOption::Delivery HtmlMediaExtractor::deliveryOf(const QString &url, const QString &mimeType)
{
    const QString type = mimeType.toLower();
    const QString path = QUrl(url).path().toLower();
    if (type.contains(QLatin1String("mpegurl")) || path.endsWith(QLatin1String(".m3u8"))) {
        return MediaOption::Hls;
    }
    if (type.contains(QLatin1String("dash+xml")) || path.endsWith(QLatin1String(".mpd"))) {
        return MediaOption::Dash;
    }
    return MediaOption::File;
}

// The address's suffix is preferred over the declared type, which is preferred over a default for
// the kind.
QString HtmlMediaExtractor::extensionOf(const QString &url, const QString &mimeType, MediaOption::Kind kind)
{
    static const QSet<QString> known{QStringLiteral("mp4"),
        QStringLiteral("m4v"),
        QStringLiteral("webm"),
        QStringLiteral("mkv"),
        QStringLiteral("mov"),
        QStringLiteral("avi"),
        QStringLiteral("flv"),
        QStringLiteral("ts"),
        QStringLiteral("mp3"),
        QStringLiteral("m4a"),
        QStringLiteral("aac"),
        QStringLiteral("ogg"),
        QStringLiteral("oga"),
        QStringLiteral("opus"),
        QStringLiteral("wav"),
        QStringLiteral("flac"),
        QStringLiteral("jpg"),
        QStringLiteral("jpeg"),
        QStringLiteral("png"),
        QStringLiteral("gif"),
        QStringLiteral("webp"),
        QStringLiteral("vtt"),
        QStringLiteral("srt"),
        QStringLiteral("m3u8"),
        QStringLiteral("mpd")};
    const QString path = QUrl(url).path();
    // section(-1) is the text after the last '.'; a dot in a directory leaves "2/stream" for
    // "/v1.2/stream", which is not known. Example: "/clip.MP4" gives "mp4".
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    if (path.contains(QLatin1Char('.')) && known.contains(suffix)) {
        return suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix;
    }
    // Parameters are dropped: "video/mp4; codecs=avc1" is looked up as "video/mp4".
    const QString type = mimeType.toLower().section(QLatin1Char(';'), 0, 0).trimmed();
    static const QHash<QString, QString> byType{
        {QStringLiteral("video/mp4"), QStringLiteral("mp4")},
        {QStringLiteral("video/webm"), QStringLiteral("webm")},
        {QStringLiteral("video/quicktime"), QStringLiteral("mov")},
        {QStringLiteral("video/x-matroska"), QStringLiteral("mkv")},
        {QStringLiteral("video/mp2t"), QStringLiteral("ts")},
        {QStringLiteral("audio/mpeg"), QStringLiteral("mp3")},
        {QStringLiteral("audio/mp4"), QStringLiteral("m4a")},
        {QStringLiteral("audio/aac"), QStringLiteral("aac")},
        {QStringLiteral("audio/ogg"), QStringLiteral("ogg")},
        {QStringLiteral("audio/webm"), QStringLiteral("webm")},
        {QStringLiteral("audio/wav"), QStringLiteral("wav")},
        {QStringLiteral("audio/x-wav"), QStringLiteral("wav")},
        {QStringLiteral("audio/flac"), QStringLiteral("flac")},
        {QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
        {QStringLiteral("image/png"), QStringLiteral("png")},
        {QStringLiteral("image/gif"), QStringLiteral("gif")},
        {QStringLiteral("image/webp"), QStringLiteral("webp")},
        {QStringLiteral("text/vtt"), QStringLiteral("vtt")},
        {QStringLiteral("application/x-subrip"), QStringLiteral("srt")},
    };
    if (byType.contains(type)) {
        return byType.value(type);
    }
    // Video, and any kind not listed, falls through to "mp4".
    switch (kind) {
    case MediaOption::Audio:
        return QStringLiteral("mp3");
    case MediaOption::Image:
        return QStringLiteral("jpg");
    case MediaOption::Subtitle:
        return QStringLiteral("vtt");
    case MediaOption::Video:
        break;
    }
    return QStringLiteral("mp4");
}

MediaInfo HtmlMediaExtractor::extract(const QByteArray &bytes, const QString &pageUrl, const std::atomic<bool> *abort)
{
    MediaInfo info;
    info.pageUrl = pageUrl;
    Collector collector(&info);
    // The bytes are always read as UTF-8.
    const QString html = QString::fromUtf8(bytes);
    PageBase base{QUrl(pageUrl)};
    bool baseSeen = false; // the first <base href> counts, as in browsers

    QString ogTitle, ogImage, ogDescription, metaDescription, htmlTitle;
    // Open Graph media, each address once, in the order written; they are offered after the page's own media, so
    // no more than the options' limit of them can ever be offered.
    QList<MediaOption> ogMedia;
    QSet<QString> ogSeen; // their addresses
    QHash<QString, bool> ogRead; // the contents read against the base so far: whether each gave an address
    int ogLast = -1; // the one the type, width and height metas that follow describe; -1: none that is offered
    bool ogFull = false; // a meta with an address came past the limit: none after it describes one offered
    QList<QByteArray> jsonLd;
    // The <video> or <audio> element whose <source> and <track> children are being read.
    MediaOption::Kind parentKind = MediaOption::Video;
    bool insideMedia = false;
    // Counts subtitle and caption tracks read inside media, whether offered or not; past
    // kMaxOptions, further tracks are ignored.
    int pendingSubtitles = 0;

    int tags = 0;
    int i = html.indexOf(QLatin1Char('<'));
    // Comments count as tags here too; past kMaxTags the rest of the page is not read.
    while (i >= 0 && i < html.size() && tags < kMaxTags) {
        // Checked every 1024 tags, the first one included. After a break, JSON-LD found so far and
        // Open Graph media are still processed and returned.
        if (abort && tags % 1024 == 0 && abort->load()) {
            break;
        }
        ++tags;
        // A comment is skipped whole; one that never closes ends the scan.
        if (html.midRef(i, 4) == QLatin1String("<!--")) {
            const int close = html.indexOf(QLatin1String("-->"), i + 4);
            if (close < 0) {
                break;
            }
            i = html.indexOf(QLatin1Char('<'), close + 3);
            continue;
        }
        Tag tag;
        // An unreadable tag ends the scan; what was collected before it is kept.
        if (!readTag(html, i, &tag)) {
            break;
        }
        int next = tag.end;
        const QString &name = tag.name;
        // The body of these elements is not scanned for tags, so markup inside a script is never
        // read as media.
        if (name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("title")) {
            const int close = html.indexOf(QLatin1String("</") + name, tag.end, Qt::CaseInsensitive);
            if (close < 0) {
                break;
            }
            const QString content = html.mid(tag.end, close - tag.end);
            if (name == QLatin1String("title")) {
                // Each later <title> replaces an earlier one.
                htmlTitle = decodeEntities(content).simplified();
            } else if (name == QLatin1String("script")
                && tag.attributes.value(QStringLiteral("type")).toLower() == QLatin1String("application/ld+json")) {
                // Kept for after the scan, so every block is resolved against the base as it
                // stands at the end.
                jsonLd.append(content.toUtf8());
            }
            // The scan resumes at the closing tag, which is read as an ordinary tag.
            next = close;
        } else if (name == QLatin1String("base")) {
            const QString href = tag.attributes.value(QStringLiteral("href"));
            // Only the first non-empty href counts; a relative one resolves against the page's
            // address.
            if (!href.isEmpty() && !baseSeen) {
                base = PageBase(base.url().resolved(QUrl(href)));
                baseSeen = true;
                // References already read may resolve differently against the new base, so neither
                // cache of them may be consulted again.
                collector.baseChanged();
                ogRead.clear();
            }
        } else if (name == QLatin1String("meta")) {
            const QString key = metaKey(tag);
            const QString content = tag.attributes.value(QStringLiteral("content"));
            if (key == QLatin1String("og:title")) {
                // Each later og:title replaces an earlier one, while only the first og:image under
                // any of its three keys is kept, resolved against the base at that point.
                ogTitle = content;
            } else if ((key == QLatin1String("og:image") || key == QLatin1String("og:image:secure_url")
                           || key == QLatin1String("og:image:url"))
                && ogImage.isEmpty()) {
                ogImage = base.resolve(content);
            } else if (key == QLatin1String("og:description")) {
                ogDescription = content;
            } else if (key == QLatin1String("description")) {
                metaDescription = content;
            } else if (key == QLatin1String("og:video") || key == QLatin1String("og:video:url")
                || key == QLatin1String("og:video:secure_url") || key == QLatin1String("og:audio")
                || key == QLatin1String("og:audio:url") || key == QLatin1String("og:audio:secure_url")) {
                // A meta without an address leaves the metas after it to the one before. One whose address is
                // there already, or that comes past the limit, is not offered, and neither is what they describe.
                // The Open Graph media come after the page's own, so the first kMaxOptions are all that can be.
                const auto read = ogFull ? ogRead.constEnd() : ogRead.constFind(content);
                const QString url = ogFull || read != ogRead.constEnd() ? QString() : base.resolve(content);
                if (read == ogRead.constEnd() && !ogFull) {
                    ogRead.insert(content, !url.isEmpty());
                }
                // Past the limit, or for a content that gave an address before, or a new content
                // resolving to an address already held, the following type, width and height metas
                // must not change an earlier entry. A content that gave no address before leaves
                // ogLast as it was.
                if (ogFull || (read != ogRead.constEnd() && read.value()) || ogSeen.contains(url)) {
                    ogLast = -1;
                } else if (!url.isEmpty() && ogMedia.size() >= kMaxOptions) {
                    ogFull = true;
                    ogLast = -1;
                    ogRead.clear();
                } else if (!url.isEmpty()) {
                    const bool audio = key.startsWith(QLatin1String("og:audio"));
                    ogSeen.insert(url);
                    // Made without a type; a following og:video:type or og:audio:type meta
                    // rebuilds it with its declared type.
                    ogMedia.append(collector.make(audio ? MediaOption::Audio : MediaOption::Video, url, QString()));
                    ogLast = ogMedia.size() - 1;
                }
            } else if ((key == QLatin1String("og:video:type") || key == QLatin1String("og:audio:type"))
                && ogLast >= 0) {
                MediaOption &last = ogMedia[ogLast];
                // Rebuilding recomputes delivery and extension from the declared type.
                last = collector.make(last.kind, last.url, content);
            } else if (key == QLatin1String("og:video:width") && ogLast >= 0) {
                // Width and height that do not convert become 0.
                ogMedia[ogLast].width = content.toInt();
            } else if (key == QLatin1String("og:video:height") && ogLast >= 0) {
                ogMedia[ogLast].height = content.toInt();
            } else if ((key == QLatin1String("video:duration") || key == QLatin1String("og:video:duration")
                           || key == QLatin1String("duration"))
                && info.durationSeconds <= 0) {
                // The first meta giving a positive duration wins; an unreadable one gives 0 and
                // leaves the field open.
                info.durationSeconds = parseIsoDuration(content);
            } else if (key == QLatin1String("article:published_time") && info.publishedAt.isEmpty()) {
                info.publishedAt = content.left(10);
            }
        } else if (name == QLatin1String("video") || name == QLatin1String("audio")) {
            // Marks the element whose <source> and <track> children follow until its closing tag.
            insideMedia = true;
            parentKind = name == QLatin1String("video") ? MediaOption::Video : MediaOption::Audio;
            const QString src = collector.resolveNew(base, tag.attributes.value(QStringLiteral("src")));
            if (!src.isEmpty()) {
                collector.add(collector.make(parentKind, src, tag.attributes.value(QStringLiteral("type"))));
            }
            if (info.thumbnail.isEmpty()) {
                // The first poster fills the thumbnail; JSON-LD and og:image fill it later only if
                // it is still empty.
                info.thumbnail = base.resolve(tag.attributes.value(QStringLiteral("poster")));
            }
        } else if (name == QLatin1String("/video") || name == QLatin1String("/audio")) {
            insideMedia = false;
        } else if (name == QLatin1String("source") && insideMedia) {
            const QString src = collector.resolveNew(base, tag.attributes.value(QStringLiteral("src")));
            if (!src.isEmpty()) {
                MediaOption option = collector.make(parentKind, src, tag.attributes.value(QStringLiteral("type")));
                // Common page habits for naming the quality of a <source>.
                for (const char *attr : {"size", "res", "data-res", "label", "title", "data-quality"}) {
                    QString text = tag.attributes.value(QLatin1String(attr));
                    const int height = text.remove(QLatin1Char('p')).toInt();
                    if (height > 0 && option.height == 0) {
                        option.height = height;
                    }
                }
                collector.add(option);
            }
        } else if (name == QLatin1String("track") && insideMedia && pendingSubtitles < kMaxOptions) {
            // A track with no kind is taken as subtitles; other kinds, such as "chapters", are
            // skipped.
            const QString kind = tag.attributes.value(QStringLiteral("kind"), QStringLiteral("subtitles")).toLower();
            if (kind == QLatin1String("subtitles") || kind == QLatin1String("captions")) {
                const QString src = collector.resolveNew(base, tag.attributes.value(QStringLiteral("src")));
                if (!src.isEmpty()) {
                    MediaOption option = collector.make(MediaOption::Subtitle, src, QString());
                    option.language = tag.attributes.value(QStringLiteral("srclang"));
                    option.label = tag.attributes.value(QStringLiteral("label"));
                    if (option.label.isEmpty()) {
                        // The label falls back to the language code.
                        option.label = option.language;
                    }
                    collector.add(option);
                }
                ++pendingSubtitles;
            }
        }
        i = html.indexOf(QLatin1Char('<'), next);
    }

    for (const QByteArray &text : qAsConst(jsonLd)) {
        QJsonParseError error;
        const QJsonDocument document = safejson::fromJson(text.trimmed(), &error);
        // A block that fails to parse is skipped; the others are still read.
        if (error.error == QJsonParseError::NoError) {
            readJsonLd(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                base,
                &info,
                &collector,
                0);
        }
    }
    // Offered after every other media, so the Collector's duplicate check and limit give page
    // elements and JSON-LD priority.
    for (const MediaOption &option : qAsConst(ogMedia)) {
        collector.add(option);
    }
    // og:title is preferred over a JSON-LD name, which is preferred over the <title> text.
    if (!ogTitle.isEmpty()) {
        info.title = ogTitle;
    } else if (info.title.isEmpty()) {
        info.title = htmlTitle;
    }
    // og:image is the last fallback for the thumbnail, after a poster and a JSON-LD thumbnailUrl.
    if (!ogImage.isEmpty()) {
        if (info.thumbnail.isEmpty()) {
            info.thumbnail = ogImage;
        }
        // A page whose only media is its picture offers that picture.
        if (!info.hasMedia()) {
            collector.add(collector.make(MediaOption::Image, ogImage, QString()));
        }
    }
    // A JSON-LD description is preferred, then og:description, then the description meta.
    if (info.description.isEmpty()) {
        info.description = ogDescription.isEmpty() ? metaDescription : ogDescription;
    }
    return info;
}

} // namespace brelvox
