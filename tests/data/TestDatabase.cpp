// The database file: a new file's schema and first rows, the upgrade chain of older files, settings rows, save
// locations and playlist categories, all against real SQLite files.

#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/DatabaseFileCheck.h"
#include "data/DatabaseTestUtil.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <memory>

using namespace DatabaseTestUtil;

namespace
{
// The library table as the oldest files have it; later columns come from the upgrade steps.
const char *const kOldLibrary =
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
    "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default (datetime('now', "
    "'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId INTEGER default 1 not "
    "null,relativepath  TEXT)";

QStringList libraryColumns(const QString &path)
{
    return column(path, QStringLiteral("SELECT name FROM pragma_table_info('library')"));
}
} // namespace

// Each private slot is one Qt Test function, run in declaration order against real SQLite files; a
// slot ending in _data feeds rows to the test of the same name, which then runs once per row.
class TestDatabase : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it makes the application object, so the shared test
    // environment is in place before any test function or Database exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void cleanup();

    void newFileHasSchemaAndFirstRows();
    void fileWithoutTablesGetsSchema();
    void firstStartKilledBeforeItsFirstWriteLeavesNoEmptyLibrary();
    void upgradeChain_data();
    void upgradeChain();
    void failedUpgradeStatementIsLoggedAndVersionWritten();
    void cacheFlagOfCurrentVersions_data();
    void cacheFlagOfCurrentVersions();
    void startRepairsLocationAndRaisesIdCounter();

    void settingsRows_data();
    void settingsRows();
    void settingsCountersAndMissingKeys();
    void saveLocations();
    void defaultLocationWhenRowOneIsTaken();
    void playlistCategories();
    void failedStatementsReportFailure();
    void unopenableFileFailsCleanly();
    void filesArePrivate();

private:
    // Opens a Database over `file` in the test folder, without the insert thread unless asked.
    Database *open(const QString &file, bool insertThread = false);
    // A file as an older release left it at `version`, with one row in each of its tables.
    void makeOldFile(const QString &path, int version);

    // Folder of the current test function or data row, ending in a slash, so file names are simply
    // appended to it.
    QString m_dir;
    // Receives the save location each opened database restores.
    StoragePath m_paths;
    // Owns the one Database a test has open; open() and cleanup() replace or drop it.
    std::unique_ptr<Database> m_db;
};

void TestDatabase::init()
{
    // The counter outlives each call, so every test function and every data row gets a new folder
    // (db1/, db2/, …) and never sees files an earlier row left behind.
    static int round = 0;
    m_dir = TestSupport::testRoot() + QStringLiteral("/db%1/").arg(++round);
    QDir().mkpath(m_dir);
}

void TestDatabase::cleanup()
{
    // Drops the Database after each test function, so none is still alive when the next test makes
    // its own.
    m_db.reset();
}

Database *TestDatabase::open(const QString &file, bool insertThread)
{
    // The old Database is destroyed before the new one is built, so a reopen of the same file (as
    // in upgradeChain or settingsRows) never has two of them over it at once.
    m_db.reset();
    // The callback stores each save location the database restores into m_paths; tests later read
    // it back through m_paths.locationId(QString()) and m_paths.path(false).
    m_db = std::make_unique<Database>([this](int id, const QString &path) { m_paths.setIdAndPath(id, path); });
    m_db->init(file, insertThread);
    return m_db.get();
}

// Each threshold adds what that release's file had: version 3 adds seven library columns, 5
// login_emails, 7 meta, 8 downloaded_subtitles, 10 playlist_head, 11 insert_time. For example,
// version 9 has everything through downloaded_subtitles but no playlist_head.
void TestDatabase::makeOldFile(const QString &path, int version)
{
    QStringList statements = {
        QString::fromLatin1(kOldLibrary),
        QStringLiteral("CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)"),
        QStringLiteral("CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,"
                       "categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)"),
        QStringLiteral("CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, "
                       "value  TEXT NOT NULL)"),
    };
    if (version >= 3) {
        for (const char *column : {"snapshot TEXT DEFAULT '' NOT NULL",
                 "favicon TEXT DEFAULT '' NOT NULL",
                 "quality INTEGER DEFAULT 0 NOT NULL",
                 "has_cc INTEGER DEFAULT 0 NOT NULL",
                 "show_snapshot INTEGER DEFAULT 0 NOT NULL",
                 "is_batch INTEGER DEFAULT 0 NOT NULL",
                 "spec_quality INTEGER DEFAULT 0 NOT NULL"}) {
            statements << QStringLiteral("ALTER TABLE library ADD COLUMN %1").arg(QLatin1String(column));
        }
    }
    if (version >= 5) {
        statements << QStringLiteral("CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                     "email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP)");
    }
    if (version >= 7) {
        statements << QStringLiteral("ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL");
    }
    if (version >= 8) {
        statements << QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");
    }
    if (version >= 10) {
        statements << QStringLiteral("ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL");
    }
    if (version >= 11) {
        statements << QStringLiteral("ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL");
    }
    // The saved folder lies inside this test's folder, and it becomes location row 4 as well as
    // the current location, so the upgrade tests can check that the id 4 is restored.
    const QString saved = m_dir + QStringLiteral("saved/");
    statements << QStringLiteral("INSERT INTO location(id, path) VALUES(4, '%1')").arg(saved)
               << QStringLiteral("INSERT INTO config(param, value) VALUES('CurLocationId', '4')")
               << QStringLiteral("INSERT INTO config(param, value) VALUES('cache/clear_web_cache_flag', '1')")
               << QStringLiteral("INSERT INTO config(param, value) VALUES('user_key', 'kept')")
               << QStringLiteral("INSERT INTO playlistcategory(id, title) VALUES(1, 'default')")
               << QStringLiteral("INSERT INTO library(fileId, title, sourceUrl, locationId, relativepath) "
                                 "VALUES(7, 'Old ''song'' ü', 'https://old.example/p', 4, 'music/a.mp3')")
               << QStringLiteral("INSERT INTO playlist(fileId, path, title) VALUES(7, '/a.mp3', 'a')");
    // Version 0 stands for a file with no dbversion row at all, which upgradeChain expects to stay
    // without one.
    if (version != 0) {
        statements << QStringLiteral("INSERT INTO config(param, value) VALUES('dbversion', '%1')").arg(version);
    }
    if (version >= 11) {
        // A file that already has insert_time gets a value of its own, 5000, so the test can tell
        // it is kept rather than replaced by the row's fileId.
        statements << QStringLiteral("UPDATE library SET insert_time = 5000 WHERE fileId = 7");
    }
    // run returns an empty string when every statement succeeded, or the error text otherwise,
    // which QCOMPARE then prints.
    QCOMPARE(run(path, statements), QString());
}

void TestDatabase::newFileHasSchemaAndFirstRows()
{
    const QString file = m_dir + QStringLiteral("new.db");
    open(file);

    // sqlite_sequence appears because SQLite makes it for any table declared with AUTOINCREMENT.
    QCOMPARE(column(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
        QStringList({"config",
            "downloaded_subtitles",
            "library",
            "location",
            "login_emails",
            "playlist",
            "playlistcategory",
            "sqlite_sequence"}));
    // This is the full column order of a new file: meta sits between duration and createtm, while
    // the upgrade steps append their columns at the end.
    QCOMPARE(libraryColumns(file),
        QStringList({"fileId",
            "title",
            "filesize",
            "downloadUrl",
            "sourceUrl",
            "format",
            "duration",
            "meta",
            "createtm",
            "medialocation",
            "state",
            "locationId",
            "relativepath",
            "snapshot",
            "favicon",
            "quality",
            "has_cc",
            "show_snapshot",
            "is_batch",
            "spec_quality",
            "playlist_head",
            "insert_time",
            "error_code"}));
    QCOMPARE(column(file, "SELECT name FROM pragma_table_info('playlist')"),
        QStringList({"id", "fileId", "categoryId", "path", "url", "duration", "title"}));
    QCOMPARE(column(file, "SELECT name FROM pragma_table_info('login_emails')"),
        QStringList({"id", "email", "pwd", "createtm"}));

    // The exact first rows of a new file, in insertion order: the version is 16, and CurLocationId
    // points at location row 1.
    QCOMPARE(rows(file, "SELECT param, value FROM config ORDER BY id"),
        QVector<QVariantList>({{"dbversion", "16"},
            {"DownloadTipShowNum", "0"},
            {"show_sites_download_tip", "1"},
            {"member_remember_login", "1"},
            {"pasteurl_noautoclipboard", "yes"},
            {"CurLocationId", "1"},
            {"cache/clear_web_cache_flag", "0"},
            {"settings_audiotrack_language", "Original Audio"}}));
    QCOMPARE(rows(file, "SELECT id, title FROM playlistcategory"), QVector<QVariantList>({{1, "default"}}));
    QCOMPARE(rows(file, "SELECT id, path FROM location"),
        QVector<QVariantList>({{1, StoragePath::defaultDownloadedPath()}}));
    // The callback handed location id 1 to m_paths during init.
    QCOMPARE(m_paths.locationId(QString()), 1);
    QCOMPARE(value(file, "PRAGMA journal_mode"), QStringLiteral("wal"));
}

// A zero-byte file given straight to Database::init is treated like a new one and gets the whole
// schema and the first rows.
void TestDatabase::fileWithoutTablesGetsSchema()
{
    const QString file = m_dir + QStringLiteral("empty.db");
    QFile empty(file);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    open(file);
    QCOMPARE(config(file, "dbversion"), QStringLiteral("16"));
    QCOMPARE(value(file, "SELECT title FROM playlistcategory WHERE id = 1"), QStringLiteral("default"));
}

void TestDatabase::firstStartKilledBeforeItsFirstWriteLeavesNoEmptyLibrary()
{
    const QString file = m_dir + QStringLiteral("first.db");
    // A first start that ends the moment it first writes to a file (here by the file-size limit's signal), before
    // SQLite wrote a header: a kill at the worst time, in a process of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child's warnings go to /dev/null so the killed start does not clutter the test log.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        // A file-size limit of zero, soft and hard, makes the kernel send SIGXFSZ on the child's
        // first write that would grow a file; that signal ends the process by default.
        const struct rlimit noWrites = {0, 0};
        ::setrlimit(RLIMIT_FSIZE, &noWrites);
        {
            Database db([](int, const QString &) {});
            // The Database lives in its own scope so that, if no write ever happened, its
            // destructor would run before _exit.
            db.init(file, false);
        }
        ::_exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // On failure the raw wait status is printed, to tell a normal exit from a different signal.
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, qPrintable(QString::number(status)));

    // Nothing stands at the library's name, so the next start neither reports damage nor moves anything aside.
    QVERIFY(!QFileInfo::exists(file));
    // The Outcome enums are compared as int so a failure prints plain numbers.
    QCOMPARE(int(DatabaseFileCheck::run(file).outcome), int(DatabaseFileCheck::Outcome::Ready));
    // It makes the library whole and takes away what the killed start left.
    open(file);
    QCOMPARE(config(file, "dbversion"), QStringLiteral("16"));
    // The Database is dropped before the folder is listed, so the listing shows what remains once
    // it is gone.
    m_db.reset();
    const QStringList left = QDir(m_dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left) {
        // Only the library and names such as first.db-wal may remain; any other leftover fails and
        // is printed.
        QVERIFY2(name == QLatin1String("first.db") || name.startsWith(QLatin1String("first.db-")), qPrintable(name));
    }
}

void TestDatabase::upgradeChain_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("endVersion");
    QTest::addColumn<QString>("flagAfterFirstStart");

    // Files up to version 8 pass the step that asks for the web cache to be cleared.
    for (int version = 1; version <= 14; ++version) {
        // For example, version 8 keeps the flag at "1" after its first start and version 9 ends
        // with "0"; every version from 1 to 14 ends at 15, not 16.
        QTest::addRow("version %d", version) << version << "15" << (version <= 8 ? "1" : "0");
    }
    // With no dbversion row the upgrade writes none, so config reads back an empty string.
    QTest::newRow("no version") << 0 << ""
                                << "0";
    QTest::newRow("version 15") << 15 << "15"
                                << "0";
}

void TestDatabase::upgradeChain()
{
    QFETCH(int, version);
    QFETCH(QString, endVersion);
    QFETCH(QString, flagAfterFirstStart);
    const QString file = m_dir + QStringLiteral("old.db");
    makeOldFile(file, version);

    open(file);
    QCOMPARE(config(file, "dbversion"), endVersion);
    QCOMPARE(config(file, "cache/clear_web_cache_flag"), flagAfterFirstStart);
    QCOMPARE(config(file, "settings_audiotrack_language"), QStringLiteral("Original Audio"));
    // Rows of the old file are all still there.
    QCOMPARE(config(file, "user_key"), QStringLiteral("kept"));
    QCOMPARE(config(file, "CurLocationId"), QStringLiteral("4"));
    QCOMPARE(value(file, "SELECT title FROM library WHERE fileId = 7"), QStringLiteral("Old 'song' ü"));
    QCOMPARE(value(file, "SELECT count(*) FROM playlist"), QStringLiteral("1"));
    QCOMPARE(value(file, "SELECT count(*) FROM location"), QStringLiteral("1"));
    QCOMPARE(m_paths.locationId(QString()), 4);

    const QStringList columns = libraryColumns(file);
    // A file without a version gets no upgrade columns, so the rest of the checks do not apply to
    // it.
    if (version == 0) {
        QVERIFY(!columns.contains("insert_time"));
        return;
    }
    for (const char *name : {"snapshot", "spec_quality", "meta", "playlist_head", "insert_time", "error_code"}) {
        QVERIFY2(columns.contains(name), name);
    }
    const QStringList tables = column(file, "SELECT name FROM sqlite_master WHERE type = 'table'");
    QVERIFY(tables.contains("login_emails"));
    QVERIFY(tables.contains("downloaded_subtitles"));
    // Rows made before record ids existed take their key as id.
    QCOMPARE(value(file, "SELECT insert_time FROM library WHERE fileId = 7"),
        version <= 10 ? QStringLiteral("7") : QStringLiteral("5000"));

    // The next start runs no step and resets the flag.
    open(file);
    QCOMPARE(config(file, "dbversion"), endVersion);
    QCOMPARE(config(file, "cache/clear_web_cache_flag"), QStringLiteral("0"));
}

void TestDatabase::failedUpgradeStatementIsLoggedAndVersionWritten()
{
    // A version 9 file that already has the column step 9 adds.
    const QString file = m_dir + QStringLiteral("dup.db");
    // makeOldFile(10) already has playlist_head; marking the file as version 9 makes the step that
    // adds that column run again and fail with a duplicate-column error.
    makeOldFile(file, 10);
    QCOMPARE(run(file, {"UPDATE config SET value = '9' WHERE param = 'dbversion'"}), QString());

    // ignoreMessage also fails the test if no matching warning appears, so the failed statement
    // must be logged, and the upgrade must still write version 15.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ADD COLUMN playlist_head.*duplicate column"));
    open(file);
    QCOMPARE(config(file, "dbversion"), QStringLiteral("15"));
}

void TestDatabase::cacheFlagOfCurrentVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("flag");
    QTest::newRow("15 resets it on every start") << 15 << "0";
    QTest::newRow("16 keeps it") << 16 << "1";
}

void TestDatabase::cacheFlagOfCurrentVersions()
{
    QFETCH(int, version);
    QFETCH(QString, flag);
    const QString file = m_dir + QStringLiteral("current.db");
    // The first open makes a version 16 file, whose dbversion is then overwritten with the version
    // under test.
    open(file);
    m_db->upsertConfig("dbversion", QString::number(version));
    // Two starts, each after the flag is set back to 1: version 15 clears it on both, 16 leaves it
    // at 1, and neither start changes the version.
    for (int start = 0; start < 2; ++start) {
        m_db->upsertConfig("cache/clear_web_cache_flag", "1");
        open(file);
        QCOMPARE(config(file, "cache/clear_web_cache_flag"), flag);
        QCOMPARE(config(file, "dbversion"), QString::number(version));
    }
}

void TestDatabase::startRepairsLocationAndRaisesIdCounter()
{
    const QString file = m_dir + QStringLiteral("repair.db");
    open(file);
    // A creation time 100000 seconds ahead of now lies above any id handed out from the current
    // time, so the counter must come from this row.
    const int future = static_cast<int>(std::time(nullptr)) + 100000;
    QCOMPARE(
        run(file,
            {QStringLiteral("INSERT INTO library(title, sourceUrl, locationId, insert_time) VALUES('a', 's', -1, 3)"),
                QStringLiteral("INSERT INTO library(title, sourceUrl, locationId, insert_time) VALUES('b', 's', 2, %1)")
                    .arg(future)}),
        QString());

    // The anchored pattern needs exactly future + 1, for example 1700100001 when future is
    // 1700100000; the message must appear during the start that follows.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^getLastInsertTime %1$").arg(future + 1)));
    open(file);
    // Row a's locationId of -1 is set to 1 at start, while row b's 2 is left as it is.
    QCOMPARE(column(file, "SELECT locationId FROM library ORDER BY fileId"), QStringList({"1", "2"}));
    QCOMPARE(m_db->getLastInsertTime(), future);
    // Ids start above the newest record's id and rise one by one.
    QCOMPARE(m_db->getIndexFromQueue(), future + 2);
    QCOMPARE(m_db->getIndexFromQueue(), future + 3);
    // getLibraryLastIndex is the newest fileId, here 2 for the two rows inserted above.
    QCOMPARE(m_db->getLibraryLastIndex(), 2);
}

void TestDatabase::settingsRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The rows cover quotes, non-ASCII text, SQL text, a quote in the key, placeholder-like
    // markers (%1, ?, :value) and an empty value; each one must come back unchanged.
    QTest::newRow("quotes") << "title"
                            << "It's \"done\" ''";
    QTest::newRow("non-ASCII") << "folder"
                               << "/home/zoë/Müsik/日本/";
    QTest::newRow("statement text") << "x"
                                    << "'); DROP TABLE config; --";
    QTest::newRow("quote in key") << "o'key"
                                  << "v";
    QTest::newRow("placeholder text") << "%1 ?"
                                      << "%2 :value ?";
    QTest::newRow("empty value") << "empty"
                                 << "";
}

void TestDatabase::settingsRows()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString file = m_dir + QStringLiteral("settings.db");
    Database *db = open(file);

    // The key is first absent, then written twice, so the second upsert has to update the existing
    // row rather than add one.
    QVERIFY(!db->hasConfig(key));
    db->upsertConfig(key, QStringLiteral("first"));
    db->upsertConfig(key, value);
    QVERIFY(db->hasConfig(key));
    QCOMPARE(db->configValue(key), value);
    // One row per key, and the other rows untouched.
    QCOMPARE(rows(file, "SELECT count(*) FROM config").value(0).value(0).toInt(), 9);
    QCOMPARE(db->configValue("dbversion"), QStringLiteral("16"));

    // The value survives a restart.
    open(file);
    QCOMPARE(m_db->configValue(key), value);
}

void TestDatabase::settingsCountersAndMissingKeys()
{
    Database *db = open(m_dir + QStringLiteral("counters.db"));
    QCOMPARE(db->configValue("never written"), QString());
    QCOMPARE(db->getDbVersion(), 16);
    QCOMPARE(db->getParseBtnDownloadTipNumber(), 0);
    QCOMPARE(db->getShowSitesDownloadTip(), 1);

    db->setParseBtnDownloadTipNumber(3);
    db->setShowSitesDownloadTip(0);
    QCOMPARE(db->configValue("DownloadTipShowNum"), QStringLiteral("3"));
    QCOMPARE(db->getParseBtnDownloadTipNumber(), 3);
    QCOMPARE(db->getShowSitesDownloadTip(), 0);

    db->upsertConfig("dbversion", "abc");
    // A dbversion that is not a number reads as 0.
    QCOMPARE(db->getDbVersion(), 0);
}

void TestDatabase::saveLocations()
{
    const QString file = m_dir + QStringLiteral("locations.db");
    Database *db = open(file);

    // An apostrophe and non-ASCII names in the path must survive both the lookup and the insert.
    const QString odd = m_dir + QStringLiteral("O'Brien's Müsik/日本/");
    QCOMPARE(db->locationGetId(odd), -1);
    const int id = db->useLocationAndGetId(odd);
    // Row 1 holds the default folder, so the first new folder gets id 2 and also becomes the
    // current location.
    QCOMPARE(id, 2);
    QCOMPARE(db->configValue("CurLocationId"), QStringLiteral("2"));
    QCOMPARE(db->getLocation(id), odd);
    QCOMPARE(db->locationGetId(odd), id);

    // A known folder keeps its id and adds no row; making it current again updates the setting.
    QCOMPARE(db->useLocationAndGetId(StoragePath::defaultDownloadedPath()), 1);
    QCOMPARE(db->configValue("CurLocationId"), QStringLiteral("1"));
    QCOMPARE(db->useLocationAndGetId(odd), id);
    QCOMPARE(value(file, "SELECT count(*) FROM location"), QStringLiteral("2"));

    // insertLocation adds row 3 without making it current; the restart below still restores id 2.
    QCOMPARE(db->insertLocation("/another/"), 3);
    QCOMPARE(db->getLocation(42), QString());
    QCOMPARE(db->locationGetId("/nowhere/"), -1);

    // The current location comes back with the next start.
    open(file);
    QCOMPARE(m_paths.locationId(QString()), id);
    // false is passed to StoragePath::path as it stands; the restored path equals the folder made
    // current last.
    QCOMPARE(m_paths.path(false), odd);
}

void TestDatabase::defaultLocationWhenRowOneIsTaken()
{
    // The current-location setting names no row while row 1 holds another folder.
    const QString file = m_dir + QStringLiteral("lost.db");
    open(file);
    const QString other = m_dir + QStringLiteral("other/");
    // Row 1 now holds another folder and CurLocationId names row 9, which does not exist.
    QCOMPARE(run(file,
                 {QStringLiteral("UPDATE location SET path = '%1' WHERE id = 1").arg(other),
                     QStringLiteral("UPDATE config SET value = '9' WHERE param = 'CurLocationId'")}),
        QString());

    open(file);
    const int id = m_db->locationGetId(StoragePath::defaultDownloadedPath());
    // At start the default folder gets a row of its own above 1, the setting and m_paths move to
    // it, and row 1 keeps the other folder.
    QVERIFY(id > 1);
    QCOMPARE(m_db->configValue("CurLocationId"), QString::number(id));
    QCOMPARE(m_paths.locationId(QString()), id);
    QCOMPARE(m_db->getLocation(1), other);
}

void TestDatabase::playlistCategories()
{
    const QString file = m_dir + QStringLiteral("categories.db");
    Database *db = open(file);
    // Row 1 is the default category, so new categories take ids 2 and 3.
    QCOMPARE(db->insertPlaylistcategory("Rock 'n' Roll ♪"), 2);
    QCOMPARE(db->insertPlaylistcategory("Jazz"), 3);
    // Renaming goes by the old title; the check below shows only that row changed and ids kept
    // their order.
    db->renamePlaylistcategory("Rock 'n' Roll ♪", "Lieblingsstücke");
    QCOMPARE(column(file, "SELECT title FROM playlistcategory ORDER BY id"),
        QStringList({"default", "Lieblingsstücke", "Jazz"}));
}

void TestDatabase::failedStatementsReportFailure()
{
    Database *db = open(m_dir + QStringLiteral("failures.db"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Database::exec failed: UPDATE nowhere"));
    // A failing exec returns false and logs the statement it tried.
    QVERIFY(!db->exec("UPDATE nowhere SET x = 1"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Database::sqlInsertAndGetLastId failed: INSERT INTO"));
    // The NOT NULL path makes the insert fail, and the result is 0.
    QCOMPARE(db->sqlInsertAndGetLastId("INSERT INTO location(path) VALUES(NULL)"), 0);
    QVERIFY(db->exec("UPDATE location SET path = path"));
    // Statements still work after the failures; the insert gets id 2, next after the default
    // location row.
    QCOMPARE(db->sqlInsertAndGetLastId("INSERT INTO location(path) VALUES('/x/')"), 2);
}

void TestDatabase::unopenableFileFailsCleanly()
{
    // The file's folder is a regular file: nothing can open it. Every call fails by its result, nothing crashes.
    QFile blocker(m_dir + QStringLiteral("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The list is static because the handler must be a lambda without captures to convert to
    // QtMessageHandler; it is cleared since it outlives each run.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg) {
                logged << text;
            }
        });
    // The path lies under a regular file, so neither the folder nor the database can be made; the
    // insert thread is also asked for, so its failures are covered too.
    Database *db = open(blocker.fileName() + QStringLiteral("/app.db"), true);

    QVERIFY(!db->exec("SELECT 1"));
    QCOMPARE(db->sqlInsertAndGetLastId("INSERT INTO location(path) VALUES('/x/')"), 0);
    QCOMPARE(db->configValue("dbversion"), QString());
    QVERIFY(!db->hasConfig("dbversion"));
    QCOMPARE(db->locationGetId("/x/"), -1);
    // Each call fails through its result: -1 for an unknown location, 0 for ids that could not be
    // written, -1 for the last index.
    QCOMPARE(db->useLocationAndGetId("/x/"), 0);
    QCOMPARE(db->getLibraryLastIndex(), -1);
    // Ids are still handed out without a database, so a caller can still build a row; only the
    // flush below reports the failure.
    QVERIFY(db->getIndexFromQueue() > 0);
    LibraryInfoStruct row;
    row.fileId = db->getIndexFromQueue();
    row.sourceUrl = QStringLiteral("https://video.example/1");
    db->libraryEnqueue(row);
    QVERIFY(!db->flushLibraryQueue());
    // The Database is dropped while the handler is still installed, so warnings it logs on
    // teardown are checked as well.
    m_db.reset();
    qInstallMessageHandler(previous);

    // Each failure is our own log line, saying what failed, never with a value.
    QVERIFY(!logged.isEmpty());
    for (const QString &line : qAsConst(logged)) {
        QVERIFY2(line.contains("connection with database failed") || line.contains("not open")
                || line.contains("the new file could not be made"),
            qPrintable(line));
        // The row's source URL must never appear in a log line.
        QVERIFY2(!line.contains("video.example"), qPrintable(line));
    }
}

void TestDatabase::filesArePrivate()
{
    auto modeOf = [](const QString &path) {
        struct stat info = {};
        // Only the permission bits are kept; -1 for a file that stat cannot find makes a missing
        // -wal or -shm fail the comparison.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    // A new file, and the log and shared-memory files SQLite makes beside it, are readable by their owner only
    // (the test runs with the usual umask, under which files come out readable by everybody).
    const QString fresh = m_dir + QStringLiteral("new.db");
    // A write while the database is open, so the -wal and -shm files exist to be checked before
    // the Database is dropped.
    open(fresh)->upsertConfig(QStringLiteral("probe"), QStringLiteral("1"));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QCOMPARE(modeOf(fresh + suffix), 0600);
    }
    m_db.reset();

    // An older file left readable by others is closed to them at the next start, with its companions.
    const QString older = m_dir + QStringLiteral("old.db");
    // run makes the file under the usual umask; the -wal file is made by hand, and both are opened
    // up to 0644 to stand for an older file.
    QCOMPARE(run(older, {QStringLiteral("CREATE TABLE t (x)")}), QString());
    QFile wal(older + QStringLiteral("-wal"));
    QVERIFY(wal.open(QIODevice::WriteOnly));
    wal.close();
    for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
        QVERIFY(::chmod(QFile::encodeName(older + suffix).constData(), 0644) == 0);
    }
    open(older)->upsertConfig(QStringLiteral("probe"), QStringLiteral("1"));
    // The start sets 0600 on the file, its log, and the -shm file SQLite makes beside them.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QCOMPARE(modeOf(older + suffix), 0600);
    }
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, calls initMain first and then runs every private
// slot of TestDatabase.
QTEST_GUILESS_MAIN(TestDatabase)
#include "TestDatabase.moc"
