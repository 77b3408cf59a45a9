// The real executable over a damaged, an unusable and an older database file, and the rights of the data folder
// and the database it makes.

#include "data/DatabaseTestUtil.h"
#include "support/AppProcess.h"
#include "support/FileAccessPrivileges.h"
#include "support/HttpTestServer.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

using TestSupport::AppProcess;
using TestSupport::HttpResponse;

namespace
{

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Every entry under a folder with its rights and bytes.
QMap<QString, QPair<int, QByteArray>> snapshot(const QString &folder)
{
    QMap<QString, QPair<int, QByteArray>> entries;
    entries.insert(folder, {modeOf(folder), QByteArray()});
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(
            path, {modeOf(path), QFileInfo(path).isFile() ? TestSupport::readFileBytes(path) : QByteArray()});
    }
    return entries;
}
} // namespace

class TestStartupDatabase : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        s_unprivileged = TestSupport::dropFileAccessOverride();
    }

private slots:
    void initTestCase();
    void cleanup();
    void dataFolderAndDatabaseArePrivate();
    void damagedDatabaseIsMovedAside_data();
    void damagedDatabaseIsMovedAside();
    void unusableDatabaseEndsTheStartUntouched_data();
    void unusableDatabaseEndsTheStartUntouched();

private:
    // A database the program made and left after an orderly end.
    QByteArray madeByTheProgram();
    QString dataFolder() const;
    QString databaseFolder() const { return dataFolder() + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/"); }
    QString databaseFile() const { return databaseFolder() + QStringLiteral(".link.db"); }

    static bool s_unprivileged;
    TestSupport::HttpTestServer m_services;
    QByteArray m_made;
};

bool TestStartupDatabase::s_unprivileged = false;

void TestStartupDatabase::initTestCase()
{
    QVERIFY2(QFileInfo(AppProcess::executable()).isExecutable(), qPrintable(AppProcess::executable()));
    QVERIFY(m_services.start());
    m_services.route("/json", HttpResponse::json(R"({"city":"Lyon","country":"France"})"));
    m_services.setFallback([](const TestSupport::HttpRequest &) { return HttpResponse::notFound(); });
}

void TestStartupDatabase::cleanup()
{
    setMode(databaseFolder(), 0700);
    QDir(dataFolder()).removeRecursively();
}

QString TestStartupDatabase::dataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/korvane/");
}

QByteArray TestStartupDatabase::madeByTheProgram()
{
    if (m_made.isEmpty()) {
        AppProcess app(m_services.url());
        app.start({});
        if (app.waitForLog("main window shown") && app.stop()) {
            m_made = TestSupport::readFileBytes(databaseFile());
        } else {
            qWarning().noquote() << app.log();
        }
        cleanup();
    }
    return m_made;
}

void TestStartupDatabase::dataFolderAndDatabaseArePrivate()
{
    // A first start makes the data folder and the database for the user alone (the test runs under the usual
    // umask, which would leave both readable by everybody).
    AppProcess app(m_services.url());
    app.start({});
    QVERIFY2(app.waitForLog("main window shown"), app.log().constData());
    QCOMPARE(modeOf(dataFolder()), 0700);
    QCOMPARE(modeOf(databaseFolder()), 0700);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QCOMPARE(modeOf(databaseFile() + suffix), 0600);
    }
    QVERIFY2(app.stop(), app.log().constData());

    // Left open to others by an older release: closed to them at the next start.
    QVERIFY(setMode(dataFolder(), 0755));
    QVERIFY(setMode(databaseFolder(), 0755));
    QVERIFY(setMode(databaseFile(), 0644));
    app.start({});
    QVERIFY2(app.waitForLog("main window shown"), app.log().constData());
    QCOMPARE(modeOf(dataFolder()), 0700);
    QCOMPARE(modeOf(databaseFolder()), 0700);
    QCOMPARE(modeOf(databaseFile()), 0600);
    QVERIFY2(app.stop(), app.log().constData());
}

void TestStartupDatabase::damagedDatabaseIsMovedAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("cut short") << "truncated";
}

void TestStartupDatabase::damagedDatabaseIsMovedAside()
{
    QFETCH(QString, kind);
    QByteArray bytes;
    if (kind == QLatin1String("garbage")) {
        bytes = QByteArray(20000, '\0');
        for (int i = 0; i < bytes.size(); ++i) {
            bytes[i] = char((i * 7919) % 251);
        }
    } else {
        bytes = madeByTheProgram();
        QVERIFY(bytes.size() > 8192);
        bytes.truncate(bytes.size() / 2);
    }
    QVERIFY(QDir().mkpath(databaseFolder()));
    QVERIFY(TestSupport::writeFileBytes(databaseFile(), bytes));
    QVERIFY(TestSupport::writeFileBytes(databaseFile() + QStringLiteral("-wal"), "the log of the damaged file"));

    AppProcess app(m_services.url());
    app.start({});
    QVERIFY2(app.waitForLog("main window shown"), app.log().constData());

    // The damaged file and its log lie beside the new one under a dated name, byte for byte, and the log says
    // where; the program runs on a fresh database.
    // (SQLite's index of the log, -shm, may go with them.)
    QStringList aside = QDir(databaseFolder())
                            .entryList({QStringLiteral(".link.db.damaged-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    aside.removeAll(aside.value(0) + QStringLiteral("-shm"));
    QCOMPARE(aside.size(), 2);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.link\\.db\\.damaged-\\d{8}-\\d{6}$")).match(aside.at(0)).hasMatch(),
        qPrintable(aside.at(0)));
    QCOMPARE(aside.at(1), aside.at(0) + QStringLiteral("-wal"));
    QCOMPARE(TestSupport::readFileBytes(databaseFolder() + aside.at(0)), bytes);
    QCOMPARE(TestSupport::readFileBytes(databaseFolder() + aside.at(1)), QByteArray("the log of the damaged file"));
    QVERIFY2(app.log().contains(("moved aside to " + databaseFolder() + aside.at(0)).toUtf8()), app.log().constData());
    QVERIFY2(app.stop(), app.log().constData());
    QCOMPARE(
        DatabaseTestUtil::column(databaseFile(), QStringLiteral("SELECT value FROM config WHERE param = 'dbversion'")),
        QStringList{"16"});
}

void TestStartupDatabase::unusableDatabaseEndsTheStartUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder") << "folder";
}

void TestStartupDatabase::unusableDatabaseEndsTheStartUntouched()
{
    QFETCH(QString, kind);
    REQUIRE_PREREQUISITE(s_unprivileged, QStringLiteral("a process that can give up its right to every file"));
    const QByteArray bytes = madeByTheProgram();
    QVERIFY(!bytes.isEmpty());
    QVERIFY(QDir().mkpath(databaseFolder()));
    QVERIFY(TestSupport::writeFileBytes(databaseFile(), bytes));
    // Readable by others too: a start that went on would tighten the rights, one that stops must not.
    QVERIFY(setMode(databaseFile(), kind == QLatin1String("file") ? 0444 : 0644));
    QVERIFY(setMode(databaseFolder(), kind == QLatin1String("folder") ? 0555 : 0755));
    const auto before = snapshot(databaseFolder());

    // The program says why it cannot start (its box waits for the user) and shows no window; nothing changed.
    AppProcess app(m_services.url());
    app.start({});
    QVERIFY2(app.waitForLog("the database cannot be used"), app.log().constData());
    QVERIFY(app.isRunning());
    QVERIFY2(!app.log().contains("main window"), app.log().constData());
    QCOMPARE(snapshot(databaseFolder()), before);
    app.process().kill();
    QVERIFY(app.waitForEnd());
    QCOMPARE(snapshot(databaseFolder()), before);
}

QTEST_GUILESS_MAIN(TestStartupDatabase)
#include "TestStartupDatabase.moc"
