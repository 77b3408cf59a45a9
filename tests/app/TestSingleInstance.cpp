// One running program per user: later starts of the real executable hand their command line to the first and end
// (while the first is still starting too, and the first answers whatever its GUI thread is busy with),
// a crashed run's lock does not keep the next start out, a start of another session (another runtime folder) keeps
// off the data folder, and the first process takes only well-formed command lines. The locks end with their holder:
// a lock file left by a run that was killed in another PID namespace or on another host keeps nobody out, and a data
// folder where no lock can be made is not run on.

#include "app/SingleInstance.h"
#include "support/AppProcess.h"
#include "support/HttpTestServer.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "system/ProcessLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using TestSupport::AppProcess;
using TestSupport::HttpResponse;

class TestSingleInstance : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void laterStartsHandOverAndEnd();
    void laterStartWhileTheFirstIsStillStarting();
    void lockOfACrashedRunIsTakenOver();
    void hungProgramKeepsLaterStartsOut();
    void otherSessionKeepsOffTheDataFolder();
    void lockFilesWithoutAHolderKeepNobodyOut_data();
    void lockFilesWithoutAHolderKeepNobodyOut();
    void runKilledInAPidNamespaceKeepsNobodyOut();
    void dataFolderWithoutALockIsNotRunOn();
    void firstProcessTakesOnlyWellFormedCommandLines();

private:
    // Starts the program, which must run and take the command line of a later start, then ends it in order.
    void startsAndTakesALaterStart();

    TestSupport::HttpTestServer m_services;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY2(QFileInfo(AppProcess::executable()).isExecutable(), qPrintable(AppProcess::executable()));
    QVERIFY(m_services.start());
    m_services.route("/json", HttpResponse::json(R"({"city":"Lyon","country":"France"})"));
    m_services.route("/watch", HttpResponse::text("<html><body><p>nothing to see</p></body></html>", "text/html"));
    m_services.setFallback([](const TestSupport::HttpRequest &) { return HttpResponse::notFound(); });
}

void TestSingleInstance::startsAndTakesALaterStart()
{
    AppProcess next(m_services.url());
    next.start({});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    AppProcess later(m_services.url());
    later.start({});
    QVERIFY2(later.waitForEnd(), later.log().constData());
    QCOMPARE(later.exitCode(), 0);
    QVERIFY2(next.waitForLog("a later start handed over"), next.log().constData());
    QVERIFY2(next.stop(), next.log().constData());
}

void TestSingleInstance::laterStartsHandOverAndEnd()
{
    AppProcess first(m_services.url());
    first.start({});
    QVERIFY2(first.waitForLog("main window shown"), first.log().constData());

    // A start with a link: the first program raises its window and searches the link; this start ends at once,
    // successfully, without a window of its own.
    const QString link = m_services.url(QStringLiteral("/watch?v=7")).toString();
    AppProcess withLink(m_services.url());
    withLink.start({link});
    QVERIFY2(withLink.waitForEnd(), withLink.log().constData());
    QCOMPARE(withLink.exitStatus(), QProcess::NormalExit);
    QCOMPARE(withLink.exitCode(), 0);
    QVERIFY2(!withLink.log().contains("main window"), withLink.log().constData());
    QVERIFY2(first.waitForLog("a later start handed over: window raised, a link searched"), first.log().constData());
    // The link reached the first program's media engine, which fetched the page.
    QTRY_VERIFY_WITH_TIMEOUT(m_services.requestCount(QStringLiteral("/watch")) > 0, 30000);

    // A start at login while the program runs leaves its window alone.
    AppProcess atLogin(m_services.url());
    atLogin.start({QStringLiteral("-m")});
    QVERIFY2(atLogin.waitForEnd(), atLogin.log().constData());
    QCOMPARE(atLogin.exitCode(), 0);
    QVERIFY2(first.waitForLog("a later start handed over: window left as it is, no link"), first.log().constData());
    QVERIFY(first.isRunning());

    // Once the first program has ended in order, the next start is the running one.
    QVERIFY2(first.stop(), first.log().constData());
    AppProcess next(m_services.url());
    next.start({});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    QVERIFY2(next.stop(), next.log().constData());
}

void TestSingleInstance::laterStartWhileTheFirstIsStillStarting()
{
    const QString preload = qEnvironmentVariable("KORVANE_TEST_HOLD_AT_OPEN");
    QVERIFY2(QFileInfo(preload).isFile(), "KORVANE_TEST_HOLD_AT_OPEN names the library that holds a start");
    // The first start is held where it opens its library database, as a slow disk holds it: it holds the lock, but
    // its database, its window and its event loop are not up yet. It goes on once the FIFO is opened and closed.
    const QString gate = TestSupport::testRoot() + QStringLiteral("/slow-first-start");
    QFile::remove(gate);
    QVERIFY2(::mkfifo(QFile::encodeName(gate).constData(), 0600) == 0, std::strerror(errno));
    AppProcess first(m_services.url());
    QProcessEnvironment environment = first.process().processEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), preload);
    environment.insert(QStringLiteral("KORVANE_TEST_HOLD_OPEN"), QStringLiteral(".link.db"));
    environment.insert(QStringLiteral("KORVANE_TEST_HOLD_FIFO"), gate);
    first.process().setProcessEnvironment(environment);
    first.start({});
    QVERIFY2(first.waitForLog("held at opening"), first.log().constData());

    // A double click meanwhile: the later start hands its link over and ends at once, successfully, with no box and
    // no window of its own, however long the first start still takes.
    const QString link = m_services.url(QStringLiteral("/watch?v=slow")).toString();
    AppProcess later(m_services.url());
    later.start({link});
    QVERIFY2(later.waitForEnd(), later.log().constData());
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QVERIFY2(!later.log().contains("did not take the command line") && !later.log().contains("main window"),
        later.log().constData());
    QVERIFY2(!first.log().contains("main window") && !first.log().contains("a later start handed over"),
        first.log().constData());

    // The first start goes on; once its window is up, it takes the later start's link, once.
    const int gateFd = ::open(QFile::encodeName(gate).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY2(gateFd >= 0, std::strerror(errno));
    ::close(gateFd);
    const QByteArray handedOver = "a later start handed over: window raised, a link searched";
    QVERIFY2(first.waitForLog(handedOver, 60000), first.log().constData());
    const QByteArray log = first.log();
    const int shown = log.indexOf("main window shown");
    QVERIFY2(shown >= 0 && shown < log.indexOf(handedOver), log.constData());
    QTRY_VERIFY_WITH_TIMEOUT(m_services.requestCount(QStringLiteral("/watch")) > 0, 30000);
    QVERIFY2(first.stop(), first.log().constData());
    QCOMPARE(first.log().count("a later start handed over"), 1);
    QFile::remove(gate);
}

void TestSingleInstance::lockOfACrashedRunIsTakenOver()
{
    AppProcess crashed(m_services.url());
    crashed.start({});
    QVERIFY2(crashed.waitForLog("main window shown"), crashed.log().constData());
    crashed.process().kill();
    QVERIFY(crashed.waitForEnd());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Its lock and its socket (the lock's second name aside).
    const QStringList left = QDir(runtime).entryList(
        {QStringLiteral("korvane-*.lock"), QStringLiteral("korvane-*.socket")}, QDir::Files | QDir::System);
    QVERIFY2(left.size() == 2, qPrintable(left.join(QLatin1Char(' '))));

    // The lock names a process that is gone and the socket has nobody behind it: the next start runs normally.
    startsAndTakesALaterStart();
}

void TestSingleInstance::hungProgramKeepsLaterStartsOut()
{
    AppProcess hung(m_services.url());
    hung.start({});
    QVERIFY2(hung.waitForLog("main window shown"), hung.log().constData());
    QVERIFY(::kill(pid_t(hung.pid()), SIGSTOP) == 0);

    // The running program holds the lock but answers nothing: the later start gives up after its wait, says so
    // (its box waits for the user) and never opens the data folder or a window of its own.
    AppProcess later(m_services.url());
    later.start({});
    QVERIFY2(later.waitForLog("the running program did not take the command line", 30000), later.log().constData());
    QVERIFY2(
        !later.log().contains("main window") && !later.log().contains("initIndexFromQueue"), later.log().constData());
    later.process().kill();
    QVERIFY(later.waitForEnd());

    QVERIFY(::kill(pid_t(hung.pid()), SIGCONT) == 0);
    QVERIFY2(hung.stop(), hung.log().constData());
}

void TestSingleInstance::otherSessionKeepsOffTheDataFolder()
{
    // A second session of the same user (an ssh login, `sudo -u`) has a runtime folder of its own, so it cannot see
    // the first program's runtime lock or reach its socket; it shares the data folder, though.
    const QString otherRuntime = TestSupport::testRoot() + QStringLiteral("/other-session-runtime");
    QVERIFY(QDir().mkpath(otherRuntime));
    QVERIFY(QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    auto inOtherSession = [&otherRuntime](AppProcess &process) {
        QProcessEnvironment environment = process.process().processEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime);
        process.process().setProcessEnvironment(environment);
    };

    AppProcess first(m_services.url());
    first.start({});
    QVERIFY2(first.waitForLog("main window shown"), first.log().constData());

    // The other session's start says why it does not run (its box waits for the user) and never opens the
    // database or a window.
    AppProcess other(m_services.url());
    inOtherSession(other);
    other.start({});
    QVERIFY2(other.waitForLog("is in use by another running program"), other.log().constData());
    QVERIFY2(other.log().contains(QByteArray::number(first.pid())), other.log().constData());
    QVERIFY2(
        !other.log().contains("main window") && !other.log().contains("initIndexFromQueue"), other.log().constData());
    other.process().kill();
    QVERIFY(other.waitForEnd());
    QVERIFY(first.isRunning());

    // Once the first program has ended, the other session runs on the folder.
    QVERIFY2(first.stop(), first.log().constData());
    AppProcess next(m_services.url());
    inOtherSession(next);
    next.start({});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    QVERIFY2(next.stop(), next.log().constData());
}

namespace
{
// The program's data folder, as it names it: the lock key of its runtime lock and the home of its data-folder lock.
QString programDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/korvane/");
}

} // namespace

void TestSingleInstance::lockFilesWithoutAHolderKeepNobodyOut_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("more");
    // How long ago the run last touched its files.
    QTest::addColumn<int>("age");
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A run killed in a PID namespace (a container or sandbox restarted in the same boot) leaves a pid that the
    // next run of the same program gets again: a live process of the name the file gives, here the test itself.
    QTest::newRow("pid of a live process of that name, this host")
        << QCoreApplication::applicationPid() << self << QSysInfo::machineHostName() << QByteArray() << 0;
    // A home folder shared over the network: a run on another machine, whose pid means nothing here, that held a
    // kernel lock (which may not reach this machine) and has not touched its files for two days.
    QTest::newRow("another host") << QCoreApplication::applicationPid() << QStringLiteral("korvane")
                                  << QStringLiteral("another-machine.invalid") << QByteArray("lock kernel\n")
                                  << 2 * 24 * 3600;
}

void TestSingleInstance::lockFilesWithoutAHolderKeepNobodyOut()
{
    QFETCH(qint64, pid);
    QFETCH(QString, program);
    QFETCH(QString, host);
    QFETCH(QByteArray, more);
    QFETCH(int, age);
    // Both lock files as such a run leaves them, with nobody holding them.
    const QByteArray content = QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + more;
    const QString runtimeLock = SingleInstance(programDataFolder()).lockFilePath();
    QVERIFY(!runtimeLock.isEmpty());
    const QString dataLock = SingleInstance::dataFolderLockPath(programDataFolder());
    for (const QString &file : {runtimeLock, dataLock}) {
        QVERIFY(TestSupport::writeFileBytes(file, content));
        const QDateTime touched = QDateTime::currentDateTime().addSecs(-age);
        QFile opened(file);
        QVERIFY(opened.open(QIODevice::ReadWrite));
        QVERIFY(opened.setFileTime(touched, QFileDevice::FileModificationTime));
    }

    // The new run holds both: a later start hands over to it.
    startsAndTakesALaterStart();
    if (QTest::currentTestFailed()) {
        return;
    }
    // A run that ended in order leaves no lock behind.
    QVERIFY(!QFileInfo::exists(runtimeLock));
    QVERIFY(!QFileInfo::exists(SingleInstance::dataFolderLockPath(programDataFolder())));
}

void TestSingleInstance::runKilledInAPidNamespaceKeepsNobodyOut()
{
    // Each run is the first process of a new PID namespace with its own /proc, as in a container or sandbox that is
    // started again in the same boot: every run has pid 1, and a killed run's lock names the next run's own pid.
    // The namespace tool kills the program when it is killed itself.
    const QStringList inNamespace = {QStringLiteral("unshare"),
        QStringLiteral("--user"),
        QStringLiteral("--map-root-user"),
        QStringLiteral("--pid"),
        QStringLiteral("--mount"),
        QStringLiteral("--fork"),
        QStringLiteral("--mount-proc"),
        QStringLiteral("--kill-child")};
    const bool namespaces = AppProcess::wrapperRuns(inNamespace);
    REQUIRE_PREREQUISITE(namespaces, "unshare with user, PID and mount namespaces");

    AppProcess killed(m_services.url());
    killed.startUnder(inNamespace, {});
    QVERIFY2(killed.waitForLog("main window shown"), killed.log().constData());
    killed.process().kill();
    QVERIFY(killed.waitForEnd());
    QVERIFY(QFileInfo::exists(SingleInstance::dataFolderLockPath(programDataFolder())));

    AppProcess next(m_services.url());
    next.startUnder(inNamespace, {});
    QVERIFY2(next.waitForLog("main window shown"), next.log().constData());
    // Ended in order through the program itself (the tool would kill it), so it leaves no lock for the next test.
    const qint64 program = next.wrappedPid();
    QVERIFY(program > 0);
    QVERIFY(::kill(pid_t(program), SIGTERM) == 0);
    QVERIFY2(next.waitForEnd(), next.log().constData());
    QCOMPARE(next.exitCode(), 0);
}

void TestSingleInstance::dataFolderWithoutALockIsNotRunOn()
{
    // A live holder keeps a second lock of the same file out, and the file names it.
    const QString lockPath = SingleInstance::dataFolderLockPath(programDataFolder());
    {
        QVERIFY(QDir().mkpath(programDataFolder()));
        ProcessLock held(lockPath);
        QCOMPARE(held.tryLock(0), ProcessLock::Result::Taken);
        ProcessLock second(lockPath);
        QCOMPARE(second.tryLock(200), ProcessLock::Result::Held);
        qint64 pid = 0;
        QString host;
        QVERIFY(second.holderInfo(&pid, &host));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }
    QVERIFY(!QFileInfo::exists(lockPath));

    // No lock can be made in the data folder (here its name is taken by a folder, which even root cannot open as a
    // file): the start says so and ends before it opens the library, whatever else could keep another session off it.
    QVERIFY(QDir().mkpath(lockPath));
    AppProcess start(m_services.url());
    start.start({});
    QVERIFY2(start.waitForLog("cannot make the lock file"), start.log().constData());
    QVERIFY2(start.waitForLog("this start ends"), start.log().constData());
    QVERIFY2(
        !start.log().contains("main window") && !start.log().contains("initIndexFromQueue"), start.log().constData());
    start.process().kill();
    QVERIFY(start.waitForEnd());
    QVERIFY(QDir(lockPath).removeRecursively());
}

void TestSingleInstance::firstProcessTakesOnlyWellFormedCommandLines()
{
    SingleInstance instance(QStringLiteral("in-process test"));
    QCOMPARE(instance.claim({QStringLiteral("korvane")}, 1000), SingleInstance::Role::Primary);
    QSignalSpy received(&instance, &SingleInstance::argumentsReceived);

    // Sends without running this thread's event loop, as the first process's GUI thread is busy while it starts:
    // the answer must come all the same.
    auto send = [&instance](const QByteArray &bytes) {
        QLocalSocket socket;
        socket.connectToServer(instance.socketPath());
        if (!socket.waitForConnected(5000)) {
            return QByteArray("<not connected>");
        }
        socket.write(bytes);
        const QDeadlineTimer deadline(10000);
        QByteArray answer;
        while (!answer.contains('\n') && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
            socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            answer += socket.readAll();
        }
        answer += socket.readAll();
        if (!answer.contains('\n') && socket.state() == QLocalSocket::ConnectedState) {
            answer += "<still connected, no answer>";
        }
        return answer;
    };

    QCOMPARE(send("not json\n"), QByteArray());
    QCOMPARE(send(R"({"arguments": ["korvane", 7]})"
                  "\n"),
        QByteArray());
    QCOMPARE(send(QByteArray(SingleInstance::kMaxMessageBytes + 10, '[')), QByteArray());
    QCOMPARE(send(R"({"arguments": ["korvane", "https://video.example/a"]})"
                  "\n"),
        QByteArray("ok\n"));
    QCOMPARE(send(R"({"arguments": ["korvane", "-m"]})"
                  "\n"),
        QByteArray("ok\n"));

    // Held until the program is ready for them, then given out in the order they came.
    QCoreApplication::processEvents();
    QCOMPARE(received.count(), 0);
    instance.startDelivering();
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(0).at(0).toStringList(), (QStringList{"korvane", "https://video.example/a"}));
    QCOMPARE(received.at(1).at(0).toStringList(), (QStringList{"korvane", "-m"}));
    QCOMPARE(send(R"({"arguments": []})"
                  "\n"),
        QByteArray("ok\n"));
    QTRY_COMPARE(received.count(), 3);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
