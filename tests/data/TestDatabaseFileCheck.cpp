// The look at the database file before it is opened, against real SQLite files: sound files are kept as they are,
// damaged ones move aside whole under a dated name, files and folders without rights are left untouched.

#include "data/DatabaseFileCheck.h"
#include "data/DatabaseTestUtil.h"
#include "support/FileAccessPrivileges.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QtTest>

#include <sys/stat.h>

using Outcome = DatabaseFileCheck::Outcome;

namespace
{
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 15, 0));
const QString kAsideSuffix = QStringLiteral(".damaged-20261214-101500");

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Everything under a folder: each entry's name, rights and bytes. The bytes of a -shm file are left out: it is the
// index of the write-ahead log that SQLite rebuilds whenever the log is read, no data of its own.
QMap<QString, QPair<int, QByteArray>> snapshot(const QString &folder)
{
    QMap<QString, QPair<int, QByteArray>> entries;
    entries.insert(QStringLiteral("."), {modeOf(folder), QByteArray()});
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const bool keepBytes = info.isFile() && !path.endsWith(QLatin1String("-shm"));
        entries.insert(
            path.mid(folder.size()), {modeOf(path), keepBytes ? TestSupport::readFileBytes(path) : QByteArray()});
    }
    return entries;
}
} // namespace

class TestDatabaseFileCheck : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        s_unprivileged = TestSupport::dropFileAccessOverride();
    }

private slots:
    void init();
    void soundFilesAreKept_data();
    void soundFilesAreKept();
    void hotJournalOfACrashIsRolledBackFirst();
    void damagedFilesMoveAside_data();
    void damagedFilesMoveAside();
    void asideNameNeverTakesAnExistingOne();
    void unusableFilesAreLeftUntouched_data();
    void unusableFilesAreLeftUntouched();
    void folderIsMadePrivate();

private:
    // A sound database of a few hundred kilobytes (so a cut or a spoilt page lands inside its tables).
    QByteArray soundDatabase();

    static bool s_unprivileged;
    QString m_dir;
    QString m_file;
    QByteArray m_sound;
};

bool TestDatabaseFileCheck::s_unprivileged = false;

void TestDatabaseFileCheck::init()
{
    static int round = 0;
    m_dir = TestSupport::testRoot() + QStringLiteral("/check%1/").arg(++round);
    QVERIFY(QDir().mkpath(m_dir));
    // Already private, so a check that changes nothing leaves the folder exactly as it was.
    QVERIFY(::chmod(QFile::encodeName(m_dir).constData(), 0700) == 0);
    m_file = m_dir + QStringLiteral(".link.db");
}

QByteArray TestDatabaseFileCheck::soundDatabase()
{
    if (m_sound.isEmpty()) {
        const QString path = TestSupport::testRoot() + QStringLiteral("/sound.db");
        QStringList statements = {QStringLiteral("CREATE TABLE library (id INTEGER PRIMARY KEY, title TEXT)"),
            QStringLiteral("CREATE INDEX by_title ON library(title)")};
        for (int i = 0; i < 2000; ++i) {
            statements
                << QStringLiteral("INSERT INTO library(title) VALUES('%1')").arg(QString(100, QChar('a' + i % 26)));
        }
        const QString error = DatabaseTestUtil::run(path, statements);
        if (!error.isEmpty()) {
            qWarning() << error;
        }
        m_sound = TestSupport::readFileBytes(path);
    }
    return m_sound;
}

void TestDatabaseFileCheck::soundFilesAreKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file yet") << "missing";
    QTest::newRow("sound file") << "sound";
    QTest::newRow("write-ahead mode, closed in order") << "wal closed";
    QTest::newRow("write-ahead log left by a crash") << "wal";
}

void TestDatabaseFileCheck::soundFilesAreKept()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("sound")) {
        QVERIFY(TestSupport::writeFileBytes(m_file, soundDatabase()));
    } else if (kind == QLatin1String("wal closed")) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(m_file);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (x TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('kept')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        QVERIFY(!QFileInfo::exists(m_file + QStringLiteral("-wal")));
    } else if (kind == QLatin1String("wal")) {
        // Rows that only the write-ahead log holds, copied while the writer still had the file open, as a crash
        // leaves them.
        const QString live = m_dir + QStringLiteral("live.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(live);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (x TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('kept')")));
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
                QVERIFY(QFile::copy(live + suffix, m_file + suffix));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        QVERIFY(QFileInfo(m_file + QStringLiteral("-wal")).size() > 0);
        QVERIFY(QFile::remove(live));
    }
    const auto before = snapshot(m_dir);

    const DatabaseFileCheck::Result result = DatabaseFileCheck::run(m_file, kNow);

    QVERIFY2(result.outcome == Outcome::Ready, qPrintable(result.reason));
    QVERIFY(result.movedTo.isEmpty());
    // Every file stays as it was; SQLite may add the log and its index of a write-ahead file, as any open does.
    auto after = snapshot(m_dir);
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString name = QStringLiteral(".link.db") + suffix;
        if (!before.contains(name) && kind.startsWith(QLatin1String("wal"))) {
            after.remove(name);
        }
    }
    QCOMPARE(after, before);
    if (kind.startsWith(QLatin1String("wal"))) {
        QCOMPARE(DatabaseTestUtil::column(m_file, QStringLiteral("SELECT x FROM t")), QStringList{"kept"});
    }
}

void TestDatabaseFileCheck::hotJournalOfACrashIsRolledBackFirst()
{
    // A run of an older release (rollback journal) crashed half-way through a large change: some changed pages
    // reached the file, and the journal holds the pages as they were. Only a writer may roll that back.
    const QString live = m_dir + QStringLiteral("live.db");
    QVERIFY(TestSupport::writeFileBytes(live, soundDatabase()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(live);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size=2")));
        QVERIFY(query.exec(QStringLiteral("BEGIN")));
        QVERIFY(query.exec(QStringLiteral("UPDATE library SET title = 'changed by the crashed run'")));
        for (const QString &suffix : {QString(), QStringLiteral("-journal")}) {
            QVERIFY(QFile::copy(live + suffix, m_file + suffix));
        }
        QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    QVERIFY(TestSupport::readFileBytes(m_file) != soundDatabase());

    const DatabaseFileCheck::Result result = DatabaseFileCheck::run(m_file, kNow);

    QVERIFY2(result.outcome == Outcome::Ready, qPrintable(result.reason));
    QCOMPARE(
        DatabaseTestUtil::column(m_file, QStringLiteral("SELECT COUNT(*) FROM library WHERE title LIKE 'changed%'")),
        QStringList{"0"});
}

void TestDatabaseFileCheck::damagedFilesMoveAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("companions");
    QTest::newRow("garbage") << "garbage" << QStringList();
    // A library that lost its contents is kept, not replaced by an empty one.
    QTest::newRow("empty file") << "empty" << QStringList();
    QTest::newRow("empty file with its log") << "empty" << QStringList{"-wal"};
    QTest::newRow("cut in half") << "truncated" << QStringList();
    QTest::newRow("only the header left") << "header" << QStringList();
    QTest::newRow("a page overwritten") << "spoilt" << QStringList();
    QTest::newRow("garbage with its log and shared memory") << "garbage" << QStringList{"-wal", "-shm"};
}

void TestDatabaseFileCheck::damagedFilesMoveAside()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, companions);
    QByteArray bytes = soundDatabase();
    if (kind == QLatin1String("garbage")) {
        bytes = QByteArray(8192, '\0');
        for (int i = 0; i < bytes.size(); ++i) {
            bytes[i] = char((i * 7919) % 251);
        }
    } else if (kind == QLatin1String("empty")) {
        bytes.clear();
    } else if (kind == QLatin1String("truncated")) {
        bytes.truncate(bytes.size() / 2);
    } else if (kind == QLatin1String("header")) {
        bytes.truncate(100);
    } else if (kind == QLatin1String("spoilt")) {
        bytes.replace(4096 * 3, 4096, QByteArray(4096, '\xff'));
    }
    QVERIFY(TestSupport::writeFileBytes(m_file, bytes));
    QMap<QString, QByteArray> expected{{QString(), bytes}};
    for (const QString &suffix : companions) {
        expected.insert(suffix, "companion " + suffix.toLatin1());
        QVERIFY(TestSupport::writeFileBytes(m_file + suffix, expected.value(suffix)));
    }

    const DatabaseFileCheck::Result result = DatabaseFileCheck::run(m_file, kNow);

    QCOMPARE(int(result.outcome), int(Outcome::MovedAside));
    QCOMPARE(result.movedTo, m_file + kAsideSuffix);
    QVERIFY(!result.reason.isEmpty());
    // Every file of the set lies beside the old name under the new one, byte for byte; nothing is left under the
    // old name, and nothing else appeared.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(QFileInfo::exists(result.movedTo + it.key()), qPrintable(it.key()));
        if (it.key() != QLatin1String("-shm")) {
            QCOMPARE(TestSupport::readFileBytes(result.movedTo + it.key()), it.value());
        }
    }
    for (const QString &suffix : DatabaseFileCheck::companionSuffixes()) {
        QVERIFY2(!QFileInfo::exists(m_file + suffix), qPrintable(suffix));
    }
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).size(), expected.size());
}

void TestDatabaseFileCheck::asideNameNeverTakesAnExistingOne()
{
    QVERIFY(TestSupport::writeFileBytes(
        m_file, "not a database, and long enough to be looked at............................"));
    // A file moved aside earlier in the same second, and a stray log under the second choice.
    QVERIFY(TestSupport::writeFileBytes(m_file + kAsideSuffix, "first"));
    QVERIFY(TestSupport::writeFileBytes(m_file + kAsideSuffix + QStringLiteral("-2-wal"), "stray"));

    const DatabaseFileCheck::Result result = DatabaseFileCheck::run(m_file, kNow);

    QCOMPARE(int(result.outcome), int(Outcome::MovedAside));
    QCOMPARE(result.movedTo, m_file + kAsideSuffix + QStringLiteral("-3"));
    QCOMPARE(TestSupport::readFileBytes(m_file + kAsideSuffix), QByteArray("first"));
    QCOMPARE(TestSupport::readFileBytes(m_file + kAsideSuffix + QStringLiteral("-2-wal")), QByteArray("stray"));
}

void TestDatabaseFileCheck::unusableFilesAreLeftUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("needsUnprivileged");
    QTest::newRow("read-only file") << "read-only" << true;
    QTest::newRow("unreadable file") << "unreadable" << true;
    QTest::newRow("read-only log") << "read-only wal" << true;
    QTest::newRow("read-only folder") << "read-only folder" << true;
    QTest::newRow("folder in place of the file") << "folder as file" << false;
    QTest::newRow("file in place of the folder") << "file as folder" << false;
    QTest::newRow("damaged and read-only") << "damaged read-only" << true;
}

void TestDatabaseFileCheck::unusableFilesAreLeftUntouched()
{
    QFETCH(QString, kind);
    QFETCH(bool, needsUnprivileged);
    if (needsUnprivileged) {
        REQUIRE_PREREQUISITE(s_unprivileged, QStringLiteral("a process that can give up its right to every file"));
    }
    QString file = m_file;
    QString folder = m_dir;
    QVERIFY(TestSupport::writeFileBytes(m_file, soundDatabase()));
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind == QLatin1String("unreadable")) {
        QVERIFY(QFile::setPermissions(m_file, QFile::WriteOwner));
    } else if (kind == QLatin1String("read-only wal")) {
        QVERIFY(TestSupport::writeFileBytes(m_file + QStringLiteral("-wal"), QByteArray()));
        QVERIFY(QFile::setPermissions(m_file + QStringLiteral("-wal"), QFile::ReadOwner));
    } else if (kind == QLatin1String("read-only folder")) {
        QVERIFY(QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    } else if (kind == QLatin1String("folder as file")) {
        QVERIFY(QFile::remove(m_file));
        QVERIFY(QDir().mkpath(m_file));
    } else if (kind == QLatin1String("file as folder")) {
        // The database's folder should be "sub", but a file has that name.
        QVERIFY(TestSupport::writeFileBytes(m_dir + QStringLiteral("sub"), "a file"));
        file = m_dir + QStringLiteral("sub/deeper/.link.db");
    } else if (kind == QLatin1String("damaged read-only")) {
        QVERIFY(TestSupport::writeFileBytes(m_file, QByteArray(4096, 'x')));
        QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const auto before = snapshot(folder);

    const DatabaseFileCheck::Result result = DatabaseFileCheck::run(file, kNow);

    QCOMPARE(int(result.outcome), int(Outcome::Unusable));
    QVERIFY(result.movedTo.isEmpty());
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(snapshot(folder), before);
    // Leave the folder removable.
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestDatabaseFileCheck::folderIsMadePrivate()
{
    // A new folder, and every folder made on the way to it, are the user's alone from the start.
    const QString fresh = m_dir + QStringLiteral("a/b/c/.link.db");
    QCOMPARE(int(DatabaseFileCheck::run(fresh, kNow).outcome), int(Outcome::Ready));
    for (const QString &made : {QStringLiteral("a"), QStringLiteral("a/b"), QStringLiteral("a/b/c")}) {
        QCOMPARE(modeOf(m_dir + made), 0700);
    }

    // An existing folder open to others is closed to them; the owner's rights stay as they were.
    const QString open = m_dir + QStringLiteral("open/");
    QVERIFY(QDir().mkpath(open));
    QVERIFY(::chmod(QFile::encodeName(open).constData(), 0755) == 0);
    QVERIFY(TestSupport::writeFileBytes(open + QStringLiteral(".link.db"), soundDatabase()));
    QCOMPARE(int(DatabaseFileCheck::run(open + QStringLiteral(".link.db"), kNow).outcome), int(Outcome::Ready));
    QCOMPARE(modeOf(open), 0700);
}

QTEST_GUILESS_MAIN(TestDatabaseFileCheck)
#include "TestDatabaseFileCheck.moc"
