// Batch downloads: the batch thread creates one item per entry of a request at once, then sends one parse request
// per item, paced; the downloading list and the close sequence pause, stop and end it through the hub's flags.

#include "common/LinkHelpers.h"
#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/EngineLog.h"
#include "services/GAnalytics.h"

#include <QJsonArray>
#include <QMutexLocker>

namespace
{
QString stringValue(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Queues the event onto the analytics object's thread, so the batch thread can call this. The name
// is copied into the lambda, so the caller's text need not outlive the call.
void sendEvent(const char *name)
{
    // The analytics client belongs to the GUI thread.
    const QString event = QLatin1String(name);
    QMetaObject::invokeMethod(
        GAnalytics::instance(), [event] { GAnalytics::instance()->sendEvent(event); }, Qt::QueuedConnection);
}

// "1080p" and "320k" are numbers with their unit; words stand for a quality of the type.
int batchQuality(const QString &text, const QString &type)
{
    // Worked examples: "1080p" loses its unit and gives 1080, and "320k" gives 320. A word such as
    // "high" parses to 0 and is looked up by type. A type other than music or video, or a number
    // that is itself 0, gives 0.
    QString number = text;
    if (number.endsWith(QLatin1Char('k')) || number.endsWith(QLatin1Char('p'))) {
        number.chop(1);
    }
    const int quality = number.toInt();
    if (quality != 0) {
        return quality;
    }
    if (type == QLatin1String("music")) {
        return DataManage::transQualityStrToNum(text);
    }
    if (type == QLatin1String("video")) {
        return DataManage::transVideoQualityStrToNum(text);
    }
    return 0;
}
} // namespace

// The batch thread and its receiver object are made the first time only and then kept. The
// receiver lives on that thread, so the queued call below runs the loop there.
void DataManage::batchDownload(const QJsonObject &request, bool showBall)
{
    qCDebug(lcAppEngine) << "[DataManage::batchDownload]" << request.value(QLatin1String("url")).toArray().size()
                         << "entries";
    // Set before the request is queued, so isBatchDownload is already true while the request waits
    // for the batch thread.
    m_batchStarted = true;
    {
        QMutexLocker locker(&m_batchQueueMutex);
        m_batchQueue.append(request);
        // While a loop is active, a new request is only appended. The running loop takes the queue
        // in order, so requests never run side by side.
        if (!m_batchLoopActive) {
            m_batchLoopActive = true;
            if (!m_batchThread) {
                m_batchThread = startOwnedThread(QStringLiteral("batch"));
                m_batchReceiver = std::make_unique<QObject>();
                m_batchReceiver->moveToThread(m_batchThread.get());
            }
            // A loop that has just decided to end may still be running: this one runs after it returns.
            QMetaObject::invokeMethod(
                m_batchReceiver.get(), [this] { threadCallbackFunc(); }, Qt::QueuedConnection);
        }
    }
    // The ball animation always starts at QPoint(0, 0) here, unlike virtualDownlaod, which passes
    // the caller's point.
    if (showBall) {
        emit sShowBallAnimation(QPoint(0, 0));
    }
}

bool DataManage::isBatchIdle()
{
    QMutexLocker locker(&m_batchQueueMutex);
    // The flag is read under the same mutex the loop clears it under. An idle answer therefore
    // means no loop will take another request until batchDownload starts one.
    return !m_batchLoopActive;
}

void DataManage::setBatchDownloadState(bool stop)
{
    // A stop asked for before any batch has started is not recorded. The wake lets a paused or
    // pacing loop see the new flag at once instead of after its wait.
    if (m_batchStarted) {
        m_batchStop = stop;
        cleanAllUnlock();
    }
}

// Each request is taken under the queue mutex but run outside it, so batchDownload can append
// meanwhile. Every way out clears the loop flag under that mutex, which keeps isBatchIdle and
// batchDownload in step.
void DataManage::threadCallbackFunc()
{
    for (;;) {
        QJsonObject request;
        {
            QMutexLocker locker(&m_batchQueueMutex);
            if (m_batchQueue.isEmpty() || m_batchEnding) {
                m_batchLoopActive = false;
                return;
            }
            if (m_running == 0) {
                // Quitting: the queued requests and the rows already made stay for the next start.
                m_batchStarted = false;
                m_batchLoopActive = false;
                qCDebug(lcAppEngine) << "Out A";
                return;
            }
            request = m_batchQueue.takeFirst();
        }
        // After a stop or quit the requests still queued are not cleared here. cleanBatchQueue or
        // the next loop deals with them.
        if (!runBatchRequest(request)) {
            QMutexLocker locker(&m_batchQueueMutex);
            m_batchLoopActive = false;
            return;
        }
    }
}

// Works in two phases: it first makes every entry's item and row, then hands out one parse request
// per item from the prepare list. It returns true once the list is drained, and false when a stop
// or a quit ends it early.
bool DataManage::runBatchRequest(const QJsonObject &request)
{
    const QJsonArray entries = request.value(QLatin1String("url")).toArray();
    const bool allPause = stringValue(request, "allPause") == QLatin1String("yes");
    qCDebug(lcAppEngine) << "Items size" << entries.size();

    QStringList records;
    QList<LibraryItemPtr> created;
    int count = 0;
    for (const QJsonValue &value : entries) {
        // A stop during item creation drops the items made so far from the downloading map and
        // cleans their rows. Nothing has been shown yet, so the rows are not also marked removed.
        if (m_batchStop) {
            abandonBatch(created, false);
            m_batchStarted = false;
            m_batchStop = false;
            qCDebug(lcAppEngine) << "Out B";
            return false;
        }
        const QJsonObject entry = value.toObject();
        const QString title = format_path_name_string(stringValue(entry, "checkedTitle"));
        const QString type = stringValue(entry, "checkedType");
        const QString qualityText = stringValue(entry, "checkedQuality");
        // An empty subtitle language becomes "none" before it goes into the parse request.
        QString subtitle = stringValue(entry, "subtitleLanguage");
        if (subtitle.isEmpty()) {
            subtitle = QStringLiteral("none");
        }
        const QString parseText =
            make_batch_parse_param_for_url(stringValue(entry, "checkedUrl"), qualityText, type, subtitle);
        if (parseText.isEmpty()) {
            qCWarning(lcAppEngine) << "a batch entry whose fields would change its parse request is left out";
            continue;
        }
        // An unregistered or empty location falls back to the current save location.
        const QString folder = acceptedSaveFolder(stringValue(entry, "checkedLocation"));
        const bool isInstagram = entry.value(QLatin1String("isInstagram")).toBool();
        const QString direct = isInstagram ? stringValue(entry, "downloadUrl") : QString();

        // The unit goes after the number only when the text does not carry it already.
        QString record = qualityText;
        // Worked examples: music "320" gives "320k", while "320k" stays as it is. Video "1080"
        // gives "1080p". Any other type gets no unit, so the text is recorded unchanged.
        const QChar unit = type == QLatin1String("music") ? QLatin1Char('k')
            : type == QLatin1String("video")              ? QLatin1Char('p')
                                                          : QChar();
        if (!unit.isNull() && !record.endsWith(unit)) {
            record += unit;
        }
        records << record;

        // Any type other than music or image, including an empty one, is made as an mp4 video
        // item.
        QString ext = QStringLiteral("mp4");
        FILE_TYPE kind = FILE_DOWNLOADING_VIDEO;
        if (type == QLatin1String("music")) {
            ext = QStringLiteral("mp3");
            kind = FILE_DOWNLOADING_MUSIC;
        } else if (type == QLatin1String("image")) {
            ext = QStringLiteral("jpg");
            kind = FILE_DOWNLOADING_PHOTO;
        }
        // The parse text doubles as the item's source URL; it is what the second phase sends, with
        // the file id appended. The counted flag is true, and the list head is empty for entries
        // outside a list.
        const LibraryItemPtr item = insertLibraryWithSnapshot(stringValue(entry, "checkedThumbnail"),
            stringValue(entry, "checkedFavicon"),
            batchQuality(qualityText, type),
            0,
            0,
            title,
            0,
            stringValue(entry, "duration"),
            direct,
            parseText,
            ext,
            folder,
            kind,
            0,
            QString(),
            true,
            createPlaylistSaveDir(entry, folder));
        // With allPause set, the items are made paused, and no other progress state is given.
        item->progressState = allPause ? PROGRESS_PAUSED : (PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING);
        const QString audioTrack = stringValue(entry, "audioTrackLanguage");
        if (!audioTrack.isEmpty()) {
            item->audioTrackLanguage = audioTrack;
        }
        created << item;
        // Instagram entries bypass the prepare list and the pacing. They get their direct URL and,
        // unless they are images, an immediate parse request, and then start through downloadItem
        // on this thread. They are not included in the count below.
        if (isInstagram) {
            item->downloadUrl = direct;
            if (type != QLatin1String("image")) {
                const int callId =
                    Brelvox::Instance()->RequestFromRemoteWwebServer(parseText + QString::number(item->fileId));
                item->resetParseCallbackId(callId);
            }
            downloadItem(item);
            continue;
        }
        {
            QMutexLocker locker(&m_prepareMutex);
            m_prepareList.append(item);
        }
        ++count;
    }
    // The count covers only entries put on the prepare list; skipped and Instagram entries are
    // left out.
    emit sBatchNewItemCount(count);
    if (!records.isEmpty()) {
        // All the request's qualities are posted in one call, and only when at least one entry got
        // that far.
        getBatchDownloadRecordData(records);
    }
    sendEvent("dl_downloads");

    bool first = true;
    for (;;) {
        LibraryItemPtr item;
        {
            QMutexLocker locker(&m_prepareMutex);
            if (!m_prepareList.isEmpty()) {
                item = m_prepareList.takeFirst();
            }
        }
        // A drained list is a normal end: the add-pause, started and stop flags are reset for the
        // next request.
        if (!item) {
            m_addPaused = false;
            m_batchStarted = false;
            m_batchStop = false;
            return true;
        }
        // The return value is not used; the stop and quit checks just below read the flags again.
        waitWhilePaused();
        // A stop abandons the item in hand together with everything still unsent. Their rows were
        // already shown, so they are also removed as downloading rows.
        if (m_batchStop && m_running != 0) {
            QList<LibraryItemPtr> unsent{item};
            {
                QMutexLocker locker(&m_prepareMutex);
                unsent += m_prepareList;
                m_prepareList.clear();
            }
            abandonBatch(unsent, true);
            m_batchStarted = false;
            m_batchStop = false;
            m_addPaused = false;
            qCDebug(lcAppEngine) << "Out D";
            return false;
        }
        // On quit, the prepare list is emptied without touching the rows, so they are still there
        // at the next start.
        if (m_running == 0) {
            m_batchStarted = false;
            {
                QMutexLocker locker(&m_prepareMutex);
                m_prepareList.clear();
            }
            m_addPaused = false;
            qCDebug(lcAppEngine) << "Out C";
            return false;
        }
        // One parse request per gap: the first a gap after the items were made, each next one a gap later.
        if (first) {
            qCDebug(lcAppEngine) << "getPrepareItem insert item:" << item->fileId;
        }
        // Worked example, with add-pause set and three items: the first waits one gap, then all
        // three are shown paused back to back and none is sent for parsing.
        if (first || !m_addPaused) {
            pace();
        }
        if (m_addPaused) {
            item->progressState = PROGRESS_PAUSED;
        }
        emit sInsertLibraryItem(item);
        // The parse request is the source URL plus the file id. A chosen language other than
        // "Original Audio" adds an "#audiotrack:" part.
        QString text = item->sourceUrl + QString::number(item->fileId);
        if (!item->audioTrackLanguage.isEmpty() && item->audioTrackLanguage != QLatin1String("Original Audio")) {
            text += QStringLiteral("#audiotrack:") + item->audioTrackLanguage;
            sendEvent("dl_other_audio");
        } else {
            sendEvent("dl_original_audio");
        }
        // The call id is registered so the engine's parse answer can find the item through
        // getLibraryItemPtrByCallbackId.
        if (!m_addPaused) {
            const int callId = Brelvox::Instance()->RequestFromRemoteWwebServer(text);
            item->resetParseCallbackId(callId);
            saveParseItemInfo(callId, item);
        }
        first = false;
    }
}

// Clears the whole prepare list and drops the given ids from the downloading map. It then cleans
// their rows and, when removeRows is set, also removes them as downloading rows.
void DataManage::abandonBatch(const QList<LibraryItemPtr> &items, bool removeRows)
{
    QVector<int> fileIds;
    for (const LibraryItemPtr &item : items) {
        fileIds << item->fileId;
    }
    {
        QMutexLocker locker(&m_prepareMutex);
        m_prepareList.clear();
    }
    {
        QMutexLocker locker(&m_mapMutex);
        for (int fileId : qAsConst(fileIds)) {
            m_downloadingItemMap.remove(fileId);
        }
    }
    // Only this batch's rows: downloads started beside it keep theirs.
    Database::Instance()->libraryClean(fileIds);
    if (removeRows) {
        Database::Instance()->libraryRemoveDownloading(fileIds);
    }
}

bool DataManage::waitWhilePaused()
{
    QMutexLocker locker(&m_pauseMutex);
    // Waits in slices of 200 ms while the batch is paused. It also leaves at once on a quit, a
    // stop or the batch ending.
    while (m_batchPause && m_running != 0 && !m_batchStop && !m_batchEnding) {
        // The close sequence only clears the running flag, so the wait looks again now and then.
        m_pauseCondition.wait(&m_pauseMutex, 200);
    }
    // True only when the loop may go on, meaning the program is not quitting and no stop is asked
    // for.
    return m_running != 0 && !m_batchStop;
}

void DataManage::pace()
{
    // A wake (stop, quit, the end of a pause) cuts the gap short; the loop checks its flags next.
    QMutexLocker locker(&m_pauseMutex);
    // The gap is skipped altogether once a quit, stop or ending is already flagged.
    if (m_running != 0 && !m_batchStop && !m_batchEnding) {
        m_pauseCondition.wait(&m_pauseMutex, m_batchIntervalMs.load());
    }
}

void DataManage::cleanAllUnlock()
{
    QMutexLocker locker(&m_pauseMutex);
    // Wakes both the pause wait and the gap wait, so each of them rechecks its flags at once.
    m_pauseCondition.wakeAll();
}

// Makes a placeholder item whose title and source are the URL. It has no save location, no list
// head, a combined downloading, M3U8 and MPD kind, and the counted flag false. It is shown at
// once, and no parse request is sent here.
LibraryItemPtr DataManage::virtualDownlaod(const QString &url, bool showBall, QPoint point)
{
    if (showBall) {
        emit sShowBallAnimation(point);
    }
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
    emit sInsertLibraryItem(item);
    return item;
}

// Only forwards the item to the views; no row or map is changed here.
void DataManage::remoVevirtualLibraryItem(const LibraryItemPtr &item)
{
    emit sRemoVevirtualLibraryItem(item);
}
