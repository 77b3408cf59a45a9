// terminationAll() with transfers and answers under way: it returns after the engine's threads stopped, nothing
// calls back afterwards, and interrupted downloads keep what they fetched for a later run. At the system's thread
// limit too: there the engine runs in a process of its own, as a user with no other process, whose limit on
// processes (which counts threads) is set to the engine's threads plus what the case allows.

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/Prerequisites.h"
#include "support/RefusingPort.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <brelvox.h>
#include <brelvox_tuning.h>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

// Set for the engine's process of the thread-limit case: the user it runs as, and the folder it downloads into.
constexpr char kLimitedUser[] = "BRELVOX_TEST_LIMITED_USER";
constexpr char kLimitedFolder[] = "BRELVOX_TEST_LIMITED_FOLDER";
// Set for the engine's process of the heavy-line case.
constexpr char kHeavyLine[] = "BRELVOX_TEST_HEAVY_LINE";

// From now on this process can make `more` threads beyond those it has (it is the only process of its user).
bool allowThreads(int more)
{
    const int threads = TestSupport::threadsOfThisProcess();
    rlimit limit{};
    if (threads <= 0 || getrlimit(RLIMIT_NPROC, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = rlim_t(threads + more);
    return setrlimit(RLIMIT_NPROC, &limit) == 0;
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The engine's process of the thread-limit case. A cancelled download that never ran leaves its files to a
// removal thread, which the system refuses; a new download of the same file then gets the one thread the system
// gives, and waits for that removal.
[[noreturn]] void runAtThreadLimit()
{
    const uid_t user = uid_t(qEnvironmentVariableIntValue(kLimitedUser));
    const QByteArray folder = qgetenv(kLimitedFolder);
    // Room to raise the limit again as that user, then the user: the superuser's threads are never limited.
    const rlimit room{4096, 4096};
    if (setrlimit(RLIMIT_NPROC, &room) != 0 || setgroups(0, nullptr) != 0 || setresgid(user, user, user) != 0
        || setresuid(user, user, user) != 0) {
        say("cannot become a user of its own");
        std::_Exit(3);
    }
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    TestSupport::RefusingPort refusing;
    brelvoxSetTuning("retries", 0);
    setDownloadTask(1);
    // The engine's own threads (callback thread, workers) start while the system still gives threads.
    const int warmUp = search("", "");
    if (!waitUntil([&] { return recorder.has(warmUp, EngineEvent::SearchResult); }, std::chrono::seconds(30))
        || !allowThreads(0)) {
        say("cannot set the engine up");
        std::_Exit(4);
    }
    const QByteArray url = refusing.url(QStringLiteral("/file.bin")).toString().toUtf8();
    QByteArray path = folder + "/same.bin";
    const int cancelled = downloadFile(url.constData(), path.data(), false, BRELVOX_KIND_VIDEO, 0, "");
    cancelDownoad(cancelled);
    const int next = downloadFile(url.constData(), path.data(), false, BRELVOX_KIND_VIDEO, 0, "");
    if (!allowThreads(1)) {
        say("cannot set the thread limit");
        std::_Exit(5);
    }
    setDownloadTask(1); // the queue is looked at again: the next download takes the one thread
    const bool removed = waitUntil(
        [&] {
            return recorder.has(cancelled, EngineEvent::OperateState)
                && recorder.last(cancelled, EngineEvent::OperateState).total == BRELVOX_ERROR_CANCELLED;
        },
        std::chrono::seconds(20));
    const bool ran = waitUntil([&] { return recorder.has(next, EngineEvent::Begin); }, std::chrono::seconds(20));
    say(removed ? "the cancelled download's files were removed" : "the cancelled download's files were never removed");
    say(ran ? "the next download ran" : "the next download never ran");
    terminationAll();
    say("terminationAll() returned");
    allowThreads(4096);
    std::_Exit(removed && ran ? 0 : 1);
}

// Runs the event loop (the server's) until `condition` holds; false when it does not within a minute.
bool pumpUntil(const std::function<bool()> &condition)
{
    return waitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            return condition();
        },
        std::chrono::seconds(60));
}

// The engine's process of the heavy-line case: a playlist of 8 MB (just below what a fetch takes) whose variant's
// attribute list is one line of two million attributes. Like work first: the processor time the engine takes from
// the parse's start to its answer. Then the same parse again, and terminationAll() once the engine has taken a third
// of that: by then it is inside the line (the fetch takes a small part of it). Prints the processor time of both,
// in nanoseconds.
[[noreturn]] void stopDuringAHeavyLine()
{
    int argc = 1;
    char name[] = "engine";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    TestSupport::joinTestEnvironment();
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    HttpTestServer server;
    const QByteArray playlist =
        "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1," + QByteArray("A=1,").repeated(2000000) + "\nv.m3u8\n";
    server.route(QStringLiteral("/p.m3u8"), HttpResponse::text(playlist, "application/vnd.apple.mpegurl"));
    if (!server.start()) {
        say("cannot start the server");
        std::_Exit(3);
    }
    const QByteArray url = server.url(QStringLiteral("/p.m3u8")).toString().toUtf8();
    auto parse = [&] { return parseUrl(BRELVOX_KIND_VIDEO, url.constData(), 0, "", "", "/tmp/", "", false, ""); };

    const qint64 wholeStart = TestSupport::processCpuNs();
    const int whole = parse();
    if (whole <= 0 || !pumpUntil([&] { return recorder.has(whole, EngineEvent::RequestFromRemoteWwebServer); })) {
        say("the engine did not answer the parse");
        std::_Exit(4);
    }
    const qint64 wholeNs = TestSupport::processCpuNs() - wholeStart;

    const qint64 start = TestSupport::processCpuNs();
    const int stopped = parse();
    const bool underWay = stopped > 0 && pumpUntil([&] {
        return server.bodyBytesSent() >= 2 * qint64(playlist.size())
            && (TestSupport::processCpuNs() - start >= wholeNs / 3
                || recorder.has(stopped, EngineEvent::RequestFromRemoteWwebServer));
    });
    if (!underWay || recorder.has(stopped, EngineEvent::RequestFromRemoteWwebServer)) {
        say("the parse ended before the stop");
        std::_Exit(5);
    }
    const qint64 stopStart = TestSupport::processCpuNs();
    terminationAll();
    const qint64 stopNs = TestSupport::processCpuNs() - stopStart;
    std::printf("whole %lld stopped %lld\n", static_cast<long long>(wholeNs), static_cast<long long>(stopNs));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

class TestEngineShutdown : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(kLimitedUser)) {
            runAtThreadLimit();
        }
        if (qEnvironmentVariableIsSet(kHeavyLine)) {
            stopDuringAHeavyLine();
        }
        TestSupport::initTestEnvironment();
    }

private slots:
    void noCallbackAfterTermination();
    void stopDuringAHeavyPlaylistLine();
    void endsAtTheThreadLimit();
};

void TestEngineShutdown::noCallbackAfterTermination()
{
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    HttpTestServer server;
    QVERIFY(server.start());
    HttpResponse file = HttpResponse::pattern(16 * 1024 * 1024);
    file.bytesPerSecond = 1024 * 1024;
    server.route(QStringLiteral("/file.bin"), file);
    const QByteArray url = server.url(QStringLiteral("/file.bin")).toString().toUtf8();

    setDownloadTask(2);
    QStringList paths;
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        paths.append(QDir(TestSupport::testRoot()).filePath(QStringLiteral("running%1.bin").arg(i)));
        QByteArray path = QFile::encodeName(paths.last());
        ids.append(downloadFile(url.constData(), path.data(), i == 0, BRELVOX_KIND_VIDEO, 0, ""));
    }
    // Two run (one with several connections), the third waits for a free slot.
    for (int id : ids.mid(0, 2)) {
        QTRY_VERIFY(recorder.last(id, EngineEvent::Downloading).downloaded > 0);
    }
    for (int i = 0; i < 20; ++i) {
        associate("word");
    }

    terminationAll();
    const int eventsAtReturn = recorder.events().size();

    // The interrupted transfers kept their data and the record of it.
    for (const QString &path : paths.mid(0, 2)) {
        QVERIFY2(QFile::exists(path + ".bxmap"), qPrintable(path));
    }
    // Nothing new starts.
    QByteArray path = QFile::encodeName(paths.first());
    QCOMPARE(downloadFile(url.constData(), path.data(), false, BRELVOX_KIND_VIDEO, 0, ""), -1);
    pauseDownload(ids.first());
    goonDownload(ids.last());
    terminationAll();

    // Every connection the engine had open is closed; still nothing arrived.
    QTRY_COMPARE(server.openConnections(), 0);
    QCOMPARE(recorder.events().size(), eventsAtReturn);
}

// terminationAll() while a playlist parse is inside one line of megabytes: the parse looks at the stop flag as it
// reads the line, so the stop takes a small part of what reading the line to its end takes.
void TestEngineShutdown::stopDuringAHeavyPlaylistLine()
{
    QProcess engine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kHeavyLine), QStringLiteral("1"));
    engine.setProcessEnvironment(environment);
    engine.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(engine.waitForStarted(30000), qPrintable(engine.errorString()));
    const bool ended = engine.waitForFinished(600000);
    if (!ended) {
        engine.kill();
        engine.waitForFinished(30000);
    }
    const QByteArray printed = engine.readAllStandardOutput();
    const QByteArray output = printed + engine.readAllStandardError();
    QVERIFY2(ended && engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0, output.constData());
    const QList<QByteArray> fields = printed.simplified().split(' ');
    QVERIFY2(fields.size() == 4 && fields.at(0) == "whole" && fields.at(2) == "stopped", output.constData());
    // Like work: the whole parse, fetch and answer included.
    const TestSupport::CostRatio cost{fields.at(3).toLongLong(), fields.at(1).toLongLong()};
    QVERIFY2(TestSupport::costWithin(cost, 0.25), qPrintable(cost.describe(0.25)));
}

void TestEngineShutdown::endsAtTheThreadLimit()
{
    // Root is never held to a thread limit; a user of its own, whom root can become, is held to one that counts its
    // process alone.
    REQUIRE_PREREQUISITE(::geteuid() == 0, QStringLiteral("the superuser, to run the engine as a user of its own"));
    const uid_t user = uid_t(2000000000 + QCoreApplication::applicationPid() % 100000000);
    QTemporaryDir folder(QStringLiteral("/tmp/korvane-thread-limit-XXXXXX"));
    QVERIFY(folder.isValid());
    QVERIFY(::chown(QFile::encodeName(folder.path()).constData(), user, user) == 0);

    QProcess engine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kLimitedUser), QString::number(user));
    environment.insert(QLatin1String(kLimitedFolder), folder.path());
    engine.setProcessEnvironment(environment);
    engine.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(engine.waitForStarted(30000), qPrintable(engine.errorString()));
    // Its own waits take at most 70 s; terminationAll() took 10-14 ms where threads were free.
    const bool ended = engine.waitForFinished(120000);
    if (!ended) {
        engine.kill();
        engine.waitForFinished(30000);
    }
    const QByteArray output = engine.readAllStandardOutput() + engine.readAllStandardError();
    QVERIFY2(ended,
        qPrintable(QStringLiteral("the engine at its thread limit did not end within 120 s:\n")
            + QString::fromLocal8Bit(output)));
    QVERIFY2(engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0,
        qPrintable(QString::fromLocal8Bit(output)));
}

QTEST_GUILESS_MAIN(TestEngineShutdown)
#include "TestEngineShutdown.moc"
