// Helper programs the engine runs (the extractor, ffmpeg), and what those start themselves: nothing stays behind
// once the run has ended, whether the program ends by itself or the process that hosts the engine is killed.

#include "media/ProcessRunner.h"
#include "support/KnownProcess.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

using brelvox::ProcessOptions;
using brelvox::ProcessResult;
using brelvox::ProcessRunner;
using TestSupport::KnownProcess;

namespace
{

// Set for a process of this test that only hosts the engine running a program, until the test kills it; the
// value names the file where the program writes the ids of itself and of the programs it started.
constexpr char kHostOnly[] = "BRELVOX_TEST_RUNNER_HOST";

[[noreturn]] void hostOnly(const QString &idFile)
{
    TestSupport::joinTestEnvironment();
    ProcessOptions options;
    options.timeoutMs = 150000;
    // The programs end by themselves within a minute, so that nothing stays behind for long when a test fails.
    ProcessRunner::run(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
            QStringLiteral("sleep 45 & first=$!; sleep 46 & second=$!; "
                           "echo $$ $first $second > \"$0.part\" && mv \"$0.part\" \"$0\"; wait"),
            idFile},
        options);
    std::_Exit(1);
}

// The processor time of this process's children that have ended and been collected, with theirs: a run's guards
// and what they collected once the run is over.
qint64 collectedChildrenCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000
        + (qint64(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000;
}

struct LeftBehind {
    ProcessResult result;
    QList<KnownProcess> left; // what the program named, known while it ran
    qint64 cpuNs = 0; // the run's, the program's and its guards' clean-up's
};

// Runs a program that leaves `count` processes behind, each in a session of its own (out of the program's process
// group, which ends with it at once), and ends; the guards must find and end each one. It names each by its id and
// the moment it started. They end by themselves after two minutes, whatever becomes of the test. (A small program
// whose forks cost little, so that what the clean-up costs shows.)
LeftBehind runLeaving(const QString &perl, int count)
{
    const QString program = QStringLiteral(R"(
        my @left;
        for (1 .. $ARGV[0]) {
            my $pid = fork();
            die "fork: $!" unless defined $pid;
            if ($pid == 0) {
                POSIX::setsid();
                sleep 120;
                POSIX::_exit(0);
            }
            push @left, $pid;
        }
        for my $pid (@left) {
            open(my $stat, '<', "/proc/$pid/stat") or die "$pid: $!";
            my @fields = split(' ', scalar <$stat>);
            print "$pid $fields[21]\n";
        })");
    ProcessOptions options;
    options.timeoutMs = 300000;
    LeftBehind run;
    const qint64 before = collectedChildrenCpuNs();
    run.result = ProcessRunner::run(
        perl, {QStringLiteral("-MPOSIX"), QStringLiteral("-e"), program, QString::number(count)}, options);
    run.cpuNs = collectedChildrenCpuNs() - before;
    for (const QByteArray &line : run.result.out.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2) {
            run.left << KnownProcess{fields.at(0).toLongLong(), fields.at(1).toLongLong()};
        }
    }
    return run;
}

// Held while a test has thousands of processes: the machine's process ids are shared by every test that runs on it.
class ManyProcessesLock
{
public:
    ManyProcessesLock()
        : m_fd(::open("/tmp/korvane-tests-many-processes.lock", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~ManyProcessesLock()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ManyProcessesLock(const ManyProcessesLock &) = delete;
    ManyProcessesLock &operator=(const ManyProcessesLock &) = delete;

private:
    int m_fd;
};

} // namespace

class TestProcessRunner : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        const QByteArray idFile = qgetenv(kHostOnly);
        if (!idFile.isEmpty()) {
            hostOnly(QString::fromLocal8Bit(idFile));
        }
        TestSupport::initTestEnvironment();
    }

private slots:
    void startedProgramsEndWithTheRun_data();
    void startedProgramsEndWithTheRun();
    void startedProgramsEndWithTheHost();
    void manyLeftBehindEndInProportion();
    void processorTimeLimit_data();
    void processorTimeLimit();
};

void TestProcessRunner::startedProgramsEndWithTheRun_data()
{
    // The program names a program it left running in the background and ends at once.
    QTest::addColumn<QString>("script");
    // It names it by its id and the moment it started (the 22nd field of its stat line), since the id may belong to
    // another process by the time the test reads it.
    QTest::newRow("left running, output let go")
        << "sleep 45 >/dev/null 2>&1 & echo $! $(cut -d' ' -f22 /proc/$!/stat)";
    // The one left running still holds the output: the run must not wait for it.
    QTest::newRow("left running, output held") << "sleep 45 & echo $! $(cut -d' ' -f22 /proc/$!/stat)";
}

void TestProcessRunner::startedProgramsEndWithTheRun()
{
    QFETCH(QString, script);
    ProcessOptions options;
    options.timeoutMs = 30000;
    const ProcessResult result = ProcessRunner::run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, options);
    const QList<QByteArray> named = result.out.simplified().split(' ');
    const KnownProcess left{named.value(0).toLongLong(), named.value(1, "-1").toLongLong()};
    const auto cleanUp = qScopeGuard([left] { left.killIfRunning(); });
    QVERIFY2(left.isValid(), result.out.constData());
    QVERIFY2(!result.timedOut, "the run waited for what the program left running");
    QVERIFY(result.ok());
    QTRY_VERIFY2_WITH_TIMEOUT(!left.runs(), "the program the run's program left running has ended", 20000);
}

void TestProcessRunner::startedProgramsEndWithTheHost()
{
    // A process of this test hosts the engine, which runs a program that starts two of its own; the host is
    // killed (as a crash or "kill -9" ends it): all three end with it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString idFile = dir.filePath(QStringLiteral("started"));
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kHostOnly), idFile);
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(host.waitForStarted(30000), qPrintable(host.errorString()));
    const auto endHost = qScopeGuard([&host] {
        host.kill();
        host.waitForFinished(30000);
    });
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(idFile), "the host's program has named what it started", 60000);
    QFile named(idFile);
    QVERIFY(named.open(QIODevice::ReadOnly));
    QList<KnownProcess> started;
    for (const QByteArray &id : named.readAll().simplified().split(' ')) {
        started << KnownProcess::runningAs(id.toLongLong());
    }
    const auto cleanUp = qScopeGuard([started] { TestSupport::killIfRunning(started); });
    QCOMPARE(started.size(), 3);
    for (const KnownProcess &process : started) {
        QVERIFY(process.isValid());
    }

    QCOMPARE(::kill(pid_t(host.processId()), SIGKILL), 0);
    QVERIFY(host.waitForFinished(30000));
    QTRY_COMPARE_WITH_TIMEOUT(TestSupport::stillRunning(started), QString(), 20000);
}

// A program that leaves thousands of processes behind: the guards end each one, at a cost that grows with their
// number (one look through /proc ends all that it finds), not with its square.
void TestProcessRunner::manyLeftBehindEndInProportion()
{
    const QString perl = QStandardPaths::findExecutable(QStringLiteral("perl"));
    QVERIFY2(!perl.isEmpty(), "perl, which every system of this kind has, is not installed");
    const ManyProcessesLock lock;
    QList<KnownProcess> left;
    const auto cleanUp = qScopeGuard([&left] { TestSupport::killIfRunning(left); });
    auto leaving = [&](int count) {
        const LeftBehind run = runLeaving(perl, count);
        left << run.left;
        [&] {
            QVERIFY2(run.result.ok(), run.result.err.constData());
            QCOMPARE(run.left.size(), count);
            QCOMPARE(TestSupport::stillRunning(run.left), QString());
        }();
        return run.cpuNs;
    };
    // Like work: the same with a quarter as many left behind, which costs about a quarter as much.
    const TestSupport::CostRatio cost =
        TestSupport::compareCost([&] { return leaving(1600); }, [&] { return leaving(400); });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(TestSupport::costWithin(cost, 6), qPrintable(cost.describe(6)));
}

void TestProcessRunner::processorTimeLimit_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ended"); // by the limit
    // A runaway ends at its processor time; a program that only waits outlasts that time in wall-clock time.
    QTest::newRow("runaway") << "while :; do :; done" << true;
    QTest::newRow("waiting") << "sleep 2; echo done" << false;
}

void TestProcessRunner::processorTimeLimit()
{
    QFETCH(QString, script);
    QFETCH(bool, ended);
    ProcessOptions options;
    options.cpuSecondsLimit = 1;
    options.timeoutMs = 10 * 60 * 1000; // only for a run that never ends
    const ProcessResult result = ProcessRunner::run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, options);
    QVERIFY(result.started);
    QVERIFY(!result.timedOut);
    if (ended) {
        QVERIFY2(result.signal == SIGXCPU || result.signal == SIGKILL, qPrintable(QString::number(result.signal)));
    } else {
        QVERIFY(result.ok());
        QCOMPARE(result.out.trimmed(), QByteArray("done"));
    }
}

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "TestProcessRunner.moc"
