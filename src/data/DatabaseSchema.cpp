// Opening the file: the schema of a new file, the upgrade chain of older files, and the start-up work of init().

#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "data/ConfigKeys.h"
#include "data/Database.h"
#include "data/DatabaseFileCheck.h"
#include "system/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
// The statement texts are part of the stored format: files made by other builds hold exactly these definitions.
const char *const kCreateLibrary =
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
    "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT NULL,createtm TIMESTAMP "
    "default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId "
    "INTEGER default 1 not null,relativepath  TEXT)";
const char *const kCreatePlaylistcategory =
    "CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)";
const char *const kCreatePlaylist =
    "CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  INTEGER "
    "default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)";
const char *const kCreateLocation =
    "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)";
const char *const kCreateConfig =
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT "
    "NULL)";
const char *const kCreateLoginEmails =
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd  TEXT "
    "NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))";
const char *const kCreateDownloadedSubtitles = "CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)";

const char *const kAlterSnapshot = "ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;";
const char *const kAlterFavicon = "ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;";
const char *const kAlterQuality = "ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;";
const char *const kAlterHasCc = "ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;";
const char *const kAlterShowSnapshot = "ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;";
const char *const kAlterIsBatch = "ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;";
const char *const kAlterSpecQuality = "ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;";
const char *const kAlterMeta = "ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL;";
const char *const kAlterPlaylistHead = "ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;";
const char *const kAlterInsertTime = "ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;";
// The code of a download's final failure, 0 while none: a failed download stays failed across starts. Added to
// files of every version that lack it; older builds name their columns and never read it.
const char *const kAlterErrorCode = "ALTER TABLE library ADD COLUMN error_code INTEGER DEFAULT 0 NOT NULL;";

const int kNewFileVersion = 16;

using Key = ConfigKeys::Key;

QString text(const char *statement)
{
    return QString::fromLatin1(statement);
}
} // namespace

void Database::init(QString path, bool startInsertThread)
{
    m_ids.seedIds(static_cast<int>(std::time(nullptr)));
    const bool existed = QFileInfo::exists(path);
    if (!existed) {
        createNewFile(path);
    }
    m_connections.setFilePath(path);
    keepFilePrivate(path);

    // A file without tables (a new file whose making failed) is made in place.
    if (!hasTables()) {
        createSchema();
    } else if (existed) {
        restoreCurrentLocation();
        const int version = getDbVersion();
        if (version != kNewFileVersion) {
            setSetting(Key::ClearWebCacheFlag, QStringLiteral("0"));
        }
        // The row itself, not its reading: an empty row reads as the default but is filled in for other readers.
        if (configValue(ConfigKeys::name(Key::SettingsAudiotrackLanguage)).isEmpty()) {
            setSetting(Key::SettingsAudiotrackLanguage, ConfigKeys::defaultValue(Key::SettingsAudiotrackLanguage));
        }
        // One transaction: a start that ends half-way leaves the file at its old version, to be upgraded again.
        const bool inTransaction = transaction();
        upgradeFrom(version);
        addMissingColumns();
        if (inTransaction && !commit()) {
            qCWarning(lcData) << "Database::init: the upgrade was not committed";
            rollback();
        }
    }

    exec(QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1;"));

    m_ids.raiseIdsAbove(getLastInsertTime());
    initIndexFromQueue();

    if (startInsertThread) {
        m_insertQueue.startWriter();
    }
}

void Database::createNewFile(const QString &path)
{
    // Made whole under another name and renamed into place: a start that ends early (a kill before SQLite wrote
    // the file's header) leaves nothing at the final name, so an empty file there always means a damaged library.
    const QString building = path + QStringLiteral(".new");
    // What such a start left under that name never held a record.
    for (const QString &suffix : DatabaseFileCheck::companionSuffixes()) {
        QFile::remove(building + suffix);
    }
    m_connections.setFilePath(building);
    keepFilePrivate(building);
    const bool made = createSchema();
    // Closing the last connection writes the log into the file and removes it: the file stands alone.
    m_connections.closeThreadConnection();
    if (!made) {
        qCWarning(lcData) << "Database::init: the new file could not be made; making it in place";
        return;
    }
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) != 0) {
        qCWarning(lcData).noquote() << "Database::init: the new file could not be put in place:"
                                    << QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    for (const QString &suffix : DatabaseFileCheck::companionSuffixes()) {
        QFile::remove(building + suffix);
    }
}

void Database::keepFilePrivate(const QString &path)
{
    // The file holds account e-mails and every downloaded link: only its owner may read it. SQLite gives the -wal
    // and -shm files it creates the rights of the database file, so a file made 0600 here keeps them private too.
    // A file that cannot be made here cannot be opened either; the connection reports that.
    createPrivateFile(path);
    QString error;
    for (const QString &suffix : DatabaseFileCheck::companionSuffixes()) {
        if (!restrictToOwner(path + suffix, &error)) {
            qCWarning(lcData).noquote() << "Database::init:" << error;
        }
    }
}

bool Database::hasTables()
{
    QSqlQuery query(connection());
    return query.exec(
               QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('library', 'config')"))
        && query.next();
}

bool Database::createSchema()
{
    // All or nothing: a start that ends half-way leaves a file without tables, which the next start makes again.
    const bool inTransaction = transaction();
    for (const char *statement : {kCreateLibrary,
             kCreatePlaylistcategory,
             kCreatePlaylist,
             kCreateLocation,
             kCreateConfig,
             kCreateLoginEmails,
             kAlterSnapshot,
             kAlterFavicon,
             kAlterQuality,
             kAlterHasCc,
             kAlterShowSnapshot,
             kAlterIsBatch,
             kAlterSpecQuality,
             kAlterPlaylistHead,
             kAlterInsertTime,
             kAlterErrorCode,
             kCreateDownloadedSubtitles}) {
        exec(text(statement));
    }
    setSetting(Key::DbVersion, kNewFileVersion);
    setSetting(Key::DownloadTipShowNum, 0);
    setSetting(Key::ShowSitesDownloadTip, 1);
    setSetting(Key::MemberRememberLogin, true);
    setSetting(Key::PasteurlNoautoclipboard, true);
    insertPlaylistcategory(QStringLiteral("default"));
    insertAndUseDefaultLocation();
    setSetting(Key::ClearWebCacheFlag, QStringLiteral("0"));
    setSetting(Key::SettingsAudiotrackLanguage, ConfigKeys::defaultValue(Key::SettingsAudiotrackLanguage));
    if (inTransaction && !commit()) {
        qCWarning(lcData) << "Database::init: the new schema was not committed";
        rollback();
        return false;
    }
    return inTransaction && hasTables();
}

void Database::addMissingColumns()
{
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT name FROM pragma_table_info('library')"))) {
        return;
    }
    bool hasErrorCode = false;
    bool hasTable = false;
    while (query.next()) {
        hasTable = true;
        hasErrorCode = hasErrorCode || query.value(0).toString() == QLatin1String("error_code");
    }
    query.finish();
    if (hasTable && !hasErrorCode) {
        exec(text(kAlterErrorCode));
    }
}

void Database::restoreCurrentLocation()
{
    QSqlQuery query(connection());
    query.prepare(
        QStringLiteral("select id, path from location where id in (select value from config where param = ?);"));
    query.addBindValue(ConfigKeys::name(Key::CurLocationId));
    if (query.exec() && query.next()) {
        if (m_locationRestored) {
            m_locationRestored(query.value(0).toInt(), format_dir_path(query.value(1).toString()));
        }
        return;
    }
    insertAndUseDefaultLocation();
}

void Database::upgradeFrom(int version)
{
    int step = 0;
    if (version == 0 || version >= 15) {
        return;
    } else if (version < 3) {
        step = 2;
    } else if (version <= 11) {
        step = version;
    } else {
        step = 12;
    }

    const auto setVersion = [this](int value) { setSetting(Key::DbVersion, value); };
    // Each step falls through into the next: a file moves from its version to the end in one start. A step's
    // version is written even when one of its statements fails (a column that already exists, say).
    switch (step) {
    case 2:
        for (const char *statement : {kAlterSnapshot,
                 kAlterFavicon,
                 kAlterQuality,
                 kAlterHasCc,
                 kAlterShowSnapshot,
                 kAlterIsBatch,
                 kAlterSpecQuality}) {
            exec(text(statement));
        }
        setVersion(3);
        Q_FALLTHROUGH();
    case 3:
        setSetting(Key::MemberRememberLogin, true);
        setVersion(4);
        Q_FALLTHROUGH();
    case 4:
        exec(text(kCreateLoginEmails));
        setVersion(5);
        Q_FALLTHROUGH();
    case 5:
        setVersion(6);
        Q_FALLTHROUGH();
    case 6:
        exec(text(kAlterMeta));
        setVersion(7);
        Q_FALLTHROUGH();
    case 7:
        exec(text(kCreateDownloadedSubtitles));
        setVersion(8);
        Q_FALLTHROUGH();
    case 8:
        setSetting(Key::PasteurlNoautoclipboard, true);
        setVersion(9);
        setSetting(Key::ClearWebCacheFlag, QStringLiteral("1"));
        Q_FALLTHROUGH();
    case 9:
        exec(text(kAlterPlaylistHead));
        setVersion(10);
        Q_FALLTHROUGH();
    case 10:
        exec(text(kAlterInsertTime));
        exec(QStringLiteral("UPDATE library SET insert_time=fileId WHERE insert_time=0;"));
        setVersion(11);
        Q_FALLTHROUGH();
    case 11:
        setVersion(12);
        Q_FALLTHROUGH();
    case 12:
        setVersion(15);
        break;
    default:
        break;
    }
}

int Database::insertAndUseDefaultLocation()
{
    const QString path = StoragePath::defaultDownloadedPath();
    // The default folder is location 1 in a new file. When row 1 is taken already (its current-location setting
    // was lost), the default folder gets the row that has its path, or a new one.
    int id = -1;
    bool rowOneExists = false;
    selectText(QStringLiteral("Database::insertAndUseDefaultLocation"),
        QStringLiteral("SELECT id FROM location WHERE id = 1"),
        {},
        &rowOneExists);
    if (!rowOneExists) {
        id = insertBound(QStringLiteral("Database::insertAndUseDefaultLocation"),
            QStringLiteral("INSERT INTO location(id, path) values(1, ?)"),
            {path});
    } else {
        id = locationGetId(path);
        if (id < 0) {
            id = insertLocation(path);
        }
    }
    if (id > 0) {
        setSetting(Key::CurLocationId, id);
    }
    if (m_locationRestored) {
        m_locationRestored(id, path);
    }
    return id;
}
