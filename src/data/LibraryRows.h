#pragma once

// The library rows of the database file: storing, updating, removing and reading download records. Records are
// named by file id, the insert_time column. A new row waits in the insert queue (LibraryInsertQueue) until the
// insert thread writes it; a write by file id reaches a row that is still waiting there, and a read that must see
// queued rows writes them out first.

#include "data/LibraryItem.h"

#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class DatabaseStatements;
class LibraryInsertQueue;
class QSqlQuery;
class RecordIdQueue;
struct LibraryInfoStruct;

class LibraryRows final
{
public:
    LibraryRows(DatabaseStatements &statements, LibraryInsertQueue &queue, RecordIdQueue &ids);
    LibraryRows(const LibraryRows &) = delete;
    LibraryRows &operator=(const LibraryRows &) = delete;

    void libraryChangeFileState(int fileId, FILE_STATE state);
    // Synchronous insert (imports); returns the new row key, 0 on failure.
    int libraryInsert(const QString &title,
        long long filesize,
        const QString &format,
        const QString &meta,
        int medialocation,
        int locationId,
        const QString &relativepath,
        const QString &duration,
        int quality,
        const QString &downloadUrl,
        const QString &sourceUrl,
        int state);
    // Queues a new row and returns its file id at once; the insert thread writes the row later.
    int libraryWithSnapshotInsert(QString snapshot,
        const QString &favicon,
        int quality,
        int has_cc,
        int hideSnapshot,
        const QString &title,
        long long filesize,
        const QString &format,
        QString meta,
        int medialocation,
        int locationId,
        const QString &relativepath,
        const QString &duration,
        const QString &downloadUrl,
        const QString &sourceUrl,
        int is_batch,
        int state,
        QString playlist_head);
    void libraryUpdateDurationAndDownloadUrl(
        int fileId, const QString &duration, const QString &downloadUrl, int medialocation);
    // False when the statement failed.
    bool libraryUpdate(int fileId,
        const QString &duration,
        const QString &downloadUrl,
        const QString &title,
        long long filesize,
        const QString &snapshot,
        const QString &favicon,
        int quality,
        int has_cc,
        int medialocation,
        int show_snapshot,
        const QString &meta);
    void libraryUpdateFileSizeTypeAndRelativePath(
        int fileId, long long filesize, int medialocation, const QString &relativepath, const QString &duration);
    void libraryUpdateFileSize(int fileId, long long filesize);
    // The extension of a finished file that was filed by what it holds rather than by what was asked for.
    void libraryUpdateFormat(int fileId, const QString &format);
    // The code of the download's final failure; 0 when it is started again.
    void libraryUpdateErrorCode(int fileId, int code);
    void libraryUpdateLocationId(int fileId, int locationId);
    void libraryRemoveFile(int fileId);
    void libraryRemoveDownloading();
    // Marks removed only the rows of these file ids that are still downloading, queued or written.
    void libraryRemoveDownloading(const QVector<int> &fileIds);
    void libraryRemoveFiles(const QVector<int> &fileIds);
    // Record reads: only rows in state 1 or 3 with an existing location; downloadUrl stays in its stored form.
    LibraryItemPtr libraryItemGet(QString sql);
    QVector<LibraryItemPtr> librarysGet(QString sql);
    LibraryItemPtr libraryGetByFileId(int fileId);
    LibraryItemPtr libraryGetByDownloadUrl(const QString &text);
    LibraryItemPtr libraryVideoFileIdGetSubtitles(int videoFileId);
    LibraryItemPtr libraryGetBySourceUrl(const QString &url);
    QVector<int> librarySearchIdsByType(const QString &text, int type);
    QVector<LibraryItemPtr> librarySearchItemsByTitleAndType(const QString &text, int type);
    QVector<int> librarySearchFileIdsByTitleAndType(const QString &text);
    int librarysCount(QString sql);
    QVector<QString> getFilePathsByFileIds(const QVector<int> &fileIds);
    void playlistFileStatePlayed(int playlistId);
    LibraryItemPtr queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query);
    // The columns and condition every record read starts from.
    static QString libraryVisibleRowSelect();

private:
    // Record reads with bound values; both hold the library read lock for the whole read.
    LibraryItemPtr libraryItemGetBound(const QString &sql, const QVariantList &values);
    QVector<LibraryItemPtr> librarysGetBound(const QString &sql, const QVariantList &values);
    QVector<int> libraryIdsBound(const QString &sql, const QVariantList &values);
    // Marks the rows of these file ids removed inside the caller's transaction.
    bool libraryRemoveFilesInTransaction(const QVector<int> &fileIds);

    bool changeQueuedLibraryRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change);
    int changeQueuedLibraryRows(const std::function<bool(LibraryInfoStruct &)> &change);

    DatabaseStatements &m_statements;
    LibraryInsertQueue &m_queue;
    RecordIdQueue &m_ids;
    // Held for the whole of each record read.
    QMutex m_libraryReadLock;
};
