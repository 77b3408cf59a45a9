/*
 * Holds the unfinished items by file id and the items waiting on parse and download calls by call
 * id, all three maps under one mutex so any thread may use them. Subtitle calls sit in a map of
 * their own with a separate mutex. forget drops an item from every map at once.
 */
#include "engine/DownloadItems.h"

#include <QMutexLocker>

LibraryItemPtr DownloadItems::unfinished(int fileId)
{
    QMutexLocker locker(&m_mapMutex);
    return m_downloadingItemMap.value(fileId);
}

int DownloadItems::addUnfinished(const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_downloadingItemMap.insert(item->fileId, item);
    // The count includes the new item; an id already present is replaced and the count stays the
    // same.
    return m_downloadingItemMap.size();
}

void DownloadItems::addUnfinishedIfAbsent(const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    // An item already held is kept, so the copy others hold stays the live one.
    if (!m_downloadingItemMap.contains(item->fileId)) {
        m_downloadingItemMap.insert(item->fileId, item);
    }
}

void DownloadItems::removeUnfinished(const QVector<int> &fileIds)
{
    QMutexLocker locker(&m_mapMutex);
    for (int fileId : fileIds) {
        m_downloadingItemMap.remove(fileId);
    }
}

void DownloadItems::addParseCall(int callId, const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_parseCallbackMap.insert(callId, item);
}

LibraryItemPtr DownloadItems::takeParseCall(int callId)
{
    QMutexLocker locker(&m_mapMutex);
    return m_parseCallbackMap.take(callId);
}

void DownloadItems::addDownloadCall(int callId, const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_downloadCallbackMap.insert(callId, item);
}

LibraryItemPtr DownloadItems::takeDownloadCall(int callId)
{
    QMutexLocker locker(&m_mapMutex);
    return m_downloadCallbackMap.take(callId);
}

void DownloadItems::removeDownloadCall(int callId)
{
    QMutexLocker locker(&m_mapMutex);
    m_downloadCallbackMap.remove(callId);
}

LibraryItemPtr DownloadItems::byCallId(int callId)
{
    QMutexLocker locker(&m_mapMutex);
    // A download call wins over a parse call with the same id; the parse map is only looked at
    // when the download map has nothing.
    LibraryItemPtr item = m_downloadCallbackMap.value(callId);
    if (!item) {
        item = m_parseCallbackMap.value(callId);
    }
    return item;
}

void DownloadItems::forget(const LibraryItemPtr &item)
{
    QMutexLocker locker(&m_mapMutex);
    m_parseCallbackMap.remove(item->parseCallbackId);
    m_downloadCallbackMap.remove(item->getCallbackId());
    m_downloadingItemMap.remove(item->fileId);
}

bool DownloadItems::anyRunning()
{
    QMutexLocker locker(&m_mapMutex);
    // Only items waiting on a call count; an unfinished item with neither call pending never makes
    // this true.
    for (const QMap<int, LibraryItemPtr> *map : {&m_parseCallbackMap, &m_downloadCallbackMap}) {
        for (const LibraryItemPtr &item : *map) {
            if (!(item->getProgressState() & PROGRESS_PAUSED) && item->isOk()) {
                return true;
            }
        }
    }
    return false;
}

void DownloadItems::addSubtitleCall(int fileId, int callId)
{
    QMutexLocker locker(&m_subtitleMutex);
    // The first call for a file is kept and later ones are ignored until removeSubtitleCall.
    if (!m_subtitleMap.contains(fileId)) {
        m_subtitleMap.insert(fileId, callId);
    }
}

int DownloadItems::subtitleCall(int fileId)
{
    QMutexLocker locker(&m_subtitleMutex);
    // -1 means no subtitle call is pending for the file.
    return m_subtitleMap.value(fileId, -1);
}

void DownloadItems::removeSubtitleCall(int fileId)
{
    QMutexLocker locker(&m_subtitleMutex);
    m_subtitleMap.remove(fileId);
}
