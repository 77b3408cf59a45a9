/*
 * Turns a download request, a JSON object from the page or a parse answer, into library items and
 * starts them on the engine. download() reads the request, creates a new item through
 * insertLibraryWithSnapshot() (database row plus unfinished entry in DownloadItems) or updates an
 * unfinished one, then hands it to downloadItem(). downloadItem() either starts a transfer or,
 * when no usable link is held, sends the item to a parse first; every engine call id goes into
 * DownloadItems so the engine's later answers find their item. reparse(), pause() and cancel()
 * work on the same call ids. Each started request also posts a quality record and an analytics
 * event.
 */
#include "engine/DownloadRequests.h"

#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "engine/ArchiveJob.h"
#include "engine/BatchFlags.h"
#include "engine/Brelvox.h"
#include "engine/DownloadArchive.h"
#include "engine/DownloadItems.h"
#include "engine/DownloadRecords.h"
#include "engine/DownloadRules.h"
#include "engine/EngineLog.h"
#include "engine/HightSpeedManage.h"
#include "engine/LibraryFolders.h"
#include "engine/LibraryRowWriter.h"
#include "engine/SubtitleDownloader.h"
#include "services/GAnalytics.h"

#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace
{
// Joined to the default storage path, then a braced UUID and the extension, to name each new
// item's temporary file.
const QString kDownloadingFolder = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");
// The status shown for a download whose file may not be written: the engine's file error.
constexpr int kFileErrorCode = 98;

QString stringValue(const QJsonObject &object, const char *key)
{
    // A missing key or a value that is not a string reads as an empty string.
    return object.value(QLatin1String(key)).toString();
}

int intValue(const QJsonValue &value)
{
    // Takes the number as text or as a JSON number: "3" and 3 both give 3; anything else gives 0.
    return value.isString() ? value.toString().toInt() : value.toInt();
}

// A size in bytes: files over 2 GiB are common, so it is read as a 64-bit number (JSON numbers hold sizes exactly up
// to 2^53). Anything that is no size reads as 0, "unknown".
qint64 sizeValue(const QJsonValue &value)
{
    // Text is trimmed before it is read: " 3000000000 " gives 3000000000, while "-5" or "abc" give
    // 0.
    if (value.isString()) {
        bool ok = false;
        const qint64 size = value.toString().trimmed().toLongLong(&ok);
        return ok && size > 0 ? size : 0;
    }
    // A value that is no number reads as 0.0 and so as 0; the upper bound keeps the cast below
    // 2^53.
    const double size = value.toDouble();
    return size > 0 && size < 9.0e15 ? qint64(size) : 0;
}

// A batch item's source is the page URL followed by the batch fields; the first of them is "quality.
bool isBatchParseText(const QString &url)
{
    // The marker must come after at least one character, the page URL: at position 0 or when
    // absent the text is a plain page.
    return url.indexOf(QLatin1String("\"quality")) >= 1;
}

void subtitleSettings(const LibraryItemPtr &item, QString *format, QString *language)
{
    // Only has_cc exactly 1 fills the settings; otherwise both outputs stay as the caller left
    // them, empty in both callers.
    if (item->has_cc == 1) {
        *format = Config::Instance()->getSettingSubtitleFormat();
        *language = Config::Instance()->getSettingSubtitleLanguage();
    }
}
} // namespace

// Static, so one hook serves every instance; while it is unset, playlist placeholders are left as
// they are.
std::function<void(const LibraryItemPtr &)> DownloadRequests::s_playlistLoaderHook;

void DownloadRequests::setPlaylistLoaderHook(std::function<void(const LibraryItemPtr &)> hook)
{
    s_playlistLoaderHook = std::move(hook);
}

DownloadRequests::DownloadRequests(DownloadItems &items,
    LibraryRowWriter &writer,
    DownloadArchive &archive,
    DownloadRecords &records,
    const BatchFlags &flags)
    : m_items(items)
    , m_writer(writer)
    , m_archive(archive)
    , m_records(records)
    , m_flags(flags)
{
}

// At most one ballShown per five seconds: a second call within that time does nothing until the
// timer clears the flag.
void DownloadRequests::showBallOnce()
{
    if (m_ballShown) {
        return;
    }
    m_ballShown = true;
    qCDebug(lcAppEngine) << "[Animation Ball]";
    emit ballShown(QPoint(0, 0));
    QTimer::singleShot(5000, this, [this] { m_ballShown = false; });
}

// ---- download ----------------------------------------------------------------------------------------------------

void DownloadRequests::download(const QJsonObject &request, bool answerFlag)
{
    const QJsonValue param = request.value(QLatin1String("param"));
    // Only a string id counts; a numeric or missing param reads 0, which makes the request a new
    // download.
    const int fileId = param.isString() ? param.toString().toInt() : 0;
    const QString folder = DownloadRules::acceptedSaveFolder(stringValue(request, "saveLocation"));
    QString ext = stringValue(request, "ext");
    // Case does not matter: "M3U8" counts as m3u8.
    const bool isM3u8 = ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    const bool isMpd = ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    const QJsonValue name = request.value(QLatin1String("name"));
    // Without a string name the title is the current time, e.g. "2024_01_31_09_05_00".
    const QString title = name.isString()
        ? format_path_name_string(name.toString())
        : QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    const QString snapshot = stringValue(request, "thumbnail");
    const QString duration = stringValue(request, "duration");
    const qint64 totalSize = sizeValue(request.value(QLatin1String("totalSize")));
    const QString pageUrl = stringValue(request, "downloadUrl");
    QString favicon = stringValue(request, "favicon").trimmed();
    // A missing favicon is derived from the page URL; with no page URL it stays empty.
    if (favicon.isEmpty() && !pageUrl.isEmpty()) {
        favicon = favicon_url(pageUrl);
    }
    const QJsonValue hide = request.value(QLatin1String("hideThumbnails"));
    // Only a JSON number is read: a string "1" reads as 0, so the thumbnail is shown.
    const int hideSnapshot = hide.isDouble() ? hide.toInt() : 0;
    const QJsonValue subtitleValue = request.value(QLatin1String("subtitles"));
    // A null or missing value means no subtitles; anything else is read through QVariant and
    // trimmed.
    const QString subtitleUrl = subtitleValue.isNull() || subtitleValue.isUndefined()
        ? QString()
        : subtitleValue.toVariant().toString().trimmed();

    QString meta;
    QString link;
    QString standbyUrls;
    int quality = 0;
    int kind = 0;
    int bits = 0;
    const QJsonObject info = request.value(QLatin1String("downloadInfo")).toObject();
    if (!info.isEmpty()) {
        if (info.contains(QLatin1String("meta"))) {
            meta = cjson::json_to_string(info.value(QLatin1String("meta")).toObject());
        }
        // The bits choose the parts read below: 1 audio, 2 video, 4 image.
        bits = intValue(info.value(QLatin1String("bit")));
        if (bits == 1 && ext.isEmpty()) {
            ext = QStringLiteral("mp3");
        }
        int videoQuality = 0;
        const QJsonValue video = info.value(QLatin1String("video"));
        // The video link becomes the item's link and forces mp4; its quality also picks the
        // standby URLs from the engine.
        if ((bits & 2) && video.isObject()) {
            link = stringValue(video.toObject(), "link");
            videoQuality = video.toObject().value(QLatin1String("quality")).toInt();
            ext = QStringLiteral("mp4");
            standbyUrls = Brelvox::Instance()->getParseUrl(0x40, pageUrl, videoQuality);
        }
        int bitRate = 0;
        const QJsonValue audio = info.value(QLatin1String("audio"));
        if ((bits & 1) && audio.isObject()) {
            const QString audioLink = stringValue(audio.toObject(), "link");
            bitRate = audio.toObject().value(QLatin1String("quality")).toInt();
            // A missing audio quality becomes 128 for parse answers only.
            if (bitRate == 0 && answerFlag) {
                bitRate = 128;
            }
            // Audio follows the video after a ';', carrying its bit rate after the engine's
            // marker, e.g. "video;audio<marker>128". downloadItem() gives such a link two save
            // paths.
            if (!audioLink.isEmpty()) {
                if (!link.isEmpty()) {
                    link += QLatin1Char(';');
                }
                link += audioLink + QLatin1String(Brelvox::kQualityMarker) + QString::number(bitRate);
            }
        }
        const QJsonValue image = info.value(QLatin1String("image"));
        // An image is fetched at once and download() returns: no library item, record, analytics
        // event or subtitles follow.
        if ((bits & 4) && image.isObject()) {
            const QString imageFolder = check_and_makedir(folder + QStringLiteral("image/"));
            downloadImage(imageFolder,
                title,
                DownloadRules::acceptedExtension(ext, QStringLiteral("jpg")),
                stringValue(image.toObject(), "link"));
            return;
        }
        // Video wins over music, and music over photo: bits 3 gives a video item whose quality is
        // the video's. A photo only reaches here when its image part is missing, so its quality is
        // 0.
        if (bits & 2) {
            kind = FILE_DOWNLOADING_VIDEO;
            quality = videoQuality;
            qCDebug(lcAppEngine) << "[fileType] FILE_DOWNLOADING_VIDEO";
        } else if (bits & 1) {
            kind = FILE_DOWNLOADING_MUSIC;
            quality = bitRate;
            qCDebug(lcAppEngine) << "[fileType] FILE_DOWNLOADING_MUSIC";
        } else if (bits & 4) {
            kind = FILE_DOWNLOADING_PHOTO;
            quality = videoQuality;
            qCDebug(lcAppEngine) << "[fileType] FILE_DOWNLOADING_PHOTO";
        }
    }

    // A parse answer without a link is a failed parse: the caller marks the item failed; nothing was downloaded.
    if (answerFlag && link.isEmpty()) {
        return;
    }
    // The fallback follows the kind: a music kind gets mp3, every other one mp4.
    const QString fallbackExt = (kind & FILE_MUSIC) ? QStringLiteral("mp3") : QStringLiteral("mp4");
    if (!ext.isEmpty()) {
        // An empty extension stays empty here; the new item gets the fallback when it is inserted.
        ext = DownloadRules::acceptedExtension(ext, fallbackExt);
    }
    const QString playlistHead = DownloadRules::createPlaylistSaveDir(request);
    // Set only for music or video with a subtitle URL; other kinds never get 1.
    const int hasCc = !subtitleUrl.isEmpty() && (kind & (FILE_MUSIC | FILE_VIDEO)) ? 1 : 0;

    int itemId = fileId;
    // Without a file id and without a link nothing is inserted, yet the record, the analytics
    // event and any subtitle download below still go out.
    if (fileId == 0) {
        if (!link.isEmpty()) {
            const int mark = isM3u8 ? FILE_M3U8 : (isMpd ? FILE_MPD : 0);
            // Audio alone through an HLS list is saved as mp3.
            if (isM3u8 && bits == 1) {
                ext = QStringLiteral("mp3");
            }
            const LibraryItemPtr item = insertLibraryWithSnapshot(snapshot,
                favicon,
                quality,
                hasCc,
                hideSnapshot,
                title,
                totalSize,
                duration,
                link,
                pageUrl,
                ext.isEmpty() ? fallbackExt : ext,
                folder,
                FILE_TYPE(kind | mark),
                0,
                meta,
                false,
                playlistHead);
            // The insert does not take the standby URLs, so they are set on the item in memory.
            item->standbyUrls = standbyUrls;
            item->meta = meta;
            downloadItem(item);
            // The new id lets the subtitle download below attach to this item.
            itemId = item->fileId;
            showBallOnce();
        }
    } else if (!link.isEmpty()) {
        // Only an item held in memory as unfinished is updated; otherwise download() returns
        // before the record is posted.
        const LibraryItemPtr item = m_items.unfinished(fileId);
        if (!item) {
            return;
        }
        item->title = title;
        item->filesize = totalSize;
        item->duration = duration;
        item->downloadUrl = link;
        item->snapshot = snapshot;
        item->favicon = favicon;
        item->quality = quality;
        item->has_cc = hasCc;
        // Stored inverted: hideThumbnails 0 becomes show_snapshot 1.
        item->show_snapshot = hideSnapshot == 0 ? 1 : 0;
        item->standbyUrls = standbyUrls;
        item->meta = meta;
        // The stream flags are only ever added here, never cleared.
        if (isM3u8) {
            item->medialocation |= FILE_M3U8;
        } else if (isMpd) {
            item->medialocation |= FILE_MPD;
        }
        Database::Instance()->libraryUpdate(fileId,
            duration,
            link,
            title,
            totalSize,
            snapshot,
            favicon,
            quality,
            hasCc,
            item->medialocation,
            item->show_snapshot,
            meta);
        // A paused item gets its new data but is not started.
        if (!(item->getProgressState() & PROGRESS_PAUSED)) {
            downloadItem(item);
        }
    }

    // The unit follows the extension, not the kind: quality 128 with m4a posts "128k", 1080 with
    // mp4 posts "1080p".
    const bool kbit = ext == QLatin1String("mp3") || ext == QLatin1String("m4a");
    m_records.post(QString::number(quality) + (kbit ? QLatin1Char('k') : QLatin1Char('p')));
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads"));

    if (!subtitleUrl.isEmpty() && (kind & (FILE_MUSIC | FILE_VIDEO))) {
        startSubtitles(itemId, title, subtitleUrl, kind, isM3u8);
    }
}

void DownloadRequests::startSubtitles(
    int fileId, const QString &title, const QString &subtitleUrl, int kind, bool isM3u8)
{
    // An HLS item's subtitle playlist is fetched like a stream into the downloading folder; any other subtitle
    // goes straight to the media folder.
    const bool hlsSubtitles = isM3u8 && subtitleUrl.contains(QLatin1String(".m3u8"));
    const int flags = hlsSubtitles ? 12 : 0;
    const QString baseName = ArchiveJob::fileBaseName(title);
    QString target;
    // A video gets a .vtt file, anything else an .lrc file.
    if (kind & FILE_VIDEO) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_sub_sub"));
        target =
            (hlsSubtitles ? StoragePath::defaultDownloadingPath() : StoragePath::Instance()->locationVideoDir() + '/')
            + baseName + QStringLiteral(".vtt");
    } else {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_sub_lrc"));
        target =
            (hlsSubtitles ? StoragePath::defaultDownloadingPath() : StoragePath::Instance()->locationMusicDir() + '/')
            + baseName + QStringLiteral(".lrc");
    }
    const int callId = SubtitleDownloader::Instance()->download(fileId, subtitleUrl, target, flags);
    // With file id 0 the subtitle download still starts, but its call id is not kept.
    if (fileId > 0) {
        m_items.addSubtitleCall(fileId, callId);
    }
}

// ---- Starting items ----------------------------------------------------------------------------------------------

void DownloadRequests::downloadItem(const LibraryItemPtr &item)
{
    if (!item) {
        return;
    }
    // Exactly all three bits and nothing more: the placeholder virtualDownload() inserts. Its list
    // is read by the hook, not downloaded.
    if (item->medialocation == (FILE_DOWNLOADING | FILE_M3U8 | FILE_MPD)) {
        // A playlist placeholder: its list is read by the playlist loader; its title holds the list link.
        if (s_playlistLoaderHook) {
            s_playlistLoaderHook(item);
        }
        return;
    }
    // An item already transferring, converting or merging is not started a second time.
    if (item->getProgressState() & (PROGRESS_DOWNLOADING | PROGRESS_CONVERTING_MUSIC | PROGRESS_MERGING_VIDEO)) {
        return;
    }
    // A file the engine finished before the last quit is archived: a new transfer to its path would start over.
    // (Batch items, started on the batch thread, are new and have no file yet; archiving runs on the GUI thread.)
    if (item->getCallbackId() < 0 && QThread::currentThread() == thread() && DownloadArchive::hasFinishedFile(item)) {
        m_archive.archiveFinished({item});
        return;
    }
    const int code = item->getHttpCode();
    // A 403, or any code of 199 or less (0 included), sends the item back to a fresh parse instead
    // of a transfer.
    if (code == 403 || code <= 199) {
        qCInfo(lcAppEngine) << "[Retry parse] http 403, file" << item->fileId;
        reparse(item);
        return;
    }
    item->progressState = PROGRESS_WAITING;
    // An item that still has an engine call resumes that call instead of opening a new one.
    if (item->getCallbackId() >= 0) {
        Brelvox::Instance()->GoonDownload(item->getCallbackId());
        return;
    }
    if (!item->downloadUrl.isEmpty() && QUrl(item->downloadUrl).isValid()) {
        // The engine writes (and resumes into) the path it is given: a stored record that names a file anywhere
        // but the downloading folder would have that file overwritten.
        if (!LibraryFolders::isDownloadingFile(item->path)) {
            qCWarning(lcAppEngine) << "file" << item->fileId
                                   << "names a file outside the downloading folder; its download is not started";
            m_writer.markFailed(item, kFileErrorCode);
            emit itemUpdated(item);
            return;
        }
        QString savePath = item->path;
        // A two-part link gets two paths joined by ';', e.g. "/d/{uuid}.mp4;/d/{uuid}.mp4.mp3".
        if (item->downloadUrl.contains(QLatin1Char(';'))) {
            savePath = item->path + QLatin1Char(';') + item->path + QStringLiteral(".mp3");
        }
        const bool highSpeed = HightSpeedManage::Instance()->isHighSpeed();
        // 2 for video, 1 for anything else; the engine also gets it as the base of the stream
        // flags.
        const int media = item->isVideo() ? 2 : 1;
        int callId = -1;
        Brelvox *engine = Brelvox::Instance();
        // An item whose has_cc is 2 or more is fetched plainly: no high speed, flags 0.
        if (item->has_cc >= 2) {
            callId = engine->DownloadFile(item->downloadUrl, savePath, QString(), false, 0, 0);
        } else if (item->medialocation & (FILE_M3U8 | FILE_MPD)) {
            // The media value plus 4 for HLS or 8 otherwise: a video m3u8 gives 6, an audio mpd
            // gives 9.
            const int flags = media + ((item->medialocation & FILE_M3U8) ? 4 : 8);
            callId = engine->DownloadFile(item->downloadUrl, savePath, QString(), highSpeed, flags, item->quality);
        } else if (item->isSubtitles()) {
            callId = engine->DownloadFile(item->downloadUrl, savePath, QString(), false, 0, -1);
        } else {
            callId = engine->DownloadFile(item->downloadUrl, savePath, QString(), highSpeed, media, item->quality);
        }
        // The id goes onto the item and into the download map, so the engine's answers for it find
        // this item.
        item->setDownloadCallbackId(callId);
        m_items.addDownloadCall(callId, item);
        item->progressState = PROGRESS_WAITING;
        emit itemUpdated(item);
        emit itemInserted(item);
        return;
    }
    // No usable link, but the parse is still valid: only the view is refreshed and no new parse is
    // sent.
    if (item->isParseValid()) {
        emit itemUpdated(item);
        return;
    }
    downloadBeforeParse(item);
    emit itemUpdated(item);
}

LibraryItemPtr DownloadRequests::insertLibraryWithSnapshot(const QString &snapshot,
    const QString &favicon,
    int quality,
    int has_cc,
    int hideSnapshot,
    const QString &title,
    qint64 filesize,
    const QString &duration,
    const QString &downloadUrl,
    const QString &sourceUrl,
    const QString &ext,
    const QString &saveLocation,
    FILE_TYPE kind,
    int is_batch,
    const QString &meta,
    bool counted,
    const QString &playlistHead)
{
    // The extension becomes part of the temporary file's name: only a plain one may stand there.
    const QString fallback = (kind & FILE_MUSIC) ? QStringLiteral("mp3")
        : (kind & FILE_IMAGE)                    ? QStringLiteral("jpg")
                                                 : QStringLiteral("mp4");
    const QString format = DownloadRules::acceptedExtension(ext, fallback);
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = snapshot;
    item->favicon = favicon;
    item->quality = quality;
    item->spec_quality = quality;
    item->has_cc = has_cc;
    item->show_snapshot = hideSnapshot == 0 ? 1 : 0;
    // E.g. the folder prefix plus "{uuid}.mp4": each item gets its own temporary file, whatever
    // its title.
    item->relativepath =
        kDownloadingFolder + QUuid::createUuid().toString(QUuid::WithBraces) + QLatin1Char('.') + format;
    item->path = StoragePath::defaultStoragePath() + item->relativepath;
    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = downloadUrl;
    item->title = title;
    item->medialocation = kind;
    // A negative size is logged and stored as 0, "unknown".
    if (filesize < 0) {
        qCWarning(lcAppEngine) << QStringLiteral("[Download insertLibrary] filesize(%1) < 0").arg(filesize);
        filesize = 0;
    }
    item->filesize = filesize;
    // The expected total starts out as the announced size.
    item->downloadedTotalSize = filesize;
    item->duration = duration;
    item->state = FILE_STATE_NEW;
    item->is_batch = is_batch;
    item->meta = meta;
    item->playlist_head = playlistHead;
    // The current location's id is held in memory; any other folder is looked up (and registered when new).
    const bool current = saveLocation.isEmpty() || saveLocation == StoragePath::Instance()->path(false);
    int locationId = StoragePath::Instance()->locationId(current ? QString() : saveLocation);
    // A negative id means the folder is not known yet: it is registered and its new id used.
    if (locationId < 0) {
        locationId = StoragePath::Instance()->saveNewLocationAndGetId(saveLocation);
    }
    item->locationId = locationId;
    // The row is written before the item enters the unfinished map, so the map always holds it
    // under its database id.
    item->fileId = Database::Instance()->libraryWithSnapshotInsert(snapshot,
        favicon,
        quality,
        has_cc,
        hideSnapshot,
        title,
        filesize,
        format,
        meta,
        kind,
        locationId,
        item->relativepath,
        duration,
        downloadUrl,
        sourceUrl,
        is_batch,
        FILE_STATE_NEW,
        playlistHead);
    // With the batch flag to add paused, the item waits for a resume instead of starting.
    item->progressState = m_flags.m_addPaused ? PROGRESS_PAUSED : PROGRESS_WAITING;
    const int size = m_items.addUnfinished(item);
    if (counted) {
        item->countOnInsert = false;
    }
    // Past 300 unfinished items the bulk warning may show; bulkDownloadWarning() limits it to once
    // a day.
    if (size > 300) {
        bulkDownloadWarning();
    }
    return item;
}

QString DownloadRequests::downloadImage(
    const QString &folder, const QString &name, const QString &ext, const QString &link)
{
    const QString base = folder + ArchiveJob::fileBaseName(name);
    QString target = base + QLatin1Char('.') + ext;
    // A taken name gets a counter: "pic.jpg" becomes "pic(1).jpg", then "pic(2).jpg".
    for (int n = 1; nameTaken(target); ++n) {
        target = base + QStringLiteral("(%1).").arg(n) + ext;
    }
    // The call id is not kept: the image has no library item to attach it to.
    Brelvox::Instance()->DownloadFile(link, target, QString(), false, 0, 0);
    return target;
}

// ---- Parsing, pausing and cancelling ---------------------------------------------------------------------------

void DownloadRequests::downloadBeforeParse(const LibraryItemPtr &item)
{
    if (!item) {
        return;
    }
    const QString url = item->sourceUrl;
    QString subtitleFormat;
    QString subtitleLanguage;
    subtitleSettings(item, &subtitleFormat, &subtitleLanguage);
    int callId = -1;
    // A plain page goes to the engine's parser; batch text goes to the remote request with the
    // file id appended.
    if (!isBatchParseText(url)) {
        const QString folder = StoragePath::Instance()->getLocation(item->locationId);
        callId = Brelvox::Instance()->ParseUrl(item->isMusic() ? Brelvox::FileAudio : Brelvox::FileVideo,
            url,
            item->quality,
            subtitleFormat,
            subtitleLanguage,
            folder,
            false,
            QString::number(item->fileId));
    } else {
        callId = Brelvox::Instance()->RequestFromRemoteWwebServer(url + QString::number(item->fileId));
    }
    // The parse call is registered under its id so the parse answer finds the item.
    item->resetParseCallbackId(callId);
    item->progressState = PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING;
    m_items.addParseCall(callId, item);
    emit itemInserted(item);
}

void DownloadRequests::reparse(const LibraryItemPtr &item)
{
    if (!item) {
        return;
    }
    // The old download id leaves the map before it is reset to -1, so later answers for it find no
    // item.
    m_items.removeDownloadCall(item->getCallbackId());
    QString subtitleFormat;
    QString subtitleLanguage;
    subtitleSettings(item, &subtitleFormat, &subtitleLanguage);
    const QString folder = StoragePath::Instance()->getLocation(item->locationId);
    m_writer.clearFailure(item);
    item->setDownloadCallbackId(-1);
    item->setDownloadedSize(0);
    item->resetThreadsDownloadedSize();
    // Back at 200, so the next downloadItem() does not send the item to a parse again.
    item->setHttpCode(200);
    // A batch item's source carries the batch fields after its page URL; the plain parse wants the page alone.
    QString url = item->sourceUrl;
    // E.g. a page URL followed by "quality… is cut back to the page URL.
    if (isBatchParseText(url)) {
        url = url.left(url.indexOf(QLatin1String("\"quality")));
    }
    const int callId = Brelvox::Instance()->ParseUrl(item->isMusic() ? Brelvox::FileAudio : Brelvox::FileVideo,
        url,
        item->quality,
        subtitleFormat,
        subtitleLanguage,
        folder,
        false,
        QString::number(item->fileId));
    item->resetParseCallbackId(callId);
    m_items.addParseCall(callId, item);
    // Unlike downloadBeforeParse(), only the waiting state is set here.
    item->progressState = PROGRESS_WAITING;
    emit itemUpdated(item);
}

void DownloadRequests::cancel(const LibraryItemPtr &item)
{
    if (!item) {
        return;
    }
    // A download call is cancelled if there is one, else the parse call; either way the item
    // leaves every map.
    if (item->getCallbackId() >= 0) {
        Brelvox::Instance()->CancelDownoad(item->getCallbackId());
    } else if (item->parseCallbackId >= 0) {
        Brelvox::Instance()->CancelDownoad(item->parseCallbackId);
    }
    m_items.forget(item);
}

void DownloadRequests::pause(const LibraryItemPtr &item)
{
    // An item whose httpLive is set cannot be paused.
    if (!item || item->httpLive) {
        return;
    }
    qCDebug(lcAppEngine) << QStringLiteral("[pause item]%1").arg(item->getCallbackId());
    item->setPauseState(true);
    int id = item->getCallbackId();
    // Without a download call the parse call is paused, and its id is cleared from the item.
    if (id < 0) {
        id = item->parseCallbackId;
        item->resetParseCallbackId(-1);
    }
    Brelvox::Instance()->PauseDownload(id);
    emit itemUpdated(item);
}

LibraryItemPtr DownloadRequests::virtualDownload(const QString &url, bool showBall, QPoint point)
{
    if (showBall) {
        emit ballShown(point);
    }
    // Title and source are both the list URL, and the kind is the playlist placeholder; the item
    // is announced but not started.
    const LibraryItemPtr item = insertLibraryWithSnapshot(QString(),
        QString(),
        0,
        0,
        0,
        url,
        0,
        QString(),
        QString(),
        url,
        QStringLiteral("mp3"),
        QString(),
        FILE_TYPE(FILE_DOWNLOADING | FILE_M3U8 | FILE_MPD),
        0,
        QString(),
        false,
        QString());
    emit itemInserted(item);
    return item;
}

void DownloadRequests::bulkDownloadWarning()
{
    const QString edition = AppInfo::Instance()->appName();
    // Two editions, picked by app name, never get the tip.
    if (edition == QLatin1String("Pimbly") || edition == QLatin1String("Quadrove")) {
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // At most once per 86400 seconds, 24 hours; the time is saved before the signal goes out.
    if (now - Config::Instance()->getLargeDownloadTipTime() > 86400) {
        Config::Instance()->setLargeDownloadTipTime(now);
        emit largeDownloadTip(true);
    }
}
