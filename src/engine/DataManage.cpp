/*
 * Acts as the download hub: one process-wide object owns the parts that handle requests, batches,
 * archiving, records and database writes, and hands most calls straight on to them. It re-emits
 * their announcements as its own signals on the thread that made them. Engine reports arrive by
 * call id and are matched to a library item; they update its progress, size or failure and are
 * announced through sUpdateLibraryItem, while database changes are queued on the row writer.
 * Whole-library loads go to a reader object on its own thread and come back through queued slots.
 * createInstance must run before Instance is used, and destroyInstance ends the batch loop and
 * flushes pending writes.
 */
#include "engine/DataManage.h"

#include "common/ProcessObject.h"
#include "common/SystemHelpers.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/LibraryData.h"
#include "engine/ArchiveJob.h"
#include "engine/BatchDownloads.h"
#include "engine/Brelvox.h"
#include "engine/DownloadArchive.h"
#include "engine/DownloadItems.h"
#include "engine/DownloadRecords.h"
#include "engine/DownloadRequests.h"
#include "engine/DownloadRules.h"
#include "engine/EngineLog.h"
#include "engine/LibraryFolders.h"
#include "engine/LibraryRecords.h"
#include "engine/LibraryRowWriter.h"
#include "services/GAnalytics.h"

#include <QThread>

namespace
{
// Holds the single hub: createInstance puts it in, Instance reads it, and destroyInstance takes it
// out to delete it.
ProcessObject<DataManage> g_instance("DataManage");

// The engine's code for a transfer that failed after it began (brelvox.h: BRELVOX_ERROR_DOWNLOAD).
constexpr int kDownloadErrorCode = 3007;
} // namespace

DataManage *DataManage::Instance()
{
    return g_instance.get();
}

void DataManage::createInstance()
{
    // Made without a parent, so only destroyInstance deletes it.
    g_instance.set(new DataManage(nullptr));
}

void DataManage::destroyInstance()
{
    delete g_instance.take();
}

// Each part receives references to parts built before it. That works only because members are
// built in their declaration order, not in this list's order, so the class must declare them in
// this same sequence or a part would get an unbuilt neighbour.
DataManage::DataManage(QObject *parent)
    : QObject(parent)
    , m_writer(std::make_unique<LibraryRowWriter>())
    , m_items(std::make_unique<DownloadItems>())
    , m_archive(std::make_unique<DownloadArchive>(*m_items, *m_writer))
    , m_records(std::make_unique<DownloadRecords>())
    , m_requests(std::make_unique<DownloadRequests>(*m_items, *m_writer, *m_archive, *m_records, *this))
    , m_batch(std::make_unique<BatchDownloads>(*m_items, *m_requests, *m_records, *this))
    , m_library(std::make_unique<LibraryRecords>(*m_items, *m_requests, *m_archive))
    , m_libraryDataThread(startOwnedThread(QStringLiteral("library reader")))
{
    // Registered so these types can travel through the queued connections to and from the reader
    // thread below.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<FILE_STATE>("FILE_STATE");
    // Called for its effect, before the reader thread is sent its first request.
    Database::Instance();
    // The running downloads keep their temporary files here.
    StoragePath::defaultDownloadingPath();

    // The parts' announcements are the hub's, made at the same moment on the same thread (the batch thread's
    // included), so the views see exactly the order of events the parts produce.
    const auto direct = Qt::DirectConnection;
    connect(m_requests.get(), &DownloadRequests::itemInserted, this, &DataManage::sInsertLibraryItem, direct);
    connect(m_requests.get(), &DownloadRequests::itemUpdated, this, &DataManage::sUpdateLibraryItem, direct);
    connect(m_requests.get(), &DownloadRequests::ballShown, this, &DataManage::sShowBallAnimation, direct);
    connect(m_requests.get(), &DownloadRequests::largeDownloadTip, this, &DataManage::sShowLargeDownloadTip, direct);
    connect(m_batch.get(), &BatchDownloads::itemInserted, this, &DataManage::sInsertLibraryItem, direct);
    connect(m_batch.get(), &BatchDownloads::newItemCount, this, &DataManage::sBatchNewItemCount, direct);
    connect(m_batch.get(), &BatchDownloads::ballShown, this, &DataManage::sShowBallAnimation, direct);
    // One archived event fans out into four announcements through announceArchived, while a failed
    // archive only refreshes the item.
    connect(m_archive.get(), &DownloadArchive::archived, this, &DataManage::announceArchived, direct);
    connect(m_archive.get(), &DownloadArchive::failed, this, &DataManage::sUpdateLibraryItem, direct);
    connect(m_library.get(), &LibraryRecords::itemRemoved, this, &DataManage::sRemoveLibraryItem, direct);
    connect(m_library.get(), &LibraryRecords::itemsRemoved, this, &DataManage::sRemoveLibraryItems, direct);

    // Left without a parent so it can be moved to the reader thread; it is freed by deleteLater
    // once that thread finishes.
    auto *reader = new LibraryData;
    reader->moveToThread(m_libraryDataThread.get());
    connect(m_libraryDataThread.get(), &QThread::finished, reader, &QObject::deleteLater);
    // The reader lives on another thread, so these automatic connections are queued both ways.
    // Requests run on the reader thread in the order they were emitted, and answers come back to
    // this object's thread.
    connect(this, &DataManage::sLibraryDataInit, reader, &LibraryData::doInit);
    connect(reader, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetAllLibrary, reader, &LibraryData::doLibraryGet);
    connect(reader, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    connect(this, &DataManage::sLibraryDataGetDownloaded, reader, &LibraryData::doDownloadedGet);
    // Queued, so doInit runs on the reader thread before any later library request sent the same
    // way.
    emit sLibraryDataInit();

    Brelvox *engine = Brelvox::Instance();
    // The engine emits these on its own threads, so these automatic connections deliver them
    // queued on this object's thread, one at a time.
    connect(engine, &Brelvox::sDownloading, this, &DataManage::onSDownloading);
    connect(engine, &Brelvox::sDownloadBegin, this, &DataManage::onSDownloadBegin);
    connect(engine, &Brelvox::sDownloadDone, this, &DataManage::onSDownloadDone);
    connect(engine, &Brelvox::sDownloadOperateState, this, &DataManage::onSDownloadOperateState);
    connect(engine, &Brelvox::sConvertProgress, this, &DataManage::onlinkConvertProgress);
    connect(engine, &Brelvox::sReparseDownloadItem, this, &DataManage::onReparseDownloadItem);
    // Forwarded signal to signal, so the hub's listeners hear the engine's request directly.
    connect(engine, &Brelvox::sReparseAllItems, this, &DataManage::sReparseAllItems);

    // Set last, because the batch loop keeps running only while this is nonzero.
    m_running = 1;
}

// Teardown order matters. The reader thread shuts down first, then the batch loop is stopped and
// its part destroyed, then pending archive records are written and the row writer is drained. The
// remaining parts are then destroyed by their unique_ptrs in reverse declaration order.
DataManage::~DataManage()
{
    // The reader goes with its thread's last events.
    m_libraryDataThread.reset();
    qCDebug(lcAppEngine) << "delete DataManage";
    // The batch loop ends at its next check once the hub stops running; the batch thread then quits and is joined.
    m_running = 0;
    m_batch.reset();
    threadStop();
    // Archive jobs may still be moving files; their finishing steps can no longer reach the GUI thread's event
    // loop, so the records are written here, before the row writer finishes and goes.
    m_archive->finishWithoutAnnouncing();
    m_writer->waitForWrites(-1);
}

// The views hear these in this order: the archive notice, then completion, then the analytics
// event, and finally a plain item refresh.
void DataManage::announceArchived(const LibraryItemPtr &item)
{
    emit sArchivesLibraryItem(item);
    emit sDownloadComplete(item);
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_success"));
    emit sUpdateLibraryItem(item);
}

// ---- Items and call ids ----------------------------------------------------------------------------------------

LibraryItemPtr DataManage::getLibraryItemPtr(int fileId, bool memoryOnly)
{
    return m_library->record(fileId, memoryOnly);
}

void DataManage::saveParseItemInfo(int parseCallId, LibraryItemPtr item)
{
    m_items->addParseCall(parseCallId, item);
}

LibraryItemPtr DataManage::getLibraryItemPtrByCallbackId(int callbackId)
{
    return m_items->byCallId(callbackId);
}

// ---- Engine callbacks ------------------------------------------------------------------------------------------

void DataManage::onSDownloading(int callbackId,
    int threadbits,
    int threadIdx,
    qint64 totoalSize,
    qint64 threadBlocksize,
    qint64 downloadedSize,
    int downloadSpeed)
{
    // A report for a call id with no item is dropped.
    const LibraryItemPtr item = m_items->byCallId(callbackId);
    if (!item) {
        return;
    }
    // A progress report means the transfer is running, so the stored status becomes 200 whatever
    // the begin report carried, a 206 included.
    item->setHttpCode(200);
    item->setThreadNumber(threadbits);
    item->progressState = PROGRESS_DOWNLOADING;
    item->setDownloadedTotalSize(totoalSize);
    // A thread index of -1 carries the whole download's totals and speed; any other index updates
    // only that thread's block and bytes. E.g. index 2 with block 4096 and 1024 done sets thread 2
    // and leaves the overall downloaded size and speed as they were.
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setDownloadSpeed(downloadSpeed);
    } else {
        item->setThreadBlockAndDownloadSize(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = m_items->byCallId(callbackId);
    if (!item) {
        return;
    }
    // The item gets one automatic reparse: a 403, or a stored status from 1 to 199, sends it back
    // to parsing unless it was already retried. E.g. a first 403 reparses and returns, while a
    // second 403 on the same item falls through to the failure branch with code 403.
    const int stored = item->getHttpCode();
    if ((httpCode == 403 || (stored >= 1 && stored <= 199)) && !item->isAutoRetryParsed()) {
        qCInfo(lcAppEngine) << "[Auto retry parse] http 403, file" << item->fileId;
        item->setAutoRetryParsed();
        m_requests->reparse(item);
        return;
    }
    item->httpLive = isHttpLive;
    // Only 200 and 206 count as a started transfer; e.g. 304 or 0 ends the download as failed.
    if (httpCode != 200 && httpCode != 206) {
        // A transfer that could not start (an HTTP error, a refused connection, a file that cannot be written) is
        // the download's end; a second report of the same end changes nothing.
        if (m_writer->markFailed(item, httpCode)) {
            emit sUpdateLibraryItem(item);
        }
        // On failure the reported size is still stored in the database, though the item in memory
        // keeps its old size.
        if (totoalSize > 0) {
            const int fileId = item->fileId;
            m_writer->write([fileId, totoalSize] { Database::Instance()->libraryUpdateFileSize(fileId, totoalSize); });
        }
        return;
    }
    // A good start clears any failure left from an earlier attempt before the new state is set.
    m_writer->clearFailure(item);
    item->setHttpCode(httpCode);
    item->progressState = PROGRESS_DOWNLOADING;
    if (totoalSize > 0) {
        // For a non-live HLS video with a known size not yet reached, the reported size is
        // ignored. E.g. with filesize 500 and 100 downloaded, a report of 20 keeps 500. Once 500
        // is reached, or for a live stream, the report replaces both sizes.
        const bool keepHlsSize = item->isM3u8() && item->isVideo() && !item->httpLive && item->filesize != 0
            && item->getDownloadedSize() < item->filesize;
        if (!keepHlsSize) {
            item->filesize = totoalSize;
            item->downloadedTotalSize = totoalSize;
        }
    }
    emit sUpdateLibraryItem(item);
    // The database write is queued on the row writer after the views have been told, so it never
    // delays the announcement.
    if (totoalSize > 0) {
        const int fileId = item->fileId;
        m_writer->write([fileId, totoalSize] { Database::Instance()->libraryUpdateFileSize(fileId, totoalSize); });
    }
}

void DataManage::onSDownloadDone(int callbackId, int threadIdx)
{
    // Only the whole download's done report (thread -1) finishes the item; per-thread reports are
    // ignored.
    if (threadIdx != -1) {
        return;
    }
    const LibraryItemPtr item = m_items->takeDownloadCall(callbackId);
    if (!item) {
        return;
    }
    // A done report after the download's failure changes nothing: it stays failed, and is not announced again.
    const bool failedBefore = item->getProgressState() & PROGRESS_FAILED;
    m_archive->archive(item->fileId);
    if (!failedBefore) {
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::onSDownloadOperateState(int callbackId, int operatecode, int failureCode)
{
    const LibraryItemPtr item = m_items->byCallId(callbackId);
    if (!item) {
        return;
    }
    if (operatecode == PROGRESS_FAILED) {
        // The download's end. Without a code of its own, a transfer that failed after a good start carries the
        // engine's download error rather than the status it began with.
        const int code = failureCode != 0 ? failureCode : (item->isOk() ? kDownloadErrorCode : item->getHttpCode());
        // E.g. failureCode 12 gives 12. failureCode 0 gives 3007 when isOk() is true, or else the
        // stored code such as 404. markFailed tells whether the item changed, and only then is it
        // announced, so repeated failure reports stay silent.
        if (m_writer->markFailed(item, code)) {
            emit sUpdateLibraryItem(item);
        }
        return;
    }
    // A pause on a live stream is ignored and its state left as it was. Any other pause ORs a
    // second flag onto PROGRESS_PAUSED: conversion-paused for music, merge-paused otherwise.
    if (operatecode == PROGRESS_PAUSED) {
        if (item->httpLive) {
            return;
        }
        operatecode |= item->isDownloadingMusic() ? PROGRESS_CONVERSION_PAUSED : PROGRESS_MERGE_PAUSED;
    }
    // The operate code replaces the whole progress state, not just some bits.
    item->progressState = operatecode;
    emit sUpdateLibraryItem(item);
}

void DataManage::onlinkConvertProgress(int callbackId, int filetype, int progress)
{
    const LibraryItemPtr item = m_items->byCallId(callbackId);
    if (!item) {
        return;
    }
    // Only bit 0 of the file type is read: e.g. 3 or 1 means music conversion, 2 or 0 means video
    // merging.
    item->progressState = (filetype & 1) ? PROGRESS_CONVERTING_MUSIC : PROGRESS_MERGING_VIDEO;
    item->setConvertProgress(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    // Looks the record up with memoryOnly false and sends it down the same reparse path as
    // reparseDownloadItem.
    m_requests->reparse(m_library->record(fileId, false));
}

// ---- Failed parses ---------------------------------------------------------------------------------------------

void DataManage::removeParseItemInfo(int parseCallId)
{
    const LibraryItemPtr item = m_items->takeParseCall(parseCallId);
    if (item) {
        item->resetParseCallbackId(-1);
    }
}

// Finds the item by parse call id, resets its parse callback id and marks it failed with status,
// announcing only when markFailed reports a change. The middle argument is unused.
void DataManage::batchParseError(int parseCallId, int ignored, int status)
{
    Q_UNUSED(ignored)
    const LibraryItemPtr item = m_items->byCallId(parseCallId);
    if (!item) {
        return;
    }
    item->resetParseCallbackId(-1);
    if (m_writer->markFailed(item, status)) {
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::batchParseErrorByFileId(int fileId, int code)
{
    const LibraryItemPtr item = m_library->record(fileId, false);
    if (!item) {
        return;
    }
    item->resetParseCallbackId(-1);
    if (m_writer->markFailed(item, code)) {
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::batchParseErrorByFileId(int fileId, int code, const QString &redirectUrl)
{
    const LibraryItemPtr item = m_library->record(fileId, false);
    if (!item) {
        return;
    }
    item->resetParseCallbackId(-1);
    if (m_writer->markFailed(item, code)) {
        // The redirect URL is kept only when this call newly fails the item; an item that had
        // already failed keeps its old one.
        item->redirectUrl = redirectUrl;
        emit sUpdateLibraryItem(item);
    }
}

// ---- Handed on to the parts --------------------------------------------------------------------------------------

void DataManage::download(const QJsonObject &request, bool answerFlag)
{
    m_requests->download(request, answerFlag);
}

void DataManage::downloadItem(LibraryItemPtr item)
{
    m_requests->downloadItem(item);
}

void DataManage::useCurrentLocation(const LibraryItemPtr &item)
{
    StoragePath *paths = StoragePath::Instance();
    // Made first: a save folder that cannot be made is replaced by one that can.
    paths->path(false);
    const int id = paths->locationId(QString());
    // Nothing changes for a null item, a negative location id, or an item already in that
    // location.
    if (!item || id < 0 || item->locationId == id) {
        return;
    }
    qCInfo(lcAppEngine) << "file" << item->fileId << "moves from location" << item->locationId << "to" << id;
    item->locationId = id;
    const int fileId = item->fileId;
    // Queued on the row writer, while the item in memory changes at once.
    m_writer->write([fileId, id] { Database::Instance()->libraryUpdateLocationId(fileId, id); });
}

LibraryItemPtr DataManage::insertLibraryWithSnapshot(const QString &snapshot,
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
    return m_requests->insertLibraryWithSnapshot(snapshot,
        favicon,
        quality,
        has_cc,
        hideSnapshot,
        title,
        filesize,
        duration,
        downloadUrl,
        sourceUrl,
        ext,
        saveLocation,
        kind,
        is_batch,
        meta,
        counted,
        playlistHead);
}

QString DataManage::downloadImage(const QString &folder, const QString &name, const QString &ext, const QString &link)
{
    return DownloadRequests::downloadImage(folder, name, ext, link);
}

bool DataManage::updateLibrary(int fileId,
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
    const QString &meta)
{
    // Written straight to the database on the calling thread, not queued on the row writer like
    // the engine-driven updates.
    return Database::Instance()->libraryUpdate(
        fileId, duration, downloadUrl, title, filesize, snapshot, favicon, quality, has_cc, kind, show_snapshot, meta);
}

int DataManage::transQualityStrToNum(const QString &quality)
{
    return DownloadRules::transQualityStrToNum(quality);
}

int DataManage::transVideoQualityStrToNum(const QString &quality)
{
    return DownloadRules::transVideoQualityStrToNum(quality);
}

QString DataManage::createPlaylistSaveDir(const QJsonObject &entry, const QString &folder)
{
    // The folder argument is ignored; the directory comes from the entry alone.
    Q_UNUSED(folder)
    return DownloadRules::createPlaylistSaveDir(entry);
}

QString DataManage::acceptedSaveFolder(const QString &requested)
{
    return DownloadRules::acceptedSaveFolder(requested);
}

QString DataManage::acceptedExtension(const QString &requested, const QString &fallback)
{
    return DownloadRules::acceptedExtension(requested, fallback);
}

void DataManage::getDownloadRecordData(const QString &quality)
{
    m_records->post(quality);
}

void DataManage::getBatchDownloadRecordData(const QStringList &qualities)
{
    m_records->postBatch(qualities);
}

LibraryItemPtr DataManage::archivesLibrary(int fileId)
{
    // Starts archiving the file and returns what the archive part gives back; onSDownloadDone
    // makes the same call but ignores the result.
    return m_archive->archive(fileId);
}

LibraryItemPtr DataManage::insertLibraryImage(const QString &path,
    const QString &favicon,
    const QString &title,
    const QString &downloadUrl,
    const QString &sourceUrl,
    const QString &format,
    const QString &saveLocation,
    const QString &relativePath)
{
    return DownloadArchive::insertImage(
        path, favicon, title, downloadUrl, sourceUrl, format, saveLocation, relativePath);
}

QString DataManage::archiveRelativePath(int kind, const QString &format, const QString &title, const QString &head)
{
    return ArchiveJob::relativePathFor(kind, format, title, head);
}

bool DataManage::isArchiving() const
{
    return m_archive->isArchiving();
}

bool DataManage::hasFinishedFile(const LibraryItemPtr &item)
{
    return DownloadArchive::hasFinishedFile(item);
}

bool DataManage::waitForDatabaseWrites(int msecs)
{
    return m_writer->waitForWrites(msecs);
}

void DataManage::removeLibrary(LibraryItemPtr item)
{
    m_library->removeLibrary(item);
}

void DataManage::removeLibrary(int fileId)
{
    m_library->removeLibrary(fileId);
}

void DataManage::removeLibraryItems(const QVector<int> &fileIds, bool oneByOne)
{
    m_library->removeLibraryItems(fileIds, oneByOne);
}

void DataManage::removeDownloadingLibrarys(const QVector<int> &fileIds)
{
    m_library->removeDownloadingLibrarys(fileIds);
}

void DataManage::cancelDownload(const LibraryItemPtr &item)
{
    m_requests->cancel(item);
}

void DataManage::downloadPause(LibraryItemPtr item)
{
    m_requests->pause(item);
}

void DataManage::downloadBeforeParse(LibraryItemPtr item)
{
    m_requests->downloadBeforeParse(item);
}

void DataManage::reparseDownloadItem(LibraryItemPtr item)
{
    m_requests->reparse(item);
}

void DataManage::bulkDownloadWarning()
{
    m_requests->bulkDownloadWarning();
}

void DataManage::setRemoveMusicHook(std::function<void(int)> hook)
{
    LibraryRecords::setRemoveMusicHook(std::move(hook));
}

void DataManage::setPlaylistLoaderHook(std::function<void(const LibraryItemPtr &)> hook)
{
    DownloadRequests::setPlaylistLoaderHook(std::move(hook));
}

bool DataManage::removeEmptyListFolder(const QString &folder)
{
    return LibraryFolders::removeEmptyListFolder(folder);
}

// ---- Library loading and queries -----------------------------------------------------------------------------

void DataManage::allLibrarys()
{
    // Sent to the reader thread; the rows come back newest file id first through
    // onLibraryData_GetAllLibraryCallback.
    emit sLibraryDataGetAllLibrary(Database::libraryVisibleRowSelect() + QStringLiteral(" ORDER BY fileId DESC"));
}

void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    // The finished-records map is filled from the same answer, so the GUI thread never runs the query itself.
    m_library->setLoadedRecords(vec);
    emit sAllLibraryData(vec);
    // The views have taken the unfinished items by now, so an item archived here leaves the downloading list.
    m_archive->removeStaleNotes(vec);
    // Archiving runs last, after the views have the list and the stale notes are gone.
    m_archive->archiveFinished(vec);
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> vec)
{
    m_library->removeInvalidFiles(vec);
}

QMap<int, LibraryItemPtr> DataManage::getDownloadedItems(bool memoryOnly)
{
    return m_library->getDownloadedItems(memoryOnly);
}

void DataManage::removeInvalidFiles(const QVector<LibraryItemPtr> &records)
{
    m_library->removeInvalidFiles(records);
}

void DataManage::insertDownloadedItem(LibraryItemPtr item)
{
    m_library->insertDownloadedItem(item);
}

// A null item is ignored; otherwise this is removal by its file id.
void DataManage::removeDownloadedItem(LibraryItemPtr item)
{
    if (item) {
        m_library->removeDownloadedItem(item->fileId);
    }
}

void DataManage::removeDownloadedItem(int fileId)
{
    m_library->removeDownloadedItem(fileId);
}

bool DataManage::isFilesDownloaded(const QString &url, const QString &format)
{
    return m_library->isFilesDownloaded(url, format);
}

bool DataManage::isFilesDownloading()
{
    return m_items->anyRunning();
}

void DataManage::saveDownloadingLibraryItem(LibraryItemPtr item)
{
    if (item) {
        m_items->addUnfinished(item);
    }
}

void DataManage::changeFileState(int fileId, FILE_STATE state)
{
    // Written synchronously to the database before listeners hear of the change, so they can read
    // it back at once.
    Database::Instance()->libraryChangeFileState(fileId, state);
    emit sChangeFileState(fileId, state);
}

void DataManage::viewSourceLink(int fileId)
{
    const QString link = LibraryRecords::sourceLink(fileId);
    // Only a null link is skipped; an empty but non-null link still goes out.
    if (!link.isNull()) {
        emit sViewSourceLink(link, false);
    }
}

void DataManage::browseUrl(const QString &url)
{
    // Uses the same signal as viewSourceLink, with the flag also false.
    emit sViewSourceLink(url, false);
}

void DataManage::browseAdultPage()
{
    emit sBrowseAdultPage();
}

void DataManage::copySourceLink(int fileId)
{
    const QString link = LibraryRecords::sourceLink(fileId);
    if (!link.isNull()) {
        clipboard_set_text(link);
    }
}

// ---- Batch downloads -------------------------------------------------------------------------------------------

void DataManage::batchDownload(const QJsonObject &request, bool showBall)
{
    m_batch->batchDownload(request, showBall);
}

void DataManage::setBatchDownloadState(bool stop)
{
    m_batch->setBatchDownloadState(stop);
}

bool DataManage::isBatchIdle()
{
    return m_batch->isBatchIdle();
}

void DataManage::setBatchInterval(int ms)
{
    m_batch->setBatchInterval(ms);
}

void DataManage::threadCallbackFunc()
{
    m_batch->threadCallbackFunc();
}

int DataManage::getPrepareItemSize()
{
    return m_batch->getPrepareItemSize();
}

int DataManage::getBatchinfoQueueSize()
{
    return m_batch->getBatchinfoQueueSize();
}

void DataManage::cleanDownloadingCache()
{
    m_batch->cleanDownloadingCache();
}

void DataManage::cleanBatchQueue()
{
    m_batch->cleanBatchQueue();
}

void DataManage::cleanAllUnlock()
{
    m_batch->cleanAllUnlock();
}

LibraryItemPtr DataManage::virtualDownlaod(const QString &url, bool showBall, QPoint point)
{
    return m_requests->virtualDownload(url, showBall, point);
}

void DataManage::remoVevirtualLibraryItem(const LibraryItemPtr &item)
{
    // Only announces; removing the item from views and storage is up to the listeners.
    emit sRemoVevirtualLibraryItem(item);
}

// ---- Subtitle downloads by file id -----------------------------------------------------------------------------

void DataManage::saveSubtitleItem(int fileId, int callId)
{
    // Filed by file id, not by call id as download and parse calls are.
    m_items->addSubtitleCall(fileId, callId);
}

int DataManage::getSubtitleItem(int fileId)
{
    return m_items->subtitleCall(fileId);
}

void DataManage::removeSubtitleItem(int fileId)
{
    m_items->removeSubtitleCall(fileId);
}
