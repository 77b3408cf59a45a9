// Plain-file downloads through the engine's C interface against the loopback server: content, connections,
// pause and resume, stop, cancel, failures, retries, the task limit and the proxy.

#include "core/Engine.h"
#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/RefusingPort.h"
#include "support/Socks5TestProxy.h"
#include "support/TestEnvironment.h"
#include "transfer/CurlSetup.h"
#include "transfer/DownloadScheduler.h"
#include "transfer/RangeMapWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <brelvox.h>
#include <brelvox_tuning.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

constexpr int kTimeout = 20000;
constexpr int kConnections = 4;

QString savePath(const QString &name)
{
    return QDir(TestSupport::testRoot()).filePath(name);
}

int startDownload(const QUrl &url, const QString &path, bool highSpeed = false, int flags = BRELVOX_KIND_VIDEO)
{
    QByteArray pathBytes = QFile::encodeName(path);
    return downloadFile(url.toString().toUtf8().constData(), pathBytes.data(), highSpeed, flags, 0, "");
}

// Empty when the file holds exactly the first `size` pattern bytes, else what differs.
QString compareWithPattern(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("cannot open ") + path;
    }
    if (file.size() != size) {
        return QStringLiteral("size %1, expected %2").arg(file.size()).arg(size);
    }
    constexpr qint64 chunk = 1024 * 1024;
    for (qint64 offset = 0; offset < size; offset += chunk) {
        const QByteArray data = file.read(chunk);
        if (data != HttpTestServer::patternBytes(offset, data.size())) {
            return QStringLiteral("content differs in the MiB at %1").arg(offset);
        }
    }
    return QString();
}

qint64 rangeStart(const HttpRequest &request)
{
    const QByteArray range = request.headers.value("range");
    return range.startsWith("bytes=") ? range.mid(6, range.indexOf('-') - 6).toLongLong() : 0;
}

BrelvoxRecorder &recorder()
{
    return BrelvoxRecorder::instance();
}

// The connection indexes a download reported progress for. Indexes are reused from the lowest free one, so with
// n connections at once they are exactly 0..n-1.
QSet<int> connectionIndexes(int callId)
{
    QSet<int> indexes;
    for (const EngineEvent &event : recorder().events(callId, EngineEvent::Downloading)) {
        if (event.code >= 0) {
            indexes.insert(event.code);
        }
    }
    return indexes;
}

// While it lives, no new thread of this process can be made: threads made without a stack size of their own (as
// std::thread makes them) ask for more stack than the address space holds.
class NoNewThreads
{
public:
    NoNewThreads()
    {
        pthread_getattr_default_np(&m_saved);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, size_t(1) << 47);
        m_active = pthread_setattr_default_np(&huge) == 0;
        pthread_attr_destroy(&huge);
    }
    ~NoNewThreads()
    {
        pthread_setattr_default_np(&m_saved);
        pthread_attr_destroy(&m_saved);
    }
    NoNewThreads(const NoNewThreads &) = delete;
    NoNewThreads &operator=(const NoNewThreads &) = delete;
    bool active() const { return m_active; }

private:
    pthread_attr_t m_saved;
    bool m_active = false;
};

bool cancelReported(int callId)
{
    const EngineEvent state = recorder().last(callId, EngineEvent::OperateState);
    return state.code == int(BRELVOX_STATE_FAILED) && int(state.total) == int(BRELVOX_ERROR_CANCELLED);
}

// Holds every range map's data sync (a disk that does not answer) until it is opened.
class SyncGate
{
public:
    // On the writer's thread, before a sync.
    void pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_arrived = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    // True once a sync is held or has passed.
    bool waitForArrival()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kTimeout), [this] { return m_arrived; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_arrived = false;
    bool m_open = false;
};

// Runs `call` on a thread of its own: true when it returns while `gate` still holds the sync. When it does not
// return, the gate is opened so that it can.
bool returnsWhileHeld(SyncGate &gate, const std::function<void()> &call)
{
    std::future<void> done = std::async(std::launch::async, call);
    const bool returned = done.wait_for(std::chrono::milliseconds(kTimeout)) == std::future_status::ready;
    if (!returned) {
        gate.open();
    }
    return returned;
}

QSet<int> firstIndexes(int count)
{
    QSet<int> indexes;
    for (int index = 0; index < count; ++index) {
        indexes.insert(index);
    }
    return indexes;
}

} // namespace

class TestFileDownloads : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // One case checks what a failed transfer logs.
        TestSupport::enableEngineLog();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void download_data();
    void download();
    void failureAtStart_data();
    void failureAtStart();
    void failureLoggedWithoutSecrets_data();
    void failureLoggedWithoutSecrets();
    void unsafeOrBrokenAddressRefused_data();
    void unsafeOrBrokenAddressRefused();
    void redirectHopsFollowTheRule_data();
    void redirectHopsFollowTheRule();
    void redirectRule_data();
    void redirectRule();
    void proxyExemptions_data();
    void proxyExemptions();
    void proxyKindDecidesLookup_data();
    void proxyKindDecidesLookup();
    void redirectFromElsewhereToThisMachineRefused_data();
    void redirectFromElsewhereToThisMachineRefused();
    void pauseAndResume();
    void resumeAfterPauseChecksThePartFile_data();
    void resumeAfterPauseChecksThePartFile();
    void resumeAfterRestart();
    void firstMapWrittenEarly_data();
    void firstMapWrittenEarly();
    void retryAfterBrokenConnection_data();
    void retryAfterBrokenConnection();
    void wrongContentLengthFails();
    void refusedConnectionFailsAtOnce();
    void stopKeepsDataAndReportsDone();
    void cancelRemovesFileAndReportsOnce();
    void cancelOfPausedDownloadDoesNotWaitForTheDisk();
    void rangeMapWriteDroppedByCancel_data();
    void rangeMapWriteDroppedByCancel();
    void samePathAgainRightAfterCancel();
    void cancelsShareFewThreads();
    void noThreadToBeHad();
    void taskLimitHolds();
    void endedTasksDropped();
    void speedUpSwitchedOnWhileRunning();
    void slowConnectionRestarted();
    void subtitleSavedAsLyrics();
    void httpProxyWithCredentials();
    void socksProxyWithCredentials();

    // Servers that misbehave, and part files that do not match their range map.
    void interimAnswersSkipped_data();
    void interimAnswersSkipped();
    void partialAnswerToPlainRequest_data();
    void partialAnswerToPlainRequest();
    void wrongRangeReportsBeginOnce();
    void oversizedHeadersFailOnce_data();
    void oversizedHeadersFailOnce();
    void resumeChecksTheDataFile_data();
    void resumeChecksTheDataFile();
    void partFileThatIsNoRegularFile_data();
    void partFileThatIsNoRegularFile();
    void rangeMapThatIsALinkIgnored();
    void partFileCutOnlyWhenItHoldsData_data();
    void partFileCutOnlyWhenItHoldsData();

    void smallFileDoneRightAfterItsLastByte();

private:
    HttpTestServer *m_server = nullptr;
};

void TestFileDownloads::initTestCase()
{
    recorder();
    QVERIFY(brelvoxSetTuning("retry-delay-ms", 20));
    // The engine's own stall time, so that a server starved of time on a busy machine is waited for, not retried;
    // the case that stalls on purpose shortens it.
    QVERIFY(brelvoxSetTuning("stall-ms", 20000));
    QVERIFY(brelvoxSetTuning("min-split-bytes", 256 * 1024));
    QVERIFY(brelvoxSetTuning("connections", kConnections));
    QVERIFY(brelvoxSetTuning("retries", 3));
    QVERIFY(!brelvoxSetTuning("no such knob", 1));
    setDownloadTask(6);
}

void TestFileDownloads::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->start());
}

void TestFileDownloads::cleanup()
{
    delete m_server;
    m_server = nullptr;
    setProxyServer("", "");
    QVERIFY(brelvoxSetTuning("slow-window-ms", 4000));
    QVERIFY(brelvoxSetTuning("retry-delay-ms", 20));
    QVERIFY(brelvoxSetTuning("stall-ms", 20000));
    QVERIFY(brelvoxSetTuning("map-sync-delay-ms", 0));
}

void TestFileDownloads::download_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("highSpeed");
    QTest::addColumn<bool>("redirect");
    QTest::addColumn<bool>("ranges");
    QTest::addColumn<qint64>("bytesPerSecond"); // per connection; 0 for no limit

    const qint64 mib = 1024 * 1024;
    QTest::newRow("one connection") << 3 * mib + 17 << false << false << true << qint64(0);
    QTest::newRow("several connections") << 6 * mib + 5 << true << false << true << 4 * mib;
    QTest::newRow("speed-up without range support") << 2 * mib << true << false << false << 4 * mib;
    QTest::newRow("redirected") << qint64(700 * 1024) << false << true << true << qint64(0);
    QTest::newRow("empty file") << qint64(0) << false << false << true << qint64(0);
}

void TestFileDownloads::download()
{
    QFETCH(qint64, size);
    QFETCH(bool, highSpeed);
    QFETCH(bool, redirect);
    QFETCH(bool, ranges);
    QFETCH(qint64, bytesPerSecond);

    HttpResponse file = HttpResponse::pattern(size);
    file.acceptRanges = ranges;
    file.bytesPerSecond = bytesPerSecond;
    m_server->route(QStringLiteral("/file.bin"), file);
    m_server->route(QStringLiteral("/moved"), HttpResponse::redirect("/file.bin"));
    const QString path = savePath(QStringLiteral("download.bin"));

    const int id = startDownload(m_server->url(redirect ? "/moved" : "/file.bin"), path, highSpeed);
    QVERIFY(id > 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);

    const EngineEvent begin = recorder().last(id, EngineEvent::Begin);
    QCOMPARE(begin.code, 200);
    QCOMPARE(qint64(begin.total), size);
    QCOMPARE(recorder().count(id, EngineEvent::Done), 1);
    QCOMPARE(recorder().last(id, EngineEvent::Done).code, -1);
    QCOMPARE(compareWithPattern(path, size), QString());
    QVERIFY(!QFile::exists(path + ".bxmap"));

    // The last whole-task progress report says all of it arrived.
    const QList<EngineEvent> progress = recorder().events(id, EngineEvent::Downloading);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(qint64(progress.last().downloaded), size);

    QSet<int> connections;
    for (const HttpRequest &request : m_server->requests()) {
        if (request.path == QLatin1String("/file.bin")) {
            connections.insert(request.connectionId);
        }
    }
    if (highSpeed && ranges) {
        QVERIFY2(connections.size() > 1, "the speed-up switch should open several connections");
        // As many connections at once as the engine is set to use.
        QCOMPARE(connectionIndexes(id), firstIndexes(kConnections));
    } else {
        QCOMPARE(connections.size(), 1);
    }
}

void TestFileDownloads::failureAtStart_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("redirect");
    QTest::newRow("403") << 403 << false;
    QTest::newRow("404") << 404 << false;
    QTest::newRow("410 after a redirect") << 410 << true;
    QTest::newRow("500") << 500 << false;
}

void TestFileDownloads::failureAtStart()
{
    QFETCH(int, status);
    QFETCH(bool, redirect);
    HttpResponse refusal = HttpResponse::text("no");
    refusal.status = status;
    m_server->route(QStringLiteral("/refused"), refusal);
    m_server->route(QStringLiteral("/moved"), HttpResponse::redirect("/refused", 301));
    const QString path = savePath(QStringLiteral("refused.bin"));

    const int id = startDownload(m_server->url(redirect ? "/moved" : "/refused"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Begin), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, status);
    QCOMPARE(recorder().count(id, EngineEvent::Begin), 1);
    QVERIFY(!recorder().has(id, EngineEvent::Done));
    QVERIFY(!recorder().has(id, EngineEvent::Downloading));
    QVERIFY(!QFile::exists(path));
}

void TestFileDownloads::failureLoggedWithoutSecrets_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("HTTP status") << true << QStringLiteral("HTTP 404");
    QTest::newRow("no server (libcurl's text)") << false << QStringLiteral("connect");
}

void TestFileDownloads::failureLoggedWithoutSecrets()
{
    QFETCH(bool, reachable);
    QFETCH(QString, reason);
    HttpResponse refusal = HttpResponse::text("no");
    refusal.status = 404;
    m_server->route(QStringLiteral("/private.bin"), refusal);
    QUrl url = m_server->url("/private.bin");
    if (!reachable) {
        url.setPort(1); // nothing listens there
    }
    url.setUserInfo(QStringLiteral("someone:pass-w0rd"));
    url.setQuery(QStringLiteral("token=s3cret-t0ken"));
    TestSupport::LogCapture log;

    const int id = startDownload(url, savePath(QStringLiteral("private.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Begin), kTimeout);
    QVERIFY(recorder().last(id, EngineEvent::Begin).code != 200);
    const QString all = log.messages().join(QLatin1Char('\n'));
    const QString failure = log.messages("platform.brelvox").filter(QStringLiteral("failed")).join(QLatin1Char('\n'));
    QVERIFY2(failure.contains(reason, Qt::CaseInsensitive), qPrintable(all));
    QVERIFY2(failure.contains(QStringLiteral("http://127.0.0.1:%1/private.bin").arg(url.port())), qPrintable(all));
    QVERIFY2(!all.contains(QLatin1String("s3cret")) && !all.contains(QLatin1String("pass-w0rd")), qPrintable(all));
}

void TestFileDownloads::unsafeOrBrokenAddressRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("code");
    QTest::newRow("local file") << QStringLiteral("file:///etc/hostname") << 1;
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/x") << 1;
    QTest::newRow("not an address") << QStringLiteral("http://") << 3;
}

void TestFileDownloads::unsafeOrBrokenAddressRefused()
{
    QFETCH(QString, url);
    QFETCH(int, code);
    const QString path = savePath(QStringLiteral("refused-address.bin"));
    QByteArray pathBytes = QFile::encodeName(path);
    const int id = downloadFile(url.toUtf8().constData(), pathBytes.data(), false, BRELVOX_KIND_VIDEO, 0, "");
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Begin), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, code);
    QVERIFY(!QFile::exists(path));
}

void TestFileDownloads::redirectHopsFollowTheRule_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("location"); // %1: the loopback server's port
    QTest::addColumn<QString>("refusal"); // what the log says of a refused hop; empty: followed
    // libcurl follows the Location of every 3xx answer, whatever its status: each hop passes the rule. A reserved
    // name that never resolves: the refusal has to come before any name is looked up.
    const QString away = QStringLiteral("http://updates.invalid/file.bin?key=s3cret");
    const QString awayRefused =
        QStringLiteral("redirect to http://updates.invalid/file.bin refused (plain http to another machine)");
    for (int status : {300, 301, 302, 303, 304, 305, 306, 307, 308, 399}) {
        QTest::addRow("%d, plain http to another machine", status) << status << away << awayRefused;
    }
    QTest::newRow("300, plain http to another machine by address")
        << 300 << QStringLiteral("http://192.0.2.1/file.bin")
        << QStringLiteral("redirect to http://192.0.2.1/file.bin refused (plain http to another machine)");
    QTest::newRow("302, plain http to another machine, other port")
        << 302 << QStringLiteral("http://updates.invalid:%1/file.bin")
        << QStringLiteral("redirect to http://updates.invalid:%1/file.bin refused (plain http to another machine)");
    QTest::newRow("302, local file") << 302 << QStringLiteral("file:///etc/hostname?key=s3cret")
                                     << QStringLiteral("redirect to file:///etc/hostname refused (not an http or "
                                                       "https address)");
    QTest::newRow("300, data address") << 300 << QStringLiteral("data:text/plain,s3cret")
                                       << QStringLiteral("redirect to data: refused (not an http or https address)");
    QTest::newRow("302, plain http to loopback by name")
        << 302 << QStringLiteral("http://localhost:%1/file.bin") << QString();
    QTest::newRow("302, plain http to loopback, relative") << 302 << QStringLiteral("/file.bin") << QString();
    QTest::newRow("300, plain http to loopback, relative") << 300 << QStringLiteral("/file.bin") << QString();
    // libcurl sends the space as %20.
    QTest::newRow("302, absolute address with a space")
        << 302 << QStringLiteral("http://127.0.0.1:%1/file with space.bin") << QString();
}

void TestFileDownloads::redirectHopsFollowTheRule()
{
    QFETCH(int, status);
    QFETCH(QString, location);
    QFETCH(QString, refusal);
    const qint64 size = 64 * 1024;
    m_server->route(QStringLiteral("/file.bin"), HttpResponse::pattern(size));
    m_server->route(QStringLiteral("/file with space.bin"), HttpResponse::pattern(size));
    if (location.contains(QLatin1String("%1"))) {
        location = location.arg(m_server->port());
    }
    if (refusal.contains(QLatin1String("%1"))) {
        refusal = refusal.arg(m_server->port());
    }
    m_server->route(QStringLiteral("/away"), HttpResponse::redirect(location.toUtf8(), status));
    const QString path = savePath(QStringLiteral("redirected.bin"));
    TestSupport::LogCapture log;

    const int id = startDownload(m_server->url("/away"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Begin), kTimeout);
    if (refusal.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
        QCOMPARE(compareWithPattern(path, size), QString());
        return;
    }
    // Refused by the rule (the engine's "unsupported address" code), not by a failed name look-up.
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, 1);
    const QString all = log.messages("platform.brelvox").join(QLatin1Char('\n'));
    QVERIFY2(all.contains(refusal), qPrintable(all));
    QVERIFY2(!all.contains(QStringLiteral("resolve"), Qt::CaseInsensitive), qPrintable(all));
    QVERIFY2(!all.contains(QStringLiteral("s3cret")), qPrintable(all));
    QCOMPARE(m_server->requestCount(QStringLiteral("/away")), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(!recorder().has(id, EngineEvent::Done));
    QVERIFY(!QFile::exists(path));
}

void TestFileDownloads::redirectRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("target"); // where the hop leads, as libcurl would request it
    QTest::addColumn<QString>("reason"); // empty: allowed

    const QString page = QStringLiteral("https://media.example/watch/1");
    const QString local = QStringLiteral("http://127.0.0.1:8080/watch/1");
    const QString site = QStringLiteral("http://media.example/watch/1");
    QTest::newRow("https to plain http on loopback")
        << page << QStringLiteral("http://127.0.0.1/file.bin") << QStringLiteral("http://127.0.0.1/file.bin")
        << QStringLiteral("from https to plain http");
    QTest::newRow("https to plain http elsewhere")
        << page << QStringLiteral("http://cdn.example/file.bin") << QStringLiteral("http://cdn.example/file.bin")
        << QStringLiteral("from https to plain http");
    QTest::newRow("https to https elsewhere") << page << QStringLiteral("https://cdn.example/file.bin")
                                              << QStringLiteral("https://cdn.example/file.bin") << QString();
    QTest::newRow("https, relative") << page << QStringLiteral("../file.bin")
                                     << QStringLiteral("https://media.example/file.bin") << QString();
    QTest::newRow("https, relative to the scheme") << page << QStringLiteral("//cdn.example/file.bin")
                                                   << QStringLiteral("https://cdn.example/file.bin") << QString();
    QTest::newRow("loopback to plain http elsewhere")
        << local << QStringLiteral("http://cdn.example/file.bin") << QStringLiteral("http://cdn.example/file.bin")
        << QStringLiteral("plain http to another machine");
    QTest::newRow("loopback to plain http on loopback by IPv6")
        << local << QStringLiteral("http://[::1]:8080/file.bin") << QStringLiteral("http://[::1]:8080/file.bin")
        << QString();
    QTest::newRow("loopback to https elsewhere") << local << QStringLiteral("https://cdn.example/file.bin")
                                                 << QStringLiteral("https://cdn.example/file.bin") << QString();
    QTest::newRow("a site's plain http link to another machine")
        << site << QStringLiteral("http://cdn.example/file.bin") << QStringLiteral("http://cdn.example/file.bin")
        << QString();
    QTest::newRow("space in an absolute address") << local << QStringLiteral("http://127.0.0.1:8080/a file.bin")
                                                  << QStringLiteral("http://127.0.0.1:8080/a%20file.bin") << QString();
    QTest::newRow("space in a relative address")
        << page << QStringLiteral("/a file.bin") << QStringLiteral("https://media.example/a%20file.bin") << QString();
    QTest::newRow("local file") << local << QStringLiteral("file:///etc/hostname")
                                << QStringLiteral("file:///etc/hostname")
                                << QStringLiteral("not an http or https address");
    QTest::newRow("data") << page << QStringLiteral("data:text/plain,x") << QStringLiteral("data:text/plain,x")
                          << QStringLiteral("not an http or https address");
    QTest::newRow("other scheme") << page << QStringLiteral("ftp://cdn.example/file.bin")
                                  << QStringLiteral("ftp://cdn.example/file.bin")
                                  << QStringLiteral("not an http or https address");
    QTest::newRow("no address") << page << QStringLiteral("http://cdn example/file.bin")
                                << QStringLiteral("http://cdn example/file.bin")
                                << QStringLiteral("not a valid address");

    // This machine is reached only from this machine: a page elsewhere must not lead to the user's own services.
    const QString toThisMachine = QStringLiteral("from another machine to this one");
    const QStringList thisMachine{QStringLiteral("http://127.0.0.1:631/admin"),
        QStringLiteral("https://127.0.0.1/admin"),
        QStringLiteral("http://127.8.9.10/admin"),
        QStringLiteral("http://[::1]:631/admin"),
        QStringLiteral("http://[::ffff:127.0.0.1]/admin"),
        QStringLiteral("http://localhost:631/admin"),
        QStringLiteral("http://localhost./admin"),
        QStringLiteral("http://LocalHost/admin"),
        QStringLiteral("http://printer.localhost/admin"),
        QStringLiteral("http://0.0.0.0:631/admin"),
        QStringLiteral("http://[::]:631/admin")};
    for (const QString &address : thisMachine) {
        QTest::addRow("plain http elsewhere to %s", qPrintable(address)) << site << address << address << toThisMachine;
    }
    QTest::newRow("https elsewhere to https on loopback")
        << page << QStringLiteral("https://127.0.0.1:8443/admin") << QStringLiteral("https://127.0.0.1:8443/admin")
        << toThisMachine;
    // Numbers for an address in other forms name the same address.
    QTest::newRow("plain http elsewhere to loopback as one number")
        << site << QStringLiteral("http://2130706433/admin") << QStringLiteral("http://127.0.0.1/admin")
        << toThisMachine;
    QTest::newRow("plain http elsewhere to loopback in hex")
        << site << QStringLiteral("http://0x7f.1/admin") << QStringLiteral("http://127.0.0.1/admin") << toThisMachine;
    // Host names that libcurl converts (IDNA, after decoding the percent-encoding) into a name or an address of this
    // machine before it connects.
    // Host forms that libcurl converts (IDNA, after decoding the percent-encoding) into a name or an address of this
    // machine before it connects; the target is the address as libcurl's parser gives it back.
    struct Converted {
        const char *name;
        QString location;
        QString target;
    };
    const QString fullwidth = QStringLiteral("ｌｏｃａｌｈｏｓｔ");
    const QString circled = QStringLiteral("①②⑦.0.0.1");
    const QList<Converted> converted{
        {"fullwidth name",
            QStringLiteral("//%1:631/admin").arg(fullwidth),
            QStringLiteral("//%1:631/admin").arg(fullwidth)},
        {"fullwidth name, percent-encoded",
            QStringLiteral(
                "//%EF%BD%8C%EF%BD%8F%EF%BD%83%EF%BD%81%EF%BD%8C%EF%BD%88%EF%BD%8F%EF%BD%93%EF%BD%94:631/admin"),
            QStringLiteral("//%1:631/admin").arg(fullwidth)},
        {"circled digits",
            QStringLiteral("//%1:631/admin").arg(circled),
            QStringLiteral("//%1:631/admin").arg(circled)},
        {"circled digits, percent-encoded",
            QStringLiteral("//%E2%91%A0%E2%91%A1%E2%91%A6.0.0.1:631/admin"),
            QStringLiteral("//%1:631/admin").arg(circled)},
        {"ideographic full stops",
            QStringLiteral("//127。0。0。1:631/admin"),
            QStringLiteral("//127。0。0。1:631/admin")},
        {"fullwidth digits in one number",
            QStringLiteral("//２１３０７０６４３３/admin"),
            QStringLiteral("//２１３０７０６４３３/admin")},
        {"fullwidth subdomain of localhost",
            QStringLiteral("//printer.%1/admin").arg(fullwidth),
            QStringLiteral("//printer.%1/admin").arg(fullwidth)},
    };
    for (const Converted &form : converted) {
        QTest::addRow("plain http elsewhere to %s", form.name)
            << site << QStringLiteral("http:") + form.location << QStringLiteral("http:") + form.target
            << toThisMachine;
        QTest::addRow("https elsewhere to %s", form.name) << page << QStringLiteral("https:") + form.location
                                                          << QStringLiteral("https:") + form.target << toThisMachine;
    }
    QTest::newRow("loopback to loopback") << local << QStringLiteral("http://localhost:8080/file.bin")
                                          << QStringLiteral("http://localhost:8080/file.bin") << QString();
    QTest::newRow("loopback to https on loopback") << local << QStringLiteral("https://127.0.0.1/file.bin")
                                                   << QStringLiteral("https://127.0.0.1/file.bin") << QString();
    QTest::newRow("plain http elsewhere to a name like loopback")
        << site << QStringLiteral("http://localhost.example/file.bin")
        << QStringLiteral("http://localhost.example/file.bin") << QString();
}

void TestFileDownloads::redirectRule()
{
    QFETCH(QString, from);
    QFETCH(QString, location);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    std::string resolved;
    std::string refusal;
    const bool allowed = brelvox::redirectAllowedFrom(from.toStdString(), location.toStdString(), &resolved, &refusal);
    QCOMPARE(allowed, reason.isEmpty());
    QCOMPARE(QString::fromStdString(resolved), target);
    if (!allowed) {
        QCOMPARE(QString::fromStdString(refusal), reason);
    }
}

void TestFileDownloads::proxyExemptions_data()
{
    // The no_proxy list as libcurl is handed it for one address: an entry with a port counts for that port alone.
    QTest::addColumn<QString>("exempt");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("handed");
    const QString address = QStringLiteral("http://192.0.2.2:18801/clip.mp4");
    QTest::newRow("address with its port")
        << QStringLiteral("192.0.2.2:18801") << address << QStringLiteral("192.0.2.2");
    QTest::newRow("address with another port") << QStringLiteral("192.0.2.2:18802") << address << QString();
    QTest::newRow("name with the scheme's own port")
        << QStringLiteral("media.example:443") << QStringLiteral("https://media.example/a")
        << QStringLiteral("media.example");
    QTest::newRow("name with port 80 for https")
        << QStringLiteral("media.example:80") << QStringLiteral("https://media.example/a") << QString();
    QTest::newRow("IPv6 address in brackets with its port")
        << QStringLiteral("[2001:db8::2]:8080") << QStringLiteral("http://[2001:db8::2]:8080/a")
        << QStringLiteral("2001:db8::2");
    QTest::newRow("IPv6 address without brackets is no port")
        << QStringLiteral("2001:db8::2") << QStringLiteral("http://[2001:db8::2]:2/a") << QStringLiteral("2001:db8::2");
    QTest::newRow("entries without ports stay") << QStringLiteral("*.example, .corp 10.0.0.0/8,plain") << address
                                                << QStringLiteral("*.example,.corp,10.0.0.0/8,plain");
    QTest::newRow("mixed list") << QStringLiteral("a.example:1,192.0.2.2:18801,b.example") << address
                                << QStringLiteral("192.0.2.2,b.example");
    QTest::newRow("a port that is no number stays as written")
        << QStringLiteral("host:http") << address << QStringLiteral("host:http");
}

void TestFileDownloads::proxyExemptions()
{
    QFETCH(QString, exempt);
    QFETCH(QString, url);
    QFETCH(QString, handed);
    QCOMPARE(QString::fromStdString(brelvox::exemptionsFor(exempt.toStdString(), url.toStdString())), handed);
}

void TestFileDownloads::proxyKindDecidesLookup_data()
{
    // "localhost" resolves here to this machine: whether that counts depends on who resolves the name for the proxy.
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<bool>("lookedUp");
    QTest::newRow("direct") << QString() << true;
    QTest::newRow("http proxy on a loopback address") << QStringLiteral("127.0.0.1:3128") << true;
    QTest::newRow("http proxy at localhost, scheme in capitals") << QStringLiteral("HTTP://localhost:3128") << true;
    QTest::newRow("http proxy on IPv6 loopback") << QStringLiteral("http://[::1]:3128") << true;
    QTest::newRow("https proxy on a loopback address") << QStringLiteral("https://127.0.0.2") << true;
    QTest::newRow("socks5 proxy elsewhere") << QStringLiteral("socks5://192.0.2.99:1080") << true;
    QTest::newRow("socks4 proxy elsewhere") << QStringLiteral("socks4://192.0.2.99:1080") << true;
    QTest::newRow("socks5h proxy on this machine") << QStringLiteral("socks5h://127.0.0.1:1080") << false;
    QTest::newRow("socks4a proxy on this machine") << QStringLiteral("socks4a://localhost:1080") << false;
    QTest::newRow("http proxy elsewhere") << QStringLiteral("http://192.0.2.99:3128") << false;
    QTest::newRow("proxy elsewhere without a scheme") << QStringLiteral("192.0.2.99:3128") << false;
}

void TestFileDownloads::proxyKindDecidesLookup()
{
    QFETCH(QString, proxy);
    QFETCH(bool, lookedUp);
    std::string address;
    QCOMPARE(brelvox::nameLeadsToThisMachine(proxy.toStdString(), "http://localhost:8080/clip.mp4", nullptr, &address),
        lookedUp);
    QCOMPARE(!address.empty(), lookedUp);
}

void TestFileDownloads::redirectFromElsewhereToThisMachineRefused_data()
{
    QTest::addColumn<QString>("location"); // %1: the loopback server's port
    QTest::newRow("by address") << QStringLiteral("http://127.0.0.1:%1/local.bin");
    QTest::newRow("by name") << QStringLiteral("http://localhost:%1/local.bin");
}

void TestFileDownloads::redirectFromElsewhereToThisMachineRefused()
{
    // A page on another machine, reached through a proxy (the loopback server stands in for both), sends the
    // download to a service of this machine: the hop is refused before anything asks that service.
    QFETCH(QString, location);
    location = location.arg(m_server->port());
    m_server->route(QStringLiteral("/local.bin"), HttpResponse::pattern(4096));
    m_server->setFallback([location](const HttpRequest &request) {
        return request.viaProxy && request.url.host() == QLatin1String("media.invalid")
            ? HttpResponse::redirect(location.toUtf8())
            : HttpResponse::notFound();
    });
    setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server->port()).toUtf8().constData(), "");
    const QString path = savePath(QStringLiteral("sent-home.bin"));
    TestSupport::LogCapture log;

    const int id = startDownload(QUrl(QStringLiteral("http://media.invalid/file.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(id), kTimeout);
    QCOMPARE(m_server->requestCount(QStringLiteral("/local.bin")), 0);
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, int(BRELVOX_ERROR_TO_THIS_MACHINE));
    const QString all = log.messages("platform.brelvox").join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QStringLiteral("redirect to %1 refused (from another machine to this one)").arg(location)),
        qPrintable(all));
    QVERIFY(!QFile::exists(path));
}

void TestFileDownloads::pauseAndResume()
{
    // The server holds the download after its first bytes, so the pause comes before the end, however slow the
    // test is to send it (and is not taken for a stalled connection).
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    const qint64 size = 1536 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.stallAfter = 512 * 1024;
    m_server->route(QStringLiteral("/slow.bin"), file);
    const QString path = savePath(QStringLiteral("paused.bin"));

    const int id = startDownload(m_server->url("/slow.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 100 * 1024, kTimeout);
    pauseDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::OperateState).code, int(BRELVOX_STATE_PAUSED));
    // The data waits in the part file; the final name is taken only by the whole file.
    QVERIFY(QFile::exists(path + ".part"));
    QVERIFY(!QFile::exists(path));
    // The range map is written off the transfer thread, soon after the pause.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + ".bxmap"), kTimeout);
    QVERIFY(!recorder().has(id, EngineEvent::Done));

    // Resuming asks only for the missing bytes.
    file.stallAfter = -1;
    m_server->route(QStringLiteral("/slow.bin"), file);
    goonDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(recorder().count(id, EngineEvent::Begin), 2);
    QCOMPARE(compareWithPattern(path, size), QString());
    QVERIFY(!QFile::exists(path + ".bxmap"));
    QVERIFY(!QFile::exists(path + ".part"));
    const QList<HttpRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(rangeStart(requests.at(1)) > 100 * 1024);
}

void TestFileDownloads::resumeAfterPauseChecksThePartFile_data()
{
    QTest::addColumn<qint64>("keep"); // bytes left in the part file while paused; -1 removes it
    QTest::newRow("part file cut short") << qint64(40 * 1024);
    QTest::newRow("part file emptied") << qint64(0);
    QTest::newRow("part file removed") << qint64(-1);
}

void TestFileDownloads::resumeAfterPauseChecksThePartFile()
{
    // The part file changes while the download is paused: the resume fetches what is no longer there, rather than
    // trusting what the download knew at the pause.
    // The server holds the download after its first bytes until the pause has come.
    QFETCH(qint64, keep);
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    const qint64 size = 1024 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.stallAfter = 256 * 1024;
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("shrunk.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 100 * 1024, kTimeout);
    pauseDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + ".bxmap"), kTimeout);
    if (keep < 0) {
        QVERIFY(QFile::remove(path + ".part"));
    } else {
        QVERIFY(QFile::resize(path + ".part", keep));
    }

    file.stallAfter = -1;
    m_server->route(QStringLiteral("/file.bin"), file);
    goonDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, size), QString());
    QCOMPARE(rangeStart(m_server->requests().last()), qMax<qint64>(keep, 0));
}

void TestFileDownloads::resumeAfterRestart()
{
    // A download paused in one run of the application is started again under a new id with the same save path.
    // The first run is held after its first bytes until it is paused.
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    const qint64 size = 1024 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.stallAfter = 256 * 1024;
    file.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"v1\"")));
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("restarted.bin"));

    const int first = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().last(first, EngineEvent::Downloading).downloaded > 64 * 1024, kTimeout);
    pauseDownload(first);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(first, EngineEvent::OperateState), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + ".bxmap"), kTimeout);

    file.stallAfter = -1;
    m_server->route(QStringLiteral("/file.bin"), file);
    const int second = startDownload(m_server->url("/file.bin"), path);
    QVERIFY(second != first);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(second, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, size), QString());
    const HttpRequest resumed = m_server->requests().last();
    QVERIFY(rangeStart(resumed) > 0);
    QCOMPARE(resumed.headers.value("if-range"), QByteArray("\"v1\""));
}

void TestFileDownloads::firstMapWrittenEarly_data()
{
    QTest::addColumn<QString>("earlier"); // how the data on disk came: "" (none), "pause", "restart"
    QTest::newRow("new download") << QString();
    QTest::newRow("resumed after a pause") << QStringLiteral("pause");
    QTest::newRow("started again after a restart") << QStringLiteral("restart");
}

void TestFileDownloads::firstMapWrittenEarly()
{
    // A download killed in its first seconds (the application ended without a pause) resumes from its map: the
    // first map of each run is written as soon as the first MiB of it is in, long before the maps that follow every
    // few seconds. A run that resumes earlier data is no different: its first map comes as early.
    QFETCH(QString, earlier);
    QVERIFY(brelvoxSetTuning("stall-ms", 60000));
    const qint64 size = 8 * 1024 * 1024;
    const qint64 sent = 1536 * 1024; // by the run under test
    HttpResponse file = HttpResponse::pattern(size);
    file.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"v1\"")));
    const QString path = savePath(QStringLiteral("first-map%1.bin").arg(earlier));
    // The end of the first range the map names as done; -1 when there is no map.
    auto mappedEnd = [path]() -> qint64 {
        QFile map(path + ".bxmap");
        if (!map.open(QIODevice::ReadOnly)) {
            return -1;
        }
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("done 0-(\\d+)")).match(QString::fromLatin1(map.readAll()));
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    };

    int id = -1;
    qint64 before = 0; // bytes the map named when the run under test began
    if (!earlier.isEmpty()) {
        file.stallAfter = 256 * 1024; // held until the pause
        m_server->route(QStringLiteral("/file.bin"), file);
        id = startDownload(m_server->url("/file.bin"), path);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 64 * 1024, kTimeout);
        pauseDownload(id);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(mappedEnd() > 0, kTimeout);
        before = mappedEnd();
    }
    file.stallAfter = sent; // then nothing more comes while the test looks
    m_server->route(QStringLiteral("/file.bin"), file);
    const int earlierId = id;
    if (earlier == QLatin1String("pause")) {
        goonDownload(id);
    } else {
        id = startDownload(m_server->url("/file.bin"), path);
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        qint64(recorder().last(id, EngineEvent::Downloading).downloaded) >= before + sent, kTimeout);
    // Later maps follow 5 s after the run's start: this one must come well before.
    QTRY_VERIFY_WITH_TIMEOUT(mappedEnd() >= before + 1024 * 1024, 3000);
    if (!earlier.isEmpty()) {
        QVERIFY(rangeStart(m_server->requests().last()) > 0);
    }
    cancelDownoad(id);
    QTRY_VERIFY_WITH_TIMEOUT(cancelReported(id), kTimeout);
    if (earlierId > 0 && earlierId != id) {
        cancelDownoad(earlierId); // the paused download of the earlier run
        QTRY_VERIFY_WITH_TIMEOUT(cancelReported(earlierId), kTimeout);
    }
}

void TestFileDownloads::retryAfterBrokenConnection_data()
{
    QTest::addColumn<bool>("stall");
    QTest::addColumn<bool>("ranges");
    QTest::newRow("dropped, resumed with a range") << false << true;
    QTest::newRow("stalled, resumed with a range") << true << true;
    QTest::newRow("dropped, no range support: from the start") << false << false;
}

void TestFileDownloads::retryAfterBrokenConnection()
{
    QFETCH(bool, stall);
    QFETCH(bool, ranges);
    const qint64 size = 2 * 1024 * 1024;
    const qint64 breakAt = 700 * 1024;
    int calls = 0;
    m_server->route(QStringLiteral("/flaky.bin"), [&](const HttpRequest &) {
        HttpResponse file = HttpResponse::pattern(size);
        file.acceptRanges = ranges;
        if (calls++ == 0) {
            (stall ? file.stallAfter : file.dropAfter) = breakAt;
        }
        return file;
    });
    const QString path = savePath(QStringLiteral("flaky.bin"));
    // Soon enough to be seen within the wait, long enough that no pause of a busy machine looks like a stall.
    QVERIFY(brelvoxSetTuning("stall-ms", stall ? 5000 : 20000));

    const int id = startDownload(m_server->url("/flaky.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, size), QString());
    QCOMPARE(recorder().count(id, EngineEvent::Begin), 1);
    QVERIFY(!recorder().has(id, EngineEvent::OperateState));
    const QList<HttpRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(rangeStart(requests.at(1)), ranges ? breakAt : 0);
}

void TestFileDownloads::wrongContentLengthFails()
{
    // The server announces more than it sends, every time: after its retries the download fails, it is not
    // reported done with a short file.
    HttpResponse file = HttpResponse::pattern(200 * 1024);
    file.acceptRanges = false;
    file.declaredLength = 300 * 1024;
    m_server->route(QStringLiteral("/short.bin"), file);
    const QString path = savePath(QStringLiteral("short.bin"));

    const int id = startDownload(m_server->url("/short.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::OperateState).code, int(BRELVOX_STATE_FAILED));
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, 200);
    QVERIFY(!recorder().has(id, EngineEvent::Done));

    // Retry by the application: goon starts it again.
    m_server->route(QStringLiteral("/short.bin"), HttpResponse::pattern(300 * 1024));
    goonDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, 300 * 1024), QString());
}

void TestFileDownloads::refusedConnectionFailsAtOnce()
{
    // Nothing listens: no pause between attempts brings a server there. With retries three times as far apart as
    // the test waits, a failure that came after a retry never comes in time.
    constexpr int kRetryDelayMs = 3 * kTimeout;
    QVERIFY(brelvoxSetTuning("retry-delay-ms", kRetryDelayMs));
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    const QString path = savePath(QStringLiteral("refused-connection.bin"));

    const int id = startDownload(refusing.url(QStringLiteral("/file.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
    const EngineEvent failed = recorder().last(id, EngineEvent::OperateState);
    QCOMPARE(failed.code, int(BRELVOX_STATE_FAILED));
    QCOMPARE(int(failed.total), 7); // libcurl's "couldn't connect"
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, 7);
    QVERIFY(!QFile::exists(path) && !QFile::exists(path + ".part"));
}

void TestFileDownloads::stopKeepsDataAndReportsDone()
{
    // Held after its first MiB: the stop comes before the end, however late.
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    const qint64 size = 4 * 1024 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.stallAfter = 1024 * 1024;
    m_server->route(QStringLiteral("/live.bin"), file);
    const QString path = savePath(QStringLiteral("stopped.bin"));

    const int id = startDownload(m_server->url("/live.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 200 * 1024, kTimeout);
    stopDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::Done).code, -1);
    const qint64 kept = QFileInfo(path).size();
    QVERIFY(kept > 200 * 1024 && kept < size);
    QCOMPARE(compareWithPattern(path, kept), QString());
    QVERIFY(!QFile::exists(path + ".bxmap"));
}

void TestFileDownloads::cancelRemovesFileAndReportsOnce()
{
    // Every connection stalls after a few MiB: however late the cancel comes, the download has not ended before.
    HttpResponse file = HttpResponse::pattern(64 * 1024 * 1024);
    file.bytesPerSecond = 1024 * 1024;
    file.stallAfter = 3 * 1024 * 1024;
    m_server->route(QStringLiteral("/big.bin"), file);
    m_server->route(QStringLiteral("/small.bin"), HttpResponse::pattern(1000));
    const QString path = savePath(QStringLiteral("cancelled.bin"));

    const int id = startDownload(m_server->url("/big.bin"), path, true);
    // Cancelled with its first range map on disk.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + ".bxmap"), kTimeout);
    const int eventsBeforeCancel = recorder().events(id).size();
    cancelDownoad(id);
    // Told once its files are gone.
    QTRY_VERIFY_WITH_TIMEOUT(cancelReported(id), kTimeout);
    QVERIFY(!QFile::exists(path + ".part"));
    QVERIFY(!QFile::exists(path + ".bxmap"));
    QVERIFY(!QFile::exists(path + ".bxmap.tmp"));

    // Callbacks keep their order: once a later download is done, anything the cancelled one might still have
    // sent would have come. What came after the cancel is its final report, after at most a progress report that
    // was already on its way.
    const int later = startDownload(m_server->url("/small.bin"), savePath(QStringLiteral("after-cancel.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(later, EngineEvent::Done), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
    const QList<EngineEvent> afterCancel = recorder().events(id).mid(eventsBeforeCancel);
    for (const EngineEvent &event : afterCancel.mid(0, afterCancel.size() - 1)) {
        QCOMPARE(event.kind, EngineEvent::Downloading);
    }
    const EngineEvent final = afterCancel.last();
    QCOMPARE(final.kind, EngineEvent::OperateState);
    QCOMPARE(final.code, int(BRELVOX_STATE_FAILED));
    QCOMPARE(int(final.total), int(BRELVOX_ERROR_CANCELLED));
    QVERIFY(!recorder().has(id, EngineEvent::Done));
    QVERIFY(!QFile::exists(path));
}

void TestFileDownloads::cancelOfPausedDownloadDoesNotWaitForTheDisk()
{
    // A disk so slow that no range map's data sync ends while the test runs: the pause's map (and the first map,
    // written before the pause) are still on their way when the download is cancelled. The cancel returns at once,
    // drops them, removes the files and is told, none of it waiting for the disk; no map comes back after. The sync
    // takes three times as long as the test waits: a cancel that waited for it never returns in time.
    constexpr int syncDelayMs = 3 * kTimeout;
    QVERIFY(brelvoxSetTuning("map-sync-delay-ms", syncDelayMs));
    HttpResponse file = HttpResponse::pattern(4 * 1024 * 1024);
    file.bytesPerSecond = 1024 * 1024;
    file.stallAfter = 3 * 1024 * 1024; // not done before the pause, however late that comes
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("cancel-paused.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path);
    // The first map is handed to the writer once the first MiB is in.
    QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 2 * 1024 * 1024, kTimeout);
    pauseDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::OperateState).code, int(BRELVOX_STATE_PAUSED));
    QVERIFY(!QFile::exists(path + ".bxmap"));

    std::future<void> cancelled = std::async(std::launch::async, [id] { cancelDownoad(id); });
    QVERIFY2(cancelled.wait_for(std::chrono::milliseconds(kTimeout)) == std::future_status::ready,
        "the cancel waited for the disk");

    QTRY_VERIFY_WITH_TIMEOUT(recorder().count(id, EngineEvent::OperateState) == 2, kTimeout);
    QVERIFY(cancelReported(id));
    // Told once the files are gone.
    QVERIFY(!QFile::exists(path + ".part"));
    QVERIFY(!QFile::exists(path + ".bxmap"));
    QVERIFY(!QFile::exists(path));
}

void TestFileDownloads::rangeMapWriteDroppedByCancel_data()
{
    QTest::addColumn<bool>("anotherWaiting"); // a newer map waits behind the write under way
    QTest::addColumn<bool>("postedAfter"); // a map is posted after the cancel

    QTest::newRow("a write under way") << false << false;
    QTest::newRow("a write under way and one waiting") << true << false;
    QTest::newRow("a map posted after the cancel") << true << true;
}

void TestFileDownloads::rangeMapWriteDroppedByCancel()
{
    // The data sync of the write under way does not end (a disk that does not answer). A cancel drops every map
    // posted before it, and neither it nor a flush after it waits for that sync. Once the caller has removed the
    // map file, none of the dropped maps brings it back, nor leaves its temporary file; a map posted after the
    // cancel is written as ever.
    QFETCH(bool, anotherWaiting);
    QFETCH(bool, postedAfter);
    const QString dataPath = savePath(QStringLiteral("writer.bin.part"));
    const QString mapPath = savePath(QStringLiteral("writer.bin.bxmap"));
    QFile data(dataPath);
    QVERIFY(data.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QCOMPARE(data.write(QByteArray(64 * 1024, 'x')), qint64(64 * 1024));
    QVERIFY(data.flush());
    QFile older(mapPath); // the map an earlier write left
    QVERIFY(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
    older.close();
    const auto mapTo = [](std::int64_t end) {
        brelvox::RangeMap map;
        map.total = 1024 * 1024;
        map.done.add(0, end);
        return map;
    };

    auto gate = std::make_shared<SyncGate>();
    {
        brelvox::RangeMapWriter writer(QFile::encodeName(mapPath).toStdString(), [gate] { gate->pass(); });
        // Opened before the writer ends, also when a check fails: its thread then ends too.
        auto openGate = qScopeGuard([gate] { gate->open(); });
        writer.post(data.handle(), mapTo(16 * 1024));
        QVERIFY(gate->waitForArrival());
        if (anotherWaiting) {
            writer.post(data.handle(), mapTo(32 * 1024));
        }
        QVERIFY2(returnsWhileHeld(*gate, [&writer] { writer.cancel(); }),
            "the cancel waited for the data sync of a map it dropped");
        QVERIFY(QFile::remove(mapPath));
        if (postedAfter) {
            writer.post(data.handle(), mapTo(48 * 1024));
        } else {
            QVERIFY2(returnsWhileHeld(*gate, [&writer] { writer.flush(); }),
                "a flush after the cancel waited for the data sync of a map the cancel dropped");
        }
        gate->open();
        writer.flush();
    } // the writer's thread has ended: every write it had is done or dropped
    QVERIFY(!QFile::exists(mapPath + ".tmp"));
    if (!postedAfter) {
        QVERIFY(!QFile::exists(mapPath));
        return;
    }
    QFile map(mapPath);
    QVERIFY(map.open(QIODevice::ReadOnly));
    QCOMPARE(map.readAll().toStdString(), mapTo(48 * 1024).toText());
}

void TestFileDownloads::samePathAgainRightAfterCancel()
{
    // A running download is cancelled and the same save path is asked for again at once: the new download starts
    // once the old files are gone, and the old download's removal never takes the new one's part file or map.
    HttpResponse slow = HttpResponse::pattern(4 * 1024 * 1024);
    slow.bytesPerSecond = 1024 * 1024;
    m_server->route(QStringLiteral("/slow.bin"), slow);
    const qint64 size = 256 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.bytesPerSecond = 2 * 1024 * 1024; // still running when the old download's job returns
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("again.bin"));

    for (int round = 0; round < 20; ++round) {
        const int old = startDownload(m_server->url("/slow.bin"), path);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(old, EngineEvent::Begin), kTimeout);
        cancelDownoad(old);
        // Downloads to the same path that are cancelled while they wait for the old files never run, and hold
        // nothing up.
        QList<int> dropped;
        for (int i = 0; i < 2; ++i) {
            dropped.append(startDownload(m_server->url("/slow.bin"), path));
            cancelDownoad(dropped.last());
        }
        const int again = startDownload(m_server->url("/file.bin"), path);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(again), kTimeout);
        QVERIFY2(recorder().has(again, EngineEvent::Done),
            qPrintable(QStringLiteral("round %1: the new download failed with code %2")
                           .arg(round)
                           .arg(recorder().last(again, EngineEvent::OperateState).total)));
        QCOMPARE(compareWithPattern(path, size), QString());
        QTRY_VERIFY_WITH_TIMEOUT(cancelReported(old), kTimeout);
        for (int id : dropped) {
            QTRY_VERIFY_WITH_TIMEOUT(cancelReported(id), kTimeout);
        }
        QCOMPARE(compareWithPattern(path, size), QString());
        QVERIFY(QFile::remove(path));
    }
}

void TestFileDownloads::cancelsShareFewThreads()
{
    // Paused downloads whose range maps are still being synced on a slow disk are all cancelled: their files go on
    // a few shared threads, not on a thread for each cancel.
    constexpr int kDownloads = 10;
    constexpr int kFewThreads = 4;
    setDownloadTask(kDownloads);
    auto restoreLimit = qScopeGuard([] { setDownloadTask(6); });
    // Held after their first bytes: none is done before its pause, however late that comes.
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    HttpResponse file = HttpResponse::pattern(4 * 1024 * 1024);
    file.stallAfter = 512 * 1024;
    m_server->route(QStringLiteral("/file.bin"), file);
    QList<int> ids;
    for (int i = 0; i < kDownloads; ++i) {
        ids.append(startDownload(m_server->url("/file.bin"), savePath(QStringLiteral("paused%1.bin").arg(i))));
    }
    for (int id : ids) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 64 * 1024, kTimeout);
    }
    QVERIFY(brelvoxSetTuning("map-sync-delay-ms", 5000));
    for (int id : ids) {
        pauseDownload(id);
    }
    for (int id : ids) {
        QTRY_VERIFY_WITH_TIMEOUT(
            recorder().last(id, EngineEvent::OperateState).code == int(BRELVOX_STATE_PAUSED), kTimeout);
    }

    const int before = TestSupport::threadsOfThisProcess();
    QVERIFY(before > 0);
    {
        // The cancels come together: while no thread can be made, each one waits in the queue, whether or not the
        // files of the ones before would have been removed by the next cancel on a machine of its speed.
        NoNewThreads noThreads;
        QVERIFY(noThreads.active());
        for (int id : ids) {
            cancelDownoad(id);
        }
    }
    // Threads again: the next start, end or cancel (here the task limit) takes the queue up.
    setDownloadTask(kDownloads);
    // The maps are still being synced: every thread that removes files waits for that now.
    const int added = TestSupport::threadsOfThisProcess() - before;
    QVERIFY2(added <= kFewThreads, qPrintable(QStringLiteral("%1 threads for %2 cancels").arg(added).arg(kDownloads)));
    for (int id : ids) {
        QTRY_VERIFY_WITH_TIMEOUT(cancelReported(id), kTimeout);
    }
    for (int i = 0; i < kDownloads; ++i) {
        const QString path = savePath(QStringLiteral("paused%1.bin").arg(i));
        QVERIFY(!QFile::exists(path + ".part") && !QFile::exists(path + ".bxmap") && !QFile::exists(path));
    }
}

void TestFileDownloads::noThreadToBeHad()
{
    // The system gives no more threads (a process limit): cancelling a thousand waiting downloads and starting a
    // new one neither ends the program nor loses anything. The new download waits in the queue, the files of the
    // cancelled ones wait to be removed, and both go on once threads can be made again.
    constexpr int kWaiting = 1000;
    setDownloadTask(1);
    auto restoreLimit = qScopeGuard([] { setDownloadTask(6); });
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    HttpResponse slow = HttpResponse::pattern(4 * 1024 * 1024);
    slow.stallAfter = 256 * 1024; // running until it is cancelled
    m_server->route(QStringLiteral("/slow.bin"), slow);
    const qint64 size = 64 * 1024;
    m_server->route(QStringLiteral("/file.bin"), HttpResponse::pattern(size));
    const int running = startDownload(m_server->url("/slow.bin"), savePath(QStringLiteral("holds-the-slot.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(running, EngineEvent::Begin), kTimeout);
    QList<int> waiting;
    for (int i = 0; i < kWaiting; ++i) {
        waiting.append(startDownload(m_server->url("/file.bin"), savePath(QStringLiteral("waiting%1.bin").arg(i))));
    }
    TestSupport::LogCapture log;

    int later = -1;
    int last = -1;
    {
        NoNewThreads noThreads;
        QVERIFY(noThreads.active());
        QVERIFY_EXCEPTION_THROWN(std::thread([] {}).join(), std::system_error);
        for (int id : waiting) {
            cancelDownoad(id);
        }
        later = startDownload(m_server->url("/file.bin"), savePath(QStringLiteral("later.bin")));
        QVERIFY(later > 0);
        // The running download's own thread removes its files; the next one in the queue finds no thread.
        cancelDownoad(running);
        QTRY_VERIFY_WITH_TIMEOUT(cancelReported(running), kTimeout);
        QVERIFY(!recorder().has(later, EngineEvent::Begin));
        QCOMPARE(recorder().last(later, EngineEvent::OperateState).code, int(BRELVOX_STATE_WAITING));
        QVERIFY(!cancelReported(waiting.first()));
        // A free slot, but no thread for it: the new download waits too.
        last = startDownload(m_server->url("/file.bin"), savePath(QStringLiteral("last.bin")));
        QVERIFY(last > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(last, EngineEvent::OperateState), kTimeout);
        QCOMPARE(recorder().last(last, EngineEvent::OperateState).code, int(BRELVOX_STATE_WAITING));
    }
    QVERIFY2(log.messages("platform.brelvox").join(QLatin1Char('\n')).contains(QLatin1String("cannot start a")),
        qPrintable(log.messages().join(QLatin1Char('\n'))));

    // Threads again: the next start, end or cancel (here the task limit) takes the queue up where it stopped.
    setDownloadTask(6);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(later, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(savePath(QStringLiteral("later.bin")), size), QString());
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(last, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(savePath(QStringLiteral("last.bin")), size), QString());
    for (int id : waiting) {
        QTRY_VERIFY_WITH_TIMEOUT(cancelReported(id), kTimeout);
    }
}

void TestFileDownloads::taskLimitHolds()
{
    setDownloadTask(2);
    // The first two answers are held until all five downloads are asked for and both have begun: they run at once,
    // and the others wait, however fast or slow the machine.
    HttpResponse file = HttpResponse::pattern(256 * 1024);
    file.stallAfter = 64 * 1024;
    m_server->route(QStringLiteral("/file.bin"), file);

    recorder().clear();
    QList<int> ids;
    for (int i = 0; i < 5; ++i) {
        ids.append(startDownload(m_server->url("/file.bin"), savePath(QStringLiteral("limited%1.bin").arg(i))));
    }
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(ids.at(0), EngineEvent::Begin), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(ids.at(1), EngineEvent::Begin), kTimeout);
    file.stallAfter = -1;
    m_server->route(QStringLiteral("/file.bin"), file);
    m_server->resumeStalled();
    for (int id : ids) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    }
    setDownloadTask(6);

    // Replay the callbacks in their order: never more than two downloads between begin and done.
    QSet<int> running;
    int most = 0;
    for (const EngineEvent &event : recorder().events()) {
        if (!ids.contains(event.callId)) {
            continue;
        }
        if (event.kind == EngineEvent::Begin) {
            running.insert(event.callId);
            most = qMax(most, running.size());
        } else if (event.kind == EngineEvent::Done) {
            running.remove(event.callId);
        }
    }
    QCOMPARE(most, 2);
    // The ones that had to wait said so, and said when they started.
    for (int id : ids.mid(2)) {
        const QList<EngineEvent> states = recorder().events(id, EngineEvent::OperateState);
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(0).code, int(BRELVOX_STATE_WAITING));
        QCOMPARE(states.at(1).code, int(BRELVOX_STATE_RUNNING));
    }
}

void TestFileDownloads::endedTasksDropped()
{
    // The engine keeps no task of a download that ended (done, stopped, cancelled): a long run does not pile them
    // up for every later start and end to walk. A failed one stays, since goon starts it again.
    brelvox::DownloadScheduler &scheduler = brelvox::Engine::instance().downloads();
    // What earlier cases left paused or failed (each case waits for its downloads' final reports).
    const int before = scheduler.liveTasks();
    m_server->route(QStringLiteral("/small.bin"), HttpResponse::pattern(10 * 1024));
    HttpResponse missing = HttpResponse::text("no");
    missing.status = 404;
    m_server->route(QStringLiteral("/missing.bin"), missing);
    QList<int> done;
    for (int i = 0; i < 20; ++i) {
        done.append(startDownload(m_server->url("/small.bin"), savePath(QStringLiteral("ended%1.bin").arg(i))));
    }
    const int failed = startDownload(m_server->url("/missing.bin"), savePath(QStringLiteral("failed.bin")));
    for (int id : done) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    }
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(failed, EngineEvent::OperateState), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(scheduler.liveTasks(), before + 1, kTimeout);
    cancelDownoad(failed);
    QTRY_COMPARE_WITH_TIMEOUT(scheduler.liveTasks(), before, kTimeout);
}

void TestFileDownloads::speedUpSwitchedOnWhileRunning()
{
    // The one running connection is held after its first MiB while the speed-up is switched on, so the test knows
    // where it stands when the rest of the file is shared out. The rest is shared by all the connections, not split
    // once: the running connection keeps about its fair part, and the other connections ask for the remainder in
    // pieces of their own, none larger than that part. A held connection is neither stalled nor slow here.
    QVERIFY(brelvoxSetTuning("stall-ms", 600000));
    QVERIFY(brelvoxSetTuning("slow-window-ms", 600000));
    const qint64 size = 8 * 1024 * 1024;
    const qint64 held = 1024 * 1024;
    m_server->route(QStringLiteral("/file.bin"), [=](const HttpRequest &request) {
        HttpResponse file = HttpResponse::pattern(size);
        if (request.connectionId == 1) {
            file.stallAfter = held;
        }
        return file;
    });
    const QString path = savePath(QStringLiteral("switched.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path, false);
    QTRY_COMPARE_WITH_TIMEOUT(qint64(recorder().last(id, EngineEvent::Downloading).downloaded), held, kTimeout);
    QCOMPARE(m_server->requests().size(), 1);
    setHightSpeedDownload(id, true);
    // Every other connection asks for a piece while the first one is still held.
    const auto othersAsking = [this] {
        QSet<int> others;
        for (const HttpRequest &request : m_server->requests().mid(1)) {
            others.insert(request.connectionId);
        }
        others.remove(1);
        return others.size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(othersAsking(), kConnections - 1, kTimeout);
    m_server->resumeStalled();
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, size), QString());
    QCOMPARE(connectionIndexes(id), firstIndexes(kConnections));

    const QList<HttpRequest> pieces = m_server->requests().mid(1);
    qint64 othersFrom = size;
    qint64 largestPiece = 0;
    for (const HttpRequest &request : pieces) {
        const QByteArray range = request.headers.value("range");
        const qint64 first = rangeStart(request);
        othersFrom = qMin(othersFrom, first);
        largestPiece = qMax(largestPiece, range.mid(range.indexOf('-') + 1).toLongLong() + 1 - first);
    }
    const qint64 fair = (size - held) / kConnections;
    const qint64 kept = othersFrom - held;
    QVERIFY2(qAbs(kept - fair) <= fair / 8,
        qPrintable(QStringLiteral("the running connection kept %1 of the %2 bytes left; its fair part is %3")
                       .arg(kept)
                       .arg(size - held)
                       .arg(fair)));
    QVERIFY2(largestPiece <= fair, qPrintable(QStringLiteral("a piece of %1 bytes").arg(largestPiece)));
}

void TestFileDownloads::slowConnectionRestarted()
{
    // With two connections, the second one the server accepts crawls; the engine notices and opens a fresh one
    // for the rest of its range. Without that the download would take minutes.
    QVERIFY(brelvoxSetTuning("slow-window-ms", 300));
    const qint64 size = 4 * 1024 * 1024;
    QVERIFY(brelvoxSetTuning("connections", 2));
    QVERIFY(brelvoxSetTuning("min-split-bytes", 1024 * 1024));
    m_server->route(QStringLiteral("/file.bin"), [size](const HttpRequest &request) {
        HttpResponse file = HttpResponse::pattern(size);
        file.bytesPerSecond = request.connectionId == 2 ? 16 * 1024 : 1024 * 1024;
        return file;
    });
    const QString path = savePath(QStringLiteral("slow-peer.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path, true);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QVERIFY(brelvoxSetTuning("connections", 4));
    QVERIFY(brelvoxSetTuning("min-split-bytes", 256 * 1024));
    QCOMPARE(compareWithPattern(path, size), QString());
    // What the crawling connection was asked for, another connection fetched the rest of: a fresh one, or one that
    // the engine had finished with (which one is free then is a matter of speed), from wherever the crawl had got to.
    qint64 slowFirst = -1;
    qint64 slowLast = -1;
    bool replaced = false;
    for (const HttpRequest &request : m_server->requests()) {
        const QByteArray range = request.headers.value("range");
        if (request.connectionId == 2 && slowFirst < 0) {
            slowFirst = rangeStart(request);
            slowLast = range.mid(range.indexOf('-') + 1).toLongLong();
        } else if (request.connectionId != 2 && slowFirst >= 0) {
            replaced = replaced || (rangeStart(request) >= slowFirst && rangeStart(request) <= slowLast);
        }
    }
    QVERIFY(replaced);
}

void TestFileDownloads::subtitleSavedAsLyrics()
{
    // A subtitle item saved as ".lrc" is announced as lyrics after its download is done.
    m_server->route(QStringLiteral("/subs.vtt"),
        HttpResponse::text("WEBVTT\n\n00:00:01.500 --> 00:00:03.000\nFirst line\n", "text/vtt"));
    const QString path = savePath(QStringLiteral("song.lrc"));
    QByteArray pathBytes = QFile::encodeName(path);
    const int id =
        downloadFile(m_server->url("/subs.vtt").toString().toUtf8().constData(), pathBytes.data(), false, 0, -1, "");
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::ConvertSubtitleToLyrics), kTimeout);
    const QList<EngineEvent> events = recorder().events(id);
    QCOMPARE(events.last().kind, EngineEvent::ConvertSubtitleToLyrics);
    QCOMPARE(events.at(events.size() - 2).kind, EngineEvent::Done);
    QCOMPARE(events.last().text, path);
    QFile lyrics(path);
    QVERIFY(lyrics.open(QIODevice::ReadOnly));
    QVERIFY(lyrics.readAll().contains("[00:01.50]First line"));
}

void TestFileDownloads::httpProxyWithCredentials()
{
    // The server stands in for the proxy: it answers requests for another host and insists on credentials.
    const QByteArray expected = "Basic " + QByteArray("user:s3cret").toBase64();
    m_server->setFallback([&](const HttpRequest &request) {
        if (request.headers.value("proxy-authorization") != expected) {
            HttpResponse challenge = HttpResponse::text("credentials");
            challenge.status = 407;
            challenge.headers.append(qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"p\"")));
            return challenge;
        }
        return request.viaProxy && request.url.host() == QLatin1String("media.invalid")
            ? HttpResponse::pattern(100 * 1024)
            : HttpResponse::notFound();
    });
    setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server->port()).toUtf8().constData(), "user:s3cret");
    const QString path = savePath(QStringLiteral("proxied.bin"));

    const int id = startDownload(QUrl(QStringLiteral("http://media.invalid/file.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, 100 * 1024), QString());

    // Wrong credentials: the proxy's refusal is the begin code.
    setProxyServer(QStringLiteral("127.0.0.1:%1").arg(m_server->port()).toUtf8().constData(), "user:wrong");
    const int refused = startDownload(QUrl(QStringLiteral("http://media.invalid/file.bin")), path + ".2");
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(refused, EngineEvent::Begin), kTimeout);
    QCOMPARE(recorder().last(refused, EngineEvent::Begin).code, 407);
}

void TestFileDownloads::socksProxyWithCredentials()
{
    TestSupport::Socks5TestProxy proxy;
    proxy.setCredentials("user", "pa:ss");
    QVERIFY(proxy.start());
    m_server->route(QStringLiteral("/file.bin"), HttpResponse::pattern(300 * 1024));
    const QByteArray server = "socks5h://127.0.0.1:" + QByteArray::number(proxy.port());
    // The host name is resolved by the proxy (which sends every connection to the loopback server).
    const QUrl url(QStringLiteral("http://media.invalid:%1/file.bin").arg(m_server->port()));

    setProxyServer(server.constData(), "user:pa:ss");
    const QString path = savePath(QStringLiteral("socks.bin"));
    const int id = startDownload(url, path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, 300 * 1024), QString());
    QCOMPARE(proxy.targets().value(0), QStringLiteral("media.invalid:%1").arg(m_server->port()));

    setProxyServer(server.constData(), "user:wrong");
    const int refused = startDownload(url, path + ".2");
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(refused, EngineEvent::Begin), kTimeout);
    QVERIFY(recorder().last(refused, EngineEvent::Begin).code != 200);
    QVERIFY(proxy.refusedLogins() > 0);
    QVERIFY(!recorder().has(refused, EngineEvent::Done));
}

void TestFileDownloads::interimAnswersSkipped_data()
{
    QTest::addColumn<int>("interim");
    QTest::newRow("100 Continue") << 100;
    QTest::newRow("103 Early Hints") << 103;
}

void TestFileDownloads::interimAnswersSkipped()
{
    QFETCH(int, interim);
    HttpResponse file = HttpResponse::pattern(300 * 1024);
    file.interimStatuses = {interim};
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("interim.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done) || recorder().has(id, EngineEvent::Begin), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, 200);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, 300 * 1024), QString());
}

void TestFileDownloads::partialAnswerToPlainRequest_data()
{
    QTest::addColumn<qint64>("rangeFirst");
    QTest::newRow("from the first byte: the whole file") << qint64(0);
    QTest::newRow("from the middle") << qint64(100 * 1024);
}

void TestFileDownloads::partialAnswerToPlainRequest()
{
    // A request without a range answered with part of the file.
    QFETCH(qint64, rangeFirst);
    const qint64 size = 300 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.forcedRangeFirst = rangeFirst;
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("partial-answer.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done) || recorder().has(id, EngineEvent::OperateState)
            || (recorder().has(id, EngineEvent::Begin) && recorder().last(id, EngineEvent::Begin).code != 200),
        kTimeout);
    if (rangeFirst == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
        QCOMPARE(compareWithPattern(path, size), QString());
    } else {
        // Nothing of it can be placed: the download fails, it is never done.
        QVERIFY(!recorder().has(id, EngineEvent::Done));
        QVERIFY(recorder().last(id, EngineEvent::Begin).code != 200);
        QCOMPARE(recorder().count(id, EngineEvent::Begin), 1);
    }
}

void TestFileDownloads::wrongRangeReportsBeginOnce()
{
    // The server says it takes ranges, but answers every range request with the file from its first byte. The
    // engine gives up splitting the file and fetches it on one connection; the application hears begin once.
    const qint64 size = 2 * 1024 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.forcedRangeFirst = 0;
    file.bytesPerSecond = 4 * 1024 * 1024;
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("wrong-range.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path, true);
    QTRY_VERIFY_WITH_TIMEOUT(
        recorder().has(id, EngineEvent::Done) || recorder().has(id, EngineEvent::OperateState), kTimeout);
    QVERIFY(recorder().has(id, EngineEvent::Done));
    QCOMPARE(recorder().count(id, EngineEvent::Begin), 1);
    QCOMPARE(compareWithPattern(path, size), QString());
}

void TestFileDownloads::oversizedHeadersFailOnce_data()
{
    QTest::addColumn<int>("lineBytes");
    QTest::newRow("many header lines") << 1000;
    QTest::newRow("one huge header line") << 1024 * 1024;
}

void TestFileDownloads::oversizedHeadersFailOnce()
{
    QFETCH(int, lineBytes);
    HttpResponse file = HttpResponse::pattern(1024);
    file.paddingHeaderBytes = 1024 * 1024;
    file.paddingLineBytes = lineBytes;
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = savePath(QStringLiteral("huge-headers.bin"));

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Begin), kTimeout);
    // A receive error, on the first answer: another attempt would get the same headers.
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, 56);
    QCOMPARE(m_server->requestCount(QStringLiteral("/file.bin")), 1);
    QVERIFY(!recorder().has(id, EngineEvent::Done));
}

void TestFileDownloads::resumeChecksTheDataFile_data()
{
    QTest::addColumn<qint64>("onDisk"); // pattern bytes in the part file
    QTest::addColumn<qint64>("claimed"); // bytes the range map says are there
    QTest::addColumn<qint64>("resumeFrom"); // the first request's range start; -1 for no request
    QTest::addColumn<QString>("dataSuffix"); // where the data lies: the part file, or (earlier versions) the target

    const qint64 kib = 1024;
    const QString part = QStringLiteral(".part");
    QTest::newRow("data file shorter than its map") << 100 * kib << 300 * kib << 100 * kib << part;
    QTest::newRow("empty data file") << qint64(0) << 300 * kib << qint64(0) << part;
    QTest::newRow("map says the file is complete") << 400 * kib << 400 * kib << qint64(-1) << part;
    QTest::newRow("data under the target name, as earlier versions kept it")
        << 100 * kib << 100 * kib << 100 * kib << QString();
}

void TestFileDownloads::resumeChecksTheDataFile()
{
    // A part file and its range map as an earlier run left them, then changed on disk.
    QFETCH(qint64, onDisk);
    QFETCH(qint64, claimed);
    QFETCH(qint64, resumeFrom);
    QFETCH(QString, dataSuffix);
    const qint64 size = 400 * 1024;
    m_server->route(QStringLiteral("/file.bin"), HttpResponse::pattern(size));
    const QString path = savePath(QStringLiteral("resume-checked.bin"));
    QFile data(path + dataSuffix);
    QVERIFY(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
    data.write(HttpTestServer::patternBytes(0, onDisk));
    data.close();
    QFile map(path + ".bxmap");
    QVERIFY(map.open(QIODevice::WriteOnly | QIODevice::Truncate));
    map.write("brelvox-ranges 1\nsize " + QByteArray::number(size) + "\ndone 0-" + QByteArray::number(claimed) + "\n");
    map.close();

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(recorder().count(id, EngineEvent::Begin), 1);
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, 200);
    QCOMPARE(compareWithPattern(path, size), QString());
    QVERIFY(!QFile::exists(path + ".bxmap"));
    QVERIFY(!QFile::exists(path + ".part"));
    const QList<HttpRequest> requests = m_server->requests();
    if (resumeFrom < 0) {
        QVERIFY(requests.isEmpty());
    } else {
        QVERIFY(!requests.isEmpty());
        QCOMPARE(rangeStart(requests.first()), resumeFrom);
    }
}

void TestFileDownloads::partFileThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("partFile"); // what stands at "<save path>.part": "link", "dangling link", "pipe"
    QTest::addColumn<QString>("logged");
    QTest::newRow("link to a file elsewhere") << QStringLiteral("link") << QStringLiteral("symbolic link");
    QTest::newRow("link to nothing yet") << QStringLiteral("dangling link") << QStringLiteral("symbolic link");
    QTest::newRow("named pipe") << QStringLiteral("pipe") << QStringLiteral("not a regular file");
}

void TestFileDownloads::partFileThatIsNoRegularFile()
{
    // The download refuses to write anywhere but into a regular part file of its own: the file a link points to
    // stays as it was (or is not made), and the download fails with the file error.
    QFETCH(QString, partFile);
    QFETCH(QString, logged);
    const qint64 size = 64 * 1024;
    m_server->route(QStringLiteral("/file.bin"), HttpResponse::pattern(size));
    const QString path = savePath(QStringLiteral("linked.bin"));
    const QString elsewhere = savePath(QStringLiteral("elsewhere.txt"));
    const QByteArray before("not the download's");
    QFile::remove(elsewhere);
    if (partFile == QLatin1String("link")) {
        QFile outside(elsewhere);
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write(before);
        outside.close();
    }
    if (partFile == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path + ".part").constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(elsewhere, path + ".part"));
    }
    auto removePart = qScopeGuard([path] { QFile::remove(path + ".part"); });
    TestSupport::LogCapture log;

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(id), kTimeout);
    QCOMPARE(recorder().last(id, EngineEvent::Begin).code, int(BRELVOX_ERROR_OPEN_FILE));
    const QString all = log.messages("platform.brelvox").join(QLatin1Char('\n'));
    QVERIFY2(all.contains(logged), qPrintable(all));
    QVERIFY(!QFile::exists(path));
    if (partFile == QLatin1String("link")) {
        QFile outside(elsewhere);
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), before);
    } else {
        QVERIFY(!QFile::exists(elsewhere));
    }
}

void TestFileDownloads::rangeMapThatIsALinkIgnored()
{
    // A range map reached through a symbolic link is not the download's own: the download starts from the first
    // byte, and the file the link points to stays as it was.
    const qint64 size = 400 * 1024;
    const qint64 onDisk = 100 * 1024;
    m_server->route(QStringLiteral("/file.bin"), HttpResponse::pattern(size));
    const QString path = savePath(QStringLiteral("linked-map.bin"));
    QFile data(path + ".part");
    QVERIFY(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
    data.write(HttpTestServer::patternBytes(0, onDisk));
    data.close();
    const QString elsewhere = savePath(QStringLiteral("elsewhere.bxmap"));
    const QByteArray map =
        "brelvox-ranges 1\nsize " + QByteArray::number(size) + "\ndone 0-" + QByteArray::number(onDisk) + "\n";
    QFile outside(elsewhere);
    QVERIFY(outside.open(QIODevice::WriteOnly | QIODevice::Truncate));
    outside.write(map);
    outside.close();
    QFile::remove(path + ".bxmap");
    QVERIFY(QFile::link(elsewhere, path + ".bxmap"));

    const int id = startDownload(m_server->url("/file.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QCOMPARE(compareWithPattern(path, size), QString());
    QVERIFY(!m_server->requests().isEmpty());
    QCOMPARE(rangeStart(m_server->requests().first()), qint64(0));
    QVERIFY(!QFileInfo(path + ".bxmap").isSymLink());
    QVERIFY(outside.open(QIODevice::ReadOnly));
    QCOMPARE(outside.readAll(), map);
}

void TestFileDownloads::partFileCutOnlyWhenItHoldsData_data()
{
    QTest::addColumn<QByteArray>("before"); // the part file before the download; null: none
    QTest::newRow("new download") << QByteArray();
    QTest::newRow("empty part file") << QByteArray("");
    QTest::newRow("data that no map describes") << QByteArray(200 * 1024, 'x');
}

void TestFileDownloads::partFileCutOnlyWhenItHoldsData()
{
    // Data in the part file that cannot be resumed from is dropped before the download starts. A part file that
    // holds none is not cut at all: cutting it is a change of the file that the system watches for, and on ext4 it
    // makes the final close write the whole file out before the download can report done. The part file's changes
    // are watched up to the request, before which the download has written nothing.
    QFETCH(QByteArray, before);
    HttpResponse held = HttpResponse::pattern(64 * 1024);
    held.stallAfter = 0;
    m_server->route(QStringLiteral("/held.bin"), held);
    const QString path = savePath(QStringLiteral("held.bin"));
    QFile::remove(path + ".part");
    if (!before.isNull()) {
        QFile part(path + ".part");
        QVERIFY(part.open(QIODevice::WriteOnly));
        QCOMPARE(part.write(before), qint64(before.size()));
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(TestSupport::testRoot()).constData(), IN_MODIFY) >= 0);

    const int id = startDownload(m_server->url("/held.bin"), path);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/held.bin")) > 0, kTimeout);
    bool partChanged = false;
    alignas(inotify_event) char events[64 * 1024];
    for (ssize_t got; (got = ::read(watch, events, sizeof(events))) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            partChanged = partChanged || (event->len > 0 && qstrcmp(event->name, "held.bin.part") == 0);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    const qint64 sizeAtRequest = QFileInfo(path + ".part").size();
    cancelDownoad(id);
    QTRY_VERIFY_WITH_TIMEOUT(cancelReported(id), kTimeout);
    QCOMPARE(sizeAtRequest, qint64(0));
    QCOMPARE(partChanged, !before.isEmpty());
}

void TestFileDownloads::smallFileDoneRightAfterItsLastByte()
{
    // Pictures, thumbnails and subtitles are small: their done must not wait for anything once the last byte is in.
    // The transfer's wait for its connections is made three times as long as the test waits for a done: a done that
    // waited it out never comes in time, however fast or busy the machine.
    constexpr int kPollMs = 3 * kTimeout;
    QVERIFY(brelvoxSetTuning("poll-ms", kPollMs));
    const auto restore = qScopeGuard([] { brelvoxSetTuning("poll-ms", 100); });
    m_server->route(QStringLiteral("/picture.jpg"), HttpResponse::pattern(27 * 1024));
    for (int i = 0; i < 3; ++i) {
        const QString path = savePath(QStringLiteral("picture%1.jpg").arg(i));
        const int id = startDownload(m_server->url("/picture.jpg"), path, false, 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
        QCOMPARE(compareWithPattern(path, 27 * 1024), QString());
    }
}

QTEST_GUILESS_MAIN(TestFileDownloads)
#include "TestFileDownloads.moc"
