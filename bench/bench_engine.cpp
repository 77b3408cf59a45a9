// The media engine's plain-file transfers against references measured in the same run, over loopback. Rounds
// alternate engine and reference; figures are medians of the rounds (at least 5).
// 1. One connection, a 1 GiB file: the engine against `curl -o` from the same server (target: engine time at most
//    1.0x curl's); the longest gap between the engine's progress reports (target: under 250 ms); its memory.
// 2. 200 files of 30 kB one after another: the engine against one `curl -o` per file (target: at most 1.5x).
// 3. 100 MiB from a server that caps every connection: 8 connections against one (target: at least 7.2x), and the
//    bytes the server sent over the file's size with 8 connections (target: under 1 %).
// 4. The time from a pause to its report while the system still writes the data out.
// Usage: bench_engine [rounds, default 5] [size of the large file in MiB, default 1024]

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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

using Clock = std::chrono::steady_clock;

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

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Run {
    bool ok = false;
    double seconds = 0; // from the call to the done report
    double longestGapMs = 0; // between begin, the whole-task progress reports and done
    qint64 peakGrowthKiB = 0;
};

Run engineDownload(const QUrl &url, const QString &path, bool highSpeed, bool watchMemory = false)
{
    QFile::remove(path);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    recorder.clear();
    const qint64 baseline = watchMemory ? residentKiB() : 0;
    Run run;
    QByteArray pathBytes = QFile::encodeName(path);
    const Clock::time_point start = Clock::now();
    const int id = downloadFile(url.toString().toUtf8().constData(), pathBytes.data(), highSpeed, 0, 0, "");
    for (;;) {
        if (recorder.has(id, EngineEvent::Done)) {
            run.ok = true;
            break;
        }
        if (recorder.has(id, EngineEvent::OperateState)
            || (recorder.has(id, EngineEvent::Begin) && recorder.last(id, EngineEvent::Begin).code != 200)) {
            break;
        }
        if (watchMemory) {
            run.peakGrowthKiB = qMax(run.peakGrowthKiB, residentKiB() - baseline);
        }
        QThread::msleep(watchMemory ? 20 : 1);
    }
    const QList<EngineEvent> events = recorder.events(id);
    run.seconds = seconds(recorder.last(id, EngineEvent::Done).at - start);
    Clock::time_point previous;
    for (const EngineEvent &event : events) {
        const bool mark = event.kind == EngineEvent::Begin || event.kind == EngineEvent::Done
            || (event.kind == EngineEvent::Downloading && event.code == -1);
        if (!mark) {
            continue;
        }
        if (previous != Clock::time_point()) {
            run.longestGapMs = qMax(run.longestGapMs, seconds(event.at - previous) * 1000);
        }
        previous = event.at;
    }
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
    const double elapsed = clock.nsecsElapsed() / 1e9;
    QFile::remove(path);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = 1024 * 1024;
    const int rounds = argc > 1 ? qMax(5, atoi(argv[1])) : 5;
    const qint64 size = (argc > 2 ? QByteArray(argv[2]).toLongLong() : 1024) * mib;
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
    server.route(QStringLiteral("/small.jpg"), HttpResponse::pattern(30 * 1000));
    const qint64 cappedSize = 100 * mib;
    const qint64 cap = 8 * mib;
    HttpResponse capped = HttpResponse::pattern(cappedSize);
    capped.bytesPerSecond = cap;
    server.route(QStringLiteral("/capped.bin"), capped);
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
    bool failed = false;

    std::printf("1. one connection, %lld MiB over loopback, %d rounds\n", size / mib, rounds);
    std::vector<double> curlTimes, engineTimes, gaps, memory;
    for (int round = 0; round < rounds && !failed; ++round) {
        curlTimes.push_back(curlDownload(server.url(QStringLiteral("/big.bin")), target));
        const Run run = engineDownload(server.url(QStringLiteral("/big.bin")), target, false, true);
        failed = curlTimes.back() <= 0 || !run.ok;
        engineTimes.push_back(run.seconds);
        gaps.push_back(run.longestGapMs);
        memory.push_back(run.peakGrowthKiB / 1024.0);
    }
    if (failed) {
        std::fprintf(stderr, "a reference or engine transfer failed\n");
        return 1;
    }
    std::printf("   curl -o: %.2f s (%.0f MiB/s)\n", median(curlTimes), size / mib / median(curlTimes));
    std::printf("   engine:  %.2f s (%.0f MiB/s)\n", median(engineTimes), size / mib / median(engineTimes));
    std::printf("   engine time / curl time: %.2f (target <= 1.0)\n", median(engineTimes) / median(curlTimes));
    std::printf("   longest gap between progress reports: median %.0f ms, worst %.0f ms (target < 250)\n",
        median(gaps),
        *std::max_element(gaps.begin(), gaps.end()));
    std::printf(
        "   peak memory growth while the engine ran: %.1f MB (in-process test server included)\n", median(memory));

    const int files = 200;
    std::printf("2. %d files of 30 kB one after another, %d rounds\n", files, rounds);
    std::vector<double> curlTotals, engineTotals;
    for (int round = 0; round < rounds && !failed; ++round) {
        double curlTotal = 0;
        double engineTotal = 0;
        for (int i = 0; i < files && !failed; ++i) {
            const double one = curlDownload(server.url(QStringLiteral("/small.jpg")), target);
            failed = one <= 0;
            curlTotal += one;
        }
        for (int i = 0; i < files && !failed; ++i) {
            const Run run = engineDownload(server.url(QStringLiteral("/small.jpg")), target, false);
            failed = !run.ok;
            engineTotal += run.seconds;
        }
        curlTotals.push_back(curlTotal);
        engineTotals.push_back(engineTotal);
    }
    if (failed) {
        std::fprintf(stderr, "a small transfer failed\n");
        return 1;
    }
    std::printf("   curl -o: %.2f s in all (%.1f ms a file)\n", median(curlTotals), median(curlTotals) * 1000 / files);
    std::printf(
        "   engine:  %.2f s in all (%.1f ms a file)\n", median(engineTotals), median(engineTotals) * 1000 / files);
    std::printf("   engine / curl: %.2f (target <= 1.5)\n", median(engineTotals) / median(curlTotals));

    std::printf("3. %lld MiB, every connection capped at %lld MiB/s, %d rounds\n", cappedSize / mib, cap / mib, rounds);
    brelvoxSetTuning("connections", 8);
    auto requestCount = [&server] {
        int count = 0;
        QMetaObject::invokeMethod(
            &server, [&] { count = server.requestCount(QStringLiteral("/capped.bin")); }, Qt::BlockingQueuedConnection);
        return count;
    };
    std::vector<double> oneTimes, eightTimes, overhead, requests;
    for (int round = 0; round < rounds && !failed; ++round) {
        const Run one = engineDownload(server.url(QStringLiteral("/capped.bin")), target, false);
        const qint64 sentBefore = server.bodyBytesSent();
        const int requestsBefore = requestCount();
        const Run eight = engineDownload(server.url(QStringLiteral("/capped.bin")), target, true);
        const qint64 sent = server.bodyBytesSent() - sentBefore;
        requests.push_back(requestCount() - requestsBefore);
        failed = !one.ok || !eight.ok;
        oneTimes.push_back(one.seconds);
        eightTimes.push_back(eight.seconds);
        overhead.push_back(100.0 * double(sent - cappedSize) / double(cappedSize));
    }
    if (failed) {
        std::fprintf(stderr, "a capped transfer failed\n");
        return 1;
    }
    std::printf("   1 connection: %.2f s; 8 connections: %.2f s\n", median(oneTimes), median(eightTimes));
    std::printf("   speed-up with 8 connections: %.2f (target >= 7.2)\n", median(oneTimes) / median(eightTimes));
    std::printf("   bytes sent over the file size with 8 connections: %.2f %% (target < 1)\n", median(overhead));
    std::printf("   requests for the file with 8 connections: %.0f\n", median(requests));

    // 4. Pausing while data is still being written out by the system: the range map is synced off the transfer
    //    thread, so the pause is reported at once.
    const qint64 fastSize = 2048 * mib;
    HttpResponse fast = HttpResponse::pattern(fastSize);
    fast.bytesPerSecond = 256 * mib;
    QMetaObject::invokeMethod(
        &server, [&] { server.route(QStringLiteral("/fast.bin"), fast); }, Qt::BlockingQueuedConnection);
    std::printf("4. pause after 1.5 s of a download at 256 MiB/s, %d rounds\n", rounds);
    std::vector<double> pauses;
    for (int round = 0; round < rounds && !failed; ++round) {
        BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
        recorder.clear();
        QFile::remove(target);
        QByteArray pathBytes = QFile::encodeName(target);
        const QByteArray url = server.url(QStringLiteral("/fast.bin")).toString().toUtf8();
        const int id = downloadFile(url.constData(), pathBytes.data(), false, 0, 0, "");
        QThread::msleep(1500);
        const Clock::time_point asked = Clock::now();
        pauseDownload(id);
        while (!recorder.has(id, EngineEvent::OperateState)) {
            QThread::msleep(1);
        }
        pauses.push_back(seconds(recorder.last(id, EngineEvent::OperateState).at - asked) * 1000);
        cancelDownoad(id);
        QThread::msleep(200);
        QFile::remove(target);
        QFile::remove(target + QStringLiteral(".bxmap"));
    }
    std::printf("   pause reported after: median %.0f ms, worst %.0f ms\n",
        median(pauses),
        *std::max_element(pauses.begin(), pauses.end()));

    terminationAll();
    QMetaObject::invokeMethod(
        &server, [&] { server.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
