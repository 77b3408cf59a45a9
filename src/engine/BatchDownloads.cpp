/*
 * Runs batch downloads on a thread of their own. batchDownload queues a request and, when no loop
 * is active, posts threadCallbackFunc to a receiver that lives on the batch thread. The loop takes
 * one request at a time. runBatchRequest first creates a library item for each entry: isInstagram
 * entries are handed straight to downloading, and the others go into m_prepareList. It then drains
 * m_prepareList, sending one paced parse request per item. Pause, stop and quit are read from the
 * shared BatchFlags, and cleanAllUnlock wakes m_pauseCondition so a waiting loop sees a changed
 * flag at once. Three separate mutexes guard the request queue, the prepare list and the pause
 * wait.
 */
#include "engine/BatchDownloads.h"

#include "common/LinkHelpers.h"
#include "common/TextFormat.h"
#include "data/Database.h"
#include "engine/BatchFlags.h"
#include "engine/Brelvox.h"
#include "engine/DownloadItems.h"
#include "engine/DownloadRecords.h"
#include "engine/DownloadRequests.h"
#include "engine/DownloadRules.h"
#include "engine/EngineLog.h"
#include "services/GAnalytics.h"

#include <QJsonArray>
#include <QMutexLocker>

namespace
{
QString stringValue(const QJsonObject &object, const char *key)
{
    // A missing key or a value that is not a string gives an empty QString, so callers test
    // isEmpty rather than presence.
    return object.value(QLatin1String(key)).toString();
}

void sendEvent(const char *name)
{
    // The analytics client belongs to the GUI thread.
    const QString event = QLatin1String(name);
    // The event name is captured as a QString, so the char pointer need not outlive this call.
    QMetaObject::invokeMethod(
        GAnalytics::instance(), [event] { GAnalytics::instance()->sendEvent(event); }, Qt::QueuedConnection);
}

// "1080p" and "320k" are numbers with their unit; words stand for a quality of the type.
int batchQuality(const QString &text, const QString &type)
{
    QString number = text;
    // Only one trailing 'k' or 'p' is removed: "1080p" becomes 1080 and "320k" becomes 320.
    if (number.endsWith(QLatin1Char('k')) || number.endsWith(QLatin1Char('p'))) {
        number.chop(1);
    }
    const int quality = number.toInt();
    // Zero means the text was no number (or was a literal 0), so it is looked up as a word, with
    // any unit still on it. A type other than music or video gives 0.
    if (quality != 0) {
        return quality;
    }
    if (type == QLatin1String("music")) {
        return DownloadRules::transQualityStrToNum(text);
    }
    if (type == QLatin1String("video")) {
        return DownloadRules::transVideoQualityStrToNum(text);
    }
    return 0;
}
} // namespace

// Only references are held: the caller keeps the items, requests, records and flags alive longer
// than this object.
BatchDownloads::BatchDownloads(
    DownloadItems &items, DownloadRequests &requests, DownloadRecords &records, BatchFlags &flags)
    : m_items(items)
    , m_requests(requests)
    , m_records(records)
    , m_flags(flags)
{
}

BatchDownloads::~BatchDownloads()
{
    // The order matters. The ending flag is set first, so every check in the loop, waitWhilePaused
    // and pace sees it. The wake then cuts short any wait. The receiver goes only after the
    // thread, so no queued loop runs on a deleted receiver.
    m_batchEnding = true;
    cleanAllUnlock();
    m_batchThread.reset();
    m_batchReceiver.reset();
}

void BatchDownloads::batchDownload(const QJsonObject &request, bool showBall)
{
    qCDebug(lcAppEngine) << "[batchDownload]" << request.value(QLatin1String("url")).toArray().size() << "entries";
    // Set before queueing, so setBatchDownloadState acts on a batch whose loop has not started
    // yet.
    m_flags.m_batchStarted = true;
    {
        QMutexLocker locker(&m_batchQueueMutex);
        m_batchQueue.append(request);
        // Only one loop runs at a time. A request queued while a loop is active only joins
        // m_batchQueue and is taken by that loop's next turn.
        if (!m_batchLoopActive) {
            m_batchLoopActive = true;
            // The thread and its receiver are made once and reused by every later loop.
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
    if (showBall) {
        emit ballShown(QPoint(0, 0));
    }
}

bool BatchDownloads::isBatchIdle()
{
    QMutexLocker locker(&m_batchQueueMutex);
    return !m_batchLoopActive;
}

void BatchDownloads::setBatchDownloadState(bool stop)
{
    if (m_flags.m_batchStarted) {
        m_flags.m_batchStop = stop;
        cleanAllUnlock();
    }
}

void BatchDownloads::threadCallbackFunc()
{
    for (;;) {
        QJsonObject request;
        {
            QMutexLocker locker(&m_batchQueueMutex);
            // The active flag is cleared under the same mutex that batchDownload checks, so a
            // request queued after this point starts a new loop.
            if (m_batchQueue.isEmpty() || m_batchEnding) {
                m_batchLoopActive = false;
                return;
            }
            if (m_flags.m_running == 0) {
                // Quitting: the queued requests and the rows already made stay for the next start.
                m_flags.m_batchStarted = false;
                m_batchLoopActive = false;
                qCDebug(lcAppEngine) << "Out A";
                return;
            }
            request = m_batchQueue.takeFirst();
        }
        // False ends the loop; requests still queued stay in m_batchQueue until another
        // batchDownload starts a loop.
        if (!runBatchRequest(request)) {
            QMutexLocker locker(&m_batchQueueMutex);
            m_batchLoopActive = false;
            return;
        }
    }
}

bool BatchDownloads::runBatchRequest(const QJsonObject &request)
{
    const QJsonArray entries = request.value(QLatin1String("url")).toArray();
    const bool allPause = stringValue(request, "allPause") == QLatin1String("yes");
    qCDebug(lcAppEngine) << "Items size" << entries.size();

    QStringList records;
    QList<LibraryItemPtr> created;
    int count = 0;
    for (const QJsonValue &value : entries) {
        // Stop is checked before each entry. created holds every item made so far, including
        // isInstagram items already handed to downloading, and all of them are abandoned.
        if (m_flags.m_batchStop) {
            abandonBatch(created, false);
            m_flags.m_batchStarted = false;
            m_flags.m_batchStop = false;
            qCDebug(lcAppEngine) << "Out B";
            return false;
        }
        const QJsonObject entry = value.toObject();
        const QString title = format_path_name_string(stringValue(entry, "checkedTitle"));
        const QString type = stringValue(entry, "checkedType");
        const QString qualityText = stringValue(entry, "checkedQuality");
        QString subtitle = stringValue(entry, "subtitleLanguage");
        // An entry with no subtitle language asks for "none".
        if (subtitle.isEmpty()) {
            subtitle = QStringLiteral("none");
        }
        const QString parseText =
            make_batch_parse_param_for_url(stringValue(entry, "checkedUrl"), qualityText, type, subtitle);
        // A skipped entry adds nothing: no item, no quality record and no count.
        if (parseText.isEmpty()) {
            qCWarning(lcAppEngine) << "a batch entry whose fields would change its parse request is left out";
            continue;
        }
        const QString folder = DownloadRules::acceptedSaveFolder(stringValue(entry, "checkedLocation"));
        const bool isInstagram = entry.value(QLatin1String("isInstagram")).toBool();
        const QString direct = isInstagram ? stringValue(entry, "downloadUrl") : QString();

        // The unit goes after the number only when the text does not carry it already.
        QString record = qualityText;
        // Music gets "k" and video "p": "320" becomes "320k", while "320k" and "1080p" stay as
        // they are. Any other type is recorded as given.
        const QChar unit = type == QLatin1String("music") ? QLatin1Char('k')
            : type == QLatin1String("video")              ? QLatin1Char('p')
                                                          : QChar();
        if (!unit.isNull() && !record.endsWith(unit)) {
            record += unit;
        }
        records << record;

        // Any type other than music or image is stored as an mp4 video.
        QString ext = QStringLiteral("mp4");
        FILE_TYPE kind = FILE_DOWNLOADING_VIDEO;
        if (type == QLatin1String("music")) {
            ext = QStringLiteral("mp3");
            kind = FILE_DOWNLOADING_MUSIC;
        } else if (type == QLatin1String("image")) {
            ext = QStringLiteral("jpg");
            kind = FILE_DOWNLOADING_PHOTO;
        }
        const LibraryItemPtr item = m_requests.insertLibraryWithSnapshot(stringValue(entry, "checkedThumbnail"),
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
            DownloadRules::createPlaylistSaveDir(entry));
        // A paused batch makes its items paused; otherwise each item waits for its parse answer
        // and then to download.
        item->progressState = allPause ? PROGRESS_PAUSED : (PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING);
        const QString audioTrack = stringValue(entry, "audioTrackLanguage");
        if (!audioTrack.isEmpty()) {
            item->audioTrackLanguage = audioTrack;
        }
        created << item;
        // These entries carry their own download URL. A non-image entry gets its parse request at
        // once, without pacing. They never enter m_prepareList and are not counted.
        if (isInstagram) {
            item->downloadUrl = direct;
            if (type != QLatin1String("image")) {
                const int callId =
                    Brelvox::Instance()->RequestFromRemoteWwebServer(parseText + QString::number(item->fileId));
                item->resetParseCallbackId(callId);
            }
            m_requests.downloadItem(item);
            continue;
        }
        {
            QMutexLocker locker(&m_prepareMutex);
            m_prepareList.append(item);
        }
        // count covers only the items that will get a paced parse request.
        ++count;
    }
    // Emitted even when count is 0.
    emit newItemCount(count);
    if (!records.isEmpty()) {
        m_records.postBatch(records);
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
        // The list is drained: the flags are reset and true lets the loop take the next queued
        // request.
        if (!item) {
            m_flags.m_addPaused = false;
            m_flags.m_batchStarted = false;
            m_flags.m_batchStop = false;
            return true;
        }
        // Its result is not used here; the flags are read again just below.
        waitWhilePaused();
        // A stop while the hub runs abandons this item and every unsent one, and marks their rows
        // removed. A stop during quitting falls through to the quit branch below.
        if (m_flags.m_batchStop && m_flags.m_running != 0) {
            QList<LibraryItemPtr> unsent{item};
            {
                QMutexLocker locker(&m_prepareMutex);
                unsent += m_prepareList;
                m_prepareList.clear();
            }
            abandonBatch(unsent, true);
            m_flags.m_batchStarted = false;
            m_flags.m_batchStop = false;
            m_flags.m_addPaused = false;
            qCDebug(lcAppEngine) << "Out D";
            return false;
        }
        // Quitting empties the list but leaves the database rows, so the items come back at the
        // next start.
        if (m_flags.m_running == 0) {
            m_flags.m_batchStarted = false;
            {
                QMutexLocker locker(&m_prepareMutex);
                m_prepareList.clear();
            }
            m_flags.m_addPaused = false;
            qCDebug(lcAppEngine) << "Out C";
            return false;
        }
        // One parse request per gap: the first a gap after the items were made, each next one a gap later.
        if (first) {
            qCDebug(lcAppEngine) << "getPrepareItem insert item:" << item->fileId;
        }
        // While additions are paused, every item after the first is shown back to back with no
        // gap, since none of them sends a request.
        if (first || !m_flags.m_addPaused) {
            pace();
        }
        if (m_flags.m_addPaused) {
            item->progressState = PROGRESS_PAUSED;
        }
        emit itemInserted(item);
        // The parse text is the source URL with the item's file id appended, for example file id
        // 42 appends "42".
        QString text = item->sourceUrl + QString::number(item->fileId);
        // "Original Audio" is treated the same as no track choice.
        if (!item->audioTrackLanguage.isEmpty() && item->audioTrackLanguage != QLatin1String("Original Audio")) {
            text += QStringLiteral("#audiotrack:") + item->audioTrackLanguage;
            sendEvent("dl_other_audio");
        } else {
            sendEvent("dl_original_audio");
        }
        if (!m_flags.m_addPaused) {
            const int callId = Brelvox::Instance()->RequestFromRemoteWwebServer(text);
            item->resetParseCallbackId(callId);
            // Filed by call id, so the parse answer can find its item.
            m_items.addParseCall(callId, item);
        }
        first = false;
    }
}

void BatchDownloads::abandonBatch(const QList<LibraryItemPtr> &items, bool removeRows)
{
    QVector<int> fileIds;
    for (const LibraryItemPtr &item : items) {
        fileIds << item->fileId;
    }
    {
        QMutexLocker locker(&m_prepareMutex);
        // The whole prepare list is cleared, not only the given items.
        m_prepareList.clear();
    }
    m_items.removeUnfinished(fileIds);
    // Only this batch's rows: downloads started beside it keep theirs.
    Database::Instance()->libraryClean(fileIds);
    if (removeRows) {
        Database::Instance()->libraryRemoveDownloading(fileIds);
    }
}

bool BatchDownloads::waitWhilePaused()
{
    QMutexLocker locker(&m_pauseMutex);
    // The 200 ms timeout bounds how late the loop notices a cleared running flag, which comes with
    // no wake.
    while (m_flags.m_batchPause && m_flags.m_running != 0 && !m_flags.m_batchStop && !m_batchEnding) {
        // The close sequence only clears the running flag, so the wait looks again now and then.
        m_pauseCondition.wait(&m_pauseMutex, 200);
    }
    return m_flags.m_running != 0 && !m_flags.m_batchStop;
}

void BatchDownloads::pace()
{
    // A wake (stop, quit, the end of a pause) cuts the gap short; the loop checks its flags next.
    QMutexLocker locker(&m_pauseMutex);
    if (m_flags.m_running != 0 && !m_flags.m_batchStop && !m_batchEnding) {
        // The interval is read on each gap, so setBatchInterval takes effect from the next
        // request.
        m_pauseCondition.wait(&m_pauseMutex, m_batchIntervalMs.load());
    }
}

void BatchDownloads::cleanAllUnlock()
{
    // Waking under m_pauseMutex means a loop that has checked its flags but not yet begun waiting
    // cannot miss this wake.
    QMutexLocker locker(&m_pauseMutex);
    m_pauseCondition.wakeAll();
}

int BatchDownloads::getPrepareItemSize()
{
    QMutexLocker locker(&m_prepareMutex);
    // A snapshot, which may be stale as soon as the lock is released.
    return m_prepareList.size();
}

int BatchDownloads::getBatchinfoQueueSize()
{
    QMutexLocker locker(&m_batchQueueMutex);
    return m_batchQueue.size();
}

void BatchDownloads::cleanDownloadingCache()
{
    QVector<int> fileIds;
    {
        QMutexLocker locker(&m_prepareMutex);
        // The ids are gathered under the lock, and the database is cleaned after the lock is
        // released.
        for (const LibraryItemPtr &item : qAsConst(m_prepareList)) {
            fileIds << item->fileId;
        }
        m_prepareList.clear();
    }
    // The rows of the batch items not yet shown; finished records still waiting to be written stay.
    Database::Instance()->libraryClean(fileIds);
}

void BatchDownloads::cleanBatchQueue()
{
    QMutexLocker locker(&m_batchQueueMutex);
    // Only requests not yet taken are dropped; a request already being worked on runs on.
    m_batchQueue.clear();
}
