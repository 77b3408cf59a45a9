/*
 * Builds the JSON answer texts the program reads out of what a parse or a search found.
 * parseResult lists every option of a MediaInfo by kind, while downloadRequest picks a single
 * option (or a video plus a sound) through choose(), after moving the wanted kind to one the page
 * actually offers. searchPage and singleResult answer searches, from a ListPage or from one
 * MediaInfo. Every answer carries the object code() makes under "code" and is written out by
 * compact() as one line of compact JSON. The helpers in the unnamed namespace are shared by these
 * answers.
 */
#include "parse/AnswerJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <cmath>

namespace brelvox
{

namespace
{

// Shared by parseResult and singleResult; a live page gets an empty duration, since its length is
// not known.
QJsonObject infoObject(const MediaInfo &info)
{
    return QJsonObject{
        {QStringLiteral("title"), info.title},
        {QStringLiteral("thumbnail"), info.thumbnail},
        {QStringLiteral("duration"), info.live ? QString() : AnswerJson::durationText(info.durationSeconds)},
        {QStringLiteral("view_count"), info.viewCount},
        {QStringLiteral("publishedAt"), info.publishedAt},
    };
}

// The media tags the program writes into a music file when it archives it: the page's title and its creator.
QJsonObject metaObject(const MediaInfo &info)
{
    // Each key is left out when its text is blank after trimming, and a title that is only a file
    // name is left out too, so the object may be empty.
    QJsonObject meta;
    if (!info.title.trimmed().isEmpty() && !info.titleIsFileName) {
        meta.insert(QStringLiteral("title"), info.title.trimmed());
    }
    if (!info.creator.trimmed().isEmpty()) {
        meta.insert(QStringLiteral("artist"), info.creator.trimmed());
    }
    return meta;
}

// An audio option with no known bit rate shows "128k", the same default qualityNumber ranks it by;
// a video without a height falls back to its own format note.
QString qualityNote(const MediaOption &option)
{
    if (option.kind == MediaOption::Audio) {
        return option.bitrateKbps > 0 ? QStringLiteral("%1k").arg(option.bitrateKbps) : QStringLiteral("128k");
    }
    if (option.height > 0) {
        return QStringLiteral("%1p").arg(option.height);
    }
    return option.formatNote;
}

// The number choose() ranks options by: the bit rate for audio (128 when unknown), the height for
// everything else (0 when unknown).
int qualityNumber(const MediaOption &option)
{
    return option.kind == MediaOption::Audio ? (option.bitrateKbps > 0 ? option.bitrateKbps : 128) : option.height;
}

// The bit rate the sound of a video is converted at: the one the user chose, within what an MP3 can hold.
int conversionKbps(int wanted)
{
    // Anything outside 32..320 kbps, including 0 ("the best"), becomes 320: 0 gives 320, 192 gives
    // 192, 500 gives 320.
    return wanted >= 32 && wanted <= 320 ? wanted : 320;
}

// Best first: the highest quality that does not exceed the wanted one; without such, the lowest above it.
const MediaOption *choose(const QList<const MediaOption *> &options, int wanted, const QString &track)
{
    // The pool is narrowed to the wanted track only when at least one option matches it; with no
    // match the track is ignored and every option competes.
    QList<const MediaOption *> pool = options;
    if (!track.isEmpty()) {
        QList<const MediaOption *> matching;
        for (const MediaOption *option : options) {
            if (option->language.compare(track, Qt::CaseInsensitive) == 0
                || option->trackName.contains(track, Qt::CaseInsensitive)) {
                matching.append(option);
            }
        }
        if (!matching.isEmpty()) {
            pool = matching;
        }
    }
    // 0 or 8640 asks for the best, which puts every option in the "below" slot so the highest
    // wins. With wanted 720 and options 480 and 1080, 480 is chosen; with 1080 alone, 1080 is the
    // nearest above.
    const bool best = wanted <= 0 || wanted >= 8640;
    const MediaOption *below = nullptr;
    const MediaOption *above = nullptr;
    for (const MediaOption *option : pool) {
        const int q = qualityNumber(*option);
        if (best || q <= wanted) {
            // Between equal qualities an option that carries its own sound is preferred; otherwise
            // the first written keeps the slot.
            if (!below || q > qualityNumber(*below)
                || (q == qualityNumber(*below) && option->hasAudio && !below->hasAudio)) {
                below = option;
            }
        } else if (!above || q < qualityNumber(*above)) {
            above = option;
        }
    }
    // Null only when the pool is empty.
    return below ? below : above;
}

QJsonArray standbyArray(const MediaOption &option)
{
    QJsonArray items;
    for (const QString &url : option.standby) {
        items.append(QJsonObject{{QStringLiteral("url"), url}});
    }
    return items;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// The status object every answer carries under "code".
QJsonObject AnswerJson::code(const QString &error, const QString &redirectUrl, const QString &sourceUrl)
{
    return QJsonObject{
        {QStringLiteral("error"), error},
        {QStringLiteral("redirect_url"), redirectUrl},
        {QStringLiteral("source_url"), sourceUrl},
    };
}

QByteArray AnswerJson::errorAnswer(const QString &error, const QString &sourceUrl)
{
    return compact(QJsonObject{{QStringLiteral("code"), code(error, QString(), sourceUrl)}});
}

QString AnswerJson::durationText(double seconds)
{
    // Written as !(seconds > 0) so that NaN is refused along with zero and negatives; anything
    // over 1e7 seconds is refused as well.
    if (!(seconds > 0) || seconds > 1e7) {
        return QString();
    }
    // Rounded to whole seconds first: 3725.4 gives 3725, printed "1:02:05"; 65 gives "01:05",
    // since hours are only shown when there are any.
    const qint64 total = qint64(std::llround(seconds));
    const qint64 hours = total / 3600;
    const int minutes = int((total % 3600) / 60);
    const int secs = int(total % 60);
    if (hours > 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(secs, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(secs, 2, 10, QLatin1Char('0'));
}

QString AnswerJson::sizeText(qint64 bytes)
{
    if (bytes <= 0) {
        return QString();
    }
    // Steps of 1024: 1536 bytes gives "1.5 KB" and 3 MiB gives "3.0 MB"; gigabytes keep two
    // decimals.
    if (bytes < 1024 * 1024) {
        return QStringLiteral("%1 KB").arg(QString::number(double(bytes) / 1024.0, 'f', 1));
    }
    if (bytes < qint64(1024) * 1024 * 1024) {
        return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1));
    }
    return QStringLiteral("%1 GB").arg(QString::number(double(bytes) / (1024.0 * 1024.0 * 1024.0), 'f', 2));
}

QString AnswerJson::optionUrl(const MediaOption &option)
{
    return option.url;
}

QString AnswerJson::extText(const MediaOption &option)
{
    // A streamed option is named by its manifest type, whatever its own ext holds; only a plain
    // file keeps its ext.
    switch (option.delivery) {
    case MediaOption::Hls:
        return QStringLiteral("m3u8");
    case MediaOption::Dash:
        return QStringLiteral("mpd");
    case MediaOption::File:
        break;
    }
    return option.ext;
}

QByteArray AnswerJson::parseResult(const MediaInfo &info)
{
    QJsonArray videos, audios, images, subtitles;
    for (const MediaOption &option : info.options) {
        switch (option.kind) {
        case MediaOption::Video:
            // The address of a separate sound is given only for a video that lacks its own.
            videos.append(QJsonObject{
                {QStringLiteral("ext"), extText(option)},
                {QStringLiteral("fileSize"), sizeText(option.size)},
                {QStringLiteral("formatNote"), qualityNote(option)},
                {QStringLiteral("url"), optionUrl(option)},
                {QStringLiteral("hd"), option.height >= 720},
                {QStringLiteral("audio_exist"), option.hasAudio},
                {QStringLiteral("orgin_audio_url"), option.hasAudio ? QString() : option.audioUrl},
                {QStringLiteral("standby_items"), standbyArray(option)},
            });
            break;
        case MediaOption::Audio:
            // For audio, "hd" means at least 256 kbps, and the track's name goes under
            // "format_note" next to the quality in "formatNote".
            audios.append(QJsonObject{
                {QStringLiteral("ext"), extText(option)},
                {QStringLiteral("fileSize"), sizeText(option.size)},
                {QStringLiteral("formatNote"), qualityNote(option)},
                {QStringLiteral("url"), optionUrl(option)},
                {QStringLiteral("hd"), option.bitrateKbps >= 256},
                {QStringLiteral("format_note"), option.trackName},
            });
            break;
        case MediaOption::Image:
            images.append(QJsonObject{
                {QStringLiteral("ext"), option.ext},
                {QStringLiteral("fileSize"), sizeText(option.size)},
                {QStringLiteral("formatNote"),
                    option.height > 0 ? QStringLiteral("%1p").arg(option.height) : QString()},
                {QStringLiteral("url"), option.url},
            });
            break;
        case MediaOption::Subtitle:
            // The language stands in for the display name when the option has no label.
            subtitles.append(QJsonObject{
                {QStringLiteral("abbr"), option.language},
                {QStringLiteral("showname"), option.label.isEmpty() ? option.language : option.label},
                {QStringLiteral("url"), option.url},
            });
            break;
        }
    }
    // Subtitles alone are not media to download, so a page that offers only subtitles is answered
    // with NoMedia.
    if (videos.isEmpty() && audios.isEmpty() && images.isEmpty()) {
        return errorAnswer(QLatin1String(ErrorCode::NoMedia), info.pageUrl);
    }
    QJsonObject data{
        {QStringLiteral("info"), infoObject(info)},
        {QStringLiteral("videos"), videos},
        {QStringLiteral("audios"), audios},
        {QStringLiteral("images"), images},
        {QStringLiteral("subtitles"), subtitles},
        {QStringLiteral("meta"), metaObject(info)},
    };
    return compact(QJsonObject{
        {QStringLiteral("code"), code(QLatin1String(ErrorCode::Success), QString(), info.pageUrl)},
        {QStringLiteral("data"), data},
    });
}

// The failure status appears twice, at the top and inside downloadInfo, and the page's address is
// given back as the download address.
QByteArray AnswerJson::downloadFailure(const QString &error, const QString &param, const QString &pageUrl)
{
    const QJsonObject failure = code(error, QString(), pageUrl);
    return compact(QJsonObject{
        {QStringLiteral("param"), param},
        {QStringLiteral("ext"), QString()},
        {QStringLiteral("downloadUrl"), pageUrl},
        {QStringLiteral("code"), failure},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("code"), failure}}},
    });
}

QByteArray AnswerJson::downloadRequest(const MediaInfo &info, const DownloadChoice &choice)
{
    QList<const MediaOption *> videos, audios, images;
    const MediaOption *subtitle = nullptr;
    const QString language = choice.subtitleLanguage.trimmed();
    // An empty language or "none" (in any case) asks for no subtitles.
    const bool wantSubtitles = !language.isEmpty() && language.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
    for (const MediaOption &option : info.options) {
        switch (option.kind) {
        case MediaOption::Video:
            videos.append(&option);
            break;
        case MediaOption::Audio:
            audios.append(&option);
            break;
        case MediaOption::Image:
            images.append(&option);
            break;
        case MediaOption::Subtitle:
            // The first subtitle whose language equals the wanted one or is a regional form of it
            // is taken ("en" matches "en-US"); later matches are ignored.
            if (wantSubtitles && !subtitle
                && (option.language.compare(language, Qt::CaseInsensitive) == 0
                    || option.language.startsWith(language + QLatin1Char('-'), Qt::CaseInsensitive))) {
                subtitle = &option;
            }
            break;
        }
    }

    QJsonObject downloadInfo;
    QString ext;
    QString type;
    int kind = choice.kind;
    // The kind asked for is moved to one the page offers. An image request without images becomes
    // video, or audio when there are no videos. Audio with neither audio nor video becomes image.
    // Any other kind without videos becomes audio, or image. A video request on a sound-only page
    // therefore becomes 1. After this, kind 1 has some audio or video, and any kind but 1 and 4
    // has a video.
    if (kind == 4 && images.isEmpty()) {
        kind = videos.isEmpty() ? 1 : 2;
    }
    if (kind == 1 && audios.isEmpty() && videos.isEmpty()) {
        kind = 4;
    }
    if (kind != 1 && kind != 4 && videos.isEmpty()) {
        kind = audios.isEmpty() ? 4 : 1;
    }

    if (kind == 4) {
        const MediaOption *image = images.isEmpty() ? nullptr : images.first();
        // Reached only when the page offers nothing but subtitles.
        if (!image) {
            return downloadFailure(QLatin1String(ErrorCode::NoMedia), choice.param, info.pageUrl);
        }
        ext = image->ext;
        type = QStringLiteral("image");
        // "bit" tells the download what it gets: 4 an image, 1 a sound, 2 a video alone, 3 a video
        // with a separate sound.
        downloadInfo.insert(QStringLiteral("bit"), 4);
        downloadInfo.insert(QStringLiteral("image"), QJsonObject{{QStringLiteral("link"), image->url}});
    } else if (kind == 1) {
        // Music: an audio stream, or the sound of a video that the download converts.
        const MediaOption *audio = choose(audios, choice.quality, choice.audioTrack);
        if (!audio) {
            // No audio stream, so the best video is taken and its sound is converted; the kind
            // fallbacks above guarantee that one exists.
            audio = choose(videos, 0, QString());
        }
        // A plain file is converted to MP3; a stream keeps its manifest type.
        ext = audio->delivery == MediaOption::File ? QStringLiteral("mp3") : extText(*audio);
        type = QStringLiteral("audio");
        downloadInfo.insert(QStringLiteral("bit"), 1);
        downloadInfo.insert(QStringLiteral("audio"),
            QJsonObject{{QStringLiteral("link"), optionUrl(*audio)},
                {QStringLiteral("quality"),
                    audio->kind == MediaOption::Audio ? qualityNumber(*audio) : conversionKbps(choice.quality)}});
    } else {
        // Never null here, since any kind but 1 and 4 only stays when videos is not empty.
        const MediaOption *video = choose(videos, choice.quality, QString());
        ext = extText(*video);
        type = QStringLiteral("video");
        downloadInfo.insert(QStringLiteral("video"),
            QJsonObject{{QStringLiteral("link"), optionUrl(*video)}, {QStringLiteral("quality"), video->height}});
        // A video's own separate sound is kept unless a specific track was asked for; then the
        // best audio stream of that track replaces it. A kept audioUrl reports 128 as its quality.
        QString audioLink = video->hasAudio ? QString() : video->audioUrl;
        int audioQuality = 128;
        if (!video->hasAudio) {
            const MediaOption *audio = choose(audios, 0, choice.audioTrack);
            if (audio && (audioLink.isEmpty() || !choice.audioTrack.isEmpty())) {
                audioLink = optionUrl(*audio);
                audioQuality = qualityNumber(*audio);
            }
        }
        if (!audioLink.isEmpty()) {
            downloadInfo.insert(QStringLiteral("bit"), 3);
            downloadInfo.insert(QStringLiteral("audio"),
                QJsonObject{{QStringLiteral("link"), audioLink}, {QStringLiteral("quality"), audioQuality}});
        } else {
            downloadInfo.insert(QStringLiteral("bit"), 2);
        }
    }

    // Given with every kind, so the program can tag the file it archives.
    downloadInfo.insert(QStringLiteral("meta"), metaObject(info));

    // The size, favicon and thumbnail flags are fixed values, not read from the page.
    return compact(QJsonObject{
        {QStringLiteral("param"), choice.param},
        {QStringLiteral("ext"), ext},
        {QStringLiteral("name"), info.title},
        {QStringLiteral("thumbnail"), info.thumbnail},
        {QStringLiteral("duration"), info.live ? QString() : durationText(info.durationSeconds)},
        {QStringLiteral("totalSize"), 0},
        {QStringLiteral("favicon"), QString()},
        {QStringLiteral("hideThumbnails"), 0},
        {QStringLiteral("downloadUrl"), info.pageUrl},
        {QStringLiteral("subtitles"), subtitle ? subtitle->url : QString()},
        {QStringLiteral("type"), type},
        {QStringLiteral("downloadInfo"), downloadInfo},
    });
}

QByteArray AnswerJson::searchPage(const ListPage &page)
{
    QJsonArray items;
    for (const ListEntry &entry : page.entries) {
        items.append(QJsonObject{
            {QStringLiteral("url"), entry.url},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("thumbnail"), entry.thumbnail},
            {QStringLiteral("duration"), entry.live ? QString() : durationText(entry.durationSeconds)},
            {QStringLiteral("id"), entry.id},
            {QStringLiteral("publishedAt"), entry.publishedAt},
            {QStringLiteral("description"), entry.description},
            {QStringLiteral("viewCount"), entry.viewCount},
            {QStringLiteral("creator"), entry.creator},
            {QStringLiteral("player"), QString()},
            {QStringLiteral("is_short"), entry.isShort},
            {QStringLiteral("isParsed"), false},
        });
    }
    QJsonObject data{
        {QStringLiteral("items"), items},
        {QStringLiteral("is_next_page"), page.hasNext},
        {QStringLiteral("next_page"), page.hasNext ? page.nextPage : QString()},
        {QStringLiteral("is_audio_exists"), true},
        {QStringLiteral("is_video_exists"), true},
    };
    // Only a list page (one with a type) gets a header with its title, item count and cover; the
    // cover array stays empty without a cover address.
    if (!page.type.isEmpty()) {
        data.insert(QStringLiteral("type"), page.type);
        QJsonArray cover;
        if (!page.cover.isEmpty()) {
            cover.append(QJsonObject{{QStringLiteral("url"), page.cover}});
        }
        data.insert(QStringLiteral("header"),
            QJsonObject{{QStringLiteral("title"), page.title},
                {QStringLiteral("videoCount"), page.itemCount},
                {QStringLiteral("cover"), cover}});
    }
    // No source address is given for a search page, unlike the other successful answers.
    QJsonObject codeObject = code(QLatin1String(ErrorCode::Success));
    codeObject.insert(QStringLiteral("cate_id"), 0);
    return compact(QJsonObject{{QStringLiteral("code"), codeObject}, {QStringLiteral("data"), data}});
}

QByteArray AnswerJson::singleResult(const MediaInfo &info)
{
    bool audio = false;
    bool video = false;
    for (const MediaOption &option : info.options) {
        // A video with its own sound counts as audio too, so a page of such videos reports both
        // kinds.
        audio = audio || option.kind == MediaOption::Audio || (option.kind == MediaOption::Video && option.hasAudio);
        video = video || option.kind == MediaOption::Video;
    }
    // The single result keeps its details in "info" and leaves "items" empty.
    QJsonObject infoJson = infoObject(info);
    infoJson.insert(QStringLiteral("player"), QString());
    QJsonObject codeObject = code(QLatin1String(ErrorCode::Success), QString(), info.pageUrl);
    codeObject.insert(QStringLiteral("cate_id"), 0);
    return compact(QJsonObject{
        {QStringLiteral("code"), codeObject},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("info"), infoJson},
                {QStringLiteral("items"), QJsonArray()},
                {QStringLiteral("is_next_page"), false},
                {QStringLiteral("is_audio_exists"), audio},
                {QStringLiteral("is_video_exists"), video}}},
    });
}

} // namespace brelvox
