#include "engine/DataManage.h"

#include "common/ProcessObject.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/LibraryData.h"
#include "engine/Brelvox.h"
#include "engine/EngineLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QThread>

namespace
{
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
    g_instance.set(new DataManage(nullptr));
}

void DataManage::destroyInstance()
{
    delete g_instance.take();
}

DataManage::DataManage(QObject *parent)
    : QObject(parent)
    , m_libraryDataThread(startOwnedThread(QStringLiteral("library reader")))
    , m_networkManager(new QNetworkAccessManager(this))
    , m_databaseThread(startOwnedThread(QStringLiteral("library writes")))
    , m_databaseReceiver(std::make_unique<QObject>())
{
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<FILE_STATE>("FILE_STATE");
    Database::Instance();
    // One thread keeps the writes in order and keeps its database connection for the whole run.
    m_databaseReceiver->moveToThread(m_databaseThread.get());
    // The running downloads keep their temporary files here.
    StoragePath::defaultDownloadingPath();

    auto *reader = new LibraryData;
    reader->moveToThread(m_libraryDataThread.get());
    connect(m_libraryDataThread.get(), &QThread::finished, reader, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, reader, &LibraryData::doInit);
    connect(reader, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetAllLibrary, reader, &LibraryData::doLibraryGet);
    connect(reader, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    connect(this, &DataManage::sLibraryDataGetDownloaded, reader, &LibraryData::doDownloadedGet);
    emit sLibraryDataInit();

    Brelvox *engine = Brelvox::Instance();
    connect(engine, &Brelvox::sDownloading, this, &DataManage::onSDownloading);
    connect(engine, &Brelvox::sDownloadBegin, this, &DataManage::onSDownloadBegin);
    connect(engine, &Brelvox::sDownloadDone, this, &DataManage::onSDownloadDone);
    connect(engine, &Brelvox::sDownloadOperateState, this, &DataManage::onSDownloadOperateState);
    connect(engine, &Brelvox::sConvertProgress, this, &DataManage::onlinkConvertProgress);
    connect(engine, &Brelvox::sReparseDownloadItem, this, &DataManage::onReparseDownloadItem);
    connect(engine, &Brelvox::sReparseAllItems, this, &DataManage::sReparseAllItems);

    m_running = 1;
}

DataManage::~DataManage()
{
    // The reader goes with its thread's last events.
    m_libraryDataThread.reset();
    qCDebug(lcAppEngine) << "delete DataManage";
    // The batch loop ends at its next check once the hub stops running; the batch thread then quits and is joined.
    m_running = 0;
    m_batchEnding = true;
    cleanAllUnlock();
    m_batchThread.reset();
    m_batchReceiver.reset();
    threadStop();
    // Archive jobs touch only their own copies; waiting lets a file that is being moved arrive in one piece. Their
    // finishing steps can no longer reach the GUI thread's event loop: the records are written here, or the next
    // start would find them unfinished, pointing at a file that has moved.
    m_archiveTasks.waitForDone();
    finishArchives(false);
    waitForDatabaseWrites(-1);
    m_databaseThread.reset();
    m_databaseReceiver.reset();
}

// ---- Items and call ids ----------------------------------------------------------------------------------------

LibraryItemPtr DataManage::getLibraryItemPtr(int fileId, bool memoryOnly)
{
    {
        QMutexLocker locker(&m_mapMutex);
        const LibraryItemPtr item = m_downloadingItemMap.value(fileId);
        if (item || memoryOnly) {
            return item;
        }
    }
    return Database::Instance()->libraryGetByFileId(fileId);
}

void DataManage::saveParseItemInfo(int parseCallId, LibraryItemPtr item)
{
    QMutexLocker locker(&m_mapMutex);
    m_parseCallbackMap.insert(parseCallId, item);
}

LibraryItemPtr DataManage::getLibraryItemPtrByCallbackId(int callbackId)
{
    QMutexLocker locker(&m_mapMutex);
    LibraryItemPtr item = m_downloadCallbackMap.value(callbackId);
    if (!item) {
        item = m_parseCallbackMap.value(callbackId);
    }
    return item;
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
    const LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item) {
        return;
    }
    item->setHttpCode(200);
    item->setThreadNumber(threadbits);
    item->progressState = PROGRESS_DOWNLOADING;
    item->setDownloadedTotalSize(totoalSize);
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
    const LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item) {
        return;
    }
    const int stored = item->getHttpCode();
    if ((httpCode == 403 || (stored >= 1 && stored <= 199)) && !item->isAutoRetryParsed()) {
        qCInfo(lcAppEngine) << "[Auto retry parse] http 403, file" << item->fileId;
        item->setAutoRetryParsed();
        reparseDownloadItem(item);
        return;
    }
    item->httpLive = isHttpLive;
    if (httpCode != 200 && httpCode != 206) {
        // A transfer that could not start (an HTTP error, a refused connection, a file that cannot be written) is
        // the download's end; a second report of the same end changes nothing.
        if (markFailed(item, httpCode)) {
            emit sUpdateLibraryItem(item);
        }
        if (totoalSize > 0) {
            const int fileId = item->fileId;
            writeDatabase([fileId, totoalSize] { Database::Instance()->libraryUpdateFileSize(fileId, totoalSize); });
        }
        return;
    }
    clearFailure(item);
    item->setHttpCode(httpCode);
    item->progressState = PROGRESS_DOWNLOADING;
    if (totoalSize > 0) {
        const bool keepHlsSize = item->isM3u8() && item->isVideo() && !item->httpLive && item->filesize != 0
            && item->getDownloadedSize() < item->filesize;
        if (!keepHlsSize) {
            item->filesize = totoalSize;
            item->downloadedTotalSize = totoalSize;
        }
    }
    emit sUpdateLibraryItem(item);
    if (totoalSize > 0) {
        const int fileId = item->fileId;
        writeDatabase([fileId, totoalSize] { Database::Instance()->libraryUpdateFileSize(fileId, totoalSize); });
    }
}

void DataManage::onSDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1) {
        return;
    }
    LibraryItemPtr item;
    {
        QMutexLocker locker(&m_mapMutex);
        item = m_downloadCallbackMap.take(callbackId);
    }
    if (!item) {
        return;
    }
    // A done report after the download's failure changes nothing: it stays failed, and is not announced again.
    const bool failedBefore = item->getProgressState() & PROGRESS_FAILED;
    archivesLibrary(item->fileId);
    if (!failedBefore) {
        emit sUpdateLibraryItem(item);
    }
}

void DataManage::onSDownloadOperateState(int callbackId, int operatecode, int failureCode)
{
    const LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item) {
        return;
    }
    if (operatecode == PROGRESS_FAILED) {
        // The download's end. Without a code of its own, a transfer that failed after a good start carries the
        // engine's download error rather than the status it began with.
        const int code = failureCode != 0 ? failureCode : (item->isOk() ? kDownloadErrorCode : item->getHttpCode());
        if (markFailed(item, code)) {
            emit sUpdateLibraryItem(item);
        }
        return;
    }
    if (operatecode == PROGRESS_PAUSED) {
        if (item->httpLive) {
            return;
        }
        operatecode |= item->isDownloadingMusic() ? PROGRESS_CONVERSION_PAUSED : PROGRESS_MERGE_PAUSED;
    }
    item->progressState = operatecode;
    emit sUpdateLibraryItem(item);
}

void DataManage::onlinkConvertProgress(int callbackId, int filetype, int progress)
{
    const LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item) {
        return;
    }
    item->progressState = (filetype & 1) ? PROGRESS_CONVERTING_MUSIC : PROGRESS_MERGING_VIDEO;
    item->setConvertProgress(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    reparseDownloadItem(getLibraryItemPtr(fileId, false));
}

// ---- Cancelling and re-parsing ---------------------------------------------------------------------------------

void DataManage::cancelDownload(const LibraryItemPtr &item)
{
    if (!item) {
        return;
    }
    if (item->getCallbackId() >= 0) {
        Brelvox::Instance()->CancelDownoad(item->getCallbackId());
    } else if (item->parseCallbackId >= 0) {
        Brelvox::Instance()->CancelDownoad(item->parseCallbackId);
    }
    QMutexLocker locker(&m_mapMutex);
    m_parseCallbackMap.remove(item->parseCallbackId);
    m_downloadCallbackMap.remove(item->getCallbackId());
    m_downloadingItemMap.remove(item->fileId);
}

namespace
{
// A batch item's source is the page URL followed by the batch fields; the first of them is "quality.
bool isBatchParseText(const QString &url)
{
    return url.indexOf(QLatin1String("\"quality")) >= 1;
}

void subtitleSettings(const LibraryItemPtr &item, QString *format, QString *language)
{
    if (item->has_cc == 1) {
        *format = Config::Instance()->getSettingSubtitleFormat();
        *language = Config::Instance()->getSettingSubtitleLanguage();
    }
}
} // namespace

void DataManage::downloadBeforeParse(LibraryItemPtr item)
{
    if (!item) {
        return;
    }
    const QString url = item->sourceUrl;
    QString subtitleFormat;
    QString subtitleLanguage;
    subtitleSettings(item, &subtitleFormat, &subtitleLanguage);
    int callId = -1;
    if (!isBatchParseText(url)) {
        const QString folder = StoragePath::Instance()->getLocation(item->locationId);
        callId = Brelvox::Instance()->ParseUrl(item->isMusic() ? Brelvox::FileAudio : Brelvox::FileVideo,
            url,
            item->quality,
            subtitleFormat,
            subtitleLanguage,
            folder,
            false,
            QString::number(item->fileId));
    } else {
        callId = Brelvox::Instance()->RequestFromRemoteWwebServer(url + QString::number(item->fileId));
    }
    item->resetParseCallbackId(callId);
    item->progressState = PROGRESS_WAITING_FOR_PARSE | PROGRESS_WAITING;
    {
        QMutexLocker locker(&m_mapMutex);
        m_parseCallbackMap.insert(callId, item);
    }
    emit sInsertLibraryItem(item);
}

void DataManage::reparseDownloadItem(LibraryItemPtr item)
{
    if (!item) {
        return;
    }
    {
        QMutexLocker locker(&m_mapMutex);
        m_downloadCallbackMap.remove(item->getCallbackId());
    }
    QString subtitleFormat;
    QString subtitleLanguage;
    subtitleSettings(item, &subtitleFormat, &subtitleLanguage);
    const QString folder = StoragePath::Instance()->getLocation(item->locationId);
    clearFailure(item);
    item->setDownloadCallbackId(-1);
    item->setDownloadedSize(0);
    item->resetThreadsDownloadedSize();
    item->setHttpCode(200);
    // A batch item's source carries the batch fields after its page URL; the plain parse wants the page alone.
    QString url = item->sourceUrl;
    if (isBatchParseText(url)) {
        url = url.left(url.indexOf(QLatin1String("\"quality")));
    }
    const int callId = Brelvox::Instance()->ParseUrl(item->isMusic() ? Brelvox::FileAudio : Brelvox::FileVideo,
        url,
        item->quality,
        subtitleFormat,
        subtitleLanguage,
        folder,
        false,
        QString::number(item->fileId));
    item->resetParseCallbackId(callId);
    {
        QMutexLocker locker(&m_mapMutex);
        m_parseCallbackMap.insert(callId, item);
    }
    item->progressState = PROGRESS_WAITING;
    emit sUpdateLibraryItem(item);
}

void DataManage::writeDatabase(std::function<void()> write)
{
    {
        QMutexLocker locker(&m_databaseWritesMutex);
        ++m_databaseWritesPending;
    }
    QMetaObject::invokeMethod(
        m_databaseReceiver.get(),
        [this, write = std::move(write)] {
            write();
            QMutexLocker locker(&m_databaseWritesMutex);
            if (--m_databaseWritesPending == 0) {
                m_databaseWritesDone.wakeAll();
            }
        },
        Qt::QueuedConnection);
}

bool DataManage::waitForDatabaseWrites(int msecs)
{
    const QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs));
    QMutexLocker locker(&m_databaseWritesMutex);
    while (m_databaseWritesPending > 0) {
        if (!m_databaseWritesDone.wait(&m_databaseWritesMutex, deadline)) {
            return false;
        }
    }
    return true;
}

bool DataManage::markFailed(const LibraryItemPtr &item, int code)
{
    if (item->getProgressState() & PROGRESS_FAILED) {
        return false;
    }
    item->setHttpCode(code);
    item->progressState = PROGRESS_FAILED;
    qCInfo(lcAppEngine) << "download of file" << item->fileId << "failed with code" << code;
    const int fileId = item->fileId;
    writeDatabase([fileId, code] { Database::Instance()->libraryUpdateErrorCode(fileId, code); });
    return true;
}

void DataManage::clearFailure(const LibraryItemPtr &item)
{
    if (!(item->getProgressState() & PROGRESS_FAILED) && item->isOk()) {
        return;
    }
    const int fileId = item->fileId;
    writeDatabase([fileId] { Database::Instance()->libraryUpdateErrorCode(fileId, 0); });
}

void DataManage::bulkDownloadWarning()
{
    const QString edition = AppInfo::Instance()->appName();
    if (edition == QLatin1String("Pimbly") || edition == QLatin1String("Quadrove")) {
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now - Config::Instance()->getLargeDownloadTipTime() > 86400) {
        Config::Instance()->setLargeDownloadTipTime(now);
        emit sShowLargeDownloadTip(true);
    }
}
