// The lock of a data folder where the file system gives no kernel locks (flock made to fail as such file systems
// answer, by the preloaded support/FlockFailure library), on a lock file this user may not write or even read, and on
// a read-only file system. The superuser gives up its power over file rights first, so that rights count for it.

#include "support/FileAccessPrivileges.h"
#include "support/Prerequisites.h"
#include "support/ReadOnlyMount.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "system/ProcessLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtTest>

#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
bool g_withoutOverride = false;
bool g_readOnlyMounted = false;

QString readOnlyFolder()
{
    return TestSupport::testRoot() + QStringLiteral("/read-only");
}

QByteArray holderText(qint64 pid, const QString &host)
{
    return QByteArray::number(pid) + "\nkorvane\n" + host.toUtf8() + '\n';
}
} // namespace

class TestProcessLock : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        g_withoutOverride = TestSupport::dropFileAccessOverride();
        // The read-only file system holds one folder with a lock file left in it, and one without.
        QDir().mkpath(readOnlyFolder() + QStringLiteral("/left"));
        QDir().mkpath(readOnlyFolder() + QStringLiteral("/empty"));
        TestSupport::writeFileBytes(readOnlyFolder() + QStringLiteral("/left/instance.lock"), holderText(1, {}));
        g_readOnlyMounted = TestSupport::mountReadOnly(readOnlyFolder());
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void withoutKernelLocksTheFileIsTheLock_data();
    void withoutKernelLocksTheFileIsTheLock();
    void fileLeftWhereThereAreNoKernelLocks_data();
    void fileLeftWhereThereAreNoKernelLocks();
    void lockFileThisUserMayNotWrite_data();
    void lockFileThisUserMayNotWrite();
    void readOnlyFileSystem_data();
    void readOnlyFileSystem();

private:
    QString lockPath() const { return m_folder.filePath(QStringLiteral("instance.lock")); }

    QTemporaryDir m_folder{TestSupport::testRoot() + QStringLiteral("/locks-XXXXXX")};
    // A live process of another program.
    QProcess m_other;
};

void TestProcessLock::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The test means nothing unless flock really fails: the library must be preloaded (ctest does it).
    qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    QTemporaryFile probe;
    QVERIFY(probe.open());
    const int result = ::flock(probe.handle(), LOCK_EX | LOCK_NB);
    const int code = errno;
    qunsetenv("KORVANE_TEST_FLOCK_ERROR");
    QVERIFY2(result != 0 && code == ENOLCK, "flock does not fail: run with LD_PRELOAD naming libtest_flock_failure.so");
}

void TestProcessLock::cleanupTestCase()
{
    m_other.kill();
    m_other.waitForFinished(10000);
    // So that the test's folders can be removed.
    if (g_readOnlyMounted) {
        ::umount2(QFile::encodeName(readOnlyFolder()).constData(), MNT_DETACH);
    }
}

void TestProcessLock::cleanup()
{
    qunsetenv("KORVANE_TEST_FLOCK_ERROR");
    QFile::remove(lockPath());
}

void TestProcessLock::withoutKernelLocksTheFileIsTheLock_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("lock service unreachable (ENOLCK)") << QByteArray("ENOLCK");
    QTest::newRow("EINVAL") << QByteArray("EINVAL");
    QTest::newRow("EOPNOTSUPP") << QByteArray("EOPNOTSUPP");
}

void TestProcessLock::withoutKernelLocksTheFileIsTheLock()
{
    QFETCH(QByteArray, answer);
    qputenv("KORVANE_TEST_FLOCK_ERROR", answer);
    QString error;
    ProcessLock first(lockPath());
    QCOMPARE(first.tryLock(0, &error), ProcessLock::Result::Taken);
    QVERIFY(first.isHeldByFile());
    // The file is the lock: a second start is kept out, and told who holds it.
    ProcessLock second(lockPath());
    QCOMPARE(second.tryLock(200, &error), ProcessLock::Result::Held);
    qint64 pid = 0;
    QString host;
    QVERIFY(second.holderInfo(&pid, &host));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QCOMPARE(host, QSysInfo::machineHostName());
    // Ended in order: the file goes, and the next start takes the lock.
    first.unlock();
    QVERIFY(!QFileInfo::exists(lockPath()));
    QCOMPARE(second.tryLock(0, &error), ProcessLock::Result::Taken);
}

void TestProcessLock::fileLeftWhereThereAreNoKernelLocks_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("takenOver");
    // A run that crashed: its process is gone.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForFinished(10000));
    const qint64 gone = ended.processId() > 0 ? ended.processId() : 999999;
    QTest::newRow("process gone, this host") << holderText(gone, QSysInfo::machineHostName()) << true;
    // The process number went to another program.
    if (m_other.state() == QProcess::NotRunning) {
        m_other.start(QStringLiteral("sleep"), {QStringLiteral("300")});
        QVERIFY(m_other.waitForStarted(10000));
    }
    QTest::newRow("number taken by another program")
        << holderText(m_other.processId(), QSysInfo::machineHostName()) << true;
    QTest::newRow("running, this host") << holderText(QCoreApplication::applicationPid(), QSysInfo::machineHostName())
                                        << false;
    // A run on another machine sharing the home folder cannot be seen from here.
    QTest::newRow("another host") << holderText(gone, QStringLiteral("other-machine.invalid")) << false;
    // A start that has just made the file and not yet named itself.
    QTest::newRow("just made, no name yet") << QByteArray() << false;
}

void TestProcessLock::fileLeftWhereThereAreNoKernelLocks()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, takenOver);
    QVERIFY(TestSupport::writeFileBytes(lockPath(), content));
    qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    ProcessLock lock(lockPath());
    QString error;
    QCOMPARE(lock.tryLock(0, &error), takenOver ? ProcessLock::Result::Taken : ProcessLock::Result::Held);
    if (takenOver) {
        qint64 pid = 0;
        QString host;
        QVERIFY(lock.holderInfo(&pid, &host));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    } else {
        QCOMPARE(TestSupport::readFileBytes(lockPath()), content);
    }
}

void TestProcessLock::lockFileThisUserMayNotWrite_data()
{
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("held");
    QTest::newRow("read-only, nobody holds it") << false << false;
    QTest::newRow("read-only, held") << false << true;
    QTest::newRow("another user's, nobody holds it") << true << false;
    QTest::newRow("another user's, held") << true << true;
}

void TestProcessLock::lockFileThisUserMayNotWrite()
{
    REQUIRE_PREREQUISITE(g_withoutOverride || ::geteuid() != 0, "a superuser that can give up its file rights");
    QFETCH(bool, otherOwner);
    QFETCH(bool, held);
    // Left by a run of another user (a start with sudo) or restored read-only from a backup.
    ProcessLock holder(lockPath());
    if (held) {
        QCOMPARE(holder.tryLock(0), ProcessLock::Result::Taken);
    } else {
        QVERIFY(TestSupport::writeFileBytes(lockPath(), holderText(999999, QSysInfo::machineHostName())));
    }
    if (otherOwner) {
        REQUIRE_PREREQUISITE(::geteuid() == 0, "the superuser, to give the file to another user");
        QVERIFY(QFile::setPermissions(lockPath(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(::chown(QFile::encodeName(lockPath()).constData(), 65534, 65534) == 0);
    } else {
        QVERIFY(QFile::setPermissions(lockPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    ProcessLock lock(lockPath());
    QString error;
    const ProcessLock::Result result = lock.tryLock(200, &error);
    QVERIFY2(result == (held ? ProcessLock::Result::Held : ProcessLock::Result::Taken), qPrintable(error));
    if (!held) {
        // Replaced by a file of this process, which it removes at its end.
        qint64 pid = 0;
        QString host;
        QVERIFY(lock.holderInfo(&pid, &host));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        lock.unlock();
        QVERIFY(!QFileInfo::exists(lockPath()));
    }
}

void TestProcessLock::readOnlyFileSystem_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("no lock file") << QStringLiteral("empty");
    QTest::newRow("a lock file left") << QStringLiteral("left");
}

void TestProcessLock::readOnlyFileSystem()
{
    REQUIRE_PREREQUISITE(g_readOnlyMounted, "a mount namespace with a read-only bind mount");
    QFETCH(QString, folder);
    ProcessLock lock(readOnlyFolder() + QLatin1Char('/') + folder + QStringLiteral("/instance.lock"));
    QString error;
    QCOMPARE(lock.tryLock(0, &error), ProcessLock::Result::Failed);
    // The system's own reason, as the user will read it.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EROFS))), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestProcessLock)
#include "TestProcessLock.moc"
