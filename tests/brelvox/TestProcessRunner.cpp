// Helper programs the engine runs (the extractor, ffmpeg), and what those start themselves: nothing stays behind
// once the run has ended, whether the program ends by itself or the process that hosts the engine is killed.

#include "media/ProcessRunner.h"
#include "support/KnownProcess.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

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
