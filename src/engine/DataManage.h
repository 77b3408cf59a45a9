#pragma once

// The hub of every download: turns download requests into library items, ties the engine's call ids to them,
// follows each item through parse, download, pause, failure and re-parse, and archives the finished file into the
// save location. Views learn of every change through its signals.
//
// The work is done by parts the hub owns, each with its own state: DownloadItems (the running items by file and
// call id), LibraryRowWriter (row writes in order on a thread of their own), DownloadRequests (what is asked of the
// engine for an item), DownloadRecords (the records posted to the backend), BatchDownloads (the batch thread and
// its queue), DownloadArchive (moving finished files into the library) and LibraryRecords (removal, the finished
// records, the vanished-file sweep); DownloadRules says what a request may name. The hub ties the parts together,
// turns the engine's answers into item changes and announces every change; most of its functions hand straight on
// to a part.
//
// Threads: the object lives on the GUI thread, where every slot runs (the engine's answers reach it queued through
// Brelvox). Besides the parts' threads it owns the library reader's. downloadItem and insertLibraryWithSnapshot also
// run on the batch thread, and the signals they cause are emitted there.

#include "common/OwnedThread.h"
#include "data/LibraryItem.h"
#include "engine/BatchFlags.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class BatchDownloads;
class DownloadArchive;
class DownloadItems;
class DownloadRecords;
class DownloadRequests;
class LibraryRecords;
class LibraryRowWriter;
class QWidget;

// The batch flags (BatchFlags) are public members, polled by the batch thread.
class DataManage final : public QObject, public BatchFlags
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
    // Points an unfinished item at the current save location, in memory and in its row, so that it is filed where a
    // new download would be.
    void useCurrentLocation(const LibraryItemPtr &item);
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
    // running-downloads folder, with no part file or range map beside it, or a filing cut short had put it into its
    // place already. Such an item is archived, never fetched again (a quit can come between the engine's end of a
    // download and the hub's archiving, or between the move of its file and its record).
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
    // Reading the list of a list placeholder item; the playlist loader installs it (it sits above the hub).
    static void setPlaylistLoaderHook(std::function<void(const LibraryItemPtr &)> hook);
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
    void setBatchInterval(int ms);

    // ---- The batch thread.
    // The batch loop: runs on the batch thread until the queued requests are done or the batch stops.
    void threadCallbackFunc();
    // Called once the batch thread has ended, on the destroying thread; nothing is left to do then.
    void threadStop() {}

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

    // Announces an item whose file is now in the library.
    void announceArchived(const LibraryItemPtr &item);

    // The parts, in the order they are made: each uses only those made before it, and the hub's end lets them go
    // in reverse.
    std::unique_ptr<LibraryRowWriter> m_writer;
    std::unique_ptr<DownloadItems> m_items;
    std::unique_ptr<DownloadArchive> m_archive;
    std::unique_ptr<DownloadRecords> m_records;
    std::unique_ptr<DownloadRequests> m_requests;
    std::unique_ptr<BatchDownloads> m_batch;
    std::unique_ptr<LibraryRecords> m_library;

    QWidget *m_mainWin = nullptr;
    OwnedThread m_libraryDataThread;
};
