/*
 * Maps the extractor program's JSON into the engine's media and list types. mediaInfo() keeps
 * web-fetchable formats, splits them into video and audio, and keeps one video per height with
 * same-kind alternatives as standby. It then gives silent videos one audio track and adds one
 * subtitle per language. listPage() turns list entries into ListEntry items. Every field is read
 * through text() and number(), so a wrong type gives empty text or 0 rather than a failure.
 */
#include "extractor/ExtractorMapper.h"

#include "parse/Numbers.h"
#include "parse/PageFetcher.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QUrl>

#include <cmath>

namespace brelvox
{

namespace
{

constexpr int kMaxEntries = 500;
// Beyond these an answer is treated as hostile and the rest is not read.
constexpr int kMaxFormats = 2000;
constexpr int kMaxSubtitles = 500;

QString text(const QJsonObject &object, const char *key)
{
    // A field sent as a JSON number (an id, a view count) is turned into text through
    // clampedInt64. QJsonValue::toString() gives an empty string for anything that is not a
    // string. A missing key or any other type also gives empty text.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble()) {
        return QString::number(clampedInt64(value.toDouble()));
    }
    return value.toString();
}

// A number of the answer: finite and not negative (sizes, durations, rates, dimensions), else 0.
double number(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Numbers sent as strings are parsed too. A string that is no number parses to 0, and NaN,
    // infinities, negatives and zero all end as 0.
    const double result = value.isDouble() ? value.toDouble() : value.toString().toDouble();
    return std::isfinite(result) && result > 0 ? result : 0;
}

QString dateText(const QString &yyyymmdd)
{
    // Only an 8-character text is split, without checking for digits: "12345678" becomes
    // "1234-56-78". An empty text or one of any other length is returned unchanged.
    if (yyyymmdd.size() == 8) {
        return yyyymmdd.left(4) + QLatin1Char('-') + yyyymmdd.mid(4, 2) + QLatin1Char('-') + yyyymmdd.mid(6, 2);
    }
    return yyyymmdd;
}

QString thumbnailOf(const QJsonObject &object)
{
    QString thumbnail = text(object, "thumbnail");
    if (thumbnail.isEmpty()) {
        const QJsonArray thumbnails = object.value(QStringLiteral("thumbnails")).toArray();
        if (!thumbnails.isEmpty()) {
            // Without a single thumbnail, the last element of the thumbnails array is used. Either
            // way, a result that is not a web address becomes empty.
            thumbnail = thumbnails.last().toObject().value(QStringLiteral("url")).toString();
        }
    }
    return PageFetcher::isWebUrl(thumbnail) ? thumbnail : QString();
}

bool isNone(const QString &codec)
{
    return codec == QLatin1String("none");
}

// What the program names a page it guessed to be a direct link: a document, not media.
bool isDocument(const QString &ext)
{
    static const QSet<QString> documents{QStringLiteral("html"),
        QStringLiteral("htm"),
        QStringLiteral("xhtml"),
        QStringLiteral("php"),
        QStringLiteral("asp"),
        QStringLiteral("aspx"),
        QStringLiteral("jsp"),
        QStringLiteral("txt"),
        QStringLiteral("json"),
        QStringLiteral("xml")};
    return documents.contains(ext.toLower());
}

} // namespace

QString ExtractorMapper::listType(const QString &url)
{
    const QUrl parsed(url);
    const QString host = parsed.host().toLower();
    const QString path = parsed.path();
    // The test is on the end of the lowercased host, so subdomains match. Under this host, only a
    // path starting with /tag/ counts as a tag list; every other path counts as an account.
    if (host.endsWith(QLatin1String("tiktok.com"))) {
        return path.startsWith(QLatin1String("/tag/")) ? QStringLiteral("tiktok_tag")
                                                       : QStringLiteral("tiktok_account");
    }
    if (host.endsWith(QLatin1String("youtube.com"))
        && (path.startsWith(QLatin1String("/@")) || path.startsWith(QLatin1String("/channel/"))
            || path.startsWith(QLatin1String("/c/")) || path.startsWith(QLatin1String("/user/")))) {
        return QStringLiteral("channel");
    }
    return QStringLiteral("playlist");
}

MediaInfo ExtractorMapper::mediaInfo(const QJsonObject &json, const QString &pageUrl)
{
    MediaInfo info;
    info.pageUrl = pageUrl;
    info.title = text(json, "title");
    info.thumbnail = thumbnailOf(json);
    info.durationSeconds = number(json, "duration");
    info.viewCount = text(json, "view_count");
    info.publishedAt = dateText(text(json, "upload_date"));
    info.description = text(json, "description");
    info.creator = text(json, "uploader");
    info.live = json.value(QStringLiteral("is_live")).toBool();

    QList<MediaOption> videos;
    QList<MediaOption> audios;
    QJsonArray formats = json.value(QStringLiteral("formats")).toArray();
    // An answer for a single direct file may have no formats array but a top-level url. The whole
    // object then serves as its one format.
    if (formats.isEmpty() && json.contains(QStringLiteral("url"))) {
        formats.append(json);
    }
    for (int i = 0; i < qMin(formats.size(), kMaxFormats); ++i) {
        const QJsonObject format = formats.at(i).toObject();
        const QString url = text(format, "url");
        const QString protocol = text(format, "protocol");
        const QString vcodec = text(format, "vcodec");
        const QString acodec = text(format, "acodec");
        const QString ext = text(format, "ext");
        // Formats without a web address, page archives (mhtml), document extensions and
        // storyboards are skipped before an option is built.
        if (!PageFetcher::isWebUrl(url) || ext == QLatin1String("mhtml") || isDocument(ext)
            || text(format, "format_note").contains(QLatin1String("storyboard"), Qt::CaseInsensitive)) {
            continue;
        }
        MediaOption option;
        option.url = url;
        // Any protocol starting with m3u8 is HLS and keeps its own url, and one containing dash is
        // DASH. An empty protocol is taken as a plain download. Any other protocol except http or
        // https drops the format.
        if (protocol.startsWith(QLatin1String("m3u8"))) {
            option.delivery = MediaOption::Hls;
        } else if (protocol.contains(QLatin1String("dash"))) {
            // Fragmented DASH formats are fetched from their manifest, the format id naming the representation.
            const QString manifest = text(format, "manifest_url");
            if (!PageFetcher::isWebUrl(manifest)) {
                continue;
            }
            option.delivery = MediaOption::Dash;
            option.url = manifest + QStringLiteral("#representation=") + text(format, "format_id");
        } else if (protocol != QLatin1String("https") && protocol != QLatin1String("http") && !protocol.isEmpty()) {
            continue;
        }
        option.ext = ext.isEmpty() ? QStringLiteral("mp4") : ext;
        // filesize_approx is used only when the exact size is missing or not positive.
        option.size = clampedInt64(number(format, "filesize"));
        if (option.size <= 0) {
            option.size = clampedInt64(number(format, "filesize_approx"));
        }
        option.width = clampedInt(number(format, "width"));
        option.height = clampedInt(number(format, "height"));
        option.language = text(format, "language");
        // A format is audio-only when its video codec is "none". It is also audio-only when it
        // names no video codec, has no height, does not call its audio codec "none", and has one
        // of the four audio extensions. Everything else is treated as video.
        const bool audioOnly = isNone(vcodec)
            || (vcodec.isEmpty() && option.height == 0 && !isNone(acodec)
                && (ext == QLatin1String("m4a") || ext == QLatin1String("mp3") || ext == QLatin1String("opus")
                    || ext == QLatin1String("ogg")));
        if (audioOnly) {
            // A format whose video and audio codecs are both "none" has nothing to offer and is
            // dropped.
            if (isNone(acodec)) {
                continue;
            }
            option.kind = MediaOption::Audio;
            option.bitrateKbps = clampedInt(number(format, "abr"));
            if (option.bitrateKbps <= 0) {
                option.bitrateKbps = clampedInt(number(format, "tbr"));
            }
            option.trackName = text(format, "format_note");
            if (option.trackName.isEmpty()) {
                option.trackName = option.language;
            }
            audios.append(option);
        } else {
            option.kind = MediaOption::Video;
            option.hasAudio = !isNone(acodec);
            videos.append(option);
        }
    }

    // One option per height: with sound before without, then the larger file (the better encoding).
    QHash<int, int> byHeight;
    QList<MediaOption> chosen;
    for (const MediaOption &option : qAsConst(videos)) {
        const auto found = byHeight.constFind(option.height);
        if (found == byHeight.constEnd()) {
            byHeight.insert(option.height, chosen.size());
            chosen.append(option);
            continue;
        }
        MediaOption &current = chosen[*found];
        // Three tests, in order, can make the new option win: it gains sound; with equal sound, it
        // is mp4 where the kept one is not; with equal sound and extension, it is larger. A video
        // without sound never replaces one with sound.
        const bool better = (option.hasAudio && !current.hasAudio)
            || (option.hasAudio == current.hasAudio
                && (option.ext == QLatin1String("mp4")) > (current.ext == QLatin1String("mp4")))
            || (option.hasAudio == current.hasAudio && option.ext == current.ext && option.size > current.size);
        if (better) {
            // The replaced url joins the standby list, which moves to the winner. At one height, a
            // silent webm, then a silent mp4, then a smaller silent mp4 end as the first mp4 with
            // standby [webm, smaller mp4].
            current.standby.append(current.url);
            const QStringList standby = current.standby;
            current = option;
            current.standby = standby;
        } else if (option.ext == current.ext && option.hasAudio == current.hasAudio) {
            current.standby.append(option.url);
        }
    }
    // Streams without sound get the best sound to merge, preferring one that fits an mp4 file.
    const MediaOption *bestAudio = nullptr;
    for (const MediaOption &audio : qAsConst(audios)) {
        const bool fits = audio.ext == QLatin1String("m4a");
        const bool bestFits = bestAudio && bestAudio->ext == QLatin1String("m4a");
        // An m4a track beats any other extension whatever its bitrate. Among equals, the higher
        // bitrate wins and the first seen keeps a tie. An opus at 160 kbps followed by an m4a at
        // 128 kbps ends with the m4a.
        if (!bestAudio || (fits && !bestFits) || (fits == bestFits && audio.bitrateKbps > bestAudio->bitrateKbps)) {
            bestAudio = &audio;
        }
    }
    for (MediaOption &video : chosen) {
        if (!video.hasAudio && bestAudio) {
            video.audioUrl = bestAudio->url;
        }
    }
    // Heights are unique after the merge, so even this unstable sort gives a single order: tallest
    // first, height-0 videos last. Audio options follow in the order they came.
    std::sort(
        chosen.begin(), chosen.end(), [](const MediaOption &a, const MediaOption &b) { return a.height > b.height; });
    info.options = chosen;
    for (const MediaOption &audio : qAsConst(audios)) {
        info.options.append(audio);
    }
    // When hasMedia() reports no media, a web thumbnail becomes a single image option with
    // extension jpg, whatever its real type.
    if (!info.hasMedia() && PageFetcher::isWebUrl(info.thumbnail)) {
        MediaOption image;
        image.kind = MediaOption::Image;
        image.url = info.thumbnail;
        image.ext = QStringLiteral("jpg");
        info.options.append(image);
    }

    // One subtitle option per language, the site's own subtitles before automatic ones.
    QSet<QString> languages;
    int subtitleCount = 0;
    for (const char *key : {"subtitles", "automatic_captions"}) {
        const QJsonObject subtitles = json.value(QLatin1String(key)).toObject();
        // The count cap covers both keys together. A language is marked taken only once a usable
        // track is found, so automatic captions can fill a language whose own subtitles had no vtt
        // or srt track with a web address.
        for (auto it = subtitles.constBegin(); it != subtitles.constEnd() && subtitleCount < kMaxSubtitles; ++it) {
            if (languages.contains(it.key())) {
                continue;
            }
            const QJsonArray tracks = it.value().toArray();
            const QJsonObject *pick = nullptr;
            // The chosen track is copied into vtt because object ends with each pass of the inner
            // loop; pick points at this copy instead.
            QJsonObject vtt;
            for (const QJsonValue &track : tracks) {
                const QJsonObject object = track.toObject();
                if (text(object, "ext") == QLatin1String("vtt") || text(object, "ext") == QLatin1String("srt")) {
                    vtt = object;
                    pick = &vtt;
                    break;
                }
            }
            if (!pick || !PageFetcher::isWebUrl(text(*pick, "url"))) {
                continue;
            }
            languages.insert(it.key());
            ++subtitleCount;
            MediaOption subtitle;
            subtitle.kind = MediaOption::Subtitle;
            subtitle.url = text(*pick, "url");
            subtitle.ext = text(*pick, "ext");
            subtitle.language = it.key();
            subtitle.label = text(*pick, "name");
            if (subtitle.label.isEmpty()) {
                subtitle.label = it.key();
            }
            info.options.append(subtitle);
        }
    }
    return info;
}

ListPage ExtractorMapper::listPage(const QJsonObject &json, const QString &pageUrl, int requested, bool isSearch)
{
    ListPage page;
    if (!isSearch) {
        page.type = listType(pageUrl);
        page.title = text(json, "title");
        const double count = number(json, "playlist_count");
        page.itemCount = count > 0 ? QString::number(clampedInt64(count)) : QString();
        page.cover = thumbnailOf(json);
    }
    const QJsonArray entries = json.value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &value : entries) {
        if (page.entries.size() >= kMaxEntries) {
            break;
        }
        const QJsonObject entry = value.toObject();
        ListEntry item;
        item.url = text(entry, "url");
        // The entry's own url is preferred and webpage_url is the fallback. An entry with neither
        // as a web address is skipped and does not count against kMaxEntries.
        if (!PageFetcher::isWebUrl(item.url)) {
            item.url = text(entry, "webpage_url");
        }
        if (!PageFetcher::isWebUrl(item.url)) {
            continue;
        }
        item.title = text(entry, "title");
        item.thumbnail = thumbnailOf(entry);
        item.id = text(entry, "id");
        item.live = entry.value(QStringLiteral("live_status")).toString() == QLatin1String("is_live")
            || entry.value(QStringLiteral("is_live")).toBool();
        // A missing duration gives -1, which keeps it apart from a duration that is present but 0
        // or unreadable, which gives 0.
        item.durationSeconds = entry.contains(QStringLiteral("duration")) ? number(entry, "duration") : -1;
        item.publishedAt = dateText(text(entry, "upload_date"));
        item.description = text(entry, "description");
        item.viewCount = text(entry, "view_count");
        item.creator = text(entry, "uploader");
        if (item.creator.isEmpty()) {
            item.creator = text(entry, "channel");
        }
        item.isShort = item.url.contains(QLatin1String("/shorts/"));
        page.entries.append(item);
    }
    // Counts the raw entries, skipped ones included. With 50 requested and 50 returned, of which 3
    // had no address, hasNext is still true. A request of 0 or less never reports a next page.
    page.hasNext = requested > 0 && entries.size() >= requested;
    return page;
}

} // namespace brelvox
