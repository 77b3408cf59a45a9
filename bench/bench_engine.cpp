// The media engine's transfers against references measured in the same run, over loopback:
// 1. one connection, a 1 GiB file: the engine against `curl -o` from the same server (target: at least 0.95x),
//    and the engine's memory while it runs (target: flat, under 64 MB whatever the size);
// 2. a server that paces every connection: N = 1, 2, 4, 8 connections against one (target: at least 0.8 * N).
// Usage: bench_engine [size in MiB, default 1024]

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <brelvox.h>
#include <brelvox_tuning.h>

#include <cstdio>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

// Resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

struct Run {
    double seconds = 0;
    qint64 peakGrowthKiB = 0;
    bool ok = false;
};

Run engineDownload(const QUrl &url, const QString &path, bool highSpeed)
{
    QFile::remove(path);
    const qint64 baseline = residentKiB();
    Run run;
    QElapsedTimer clock;
    clock.start();
    QByteArray pathBytes = QFile::encodeName(path);
    const int id = downloadFile(url.toString().toUtf8().constData(), pathBytes.data(), highSpeed, 2, 0, "");
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    for (;;) {
        if (recorder.has(id, EngineEvent::Done)) {
            run.ok = true;
            break;
        }
        if (recorder.has(id, EngineEvent::OperateState)
            || (recorder.has(id, EngineEvent::Begin) && recorder.last(id, EngineEvent::Begin).code != 200)) {
            break;
        }
        run.peakGrowthKiB = qMax(run.peakGrowthKiB, residentKiB() - baseline);
        QThread::msleep(20);
    }
    run.seconds = clock.nsecsElapsed() / 1e9;
    QFile::remove(path);
    return run;
}

double curlDownload(const QUrl &url, const QString &path)
{
    QFile::remove(path);
    QElapsedTimer clock;
    clock.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), path, url.toString()});
    if (!curl.waitForFinished(-1) || curl.exitCode() != 0) {
        return -1;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    QFile::remove(path);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = 1024 * 1024;
    const qint64 size = (argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024) * mib;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    BrelvoxRecorder::instance();
    setDownloadTask(6);

    // The server gets a thread of its own, so that this thread can wait on the engine.
    HttpTestServer server;
    server.route(QStringLiteral("/big.bin"), HttpResponse::pattern(size));
    const qint64 pacedSize = 32 * mib;
    const qint64 pace = 4 * mib;
    HttpResponse paced = HttpResponse::pattern(pacedSize);
    paced.bytesPerSecond = pace;
    server.route(QStringLiteral("/paced.bin"), paced);
    QThread serverThread;
    server.moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        &server, [&] { listening = server.start(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "the server could not listen\n");
        return 1;
    }
    const QString target = folder.filePath(QStringLiteral("target.bin"));

    std::printf("1. one connection, %lld MiB over loopback\n", size / mib);
    const double curlSeconds = curlDownload(server.url(QStringLiteral("/big.bin")), target);
    const Run single = engineDownload(server.url(QStringLiteral("/big.bin")), target, false);
    if (curlSeconds <= 0 || !single.ok) {
        std::fprintf(stderr, "a reference or engine transfer failed\n");
        return 1;
    }
    std::printf("   curl -o: %.2f s (%.0f MiB/s)\n", curlSeconds, size / mib / curlSeconds);
    std::printf("   engine:  %.2f s (%.0f MiB/s)\n", single.seconds, size / mib / single.seconds);
    std::printf("   throughput ratio engine/curl: %.2f (target >= 0.95)\n", curlSeconds / single.seconds);
    std::printf("   peak memory growth while the engine ran: %.1f MB (in-process test server included; target < 64)\n",
        single.peakGrowthKiB / 1024.0);

    std::printf("2. %lld MiB, every connection paced to %lld MiB/s\n", pacedSize / mib, pace / mib);
    brelvoxSetTuning("min-split-bytes", mib);
    double oneConnection = 0;
    for (int connections : {1, 2, 4, 8}) {
        brelvoxSetTuning("connections", connections);
        const Run run = engineDownload(server.url(QStringLiteral("/paced.bin")), target, connections > 1);
        if (!run.ok) {
            std::fprintf(stderr, "paced transfer with %d connections failed\n", connections);
            return 1;
        }
        if (connections == 1) {
            oneConnection = run.seconds;
        }
        std::printf("   N=%d: %.2f s, speed-up %.2f (target >= %.1f)\n",
            connections,
            run.seconds,
            oneConnection / run.seconds,
            0.8 * connections);
    }

    terminationAll();
    QMetaObject::invokeMethod(
        &server, [&] { server.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
