// How downloads end, through the engine's C interface against the loopback server: whatever stops a download (an
// HTTP error, a refused connection, a TLS failure, a full disk, a cancel), the application hears exactly one final
// report, done or failed with its code.
//
// A full disk leaves no partial file under the final name: what was fetched stays in the part file with its
// range map, and a resume carries on from there. A stream keeps only whole pieces, and nothing half joined.
//
// The full disk is a real one: a small tmpfs mounted in a mount namespace of the test process's own (made before
// any thread starts). Where the system allows no such namespace, the cases that need it are skipped.

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/Prerequisites.h"
#include "support/RefusingPort.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <brelvox.h>
#include <brelvox_tuning.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

constexpr int kTimeout = 20000;
constexpr qint64 kSmallDiskBytes = 1024 * 1024;

QString g_smallDisk; // the tmpfs folder, empty when none could be mounted

BrelvoxRecorder &recorder()
{
    return BrelvoxRecorder::instance();
}

int startDownload(const QUrl &url, const QString &path, bool highSpeed = false)
{
    QByteArray pathBytes = QFile::encodeName(path);
    return downloadFile(url.toString().toUtf8().constData(), pathBytes.data(), highSpeed, BRELVOX_KIND_VIDEO, 0, "");
}

QList<EngineEvent> failedStates(int id)
{
    QList<EngineEvent> failed;
    for (const EngineEvent &event : recorder().events(id, EngineEvent::OperateState)) {
        if (event.code == BRELVOX_STATE_FAILED) {
            failed.append(event);
        }
    }
    return failed;
}

int finalReports(int id)
{
    return recorder().count(id, EngineEvent::Done) + failedStates(id).size();
}

// Reports are delivered in the order they were posted: once an answer asked for now has come, whatever the
// engine had posted before has come too.
bool drainCallbacks()
{
    const int id = associateHistory();
    return QTest::qWaitFor([id] { return recorder().has(id, EngineEvent::AssociateHistory); }, kTimeout);
}

} // namespace

class TestDownloadEnds : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("small-disk"));
        if (TestSupport::mountSmallDisk(folder, kSmallDiskBytes)) {
            g_smallDisk = folder;
        }
        // One case checks what a failure on a full disk logs.
        TestSupport::enableEngineLog();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneFinalReport_data();
    void oneFinalReport();
    void diskFullKeepsDataForResume();
    void streamDiskFull_data();
    void streamDiskFull();

    void cleanupTestCase();

private:
    HttpTestServer *m_server = nullptr;
};

void TestDownloadEnds::initTestCase()
{
    recorder();
    QVERIFY(brelvoxSetTuning("retry-delay-ms", 20));
    // No case here stalls on purpose, so the engine's own stall time stays: a short one would also cut off a slow
    // TLS set-up or a server starved of time on a busy machine, and end the download as a stall instead of as the
    // failure the case is about.
    QVERIFY(brelvoxSetTuning("min-split-bytes", 256 * 1024));
    QVERIFY(brelvoxSetTuning("connections", 4));
    QVERIFY(brelvoxSetTuning("retries", 2));
    setDownloadTask(6);
}

void TestDownloadEnds::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->start());
}

void TestDownloadEnds::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

void TestDownloadEnds::oneFinalReport_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("beginCode"); // the first begin report's code
    QTest::addColumn<int>("failCode"); // the code of the final failed state; 0: the download ends done

    QTest::newRow("done") << "done" << 200 << 0;
    QTest::newRow("HTTP 404") << "404" << 404 << 404;
    QTest::newRow("HTTP 503") << "503" << 503 << 503;
    QTest::newRow("refused connection") << "refused" << 7 << 7;
    QTest::newRow("TLS failure") << "tls" << 35 << 35;
    QTest::newRow("connection lost after the start") << "lost" << 200 << 18;
    QTest::newRow("disk full") << "disk full" << 200 << 23;
    QTest::newRow("cancel while running") << "cancel" << 200 << int(BRELVOX_ERROR_CANCELLED);
    QTest::newRow("cancel while paused") << "cancel paused" << 200 << int(BRELVOX_ERROR_CANCELLED);
}

void TestDownloadEnds::oneFinalReport()
{
    QFETCH(QString, how);
    QFETCH(int, beginCode);
    QFETCH(int, failCode);

    QString folder = TestSupport::testRoot();
    qint64 size = 300 * 1024;
    HttpResponse file = HttpResponse::pattern(size);
    file.acceptRanges = true;
    QUrl url = m_server->url(QStringLiteral("/file.bin"));
    QTcpServer plainServer;
    TestSupport::RefusingPort refusing;
    if (how == QLatin1String("404") || how == QLatin1String("503")) {
        file = HttpResponse::text("no");
        file.status = how.toInt();
    } else if (how == QLatin1String("refused")) {
        QVERIFY(refusing.isValid());
        url = refusing.url(url.path());
    } else if (how == QLatin1String("tls")) {
        // A server that answers the TLS greeting in plain text.
        QVERIFY(plainServer.listen(QHostAddress::LocalHost));
        connect(&plainServer, &QTcpServer::newConnection, &plainServer, [&plainServer] {
            while (QTcpSocket *socket = plainServer.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
        url = QUrl(QStringLiteral("https://127.0.0.1:%1/file.bin").arg(plainServer.serverPort()));
    } else if (how == QLatin1String("lost")) {
        file.acceptRanges = false;
        file.dropAfter = 1000;
    } else if (how == QLatin1String("disk full")) {
        REQUIRE_PREREQUISITE(!g_smallDisk.isEmpty(), QStringLiteral("a mount namespace for a small disk"));
        folder = g_smallDisk;
        size = 3 * kSmallDiskBytes;
        file = HttpResponse::pattern(size);
        file.acceptRanges = true;
    } else if (how.startsWith(QLatin1String("cancel"))) {
        size = 4 * 1024 * 1024;
        file = HttpResponse::pattern(size);
        file.acceptRanges = true;
        file.bytesPerSecond = 512 * 1024;
    }
    m_server->route(QStringLiteral("/file.bin"), file);
    const QString path = QDir(folder).filePath(QStringLiteral("ends-%1.bin").arg(QTest::currentDataTag()));

    const int id = startDownload(url, path, how == QLatin1String("disk full"));
    QVERIFY(id > 0);
    if (how.startsWith(QLatin1String("cancel"))) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder().last(id, EngineEvent::Downloading).downloaded > 64 * 1024, kTimeout);
        if (how == QLatin1String("cancel paused")) {
            pauseDownload(id);
            QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::OperateState), kTimeout);
            QCOMPARE(recorder().last(id, EngineEvent::OperateState).code, int(BRELVOX_STATE_PAUSED));
        }
        cancelDownoad(id);
    }
    QTRY_VERIFY_WITH_TIMEOUT(finalReports(id) > 0, kTimeout);
    QVERIFY(drainCallbacks());

    const QList<EngineEvent> events = recorder().events(id);
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first().kind, EngineEvent::Begin);
    QCOMPARE(events.first().code, beginCode);
    QCOMPARE(finalReports(id), 1);
    // Nothing follows the final report.
    const EngineEvent last = events.last();
    if (failCode == 0) {
        QCOMPARE(last.kind, EngineEvent::Done);
        QCOMPARE(last.code, -1);
    } else {
        QCOMPARE(last.kind, EngineEvent::OperateState);
        QCOMPARE(last.code, int(BRELVOX_STATE_FAILED));
        QCOMPARE(int(last.total), failCode);
        // Nothing of a failed download stands under its final name.
        QVERIFY(!QFile::exists(path));
    }
    // What a failed download kept goes (the small disk is needed again); the cancel returns at once and the files
    // go on an engine thread.
    cancelDownoad(id);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path + QStringLiteral(".part")), kTimeout);
}

void TestDownloadEnds::diskFullKeepsDataForResume()
{
    REQUIRE_PREREQUISITE(!g_smallDisk.isEmpty(), QStringLiteral("a mount namespace for a small disk"));
    const qint64 size = 3 * kSmallDiskBytes;
    HttpResponse file = HttpResponse::pattern(size);
    file.acceptRanges = true;
    file.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"v1\"")));
    m_server->route(QStringLiteral("/big.bin"), file);
    const QString path = QDir(g_smallDisk).filePath(QStringLiteral("full.bin"));
    TestSupport::LogCapture log;

    const int id = startDownload(m_server->url(QStringLiteral("/big.bin")), path, true);
    QTRY_VERIFY_WITH_TIMEOUT(!failedStates(id).isEmpty(), kTimeout);
    QCOMPARE(int(failedStates(id).last().total), 23); // libcurl's write error
    const QString failure = log.messages("platform.brelvox").filter(QStringLiteral("failed")).join(QLatin1Char('\n'));
    QVERIFY2(failure.contains(QLatin1String("disk is full")), qPrintable(failure));

    // The data is in the part file, every range the map claims holds the right bytes, and the final name is free.
    QVERIFY(!QFile::exists(path));
    QFile map(path + QStringLiteral(".bxmap"));
    QVERIFY(map.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = map.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("brelvox-ranges 1"));
    QVERIFY(lines.contains("size " + QByteArray::number(size)));
    QByteArray done;
    for (const QByteArray &line : lines) {
        if (line.startsWith("done ")) {
            done = line.mid(5);
        }
    }
    QVERIFY(!done.isEmpty());
    QFile part(path + QStringLiteral(".part"));
    QVERIFY(part.open(QIODevice::ReadOnly));
    qint64 kept = 0;
    for (const QByteArray &range : done.split(',')) {
        const qint64 first = range.left(range.indexOf('-')).toLongLong();
        const qint64 end = range.mid(range.indexOf('-') + 1).toLongLong();
        QVERIFY(part.seek(first));
        QVERIFY2(part.read(end - first) == HttpTestServer::patternBytes(first, end - first), range.constData());
        kept += end - first;
    }
    part.close();
    QVERIFY(kept > 0);

    // With room again, the download carries on from what it kept.
    const QByteArray larger = "size=" + QByteArray::number(8 * kSmallDiskBytes);
    QCOMPARE(::mount(nullptr, QFile::encodeName(g_smallDisk).constData(), nullptr, MS_REMOUNT, larger.constData()), 0);
    const qint64 sentBefore = m_server->bodyBytesSent();
    goonDownload(id);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(id, EngineEvent::Done), kTimeout);
    QFile whole(path);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QCOMPARE(whole.size(), size);
    QVERIFY(whole.readAll() == HttpTestServer::patternBytes(0, size));
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".bxmap")));
    // Not fetched again from the start.
    QVERIFY2(m_server->bodyBytesSent() - sentBefore < size,
        qPrintable(QStringLiteral("%1 bytes sent again").arg(m_server->bodyBytesSent() - sentBefore)));
    // The small disk is needed again.
    QVERIFY(QFile::remove(path));
}

void TestDownloadEnds::streamDiskFull_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("pieceBytes");

    // The pieces themselves do not fit.
    QTest::newRow("fetching pieces") << 3 << 400 * 1024;
    // The pieces fit, but joining them needs as much again.
    QTest::newRow("joining pieces") << 2 << 350 * 1024;
}

void TestDownloadEnds::streamDiskFull()
{
    QFETCH(int, pieces);
    QFETCH(int, pieceBytes);
    REQUIRE_PREREQUISITE(!g_smallDisk.isEmpty(), QStringLiteral("a mount namespace for a small disk"));
    // An earlier case may have made the disk larger.
    const QByteArray small = "size=" + QByteArray::number(kSmallDiskBytes);
    QCOMPARE(::mount(nullptr, QFile::encodeName(g_smallDisk).constData(), nullptr, MS_REMOUNT, small.constData()), 0);
    QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MEDIA-SEQUENCE:0\n";
    for (int i = 0; i < pieces; ++i) {
        playlist += "#EXTINF:4.0,\np" + QByteArray::number(i) + ".ts\n";
        m_server->route(QStringLiteral("/s/p%1.ts").arg(i), HttpResponse::pattern(pieceBytes));
    }
    playlist += "#EXT-X-ENDLIST\n";
    m_server->route(QStringLiteral("/s/index.m3u8"), HttpResponse::text(playlist, "application/vnd.apple.mpegurl"));
    const QString path = QDir(g_smallDisk).filePath(QStringLiteral("stream.mp4"));
    const QString work = QDir(g_smallDisk).filePath(QStringLiteral(".stream.mp4.parts"));
    TestSupport::LogCapture log;

    QByteArray pathBytes = QFile::encodeName(path);
    const int id = downloadFile(m_server->url(QStringLiteral("/s/index.m3u8")).toString().toUtf8().constData(),
        pathBytes.data(),
        false,
        BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS,
        0,
        "");
    QVERIFY(id > 0);
    QTRY_VERIFY_WITH_TIMEOUT(finalReports(id) > 0, kTimeout);
    QVERIFY(drainCallbacks());
    QCOMPARE(finalReports(id), 1);
    QCOMPARE(failedStates(id).size(), 1);
    QCOMPARE(int(failedStates(id).last().total), 23); // a write error, as for a plain file
    const QString failure = log.messages("platform.brelvox").join(QLatin1Char('\n'));
    QVERIFY2(failure.contains(QLatin1String("disk is full")), qPrintable(failure));

    // Nothing under the final name, nothing half written in the work folder: only whole pieces, kept for a resume.
    QVERIFY(!QFile::exists(path));
    const QString pieceFolder = work + QStringLiteral("/s0");
    const QStringList left = QDir(pieceFolder).entryList(QDir::Files);
    for (const QString &name : left) {
        QVERIFY2(name.endsWith(QLatin1String(".piece")), qPrintable(name));
        QFile piece(pieceFolder + QLatin1Char('/') + name);
        QVERIFY(piece.open(QIODevice::ReadOnly));
        QVERIFY2(piece.readAll() == HttpTestServer::patternBytes(0, pieceBytes), qPrintable(name));
    }
    QCOMPARE(QDir(work).entryList(QDir::Files), QStringList());

    cancelDownoad(id);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(work), kTimeout);
}

void TestDownloadEnds::cleanupTestCase()
{
    // Downloads still failing on their threads end before the process tears down; the small disk goes so that the
    // test's temporary folder can be removed.
    terminationAll();
    if (!g_smallDisk.isEmpty()) {
        ::umount2(QFile::encodeName(g_smallDisk).constData(), MNT_DETACH);
    }
}

QTEST_GUILESS_MAIN(TestDownloadEnds)
#include "TestDownloadEnds.moc"
