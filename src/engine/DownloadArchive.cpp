#include "engine/DownloadArchive.h"

#include "common/JsonHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "engine/ArchiveJob.h"
#include "engine/DownloadItems.h"
#include "engine/DownloadRules.h"
#include "engine/EngineLog.h"
#include "engine/LibraryFolders.h"
#include "engine/LibraryRowWriter.h"
#include "engine/SubtitleDownloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSet>
#include <QSysInfo>

namespace
{
// The status shown for a download whose file is missing or could not be moved: the engine's file error.
constexpr int kFileErrorCode = 98;
// The status of a download that could not be filed because the save folder's disk is full: the engine's code for
// a write that found its disk full, so the row reads the same whether the disk filled while downloading or filing.
constexpr int kDiskFullCode = 23;

// The extension a finished file of this kind gets when its item names none that may stand in a file name.
QString defaultExtension(int kind, const QString &format)
{
    switch (kind) {
    case FILE_MUSIC:
        return QStringLiteral("mp3");
    case FILE_SUBTITLES:
        return format.compare(QLatin1String("lrc"), Qt::CaseInsensitive) == 0 ? QStringLiteral("lrc")
                                                                              : QStringLiteral("vtt");
    case FILE_IMAGE:
        return QStringLiteral("jpg");
    default:
        return QStringLiteral("mp4");
    }
}
} // namespace

DownloadArchive::DownloadArchive(DownloadItems &items, LibraryRowWriter &writer)
    : m_items(items)
    , m_writer(writer)
{
}

DownloadArchive::~DownloadArchive()
{
    finishWithoutAnnouncing();
}

void DownloadArchive::finishWithoutAnnouncing()
{
    // Jobs touch only their own copies; waiting lets a file that is being moved arrive in one piece. The records
    // are written here, or the next start would find them unfinished, pointing at a file that has moved.
    m_tasks.waitForDone();
    finishJobs(false);
}

LibraryItemPtr DownloadArchive::archive(int fileId)
{
    const LibraryItemPtr item = m_items.unfinished(fileId);
    if (!item || !item->isDownloading() || m_archiving.contains(fileId)) {
        return item;
    }
    const int kind = item->medialocation & ~(FILE_DOWNLOADING | FILE_M3U8 | FILE_MPD);
    if (kind != FILE_MUSIC && kind != FILE_VIDEO && kind != FILE_SUBTITLES && kind != FILE_IMAGE) {
        return item;
    }
    // Only a download that ended well becomes a library file; anything else stays in the downloading list as failed.
    // A download that an interrupted filing had put into its place already is only recorded.
    const QFileInfo file(item->path);
    const bool whole = (file.isFile() && file.size() > 0)
        || (LibraryFolders::isDownloadingFile(item->path) && ArchiveJob::hasFiledCopy(item->path));
    if ((item->getProgressState() & PROGRESS_FAILED) || !whole) {
        qCWarning(lcAppEngine) << "file" << fileId << "ended without a usable file; not archived";
        m_writer.markFailed(item, kFileErrorCode);
        return item;
    }
    qCDebug(lcAppEngine) << "archivesLibrary" << fileId;
    qCDebug(lcAppEngine) << "[ArchiveLibrary] before arch,library:" << item->path;
    start(item, kind);
    return item;
}

void DownloadArchive::start(const LibraryItemPtr &item, int kind)
{
    QString folder = StoragePath::Instance()->getLocation(item->locationId);
    if (!mkpath_dir(folder)) {
        folder = StoragePath::defaultDownloadedPath();
        const int id = StoragePath::Instance()->useLocationAndGetId(folder);
        item->locationId = id;
        const int fileId = item->fileId;
        m_writer.write([fileId, id] { Database::Instance()->libraryUpdateLocationId(fileId, id); });
        mkpath_dir(folder);
    }

    ArchiveJob job;
    job.fileId = item->fileId;
    job.sourcePath = item->path;
    job.folder = folder;
    job.kind = kind;
    job.title = item->title;
    job.head = item->playlist_head;
    // The extension becomes part of a path: one that is no plain extension must not lead the file elsewhere.
    job.format = DownloadRules::acceptedExtension(item->format, defaultExtension(kind, item->format));
    job.audioKbps = item->quality;
    job.cover = item->snapshot.trimmed();
    job.meta = item->meta;
    if (AppInfo::Instance()->appName() == QLatin1String("Quadrove")) {
        job.tagging = ArchiveJob::Tagging::Engine;
    } else if (!QSysInfo::prettyProductName().contains(QLatin1String("10.15"))) {
        job.tagging = ArchiveJob::Tagging::Ffmpeg;
    }

    m_archiving.insert(item->fileId, job.cancelled);
    // Reading, converting, tagging and moving wait for ffprobe and ffmpeg: a worker does the file work, the GUI
    // thread the rest. Jobs run side by side on the pool.
    m_tasks.start([this, item, job]() mutable {
        job.run();
        {
            QMutexLocker locker(&m_archivedMutex);
            m_archived.append([this, item, job](bool announce) { finishJob(item, job, announce); });
        }
        QMetaObject::invokeMethod(
            this, [this] { finishJobs(true); }, Qt::QueuedConnection);
    });
}

void DownloadArchive::finishJobs(bool announce)
{
    QList<std::function<void(bool)>> finishing;
    {
        QMutexLocker locker(&m_archivedMutex);
        finishing.swap(m_archived);
    }
    for (const auto &finish : qAsConst(finishing)) {
        finish(announce);
    }
}

bool DownloadArchive::hasFinishedFile(const LibraryItemPtr &item)
{
    if (!item || !item->isDownloading()) {
        return false;
    }
    // Killed while filing it, the program had moved the file into its place before the record said so.
    if (LibraryFolders::isDownloadingFile(item->path) && ArchiveJob::hasFiledCopy(item->path)) {
        return true;
    }
    const QFileInfo file(item->path);
    if (!file.isFile() || file.size() <= 0) {
        return false;
    }
    // A running, paused or failed download keeps its data in a part file beside the save path (an older engine kept
    // a paused one under the save path itself, beside its range map); only a finished or stopped one takes the
    // save path alone.
    if (QFileInfo::exists(item->path + QStringLiteral(".part"))
        || QFileInfo::exists(item->path + QStringLiteral(".bxmap"))) {
        return false;
    }
    // Only the engine's own output is moved into the library: a record may name any path.
    return LibraryFolders::isDownloadingFile(item->path);
}

void DownloadArchive::archiveFinished(const QVector<LibraryItemPtr> &records)
{
    for (const LibraryItemPtr &item : records) {
        if (!hasFinishedFile(item)) {
            continue;
        }
        qCInfo(lcAppEngine) << "file" << item->fileId << "was downloaded before the last quit; archiving it";
        m_items.addUnfinishedIfAbsent(item);
        // A failure stored with it was the archiving's own (the file could not be moved): it is tried again.
        m_writer.clearFailure(item);
        item->setHttpCode(200);
        item->progressState = 0;
        archive(item->fileId);
    }
}

void DownloadArchive::removeStaleNotes(const QVector<LibraryItemPtr> &records)
{
    const QDir downloading(StoragePath::defaultDownloadingPath());
    const QStringList notes = downloading.entryList(
        {QLatin1Char('*') + ArchiveJob::notePath(QString())}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    if (notes.isEmpty()) {
        return;
    }
    QSet<QString> kept;
    for (const LibraryItemPtr &item : records) {
        if (item->isDownloading()) {
            kept << QFileInfo(item->path).fileName();
        }
    }
    for (auto it = m_archiving.cbegin(); it != m_archiving.cend(); ++it) {
        const LibraryItemPtr item = m_items.unfinished(it.key());
        if (item) {
            kept << QFileInfo(item->path).fileName();
        }
    }
    for (const QString &note : notes) {
        const QString source = note.left(note.size() - ArchiveJob::notePath(QString()).size());
        if (!kept.contains(source)) {
            ArchiveJob::removeNote(downloading.filePath(source));
        }
    }
}

void DownloadArchive::cancel(const LibraryItemPtr &item)
{
    const auto cancelled = m_archiving.value(item->fileId);
    if (cancelled) {
        // The job moves nothing from now on; finishJob deletes what it moved before it saw the mark.
        cancelled->store(true);
    }
}

void DownloadArchive::finishJob(const LibraryItemPtr &item, const ArchiveJob &job, bool announce)
{
    m_archiving.remove(item->fileId);
    if (job.cancelled->load()) {
        // The item was removed meanwhile: its file goes too, and the removed record is not announced again.
        if (job.moved) {
            QFile::remove(job.destination);
            LibraryFolders::removeEmptyListFolder(QFileInfo(job.destination).absolutePath());
        }
        if (LibraryFolders::isDownloadingFile(job.sourcePath)) {
            QFile::remove(job.sourcePath);
            ArchiveJob::removeNote(job.sourcePath);
        }
        return;
    }
    if (!job.moved) {
        // The file stays where it is and the record keeps pointing at it, so nothing is lost; the row shows failed.
        if (m_writer.markFailed(item, job.diskFull ? kDiskFullCode : kFileErrorCode) && announce) {
            emit failed(item);
        }
        return;
    }
    if (job.durationSeconds > 0) {
        item->duration = format_duration_string(job.durationSeconds);
    }
    if (job.size > 0) {
        item->filesize = job.size;
        item->downloadedTotalSize = job.size;
    }
    const bool formatChanged = item->format != job.format;
    item->format = job.format;
    item->medialocation = job.kind;
    item->relativepath = job.name;
    item->path = job.destination;
    if (item->has_cc > 0) {
        SubtitleDownloader::Instance()->renameSubtitles(item->fileId, job.destination);
    }
    const int fileId = item->fileId;
    const qint64 size = item->filesize;
    const int kind = item->medialocation;
    const QString relativePath = item->relativepath;
    const QString duration = item->duration;
    const QString format = item->format;
    const QString source = job.sourcePath;
    m_writer.write([fileId, size, kind, relativePath, duration, format, formatChanged, source] {
        Database *database = Database::Instance();
        if (formatChanged) {
            database->libraryUpdateFormat(fileId, format);
        }
        database->libraryUpdateFileSizeTypeAndRelativePath(fileId, size, kind, relativePath, duration);
        // The filing's note goes once the row in the file says the file is filed; until then it is what tells a
        // start that the file has moved. A row still queued is written first.
        if (database->changeQueuedLibraryRow(fileId, [](LibraryInfoStruct &) {})) {
            database->flushLibraryQueue();
        }
        const LibraryItemPtr row = database->libraryGetByFileId(fileId);
        if (row && !row->isDownloading()) {
            ArchiveJob::reachStep("recorded");
            ArchiveJob::removeNote(source);
        }
    });
    m_items.forget(item);
    item->progressState = 0;
    if (announce) {
        emit archived(item);
    }
}

LibraryItemPtr DownloadArchive::insertImage(const QString &path,
    const QString &favicon,
    const QString &title,
    const QString &downloadUrl,
    const QString &sourceUrl,
    const QString &format,
    const QString &saveLocation,
    const QString &relativePath)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = path;
    item->path = path;
    item->favicon = favicon;
    item->title = title;
    item->downloadUrl = downloadUrl;
    item->sourceUrl = sourceUrl;
    item->format = format;
    item->relativepath = relativePath;
    item->medialocation = FILE_IMAGE;
    item->state = FILE_STATE_NEW;
    const qint64 size = QFileInfo(path).size();
    if (size > 0) {
        item->filesize = size;
        item->downloadedTotalSize = size;
    }
    int locationId = StoragePath::Instance()->locationId(saveLocation);
    if (locationId < 0) {
        locationId = StoragePath::Instance()->saveNewLocationAndGetId(saveLocation);
    }
    item->locationId = locationId;
    // The picture lies straight in the folder it was saved into: removing its record later deletes it there, so
    // that folder joins the library's folders for good.
    Config::Instance()->addPictureFolder(QFileInfo(path).absolutePath() + QLatin1Char('/'));
    item->fileId = Database::Instance()->libraryWithSnapshotInsert(path,
        favicon,
        -1,
        -1,
        0,
        title,
        item->filesize,
        format,
        QString(),
        FILE_IMAGE,
        locationId,
        relativePath,
        QString(),
        downloadUrl,
        sourceUrl,
        0,
        FILE_STATE_NEW,
        QString());
    return item;
}
