// The media engine's plain-file transfers against references measured in the same run, over loopback. Rounds
// alternate engine and reference; figures are medians of the rounds (at least 5).
// 1. One connection, a 1 GiB file: the engine against `curl -o` from the same server (target: engine time at most
//    1.0x curl's); the longest gap between the engine's progress reports (target: under 250 ms); its memory.
// 2. 200 files of 30 kB one after another: the engine against libcurl in this process with a new easy handle per
//    file, each timed from the call to the file written (the engine to its done report); the engine also hands the
//    file to a thread of its own and reports on another (target: at most 4.7 ms a file). Then the 200 at once: the
//    engine (its pool of plain files takes 8 at a time) against one `curl --parallel --parallel-max 8`.
// 3. 100 MiB from a server that caps every connection: 8 connections against one (target: at least 7.2x), and the
//    bytes the server sent over the file's size with 8 connections (target: under 1 %); the outside reference is
//    `aria2c -x8 -s8 -k1M` over the same server, when it is installed (skipped otherwise).
//    The speed-up switched on once a tenth of the file is in: the connections that share the rest, and the time
//    from the switch to the end against the same part of a download with the switch on from the start.
// 4. The time from a pause to its report while the system still writes the data out.
// 5. 10,000 files of 30 kB one after another, in blocks of 1,000, file by file in turn with libcurl in this
//    process: the engine's cost a file against libcurl's, and the process's resident memory, in the first block and
//    the last (target: both flat).
// 6. Cancelling a paused download whose range map is still being synced: how long the call takes (target: under
//    5 ms), and when the files are gone and the cancel reported.
// Usage: bench_engine [rounds, default 5] [size of the large file in MiB, default 1024]

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <brelvox.h>
#include <brelvox_tuning.h>
#include <curl/curl.h>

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

// With `switchAt` above 0, the speed-up is switched on once that many bytes are in; `afterSwitch` then gets the
// seconds from the switch to the done report, and `connections` how many connections ran at once after it.
struct Switch {
    qint64 at = 0;
    double afterSwitch = 0;
    int connections = 0;
};

Run engineDownload(
    const QUrl &url, const QString &path, bool highSpeed, bool watchMemory = false, Switch *switchOn = nullptr)
{
    QFile::remove(path);
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    recorder.clear();
    const qint64 baseline = watchMemory ? residentKiB() : 0;
    Run run;
    QByteArray pathBytes = QFile::encodeName(path);
    const Clock::time_point start = Clock::now();
    const int id = downloadFile(url.toString().toUtf8().constData(), pathBytes.data(), highSpeed, 0, 0, "");
    Clock::time_point switchedAt;
    for (;;) {
        if (recorder.has(id, EngineEvent::Done)) {
            run.ok = true;
            break;
        }
        if (switchOn && switchedAt == Clock::time_point()
            && qint64(recorder.last(id, EngineEvent::Downloading).downloaded) >= switchOn->at) {
            switchedAt = Clock::now();
            setHightSpeedDownload(id, true);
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
    if (switchOn) {
        switchOn->afterSwitch = seconds(recorder.last(id, EngineEvent::Done).at - switchedAt);
        int highest = -1;
        for (const EngineEvent &event : events) {
            if (event.kind == EngineEvent::Downloading && event.at > switchedAt) {
                highest = qMax(highest, event.code); // indexes are reused from the lowest free one
            }
        }
        switchOn->connections = highest + 1;
    }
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

// The same work as the engine's for a small file, with libcurl in this process: a new easy handle, the body into
// the file, the file closed.
double libcurlDownload(const QUrl &url, const QString &path)
{
    QFile::remove(path);
    QElapsedTimer clock;
    clock.start();
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        return -1;
    }
    CURL *easy = curl_easy_init();
    const QByteArray address = url.toString().toUtf8();
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, file);
    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    const bool closed = std::fclose(file) == 0;
    const double elapsed = clock.nsecsElapsed() / 1e9;
    QFile::remove(path);
    return result == CURLE_OK && closed ? elapsed : -1;
}

// `count` files at once through the engine, from the first call to the last done report.
double engineBatch(const QUrl &url, const QString &folder, int count)
{
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    recorder.clear();
    std::vector<int> ids;
    const QByteArray address = url.toString().toUtf8();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("batch%1.bin").arg(i)));
        ids.push_back(downloadFile(address.constData(), path.data(), false, 0, 0, ""));
    }
    Clock::time_point last = start;
    for (int id : ids) {
        while (!recorder.has(id, EngineEvent::Done)) {
            // (Files beyond the pool's 8 report that they wait.)
            if (recorder.has(id, EngineEvent::OperateState)
                && recorder.last(id, EngineEvent::OperateState).code == BRELVOX_STATE_FAILED) {
                return -1;
            }
            QThread::msleep(1);
        }
        last = std::max(last, recorder.last(id, EngineEvent::Done).at);
    }
    const double elapsed = seconds(last - start);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return elapsed;
}

// The same files through one curl process that fetches `parallel` at a time.
double curlBatch(const QUrl &url, const QString &folder, int count, int parallel)
{
    QStringList arguments{QStringLiteral("-s"),
        QStringLiteral("--parallel"),
        QStringLiteral("--parallel-max"),
        QString::number(parallel),
        QStringLiteral("--output-dir"),
        folder};
    for (int i = 0; i < count; ++i) {
        arguments << QStringLiteral("-o") << QStringLiteral("batch%1.bin").arg(i) << url.toString();
    }
    QElapsedTimer clock;
    clock.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(-1) || curl.exitCode() != 0) {
        return -1;
    }
    const double elapsed = clock.nsecsElapsed() / 1e9;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return elapsed;
}

// aria2 with 8 connections a file, pieces of at least 1 MiB; -1 when it fails.
double aria2Download(const QString &program, const QUrl &url, const QString &path)
{
    QFile::remove(path);
    const QFileInfo info(path);
    QElapsedTimer clock;
    clock.start();
    QProcess aria2;
    aria2.start(program,
        {QStringLiteral("-x8"),
            QStringLiteral("-s8"),
            QStringLiteral("-k1M"),
            QStringLiteral("--quiet=true"),
            QStringLiteral("--allow-overwrite=true"),
            QStringLiteral("--file-allocation=none"),
            QStringLiteral("--auto-file-renaming=false"),
            QStringLiteral("-d"),
            info.absolutePath(),
            QStringLiteral("-o"),
            info.fileName(),
            url.toString()});
    if (!aria2.waitForFinished(-1) || aria2.exitCode() != 0) {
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
    std::printf("2. %d files of 30 kB one after another, then all at once, %d rounds\n", files, rounds);
    const QUrl small = server.url(QStringLiteral("/small.jpg"));
    const QString batchFolder = folder.filePath(QStringLiteral("batch"));
    QDir().mkpath(batchFolder);
    std::vector<double> curlTotals, engineTotals, curlBatches, engineBatches;
    for (int round = 0; round < rounds && !failed; ++round) {
        // File by file, libcurl and the engine in turn.
        double curlTotal = 0;
        double engineTotal = 0;
        for (int i = 0; i < files && !failed; ++i) {
            const double one = libcurlDownload(small, target);
            const Run run = engineDownload(small, target, false);
            failed = one <= 0 || !run.ok;
            curlTotal += one;
            engineTotal += run.seconds;
        }
        curlTotals.push_back(curlTotal);
        engineTotals.push_back(engineTotal);
        if (!failed) {
            curlBatches.push_back(curlBatch(small, batchFolder, files, 8));
            engineBatches.push_back(engineBatch(small, batchFolder, files));
            failed = curlBatches.back() <= 0 || engineBatches.back() <= 0;
            if (failed) {
                std::fprintf(stderr, "batch: curl %.3f, engine %.3f\n", curlBatches.back(), engineBatches.back());
            }
        }
    }
    if (failed) {
        std::fprintf(stderr, "a small transfer failed\n");
        return 1;
    }
    std::printf("   libcurl in process: %.2f s in all (%.2f ms a file)\n",
        median(curlTotals),
        median(curlTotals) * 1000 / files);
    std::printf("   engine:             %.2f s in all (%.2f ms a file)\n",
        median(engineTotals),
        median(engineTotals) * 1000 / files);
    std::printf(
        "   engine / libcurl: %.2f (target: at most 4.7 ms a file)\n", median(engineTotals) / median(curlTotals));
    std::printf("   all at once: curl --parallel --parallel-max 8: %.3f s; engine: %.3f s; engine / curl: %.2f\n",
        median(curlBatches),
        median(engineBatches),
        median(engineBatches) / median(curlBatches));

    std::printf("3. %lld MiB, every connection capped at %lld MiB/s, %d rounds\n", cappedSize / mib, cap / mib, rounds);
    brelvoxSetTuning("connections", 8);
    auto requestCount = [&server] {
        int count = 0;
        QMetaObject::invokeMethod(
            &server, [&] { count = server.requestCount(QStringLiteral("/capped.bin")); }, Qt::BlockingQueuedConnection);
        return count;
    };
    const QString aria2 = QStandardPaths::findExecutable(QStringLiteral("aria2c"));
    std::vector<double> oneTimes, eightTimes, overhead, requests, aria2Times, aria2Overhead;
    std::vector<double> switchedTimes, switchedConnections, fromStartTimes;
    for (int round = 0; round < rounds && !failed; ++round) {
        Switch switchOn;
        switchOn.at = cappedSize / 10;
        const Run switched = engineDownload(server.url(QStringLiteral("/capped.bin")), target, false, false, &switchOn);
        failed = !switched.ok;
        switchedTimes.push_back(switchOn.afterSwitch);
        switchedConnections.push_back(switchOn.connections);
        const Run one = engineDownload(server.url(QStringLiteral("/capped.bin")), target, false);
        qint64 sentBefore = server.bodyBytesSent();
        const int requestsBefore = requestCount();
        const Run eight = engineDownload(server.url(QStringLiteral("/capped.bin")), target, true);
        const qint64 sent = server.bodyBytesSent() - sentBefore;
        requests.push_back(requestCount() - requestsBefore);
        failed = !one.ok || !eight.ok;
        oneTimes.push_back(one.seconds);
        eightTimes.push_back(eight.seconds);
        fromStartTimes.push_back(eight.seconds * 0.9);
        overhead.push_back(100.0 * double(sent - cappedSize) / double(cappedSize));
        if (!aria2.isEmpty() && !failed) {
            sentBefore = server.bodyBytesSent();
            aria2Times.push_back(aria2Download(aria2, server.url(QStringLiteral("/capped.bin")), target));
            failed = aria2Times.back() <= 0;
            aria2Overhead.push_back(
                100.0 * double(server.bodyBytesSent() - sentBefore - cappedSize) / double(cappedSize));
        }
    }
    if (failed) {
        std::fprintf(stderr, "a capped transfer failed\n");
        return 1;
    }
    std::printf("   1 connection: %.2f s; 8 connections: %.2f s\n", median(oneTimes), median(eightTimes));
    std::printf("   speed-up with 8 connections: %.2f (target >= 7.2)\n", median(oneTimes) / median(eightTimes));
    std::printf("   bytes sent over the file size with 8 connections: %.2f %% (target < 1)\n", median(overhead));
    std::printf("   requests for the file with 8 connections: %.0f\n", median(requests));
    std::printf("   switched on after the first 10 MiB: %.0f connections; the rest in %.2f s, against %.2f s for the "
                "same 90 %% with the switch on from the start (ratio %.2f)\n",
        median(switchedConnections),
        median(switchedTimes),
        median(fromStartTimes),
        median(switchedTimes) / median(fromStartTimes));
    if (aria2.isEmpty()) {
        std::printf("   aria2c -x8 -s8 -k1M: not installed, skipped\n");
    } else {
        std::printf(
            "   aria2c -x8 -s8 -k1M: %.2f s, speed-up over the engine's one connection %.2f, %.2f %% bytes over "
            "the file size; engine's 8 connections / aria2: %.2f\n",
            median(aria2Times),
            median(oneTimes) / median(aria2Times),
            median(aria2Overhead),
            median(eightTimes) / median(aria2Times));
    }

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
        QFile::remove(target + QStringLiteral(".part"));
        QFile::remove(target + QStringLiteral(".bxmap"));
    }
    std::printf("   pause reported after: median %.0f ms, worst %.0f ms\n",
        median(pauses),
        *std::max_element(pauses.begin(), pauses.end()));

    // 5. Many downloads in one run: the cost of one does not grow with those before it.
    const int blocks = 10;
    const int perBlock = 1000;
    std::printf("5. %d files of 30 kB in blocks of %d, file by file in turn with libcurl in process\n",
        blocks * perBlock,
        perBlock);
    std::vector<double> blockRatios, blockEngineMs, blockCurlMs;
    std::vector<qint64> blockMemory;
    for (int block = 0; block < blocks && !failed; ++block) {
        std::vector<double> engineFiles, curlFiles;
        for (int i = 0; i < perBlock && !failed; ++i) {
            const double one = libcurlDownload(small, target);
            const Run run = engineDownload(small, target, false);
            failed = one <= 0 || !run.ok;
            curlFiles.push_back(one);
            engineFiles.push_back(run.seconds);
        }
        QMetaObject::invokeMethod(
            &server, [&] { server.clearRequests(); }, Qt::BlockingQueuedConnection);
        blockEngineMs.push_back(median(engineFiles) * 1000);
        blockCurlMs.push_back(median(curlFiles) * 1000);
        blockRatios.push_back(median(engineFiles) / median(curlFiles));
        blockMemory.push_back(residentKiB());
    }
    if (failed) {
        std::fprintf(stderr, "a small transfer failed\n");
        return 1;
    }
    for (int block = 0; block < blocks; ++block) {
        std::printf("   files %5d-%5d: engine %.2f ms, libcurl %.2f ms a file (medians), engine / libcurl %.2f, "
                    "resident %.1f MiB\n",
            block * perBlock + 1,
            (block + 1) * perBlock,
            blockEngineMs[size_t(block)],
            blockCurlMs[size_t(block)],
            blockRatios[size_t(block)],
            blockMemory[size_t(block)] / 1024.0);
    }
    std::printf("   last block / first block: cost ratio %.2f, resident memory %+.1f MiB (target: flat)\n",
        blockRatios.back() / blockRatios.front(),
        (blockMemory.back() - blockMemory.front()) / 1024.0);

    // 6. A cancel never waits for the disk: the paused download's map is synced on a slow disk (a wait before each
    //    sync) while the cancel comes.
    std::printf("6. cancel of a paused download while its range map is synced (a 200 ms wait before each sync), "
                "%d rounds\n",
        rounds);
    brelvoxSetTuning("map-sync-delay-ms", 200);
    std::vector<double> cancelCalls, cancelReports;
    for (int round = 0; round < rounds && !failed; ++round) {
        BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
        recorder.clear();
        QByteArray pathBytes = QFile::encodeName(target);
        const QByteArray url = server.url(QStringLiteral("/capped.bin")).toString().toUtf8();
        const int id = downloadFile(url.constData(), pathBytes.data(), false, 0, 0, "");
        while (recorder.last(id, EngineEvent::Downloading).downloaded < 2 * mib) {
            QThread::msleep(1);
        }
        pauseDownload(id);
        while (!recorder.has(id, EngineEvent::OperateState)) {
            QThread::msleep(1);
        }
        const Clock::time_point asked = Clock::now();
        cancelDownoad(id);
        cancelCalls.push_back(seconds(Clock::now() - asked) * 1000);
        while (recorder.count(id, EngineEvent::OperateState) < 2) {
            QThread::msleep(1);
        }
        cancelReports.push_back(seconds(recorder.last(id, EngineEvent::OperateState).at - asked) * 1000);
        failed = QFile::exists(target + QStringLiteral(".part"));
    }
    brelvoxSetTuning("map-sync-delay-ms", 0);
    if (failed) {
        std::fprintf(stderr, "a cancelled download left its part file\n");
        return 1;
    }
    std::printf("   the cancel call: median %.2f ms, worst %.2f ms (target < 5); files gone and reported after: "
                "median %.0f ms\n",
        median(cancelCalls),
        *std::max_element(cancelCalls.begin(), cancelCalls.end()),
        median(cancelReports));

    terminationAll();
    QMetaObject::invokeMethod(
        &server, [&] { server.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
