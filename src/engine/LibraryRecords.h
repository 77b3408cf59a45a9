#pragma once

// The library side of the download hub: looks up records, removes records and running items with their files,
// play-queue entries and subtitles, keeps the map of finished records that search results are checked against, and
// sweeps away, a few per turn of the event loop, the finished records whose file is gone. GUI thread, except the
// finished-records map, which any thread may read.

#include "data/LibraryItem.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QVector>

#include <functional>

class DownloadArchive;
class DownloadItems;
class DownloadRequests;
class QTimer;

class LibraryRecords final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LibraryRecords)

public:
    LibraryRecords(DownloadItems &items, DownloadRequests &requests, DownloadArchive &archive);

    // The unfinished item of the file id; otherwise null with memoryOnly, else the visible database row.
    LibraryItemPtr record(int fileId, bool memoryOnly);

    // Removes one item, finished or running: its work, row (marked removed), files, play-queue entry, subtitles.
    void removeLibrary(const LibraryItemPtr &item);
    void removeLibrary(int fileId);
    void removeLibraryItems(const QVector<int> &fileIds, bool oneByOne);
    void removeDownloadingLibrarys(const QVector<int> &fileIds);
    // The play queue's removal of a library file; the player installs it (the hub sits below the player), and
    // without it the file's play-queue rows are deleted here.
    static void setRemoveMusicHook(std::function<void(int)> hook);

    // The finished records among the start-up load become the finished-records map.
    void setLoadedRecords(const QVector<LibraryItemPtr> &records);
    // With memoryOnly false, reads the map again from the database first.
    QMap<int, LibraryItemPtr> getDownloadedItems(bool memoryOnly);
    void insertDownloadedItem(const LibraryItemPtr &item);
    void removeDownloadedItem(int fileId);
    bool isFilesDownloaded(const QString &url, const QString &format);

    // Marks removed the finished records whose file is gone, a few per turn of the event loop; records whose save
    // location is not there (an unplugged drive) are kept.
    void removeInvalidFiles(const QVector<LibraryItemPtr> &records);
    // The page link a record was downloaded from, without the batch fields; empty when there is no such record.
    static QString sourceLink(int fileId);

signals:
    void itemRemoved(LibraryItemPtr item);
    void itemsRemoved(QVector<int> fileIds);

private:
    void removeNextInvalidFile();
    static void removeMusic(int fileId);

    static std::function<void(int)> s_removeMusicHook;

    DownloadItems &m_items;
    DownloadRequests &m_requests;
    DownloadArchive &m_archive;

    QMutex m_downloadedMutex;
    QMap<int, LibraryItemPtr> m_downloadedItemMap;
    // Records waiting for the vanished-file sweep.
    QList<LibraryItemPtr> m_invalidFiles;
    QTimer *m_invalidFilesTimer = nullptr;
};
