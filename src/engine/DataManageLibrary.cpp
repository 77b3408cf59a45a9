// The library as a whole: removing records and running items with their files, pausing, failed batch parses,
// the start-up load and the vanished-file sweep, the finished-items map, source links and the clean-up calls of
// the downloading list.

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/EngineLog.h"
#include "engine/LibraryFolders.h"
#include "engine/SubtitleDownloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

namespace
{
// Formats that count as one file when the library is asked whether a result is downloaded already.
int formatFamily(const QString &format)
{
    // Worked example: mp3 and m4a both give 1, so an mp3 request matches an m4a record. Anything
    // not listed, including an empty format, gives 3.
    if (format == QLatin1String("mp3") || format == QLatin1String("m4a")) {
        return 1;
    }
    if (format == QLatin1String("mp4") || format == QLatin1String("avi") || format == QLatin1String("mov")) {
        return 2;
    }
    return 3;
}

// Cuts the source at the first "quality* marker to get the page URL. A source without the marker
// is returned whole.
QString barePageUrl(const QString &sourceUrl)
{
    const int fields = sourceUrl.indexOf(QLatin1String("\"quality*"));
    return fields >= 0 ? sourceUrl.left(fields) : sourceUrl;
}

// The item's path with its relative path cut off the end. For example, "/lib/x/a.mp3" with
// relative path "x/a.mp3" gives "/lib/". This assumes the relative path is a suffix of the path.
QString locationFolderOf(const LibraryItemPtr &item)
{
    return item->path.left(item->path.size() - item->relativepath.size());
}

// A record's files are deleted only inside the library's folders; the record goes either way.
void removeRecordFile(LibraryFolders &folders, const QString &path)
{
    if (folders.contains(path)) {
        QFile::remove(path);
    }
}
} // namespace

// ---- Removing ---------------------------------------------------------------------------------------------------

std::function<void(int)> DataManage::s_removeMusicHook;

void DataManage::setRemoveMusicHook(std::function<void(int)> hook)
{
    // The hook is static and shared. Setting an empty function brings back the database fallback
    // in removeMusic.
    s_removeMusicHook = std::move(hook);
}

void DataManage::removeMusic(int fileId)
{
    if (s_removeMusicHook) {
        s_removeMusicHook(fileId);
    } else {
        Database::Instance()->playlistRemoveByFileId(fileId);
    }
}

// Worked example: for "/L/playlist/Mix", the kind folder is "playlist" and the location is "/L/".
// The folder is removed only if "/L/" is registered or is the current save location, and it holds
// no entries at all, hidden and system ones included.
bool DataManage::removeEmptyListFolder(const QString &folder)
{
    const QDir list(folder);
    const QString kind = QFileInfo(list.absolutePath()).dir().dirName();
    if (kind != QLatin1String("playlist") && kind != QLatin1String("channel") && kind != QLatin1String("hashtag")
        && kind != QLatin1String("account")) {
        return false;
    }
    // Only inside a save location: a folder of the user's that merely has such a name is left alone.
    QDir location = QFileInfo(list.absolutePath()).dir();
    location.cdUp();
    const QString locationPath = location.absolutePath() + QLatin1Char('/');
    if (StoragePath::Instance()->locationId(locationPath) < 0
        && QDir::cleanPath(StoragePath::Instance()->path(false)) != location.absolutePath()) {
        return false;
    }
    if (!list.exists() || !list.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        return false;
    }
    return QDir().rmdir(list.absolutePath());
}

void DataManage::removeLibrary(LibraryItemPtr item)
{
    if (!item) {
        return;
    }
    // Running work and archiving are stopped before the row and files go, so neither can write the
    // file again afterwards.
    cancelDownload(item);
    cancelArchive(item);
    Database::Instance()->libraryRemoveFile(item->fileId);
    LibraryFolders folders;
    // An unfinished item may also have a sibling file at its path plus ".mp3", which is removed
    // too.
    if (item->isDownloading()) {
        removeRecordFile(folders, item->path + QStringLiteral(".mp3"));
    }
    emit sRemoveLibraryItem(item);
    removeMusic(item->fileId);
    removeRecordFile(folders, item->path);
    SubtitleDownloader::Instance()->removeSubtitleOrLrc(item->fileId);
    // Tries the item's own folder, so a list folder goes once its last file is removed.
    removeEmptyListFolder(QFileInfo(item->path).absolutePath());
}

void DataManage::removeLibrary(int fileId)
{
    const LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (item) {
        removeLibrary(item);
    }
    // Runs even when no item is found, so the play-queue entry goes regardless. When an item is
    // found, it runs a second time after removeLibrary has already done it.
    removeMusic(fileId);
}

void DataManage::removeLibraryItems(const QVector<int> &fileIds, bool oneByOne)
{
    // One by one, each item gets the full removal with its own signal, and then all the rows are
    // removed in one database call.
    if (oneByOne) {
        for (int fileId : fileIds) {
            const LibraryItemPtr item = getLibraryItemPtr(fileId, false);
            if (item) {
                removeLibrary(item);
                removeMusic(fileId);
            }
        }
        Database::Instance()->libraryRemoveFiles(fileIds);
        return;
    }
    // The bulk path works from the database's paths. Only the first path's folder is tried for
    // list-folder removal, and one signal carries all the ids.
    const QVector<QString> paths = Database::Instance()->getFilePathsByFileIds(fileIds);
    LibraryFolders folders;
    for (const QString &path : paths) {
        removeRecordFile(folders, path);
    }
    for (int fileId : fileIds) {
        removeMusic(fileId);
        SubtitleDownloader::Instance()->removeSubtitleOrLrc(fileId);
    }
    if (!paths.isEmpty()) {
        removeEmptyListFolder(QFileInfo(paths.first()).absolutePath());
    }
    emit sRemoveLibraryItems(fileIds);
    Database::Instance()->libraryRemoveFiles(fileIds);
}

void DataManage::removeDownloadingLibrarys(const QVector<int> &fileIds)
{
    LibraryFolders folders;
    for (int fileId : fileIds) {
        // Only in-memory unfinished items are found. Ids without one still have their rows removed
        // below, and no removal signal is emitted here.
        const LibraryItemPtr item = getLibraryItemPtr(fileId, true);
        if (!item) {
            continue;
        }
        cancelDownload(item);
        cancelArchive(item);
        removeRecordFile(folders, item->path);
        SubtitleDownloader::Instance()->removeSubtitleOrLrc(fileId);
        if (item->isDownloading()) {
            removeRecordFile(folders, item->path + QStringLiteral(".mp3"));
        }
    }
    Database::Instance()->libraryRemoveFiles(fileIds);
}

void DataManage::downloadPause(LibraryItemPtr item)
{
    // Live HTTP streams are not paused.
    if (!item || item->httpLive) {
        return;
    }
    qCDebug(lcAppEngine) << QStringLiteral("[pause item]%1").arg(item->getCallbackId());
    item->setPauseState(true);
    // Before a download call id exists, the parse call is the one paused. The item forgets that
    // parse id.
    int id = item->getCallbackId();
    if (id < 0) {
        id = item->parseCallbackId;
        item->resetParseCallbackId(-1);
    }
    Brelvox::Instance()->PauseDownload(id);
    emit sUpdateLibraryItem(item);
}

void DataManage::removeParseItemInfo(int parseCallId)
{
    QMutexLocker locker(&m_mapMutex);
    // Takes the item out of the map and clears its parse id. An unknown call id changes nothing.
    const LibraryItemPtr item = m_parseCallbackMap.take(parseCallId);
    if (item) {
        item->resetParseCallbackId(-1);
    }
}

void DataManage::batchParseError(int parseCallId, int ignored, int status)
{
    Q_UNUSED(ignored)
    const LibraryItemPtr item = getLibraryItemPtrByCallbackId(parseCallId);
    if (!item) {
        return;
    }
    item->resetParseCallbackId(-1);
    if (markFailed(item, status)) {
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::batchParseErrorByFileId(int fileId, int code)
{
    const LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item) {
        return;
    }
    item->resetParseCallbackId(-1);
    if (markFailed(item, code)) {
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::batchParseErrorByFileId(int fileId, int code, const QString &redirectUrl)
{
    const LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item) {
        return;
    }
    item->resetParseCallbackId(-1);
    if (markFailed(item, code)) {
        // The redirect URL is kept only when markFailed accepted the failure.
        item->redirectUrl = redirectUrl;
        emit sUpdateLibraryItem(item);
    }
}

// ---- Loading and the vanished-file sweep -----------------------------------------------------------------------

void DataManage::allLibrarys()
{
    // Asks the library reader for every visible row, newest file id first. The answer returns in
    // onLibraryData_GetAllLibraryCallback.
    emit sLibraryDataGetAllLibrary(Database::libraryVisibleRowSelect() + QStringLiteral(" ORDER BY fileId DESC"));
}

// The map keeps only finished items, and it is rebuilt from scratch each time, so records gone
// since the last load drop out.
void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    // The finished-items map is filled from the same answer, so the GUI thread never runs the query itself.
    {
        QMutexLocker locker(&m_downloadedMutex);
        m_downloadedItemMap.clear();
        for (const LibraryItemPtr &item : qAsConst(vec)) {
            if (!item->isDownloading()) {
                m_downloadedItemMap.insert(item->fileId, item);
            }
        }
    }
    emit sAllLibraryData(vec);
    // The views have taken the unfinished items by now, so an item archived here leaves the downloading list.
    archiveFinishedDownloads(vec);
}

QMap<int, LibraryItemPtr> DataManage::getDownloadedItems(bool memoryOnly)
{
    // Without memoryOnly, the query runs on the calling thread, outside the lock, and the map is
    // rebuilt before it is returned. The caller gets a separate map object.
    if (!memoryOnly) {
        const QVector<LibraryItemPtr> records = Database::Instance()->librarysGet(
            Database::libraryVisibleRowSelect() + QStringLiteral(" ORDER BY fileId DESC"));
        QMutexLocker locker(&m_downloadedMutex);
        m_downloadedItemMap.clear();
        for (const LibraryItemPtr &item : records) {
            if (!item->isDownloading()) {
                m_downloadedItemMap.insert(item->fileId, item);
            }
        }
    }
    QMutexLocker locker(&m_downloadedMutex);
    return m_downloadedItemMap;
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> vec)
{
    removeInvalidFiles(vec);
}

void DataManage::removeInvalidFiles(const QVector<LibraryItemPtr> &records)
{
    for (const LibraryItemPtr &item : records) {
        // New records join any still waiting, so a sweep that is already running takes them in
        // turn.
        m_invalidFiles.append(item);
    }
    // The timer is made on first use, with a 50 ms tick, and reused after that.
    if (!m_invalidFilesTimer) {
        m_invalidFilesTimer = new QTimer(this);
        m_invalidFilesTimer->setInterval(50);
        connect(m_invalidFilesTimer, &QTimer::timeout, this, &DataManage::removeNextInvalidFile);
    }
    // The first step runs at once; the timer runs the rest.
    if (!m_invalidFiles.isEmpty() && !m_invalidFilesTimer->isActive()) {
        m_invalidFilesTimer->start();
        removeNextInvalidFile();
    }
}

void DataManage::removeNextInvalidFile()
{
    // One removal per tick: hundreds of vanished files must not hold up the window.
    while (!m_invalidFiles.isEmpty()) {
        const LibraryItemPtr item = m_invalidFiles.takeFirst();
        const int kind = item->medialocation;
        // Records whose file still exists, and kinds other than music, video and subtitles, are
        // skipped within the same tick at no cost.
        if (item->fileExists() || (kind != FILE_MUSIC && kind != FILE_VIDEO && kind != FILE_SUBTITLES)) {
            continue;
        }
        // A save location that is not there at all (an unplugged drive) says nothing about its files.
        if (!QFileInfo(locationFolderOf(item)).isDir()) {
            continue;
        }
        removeLibrary(item);
        break;
    }
    // The timer stops once the queue is empty. A later call to removeInvalidFiles starts it again.
    if (m_invalidFiles.isEmpty()) {
        m_invalidFilesTimer->stop();
    }
}

// ---- The finished-items map and queries ------------------------------------------------------------------------

void DataManage::insertDownloadedItem(LibraryItemPtr item)
{
    QMutexLocker locker(&m_downloadedMutex);
    // A null item is ignored, and an entry already in the map for that file id is kept rather than
    // replaced.
    if (item && !m_downloadedItemMap.contains(item->fileId)) {
        m_downloadedItemMap.insert(item->fileId, item);
    }
}

void DataManage::removeDownloadedItem(LibraryItemPtr item)
{
    if (item) {
        removeDownloadedItem(item->fileId);
    }
}

void DataManage::removeDownloadedItem(int fileId)
{
    QMutexLocker locker(&m_downloadedMutex);
    m_downloadedItemMap.remove(fileId);
}

bool DataManage::isFilesDownloaded(const QString &url, const QString &format)
{
    const int family = formatFamily(format);
    QMutexLocker locker(&m_downloadedMutex);
    // A linear scan. A match needs the same format family and a page URL equal to the given one,
    // after batch fields are cut off.
    for (const LibraryItemPtr &item : qAsConst(m_downloadedItemMap)) {
        if (item->isDownloading()) {
            continue;
        }
        if (formatFamily(item->format) == family && barePageUrl(item->sourceUrl) == url) {
            return true;
        }
    }
    return false;
}

bool DataManage::isFilesDownloading()
{
    QMutexLocker locker(&m_mapMutex);
    // True when any item waiting on a parse or download answer is neither paused nor failing isOk.
    for (const QMap<int, LibraryItemPtr> *map : {&m_parseCallbackMap, &m_downloadCallbackMap}) {
        for (const LibraryItemPtr &item : *map) {
            if (!(item->getProgressState() & PROGRESS_PAUSED) && item->isOk()) {
                return true;
            }
        }
    }
    return false;
}

void DataManage::saveDownloadingLibraryItem(LibraryItemPtr item)
{
    if (!item) {
        return;
    }
    QMutexLocker locker(&m_mapMutex);
    // A later item with the same file id replaces the earlier one.
    m_downloadingItemMap.insert(item->fileId, item);
}

void DataManage::changeFileState(int fileId, FILE_STATE state)
{
    // The row is changed before the views hear of it.
    Database::Instance()->libraryChangeFileState(fileId, state);
    emit sChangeFileState(fileId, state);
}

void DataManage::viewSourceLink(int fileId)
{
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(fileId);
    if (row) {
        // The source is read from the database row, with the batch parse fields stripped before it
        // is shown.
        emit sViewSourceLink(remove_batch_parse_param_in_url(row->sourceUrl), false);
    }
}

void DataManage::browseUrl(const QString &url)
{
    emit sViewSourceLink(url, false);
}

void DataManage::browseAdultPage()
{
    emit sBrowseAdultPage();
}

void DataManage::copySourceLink(int fileId)
{
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(fileId);
    if (row) {
        // The link goes to the clipboard with the batch parse fields stripped.
        clipboard_set_text(remove_batch_parse_param_in_url(row->sourceUrl));
    }
}

// ---- Clean-up of the downloading list's "Delete All" -----------------------------------------------------------

int DataManage::getPrepareItemSize()
{
    QMutexLocker locker(&m_prepareMutex);
    return m_prepareList.size();
}

int DataManage::getBatchinfoQueueSize()
{
    QMutexLocker locker(&m_batchQueueMutex);
    return m_batchQueue.size();
}

void DataManage::cleanDownloadingCache()
{
    QVector<int> fileIds;
    {
        QMutexLocker locker(&m_prepareMutex);
        for (const LibraryItemPtr &item : qAsConst(m_prepareList)) {
            fileIds << item->fileId;
        }
        m_prepareList.clear();
    }
    // The rows of the batch items not yet shown; finished records still waiting to be written stay.
    Database::Instance()->libraryClean(fileIds);
}

void DataManage::cleanBatchQueue()
{
    QMutexLocker locker(&m_batchQueueMutex);
    // Only the requests still queued go; a request the loop has already taken runs on.
    m_batchQueue.clear();
}

// ---- Subtitle downloads by file id -----------------------------------------------------------------------------

void DataManage::saveSubtitleItem(int fileId, int callId)
{
    QMutexLocker locker(&m_subtitleMutex);
    // The first call id for a file id is kept, and later ones are ignored until
    // removeSubtitleItem.
    if (!m_subtitleMap.contains(fileId)) {
        m_subtitleMap.insert(fileId, callId);
    }
}

int DataManage::getSubtitleItem(int fileId)
{
    QMutexLocker locker(&m_subtitleMutex);
    // -1 means no subtitle download is recorded for the file id.
    return m_subtitleMap.value(fileId, -1);
}

void DataManage::removeSubtitleItem(int fileId)
{
    QMutexLocker locker(&m_subtitleMutex);
    m_subtitleMap.remove(fileId);
}
