// Site pages, lists and searches read by the extractor program: a fake program of ours with fixed answers drives
// the mapping to the answer texts, how the program is called, paging, and its failures; the real program (when
// installed) reads a loopback page.

#include "extractor/ExtractorMapper.h"
#include "extractor/ExtractorProgram.h"
#include "support/BrelvoxRecorder.h"
#include "support/KnownProcess.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <brelvox.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;

namespace
{

// Set for a process of this test that only runs the engine on a page the extractor program holds on to, until
// the test kills it; the value is the page.
constexpr char kEngineOnly[] = "BRELVOX_TEST_ENGINE_ONLY";

[[noreturn]] void runEngineOnly()
{
    TestSupport::joinTestEnvironment();
    // Descriptors of the host's own, as the browser's files and sockets are, opened the way a library may open
    // them: without close-on-exec.
    const int file = ::open("/dev/null", O_RDONLY);
    int sockets[2] = {-1, -1};
    const int paired = ::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets);
    Q_UNUSED(file)
    Q_UNUSED(paired)
    search(qgetenv(kEngineOnly).constData(), "");
    // Killed long before; a test that went wrong leaves nothing behind.
    std::this_thread::sleep_for(std::chrono::seconds(150));
    std::_Exit(1);
}

// The fake extractor program running under that id, if that is what runs there.
TestSupport::KnownProcess fakeExtractor(qint64 pid)
{
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const TestSupport::KnownProcess process = TestSupport::KnownProcess::runningAs(pid);
    if (!command.open(QIODevice::ReadOnly) || !command.readAll().contains("fake-extractor")) {
        return {};
    }
    return process;
}

} // namespace

class TestExtractorProgram : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(kEngineOnly)) {
            runEngineOnly();
        }
        TestSupport::initTestEnvironment();
    }

private slots:
    void initTestCase();
    void init();
    void pageParse();
    void listInTwoPages();
    void keywordSearch();
    void failures_data();
    void failures();
    void programEndsWithTheEngine();
    void helpersTakeNothingAndEndWithTheRun_data();
    void helpersTakeNothingAndEndWithTheRun();
    void clearedBatchParseIsNotAnswered();
    void noExtractor_data();
    void noExtractor();
    void realProgramReadsLoopbackPage();
    void pageWithoutMediaStaysWithout_data();
    void pageWithoutMediaStaysWithout();

private:
    QJsonObject answer(int callId, EngineEvent::Kind kind);
    QList<QStringList> calls() const;

    QTemporaryDir m_dir;
    QString m_log;
};

void TestExtractorProgram::initTestCase()
{
    BrelvoxRecorder::instance();
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("calls.log"));
    qputenv("FAKE_EXTRACTOR_LOG", m_log.toUtf8());
}

void TestExtractorProgram::init()
{
    qputenv(brelvox::ExtractorProgram::kSettingName, QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    QFile::remove(m_log);
}

QJsonObject TestExtractorProgram::answer(int callId, EngineEvent::Kind kind)
{
    [&] { QTRY_VERIFY_WITH_TIMEOUT(BrelvoxRecorder::instance().has(callId, kind), 30000); }();
    const EngineEvent event = BrelvoxRecorder::instance().last(callId, kind);
    return QJsonDocument::fromJson(event.text.toUtf8()).object();
}

QList<QStringList> TestExtractorProgram::calls() const
{
    QList<QStringList> result;
    QFile file(m_log);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty()) {
                QStringList arguments;
                for (const QJsonValue &value : QJsonDocument::fromJson(line).array()) {
                    arguments << value.toString();
                }
                result << arguments;
            }
        }
    }
    return result;
}

void TestExtractorProgram::pageParse()
{
    const QString url = QStringLiteral("https://www.youtube.com/watch?v=video");
    const int callId = parseUtubedlUrl(url.toUtf8().constData(), "SID=secret-value; PREF=x");
    const QJsonObject result = answer(callId, EngineEvent::ParseUtubedlUrl);
    QCOMPARE(result.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    const QJsonObject data = result.value("data").toObject();
    QCOMPARE(data.value("info").toObject().value("title").toString(), QStringLiteral("A fake video"));
    QCOMPARE(data.value("info").toObject().value("duration").toString(), QStringLiteral("02:05"));
    QCOMPARE(data.value("info").toObject().value("publishedAt").toString(), QStringLiteral("2024-01-02"));

    const QJsonArray videos = data.value("videos").toArray();
    QCOMPARE(videos.size(), 3);
    const QJsonObject best = videos.at(0).toObject();
    QCOMPARE(best.value("formatNote").toString(), QStringLiteral("1080p"));
    QCOMPARE(best.value("hd").toBool(), true);
    QCOMPARE(best.value("audio_exist").toBool(), false);
    QCOMPARE(best.value("orgin_audio_url").toString(), QStringLiteral("https://media.example/audio.m4a"));
    QCOMPARE(videos.at(1).toObject().value("ext").toString(), QStringLiteral("m3u8"));
    QCOMPARE(videos.at(2).toObject().value("fileSize").toString(), QStringLiteral("1.0 MB"));
    const QJsonArray audios = data.value("audios").toArray();
    QCOMPARE(audios.size(), 1);
    QCOMPARE(audios.at(0).toObject().value("format_note").toString(), QStringLiteral("English original"));
    QCOMPARE(audios.at(0).toObject().value("formatNote").toString(), QStringLiteral("129k"));
    const QJsonArray subtitles = data.value("subtitles").toArray();
    QCOMPARE(subtitles.size(), 1);
    QCOMPARE(subtitles.at(0).toObject().value("url").toString(), QStringLiteral("https://media.example/de.vtt"));

    // The address comes last, after "--"; the cookies travel in a file, never on the command line.
    const QList<QStringList> made = calls();
    QCOMPARE(made.size(), 1);
    const QStringList arguments = made.first();
    QCOMPARE(arguments.mid(arguments.size() - 2), QStringList({"--", url}));
    QVERIFY(arguments.contains(QStringLiteral("--cookies")));
    QVERIFY(!arguments.join(' ').contains(QStringLiteral("secret-value")));
}

void TestExtractorProgram::listInTwoPages()
{
    const int first = search("https://www.youtube.com/playlist?list=PL1", "");
    const QJsonObject page1 = answer(first, EngineEvent::SearchResult);
    QCOMPARE(page1.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    const QJsonObject data1 = page1.value("data").toObject();
    QCOMPARE(data1.value("type").toString(), QStringLiteral("playlist"));
    QCOMPARE(data1.value("header").toObject().value("title").toString(), QStringLiteral("Fake list"));
    QCOMPARE(data1.value("header").toObject().value("videoCount").toString(), QStringLiteral("25"));
    QCOMPARE(data1.value("items").toArray().size(), 20);
    const QJsonObject item = data1.value("items").toArray().first().toObject();
    QCOMPARE(item.value("url").toString(), QStringLiteral("https://www.youtube.com/watch?v=list1"));
    QCOMPARE(item.value("duration").toString(), QStringLiteral("01:01"));
    QCOMPARE(item.value("thumbnail").toString(), QStringLiteral("https://i.example/list1.jpg"));
    QVERIFY(data1.value("is_next_page").toBool());
    const QString next = data1.value("next_page").toString();
    QVERIFY(!next.isEmpty());

    const int second = search(next.toUtf8().constData(), "");
    const QJsonObject data2 = answer(second, EngineEvent::SearchResult).value("data").toObject();
    QCOMPARE(data2.value("items").toArray().size(), 5);
    QCOMPARE(
        data2.value("items").toArray().first().toObject().value("title").toString(), QStringLiteral("list entry 21"));
    QVERIFY(!data2.value("is_next_page").toBool());

    const QList<QStringList> made = calls();
    QCOMPARE(made.size(), 2);
    QVERIFY(made.at(0).join(' ').contains(QStringLiteral("--playlist-items 1-20")));
    QVERIFY(made.at(1).join(' ').contains(QStringLiteral("--playlist-items 21-40")));
    QCOMPARE(made.at(1).last(), QStringLiteral("https://www.youtube.com/playlist?list=PL1"));
}

void TestExtractorProgram::keywordSearch()
{
    const int callId = search("https://www.youtube.com/results?search_query=cats+%26+dogs&type=All", "");
    const QJsonObject data = answer(callId, EngineEvent::SearchResult).value("data").toObject();
    QCOMPARE(data.value("items").toArray().size(), 20);
    QVERIFY(!data.contains("type")); // an ordinary result page
    QVERIFY(data.value("is_next_page").toBool());
    QCOMPARE(calls().value(0).last(), QStringLiteral("ytsearch20:cats & dogs"));
}

void TestExtractorProgram::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("redirect");
    QTest::newRow("login needed") << "https://www.youtube.com/playlist?list=login"
                                  << "10003"
                                  << "https://accounts.google.com/ServiceLogin?service=youtube";
    QTest::newRow("truncated json") << "https://www.youtube.com/playlist?list=truncated"
                                    << "20004"
                                    << "";
    QTest::newRow("unsupported") << "https://www.youtube.com/@nobody"
                                 << "20006"
                                 << "";
    // Network failures by their cause, in libcurl's numbering, which the program's status texts name.
    QTest::newRow("connection refused") << "https://www.youtube.com/playlist?list=refused"
                                        << "7"
                                        << "";
    QTest::newRow("unknown host") << "https://www.youtube.com/playlist?list=resolve"
                                  << "6"
                                  << "";
    // A program that takes memory without end is stopped by its limit.
    QTest::newRow("runs out of memory") << "https://www.youtube.com/playlist?list=allocate"
                                        << "20004"
                                        << "";
    // A search that failed says so by its exit, whatever list it printed before.
    QTest::newRow("keyword search without network") << "https://www.youtube.com/results?search_query=no+network"
                                                    << "6"
                                                    << "";
}

void TestExtractorProgram::failures()
{
    QFETCH(QString, url);
    QFETCH(QString, error);
    QFETCH(QString, redirect);
    const int callId = search(url.toUtf8().constData(), "");
    const QJsonObject code = answer(callId, EngineEvent::SearchResult).value("code").toObject();
    QCOMPARE(code.value("error").toString(), error);
    QCOMPARE(code.value("redirect_url").toString(), redirect);
}

void TestExtractorProgram::programEndsWithTheEngine()
{
    // The engine, in a process of its own, runs the program on a page it holds on to; the engine is killed
    // (as a crash or "kill -9" would end it): the program ends with it.
    const QString pidFile = m_dir.filePath(QStringLiteral("holding.pid"));
    QProcess engine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kEngineOnly), QStringLiteral("https://www.youtube.com/playlist?list=hold-on"));
    environment.insert(QStringLiteral("FAKE_EXTRACTOR_PID_FILE"), pidFile);
    engine.setProcessEnvironment(environment);
    engine.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(engine.waitForStarted(30000), qPrintable(engine.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 60000); // the program has started
    QFile named(pidFile);
    QVERIFY(named.open(QIODevice::ReadOnly));
    const TestSupport::KnownProcess program = fakeExtractor(named.readAll().trimmed().toLongLong());
    QVERIFY(program.isValid());
    const auto endProgram = qScopeGuard([program] { program.killIfRunning(); });

    QCOMPARE(::kill(pid_t(engine.processId()), SIGKILL), 0);
    QVERIFY(engine.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!program.runs(), 20000);
}

void TestExtractorProgram::helpersTakeNothingAndEndWithTheRun_data()
{
    // What is killed (as a crash, a "kill -9" or a user's kill would end it): the process that runs the engine, or
    // one of what the engine put between itself and the program, counted up from the program.
    QTest::addColumn<int>("generation");
    QTest::newRow("the engine's process") << 0;
    QTest::newRow("the program's parent") << 1;
    QTest::newRow("the parent's parent") << 2;
}

void TestExtractorProgram::helpersTakeNothingAndEndWithTheRun()
{
    // The engine, in a process of its own that holds descriptors of its own, runs a program that starts helpers
    // which leave its process group (a new session, a new group, a new session whose parent is gone) and holds on.
    QFETCH(int, generation);
    const QString pidFile = m_dir.filePath(QStringLiteral("left.json"));
    QFile::remove(pidFile);
    QProcess engine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kEngineOnly), QStringLiteral("https://www.youtube.com/playlist?list=leave-group"));
    environment.insert(QStringLiteral("FAKE_EXTRACTOR_PID_FILE"), pidFile);
    engine.setProcessEnvironment(environment);
    engine.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(engine.waitForStarted(30000), qPrintable(engine.errorString()));
    const auto endEngine = qScopeGuard([&engine] {
        engine.kill();
        engine.waitForFinished(30000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 60000); // the program and its helpers have started
    QFile named(pidFile);
    QVERIFY(named.open(QIODevice::ReadOnly));
    const QJsonObject left = QJsonDocument::fromJson(named.readAll()).object();
    QList<TestSupport::KnownProcess> started{
        TestSupport::KnownProcess::runningAs(qint64(left.value("program").toDouble()))};
    for (const QJsonValue &helper : left.value("helpers").toArray()) {
        started << TestSupport::KnownProcess::runningAs(qint64(helper.toDouble()));
    }
    const auto endLeft = qScopeGuard([started] { TestSupport::killIfRunning(started); });
    QCOMPARE(started.size(), 4);
    for (const TestSupport::KnownProcess &process : started) {
        QVERIFY(process.isValid());
    }
    QStringList given;
    for (const QJsonValue &descriptor : left.value("given").toArray()) {
        given << descriptor.toString();
    }
    QVERIFY2(given.isEmpty(), qPrintable("the program holds the engine's " + given.join(", ")));

    qint64 target = engine.processId();
    if (generation > 0) {
        target = started.first().pid;
        for (int i = 0; i < generation; ++i) {
            target = TestSupport::readProcessStat(target).parent;
        }
        QVERIFY2(target != engine.processId() && target != QCoreApplication::applicationPid() && target > 1,
            "the program runs under a guard of the engine's");
    }
    QCOMPARE(::kill(pid_t(target), SIGKILL), 0);
    if (generation == 0) {
        QVERIFY(engine.waitForFinished(30000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(TestSupport::stillRunning(started), QString(), 20000);
}

void TestExtractorProgram::clearedBatchParseIsNotAnswered()
{
    const QByteArray text = "https://www.youtube.com/watch?v=video\"quality*720\"type*video\"subtitleLan*de\"param*7";
    const int dropped = requestFromRemoteWwebServer(text.constData(), "");
    clearBatchParse();
    const int kept = requestFromRemoteWwebServer(text.constData(), "");
    const QJsonObject request = answer(kept, EngineEvent::RequestFromRemoteWwebServer);
    QCOMPARE(request.value("param").toString(), QStringLiteral("7"));
    QCOMPARE(request.value("subtitles").toString(), QStringLiteral("https://media.example/de.vtt"));
    QCOMPARE(request.value("downloadInfo").toObject().value("bit").toInt(), 2);
    QCOMPARE(request.value("downloadInfo").toObject().value("video").toObject().value("link").toString(),
        QStringLiteral("https://media.example/720.m3u8"));
    QTRY_COMPARE(calls().size(), 2);
    QVERIFY(!BrelvoxRecorder::instance().has(dropped, EngineEvent::RequestFromRemoteWwebServer));
}

void TestExtractorProgram::noExtractor_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::newRow("switched off") << QByteArray("");
    QTest::newRow("missing program") << QByteArray("/nonexistent/extractor");
}

void TestExtractorProgram::noExtractor()
{
    QFETCH(QByteArray, setting);
    qputenv(brelvox::ExtractorProgram::kSettingName, setting);
    for (const char *url :
        {"https://www.youtube.com/results?search_query=cats&type=All", "https://www.youtube.com/playlist?list=PL1"}) {
        const int callId = search(url, "");
        QCOMPARE(answer(callId, EngineEvent::SearchResult).value("code").toObject().value("error").toString(),
            QStringLiteral("20003"));
    }
}

void TestExtractorProgram::realProgramReadsLoopbackPage()
{
    qunsetenv(brelvox::ExtractorProgram::kSettingName);
    REQUIRE_PREREQUISITE(TestSupport::programAvailable(QStringLiteral("yt-dlp")), QStringLiteral("yt-dlp"));
    // The site answers from this thread's event loop while the program runs on a thread of its own (the server stays
    // on the thread that made it: nothing of it crosses threads).
    TestSupport::HttpTestServer server;
    server.route(QStringLiteral("/clip.mp4"), TestSupport::HttpResponse::text(QByteArray(4096, 'x'), "video/mp4"));
    server.route(QStringLiteral("/page.html"),
        TestSupport::HttpResponse::text("<html><head><title>Loopback page</title></head><body>"
                                        "<video src=\"/clip.mp4\"></video></body></html>",
            "text/html"));
    QVERIFY(server.start());

    brelvox::ExtractorRequest request;
    request.url = server.url(QStringLiteral("/page.html")).toString();
    request.timeoutMs = 60000;
    brelvox::ExtractorResult result;
    std::atomic<bool> ran{false};
    std::thread runner([&] {
        result = brelvox::ExtractorProgram::run(request);
        ran = true;
    });
    // The run ends by its own limit at the latest.
    const auto joinRunner = qScopeGuard([&] {
        if (runner.joinable()) {
            runner.join();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(ran, 2 * request.timeoutMs);
    runner.join();
    QVERIFY2(result.ok, qPrintable(result.message));
    const brelvox::MediaInfo info = brelvox::ExtractorMapper::mediaInfo(result.json, request.url);
    QVERIFY(info.hasMedia());
    QCOMPARE(info.options.first().url, server.url(QStringLiteral("/clip.mp4")).toString());
}

void TestExtractorProgram::pageWithoutMediaStaysWithout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("plain text served as a page")
        << QStringLiteral("/plain-page.html") << QByteArray("just some words, no media here\n")
        << QByteArray("text/html");
    QTest::newRow("playlist that names itself")
        << QStringLiteral("/self-playlist.m3u8")
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1,RESOLUTION=2x2\nself-playlist.m3u8\n")
        << QByteArray("application/vnd.apple.mpegurl");
}

void TestExtractorProgram::pageWithoutMediaStaysWithout()
{
    // The page reader finds no media; the program, asked next, guesses that the page itself is the media. That
    // guess is no media either.
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, type);
    TestSupport::HttpTestServer server;
    server.route(path, TestSupport::HttpResponse::text(body, type));
    QVERIFY(server.start());

    const int id = parseUtubedlUrl(server.url(path).toString().toUtf8().constData(), "");
    const QJsonObject result = answer(id, EngineEvent::ParseUtubedlUrl);
    QCOMPARE(result.value("code").toObject().value("error").toString(), QStringLiteral("20001"));
    QCOMPARE(calls().size(), 1); // the program was asked
}

QTEST_GUILESS_MAIN(TestExtractorProgram)
#include "TestExtractorProgram.moc"
