/*
 * Checks the MP3 tagging helpers against real ffmpeg and ffprobe runs: the argument lists they
 * build, tags and a cover written into a generated file and read back, the cover fetch through the
 * picture cache, and failures that must leave the input as it was. Cover pictures come from a
 * loopback server whose event loop runs on a second thread, because the download blocks the test's
 * thread. The last two slots check how run_ffmpeg starts its child process. The test binary
 * relaunches itself with kFfmpegOnly set, and a script found first on PATH answers as ffmpeg so
 * its pid and open descriptors can be seen.
 */
#include "config/StoragePath.h"
#include "engine/AudioTags.h"
#include "support/HttpTestServer.h"
#include "support/KnownProcess.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

using TestSupport::HttpResponse;

namespace
{
// The picture download blocks the test's thread, so the loopback server answers from a thread of its own. Routes
// are set before start(); counts are read on the server's thread.
class ThreadedServer
{
public:
    // The thread is started first, so the server moved onto it in start() is served at once.
    ThreadedServer() { m_thread.start(); }
    ~ThreadedServer()
    {
        // The thread's loop is stopped and joined before the members are destroyed, so nothing is
        // still serving on it when the server goes.
        m_thread.quit();
        m_thread.wait();
    }
    ThreadedServer(const ThreadedServer &) = delete;
    ThreadedServer &operator=(const ThreadedServer &) = delete;

    void route(const QString &path, const HttpResponse &response) { m_server.route(path, response); }
    // Listening begins on the calling thread. Only then is the server moved to the worker thread,
    // whose loop answers while the test blocks in a download.
    bool start()
    {
        const bool started = m_server.start();
        m_server.moveToThread(&m_thread);
        return started;
    }
    QUrl url(const QString &path) const { return m_server.url(path); }
    // Runs the count on the server's thread and blocks until it returns, because the server now
    // belongs to that thread. It must not be called from that thread, and -1 means the call never
    // ran.
    int requestCount(const QString &path)
    {
        int count = -1;
        QMetaObject::invokeMethod(
            &m_server, [this, &path, &count] { count = m_server.requestCount(path); }, Qt::BlockingQueuedConnection);
        return count;
    }

private:
    TestSupport::HttpTestServer m_server;
    QThread m_thread;
};

// Set for a process of this test that only runs ffmpeg (a stand-in that holds on) until the test kills it.
constexpr char kFfmpegOnly[] = "KORVANE_TEST_FFMPEG_ONLY";

// Runs in the relaunched child: it joins the parent's test environment instead of making a new
// one, then blocks in run_ffmpeg while the script keeps it busy with a long sleep.
[[noreturn]] void runFfmpegOnly()
{
    TestSupport::joinTestEnvironment();
    // Static because QCoreApplication keeps references to argc and argv, which must outlive it.
    static int argc = 1;
    static char name[] = "ffmpeg-only";
    static char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QString failure;
    run_ffmpeg({QStringLiteral("-version")}, 150000, &failure, nullptr);
    std::_Exit(1); // killed long before
}

// The stand-in running under that id, once it has become "sleep".
TestSupport::KnownProcess runningStandIn(qint64 pid)
{
    // The command line is read from procfs. A default KnownProcess, which is invalid, comes back
    // until that command line starts with sleep, that is, until the script has exec'd; the
    // caller's QTRY loop keeps asking.
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const TestSupport::KnownProcess process = TestSupport::KnownProcess::runningAs(pid);
    if (!command.open(QIODevice::ReadOnly) || !command.readAll().startsWith("sleep")) {
        return {};
    }
    return process;
}
} // namespace

class TestAudioTags : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        // Checked before initTestEnvironment: in the relaunched child, runFfmpegOnly never
        // returns, so no second test environment is set up.
        if (qEnvironmentVariableIsSet(kFfmpegOnly)) {
            runFfmpegOnly();
        }
        TestSupport::initTestEnvironment();
    }

private slots:
    void initTestCase();
    void argumentsWithoutTagsOrCover();
    void argumentsWithEverything();
    void writesTagsAndCover();
    void keepsOriginalWhenFfmpegFails();
    void missingInputFails();
    void downloadImage();
    void ffmpegEndsWithTheProgram();
    void ffmpegTakesNoDescriptors();

private:
    QString makeMp3(const QString &name);
    QJsonObject probe(const QString &file);
    QByteArray pngBytes();

    // Shared by every slot. The directory listings below count on writesTagsAndCover running
    // before keepsOriginalWhenFfmpegFails adds its file.
    QTemporaryDir m_dir;
};

void TestAudioTags::initTestCase()
{
    if (ffmpeg_program().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty()) {
        // QFAIL here fails the whole run rather than leaving individual slots to stumble over the
        // missing tools.
        QFAIL("ffmpeg and ffprobe must be installed (scripts/setup installs them)");
    }
}

QString TestAudioTags::makeMp3(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QProcess ffmpeg;
    // One second of a 440 Hz sine from ffmpeg's lavfi source, encoded as MP3 and overwriting any
    // earlier file of that name.
    ffmpeg.start(ffmpeg_program(),
        {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=1"),
            QStringLiteral("-c:a"),
            QStringLiteral("libmp3lame"),
            QStringLiteral("-y"),
            path});
    // On a timeout or a non-zero exit, the error output is logged and an empty path is returned,
    // which callers check.
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
        qWarning() << ffmpeg.readAllStandardError();
        return QString();
    }
    return path;
}

QJsonObject TestAudioTags::probe(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_format"),
            QStringLiteral("-show_streams"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            file});
    // A timeout or failure leaves no output, and fromJson of nothing gives an empty object, so the
    // callers' checks fail on missing keys.
    ffprobe.waitForFinished(30000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QByteArray TestAudioTags::pngBytes()
{
    // 600 by 600 is larger than the 300 by 150 bound checked in writesTagsAndCover, so a passing
    // check there shows the cover was scaled.
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TestAudioTags::argumentsWithoutTagsOrCover()
{
    // With every optional value empty, there is one input: the audio is copied, ID3v2.3 is written
    // and overwrite is forced, with no mapping or metadata.
    QCOMPARE(mp3_metadata_arguments("in.mp3", QString(), QString(), QString(), QString(), QString(), "out.mp3"),
        QStringList({"-i", "in.mp3", "-c:a", "copy", "-id3v2_version", "3", "-y", "out.mp3"}));
}

void TestAudioTags::argumentsWithEverything()
{
    // A cover adds a second input and maps both streams. The empty fifth value adds no -metadata
    // entry, and the title's quotes are kept as they are.
    QCOMPARE(mp3_metadata_arguments("in.mp3", "c.jpg", "T \"q\"", "A", QString(), "3", "out.mp3"),
        QStringList({"-i",
            "in.mp3",
            "-i",
            "c.jpg",
            "-map",
            "0",
            "-map",
            "1",
            "-c:v",
            "copy",
            "-c:a",
            "copy",
            "-metadata",
            "title=T \"q\"",
            "-metadata",
            "artist=A",
            "-metadata",
            "track=3",
            "-id3v2_version",
            "3",
            "-metadata:s:v",
            "title=Album cover",
            "-metadata:s:v",
            "comment=Cover (front)",
            "-y",
            "out.mp3"}));
}

void TestAudioTags::writesTagsAndCover()
{
    ThreadedServer server;
    server.route("/cover.png", HttpResponse::text(pngBytes(), "image/png"));
    QVERIFY(server.start());

    const QString file = makeMp3(QStringLiteral("song.mp3"));
    QVERIFY(!file.isEmpty());
    // Accented letters, both kinds of quote, an ampersand and CJK characters check that the title
    // reaches the file intact.
    const QString title = QStringLiteral("Caf\u00e9 \"Live\" & 'more' \u4e2d\u6587");
    QCOMPARE(set_mp3_metadata(file,
                 server.url("/cover.png").toString(),
                 title,
                 QStringLiteral("The Band"),
                 QStringLiteral("Best Of"),
                 QStringLiteral("7"),
                 true),
        0);
    QCOMPARE(server.requestCount("/cover.png"), 1);

    const QJsonObject info = probe(file);
    const QJsonObject tags = info.value("format").toObject().value("tags").toObject();
    QCOMPARE(tags.value("title").toString(), title);
    QCOMPARE(tags.value("artist").toString(), QStringLiteral("The Band"));
    QCOMPARE(tags.value("album").toString(), QStringLiteral("Best Of"));
    QCOMPARE(tags.value("track").toString(), QStringLiteral("7"));
    bool hasCover = false;
    for (const QJsonValue stream : info.value("streams").toArray()) {
        const QJsonObject object = stream.toObject();
        if (object.value("codec_type").toString() == QLatin1String("video")) {
            hasCover = true;
            // The PNG served comes out as an MJPEG picture stream within 300 by 150, so it is
            // converted and scaled before being attached.
            QCOMPARE(object.value("codec_name").toString(), QStringLiteral("mjpeg"));
            QVERIFY(object.value("width").toInt() <= 300);
            QVERIFY(object.value("height").toInt() <= 150);
        }
    }
    QVERIFY(hasCover);
    // No temporary copy is left beside the file.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"song.mp3"});

    // A cover already in the picture cache is not fetched again.
    QFile cached(StoragePath::urlSnapshotPath(server.url("/cover.png").toString()));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    cached.write(pngBytes());
    cached.close();
    QCOMPARE(
        set_mp3_metadata(file, server.url("/cover.png").toString(), "Again", QString(), QString(), QString(), true), 0);
    QCOMPARE(server.requestCount("/cover.png"), 1);
    QCOMPARE(probe(file).value("format").toObject().value("tags").toObject().value("title").toString(),
        QStringLiteral("Again"));
}

void TestAudioTags::keepsOriginalWhenFfmpegFails()
{
    const QString file = m_dir.filePath(QStringLiteral("broken.mp3"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // 4096 bytes of x are no MP3, so ffmpeg fails. -1 comes back, and the file must still hold the
    // same bytes.
    const QByteArray garbage(4096, 'x');
    out.write(garbage);
    out.close();
    QCOMPARE(set_mp3_metadata(file, QString(), "Title", QString(), QString(), QString(), true), -1);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), garbage);
    // Neither a leftover copy with the name in it nor any hidden file may remain.
    QCOMPARE(QDir(m_dir.path()).entryList({"*broken*", ".*"}, QDir::Files | QDir::Hidden), QStringList{"broken.mp3"});
}

void TestAudioTags::missingInputFails()
{
    QCOMPARE(set_mp3_metadata(m_dir.filePath("none.mp3"), QString(), "T", QString(), QString(), QString(), true), -1);
}

void TestAudioTags::downloadImage()
{
    ThreadedServer server;
    server.route("/pic.jpg", HttpResponse::text("JPEGDATA", "image/jpeg"));
    server.route("/empty.png", HttpResponse::text(QByteArray(), "image/png"));
    server.route("/odd", HttpResponse::text("DATA", "image/png"));
    QVERIFY(server.start());
    // Any URL makes the cache folder exist before the first download is saved into it.
    StoragePath::urlSnapshotPath(QStringLiteral("make the folder"));

    QString path = QStringLiteral("unchanged");
    // The query is not part of the suffix: the saved name still ends in .jpg.
    QVERIFY(download_image_sync(server.url("/pic.jpg?size=1").toString(), path));
    QVERIFY(path.endsWith(QStringLiteral(".jpg")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("JPEGDATA"));

    path = QStringLiteral("unchanged");
    // An empty body, a path with no route, a file URL and text that is no URL all fail, and none
    // of them touches the path passed in.
    QVERIFY(!download_image_sync(server.url("/empty.png").toString(), path));
    QVERIFY(!download_image_sync(server.url("/missing.png").toString(), path));
    QVERIFY(!download_image_sync(QStringLiteral("file:///etc/passwd"), path));
    QVERIFY(!download_image_sync(QStringLiteral("not a url"), path));
    QCOMPARE(path, QStringLiteral("unchanged"));

    // A suffix that tries to leave the folder is cut to its letters.
    QVERIFY(download_image_sync(server.url("/odd").toString(), path));
    QVERIFY(!QFileInfo(path).fileName().contains(QLatin1Char('/')));
}

void TestAudioTags::ffmpegEndsWithTheProgram()
{
    // The program, in a process of its own, runs an ffmpeg that holds on; the program is killed (as a crash or
    // "kill -9" would end it): ffmpeg ends with it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pidFile = folder.filePath(QStringLiteral("ffmpeg.pid"));
    QFile standIn(folder.filePath(QStringLiteral("ffmpeg")));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script writes its pid to a .part file and renames it, so the pid file appears complete
    // in one step. It then execs sleep, which keeps the same pid.
    standIn.write("#!/bin/sh\necho $$ > \"$FAKE_FFMPEG_PID_FILE.part\"\nmv \"$FAKE_FFMPEG_PID_FILE.part\" "
                  "\"$FAKE_FFMPEG_PID_FILE\"\nexec sleep 120\n");
    standIn.close();
    QVERIFY(standIn.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The flag turns the relaunched binary into the ffmpeg-only program, and the folder goes first
    // on PATH so a lookup there finds the script before any installed ffmpeg.
    environment.insert(QLatin1String(kFfmpegOnly), QStringLiteral("1"));
    environment.insert(QStringLiteral("FAKE_FFMPEG_PID_FILE"), pidFile);
    environment.insert(
        QStringLiteral("PATH"), folder.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(program.waitForStarted(30000), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 60000); // ffmpeg has started
    QFile named(pidFile);
    QVERIFY(named.open(QIODevice::ReadOnly));
    const qint64 ffmpegId = named.readAll().trimmed().toLongLong();
    TestSupport::KnownProcess ffmpeg;
    // Waiting for sleep makes sure the id read belongs to the process that must end.
    QTRY_VERIFY_WITH_TIMEOUT((ffmpeg = runningStandIn(ffmpegId)).isValid(), 30000); // it became "sleep"
    // Kills that process on every exit from the slot, so a failed check leaves no sleep running.
    const auto endStandIn = qScopeGuard([ffmpeg] { ffmpeg.killIfRunning(); });

    // SIGKILL cannot be caught, so the program runs none of its own cleanup; ffmpeg has to end
    // without it.
    QCOMPARE(::kill(pid_t(program.processId()), SIGKILL), 0);
    QVERIFY(program.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!ffmpeg.runs(), 20000);
}

void TestAudioTags::ffmpegTakesNoDescriptors()
{
    // The application holds files and sockets (the browser's) opened without close-on-exec; the ffmpeg it runs
    // gets none of them.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString held = folder.filePath(QStringLiteral("held-by-the-application"));
    // Opened without O_CLOEXEC, and the socket pair below without SOCK_CLOEXEC, so an exec would
    // pass both on unless the launch closes them.
    const int file = ::open(QFile::encodeName(held).constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(file >= 0);
    int sockets[2] = {-1, -1};
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const auto closeHeld = qScopeGuard([file, sockets] {
        ::close(file);
        ::close(sockets[0]);
        ::close(sockets[1]);
    });
    QFile standIn(folder.filePath(QStringLiteral("ffmpeg")));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script lists its own open descriptors into a file named after itself, with .list added.
    standIn.write("#!/bin/sh\nls -l /proc/$$/fd/ > \"$0.list\"\n");
    standIn.close();
    QVERIFY(standIn.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + path);
    // PATH is changed in this process so run_ffmpeg finds the script, and it is put back on every
    // exit.
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });

    QString failure;
    QVERIFY2(run_ffmpeg({QStringLiteral("-version")}, 60000, &failure, nullptr), qPrintable(failure));
    QFile listed(standIn.fileName() + QStringLiteral(".list"));
    QVERIFY(listed.open(QIODevice::ReadOnly));
    const QByteArray descriptors = listed.readAll();
    // QFile::symLinkTarget returns the socket's link as a path, so only the text after its last
    // slash, the socket's name, is looked for in the listing.
    const QByteArray socket = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(sockets[1])).toUtf8();
    QVERIFY2(!socket.isEmpty(), "the socket's name is known");
    QVERIFY2(!descriptors.contains(QFile::encodeName(held))
            && !descriptors.contains(socket.mid(socket.lastIndexOf('/') + 1)),
        descriptors.constData());
}

QTEST_MAIN(TestAudioTags)
#include "TestAudioTags.moc"
