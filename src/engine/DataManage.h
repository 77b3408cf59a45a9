#pragma once

// The hub of every download: turns download requests into library items, ties the engine's call ids to them,
// follows each item through parse, download, pause, failure and re-parse, and archives the finished file into the
// save location. Views learn of every change through its signals.
//
// Threads: the object lives on the GUI thread, where every slot runs (the engine's answers reach it queued through
// Brelvox). It owns three threads (OwnedThread): the library reader's, the batch thread, which runs the batch loop
// as a queued call, and the database thread, which writes rows in the order they are handed over.
// downloadItem and insertLibraryWithSnapshot also run on the batch thread. The three item maps are guarded by
// m_mapMutex, held only for the map operation itself, never across an engine call, a database call, a file
// operation or a signal. Archiving measures, tags and moves the file as a task on the global thread pool and
// finishes on the GUI thread; the GUI thread never waits for it.

#include "common/OwnedThread.h"
#include "common/PoolTasks.h"
#include "data/LibraryItem.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class LibraryData;
class QNetworkAccessManager;
class QTimer;
class QWidget;
struct ArchiveJob;

class DataManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataManage)

public:
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static DataManage *Instance();
    static void createInstance();
    static void destroyInstance();
    ~DataManage() override;

    void setMainWin(QWidget *mainWin) { m_mainWin = mainWin; }

    // ---- Items and call ids.
    // The unfinished item of the file id; otherwise null with memoryOnly, else the visible database row.
    LibraryItemPtr getLibraryItemPtr(int fileId, bool memoryOnly);
    void saveParseItemInfo(int parseCallId, LibraryItemPtr item);
    // The item of a download call id, else of a parse call id; null when neither map holds it.
    LibraryItemPtr getLibraryItemPtrByCallbackId(int callbackId);

    // ---- Download requests.
    // One DownloadRequestJson; answerFlag marks the engine's parse answer handed on by the main window.
    void download(const QJsonObject &request, bool answerFlag);
    // Starts, resumes or re-parses one item.
    void downloadItem(LibraryItemPtr item);
    // Creates an unfinished item and queues its row; `counted` true clears the item's counted-on-insert mark.
    LibraryItemPtr insertLibraryWithSnapshot(const QString &snapshot,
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
        const QString &playlistHead);
    // Fetches an image into folder under a free name, without a library item. Returns the target path.
    QString downloadImage(const QString &folder, const QString &name, const QString &ext, const QString &link);
    bool updateLibrary(int fileId,
        const QString &duration,
        const QString &downloadUrl,
        const QString &title,
        qint64 filesize,
        const QString &snapshot,
        const QString &favicon,
        int quality,
        int has_cc,
        int show_snapshot,
        int kind,
        const QString &meta);
    static int transQualityStrToNum(const QString &quality);
    static int transVideoQualityStrToNum(const QString &quality);
    // The list head {"playlistTitle", "searchType"} of a request or batch entry that belongs to a list; else empty.
    static QString createPlaylistSaveDir(const QJsonObject &entry, const QString &folder);
    // The save folder a request may name: a registered save location or the current one; anything else, and an
    // empty text, gives the current save location.
    static QString acceptedSaveFolder(const QString &requested);
    // The extension a request may name: 1-8 letters and digits; anything else gives `fallback`.
    static QString acceptedExtension(const QString &requested, const QString &fallback);

    // ---- Download records (fire and forget).
    void getDownloadRecordData(const QString &quality);
    void getBatchDownloadRecordData(const QStringList &qualities);

    // ---- Archiving.
    // Starts archiving the in-memory item of the file id and returns it; null or unchanged when there is nothing to
    // archive. sArchivesLibraryItem follows once the file is in place.
    LibraryItemPtr archivesLibrary(int fileId);
    // The finished record of an image file that already lies at `path`.
    LibraryItemPtr insertLibraryImage(const QString &path,
        const QString &favicon,
        const QString &title,
        const QString &downloadUrl,
        const QString &sourceUrl,
        const QString &format,
        const QString &saveLocation,
        const QString &relativePath);
    // The relative path, without extension, that an item of this kind, title and list head is archived under.
    static QString archiveRelativePath(int kind, const QString &format, const QString &title, const QString &head);
    // Whether archiving is still under way (for tests and the quit sequence).
    bool isArchiving() const;
    // Whether the engine has finished the unfinished item's file: it lies complete under its save path in the
    // running-downloads folder, with no part file or range map beside it. Such an item is archived, never fetched
    // again (a quit can come between the engine's end of a download and the hub's archiving).
    static bool hasFinishedFile(const LibraryItemPtr &item);
    // Waits until the row writes handed to the database thread so far are done (tests and the quit sequence only:
    // the GUI thread never waits for it otherwise). False when they took longer than `msecs`.
    bool waitForDatabaseWrites(int msecs);

    // ---- Removing, pausing and re-parsing.
    // Removes one item, finished or running: its work, row (marked removed), files, play-queue entry, subtitles.
    void removeLibrary(LibraryItemPtr item);
    void removeLibrary(int fileId);
    void removeLibraryItems(const QVector<int> &fileIds, bool oneByOne);
    void removeDownloadingLibrarys(const QVector<int> &fileIds);
    void cancelDownload(const LibraryItemPtr &item);
    void downloadPause(LibraryItemPtr item);
    void downloadBeforeParse(LibraryItemPtr item);
    void reparseDownloadItem(LibraryItemPtr item);
    void removeParseItemInfo(int parseCallId);
    void batchParseError(int parseCallId, int ignored, int status);
    void batchParseErrorByFileId(int fileId, int code);
    void batchParseErrorByFileId(int fileId, int code, const QString &redirectUrl);
    void bulkDownloadWarning();
    // The play queue's removal of a library file; the player installs it (the hub sits below the player), and
    // without it the hub deletes the file's play-queue rows itself.
    static void setRemoveMusicHook(std::function<void(int)> hook);
    // Deletes `folder` when it is an empty list folder directly below a list kind folder of a save location.
    static bool removeEmptyListFolder(const QString &folder);

    // ---- Library loading and queries.
    void allLibrarys();
    QMap<int, LibraryItemPtr> getDownloadedItems(bool memoryOnly);
    // Marks removed the finished records whose file is gone, a few per turn of the event loop; records whose save
    // location is not there (an unplugged drive) are kept.
    void removeInvalidFiles(const QVector<LibraryItemPtr> &records);
    void insertDownloadedItem(LibraryItemPtr item);
    void removeDownloadedItem(LibraryItemPtr item);
    void removeDownloadedItem(int fileId);
    bool isFilesDownloaded(const QString &url, const QString &format);
    bool isFilesDownloading();
    void saveDownloadingLibraryItem(LibraryItemPtr item);
    void changeFileState(int fileId, FILE_STATE state);
    void viewSourceLink(int fileId);
    void browseUrl(const QString &url);
    void browseAdultPage();
    void copySourceLink(int fileId);
    int getPrepareItemSize();
    int getBatchinfoQueueSize();
    void cleanDownloadingCache();
    void cleanBatchQueue();
    void cleanAllUnlock();

    // ---- Subtitle downloads by file id.
    void saveSubtitleItem(int fileId, int callId);
    int getSubtitleItem(int fileId);
    void removeSubtitleItem(int fileId);

    // ---- Batch downloads.
    void batchDownload(const QJsonObject &request, bool showBall);
    void setBatchDownloadState(bool stop);
    bool isBatchDownload() const { return m_batchStarted.load(); }
    // No batch request is queued or being worked on.
    bool isBatchIdle();
    LibraryItemPtr virtualDownlaod(const QString &url, bool showBall, QPoint point);
    void remoVevirtualLibraryItem(const LibraryItemPtr &item);
    // The gap between two parse requests of a batch (100 ms; tests may shorten it).
    void setBatchInterval(int ms) { m_batchIntervalMs = ms; }

    // ---- The batch thread and the flags that steer it.
    // The batch loop: runs on the batch thread until the queued requests are done or the batch stops.
    void threadCallbackFunc();
    // Called once the batch thread has ended, on the destroying thread; nothing is left to do then.
    void threadStop() {}
    std::atomic<int> m_running{0};
    std::atomic<bool> m_batchStarted{false};
    std::atomic<bool> m_batchStop{false};
    std::atomic<bool> m_batchPause{false};
    std::atomic<bool> m_addPaused{false};

signals:
    void sInsertLibraryItem(LibraryItemPtr item);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItems(QVector<int> fileIds);
    void sChangeFileState(int nFileId, FILE_STATE fileState);
    void sRemoVevirtualLibraryItem(LibraryItemPtr item);
    void sBatchNewItemCount(int conut);
    void sShowBallAnimation(QPoint point = QPoint());
    void sReparseAllItems();
    void sLibraryDataInit();
    void sLibraryDataGetAllLibrary(QString sql);
    void sLibraryDataGetDownloaded(QString sql);
    void sAllLibraryData(QVector<LibraryItemPtr> vec);
    void sViewSourceLink(QString url, bool bnew);
    void sBrowseAdultPage();
    void sSearchPlaylistUrl(QString url);
    void sShowLargeDownloadTip(bool visible);
    void sDownloadComplete(LibraryItemPtr item);
    void sAllTaskComplete();
    void sUpdateRepeatDownState();
    void sPlayMusic(int fileId);

public slots:
    void onSDownloading(int callbackId,
        int threadbits,
        int threadIdx,
        qint64 totoalSize,
        qint64 threadBlocksize,
        qint64 downloadedSize,
        int downloadSpeed);
    void onSDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onSDownloadDone(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode, int failureCode = 0);
    void onlinkConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);
    void onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec);
    void onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> vec);

private:
    explicit DataManage(QObject *parent);

    void postRecord(const QString &url, const QByteArray &body);
    void showBallOnce();
    // Runs the measuring, tagging and moving of one archive job on a worker and finishes on the GUI thread.
    void moveMediaFileToArchivesDir(LibraryItemPtr item, int kind);
    // Finishes the archive jobs whose file work is done. The hub's end runs it too, without announcing anything:
    // a job done after the event loop stopped still gets its record written.
    void finishArchives(bool announce);
    void finishArchive(LibraryItemPtr item, const ArchiveJob &job, bool announce);
    // Archives the items of the start-up load whose download the engine had finished before the last quit.
    void archiveFinishedDownloads(const QVector<LibraryItemPtr> &records);
    // Ends the archiving of a removed item: its job moves nothing more, and what it moved is deleted.
    void cancelArchive(const LibraryItemPtr &item);
    // One batch request: creates its items, then sends their parse requests; false when the loop must end.
    bool runBatchRequest(const QJsonObject &request);
    // Ends a batch: the queued rows of its items are dropped, and with `removeRows` its unfinished rows marked
    // removed; the items leave the hub's memory.
    void abandonBatch(const QList<LibraryItemPtr> &items, bool removeRows);
    // Waits while the batch is paused; false when the hub stops running or the batch is stopped meanwhile.
    bool waitWhilePaused();
    // The gap after a parse request; stop, quit and the end of a pause cut it short.
    void pace();
    void removeNextInvalidFile();
    // Ends the item's download in failure with `code` and writes the code to its row. False, changing nothing, when
    // the item has failed already: every download ends in one final state, announced once (callers emit
    // sUpdateLibraryItem only on true).
    bool markFailed(const LibraryItemPtr &item, int code);
    // Clears the failure written to the row of an item that is being started again.
    void clearFailure(const LibraryItemPtr &item);
    // Runs a row write on the database thread, in the order of the calls: a write can wait for the file while the
    // insert thread holds it, and the GUI thread must not wait with it.
    void writeDatabase(std::function<void()> write);

    void removeMusic(int fileId);

    static std::function<void(int)> s_removeMusicHook;

    QWidget *m_mainWin = nullptr;

    QMutex m_mapMutex;
    QMap<int, LibraryItemPtr> m_downloadCallbackMap;
    QMap<int, LibraryItemPtr> m_parseCallbackMap;
    QMap<int, LibraryItemPtr> m_downloadingItemMap;

    QMutex m_subtitleMutex;
    QMap<int, int> m_subtitleMap;
    QMutex m_downloadedMutex;
    QMap<int, LibraryItemPtr> m_downloadedItemMap;

    OwnedThread m_libraryDataThread;
    QNetworkAccessManager *m_networkManager = nullptr;

    QMutex m_batchQueueMutex;
    QList<QJsonObject> m_batchQueue;
    // The batch loop runs or is due to run; under m_batchQueueMutex, so a request queued while the loop ends is
    // never left waiting.
    bool m_batchLoopActive = false;
    QMutex m_prepareMutex;
    QList<LibraryItemPtr> m_prepareList;
    QMutex m_pauseMutex;
    QWaitCondition m_pauseCondition;
    // Made with the first batch request; the receiver lives on it and runs the queued loops.
    OwnedThread m_batchThread;
    std::unique_ptr<QObject> m_batchReceiver;
    // Set when the hub goes: a running batch loop leaves at its next check.
    std::atomic<bool> m_batchEnding{false};
    std::atomic<int> m_batchIntervalMs{100};

    // File ids whose file is being archived, with the cancel mark of their job (GUI thread only).
    QHash<int, std::shared_ptr<std::atomic<bool>>> m_archiving;
    // The finishing steps of jobs whose file work is done, waiting for the GUI thread.
    QMutex m_archivedMutex;
    QList<std::function<void(bool announce)>> m_archived;
    PoolTasks m_archiveTasks;
    // Row writes run here one after another, on the thread's own database connection.
    OwnedThread m_databaseThread;
    std::unique_ptr<QObject> m_databaseReceiver;
    QMutex m_databaseWritesMutex;
    QWaitCondition m_databaseWritesDone;
    int m_databaseWritesPending = 0;
    // One flying ball per 5 s however many requests arrive (GUI thread only).
    bool m_ballShown = false;
    // Records waiting for the vanished-file sweep (GUI thread only).
    QList<LibraryItemPtr> m_invalidFiles;
    QTimer *m_invalidFilesTimer = nullptr;
};
