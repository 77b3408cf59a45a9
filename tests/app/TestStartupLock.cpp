// The real program where its data folder cannot be locked the usual way: a home whose file system gives no kernel
// locks (flock made to fail as such file systems answer, by the preloaded support/FlockFailure library), a lock file
// left read-only with nobody holding it, and a read-only home. The superuser gives up its power over file rights, so
// that a read-only file is read-only for it too.

#include "app/SingleInstance.h"
#include "support/AppProcess.h"
#include "support/FileAccessPrivileges.h"
#include "support/HttpTestServer.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QtTest>

#include <unistd.h>

#include <cerrno>
#include <cstring>

using TestSupport::AppProcess;
using TestSupport::HttpResponse;

namespace
{
bool g_withoutOverride = false;

QString programDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/korvane/");
}

QString dataFolderLock()
{
    return SingleInstance::dataFolderLockPath(programDataFolder());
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
    }

private slots:
    void initTestCase();
    void cleanup();
    void homeWithoutKernelLocks_data();
    void homeWithoutKernelLocks();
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
    QProcess probe;
    probe.start(readOnly.value(0), readOnly.mid(1) + QStringList{QStringLiteral("true")});
    const bool mounted =
        probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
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
