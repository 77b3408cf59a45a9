#pragma once

// Archives finished downloads: measures, tags and moves the engine's file into its save location as a task on the
// global thread pool (ArchiveJob), then, back on the GUI thread, updates the item and its row and announces it. Also
// tells which unfinished file is in fact finished. The GUI thread never waits for a job.

#include "common/PoolTasks.h"
#include "data/LibraryItem.h"

#include <QHash>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class DownloadItems;
class LibraryRowWriter;
struct ArchiveJob;

class DownloadArchive final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadArchive)

public:
    DownloadArchive(DownloadItems &items, LibraryRowWriter &writer);
    ~DownloadArchive() override;

    // Starts archiving the in-memory item of the file id and returns it; null or unchanged when there is nothing to
    // archive. archived() follows once the file is in place.
    LibraryItemPtr archive(int fileId);
    // Archives the items among `records` whose download the engine had finished before the last quit, and records
    // those whose filing was cut short after the file had reached its place.
    void archiveFinished(const QVector<LibraryItemPtr> &records);
    // Removes the filing notes in the downloading folder that belong to no unfinished record among `records` (the
    // whole library) and to no filing under way: left by a program killed after it had written the record.
    void removeStaleNotes(const QVector<LibraryItemPtr> &records);
    // Ends the archiving of a removed item: its job moves nothing more, and what it moved is deleted.
    void cancel(const LibraryItemPtr &item);
    bool isArchiving() const { return !m_archiving.isEmpty(); }
    // Lets the running jobs end and writes their records without announcing anything: the hub's end, when the
    // GUI thread's event loop can no longer run their finishing steps.
    void finishWithoutAnnouncing();

    // The finished record of an image file that already lies at `path`. The folder it lies in is remembered as a
    // picture folder: files lying directly in it are the library's, for removal (LibraryFolders).
    static LibraryItemPtr insertImage(const QString &path,
        const QString &favicon,
        const QString &title,
        const QString &downloadUrl,
        const QString &sourceUrl,
        const QString &format,
        const QString &saveLocation,
        const QString &relativePath);
    // Whether the engine has finished the unfinished item's file: it lies complete under its save path in the
    // running-downloads folder, with no part file or range map beside it; or a filing cut short had moved it into its
    // place before the record said so (ArchiveJob's note).
    static bool hasFinishedFile(const LibraryItemPtr &item);

signals:
    // The item's file is in the library and its record is written.
    void archived(LibraryItemPtr item);
    // The item's file could not be moved: it failed, keeping its file where it was.
    void failed(LibraryItemPtr item);

private:
    void start(const LibraryItemPtr &item, int kind);
    void finishJobs(bool announce);
    void finishJob(const LibraryItemPtr &item, const ArchiveJob &job, bool announce);

    DownloadItems &m_items;
    LibraryRowWriter &m_writer;
    // File ids whose file is being archived, with the cancel mark of their job (GUI thread only).
    QHash<int, std::shared_ptr<std::atomic<bool>>> m_archiving;
    // The finishing steps of jobs whose file work is done, waiting for the GUI thread.
    QMutex m_archivedMutex;
    QList<std::function<void(bool announce)>> m_archived;
    PoolTasks m_tasks;
};
