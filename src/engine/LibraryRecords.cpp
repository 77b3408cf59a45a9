/*
 * Removes library records together with their files, and keeps a mutex-guarded map of finished
 * items for the already-downloaded check. Removal cancels the item's engine call and archiving,
 * and deletes the database row. Files are deleted only where a LibraryFolders pass allows, and
 * subtitles, the music entry (through a hook or the database) and an emptied list folder go as
 * well. A 50 ms timer removes records whose files vanished, one per tick. record() prefers the
 * unfinished item in memory over the database row.
 */
#include "engine/LibraryRecords.h"

#include "common/LinkHelpers.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/DownloadArchive.h"
#include "engine/DownloadItems.h"
#include "engine/DownloadRequests.h"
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
    if (format == QLatin1String("mp3") || format == QLatin1String("m4a")) {
        // mp3 and m4a match each other, as do mp4, avi and mov; every other format, including an
        // empty one, falls in family 3, so "jpg" matches "webm".
        return 1;
    }
    if (format == QLatin1String("mp4") || format == QLatin1String("avi") || format == QLatin1String("mov")) {
        return 2;
    }
    return 3;
}

QString barePageUrl(const QString &sourceUrl)
{
    // Everything from the first "\"quality*" on is dropped; a link without it is returned whole.
    const int fields = sourceUrl.indexOf(QLatin1String("\"quality*"));
    return fields >= 0 ? sourceUrl.left(fields) : sourceUrl;
}

QString locationFolderOf(const LibraryItemPtr &item)
{
    // A record's path is its location text followed by the relative path, so "/s/music/a.mp3" with
    // relative path "music/a.mp3" gives "/s/".
    return item->path.left(item->path.size() - item->relativepath.size());
}

// A record's files are deleted only inside the library's folders; the record goes either way.
void removeRecordFile(LibraryFolders &folders, const QString &path)
{
    // A file outside the library's folders is kept, and the record is removed anyway by the
    // caller.
    if (folders.contains(path)) {
        QFile::remove(path);
    }
}
} // namespace

LibraryRecords::LibraryRecords(DownloadItems &items, DownloadRequests &requests, DownloadArchive &archive)
    : m_items(items)
    , m_requests(requests)
    , m_archive(archive)
{
}

LibraryItemPtr LibraryRecords::record(int fileId, bool memoryOnly)
{
    // With memoryOnly, an id that is not unfinished in memory gives null and the database is never
    // asked.
    const LibraryItemPtr unfinished = m_items.unfinished(fileId);
    if (unfinished || memoryOnly) {
        return unfinished;
    }
    return Database::Instance()->libraryGetByFileId(fileId);
}

// ---- Removing ---------------------------------------------------------------------------------------------------

std::function<void(int)> LibraryRecords::s_removeMusicHook;

void LibraryRecords::setRemoveMusicHook(std::function<void(int)> hook)
{
    s_removeMusicHook = std::move(hook);
}

void LibraryRecords::removeMusic(int fileId)
{
    // The hook is set from a layer above; without it the database drops the id's playlist entries.
    if (s_removeMusicHook) {
        s_removeMusicHook(fileId);
    } else {
        Database::Instance()->playlistRemoveByFileId(fileId);
    }
}

void LibraryRecords::removeLibrary(const LibraryItemPtr &item)
{
    if (!item) {
        return;
    }
    // The engine call and archiving are both cancelled before the row and any file go.
    m_requests.cancel(item);
    m_archive.cancel(item);
    Database::Instance()->libraryRemoveFile(item->fileId);
    LibraryFolders folders;
    if (item->isDownloading()) {
        // A running download also has a ".mp3" file beside its path.
        removeRecordFile(folders, item->path + QStringLiteral(".mp3"));
    }
    // Emitted after the row is deleted but before the files are.
    emit itemRemoved(item);
    removeMusic(item->fileId);
    removeRecordFile(folders, item->path);
    SubtitleDownloader::Instance()->removeSubtitleOrLrc(item->fileId);
    // Only an empty list folder under a save location is removed; any other folder stays.
    LibraryFolders::removeEmptyListFolder(QFileInfo(item->path).absolutePath());
}

void LibraryRecords::removeLibrary(int fileId)
{
    const LibraryItemPtr item = record(fileId, false);
    if (item) {
        removeLibrary(item);
    }
    // The music entry is removed even when no record exists for the id.
    removeMusic(fileId);
}

void LibraryRecords::removeLibraryItems(const QVector<int> &fileIds, bool oneByOne)
{
    // The per-item path cancels work and emits itemRemoved for each record. The final bulk row
    // removal also covers ids that had no record.
    if (oneByOne) {
        for (int fileId : fileIds) {
            const LibraryItemPtr item = record(fileId, false);
            if (item) {
                removeLibrary(item);
                removeMusic(fileId);
            }
        }
        Database::Instance()->libraryRemoveFiles(fileIds);
        return;
    }
    // The bulk path cancels nothing, takes the paths from the database and emits one itemsRemoved
    // for all.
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
        // Only the first file's folder is tried as an emptied list folder.
        LibraryFolders::removeEmptyListFolder(QFileInfo(paths.first()).absolutePath());
    }
    emit itemsRemoved(fileIds);
    Database::Instance()->libraryRemoveFiles(fileIds);
}

void LibraryRecords::removeDownloadingLibrarys(const QVector<int> &fileIds)
{
    LibraryFolders folders;
    for (int fileId : fileIds) {
        // Memory only: ids with no unfinished item in memory skip the file work, but their rows
        // are still removed below. No signal is emitted.
        const LibraryItemPtr item = record(fileId, true);
        if (!item) {
            continue;
        }
        m_requests.cancel(item);
        m_archive.cancel(item);
        removeRecordFile(folders, item->path);
        SubtitleDownloader::Instance()->removeSubtitleOrLrc(fileId);
        if (item->isDownloading()) {
            removeRecordFile(folders, item->path + QStringLiteral(".mp3"));
        }
    }
    Database::Instance()->libraryRemoveFiles(fileIds);
}

// ---- Loading and the vanished-file sweep -----------------------------------------------------------------------

void LibraryRecords::setLoadedRecords(const QVector<LibraryItemPtr> &records)
{
    QMutexLocker locker(&m_downloadedMutex);
    // The map is replaced wholesale; unfinished records are left out.
    m_downloadedItemMap.clear();
    for (const LibraryItemPtr &item : records) {
        if (!item->isDownloading()) {
            m_downloadedItemMap.insert(item->fileId, item);
        }
    }
}

QMap<int, LibraryItemPtr> LibraryRecords::getDownloadedItems(bool memoryOnly)
{
    if (!memoryOnly) {
        // Reloads the visible rows first; the map is keyed by fileId, so the order does not
        // matter. The map is returned by value.
        setLoadedRecords(Database::Instance()->librarysGet(
            Database::libraryVisibleRowSelect() + QStringLiteral(" ORDER BY fileId DESC")));
    }
    QMutexLocker locker(&m_downloadedMutex);
    return m_downloadedItemMap;
}

void LibraryRecords::removeInvalidFiles(const QVector<LibraryItemPtr> &records)
{
    for (const LibraryItemPtr &item : records) {
        // Records are appended as given, so an item can be queued twice; the sweep skips it once
        // its file is gone.
        m_invalidFiles.append(item);
    }
    if (!m_invalidFilesTimer) {
        // Created on first use and owned by this object.
        m_invalidFilesTimer = new QTimer(this);
        m_invalidFilesTimer->setInterval(50);
        connect(m_invalidFilesTimer, &QTimer::timeout, this, &LibraryRecords::removeNextInvalidFile);
    }
    if (!m_invalidFiles.isEmpty() && !m_invalidFilesTimer->isActive()) {
        // The first removal happens at once, then one per 50 ms tick.
        m_invalidFilesTimer->start();
        removeNextInvalidFile();
    }
}

void LibraryRecords::removeNextInvalidFile()
{
    // One removal per tick: hundreds of vanished files must not hold up the window.
    while (!m_invalidFiles.isEmpty()) {
        const LibraryItemPtr item = m_invalidFiles.takeFirst();
        const int kind = item->medialocation;
        // Existing files and kinds other than music, video and subtitles are skipped within the
        // same tick; the loop stops after one removal.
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
    if (m_invalidFiles.isEmpty()) {
        // The timer runs only while records are queued.
        m_invalidFilesTimer->stop();
    }
}

// ---- The finished-items map and queries ------------------------------------------------------------------------

void LibraryRecords::insertDownloadedItem(const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_downloadedMutex);
    // An item already in the map for that fileId is kept, not replaced.
    if (item && !m_downloadedItemMap.contains(item->fileId)) {
        m_downloadedItemMap.insert(item->fileId, item);
    }
}

void LibraryRecords::removeDownloadedItem(int fileId)
{
    QMutexLocker locker(&m_downloadedMutex);
    m_downloadedItemMap.remove(fileId);
}

bool LibraryRecords::isFilesDownloaded(const QString &url, const QString &format)
{
    const int family = formatFamily(format);
    QMutexLocker locker(&m_downloadedMutex);
    for (const LibraryItemPtr &item : qAsConst(m_downloadedItemMap)) {
        // insertDownloadedItem does not filter unfinished items, so they are skipped here.
        if (item->isDownloading()) {
            continue;
        }
        // An "mp4" request for page P matches a "mov" record whose source is P followed by its
        // quality fields, but not an "mp3" one.
        if (formatFamily(item->format) == family && barePageUrl(item->sourceUrl) == url) {
            return true;
        }
    }
    return false;
}

QString LibraryRecords::sourceLink(int fileId)
{
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(fileId);
    // An unknown fileId gives an empty text.
    return row ? remove_batch_parse_param_in_url(row->sourceUrl) : QString();
}
