// Statements of the small tables: music play lists, remembered login e-mails, subtitle files of a record, and the
// search history, which this database has no table for.

#include "data/Database.h"
#include "data/LibraryItem.h"
#include "data/PlaylistItem.h"

#include <QSqlQuery>
#include <QStringList>

namespace
{

// Values used to stand in quotes inside the statement text, so an absent text was stored as ''; bound as a null
// QString it would become NULL (which NOT NULL columns refuse) instead.
QString text(const QString &value)
{
    // Every text bound into the playlist, login and subtitle tables goes through here: a
    // default-constructed QString is swapped for the empty literal, while an empty but non-null
    // value already binds as '' and passes through unchanged.
    return value.isNull() ? QStringLiteral("") : value;
}

// SQLite limits the number of bound values of one statement; long lists go in several statements of one
// transaction.
const int kRowsPerStatement = 200;

// The five columns come back in the order playlistEntryFromRow reads them: playlist id, the
// library insert_time used as the file id, title, duration, and the location path joined with the
// relative path. The inner joins leave out playlist rows whose library row or location is gone,
// and the trailing space lets callers append a where clause directly.
const QString kPlaylistEntrySelect = QStringLiteral(
    "select pl.id, lib.insert_time, lib.title, lib.duration, ld.path || lib.relativepath as path from library lib "
    "inner join location ld on lib.locationId = ld.id inner join playlist pl on pl.fileId = lib.insert_time ");

// Reads the current row of a query built on kPlaylistEntrySelect by column position, so reordering
// that select list changes which field gets which value.
QSharedPointer<PlaylistItem> playlistEntryFromRow(const QSqlQuery &query)
{
    QSharedPointer<PlaylistItem> entry(new PlaylistItem);
    entry->id = query.value(0).toInt();
    entry->fileId = query.value(1).toInt();
    entry->title = query.value(2).toString();
    entry->duration = query.value(3).toString();
    entry->path = query.value(4).toString();
    return entry;
}

// Builds the VALUES tuples of a multi-row insert: rowPlaceholders(2, 3) gives "(?, ?, ?),(?, ?,
// ?)". Callers must bind exactly rows times columns values, row after row; every caller passes at
// least one row, since the chunk count is never below one.
QString rowPlaceholders(int rows, int columns)
{
    QString row = QStringLiteral("(");
    for (int c = 0; c < columns; ++c) {
        row += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    }
    row += QStringLiteral(")");
    QStringList all;
    for (int r = 0; r < rows; ++r) {
        all << row;
    }
    return all.join(QLatin1Char(','));
}

} // namespace

// ---- play lists

int Database::playlistInsert(
    int fileId, int categoryId, const QString &path, const QString &title, const QString &duration)
{
    return insertBound(QStringLiteral("Database::sqlInsertAndGetLastId SQL exec Error:"),
        QStringLiteral("INSERT INTO playlist(fileId, categoryId, path, title, duration ) "
                       "values(?, ?, ?, ?, ?)"),
        {fileId, categoryId, text(path), text(title), text(duration)});
}

// An empty list returns before a transaction is opened; otherwise a failed begin or any failed
// chunk leaves the table as it was.
void Database::playlistInsertItems(const QVector<QSharedPointer<LibraryItem>> &items, int categoryId)
{
    if (items.isEmpty()) {
        return;
    }
    // All or nothing: the entries are written in one transaction.
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        return;
    }
    if (!insertPlaylistRows(db, items, categoryId)) {
        db.rollback();
        return;
    }
    db.commit();
}

// Splits the items into statements of at most kRowsPerStatement rows: 450 items run as 200, 200
// and 50 rows. It stops at the first failing statement and returns false without rolling back, so
// the caller must have opened the transaction on db and must roll it back; an empty list runs
// nothing and returns true.
bool Database::insertPlaylistRows(QSqlDatabase &db, const QVector<QSharedPointer<LibraryItem>> &items, int categoryId)
{
    for (int from = 0; from < items.size(); from += kRowsPerStatement) {
        const int count = qMin(kRowsPerStatement, items.size() - from);
        QVariantList values;
        for (int i = from; i < from + count; ++i) {
            const LibraryItem &item = *items.at(i);
            values << item.fileId << categoryId << text(item.path) << text(item.title) << text(item.duration);
        }
        QSqlQuery query(db);
        const QString sql = QStringLiteral("INSERT INTO playlist(fileId, categoryId, path, title, duration ) values")
            + rowPlaceholders(count, 5) + QLatin1Char(';');
        if (!runStatement(query, QStringLiteral("Database::playlistInsertItems"), sql, values)) {
            return false;
        }
    }
    return true;
}

// Replaces a category's contents in one transaction: the delete, every insert and the commit
// succeed together, or everything is rolled back and false returned. With an empty list only the
// delete runs, so the category ends up empty.
bool Database::playlistReplaceCategory(const QVector<QSharedPointer<LibraryItem>> &items, int categoryId)
{
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        return false;
    }
    QSqlQuery remove(db);
    if (!runStatement(remove,
            QStringLiteral("Database::playlistReplaceCategory"),
            QStringLiteral("DELETE FROM playlist WHERE categoryId=?"),
            {categoryId})
        || !insertPlaylistRows(db, items, categoryId) || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

// Inserts entries under ids chosen here rather than by SQLite, and writes those ids back into the
// items only after the commit succeeds; on any failure the items keep the ids they had.
void Database::playlistInsertItems(const QVector<QSharedPointer<PlaylistItem>> &items)
{
    if (items.isEmpty()) {
        return;
    }
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        return;
    }
    // Read inside the transaction, so no other writer can take the ids between the read and the insert.
    const int maxId = selectText(
        QStringLiteral("Database::playlistInsertItems"), QStringLiteral("SELECT MAX(id) id FROM playlist"), {})
                          .toInt();
    // One id per item across all chunks, in item order, so ids.at(i) matches items.at(i) when they
    // are written back.
    QVector<int> ids;
    for (int from = 0; from < items.size(); from += kRowsPerStatement) {
        const int count = qMin(kRowsPerStatement, items.size() - from);
        QVariantList values;
        for (int i = from; i < from + count; ++i) {
            const PlaylistItem &entry = *items.at(i);
            // On an empty table MAX(id) is NULL, which reads back as empty text and toInt() gives
            // 0, as it does when the read fails, so ids then start at 1. Otherwise maxId 40 gives
            // 41, 42 and 43 to three items.
            const int id = maxId + 1 + i;
            ids << id;
            values << id << entry.fileId << entry.categoryId << text(entry.path) << text(entry.title)
                   << text(entry.duration);
        }
        QSqlQuery query(db);
        const QString sql =
            QStringLiteral("INSERT INTO playlist(id, fileId, categoryId, path, title, duration ) values")
            + rowPlaceholders(count, 6) + QLatin1Char(';');
        if (!runStatement(query, QStringLiteral("Database::playlistInsertItems"), sql, values)) {
            db.rollback();
            return;
        }
    }
    if (!db.commit()) {
        db.rollback();
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        items.at(i)->id = ids.at(i);
    }
}

// The first row the query yields for the pair, or -1 when there is none or the statement fails;
// found tells a miss apart from a row whose text does not convert.
int Database::playlistGetIdByFileIdAndCategoryId(int fileId, int categoryId)
{
    bool found = false;
    const QString id = selectText(QStringLiteral("Database::playlistGetIdByFileIdAndCategoryId"),
        QStringLiteral("SELECT id FROM playlist WHERE fileId = ? AND categoryId = ?"),
        {fileId, categoryId},
        &found);
    return found ? id.toInt() : -1;
}

void Database::playlistRemoveByFileId(int fileId)
{
    // Removes that file's entries from every category.
    execBound(QStringLiteral("Database::exec"), QStringLiteral("DELETE FROM playlist WHERE fileId = ?"), {fileId});
}

void Database::playlistRemoveByCategoryId(int categoryId)
{
    execBound(
        QStringLiteral("Database::exec"), QStringLiteral("DELETE FROM playlist WHERE categoryId=?"), {categoryId});
}

// Entries of one category in ascending id order, leaving out rows whose library state is 2; an
// empty vector means either no entries or a failed statement.
QVector<QSharedPointer<PlaylistItem>> Database::playlistGetByCategoryId(int categoryId)
{
    QVector<QSharedPointer<PlaylistItem>> entries;
    QSqlQuery query(connection());
    // Forward-only lets the driver hand rows over without keeping them for backward seeks; each
    // reader here only steps forward with next().
    query.setForwardOnly(true);
    const QString sql =
        kPlaylistEntrySelect + QStringLiteral("where lib.state != 2 and pl.categoryId = ? ORDER BY pl.id ASC");
    if (!runStatement(query, QStringLiteral("Database::playlistGetByCategoryId"), sql, {categoryId})) {
        return entries;
    }
    while (query.next()) {
        entries.append(playlistEntryFromRow(query));
    }
    return entries;
}

// Looks the entry up by playlist id with no state filter, unlike playlistGetByCategoryId, and
// returns a null pointer when no row matches or the statement fails.
QSharedPointer<PlaylistItem> Database::getPlaylistItem(int id)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    const QString sql = kPlaylistEntrySelect + QStringLiteral("where pl.id = ? ");
    if (!runStatement(query, QStringLiteral("Database::getPlaylistItem"), sql, {id}) || !query.next()) {
        return QSharedPointer<PlaylistItem>();
    }
    return playlistEntryFromRow(query);
}

void Database::playlistCleanAll()
{
    // Only category 1 is cleared, not the whole table.
    execBound(QStringLiteral("Database::playlistCleanAll"), QStringLiteral("DELETE FROM playlist WHERE categoryId=1"));
}

QVector<int> Database::playlistGetIdsByFileId(int fileId)
{
    QVector<int> ids;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!runStatement(query,
            QStringLiteral("Database::playlistGetIdsByFileId"),
            QStringLiteral("SELECT id FROM playlist WHERE fileId = ? ORDER BY id ASC"),
            {fileId})) {
        return ids;
    }
    while (query.next()) {
        ids.append(query.value(0).toInt());
    }
    return ids;
}

// Maps a position in the category's id order to an id by stepping through the rows: index 0 is the
// lowest id, and an index at or past the row count gives -1, as does a negative one before any
// query runs.
int Database::playlistGetIdByIndexAndCategoryId(int index, int categoryId)
{
    if (index < 0) {
        return -1;
    }
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!runStatement(query,
            QStringLiteral("Database::playlistGetIdByIndexAndCategoryId"),
            QStringLiteral("SELECT id, fileId, path, title, duration FROM playlist WHERE categoryId = ? "
                           "ORDER BY id ASC"),
            {categoryId})) {
        return -1;
    }
    for (int position = 0; query.next(); ++position) {
        if (position == index) {
            return query.value(0).toInt();
        }
    }
    return -1;
}

int Database::playlistGetFileIdById(int id)
{
    bool found = false;
    const QString fileId = selectText(QStringLiteral("Database::playlistGetFileIdById"),
        QStringLiteral("SELECT fileId FROM playlist WHERE id = ?"),
        {id},
        &found);
    // -1 when no entry has that id or the statement fails.
    return found ? fileId.toInt() : -1;
}

// The inverse of playlistGetIdByIndexAndCategoryId: counts rows in the same id order until the id
// matches, so the position it returns leads back to the same id there; -1 when the id is not in
// the category.
int Database::playlistGetIndexByCategoryAndId(int categoryId, int id)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!runStatement(query,
            QStringLiteral("Database::playlistGetIndexByCategoryAndId"),
            QStringLiteral("SELECT id, fileId, path, title, duration FROM playlist WHERE categoryId = ? "
                           "ORDER BY id ASC"),
            {categoryId})) {
        return -1;
    }
    for (int position = 0; query.next(); ++position) {
        if (query.value(0).toInt() == id) {
            return position;
        }
    }
    return -1;
}

void Database::playlistRemoveById(int id)
{
    execBound(QStringLiteral("Database::exec"), QStringLiteral("DELETE FROM playlist WHERE id=?"), {id});
}

// ---- login e-mails

void Database::insertLoginEmail(QString email, QString pwd)
{
    // Remembered passwords belong in the secret store; this table keeps the address and the time of its last
    // login only, and clears a password an older release may have left in a row it refreshes.
    Q_UNUSED(pwd)
    bool found = false;
    // Only whether a row exists matters here; the selected columns are discarded.
    selectText(QStringLiteral("Database::insertLoginEmail"),
        QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails WHERE email = ? "),
        {text(email)},
        &found);
    // An existing address gets its time refreshed and its pwd blanked, a new one is inserted with
    // an empty pwd, so this method never stores a password in the table.
    if (found) {
        execBound(QStringLiteral("Database::insertLoginEmail"),
            QStringLiteral("UPDATE login_emails SET pwd = '', createtm = datetime('now', 'localtime') "
                           "WHERE email = ?"),
            {text(email)});
    } else {
        execBound(QStringLiteral("Database::insertLoginEmail"),
            QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) VALUES (?, '', "
                           "datetime('now', 'localtime'))"),
            {text(email)});
    }
}

// Every remembered address, the most recent login first by createtm.
QStringList Database::allLoginEmailList()
{
    QStringList emails;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!runStatement(query,
            QStringLiteral("Database::allLoginEmailList"),
            QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails ORDER BY createtm DESC"))) {
        return emails;
    }
    while (query.next()) {
        emails << query.value(1).toString();
    }
    return emails;
}

void Database::deleteLoginEmail(QString email)
{
    execBound(QStringLiteral("Database::deleteLoginEmail"),
        QStringLiteral("DELETE FROM login_emails WHERE email=?"),
        {text(email)});
}

// Up to six addresses containing text anywhere, newest first; text goes into a LIKE pattern, so an
// empty text gives "%%" and matches every address, and % or _ in it act as wildcards.
QVector<QString> Database::loginEmailList(const QString &text)
{
    QVector<QString> emails;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!runStatement(query,
            QStringLiteral("Database::loginEmailList"),
            QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails WHERE email LIKE ? "
                           "ORDER BY createtm DESC LIMIT 6"),
            {QLatin1Char('%') + text + QLatin1Char('%')})) {
        return emails;
    }
    while (query.next()) {
        emails << query.value(1).toString();
    }
    return emails;
}

// ---- subtitle files

void Database::insertDownloadedSubtitles(int fileId, const QString &path)
{
    // The new row id is not used.
    insertBound(QStringLiteral("Database::sqlInsertAndGetLastId SQL exec Error:"),
        QStringLiteral("INSERT INTO downloaded_subtitles (fileId, path) VALUES (?, ?)"),
        {fileId, text(path)});
}

// Paths of one file in no set order, since the select has no ORDER BY.
QVector<QString> Database::getDownloadedSubtitles(int fileId)
{
    QVector<QString> paths;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!runStatement(query,
            QStringLiteral("Database::getDownloadedSubtitles"),
            QStringLiteral("SELECT fileId, path FROM downloaded_subtitles WHERE fileId = ?"),
            {fileId})) {
        return paths;
    }
    while (query.next()) {
        paths << query.value(1).toString();
    }
    return paths;
}

void Database::updateDownloadedSubtitles(int fileId, const QString &path)
{
    // Rewrites the path of every row of that file, not of a single one.
    execBound(QStringLiteral("Database::sqlInsertAndGetLastId SQL exec Error:"),
        QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ?"),
        {text(path), fileId});
}

void Database::removeDownloadedSubtitles(int fileId)
{
    execBound(QStringLiteral("Database::sqlInsertAndGetLastId SQL exec Error:"),
        QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = ?"),
        {fileId});
}

// ---- search history (no table: the statements fail and nothing changes)

QVector<QString> Database::searchList(const QString &text)
{
    QVector<QString> keywords;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // While the table is absent this fails, runStatement logs it, and the empty list is returned.
    if (!runStatement(query,
            QStringLiteral("Database::searchList"),
            QStringLiteral("SELECT id, keyword, times, createtm FROM search_history WHERE keyword LIKE ? "
                           "ORDER BY createtm ASC"),
            {QLatin1Char('%') + text + QLatin1Char('%')})) {
        return keywords;
    }
    while (query.next()) {
        keywords << query.value(1).toString();
    }
    return keywords;
}

// Counts repeated searches: a known keyword gets times plus one and a fresh createtm, a new one
// starts at 1.
void Database::searchNewKeyword(const QString &keyword)
{
    QSqlQuery query(connection());
    if (!runStatement(query,
            QStringLiteral("Database::searchNewKeyword"),
            QStringLiteral("SELECT id, keyword, times, createtm FROM search_history WHERE keyword = ? "),
            {text(keyword)})) {
        // A failed lookup writes nothing, so neither branch below runs.
        return;
    }
    if (query.next()) {
        execBound(QStringLiteral("Database::searchNewKeyword"),
            QStringLiteral("UPDATE search_history SET times = times + 1, createtm = datetime('now', "
                           "'localtime') WHERE keyword = ?"),
            {text(keyword)});
    } else {
        execBound(QStringLiteral("Database::searchNewKeyword"),
            QStringLiteral("INSERT INTO search_history (keyword, times, createtm) VALUES (?, 1, "
                           "datetime('now', 'localtime'))"),
            {text(keyword)});
    }
}
