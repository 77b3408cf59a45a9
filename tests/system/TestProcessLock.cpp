// The lock of a data folder where the file system gives no kernel locks (flock made to fail as such file systems
// answer, by the preloaded support/FlockFailure library), such a file met by a start whose kernel locks work, many
// starts (support/LockTaker) on one file at the same instant, a lock file this user may not write or even read, and
// a read-only file system. The superuser gives up its power over file rights first, so that rights count for it.

#include "support/FileAccessPrivileges.h"
#include "support/Prerequisites.h"
#include "support/ReadOnlyMount.h"
#include "support/SmallDisk.h"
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

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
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

// Sets the file's times `seconds` back, as a file untouched that long has them.
bool makeOlder(const QString &path, qint64 seconds)
{
    struct timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

qint64 modifiedAt(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_mtime) : 0;
}

// Two days: far beyond any heartbeat.
const qint64 kOld = 2 * 24 * 3600;

// The first process of a new pid namespace with its own /proc, as in a sandbox; killed with the namespace tool.
const QStringList kInNamespace = {QStringLiteral("unshare"),
    QStringLiteral("--pid"),
    QStringLiteral("--fork"),
    QStringLiteral("--mount-proc"),
    QStringLiteral("--kill-child")};

// Another start reduced to its lock (support/LockTaker), with kernel locks or without, in a pid namespace of its own
// or in this one, and with its clock `clockAhead` seconds off (support/ClockAhead), as on another computer.
class Taker
{
public:
    Taker(const QString &lock, bool kernelLocks, bool inNamespace = false, int clockAhead = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (kernelLocks) {
            environment.remove(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"));
        } else {
            environment.insert(QStringLiteral("KORVANE_TEST_FLOCK_ERROR"), QStringLiteral("ENOLCK"));
        }
        if (clockAhead != 0) {
            const QString preload = environment.value(QStringLiteral("LD_PRELOAD"));
            environment.insert(QStringLiteral("LD_PRELOAD"),
                preload + QLatin1Char(' ') + qEnvironmentVariable("KORVANE_TEST_CLOCK_AHEAD_LIBRARY"));
            environment.insert(QStringLiteral("KORVANE_TEST_CLOCK_AHEAD"), QString::number(clockAhead));
        }
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString taker = qEnvironmentVariable("KORVANE_TEST_LOCK_TAKER");
        if (inNamespace) {
            m_process.start(kInNamespace.first(), kInNamespace.mid(1) + QStringList{taker, lock, QStringLiteral("0")});
        } else {
            m_process.start(taker, {lock, QStringLiteral("0")});
        }
    }
    ~Taker()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }

    // Tries the lock once: "taken", "held" or "failed: <why>"; empty when the taker did not answer.
    QByteArray tryLock()
    {
        if (readLine() != "ready") {
            return QByteArray();
        }
        m_process.write("g");
        m_process.waitForBytesWritten(30000);
        return readLine();
    }
    // Ends in order (the lock is released); true when it ended so.
    bool end()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30000) && m_process.exitCode() == 0;
    }
    // Killed with whatever it holds.
    void crash()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
    // The taker itself, where the namespace tool started it; 0 when it cannot be told.
    qint64 wrappedPid() const
    {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(m_process.processId()));
        return children.open(QIODevice::ReadOnly) ? children.readAll().trimmed().toLongLong() : 0;
    }
    qint64 pid() const { return m_process.processId(); }
    // What it says next ("lost"); empty when it ended first or said nothing for long.
    QByteArray nextLine() { return readLine(); }
    // What it said that was not read yet (after its end).
    QByteArray rest() { return m_process.readAllStandardOutput(); }

private:
    QByteArray readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000)) {
                return QByteArray();
            }
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};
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
    void holderInAnotherPidNamespace_data();
    void holderInAnotherPidNamespace();
    void holderTouchesItsFile();
    void startWithItsClockOff_data();
    void startWithItsClockOff();
    void holderStoppedForLong_data();
    void holderStoppedForLong();
    void kernelLockCountsWhereFlockFails();
    void fileDeletedUnderItsHolder_data();
    void fileDeletedUnderItsHolder();
    void fullDisk_data();
    void fullDisk();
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
    // A process whose program cannot be read from here (as another user's): a child that ended and was not reaped.
    qint64 unreadableProcess();

    QTemporaryDir m_folder{TestSupport::testRoot() + QStringLiteral("/locks-XXXXXX")};
    QProcess m_other;
    QProcess m_likeThis;
    pid_t m_zombie = 0;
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

qint64 TestProcessLock::unreadableProcess()
{
    if (m_zombie <= 0) {
        m_zombie = ::fork();
        if (m_zombie == 0) {
            ::_exit(0);
        }
    }
    return m_zombie;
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
    if (m_zombie > 0) {
        ::waitpid(m_zombie, nullptr, 0);
    }
    // So that the test's folders can be removed.
    if (g_readOnlyMounted) {
        ::umount2(QFile::encodeName(readOnlyFolder()).constData(), MNT_DETACH);
    }
}

void TestProcessLock::cleanup()
{
    qunsetenv("KORVANE_TEST_FLOCK_ERROR");
    // The lock file and whatever a case left beside it (second names of killed holders).
    const QDir folder(m_folder.path());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::remove(folder.filePath(name));
    }
    const QString disk = m_folder.path() + QStringLiteral("/full");
    if (QFileInfo(disk).isDir()) {
        TestSupport::unmountSmallDisk(disk);
    }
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
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("takenOver");
    const QString here = QSysInfo::machineHostName();
    const QString other = QStringLiteral("other-machine.invalid");
    const QByteArray thisBoot = "boot " + bootId() + '\n';
    const QByteArray otherBoot = "boot 00000000-0000-0000-0000-000000000000\n";
    // A run that crashed: its process is gone.
    const qint64 gone = endedProcess();
    QTest::newRow("process gone, this host") << holderText(gone, here) << qint64(0) << true;
    // The process number went to another program.
    QTest::newRow("number taken by another program") << holderText(otherProgram(), here) << qint64(0) << true;
    QTest::newRow("running, this host") << holderText(thisProgram(), here) << qint64(0) << false;
    QTest::newRow("running, this host, this version")
        << holderText(thisProgram(), here, "file", thisBoot + "pidns " + pidNamespace() + '\n') << qint64(0) << false;
    // What the process runs cannot be read (another user's): the file's heartbeat decides.
    QTest::newRow("older version, unreadable process, new")
        << holderText(unreadableProcess(), here) << qint64(0) << false;
    QTest::newRow("older version, unreadable process, two days old")
        << holderText(unreadableProcess(), here) << kOld << true;
    // The number went to a later run of this program: it began after the file was written.
    QTest::newRow("number taken by a later run")
        << holderText(thisProgram(), here, "file", thisBoot + "started 1\n") << qint64(0) << true;
    // A container or sandbox started again in the same boot gives the next run the crashed run's number: this
    // process's own, which no other live process of its namespace has.
    QTest::newRow("this process's own number, older version")
        << holderText(QCoreApplication::applicationPid(), here) << qint64(0) << true;
    QTest::newRow("this process's own number and namespace") << holderText(
        QCoreApplication::applicationPid(), here, "file", thisBoot + "pidns " + pidNamespace() + "\nstarted 1\n")
                                                             << qint64(0) << true;
    // A pid namespace that cannot be looked into from here (ended, or a sibling): it lives while it touches its file.
    QTest::newRow("namespace not seen, touched")
        << holderText(thisProgram(), here, "file", thisBoot + "pidns 4026539999\nstarted 1\n") << qint64(0) << false;
    QTest::newRow("namespace not seen, untouched")
        << holderText(thisProgram(), here, "file", thisBoot + "pidns 4026539999\nstarted 1\n") << kOld << true;
    // A run before the system was started again.
    QTest::newRow("earlier boot") << holderText(thisProgram(), here, "file", otherBoot) << qint64(0) << true;
    // The same boot is this system, whatever host name a container gave it.
    QTest::newRow("container's host name, ended")
        << holderText(gone, QStringLiteral("container.invalid"), "file", thisBoot) << qint64(0) << true;
    QTest::newRow("container's host name, unreadable process, two days old")
        << holderText(unreadableProcess(), QStringLiteral("container.invalid"), "file", thisBoot) << kOld << true;
    // A run on another machine sharing the home folder cannot be seen from here: the older version's file says
    // nothing more; this version's lives while it is touched.
    QTest::newRow("another host") << holderText(gone, other) << qint64(0) << false;
    QTest::newRow("another host, older version, two days old") << holderText(gone, other) << kOld << false;
    QTest::newRow("another host, this version") << holderText(gone, other, "file", otherBoot) << qint64(0) << false;
    QTest::newRow("another host, this version, untouched")
        << holderText(gone, other, "file", otherBoot) << kOld << true;
    QTest::newRow("another host, by a kernel lock, touched")
        << holderText(gone, other, "kernel", otherBoot) << qint64(0) << false;
    // A start that has just made the file and not yet named itself (or made it on a full disk, and touches it).
    QTest::newRow("just made, no name yet") << QByteArray() << qint64(0) << false;
    QTest::newRow("no name, untouched") << QByteArray() << kOld << true;
}

void TestProcessLock::fileLeftWhereThereAreNoKernelLocks()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, age);
    QFETCH(bool, takenOver);
    QVERIFY(TestSupport::writeFileBytes(lockPath(), content));
    QVERIFY(makeOlder(lockPath(), age));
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
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("takenOver");
    const QString here = QSysInfo::machineHostName();
    const QString other = QStringLiteral("other-machine.invalid");
    const qint64 gone = endedProcess();
    const QByteArray thisBoot = "boot " + bootId() + '\n';
    const QByteArray otherBoot = "boot 00000000-0000-0000-0000-000000000000\n";
    // Written by a run whose file system gave it no kernel lock: the file alone is its lock, and this start's own
    // kernel lock on it says nothing of that run.
    QTest::newRow("by the file alone, running here")
        << holderText(thisProgram(), here, "file") << qint64(0) << false << false;
    QTest::newRow("by the file alone, ended") << holderText(gone, here, "file") << qint64(0) << false << true;
    // Another computer sharing the folder may not share its kernel locks: its run lives while it touches its file.
    QTest::newRow("by the file alone, another host")
        << holderText(gone, other, "file", otherBoot) << qint64(0) << false << false;
    QTest::newRow("by the file alone, another host, untouched")
        << holderText(gone, other, "file", otherBoot) << kOld << false << true;
    QTest::newRow("by a kernel lock, another host")
        << holderText(gone, other, "kernel", otherBoot) << qint64(0) << false << false;
    QTest::newRow("by a kernel lock, another host, untouched")
        << holderText(gone, other, "kernel", otherBoot) << kOld << false << true;
    // A run of this computer whose container gave it another host name; its number is now another user's process.
    QTest::newRow("by the file alone, container's host name, unreadable process, untouched")
        << holderText(unreadableProcess(), other, "file", thisBoot) << kOld << false << true;
    // Its holder held a kernel lock on this computer, which nobody holds any more: it crashed.
    QTest::newRow("by a kernel lock, running here")
        << holderText(thisProgram(), here, "kernel") << qint64(0) << false << true;
    QTest::newRow("by a kernel lock, this boot, another host name")
        << holderText(thisProgram(), other, "kernel", thisBoot) << qint64(0) << false << true;
    // The previous version held its file by a kernel lock alone: nobody holds it, so its run has ended, whatever
    // the file names and however it may be written.
    QTest::newRow("older version, ended") << holderText(gone, here) << qint64(0) << false << true;
    QTest::newRow("older version, unreadable process")
        << holderText(unreadableProcess(), here) << qint64(0) << false << true;
    QTest::newRow("older version, another host") << holderText(gone, other) << qint64(0) << false << true;
    QTest::newRow("older version, another host, read-only, two days old")
        << holderText(4242, other) << kOld << true << true;
    QTest::newRow("older version, unreadable process, read-only")
        << holderText(unreadableProcess(), here) << qint64(0) << true << true;
    // Names nobody: a start writes its name before it puts its file in place, unless the disk was full; then its
    // kernel lock tells.
    QTest::newRow("names nobody") << QByteArray() << qint64(0) << false << true;
}

void TestProcessLock::fileMetWhereKernelLocksWork()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, age);
    QFETCH(bool, readOnly);
    QFETCH(bool, takenOver);
    QVERIFY(TestSupport::writeFileBytes(lockPath(), content));
    QVERIFY(makeOlder(lockPath(), age));
    if (readOnly) {
        REQUIRE_PREREQUISITE(g_withoutOverride || ::geteuid() != 0, "a superuser that can give up its file rights");
        QVERIFY(QFile::setPermissions(lockPath(), QFile::ReadOwner));
    }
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
    QTest::newRow("two starts with kernel locks") << QList<bool>{true, true} << 100;
    QTest::newRow("two starts without kernel locks") << QList<bool>{false, false} << 100;
    QTest::newRow("three starts without kernel locks") << QList<bool>{false, false, false} << 60;
    QTest::newRow("one start with kernel locks, then one without") << QList<bool>{true, false} << 100;
    QTest::newRow("one start without kernel locks, then one with") << QList<bool>{false, true} << 100;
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
        // No file, or one left by a run that crashed (of this version or the previous one) on this host: every
        // start may take the lock, and exactly one must.
        const qint64 gone = endedProcess();
        if (round % 3 == 1) {
            QVERIFY(TestSupport::writeFileBytes(lockPath(), holderText(gone, here)));
        } else if (round % 3 == 2) {
            QVERIFY(TestSupport::writeFileBytes(lockPath(), holderText(gone, here, "file")));
        }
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

void TestProcessLock::holderInAnotherPidNamespace_data()
{
    QTest::addColumn<bool>("holderInNamespace");
    QTest::addColumn<bool>("holderKernelLocks");
    QTest::addColumn<bool>("kernelLocks");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("taken");
    // Each start is the first process of a pid namespace of its own: the holder's is a sibling, whose processes
    // cannot be seen; or the holder runs here, in the namespace that encloses the start's.
    QTest::newRow("sibling, by the file, lives") << true << false << false << false << qint64(0) << false;
    QTest::newRow("sibling, by the file, lives; this start with kernel locks")
        << true << false << true << false << qint64(0) << false;
    QTest::newRow("sibling, by a kernel lock, lives") << true << true << true << false << qint64(0) << false;
    QTest::newRow("sibling, by the file, crashed, untouched since") << true << false << false << true << kOld << true;
    QTest::newRow("sibling, by a kernel lock, crashed") << true << true << true << true << qint64(0) << true;
    QTest::newRow("enclosing, by the file, lives") << false << false << false << false << qint64(0) << false;
    QTest::newRow("enclosing, by the file, crashed, untouched since")
        << false << false << false << true << kOld << true;
}

void TestProcessLock::holderInAnotherPidNamespace()
{
    QFETCH(bool, holderInNamespace);
    QFETCH(bool, holderKernelLocks);
    QFETCH(bool, kernelLocks);
    QFETCH(bool, crashed);
    QFETCH(qint64, age);
    QFETCH(bool, taken);
    const bool namespaces = QProcess::execute(kInNamespace.first(), kInNamespace.mid(1) + QStringList{"true"}) == 0;
    REQUIRE_PREREQUISITE(namespaces, "unshare with PID and mount namespaces (the superuser)");
    Taker holder(lockPath(), holderKernelLocks, holderInNamespace);
    QCOMPARE(holder.tryLock(), QByteArray("taken"));
    if (crashed) {
        holder.crash();
        QVERIFY(makeOlder(lockPath(), age));
    }
    Taker start(lockPath(), kernelLocks, true);
    QCOMPARE(start.tryLock(), taken ? QByteArray("taken") : QByteArray("held"));
    QVERIFY(start.end());
    if (!crashed) {
        QVERIFY(holder.end());
    }
    // Nothing is left beside it, but the files of a crashed holder that cannot be told from a live one yet.
    if (!crashed || taken) {
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

void TestProcessLock::holderTouchesItsFile()
{
    // A live holder that cannot be seen from here keeps its file touched, so that it is never taken for a crashed
    // one: its file, made to look long untouched, is touched again.
    Taker holder(lockPath(), false);
    QCOMPARE(holder.tryLock(), QByteArray("taken"));
    QVERIFY(makeOlder(lockPath(), kOld));
    QVERIFY2(QTest::qWaitFor(
                 [this] { return std::time(nullptr) - modifiedAt(lockPath()) <= ProcessLock::kStaleSeconds; }, 60000),
        "the holder does not touch its file");
    QVERIFY(holder.end());
    QVERIFY(!QFileInfo::exists(lockPath()));
}

void TestProcessLock::startWithItsClockOff_data()
{
    QTest::addColumn<bool>("holderKernelLocks");
    QTest::addColumn<bool>("kernelLocks");
    QTest::addColumn<int>("clockAhead");
    // 0: the holder lives and touches its file; else it crashed, and its file is that many seconds old.
    QTest::addColumn<qint64>("untouched");
    QTest::addColumn<bool>("taken");
    // Each in a pid namespace of its own, neither seeing the other's processes: only the file's age tells, and it
    // is told by the file system's clock, which the start's own does not change.
    QTest::newRow("45 s ahead, holder by the file lives") << false << false << 45 << qint64(0) << false;
    QTest::newRow("45 s ahead with kernel locks, holder by the file lives")
        << false << true << 45 << qint64(0) << false;
    QTest::newRow("45 s ahead, holder by a kernel lock lives") << true << false << 45 << qint64(0) << false;
    QTest::newRow("45 s behind, holder by the file crashed 40 s ago") << false << false << -45 << qint64(40) << true;
}

void TestProcessLock::startWithItsClockOff()
{
    QFETCH(bool, holderKernelLocks);
    QFETCH(bool, kernelLocks);
    QFETCH(int, clockAhead);
    QFETCH(qint64, untouched);
    QFETCH(bool, taken);
    const bool namespaces = QProcess::execute(kInNamespace.first(), kInNamespace.mid(1) + QStringList{"true"}) == 0;
    REQUIRE_PREREQUISITE(namespaces, "unshare with PID and mount namespaces (the superuser)");
    QVERIFY2(QFileInfo(qEnvironmentVariable("KORVANE_TEST_CLOCK_AHEAD_LIBRARY")).isFile(),
        "KORVANE_TEST_CLOCK_AHEAD_LIBRARY names no library (ctest sets it)");
    Taker holder(lockPath(), holderKernelLocks, true);
    QCOMPARE(holder.tryLock(), QByteArray("taken"));
    if (untouched > 0) {
        holder.crash();
        QVERIFY(makeOlder(lockPath(), untouched));
    }
    Taker start(lockPath(), kernelLocks, true, clockAhead);
    QCOMPARE(start.tryLock(), taken ? QByteArray("taken") : QByteArray("held"));
    QVERIFY(start.end());
    if (!taken) {
        QVERIFY(holder.end());
        QVERIFY2(!holder.rest().contains("lost"), "the live holder was told it lost its lock");
    }
}

void TestProcessLock::holderStoppedForLong_data()
{
    QTest::addColumn<bool>("holderKernelLocks");
    QTest::addColumn<bool>("kernelLocks");
    QTest::addColumn<bool>("taken");
    // A file alone cannot tell a holder stopped for long from one that crashed: it is taken over, and the holder,
    // once it goes on, is told. A kernel lock lives on while its holder is stopped, and keeps out every start whose
    // own kernel locks work; the system's table of locks does not show it to a start in a sibling namespace.
    QTest::newRow("holder by the file, start without kernel locks") << false << false << true;
    QTest::newRow("holder by the file, start with kernel locks") << false << true << true;
    QTest::newRow("holder by a kernel lock, start without kernel locks") << true << false << true;
    QTest::newRow("holder by a kernel lock, start with kernel locks") << true << true << false;
}

void TestProcessLock::holderStoppedForLong()
{
    QFETCH(bool, holderKernelLocks);
    QFETCH(bool, kernelLocks);
    QFETCH(bool, taken);
    const bool namespaces = QProcess::execute(kInNamespace.first(), kInNamespace.mid(1) + QStringList{"true"}) == 0;
    REQUIRE_PREREQUISITE(namespaces, "unshare with PID and mount namespaces (the superuser)");
    // Two sandboxes side by side; the holder is stopped (Ctrl-Z, a paused sandbox), and its file shows it untouched
    // for 35 s.
    Taker holder(lockPath(), holderKernelLocks, true);
    QCOMPARE(holder.tryLock(), QByteArray("taken"));
    const qint64 stopped = holder.wrappedPid();
    QVERIFY(stopped > 0);
    QVERIFY(::kill(pid_t(stopped), SIGSTOP) == 0);
    QVERIFY(makeOlder(lockPath(), 35));
    Taker start(lockPath(), kernelLocks, true);
    const QByteArray answer = start.tryLock();
    QVERIFY(::kill(pid_t(stopped), SIGCONT) == 0);
    QCOMPARE(answer, taken ? QByteArray("taken") : QByteArray("held"));
    if (taken) {
        // Going on, the holder finds the other start's file in place of its own at its next beat.
        QCOMPARE(holder.nextLine(), QByteArray("lost"));
        QVERIFY(start.end());
        QVERIFY(holder.end());
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else {
        // Going on, the holder touches its file again and keeps it.
        QVERIFY2(
            QTest::qWaitFor(
                [this] { return std::time(nullptr) - modifiedAt(lockPath()) <= ProcessLock::kStaleSeconds; }, 60000),
            "the holder does not touch its file");
        QVERIFY(start.end());
        QVERIFY(holder.end());
        QVERIFY2(!holder.rest().contains("lost"), "the holder that kept its lock was told it lost it");
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

void TestProcessLock::kernelLockCountsWhereFlockFails()
{
    // A holder whose flock works, met by a start whose flock fails: its file tells nothing (made on a full disk, it
    // names nobody; its holder has been stopped for 35 s, so it is untouched since), but the system's table of locks
    // shows its kernel lock, and that keeps the start out.
    const QString disk = m_folder.path() + QStringLiteral("/full");
    REQUIRE_PREREQUISITE(TestSupport::mountSmallDisk(disk, 256 * 1024), "a mount namespace with a small tmpfs");
    const QString lockFile = disk + QStringLiteral("/instance.lock");
    QVERIFY(TestSupport::fillDisk(disk + QStringLiteral("/filler")));
    Taker holder(lockFile, true);
    QCOMPARE(holder.tryLock(), QByteArray("taken"));
    QCOMPARE(TestSupport::readFileBytes(lockFile), QByteArray());
    QVERIFY(::kill(pid_t(holder.pid()), SIGSTOP) == 0);
    QVERIFY(makeOlder(lockFile, 35));
    Taker start(lockFile, false);
    const QByteArray answer = start.tryLock();
    QVERIFY(::kill(pid_t(holder.pid()), SIGCONT) == 0);
    QCOMPARE(answer, QByteArray("held"));
    QVERIFY(start.end());
    QVERIFY(holder.end());
    QVERIFY2(!holder.rest().contains("lost"), "the holder was told it lost its lock");
    QVERIFY(!QFileInfo::exists(lockFile));
}

void TestProcessLock::fileDeletedUnderItsHolder_data()
{
    QTest::addColumn<bool>("kernelLocks");
    QTest::newRow("kernel locks") << true;
    QTest::newRow("no kernel locks") << false;
}

void TestProcessLock::fileDeletedUnderItsHolder()
{
    QFETCH(bool, kernelLocks);
    Taker holder(lockPath(), kernelLocks);
    QCOMPARE(holder.tryLock(), QByteArray("taken"));
    const QByteArray held = TestSupport::readFileBytes(lockPath());
    // Deleted by hand while its run lives: a start right after it is kept out all the same, and the holder puts its
    // file back.
    QVERIFY(QFile::remove(lockPath()));
    Taker next(lockPath(), kernelLocks);
    QCOMPARE(next.tryLock(), QByteArray("held"));
    QVERIFY(next.end());
    QVERIFY2(QTest::qWaitFor([this, &held] { return TestSupport::readFileBytes(lockPath()) == held; }, 60000),
        "the holder does not put its file back");
    Taker later(lockPath(), !kernelLocks);
    QCOMPARE(later.tryLock(), QByteArray("held"));
    QVERIFY(later.end());
    QVERIFY(holder.end());
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestProcessLock::fullDisk_data()
{
    QTest::addColumn<bool>("kernelLocks");
    QTest::addColumn<QByteArray>("content");
    const QString here = QSysInfo::machineHostName();
    const qint64 gone = endedProcess();
    QTest::newRow("kernel locks, no file") << true << QByteArray();
    QTest::newRow("kernel locks, a crashed run's file") << true << holderText(gone, here, "kernel");
    QTest::newRow("kernel locks, the previous version's file") << true << holderText(gone, here);
    QTest::newRow("no kernel locks, no file") << false << QByteArray();
    QTest::newRow("no kernel locks, a crashed run's file") << false << holderText(gone, here, "file");
}

void TestProcessLock::fullDisk()
{
    QFETCH(bool, kernelLocks);
    QFETCH(QByteArray, content);
    const QString disk = m_folder.path() + QStringLiteral("/full");
    REQUIRE_PREREQUISITE(TestSupport::mountSmallDisk(disk, 256 * 1024), "a mount namespace with a small tmpfs");
    const QString lockFile = disk + QStringLiteral("/instance.lock");
    if (!content.isEmpty()) {
        QVERIFY(TestSupport::writeFileBytes(lockFile, content));
    }
    QVERIFY(TestSupport::fillDisk(disk + QStringLiteral("/filler")));
    if (!kernelLocks) {
        qputenv("KORVANE_TEST_FLOCK_ERROR", "ENOLCK");
    }
    // The disk is full: the lock is taken all the same, and keeps others out.
    {
        ProcessLock lock(lockFile);
        QString error;
        const ProcessLock::Result result = lock.tryLock(0, &error);
        QVERIFY2(result == ProcessLock::Result::Taken, qPrintable(error));
        Taker other(lockFile, kernelLocks);
        QCOMPARE(other.tryLock(), QByteArray("held"));
        QVERIFY(other.end());
        Taker otherMode(lockFile, !kernelLocks);
        QCOMPARE(otherMode.tryLock(), QByteArray("held"));
        QVERIFY(otherMode.end());
    }
    QVERIFY(!QFileInfo::exists(lockFile));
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
    // What it means, and the system's own reason, as the user will read them.
    QVERIFY2(error.contains(QLatin1String("the folder is read-only")), qPrintable(error));
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EROFS))), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestProcessLock)
#include "TestProcessLock.moc"
