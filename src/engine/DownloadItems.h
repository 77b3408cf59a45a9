#pragma once

// The download hub's memory of running work: the unfinished items by file id, the items waiting for a parse answer
// or a download by the engine's call id, and the subtitle download started for a file id. Every call is safe from
// any thread; the lock is held for the map operation alone, never across an engine call, a database call, a file
// operation or a signal.

#include "data/LibraryItem.h"

#include <QMap>
#include <QMutex>
#include <QVector>

class DownloadItems final
{
    Q_DISABLE_COPY_MOVE(DownloadItems)

public:
    DownloadItems() = default;

    // The unfinished item of the file id; null when none is in memory.
    LibraryItemPtr unfinished(int fileId);
    // Adds an unfinished item and returns how many there are now.
    int addUnfinished(const LibraryItemPtr &item);
    // Adds an unfinished item unless the file id has one already.
    void addUnfinishedIfAbsent(const LibraryItemPtr &item);
    void removeUnfinished(const QVector<int> &fileIds);

    void addParseCall(int callId, const LibraryItemPtr &item);
    LibraryItemPtr takeParseCall(int callId);
    void addDownloadCall(int callId, const LibraryItemPtr &item);
    LibraryItemPtr takeDownloadCall(int callId);
    void removeDownloadCall(int callId);
    // The item of a download call id, else of a parse call id; null when neither map holds it.
    LibraryItemPtr byCallId(int callId);
    // The item leaves all three maps: its work ended, was cancelled or was archived.
    void forget(const LibraryItemPtr &item);
    // Some parse or download is under way that is neither paused nor failed.
    bool anyRunning();

    // The subtitle download of a file id: the first one kept; -1 when there is none.
    void addSubtitleCall(int fileId, int callId);
    int subtitleCall(int fileId);
    void removeSubtitleCall(int fileId);

private:
    QMutex m_mapMutex;
    QMap<int, LibraryItemPtr> m_downloadCallbackMap;
    QMap<int, LibraryItemPtr> m_parseCallbackMap;
    QMap<int, LibraryItemPtr> m_downloadingItemMap;

    QMutex m_subtitleMutex;
    QMap<int, int> m_subtitleMap;
};
