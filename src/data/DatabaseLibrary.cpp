// The library rows of the facade: each call is LibraryRows's (data/LibraryRows.h).

#include "data/Database.h"

void Database::libraryChangeFileState(int fileId, FILE_STATE state)
{
    // The state goes through exactly as given: the facade adds no check of its own, so any rule on
    // fileId or state belongs to the rows object.
    m_library.libraryChangeFileState(fileId, state);
}

int Database::libraryInsert(const QString &title,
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
    int state)
{
    // The twelve arguments go on in the order received, with quality after duration. Note that
    // libraryWithSnapshotInsert takes quality third, so a caller switching between the two must
    // reorder. The int from m_library is passed back unchanged.
    return m_library.libraryInsert(title,
        filesize,
        format,
        meta,
        medialocation,
        locationId,
        relativepath,
        duration,
        quality,
        downloadUrl,
        sourceUrl,
        state);
}

int Database::libraryWithSnapshotInsert(QString snapshot,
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
    QString playlist_head)
{
    // The eighteen arguments go on in the order received, including the strings taken by value
    // (snapshot, meta, playlist_head). The int from m_library is returned as it came.
    return m_library.libraryWithSnapshotInsert(snapshot,
        favicon,
        quality,
        has_cc,
        hideSnapshot,
        title,
        filesize,
        format,
        meta,
        medialocation,
        locationId,
        relativepath,
        duration,
        downloadUrl,
        sourceUrl,
        is_batch,
        state,
        playlist_head);
}

void Database::libraryUpdateDurationAndDownloadUrl(
    int fileId, const QString &duration, const QString &downloadUrl, int medialocation)
{
    // Only these four values reach the rows call; every other column of the row is left to
    // m_library's statement.
    m_library.libraryUpdateDurationAndDownloadUrl(fileId, duration, downloadUrl, medialocation);
}

bool Database::libraryUpdate(int fileId,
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
    const QString &meta)
{
    // The bool from m_library is the whole result: the facade neither retries nor logs when it is
    // false.
    return m_library.libraryUpdate(fileId,
        duration,
        downloadUrl,
        title,
        filesize,
        snapshot,
        favicon,
        quality,
        has_cc,
        medialocation,
        show_snapshot,
        meta);
}

void Database::libraryUpdateFileSizeTypeAndRelativePath(
    int fileId, long long filesize, int medialocation, const QString &relativepath, const QString &duration)
{
    // The order is fileId, filesize, medialocation, relativepath, duration, matching the rows call
    // one for one.
    m_library.libraryUpdateFileSizeTypeAndRelativePath(fileId, filesize, medialocation, relativepath, duration);
}

void Database::libraryUpdateFileSize(int fileId, long long filesize)
{
    m_library.libraryUpdateFileSize(fileId, filesize);
}

void Database::libraryUpdateFormat(int fileId, const QString &format)
{
    m_library.libraryUpdateFormat(fileId, format);
}

void Database::libraryUpdateErrorCode(int fileId, int code)
{
    m_library.libraryUpdateErrorCode(fileId, code);
}

void Database::libraryUpdateLocationId(int fileId, int locationId)
{
    m_library.libraryUpdateLocationId(fileId, locationId);
}

void Database::libraryRemoveFile(int fileId)
{
    m_library.libraryRemoveFile(fileId);
}

void Database::libraryRemoveDownloading()
{
    // This overload passes no selection at all, so which rows go is decided wholly by m_library;
    // the overload below hands on a list of ids instead.
    m_library.libraryRemoveDownloading();
}

void Database::libraryRemoveDownloading(const QVector<int> &fileIds)
{
    // An empty fileIds vector is passed on as it is; what that removes is up to m_library.
    m_library.libraryRemoveDownloading(fileIds);
}

void Database::libraryRemoveFiles(const QVector<int> &fileIds)
{
    m_library.libraryRemoveFiles(fileIds);
}

LibraryItemPtr Database::libraryItemGet(QString sql)
{
    // The SQL text reaches m_library untouched, so the caller writes the whole statement;
    // librarysGet and librarysCount take theirs the same way.
    return m_library.libraryItemGet(sql);
}

QVector<LibraryItemPtr> Database::librarysGet(QString sql)
{
    return m_library.librarysGet(sql);
}

LibraryItemPtr Database::libraryGetByFileId(int fileId)
{
    return m_library.libraryGetByFileId(fileId);
}

LibraryItemPtr Database::libraryGetByDownloadUrl(const QString &text)
{
    return m_library.libraryGetByDownloadUrl(text);
}

LibraryItemPtr Database::libraryVideoFileIdGetSubtitles(int videoFileId)
{
    return m_library.libraryVideoFileIdGetSubtitles(videoFileId);
}

LibraryItemPtr Database::libraryGetBySourceUrl(const QString &url)
{
    return m_library.libraryGetBySourceUrl(url);
}

QVector<int> Database::librarySearchIdsByType(const QString &text, int type)
{
    return m_library.librarySearchIdsByType(text, type);
}

QVector<LibraryItemPtr> Database::librarySearchItemsByTitleAndType(const QString &text, int type)
{
    return m_library.librarySearchItemsByTitleAndType(text, type);
}

QVector<int> Database::librarySearchFileIdsByTitleAndType(const QString &text)
{
    return m_library.librarySearchFileIdsByTitleAndType(text);
}

int Database::librarysCount(QString sql)
{
    return m_library.librarysCount(sql);
}

QVector<QString> Database::getFilePathsByFileIds(const QVector<int> &fileIds)
{
    // The paths come back in whatever order and number m_library returns, with no matching against
    // fileIds here.
    return m_library.getFilePathsByFileIds(fileIds);
}

void Database::playlistFileStatePlayed(int playlistId)
{
    m_library.playlistFileStatePlayed(playlistId);
}

LibraryItemPtr Database::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    // The pointer m_library returns is handed back, so callers should use the result rather than
    // rely on item itself.
    return m_library.queryToLibraryItemPtr(item, query);
}

QString Database::libraryVisibleRowSelect()
{
    // This is called on LibraryRows itself, not on m_library, so it reads no state of this
    // Database.
    return LibraryRows::libraryVisibleRowSelect();
}
