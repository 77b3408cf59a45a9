#pragma once

// The application's SQLite file behind one facade: schema and upgrades (DatabaseSchema.cpp) and the statements of
// the smaller tables (playlists, playlist categories, login e-mails, subtitles). The per-thread connections
// (DatabaseConnections), the statement runner (DatabaseStatements), the queue of new library rows and its insert
// thread (LibraryInsertQueue), the record ids (RecordIdQueue), the library rows (LibraryRows) and the settings and
// save-location rows (SettingsRows) are classes of their own that this object owns; its calls for them hand on. One
// process-wide object (Instance()), made at start-up; tests open their own over a file of their choice.

#include "config/LocationRows.h"
#include "data/DataLog.h"
#include "data/DatabaseConnections.h"
#include "data/DatabaseStatements.h"
#include "data/LibraryInsertQueue.h"
#include "data/LibraryItem.h"
#include "data/LibraryRows.h"
#include "data/RecordIdQueue.h"
#include "data/SettingsRows.h"

#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class PlaylistItem;
class QSqlQuery;

namespace ConfigKeys
{
enum class Key : int;
} // namespace ConfigKeys

class Database final : public LocationRows
{
public:
    // The process-wide database over StoragePath::defaultDBPathName(), opened at start-up on the GUI thread
    // (app/AppObjects) before any worker runs. Calling it before that, or after it is gone, ends the program.
    static Database *Instance();
    // Installs (or, with nullptr, removes) the process-wide database; the caller keeps ownership.
    static void setInstance(Database *database);

    // Told the current save location (id, folder) that init() restores or makes; start-up hands it to StoragePath.
    using LocationRestored = std::function<void(int id, const QString &path)>;
    explicit Database(LocationRestored locationRestored = {});
    // Stops the insert thread, writes out what is still queued and closes every connection of this object.
    ~Database() override;

    // Opens the file (creating it when missing, readable by its owner only), creates or upgrades the schema, restores
    // the current save location, fills the id queue and, unless told otherwise, starts the insert thread. Called once.
    void init(QString path, bool startInsertThread = true);

    // Ends the insert thread and writes every row still queued and every write kept for want of room; later rows
    // are written at once by libraryEnqueue(). Called when the application quits; safe to call twice.
    void shutdown();
    // Rows still queued and writes kept for want of room on the disk (see DatabaseStatements): what a quit now
    // would lose to a full disk.
    int unwrittenCount();

    QString path() const { return m_connections.filePath(); }
    // How long a statement waits for another connection that holds the file before it fails; applies to
    // connections made after the call (10 s by default).
    void setBusyTimeout(int milliseconds);

    // Statements without values. Values always go through the bound forms of the private helpers below.
    bool exec(const QString &sql);
    int sqlInsertAndGetLastId(const QString &sql);
    // Begin and commit a transaction on the calling thread's connection.
    bool transaction();
    bool commit();
    bool rollback();

    // Connections: each thread has its own connection to the file, made on first use and closed when the thread
    // ends. releaseConnection() is kept for callers written against a pool; it has nothing left to do.
    QSqlDatabase getConnection();
    void releaseConnection(QSqlDatabase db);

    // Insert queue (LibraryInsertQueue): new `library` rows wait there for the insert thread, which writes them a pass
    // at a time as soon as they arrive, download URL enciphered with EditionSettings::libraryUrlKey().
    // A row still waiting here is the row: updates and removals by file id go through changeQueuedLibraryRow(),
    // and a read that must see queued rows calls flushLibraryQueue() first.
    void libraryEnqueue(LibraryInfoStruct &info);
    LibraryInfoStruct libraryDequeue();
    void libraryClean();
    // Drops only the queued rows of these file ids (a batch being abandoned); other queued rows stay.
    void libraryClean(const QVector<int> &fileIds);
    int libraryQueueSize();

    // Applies `change` to the queued row of `fileId`, if it is still waiting, and returns true; false when no queued
    // row has that id, in which case the row is already in the table (or never existed) and an UPDATE by
    // insert_time reaches it. A row the insert thread is writing at the moment of the call is finished first, so
    // nothing falls between the two. Updates and removals by file id call this before running their statement.
    bool changeQueuedLibraryRow(int fileId, const std::function<void(LibraryInfoStruct &)> &change);
    // The same for every queued row: `change` returns whether it changed the row; returns how many it changed.
    // `change` runs under the queue's locks: it edits the row and calls nothing else of this class.
    int changeQueuedLibraryRows(const std::function<bool(LibraryInfoStruct &)> &change);
    // Writes every queued row now, on the calling thread; false when a row could not be written (rows that met a
    // busy file stay queued). For statements that cannot be applied row by row.
    bool flushLibraryQueue();

    // Id queue: ids handed out strictly ascending, refilled before it runs dry.
    void initIndexFromQueue();
    void addIndex();
    int getIndexFromQueue();
    void createIndex();
    int getLastInsertTime();
    int getLibraryLastIndex();

    // One pass of the insert thread, on the calling thread; and the insert thread's end (shutdown()).
    void threadCallbackFunc();
    void threadStop();

    // Settings rows (`config`), by the stored key.
    void upsertConfig(const QString &key, const QString &value);
    QString configValue(const QString &key);
    bool hasConfig(const QString &key);
    // A settings row of the key table (data/ConfigKeys.h), through its encoding: a missing or empty row reads as the
    // key's default. The rows this class keeps itself go through these.
    QVariant setting(ConfigKeys::Key key);
    void setSetting(ConfigKeys::Key key, const QVariant &value);
    int getDbVersion();
    int getParseBtnDownloadTipNumber();
    void setParseBtnDownloadTipNumber(int n);
    int getShowSitesDownloadTip();
    void setShowSitesDownloadTip(int n);

    // Save locations (`location`).
    int locationGetId(const QString &path) override;
    int insertLocation(const QString &path) override;
    int useLocationAndGetId(const QString &path) override;
    QString getLocation(int id) override;
    // Every registered save location's folder, as stored.
    QStringList locationPaths();
    int insertAndUseDefaultLocation();

    // Playlist categories (`playlistcategory`).
    int insertPlaylistcategory(const QString &title);
    void renamePlaylistcategory(const QString &oldTitle, const QString &newTitle);

    // ---- Library table (LibraryRows). Records are named by file id, the insert_time column. Writes by file id
    // reach a row that is still waiting in the insert queue.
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

    // ---- Playlist, login e-mail, subtitle and search-history tables (DatabaseTables.cpp).
    int playlistInsert(int fileId, int categoryId, const QString &path, const QString &title, const QString &duration);
    void playlistInsertItems(const QVector<QSharedPointer<LibraryItem>> &items, int categoryId);
    void playlistInsertItems(const QVector<QSharedPointer<PlaylistItem>> &items);
    // Replaces the category's rows with the records, in order, in one transaction; false, with the old rows kept,
    // when any statement fails.
    bool playlistReplaceCategory(const QVector<QSharedPointer<LibraryItem>> &items, int categoryId);
    int playlistGetIdByFileIdAndCategoryId(int fileId, int categoryId);
    void playlistRemoveByFileId(int fileId);
    void playlistRemoveByCategoryId(int categoryId);
    QVector<QSharedPointer<PlaylistItem>> playlistGetByCategoryId(int categoryId);
    QSharedPointer<PlaylistItem> getPlaylistItem(int id);
    void playlistCleanAll();
    QVector<int> playlistGetIdsByFileId(int fileId);
    int playlistGetIdByIndexAndCategoryId(int index, int categoryId);
    int playlistGetFileIdById(int id);
    int playlistGetIndexByCategoryAndId(int categoryId, int id);
    void playlistRemoveById(int id);
    // Remembers the e-mail of a login. The table keeps addresses only: pwd is never stored.
    void insertLoginEmail(QString email, QString pwd);
    QStringList allLoginEmailList();
    void deleteLoginEmail(QString email);
    QVector<QString> loginEmailList(const QString &text);
    void insertDownloadedSubtitles(int fileId, const QString &path);
    QVector<QString> getDownloadedSubtitles(int fileId);
    void updateDownloadedSubtitles(int fileId, const QString &path);
    void removeDownloadedSubtitles(int fileId);
    // The search history has no table in this database: both calls fail and change nothing.
    QVector<QString> searchList(const QString &text);
    void searchNewKeyword(const QString &keyword);

private:
    // Helpers for the statement code of this class (all files). Every value is bound, never put into the text.

    // The calling thread's connection (opened on first use); invalid when the file cannot be opened.
    QSqlDatabase connection();
    // Prepares `sql` on `query`, binds `values` to its "?" placeholders in order and executes it. On failure writes one
    // log line with `tag`, the statement and the error (never the values), returns false.
    bool runStatement(QSqlQuery &query, const QString &tag, const QString &sql, const QVariantList &values = {});
    // The insert statements of playlistInsertItems, inside the caller's transaction on `db`.
    bool insertPlaylistRows(QSqlDatabase &db, const QVector<QSharedPointer<LibraryItem>> &items, int categoryId);
    // Runs a statement that returns no rows.
    bool execBound(const QString &tag, const QString &sql, const QVariantList &values = {});
    // Runs an INSERT and returns the new row id, 0 on failure.
    int insertBound(const QString &tag, const QString &sql, const QVariantList &values = {});
    // The first column of the first row as text; empty when there is none or the statement failed.
    QString selectText(const QString &tag, const QString &sql, const QVariantList &values, bool *found = nullptr);

    // Schema and upgrades (DatabaseSchema.cpp).
    // The tables and first rows of a new library; true when they were committed.
    bool createSchema();
    void createNewFile(const QString &path);
    void restoreCurrentLocation();
    void upgradeFrom(int version);
    // Columns this build writes that a file of any version may lack.
    void addMissingColumns();
    bool hasTables();
    // Creates a missing file with owner-only rights and takes other users' rights off the file and its companions.
    static void keepFilePrivate(const QString &path);

    const LocationRestored m_locationRestored;
    DatabaseConnections m_connections;
    LibraryInsertQueue m_insertQueue;
    RecordIdQueue m_ids;
    DatabaseStatements m_statements;
    LibraryRows m_library;
    SettingsRows m_settings;
};
