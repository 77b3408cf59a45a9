/*
 * Implements the library rows on top of the shared statements, the insert queue and the file id
 * source. Each write by file id first offers its change to a row still waiting in the insert queue
 * and runs SQL only when no queued row took it; new rows are either queued with a fresh file id or
 * inserted at once. Reads extend kVisibleRowSelect, bind their values through DatabaseStatements
 * and turn rows into LibraryItem objects with LibraryRowReader in its stored form. Long id lists
 * are split into statements of at most kIdsPerStatement ids. Download URLs bound into SQL pass
 * through aes_encoder with the edition key, while queued rows keep the URL as given.
 */
#include "data/LibraryRows.h"

#include "common/AesText.h"
#include "config/EditionSettings.h"
#include "data/DatabaseStatements.h"
#include "data/LibraryInsertQueue.h"
#include "data/LibraryItem.h"
#include "data/LibraryRowReader.h"
#include "data/RecordIdQueue.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

// Ends in a WHERE clause so callers append " AND ..." conditions. The inner join leaves out rows
// whose locationId names no location, and the location's path is selected under the name location
// because LibraryRowReader finds columns by name.
const QString kVisibleRowSelect = QStringLiteral(
    "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, duration, "
    "createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, show_snapshot, "
    "is_batch, spec_quality, meta ,playlist_head, error_code FROM library lib INNER JOIN location lt ON lib.locationId = lt.id "
    "WHERE (lib.state = 1 OR lib.state = 3)");

// Values used to stand in quotes inside the statement text, so an absent text was stored as ''; bound as a null
// QString it would become NULL (which NOT NULL columns refuse) instead.
QString text(const QString &value)
{
    // For example a null QString binds as "", while an empty but non-null one is returned
    // unchanged.
    return value.isNull() ? QStringLiteral("") : value;
}

// SQLite limits the number of bound values of one statement; long id lists go in slices.
const int kIdsPerStatement = 500;

// Titles lose symbols, emoji and control characters; letters, numbers, marks, the underscore, white space and
// punctuation stay.
QString cleanTitle(const QString &title)
{
    // Static, so the pattern is compiled once. The Unicode property option makes \s and the
    // classes cover all scripts; for example "Song ★ 1" becomes "Song  1" because the star is a
    // symbol.
    static const QRegularExpression unwanted(
        QStringLiteral("[^\\p{L}\\p{N}\\p{M}_\\s\\p{P}]"), QRegularExpression::UseUnicodePropertiesOption);
    QString cleaned = title;
    cleaned.remove(unwanted);
    return cleaned;
}

// Builds the bound-value list of an IN clause: placeholders(3) gives "?,?,?", and 0 gives an empty
// string.
QString placeholders(int count)
{
    QString text;
    text.reserve(count * 2);
    for (int i = 0; i < count; ++i) {
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    }
    return text;
}

// The LIKE pattern of a title search: the text anywhere in the title ("%" and "_" in it stay wildcards).
QString containsPattern(const QString &text)
{
    // For example "a_b" becomes "%a_b%", which also matches a title containing "axb".
    return QLatin1Char('%') + text + QLatin1Char('%');
}

// The title and type condition of the library searches.
QString titleAndTypeSelect(int type, QVariantList *values, const QString &text)
{
    // Values are appended in the order their ? appear: the pattern first, then the type values. A
    // type that is neither one of the three kinds nor exactly their union adds no type condition,
    // and ORDER BY goes last after all conditions.
    QString sql = kVisibleRowSelect + QStringLiteral(" AND title like ? ");
    *values << containsPattern(text);
    if (type == FILE_MUSIC || type == FILE_VIDEO || type == FILE_SUBTITLES) {
        sql += QStringLiteral("AND medialocation = ? ");
        *values << type;
    } else if (type == (FILE_MUSIC | FILE_VIDEO | FILE_SUBTITLES)) {
        sql += QStringLiteral("AND medialocation in (?, ?, ?) ");
        *values << int(FILE_MUSIC) << int(FILE_VIDEO) << int(FILE_SUBTITLES);
    }
    return sql + QStringLiteral(" ORDER BY createtm ");
}

} // namespace

// Keeps references only, so the statements, queue and id source must outlive this object.
LibraryRows::LibraryRows(DatabaseStatements &statements, LibraryInsertQueue &queue, RecordIdQueue &ids)
    : m_statements(statements)
    , m_queue(queue)
    , m_ids(ids)
{
}

// Callers treat true as "a queued row took the change" and then skip the SQL.
bool LibraryRows::changeQueuedLibraryRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change)
{
    return m_queue.changeQueuedRow(fileId, change);
}

// Returns the queue's count for the rows the predicate accepted.
int LibraryRows::changeQueuedLibraryRows(const std::function<bool(LibraryInfoStruct &)> &change)
{
    return m_queue.changeQueuedRows(change);
}

QString LibraryRows::libraryVisibleRowSelect()
{
    return kVisibleRowSelect;
}

// ---- writes

void LibraryRows::libraryChangeFileState(int fileId, FILE_STATE state)
{
    // When the row is still queued only its queued state changes; otherwise the written row is
    // updated by insert_time.
    if (changeQueuedLibraryRow(fileId, [state](LibraryInfoStruct &row) { row.state = state; })) {
        return;
    }
    m_statements.exec(QStringLiteral("Database::libraryChangeFileState"),
        QStringLiteral("UPDATE library SET state = ? where insert_time = ?"),
        {int(state), fileId});
}

int LibraryRows::libraryInsert(const QString &title,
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
    // Imported rows get a file id of their own like every other record; without one they would all share 0 and
    // a change to one imported record would reach all of them.
    const int fileId = m_ids.takeId();
    // The query is kept so lastInsertId can be read from this very insert.
    QSqlQuery query(m_statements.connection());
    // spec_quality is given the same value as quality, downloadUrl is stored encrypted, an empty
    // meta is stored as a single space, and insert_time holds the file id taken above.
    const bool ok = m_statements.run(query,
        QStringLiteral("Database::libraryInsert SQL exec Error:"),
        QStringLiteral("INSERT INTO library(quality, spec_quality, title, filesize, format, medialocation, locationId, "
                       "relativepath, duration, downloadUrl, sourceUrl, state, meta, insert_time) "
                       "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {quality,
            quality,
            title,
            filesize,
            format,
            medialocation,
            locationId,
            relativepath,
            duration,
            aes_encoder(downloadUrl, EditionSettings::libraryUrlKey()),
            sourceUrl,
            state,
            meta.isEmpty() ? QStringLiteral(" ") : meta,
            fileId});
    // Returns the driver's last insert id, not fileId; a failed statement gives 0.
    return ok ? query.lastInsertId().toInt() : 0;
}

int LibraryRows::libraryWithSnapshotInsert(QString snapshot,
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
    // Nothing is written here. An empty snapshot or meta becomes a single space, and the returned
    // file id is usable at once because later writes by that id reach the queued row.
    LibraryInfoStruct info;
    info.snapshot = snapshot.isEmpty() ? QStringLiteral(" ") : snapshot;
    info.favicon = favicon;
    info.quality = quality;
    info.has_cc = has_cc;
    info.hideSnapshot = hideSnapshot;
    info.title = title;
    info.filesize = filesize;
    info.format = format;
    info.meta = meta.isEmpty() ? QStringLiteral(" ") : meta;
    info.medialocation = medialocation;
    info.locationId = locationId;
    info.relativepath = relativepath;
    info.duration = duration;
    info.downloadUrl = downloadUrl;
    info.sourceUrl = sourceUrl;
    info.is_batch = is_batch;
    info.state = state;
    info.playlist_head = playlist_head;
    info.fileId = m_ids.takeId();
    m_queue.enqueue(info);
    return info.fileId;
}

void LibraryRows::libraryUpdateDurationAndDownloadUrl(
    int fileId, const QString &duration, const QString &downloadUrl, int medialocation)
{
    // Captures by reference, which holds because the queue calls the lambda before
    // changeQueuedLibraryRow returns.
    const bool queued = changeQueuedLibraryRow(fileId, [&](LibraryInfoStruct &row) {
        row.duration = duration;
        row.medialocation = medialocation;
        row.downloadUrl = downloadUrl;
    });
    if (queued) {
        return;
    }
    // text() also wraps the encoder's result, so a null result is bound as "" rather than NULL.
    m_statements.exec(QStringLiteral("Database::libraryUpdateDurationAndDownloadUrl"),
        QStringLiteral("UPDATE library SET duration=?, medialocation=?, downloadUrl=? where insert_time = ?"),
        {text(duration), medialocation, text(aes_encoder(downloadUrl, EditionSettings::libraryUrlKey())), fileId});
}

bool LibraryRows::libraryUpdate(int fileId,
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
    // The cleaned title is used on both the queued and the written path.
    const QString cleanedTitle = cleanTitle(title);
    // A queued row can take this update unless it changes the quality (the insert thread writes the queued
    // quality into spec_quality too, which this update must leave alone) or sets a show_snapshot other than 0 or
    // 1 (the queue keeps it as a hide flag). Such a row is written first and then updated like any other.
    bool writeFirst = false;
    const bool queued = changeQueuedLibraryRow(fileId, [&](LibraryInfoStruct &row) {
        // For example a queued row with quality 3 updated to quality 5, or a show_snapshot of 2,
        // sets writeFirst and leaves the queued row unchanged.
        if (row.quality != quality || (show_snapshot != 0 && show_snapshot != 1)) {
            writeFirst = true;
            return;
        }
        row.duration = duration;
        row.downloadUrl = downloadUrl;
        row.title = cleanedTitle;
        row.filesize = filesize;
        row.snapshot = snapshot;
        if (!favicon.isEmpty()) {
            row.favicon = favicon;
        }
        row.has_cc = has_cc;
        row.medialocation = medialocation;
        // The queue keeps the inverse flag: show_snapshot 1 gives hideSnapshot 0, and 0 gives 1.
        row.hideSnapshot = show_snapshot == 1 ? 0 : 1;
        row.meta = meta;
    });
    // A row that was not queued has writeFirst false and goes straight to the UPDATE.
    if (queued && !writeFirst) {
        return true;
    }
    if (writeFirst) {
        // Writes out the queued rows so that the row exists in the table before the UPDATE looks
        // it up by insert_time.
        m_queue.writeAllNow();
    }

    QString sql = QStringLiteral("UPDATE library SET duration=?, downloadUrl=?, title=?, filesize=?, snapshot=?");
    QVariantList values{text(duration),
        text(aes_encoder(downloadUrl, EditionSettings::libraryUrlKey())),
        text(cleanedTitle),
        filesize,
        text(snapshot)};
    // An empty favicon leaves the stored one alone, as on the queued path.
    if (!favicon.isEmpty()) {
        sql += QStringLiteral(", favicon=?");
        values << favicon;
    }
    // The values must follow the placeholders; the optional favicon value sits between snapshot
    // and quality.
    sql += QStringLiteral(", quality=?, has_cc=?, medialocation=?, show_snapshot=?, meta=? where insert_time = ?");
    values << quality << has_cc << medialocation << show_snapshot << text(meta) << fileId;
    return m_statements.exec(QStringLiteral("Database::libraryUpdate"), sql, values);
}

void LibraryRows::libraryUpdateFileSizeTypeAndRelativePath(
    int fileId, long long filesize, int medialocation, const QString &relativepath, const QString &duration)
{
    // A queued row takes the time it is written as its createtm, which is the time of completion or later.
    const bool queued = changeQueuedLibraryRow(fileId, [&](LibraryInfoStruct &row) {
        row.filesize = filesize;
        row.medialocation = medialocation;
        row.relativepath = relativepath;
        row.duration = duration;
    });
    if (queued) {
        return;
    }
    // Only a written row gets createtm set to the local time now.
    m_statements.exec(QStringLiteral("Database::libraryUpdateFileSizeTypeAndRelativePath"),
        QStringLiteral("UPDATE library SET filesize=?, medialocation=?, relativepath=?, "
                       "createtm=datetime('now', 'localtime'), duration=? WHERE insert_time=?"),
        {filesize, medialocation, text(relativepath), text(duration), fileId});
}

void LibraryRows::libraryUpdateFileSize(int fileId, long long filesize)
{
    if (changeQueuedLibraryRow(fileId, [filesize](LibraryInfoStruct &row) { row.filesize = filesize; })) {
        return;
    }
    m_statements.exec(QStringLiteral("Database::libraryUpdateFileSize"),
        QStringLiteral("UPDATE library SET filesize=? WHERE insert_time=?"),
        {filesize, fileId});
}

void LibraryRows::libraryUpdateFormat(int fileId, const QString &format)
{
    if (changeQueuedLibraryRow(fileId, [&format](LibraryInfoStruct &row) { row.format = format; })) {
        return;
    }
    m_statements.exec(QStringLiteral("Database::libraryUpdateFormat"),
        QStringLiteral("UPDATE library SET format=? WHERE insert_time=?"),
        {text(format), fileId});
}

void LibraryRows::libraryUpdateErrorCode(int fileId, int code)
{
    if (changeQueuedLibraryRow(fileId, [code](LibraryInfoStruct &row) { row.errorCode = code; })) {
        return;
    }
    m_statements.exec(QStringLiteral("Database::libraryUpdateErrorCode"),
        QStringLiteral("UPDATE library SET error_code=? WHERE insert_time=?"),
        {code, fileId});
}

void LibraryRows::libraryUpdateLocationId(int fileId, int locationId)
{
    if (changeQueuedLibraryRow(fileId, [locationId](LibraryInfoStruct &row) { row.locationId = locationId; })) {
        return;
    }
    m_statements.exec(QStringLiteral("Database::libraryUpdateLocationId"),
        QStringLiteral("UPDATE library SET locationId=? WHERE insert_time=?"),
        {locationId, fileId});
}

void LibraryRows::libraryRemoveFile(int fileId)
{
    // Removal only changes the row's state; the row stays in the table.
    libraryChangeFileState(fileId, FILE_STATE_REMOVED);
}

void LibraryRows::libraryRemoveDownloading()
{
    // Queued downloading rows are marked too, and the UPDATE runs either way because written rows
    // may match as well. A row matches only when its medialocation has every FILE_DOWNLOADING bit
    // set.
    changeQueuedLibraryRows([](LibraryInfoStruct &row) {
        if ((row.medialocation & FILE_DOWNLOADING) != FILE_DOWNLOADING) {
            return false;
        }
        row.state = FILE_STATE_REMOVED;
        return true;
    });
    // Marks matching written rows with state 2.
    m_statements.exec(QStringLiteral("Database::libraryRemoveDownloading"),
        QStringLiteral("UPDATE library SET state=2 WHERE (medialocation & ?) = ?"),
        {int(FILE_DOWNLOADING), int(FILE_DOWNLOADING)});
}

void LibraryRows::libraryRemoveDownloading(const QVector<int> &fileIds)
{
    if (fileIds.isEmpty()) {
        return;
    }
    // A set, because every queued row is looked up once.
    const QSet<int> ids(fileIds.cbegin(), fileIds.cend());
    changeQueuedLibraryRows([&ids](LibraryInfoStruct &row) {
        if (!ids.contains(row.fileId) || (row.medialocation & FILE_DOWNLOADING) != FILE_DOWNLOADING) {
            return false;
        }
        row.state = FILE_STATE_REMOVED;
        return true;
    });
    // For example 1200 ids give three statements of 500, 500 and 200 ids, each also binding the
    // mask twice. The result of each exec is not checked, so every slice is attempted.
    for (int from = 0; from < fileIds.size(); from += kIdsPerStatement) {
        const QVector<int> slice = fileIds.mid(from, kIdsPerStatement);
        QVariantList values{int(FILE_DOWNLOADING), int(FILE_DOWNLOADING)};
        for (int id : slice) {
            values << id;
        }
        m_statements.exec(QStringLiteral("Database::libraryRemoveDownloading"),
            QStringLiteral("UPDATE library SET state=2 WHERE (medialocation & ?) = ? AND insert_time in (%1)")
                .arg(placeholders(slice.size())),
            values);
    }
}

void LibraryRows::libraryRemoveFiles(const QVector<int> &fileIds)
{
    if (fileIds.isEmpty()) {
        return;
    }
    const QSet<int> ids(fileIds.cbegin(), fileIds.cend());
    changeQueuedLibraryRows([&ids](LibraryInfoStruct &row) {
        if (!ids.contains(row.fileId)) {
            return false;
        }
        row.state = FILE_STATE_REMOVED;
        return true;
    });
    // The slices are written in one transaction: if any slice fails, all of them are rolled back.
    // Queued rows changed above stay changed in either case, and if no transaction can be started
    // nothing is written to the table.
    QSqlDatabase db = m_statements.connection();
    if (!db.transaction()) {
        return;
    }
    if (libraryRemoveFilesInTransaction(fileIds)) {
        db.commit();
    } else {
        db.rollback();
    }
}

bool LibraryRows::libraryRemoveFilesInTransaction(const QVector<int> &fileIds)
{
    // Stops at the first failing slice and returns false so the caller rolls back.
    for (int from = 0; from < fileIds.size(); from += kIdsPerStatement) {
        const QVector<int> slice = fileIds.mid(from, kIdsPerStatement);
        QVariantList values;
        for (int id : slice) {
            values << id;
        }
        const bool ok = m_statements.exec(QStringLiteral("Database::libraryRemoveFiles"),
            QStringLiteral("UPDATE library SET state=2 WHERE insert_time in (%1);").arg(placeholders(slice.size())),
            values);
        if (!ok) {
            return false;
        }
    }
    return true;
}

void LibraryRows::playlistFileStatePlayed(int playlistId)
{
    bool found = false;
    // found stays false when the playlist has no such row.
    const int fileId = m_statements
                           .selectText(QStringLiteral("Database::playlistFileStatePlayed"),
                               QStringLiteral("SELECT fileId FROM playlist WHERE id=?"),
                               {playlistId},
                               &found)
                           .toInt();
    // found is checked first so an unfound id, which converts to 0, is never offered to the queue;
    // the UPDATE below still runs through its own subselect.
    if (found && changeQueuedLibraryRow(fileId, [](LibraryInfoStruct &row) { row.state = FILE_STATE_NORMAL; })) {
        return;
    }
    m_statements.exec(QStringLiteral("Database::playlistFileStatePlayed"),
        QStringLiteral("UPDATE library SET state = ? WHERE insert_time IN (SELECT fileId FROM playlist WHERE id=?)"),
        {int(FILE_STATE_NORMAL), playlistId});
}

// ---- reads

LibraryItemPtr LibraryRows::queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query)
{
    // Makes a new reader for each call, so the columns are looked up by name every time.
    LibraryRowReader(query.record(), LibraryRowReader::StoredForm).fill(*item, query);
    return item;
}

LibraryItemPtr LibraryRows::libraryItemGet(QString sql)
{
    return libraryItemGetBound(sql, {});
}

QVector<LibraryItemPtr> LibraryRows::librarysGet(QString sql)
{
    return librarysGetBound(sql, {});
}

LibraryItemPtr LibraryRows::libraryItemGetBound(const QString &sql, const QVariantList &values)
{
    // The lock is held until the item is built; libraryIdsBound and librarysCount do not take it.
    QMutexLocker locker(&m_libraryReadLock);
    QSqlQuery query(m_statements.connection());
    query.setForwardOnly(true);
    // Only the first row is used; a failed statement or an empty result gives a null pointer.
    if (!m_statements.run(query, QStringLiteral("Database::libraryItemGet"), sql, values) || !query.next()) {
        return LibraryItemPtr();
    }
    LibraryItemPtr item(new LibraryItem);
    LibraryRowReader(query.record(), LibraryRowReader::StoredForm).fill(*item, query);
    return item;
}

QVector<LibraryItemPtr> LibraryRows::librarysGetBound(const QString &sql, const QVariantList &values)
{
    QMutexLocker locker(&m_libraryReadLock);
    QVector<LibraryItemPtr> items;
    QSqlQuery query(m_statements.connection());
    query.setForwardOnly(true);
    if (!m_statements.run(query, QStringLiteral("Database::librarysGet"), sql, values)) {
        return items;
    }
    // Made once after the statement has run, because the column positions come from its record,
    // and then reused for every row.
    const LibraryRowReader reader(query.record(), LibraryRowReader::StoredForm);
    while (query.next()) {
        LibraryItemPtr item(new LibraryItem);
        reader.fill(*item, query);
        items.append(item);
    }
    return items;
}

QVector<int> LibraryRows::libraryIdsBound(const QString &sql, const QVariantList &values)
{
    QVector<int> ids;
    QSqlQuery query(m_statements.connection());
    query.setForwardOnly(true);
    if (!m_statements.run(query, QStringLiteral("Database::librarySearchIds"), sql, values)) {
        return ids;
    }
    while (query.next()) {
        ids.append(query.value(0).toInt());
    }
    return ids;
}

LibraryItemPtr LibraryRows::libraryGetByFileId(int fileId)
{
    // The file id is the insert_time column.
    return libraryItemGetBound(kVisibleRowSelect + QStringLiteral(" AND insert_time = ?"), {fileId});
}

LibraryItemPtr LibraryRows::libraryGetByDownloadUrl(const QString &text)
{
    // The parameter named text hides the helper, hence the :: qualification.
    return libraryItemGetBound(kVisibleRowSelect + QStringLiteral(" AND downloadUrl = ?"), {::text(text)});
}

LibraryItemPtr LibraryRows::libraryVideoFileIdGetSubtitles(int videoFileId)
{
    // Matches a subtitle row (medialocation 4, format vtt) whose has_cc column equals the given
    // video file id.
    return libraryItemGetBound(
        kVisibleRowSelect + QStringLiteral(" AND lib.has_cc=? AND lib.medialocation=4 AND lib.format='vtt'"),
        {videoFileId});
}

LibraryItemPtr LibraryRows::libraryGetBySourceUrl(const QString &url)
{
    return libraryItemGetBound(kVisibleRowSelect + QStringLiteral(" AND sourceUrl=?"), {text(url)});
}

QVector<int> LibraryRows::librarySearchIdsByType(const QString &text, int type)
{
    QVariantList values;
    // titleAndTypeSelect fills values in placeholder order.
    const QString sql = titleAndTypeSelect(type, &values, text);
    return libraryIdsBound(sql, values);
}

QVector<LibraryItemPtr> LibraryRows::librarySearchItemsByTitleAndType(const QString &text, int type)
{
    QVariantList values;
    const QString sql = titleAndTypeSelect(type, &values, text);
    return librarysGetBound(sql, values);
}

QVector<int> LibraryRows::librarySearchFileIdsByTitleAndType(const QString &text)
{
    // Selects only insert_time and always limits the results to music and video, whatever the
    // caller searches for.
    return libraryIdsBound(
        QStringLiteral("SELECT insert_time  FROM library lib INNER JOIN location lt ON lib.locationId = lt.id WHERE "
                       "(lib.state = 1 OR lib.state = 3) AND title like ? AND medialocation in (?, ?)  ORDER BY "
                       "createtm "),
        {containsPattern(text), int(FILE_MUSIC), int(FILE_VIDEO)});
}

// The statement must name a result column "count"; the value of the last row wins, and a failure
// or an empty result gives 0.
int LibraryRows::librarysCount(QString sql)
{
    QSqlQuery query(m_statements.connection());
    query.setForwardOnly(true);
    if (!m_statements.run(query, QStringLiteral("Database::librarysCount exec Sql Error"), sql)) {
        return 0;
    }
    int count = 0;
    while (query.next()) {
        count = query.value(QStringLiteral("count")).toInt();
    }
    return count;
}

QVector<QString> LibraryRows::getFilePathsByFileIds(const QVector<int> &fileIds)
{
    QVector<QString> paths;
    // Paths come in the database's order rather than the order of fileIds, and ids without a row
    // give no path. On a failed slice the paths of the earlier slices are returned. Each path is
    // the location path joined directly to relativepath, with no separator added.
    for (int from = 0; from < fileIds.size(); from += kIdsPerStatement) {
        const QVector<int> slice = fileIds.mid(from, kIdsPerStatement);
        QVariantList values;
        for (int id : slice) {
            values << id;
        }
        QSqlQuery query(m_statements.connection());
        query.setForwardOnly(true);
        const QString sql = QStringLiteral("select ld.path || lib.relativepath as path from library lib inner join "
                                           "location ld on lib.locationId = ld.id where lib.insert_time in (%1);")
                                .arg(placeholders(slice.size()));
        if (!m_statements.run(query, QStringLiteral("Database::getFilePathsByFileIds"), sql, values)) {
            return paths;
        }
        while (query.next()) {
            paths.append(query.value(0).toString());
        }
    }
    return paths;
}
