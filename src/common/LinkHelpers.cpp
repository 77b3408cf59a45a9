/*
 * Recognises links in pasted or typed text and sorts them by site, with two kinds of test. Loose
 * substring and QRegExp checks run on the raw text (is_url and the site predicates). QUrl parsing
 * of host and path segments backs is_list_page_link and is_video_in_list_link. Pasted text is
 * split on separators into words, and each word must pass is_url. The file also builds and takes
 * apart the batch-parse text: the link followed by quote-marked "name*value" fields ending in
 * "param*", to which a file id and an audio track are appended.
 */
#include "common/LinkHelpers.h"

#include <QMap>
#include <QRegExp>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace
{

const QLatin1String kTiktokDomain("tiktok.com");
const QLatin1String kYoutubeDomain("youtube.com");
// The domains are matched as substrings or host suffixes. These www hosts are matched only as
// substrings, so other subdomains of them do not count.
const QLatin1String kYoutubeHost("www.youtube.com");
const QLatin1String kInstagramHost("www.instagram.com");
// A channel whose own pages are not downloadable pages.
const QLatin1String kFixedChannelPage("user/youtube");

const QString kShortVideoHostPath = QStringLiteral("youtu.be/");
const QString kLongVideoPath = QStringLiteral("youtube.com/watch?v=");

// Separates the fields of the batch-parse text. A value holding this mark would shift the fields,
// so the builders refuse such values.
const QLatin1Char kFieldMark('"');
const QLatin1String kAudioTrackMark("#audiotrack:");
const QLatin1String kParamKey("param*");

bool starts_with_link(const QString &text)
{
    QRegExp pattern(QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)"),
        Qt::CaseInsensitive,
        QRegExp::RegExp);
    return pattern.indexIn(text) != -1;
}

bool has_space_or_line_feed(const QString &text)
{
    // Only the space and the line feed are tested.
    return text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('\n'));
}

QString replace_separators(QString text, const QList<QChar> &separators)
{
    for (const QChar separator : separators) {
        text.replace(separator, QLatin1Char(' '));
    }
    return text;
}

QStringList split_parts(const QString &text, const QList<QChar> &separators)
{
    // Separators become spaces, and simplified() collapses runs of them, so "a,,b" gives
    // ["a","b"]. An empty or all-separator text gives one empty part, which the callers skip.
    return replace_separators(text, separators).simplified().split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

const QList<QChar> &paste_separators_list()
{
    // A wider set than format_urls_text_keepall's, which splits only on '|', ',' and the line
    // feed.
    static const QList<QChar> separators = {QLatin1Char('|'),
        QLatin1Char(','),
        QLatin1Char(';'),
        QChar(0xFF0C),
        QChar(0x3002),
        QChar(0x3001),
        QLatin1Char('\n')};
    return separators;
}

} // namespace

// Keeps the pasted order and any duplicates; format_urls_text_keepall sorts the links and removes
// repeats.
QStringList pasted_links(const QString &text)
{
    QStringList links;
    for (const QString &part : split_parts(text, paste_separators_list())) {
        if (!part.isEmpty() && is_url(part)) {
            links.append(part);
        }
    }
    return links;
}

QStringList sorted_unique(const QStringList &links)
{
    // QMap orders its keys by case-sensitive UTF-16 comparison, so "B" sorts before "a" and
    // repeats collapse into one.
    QMap<QString, bool> ordered;
    for (const QString &link : links) {
        ordered.insert(link, true);
    }
    return ordered.keys();
}

namespace
{

bool holds_field_marks(const QString &value)
{
    // The audio-track mark counts in any casing.
    return value.contains(kFieldMark) || value.contains(kAudioTrackMark, Qt::CaseInsensitive);
}

// The link as a QUrl with a scheme ("www." links get https), or an invalid QUrl.
QUrl link_as_url(const QString &link)
{
    QString text = link.trimmed();
    if (!is_url(text)) {
        return QUrl();
    }
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        text.prepend(QLatin1String("https://"));
    }
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

bool host_is(const QString &host, const QString &domain)
{
    // Matches the exact host or a subdomain of it. "m.youtube.com" matches "youtube.com", but
    // "notyoutube.com" does not, because the dot is required.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

} // namespace

bool is_url(QString text)
{
    text = text.trimmed();
    if (has_space_or_line_feed(text)) {
        return false;
    }
    return starts_with_link(text);
}

bool contains_url(QString text)
{
    return starts_with_link(text);
}

bool is_url_v2(QString text)
{
    text = text.trimmed();
    if (text.isEmpty() || has_space_or_line_feed(text)) {
        return false;
    }
    QRegExp pattern(QStringLiteral("^((http|https|ftp)://|www\\.)[a-zA-Z0-9\\-]+(\\.[a-zA-Z0-9\\-]+)+([/?].*)?$"),
        Qt::CaseInsensitive,
        QRegExp::RegExp);
    return pattern.exactMatch(text);
}

QStringList format_urls_text_keepall(QString text)
{
    static const QList<QChar> separators = {QLatin1Char('|'), QLatin1Char(','), QLatin1Char('\n')};
    QStringList links;
    for (const QString &part : split_parts(text, separators)) {
        if (!part.isEmpty() && is_url(part)) {
            links.append(part);
        }
    }
    // Sorted and without repeats, unlike pasted_links.
    return sorted_unique(links);
}

QString format_search_text(QString query)
{
    query = query.simplified();
    // Whitespace is collapsed first, and these characters are then deleted, not replaced: say "hi"
    // gives say hi.
    for (const QChar c : {QLatin1Char('\\'),
             QLatin1Char('*'),
             QLatin1Char('"'),
             QLatin1Char('<'),
             QLatin1Char('>'),
             QLatin1Char('|'),
             QLatin1Char('\'')}) {
        query.remove(c);
    }
    return query;
}

bool is_hashtag_by_tiktok(const QString &url)
{
    // A substring test anywhere in the text, with no is_url check, unlike the playlist and account
    // tests.
    return url.contains(kTiktokDomain + QLatin1String("/tag/"));
}

bool is_playlist_by_tiktok(const QString &url)
{
    return is_url(url) && url.contains(kTiktokDomain + QLatin1Char('/')) && url.contains(QLatin1String("/playlist"));
}

bool is_account_by_tiktok(const QString &url)
{
    return is_url(url) && url.contains(kTiktokDomain + QLatin1String("/@")) && !url.contains(QLatin1String("/video/"));
}

bool is_search_by_tiktok(const QString &url)
{
    // Both substrings may sit anywhere in the text.
    return url.contains(kTiktokDomain + QLatin1String("/search")) && url.contains(QLatin1String("q="));
}

bool is_history_by_youtube(const QString &url)
{
    if (!url.contains(kYoutubeDomain)) {
        return false;
    }
    static const QRegularExpression lastPart(QStringLiteral("([^/]+$)"));
    const QRegularExpressionMatch match = lastPart.match(url);
    return match.hasMatch() && match.captured(1) == QLatin1String("history");
}

bool is_instagram_url(const QString &url)
{
    return url.contains(kInstagramHost);
}

bool is_youtube_url(const QString &url)
{
    return url.contains(kYoutubeHost);
}

bool is_url_can_parse_local(QString url)
{
    // A YouTube results page with an "&sp=" item is not parsed locally, whatever it ends with.
    if (url.contains(kYoutubeDomain + QLatin1String("/results"), Qt::CaseInsensitive)
        && url.contains(QLatin1String("&sp="), Qt::CaseInsensitive)) {
        return false;
    }
    static const QStringList endings = {
        // front pages
        QStringLiteral(".com"),
        QStringLiteral(".net"),
        QStringLiteral(".cc"),
        QStringLiteral(".org"),
        QStringLiteral(".gov"),
        QStringLiteral(".edu"),
        QStringLiteral(".biz"),
        QStringLiteral(".xyz"),
        QStringLiteral(".top"),
        QStringLiteral(".tv"),
        QStringLiteral(".fm"),
        QStringLiteral(".at"),
        QStringLiteral(".io"),
        QStringLiteral(".ai"),
        QStringLiteral(".to"),
        QStringLiteral(".tube"),
        QStringLiteral(".cn"),
        QStringLiteral(".ru"),
        QStringLiteral(".de"),
        QStringLiteral(".it"),
        QStringLiteral(".fr"),
        QStringLiteral(".us"),
        QStringLiteral(".uk"),
        QStringLiteral(".jp"),
        // language and region roots
        QStringLiteral("/cn"),
        QStringLiteral("/en"),
        QStringLiteral("/jp"),
        QStringLiteral("/hk"),
        QStringLiteral("/sg"),
        QStringLiteral("/au"),
        QStringLiteral("/fr"),
        QStringLiteral("/de"),
        QStringLiteral("/ru"),
        QStringLiteral("/it"),
        QStringLiteral("/br"),
        QStringLiteral("/pt"),
        QStringLiteral("/pl"),
        QStringLiteral("/ko"),
        // site sections
        QStringLiteral("/explore"),
        QStringLiteral("/foryou"),
        QStringLiteral("/gaming"),
        QStringLiteral("/start"),
        QStringLiteral("/upload"),
        QStringLiteral("/account"),
        QStringLiteral("/about"),
        QStringLiteral("/friends"),
        QStringLiteral("/messages"),
        QStringLiteral("/feedback"),
        QStringLiteral("/following"),
        QStringLiteral("index.html"),
        // one channel's own pages
        QString(kFixedChannelPage),
        kFixedChannelPage + QLatin1String("/videos"),
        kFixedChannelPage + QLatin1String("/playlists"),
        kFixedChannelPage + QLatin1String("/community"),
        kFixedChannelPage + QLatin1String("/channels"),
        kTiktokDomain + QLatin1String("/foryou"),
    };
    const QString withoutLast = url.left(url.size() - 1);
    for (const QString &ending : endings) {
        if (url.endsWith(ending, Qt::CaseInsensitive) || withoutLast.endsWith(ending, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

QString favicon_url(const QString &url)
{
    if (!is_url(url)) {
        return QString();
    }
    const int slash = url.indexOf(QLatin1Char('/'), 8);
    const QString origin = slash >= 0 ? url.left(slash) : url;
    return origin + QLatin1String("/favicon.ico");
}

QString make_batch_parse_param_for_url(
    const QString &url, const QString &quality, const QString &type, const QString &subtitleLan)
{
    // Any value that holds the field mark or the audio-track mark gives an empty result.
    for (const QString *value : {&url, &quality, &type, &subtitleLan}) {
        if (holds_field_marks(*value)) {
            return QString();
        }
    }
    // For url U, "720", "video" and "en", this gives U, then the mark and quality*720, the mark
    // and type*video, the mark and subtitleLan*en, and finally the mark and param*.
    return url + kFieldMark + QLatin1String("quality*") + quality + kFieldMark + QLatin1String("type*") + type
        + kFieldMark + QLatin1String("subtitleLan*") + subtitleLan + kFieldMark + kParamKey;
}

QString make_batch_parse_send_text(const QString &storedForm, qint64 fileId, const QString &audioTrackLanguage)
{
    // Only text built by make_batch_parse_param_for_url is accepted. The id then fills the param
    // field, so the text ends in param*42 for id 42.
    if (!storedForm.endsWith(kFieldMark + kParamKey) || holds_field_marks(audioTrackLanguage)) {
        return QString();
    }
    QString text = storedForm + QString::number(fileId);
    // An empty track or "Original Audio" adds nothing, so for the default track the text ends at
    // the id.
    if (!audioTrackLanguage.isEmpty() && audioTrackLanguage != QLatin1String("Original Audio")) {
        text += kAudioTrackMark + audioTrackLanguage;
    }
    return text;
}

QString remove_batch_parse_param_in_url(const QString &text)
{
    // Everything from the first mark followed by "quality" is cut off, which gives back the bare
    // link. Text without it is returned unchanged.
    const int mark = text.indexOf(kFieldMark + QLatin1String("quality"));
    return mark >= 0 ? text.left(mark) : text;
}

bool is_list_page_link(const QString &link)
{
    const QUrl url = link_as_url(link);
    if (!url.isValid()) {
        return false;
    }
    const QString host = url.host().toLower();
    // Empty parts are skipped, so "/@a/" gives ["@a"]. A link without a path, such as a front
    // page, is never a list.
    const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty()) {
        return false;
    }
    const QString first = segments.first().toLower();
    const QUrlQuery query(url);

    // On YouTube, a playlist needs a non-empty "list" item. Otherwise a channel-style first
    // segment counts, whatever follows it: "/@a/videos" is a list.
    if (host_is(host, kYoutubeDomain)) {
        if (first == QLatin1String("playlist")) {
            return !query.queryItemValue(QStringLiteral("list")).isEmpty();
        }
        return first.startsWith(QLatin1Char('@')) || first == QLatin1String("channel") || first == QLatin1String("c")
            || first == QLatin1String("user") || first == QLatin1String("hashtag");
    }
    if (host_is(host, kTiktokDomain)) {
        if (first == QLatin1String("tag")) {
            // A tag needs a name after it: "/tag/x" is a list, but "/tag" alone is not.
            return segments.size() > 1;
        }
        if (first.startsWith(QLatin1Char('@'))) {
            // An account page, or one of its playlists; a single video or photo post is not a list.
            return !segments.contains(QStringLiteral("video")) && !segments.contains(QStringLiteral("photo"));
        }
        // No other TikTok path is a list.
        return false;
    }
    // On any other site, a playlist, playlists or sets segment anywhere in the path marks a list.
    // Failing that, the first segment must be a tag word, or the path must be
    // "explore/tags/<name>".
    for (const QString &segment : segments) {
        const QString name = segment.toLower();
        if (name == QLatin1String("playlist") || name == QLatin1String("playlists") || name == QLatin1String("sets")) {
            return true;
        }
    }
    return first == QLatin1String("tag") || first == QLatin1String("tags") || first == QLatin1String("hashtag")
        || (first == QLatin1String("explore") && segments.size() > 2 && segments.at(1) == QLatin1String("tags"));
}

bool is_video_in_list_link(const QString &link)
{
    const QUrl url = link_as_url(link);
    // A list page is never a video in a list. "youtube.com/playlist?list=X" gives false, and
    // "youtube.com/watch?v=1&list=X" gives true.
    if (!url.isValid() || is_list_page_link(link)) {
        return false;
    }
    return !QUrlQuery(url).queryItemValue(QStringLiteral("list")).isEmpty();
}

QString expand_short_video_link(const QString &text)
{
    // The short form carries the video id as its path and may carry a query of its own (a share id, a start
    // time). The long form takes the id as "v" and keeps those items after it: "?" becomes "&".
    QString result = text;
    int from = 0;
    while (true) {
        const int at = result.indexOf(kShortVideoHostPath, from);
        if (at < 0) {
            break;
        }
        result.replace(at, kShortVideoHostPath.size(), kLongVideoPath);
        // The scan starts after the inserted "?v=", so that '?' is never the one replaced.
        int end = at + kLongVideoPath.size();
        while (end < result.size() && result.at(end) != QLatin1Char('?') && result.at(end) != QLatin1Char('&')
            && result.at(end) != QLatin1Char('#') && !result.at(end).isSpace()) {
            ++end;
        }
        if (end < result.size() && result.at(end) == QLatin1Char('?')) {
            result[end] = QLatin1Char('&');
        }
        // Searching on from the end of the id expands every short link in the text.
        from = end;
    }
    return result;
}
