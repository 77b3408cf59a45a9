// The lock of a data folder where the file system gives no kernel locks (flock made to fail as such file systems
// answer, by the preloaded support/FlockFailure library), such a file met by a start whose kernel locks work, many
// starts (support/LockTaker) on one file at the same instant, a lock file this user may not write or even read, and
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
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtTest>

#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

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

// A lock file as this version writes it, holding the lock `mode` ("kernel" or "file") and naming the rest.
QByteArray holderText(qint64 pid, const QString &host, const QByteArray &mode, const QByteArray &more = QByteArray())
{
    return holderText(pid, host) + "lock " + mode + "\ntoken 0123456789abcdef0123456789abcdef\n" + more;
}

QByteArray firstLine(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

QByteArray bootId()
{
    return TestSupport::readFileBytes(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
}

QByteArray pidNamespace()
{
    const QString target = QFileInfo(QStringLiteral("/proc/self/ns/pid")).symLinkTarget();
    return target.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0).toLatin1();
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
    void fileMetWhereKernelLocksWork_data();
    void fileMetWhereKernelLocksWork();
    void startsAtOneInstant_data();
    void startsAtOneInstant();
    void lockFileThisUserMayNotWrite_data();
    void lockFileThisUserMayNotWrite();
    void readOnlyFileSystem_data();
    void readOnlyFileSystem();

private:
    QString lockPath() const { return m_folder.filePath(QStringLiteral("instance.lock")); }
    // The pid of a live process of another program, and of one that passes for a run of this one (its program file
    // has this program's name).
    qint64 otherProgram();
    qint64 thisProgram();
    qint64 endedProcess();

    QTemporaryDir m_folder{TestSupport::testRoot() + QStringLiteral("/locks-XXXXXX")};
    QProcess m_other;
    QProcess m_likeThis;
};

qint64 TestProcessLock::otherProgram()
{
    if (m_other.state() == QProcess::NotRunning) {
        m_other.start(QStringLiteral("sleep"), {QStringLiteral("300")});
        m_other.waitForStarted(10000);
    }
    return m_other.processId();
}

qint64 TestProcessLock::thisProgram()
{
    if (m_likeThis.state() == QProcess::NotRunning) {
        const QString copy =
            m_folder.path() + QStringLiteral("/bin/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
        m_likeThis.start(copy, {QStringLiteral("300")});
        m_likeThis.waitForStarted(10000);
    }
    return m_likeThis.processId();
}

qint64 TestProcessLock::endedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    const qint64 pid = ended.waitForStarted(10000) ? ended.processId() : 0;
    ended.waitForFinished(10000);
    return pid > 0 ? pid : 999999;
}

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
    m_likeThis.kill();
    m_likeThis.waitForFinished(10000);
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
    const QString here = QSysInfo::machineHostName();
    // A run that crashed: its process is gone.
    const qint64 gone = endedProcess();
    QTest::newRow("process gone, this host") << holderText(gone, here) << true;
    // The process number went to another program.
    QTest::newRow("number taken by another program") << holderText(otherProgram(), here) << true;
    QTest::newRow("running, this host") << holderText(thisProgram(), here) << false;
    QTest::newRow("running, this host, this version")
        << holderText(thisProgram(), here, "file", "boot " + bootId() + "\npidns " + pidNamespace() + '\n') << false;
    // The number went to a later run of this program: it began after the file was written.
    QTest::newRow("number taken by a later run")
        << holderText(thisProgram(), here, "file", "boot " + bootId() + "\nstarted 1\n") << true;
    // A container or sandbox started again in the same boot gives the next run the crashed run's number: this
    // process's own, which no other live process of its namespace has.
    QTest::newRow("this process's own number, older version")
        << holderText(QCoreApplication::applicationPid(), here) << true;
    QTest::newRow("this process's own number and namespace") << holderText(QCoreApplication::applicationPid(),
        here,
        "file",
        "boot " + bootId() + "\npidns " + pidNamespace() + "\nstarted 1\n")
                                                             << true;
    // A pid namespace that ended: nothing of it can be seen from here.
    QTest::newRow("namespace that ended")
        << holderText(thisProgram(), here, "file", "boot " + bootId() + "\npidns 4026539999\nstarted 1\n") << true;
    // A run before the system was started again.
    QTest::newRow("earlier boot") << holderText(
        thisProgram(), here, "file", "boot 00000000-0000-0000-0000-000000000000\n")
                                  << true;
    // The same boot is this system, whatever host name a container gave it.
    QTest::newRow("container's host name, ended")
        << holderText(gone, QStringLiteral("container.invalid"), "file", "boot " + bootId() + '\n') << true;
    // A run on another machine sharing the home folder cannot be seen from here.
    QTest::newRow("another host") << holderText(gone, QStringLiteral("other-machine.invalid")) << false;
    QTest::newRow("another host, this version") << holderText(
        gone, QStringLiteral("other-machine.invalid"), "file", "boot 00000000-0000-0000-0000-000000000000\n")
                                                << false;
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

void TestProcessLock::fileMetWhereKernelLocksWork_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("takenOver");
    const QString here = QSysInfo::machineHostName();
    const QString other = QStringLiteral("other-machine.invalid");
    const QByteArray gone = QByteArray::number(endedProcess());
    // Written by a run whose file system gave it no kernel lock: the file alone is its lock, and this start's own
    // kernel lock on it says nothing of that run.
    QTest::newRow("by the file alone, running here") << holderText(thisProgram(), here, "file") << false;
    QTest::newRow("by the file alone, another host") << holderText(gone.toLongLong(), other, "file") << false;
    QTest::newRow("older version, another host") << holderText(gone.toLongLong(), other) << false;
    QTest::newRow("by the file alone, ended") << holderText(gone.toLongLong(), here, "file") << true;
    QTest::newRow("older version, ended") << holderText(gone.toLongLong(), here) << true;
    // Its holder held a kernel lock, which nobody holds any more: it crashed, wherever it ran.
    QTest::newRow("by a kernel lock, another host") << holderText(gone.toLongLong(), other, "kernel") << true;
    QTest::newRow("by a kernel lock, running here") << holderText(thisProgram(), here, "kernel") << true;
}

void TestProcessLock::fileMetWhereKernelLocksWork()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, takenOver);
    QVERIFY(TestSupport::writeFileBytes(lockPath(), content));
    ProcessLock lock(lockPath());
    QString error;
    QCOMPARE(lock.tryLock(0, &error), takenOver ? ProcessLock::Result::Taken : ProcessLock::Result::Held);
    if (takenOver) {
        QVERIFY(!lock.isHeldByFile());
        QCOMPARE(firstLine(lockPath()), QByteArray::number(QCoreApplication::applicationPid()));
    } else {
        QCOMPARE(TestSupport::readFileBytes(lockPath()), content);
    }
}

void TestProcessLock::startsAtOneInstant_data()
{
    QTest::addColumn<QList<bool>>("kernelLocks");
    QTest::addColumn<int>("rounds");
    QTest::newRow("two starts without kernel locks") << QList<bool>{false, false} << 100;
    QTest::newRow("three starts without kernel locks") << QList<bool>{false, false, false} << 60;
    QTest::newRow("one start with kernel locks, one without") << QList<bool>{true, false} << 60;
    QTest::newRow("one start with kernel locks, two without") << QList<bool>{true, false, false} << 60;
}

void TestProcessLock::startsAtOneInstant()
{
    QFETCH(QList<bool>, kernelLocks);
    QFETCH(int, rounds);
    const QString taker = qEnvironmentVariable("KORVANE_TEST_LOCK_TAKER");
    QVERIFY2(QFileInfo(taker).isExecutable(), "KORVANE_TEST_LOCK_TAKER names no program (ctest sets it)");
    const QString here = QSysInfo::machineHostName();
    for (int round = 0; round < rounds; ++round) {
        // Left by a run that crashed (of this version or an older one) on this host: every start may take it over,
        // and exactly one must.
        const qint64 gone = endedProcess();
        QVERIFY(TestSupport::writeFileBytes(
            lockPath(), round % 2 ? holderText(gone, here) : holderText(gone, here, "file")));
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < kernelLocks.size(); ++i) {
            const bool kernel = kernelLocks.at(i);
            // Each round moves the starts against each other by another few microseconds, across the time one
            // start needs to judge and replace the file.
            const int delay = (round * (7 + 4 * i)) % 300 * (i > 0 ? 1 : 0);
            auto start = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (kernel) {
                environment.remove(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"));
            } else {
                environment.insert(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"), QStringLiteral("ENOLCK"));
            }
            start->setProcessEnvironment(environment);
            start->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            start->start(taker, {lockPath(), QString::number(delay)});
            starts.push_back(std::move(start));
        }
        // All ready (waiting for the word), then told to go one right after the other.
        for (auto &start : starts) {
            while (!start->canReadLine()) {
                QVERIFY2(start->waitForReadyRead(30000), "a start did not get ready");
            }
            QCOMPARE(start->readLine().trimmed(), QByteArray("ready"));
        }
        for (auto &start : starts) {
            start->write("g");
            start->waitForBytesWritten(30000);
        }
        QByteArrayList answers;
        for (auto &start : starts) {
            while (!start->canReadLine()) {
                QVERIFY2(start->waitForReadyRead(30000), "a start did not answer");
            }
            answers.append(start->readLine().trimmed());
        }
        const QByteArray told = answers.join(' ');
        QVERIFY2(answers.count("taken") == 1,
            qPrintable(
                QStringLiteral("round %1: %2 (one start must take the file)").arg(round).arg(QString::fromUtf8(told))));
        // Each one that does not hold it ends; the holder ends last and removes its file.
        for (auto &start : starts) {
            start->closeWriteChannel();
            QVERIFY2(start->waitForFinished(30000), "a start did not end");
            QCOMPARE(start->exitCode(), 0);
        }
        QVERIFY2(
            !QFileInfo::exists(lockPath()), qPrintable(QStringLiteral("round %1: the lock file stays").arg(round)));
        // Nothing of the take-over is left beside it.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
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
