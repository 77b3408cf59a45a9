// The real program where its data folder cannot be locked the usual way: a home whose file system gives no kernel
// locks (flock made to fail as such file systems answer, by the preloaded support/FlockFailure library), for this
// start or for another that runs, starts at the same instant, a run killed in a PID namespace, two runs in sibling
// PID namespaces, a lock file left read-only with nobody holding it, a full home and a read-only home. The superuser
// gives up its power over file rights, so that a read-only file is read-only for it too.

#include "app/SingleInstance.h"
#include "support/AppProcess.h"
#include "support/FileAccessPrivileges.h"
#include "support/HttpTestServer.h"
#include "support/Prerequisites.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using TestSupport::AppProcess;
using TestSupport::HttpResponse;

namespace
{
bool g_withoutOverride = false;
bool g_ownMounts = false;

// Sets the file's times back by `seconds` (an hour, as the files of a run that ended an hour ago have them).
bool makeOlder(const QString &path, int seconds = 3600)
{
    struct timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Each run the first process of a new PID namespace with its own /proc, as in a container or sandbox; the namespace
// tool kills the program when it is killed itself.
const QStringList kInNamespace = {QStringLiteral("unshare"),
    QStringLiteral("--pid"),
    QStringLiteral("--mount"),
    QStringLiteral("--fork"),
    QStringLiteral("--mount-proc"),
    QStringLiteral("--kill-child")};

QString programDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/korvane/");
}

QString dataFolderLock()
{
    return SingleInstance::dataFolderLockPath(programDataFolder());
}

// The library's log lines that say its file was held by another connection.
QByteArrayList libraryLines(const QByteArray &log)
{
    QByteArrayList held;
    for (const QByteArray &line : log.split('\n')) {
        if (line.startsWith("app.data") && line.contains("locked")) {
            held.append(line);
        }
    }
    return held;
}

// The log line with which a start that cannot run ends.
QByteArray endingLine(const QByteArray &log)
{
    for (const QByteArray &line : log.split('\n')) {
        if (line.contains("this start ends")) {
            return line;
        }
    }
    return QByteArray();
}
} // namespace

class TestStartupLock : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        g_withoutOverride = TestSupport::dropFileAccessOverride();
        // Before any thread exists, for the full home's small disk.
        g_ownMounts = TestSupport::enterOwnMountNamespace();
    }

private slots:
    void initTestCase();
    void cleanup();
    void homeWithoutKernelLocks_data();
    void homeWithoutKernelLocks();
    void runHoldingByTheFileAloneKeepsOtherSessionsOut();
    void startsAtOneInstantAfterACrash();
    void runKilledInAPidNamespaceKeepsNobodyOut();
    void runsInSiblingPidNamespaces();
    void runStoppedForLongLosesTheLibrary_data();
    void runStoppedForLongLosesTheLibrary();
    void fullHome();
    void readOnlyLockFileWithoutAHolder();
    void readOnlyHome_data();
    void readOnlyHome();

private:
    TestSupport::HttpTestServer m_services;
};

void TestStartupLock::initTestCase()
{
    QVERIFY2(QFileInfo(AppProcess::executable()).isExecutable(), qPrintable(AppProcess::executable()));
    QVERIFY(m_services.start());
    m_services.route("/json", HttpResponse::json(R"({"city":"Lyon","country":"France"})"));
    m_services.setFallback([](const TestSupport::HttpRequest &) { return HttpResponse::notFound(); });
}

void TestStartupLock::cleanup()
{
    qunsetenv("KORVANE_TEST_FLOCK_ERROR");
}

namespace
{
// Gives `process` a runtime folder of its own, as a second session of the same user (an ssh login) has: it cannot
// see the first program's runtime lock or reach its socket, and shares its data folder.
void inOtherSession(AppProcess &process, const QString &name)
{
    const QString runtime = TestSupport::testRoot() + QLatin1Char('/') + name;
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = process.process().processEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process.process().setProcessEnvironment(environment);
}

// Lock files as a run that crashed leaves them: its process is gone.
bool leaveCrashedRunsFiles()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    const qint64 pid = ended.waitForStarted(10000) ? ended.processId() : 0;
    if (!ended.waitForFinished(10000) || pid <= 0) {
        return false;
    }
    const QByteArray content = QByteArray::number(pid) + "\nkorvane\n" + QSysInfo::machineHostName().toUtf8()
        + "\nlock file\ntoken 00112233445566778899aabbccddeeff\n";
    const QString runtimeLock = SingleInstance(programDataFolder()).lockFilePath();
    return QDir().mkpath(programDataFolder()) && TestSupport::writeFileBytes(runtimeLock, content)
        && TestSupport::writeFileBytes(dataFolderLock(), content);
}
} // namespace

void TestStartupLock::runHoldingByTheFileAloneKeepsOtherSessionsOut()
{
    // The first run's home gives it no kernel locks (a network home whose lock service it cannot reach).
    AppProcess first(m_services.url());
    inOtherSession(first, QStringLiteral("first-session"));
    QProcessEnvironment environment = first.process().processEnvironment();
    environment.insert(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"), QStringLiteral("ENOLCK"));
    first.process().setProcessEnvironment(environment);
    first.start({});
    QVERIFY2(first.waitForLog("main window shown"), first.log().constData());
    const QByteArray held = TestSupport::readFileBytes(dataFolderLock());

    // Another session's start, whose kernel locks work: the first run's file keeps it off the library all the same,
    // and it names that file.
    AppProcess other(m_services.url());
    inOtherSession(other, QStringLiteral("second-session"));
    other.start({});
    QVERIFY2(other.waitForLog("this start ends"), other.log().constData());
    const QByteArray ending = endingLine(other.log());
    QVERIFY2(ending.contains("is in use by another running program"), other.log().constData());
    QVERIFY2(ending.contains(QFile::encodeName(QDir::toNativeSeparators(dataFolderLock()))), other.log().constData());
    QVERIFY2(
        !other.log().contains("main window") && !other.log().contains("initIndexFromQueue"), other.log().constData());
    other.process().kill();
    QVERIFY(other.waitForEnd());
    QCOMPARE(TestSupport::readFileBytes(dataFolderLock()), held);

    // Once the first run has ended in order, the other session runs.
    QVERIFY2(first.stop(), first.log().constData());
    QVERIFY(!QFileInfo::exists(dataFolderLock()));
    AppProcess next(m_services.url());
    inOtherSession(next, QStringLiteral("second-session"));
    next.start({});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    QVERIFY2(next.stop(), next.log().constData());
}

void TestStartupLock::startsAtOneInstantAfterACrash()
{
    qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    for (int round = 0; round < 4; ++round) {
        // Both starts find the crashed run's files; one takes them over, the other hands its command line to it.
        QVERIFY(leaveCrashedRunsFiles());
        AppProcess one(m_services.url());
        AppProcess two(m_services.url());
        one.start({});
        two.start({});
        // The start that does not run ends.
        const bool oneEnded = QTest::qWaitFor([&one, &two] { return !one.isRunning() || !two.isRunning(); }, 60000);
        QVERIFY2(oneEnded,
            qPrintable(QStringLiteral("round %1: both starts run\n--- one:\n%2\n--- two:\n%3")
                           .arg(round)
                           .arg(QString::fromUtf8(one.log().right(3000)), QString::fromUtf8(two.log().right(3000)))));
        AppProcess &ended = one.isRunning() ? two : one;
        AppProcess &runs = one.isRunning() ? one : two;
        QVERIFY(ended.waitForEnd());
        QVERIFY2(!ended.log().contains("main window"), ended.log().constData());
        QCOMPARE(ended.exitCode(), 0);
        QVERIFY2(runs.waitForLog("a later start handed over"), runs.log().constData());
        QVERIFY2(runs.stop(), runs.log().constData());
        QVERIFY(!QFileInfo::exists(dataFolderLock()));
    }
}

void TestStartupLock::runKilledInAPidNamespaceKeepsNobodyOut()
{
    qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    // Every run has pid 1, and a killed run's lock files name the next run's own pid.
    const QStringList &inNamespace = kInNamespace;
    const bool namespaces = AppProcess::wrapperRuns(inNamespace);
    REQUIRE_PREREQUISITE(namespaces, "unshare with PID and mount namespaces (the superuser)");

    AppProcess killed(m_services.url());
    killed.startUnder(inNamespace, {});
    QVERIFY2(killed.waitForLog("main window shown"), killed.log().constData());
    QVERIFY2(killed.log().contains("no kernel lock on"), killed.log().constData());
    killed.process().kill();
    QVERIFY(killed.waitForEnd());
    QVERIFY(TestSupport::readFileBytes(dataFolderLock()).startsWith("1\n"));
    // A run of a namespace that cannot be looked into is told from a live one by its heartbeat: its files, as they
    // are once it has been dead for a while.
    QVERIFY(makeOlder(dataFolderLock()));
    QVERIFY(makeOlder(SingleInstance(programDataFolder()).lockFilePath()));

    AppProcess next(m_services.url());
    next.startUnder(inNamespace, {});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    // Ended in order through the program itself (the tool would kill it), so it leaves no lock for the next test.
    const qint64 program = next.wrappedPid();
    QVERIFY(program > 0);
    QVERIFY(::kill(pid_t(program), SIGTERM) == 0);
    QVERIFY2(next.waitForEnd(), next.log().constData());
    QCOMPARE(next.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(dataFolderLock()));
}

void TestStartupLock::runsInSiblingPidNamespaces()
{
    qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    const bool namespaces = AppProcess::wrapperRuns(kInNamespace);
    REQUIRE_PREREQUISITE(namespaces, "unshare with PID and mount namespaces (the superuser)");
    // Two sandboxes side by side, neither of which can see the other's processes, and no kernel locks: the live run
    // keeps the other start off the library, which hands its command line over and ends.
    AppProcess first(m_services.url());
    first.startUnder(kInNamespace, {});
    QVERIFY2(first.waitForLog("main window shown"), first.log().constData());
    AppProcess second(m_services.url());
    second.startUnder(kInNamespace, {});
    QVERIFY2(second.waitForEnd(60000), second.log().constData());
    QVERIFY2(!second.log().contains("main window"), second.log().constData());
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(first.waitForLog("a later start handed over"), first.log().constData());
    const qint64 program = first.wrappedPid();
    QVERIFY(program > 0);
    QVERIFY(::kill(pid_t(program), SIGTERM) == 0);
    QVERIFY2(first.waitForEnd(), first.log().constData());
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(dataFolderLock()));
}

void TestStartupLock::runStoppedForLongLosesTheLibrary_data()
{
    QTest::addColumn<bool>("firstKernelLocks");
    QTest::addColumn<bool>("secondKernelLocks");
    // Neither sees the other's processes, nor the other's kernel locks: the file's age is all that tells.
    QTest::newRow("no kernel locks") << false << false;
    QTest::newRow("the first with kernel locks") << true << false;
    QTest::newRow("the second with kernel locks") << false << true;
}

void TestStartupLock::runStoppedForLongLosesTheLibrary()
{
    QFETCH(bool, firstKernelLocks);
    QFETCH(bool, secondKernelLocks);
    const auto withKernelLocks = [](AppProcess &process, bool kernelLocks) {
        QProcessEnvironment environment = process.process().processEnvironment();
        if (kernelLocks) {
            environment.remove(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"));
        } else {
            environment.insert(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"), QStringLiteral("ENOLCK"));
        }
        process.process().setProcessEnvironment(environment);
    };
    const bool namespaces = AppProcess::wrapperRuns(kInNamespace);
    REQUIRE_PREREQUISITE(namespaces, "unshare with PID and mount namespaces (the superuser)");
    const QString answering = qEnvironmentVariable("KORVANE_TEST_BOX_ANSWERING_START");
    QVERIFY2(QFileInfo(answering).isExecutable(), "KORVANE_TEST_BOX_ANSWERING_START names no program (ctest sets it)");
    // Two sandboxes side by side. The first run is stopped (Ctrl-Z, a paused sandbox) and its
    // lock files show it untouched for 35 s, as a crashed run's would: the next start takes the library over.
    AppProcess first(m_services.url());
    first.setProgram(answering);
    withKernelLocks(first, firstKernelLocks);
    QProcessEnvironment environment = first.process().processEnvironment();
    environment.insert(QStringLiteral("KORVANE_TEST_ANSWER_BOX"), QStringLiteral("libraryTakenOverBox"));
    first.process().setProcessEnvironment(environment);
    first.startUnder(kInNamespace, {});
    QVERIFY2(first.waitForLog("main window shown"), first.log().constData());
    const qint64 stopped = first.wrappedPid();
    QVERIFY(stopped > 0);
    QVERIFY(::kill(pid_t(stopped), SIGSTOP) == 0);
    QVERIFY(makeOlder(dataFolderLock(), 35));
    QVERIFY(makeOlder(SingleInstance(programDataFolder()).lockFilePath(), 35));
    AppProcess second(m_services.url());
    withKernelLocks(second, secondKernelLocks);
    second.startUnder(kInNamespace, {});
    const bool secondRuns = second.waitForLog("main window shown");
    QVERIFY(::kill(pid_t(stopped), SIGCONT) == 0);
    QVERIFY2(secondRuns, second.log().constData());
    const QByteArray secondsLock = TestSupport::readFileBytes(dataFolderLock());

    // Going on, the first run finds its lock taken at its next heartbeat: it stops writing to the library at once,
    // says so, and quits in order.
    QVERIFY2(first.waitForEnd(60000), first.log().constData());
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QVERIFY2(first.log().contains("another run has taken over the library"), first.log().constData());
    QVERIFY2(first.log().contains("box libraryTakenOverBox: Another run of ") && first.log().contains(" (process 1")
            && first.log().contains("has taken over this library"),
        first.log().constData());
    // The second run keeps the library, and met no other writer on it (the first one's browser store, which it keeps
    // while stopped, is not the library).
    QVERIFY(second.isRunning());
    QCOMPARE(TestSupport::readFileBytes(dataFolderLock()), secondsLock);
    QVERIFY2(libraryLines(second.log()).isEmpty(), libraryLines(second.log()).join('\n').constData());
    // A later start still reaches it.
    AppProcess later(m_services.url());
    withKernelLocks(later, secondKernelLocks);
    later.startUnder(kInNamespace, {});
    QVERIFY2(later.waitForEnd(60000), later.log().constData());
    QCOMPARE(later.exitCode(), 0);
    QVERIFY2(second.waitForLog("a later start handed over"), second.log().constData());
    const qint64 program = second.wrappedPid();
    QVERIFY(program > 0);
    QVERIFY(::kill(pid_t(program), SIGTERM) == 0);
    QVERIFY2(second.waitForEnd(), second.log().constData());
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(dataFolderLock()));
}

namespace
{
// Runs `statements` on the library file at `path`, as a run of the program left it; false when one fails.
bool changeLibraryFile(const QString &path, const QStringList &statements)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("library file"));
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            ok = ok && query.exec(statement);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("library file"));
    return ok;
}

QString libraryValue(const QString &path, const QString &sql)
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("library file"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next()) {
                value = query.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("library file"));
    return value;
}
} // namespace

void TestStartupLock::fullHome()
{
    REQUIRE_PREREQUISITE(g_ownMounts, "a mount namespace of the test's own");
    // The user's home on a small disk: a run there before it filled up, then the disk full to the last byte.
    const QString disk = TestSupport::testRoot() + QStringLiteral("/full-home");
    QVERIFY(TestSupport::mountSmallDisk(disk, 64 * 1024 * 1024));
    const QString library = disk + QStringLiteral("/.local/share/korvane/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");
    const QString filler = disk + QStringLiteral("/filler");
    const auto onTheDisk = [&disk](AppProcess &process) {
        QProcessEnvironment environment = process.process().processEnvironment();
        environment.insert(QStringLiteral("HOME"), disk);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), disk + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), disk + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), disk + QStringLiteral("/.cache"));
        environment.insert(
            QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.startup.info=true;app.data.info=true"));
        process.process().setProcessEnvironment(environment);
    };
    AppProcess before(m_services.url());
    onTheDisk(before);
    before.start({});
    QVERIFY2(before.waitForLog("main window shown"), before.log().constData());
    QVERIFY2(before.stop(), before.log().constData());
    // The library holds records, and the location the program looks up at start is due again: that start writes
    // the answer to its settings.
    QStringList records;
    const int kRecords = 25;
    for (int i = 1; i <= kRecords; ++i) {
        records << QStringLiteral(
            "INSERT INTO library(insert_time, title, downloadUrl, sourceUrl, medialocation, "
            "locationId, relativepath, state, meta, playlist_head, filesize) VALUES(%1, "
            "'record %1', '', 'https://page.example/%1', 2, 1, 'record %1.mp4', 3, '{}', '', 1000)")
                       .arg(1000 + i);
    }
    records << QStringLiteral("DELETE FROM config WHERE param = 'lastOpentime'");
    QVERIFY(changeLibraryFile(library, records));
    QCOMPARE(
        libraryValue(library, QStringLiteral("SELECT value FROM config WHERE param = 'city'")), QStringLiteral("Lyon"));
    m_services.route("/json", HttpResponse::json(R"({"city":"Paris","country":"France"})"));
    QVERIFY(TestSupport::fillDisk(filler));

    // The lock keeps nobody out: it is taken, and says why its file names nobody.
    AppProcess start(m_services.url());
    onTheDisk(start);
    start.start({});
    QVERIFY2(QTest::qWaitFor(
                 [&start] {
                     return start.log().contains("main window shown") || start.log().contains("this start ends")
                         || start.log().contains("cannot be used") || !start.isRunning();
                 },
                 60000),
        start.log().constData());
    QVERIFY2(start.log().contains("the disk is full") && start.log().contains("it is held all the same"),
        start.log().constData());
    QVERIFY2(!endingLine(start.log()).contains("instance.lock"), start.log().constData());
    // Past the lock, the library opens as it stands, with no room for the log's shared memory file: not taken for
    // a damaged file, nor for one that cannot be used, and the library reader reads every record.
    QVERIFY2(start.log().contains("main window shown"), start.log().constData());
    QVERIFY2(start.log().contains("kept with a rollback journal"), start.log().constData());
    QVERIFY2(!start.log().contains("damaged") && !start.log().contains("connection with database failed"),
        start.log().constData());
    QVERIFY2(start.waitForLog(QByteArray("library read: ") + QByteArray::number(kRecords) + " records"),
        start.log().constData());
    QVERIFY2(!start.log().contains("library query"), start.log().constData());
    // The settings the start changed wait for room, and reach the file once there is some, in the same run.
    QVERIFY2(start.waitForLog("Database::upsertConfig kept until the disk has room"), start.log().constData());
    QCOMPARE(
        libraryValue(library, QStringLiteral("SELECT value FROM config WHERE param = 'city'")), QStringLiteral("Lyon"));
    QVERIFY(QFile::remove(filler));
    QVERIFY2(start.waitForLog("every kept write is written"), start.log().constData());
    QVERIFY2(start.stop(), start.log().constData());
    QVERIFY2(!start.log().contains("not written"), start.log().constData());
    QCOMPARE(libraryValue(library, QStringLiteral("SELECT value FROM config WHERE param = 'city'")),
        QStringLiteral("Paris"));
    QCOMPARE(libraryValue(library, QStringLiteral("SELECT count(*) FROM library WHERE title LIKE 'record %'")),
        QString::number(kRecords));

    // Full again, with changes this run cannot write: the quit says how many are lost, and still ends by itself.
    QVERIFY(changeLibraryFile(library, {QStringLiteral("DELETE FROM config WHERE param = 'lastOpentime'")}));
    m_services.route("/json", HttpResponse::json(R"({"city":"Nantes","country":"France"})"));
    QVERIFY(TestSupport::fillDisk(filler));
    AppProcess last(m_services.url());
    onTheDisk(last);
    last.start({});
    QVERIFY2(last.waitForLog("main window shown"), last.log().constData());
    QVERIFY2(last.waitForLog("Database::upsertConfig kept until the disk has room"), last.log().constData());
    last.process().terminate();
    QVERIFY2(last.waitForLog("changes not written; the user is told"), last.log().constData());
    QVERIFY2(last.waitForEnd(120000), last.log().constData());
    QCOMPARE(last.exitCode(), 0);
    QVERIFY(QFile::remove(filler));
    QCOMPARE(libraryValue(library, QStringLiteral("SELECT value FROM config WHERE param = 'city'")),
        QStringLiteral("Paris"));
    QVERIFY(TestSupport::unmountSmallDisk(disk));
}

void TestStartupLock::homeWithoutKernelLocks_data()
{
    QTest::addColumn<QByteArray>("answer");
    // A network home whose lock service cannot be reached.
    QTest::newRow("ENOLCK") << QByteArray("ENOLCK");
    QTest::newRow("EINVAL") << QByteArray("EINVAL");
    QTest::newRow("EOPNOTSUPP") << QByteArray("EOPNOTSUPP");
}

void TestStartupLock::homeWithoutKernelLocks()
{
    QFETCH(QByteArray, answer);
    // Every flock of the programs started from here fails so.
    qputenv("KORVANE_TEST_FLOCK_ERROR", answer);

    AppProcess first(m_services.url());
    first.start({});
    QVERIFY2(first.waitForLog("main window shown"), first.log().constData());
    QVERIFY2(first.log().contains("no kernel lock on"), first.log().constData());
    // The lock files keep a later start out: it hands over and ends.
    AppProcess later(m_services.url());
    later.start({});
    QVERIFY2(later.waitForEnd(), later.log().constData());
    QCOMPARE(later.exitCode(), 0);
    QVERIFY2(first.waitForLog("a later start handed over"), first.log().constData());

    // A crash leaves its lock files; the process they name is gone, so the next start runs.
    first.process().kill();
    QVERIFY(first.waitForEnd());
    QVERIFY(QFileInfo::exists(dataFolderLock()));
    AppProcess next(m_services.url());
    next.start({});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    QVERIFY2(next.stop(), next.log().constData());
    QVERIFY(!QFileInfo::exists(dataFolderLock()));
}

void TestStartupLock::readOnlyLockFileWithoutAHolder()
{
    REQUIRE_PREREQUISITE(g_withoutOverride || ::geteuid() != 0, "a superuser that can give up its file rights");
    // Restored read-only from a backup: it names a process that is gone, and nobody holds it.
    QVERIFY(QDir().mkpath(programDataFolder()));
    QVERIFY(TestSupport::writeFileBytes(dataFolderLock(), "999999\nkorvane\n" + QSysInfo::machineHostName().toUtf8()));
    QVERIFY(QFile::setPermissions(dataFolderLock(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    AppProcess start(m_services.url());
    start.start({});
    QVERIFY2(start.waitForLog("main window shown"), start.log().constData());
    QVERIFY2(start.stop(), start.log().constData());
    QVERIFY(!QFileInfo::exists(dataFolderLock()));
}

void TestStartupLock::readOnlyHome_data()
{
    QTest::addColumn<bool>("dataFolderThere");
    QTest::newRow("first start") << false;
    QTest::newRow("data folder there") << true;
}

void TestStartupLock::readOnlyHome()
{
    QFETCH(bool, dataFolderThere);
    if (dataFolderThere) {
        QVERIFY(QDir().mkpath(programDataFolder()));
    } else {
        QVERIFY(QDir(programDataFolder()).removeRecursively());
    }
    // The home folder read-only, in a mount namespace of the program's own.
    const QString home = qEnvironmentVariable("HOME");
    const QStringList readOnly = {QStringLiteral("unshare"),
        QStringLiteral("--mount"),
        QStringLiteral("--propagation"),
        QStringLiteral("private"),
        QStringLiteral("sh"),
        QStringLiteral("-c"),
        QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$@\""),
        home};
    const bool mounted = AppProcess::wrapperRuns(readOnly);
    REQUIRE_PREREQUISITE(mounted, "unshare and mount (a mount namespace)");

    AppProcess start(m_services.url());
    start.startUnder(readOnly, {});
    QVERIFY2(start.waitForLog("this start ends"), start.log().constData());
    // The reason the start ends is the file system, whatever else failed after it.
    const QByteArray ending = endingLine(start.log());
    QVERIFY2(ending.contains(std::strerror(EROFS)), start.log().constData());
    QVERIFY2(
        !start.log().contains("main window") && !start.log().contains("initIndexFromQueue"), start.log().constData());
    start.process().kill();
    QVERIFY(start.waitForEnd());
}

QTEST_GUILESS_MAIN(TestStartupLock)
#include "TestStartupLock.moc"
