// The media engine's plain-file transfers against references measured in the same run, over loopback. Rounds
// alternate engine and reference; figures are medians of the rounds (at least 5). The benchmark reads the reports
// by id from a recorder and files no ids, so it lets each download's reports out at once (brelvoxReleaseCallbacks)
// rather than paying the wait for a caller that never calls again; case 7 shows that wait.
// 1. One connection, a 1 GiB file from a plain file server (sendfile from the page cache, so the server is not what
//    limits the speed): the engine against `curl -o` from the same server, which goes first alternating
//    (target: engine time at most 1.0x curl's); curl is timed as the engine is, from the hand-over of the address to
//    the file written, its process start left out (it reads the address from its standard input once started); the
//    longest gap between the engine's progress reports (target: under 250 ms); its memory.
// 2. 200 files of 30 kB one after another: the engine against libcurl in this process with a new easy handle per
//    file, file by file in turn (which of the two goes first alternates), each timed from the call to the file
//    written (the engine to its done report); the engine also hands the file to a thread of its own and reports on
//    another. The figure is the engine's time over libcurl's. Then the 200 at once, in alternating rounds: the
//    engine (its pool of plain files takes 8 at a time) against libcurl in this process, a multi handle that runs 8
//    transfers at a time, each on a connection of its own (as the engine's tasks are) into a file of its own.
// 3. 100 MiB from a server that caps every connection: 8 connections against one (target: at least 7.2x), and the
//    bytes the server wrote out, status lines and headers included, over the file's size with 8 connections
//    (target: under 1 %); the outside reference is `aria2c -x8 -s8 -k1M` over the same server, its bytes counted the
//    same way (installed by scripts/setup; skipped when missing), timed as curl is, its process start left out.
//    The speed-up switched on once the whole task's report says a tenth of the file is in: the connections that
//    share the rest, and the time per MiB of the rest from the switch to the end against the same from the same
//    report of a download with the switch on from the start (the 8-connection run of the same round, which goes
//    first every other round).
// 4. The time from a pause to its report while the system still writes the data out: a 2 GiB download at full speed
//    from the file server, paused once 384 MiB are in; then, right after the pause's report (its range map is
//    being synced), a cancel: the time from the call to its report, and what is left of the files then.
// 5. 10,000 files of 30 kB one after another, in blocks of 1,000, file by file in turn with libcurl in this
//    process (which goes first alternating): the engine's cost a file against libcurl's, and the process's resident
//    memory, in the first block and the last (target: both flat).
// 6. Cancelling a paused download whose range map is still being synced: how long the call takes (target: under
//    5 ms), and when the files are gone and the cancel reported.
// 7. What the program sees: a 30 KiB file and a refused connection through its own engine wrapper
//    (Brelvox::DownloadFile on the GUI thread), timed from the call to the final report reaching the GUI thread,
//    against libcurl in this process (a new easy handle; the file written, or the refusal returned), one after the
//    other in turn (which goes first alternates); and the same file through the C interface by a caller that neither
//    calls again nor releases its ids, which pays the tuning "report-release-ms" on every report.
// Usage: bench_engine [rounds, default 5] [size of the large file in MiB, default 1024] [cases, default 1234567]

#include "BenchSupport.h"
#include "FileServer.h"
#include "app/AppObjects.h"
#include "engine/Brelvox.h"
#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/RefusingPort.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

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

using Bench::median;
using Bench::residentKiB;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

struct Run {
    bool ok = false;
    double seconds = 0; // from the call to the done report
    double longestGapMs = 0; // between begin, the whole-task progress reports and done
    qint64 peakGrowthKiB = 0;
};

// With a Switch, the speed-up is switched on once the whole task's progress report says `at` bytes are in (a
// download with the switch already on only marks that moment, seen the same way); `inAtSwitch` then gets the bytes
// that report gave, `afterSwitch` the seconds from that moment to the done report, and `connections` how many
// connections ran at once after it. Reports come a few times a second, so two downloads are marked at somewhat
// different byte counts: they are compared by their time per MiB of the rest.
struct Switch {
    qint64 at = 0;
    qint64 inAtSwitch = 0;
    double afterSwitch = 0;
    int connections = 0;
};

// The whole task's latest progress report (a connection's own reports count only its piece).
EngineEvent lastWholeTaskReport(const BrelvoxRecorder &recorder, int id)
{
    const QList<EngineEvent> reports = recorder.events(id, EngineEvent::Downloading);
    for (auto it = reports.crbegin(); it != reports.crend(); ++it) {
        if (it->code == BRELVOX_WHOLE_TASK) {
            return *it;
        }
    }
    return EngineEvent();
}

// The recorder keeps every report by its id, so the downloads here need not wait for the caller to hold their id:
// each is let out at once (brelvoxReleaseCallbacks), as the program's own wrapper does once it has filed an id. Off,
// the benchmark is a caller that never calls again and pays the tuning "report-release-ms" on every download.
bool g_releaseAtOnce = true;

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
    if (g_releaseAtOnce) {
        brelvoxReleaseCallbacks(id);
    }
    Clock::time_point switchedAt;
    for (;;) {
        if (recorder.has(id, EngineEvent::Done)) {
            run.ok = true;
            break;
        }
        const qint64 inNow =
            switchOn && switchedAt == Clock::time_point() ? qint64(lastWholeTaskReport(recorder, id).downloaded) : 0;
        if (switchOn && switchedAt == Clock::time_point() && inNow >= switchOn->at) {
            switchedAt = Clock::now();
            switchOn->inAtSwitch = inNow;
            if (!highSpeed) {
                setHightSpeedDownload(id, true);
            }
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
            || (event.kind == EngineEvent::Downloading && event.code == BRELVOX_WHOLE_TASK);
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

// `curl -o` timed as the engine is: from the hand-over of the address (curl reads it from its standard input once it
// has started) to the file written and curl ended; its process start is left out, as the engine's set-up is.
double curlDownload(const QUrl &url, const QString &path)
{
    QFile::remove(path);
    QString error;
    const QByteArray work = "silent\nurl = \"" + url.toEncoded() + "\"\noutput = \"" + QFile::encodeName(path) + "\"\n";
    const double elapsed = Bench::secondsFromInput(
        QStringLiteral("curl"), {QStringLiteral("--config"), QStringLiteral("-")}, work, -1, &error);
    if (elapsed < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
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

// One small file by libcurl and by the engine; which goes first alternates with `turn`.
void smallFileInTurn(const QUrl &url, const QString &path, int turn, double &curlSeconds, Run &engineRun)
{
    if (turn % 2 == 0) {
        curlSeconds = libcurlDownload(url, path);
        engineRun = engineDownload(url, path, false);
    } else {
        engineRun = engineDownload(url, path, false);
        curlSeconds = libcurlDownload(url, path);
    }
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
        brelvoxReleaseCallbacks(ids.back());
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

// The same files with libcurl in this process: one multi handle that runs `parallel` transfers at a time, each a new
// easy handle on a connection of its own, its body into a file of its own; from the start to the last file closed.
double libcurlBatch(const QUrl &url, const QString &folder, int count, int parallel)
{
    const QByteArray address = url.toString().toUtf8();
    struct Transfer {
        CURL *easy = nullptr;
        FILE *file = nullptr;
    };
    std::vector<Transfer> transfers(static_cast<size_t>(count));
    CURLM *multi = curl_multi_init();
    int next = 0;
    int running = 0;
    bool ok = true;
    const Clock::time_point start = Clock::now();
    auto add = [&] {
        Transfer &transfer = transfers[size_t(next)];
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("batch%1.bin").arg(next)));
        transfer.file = std::fopen(path.constData(), "wb");
        transfer.easy = curl_easy_init();
        if (!transfer.file || !transfer.easy) {
            ok = false;
            return;
        }
        curl_easy_setopt(transfer.easy, CURLOPT_URL, address.constData());
        curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, transfer.file);
        curl_easy_setopt(transfer.easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(transfer.easy, CURLOPT_PRIVATE, &transfer);
        curl_multi_add_handle(multi, transfer.easy);
        ++next;
        ++running;
    };
    while (ok && next < count && running < parallel) {
        add();
    }
    while (ok && running > 0) {
        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg *message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer *transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char **>(&transfer));
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            ok = ok && message->data.result == CURLE_OK && status == 200;
            curl_multi_remove_handle(multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
            transfer->easy = nullptr;
            ok = std::fclose(transfer->file) == 0 && ok;
            transfer->file = nullptr;
            --running;
            if (ok && next < count) {
                add();
            }
        }
        if (running > 0) {
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    const double elapsed = seconds(Clock::now() - start);
    for (Transfer &transfer : transfers) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
        }
        if (transfer.file) {
            std::fclose(transfer.file);
        }
    }
    curl_multi_cleanup(multi);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return ok ? elapsed : -1;
}

// The bytes the server has written out, once its connections have been quiet for 50 ms (its last writes are
// counted on its own thread, maybe just after the client has seen them).
qint64 settledBytesSent(const HttpTestServer &server)
{
    qint64 sent = server.bytesSent();
    for (;;) {
        QThread::msleep(50);
        const qint64 now = server.bytesSent();
        if (now == sent) {
            return sent;
        }
        sent = now;
    }
}

// aria2 with 8 connections a file, pieces of at least 1 MiB, timed as the engine is: from the hand-over of the
// address (aria2 reads it from its standard input once it has started) to the file written and aria2 ended; its
// process start is left out. -1 when it fails.
double aria2Download(const QString &program, const QUrl &url, const QString &path)
{
    QFile::remove(path);
    const QFileInfo info(path);
    QString error;
    const QByteArray work = url.toEncoded() + "\n  dir=" + QFile::encodeName(info.absolutePath())
        + "\n  out=" + QFile::encodeName(info.fileName()) + "\n";
    const double elapsed = Bench::secondsFromInput(program,
        {QStringLiteral("-x8"),
            QStringLiteral("-s8"),
            QStringLiteral("-k1M"),
            QStringLiteral("--quiet=true"),
            QStringLiteral("--allow-overwrite=true"),
            QStringLiteral("--file-allocation=none"),
            QStringLiteral("--auto-file-renaming=false"),
            QStringLiteral("--input-file=-")},
        work,
        -1,
        &error);
    if (elapsed < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    QFile::remove(path);
    return elapsed;
}

// One download through the program's engine wrapper on this (the GUI) thread: seconds from the call to its final
// report (done, or the failed state) reaching this thread; -1 when the report is not the expected one.
double wrapperDownload(const QUrl &url, const QString &path, bool expectDone)
{
    QFile::remove(path);
    Brelvox *engine = Brelvox::Instance();
    QEventLoop loop;
    int id = 0;
    bool done = false;
    bool failed = false;
    QElapsedTimer clock;
    const QMetaObject::Connection doneReports =
        QObject::connect(engine, &Brelvox::sDownloadDone, &loop, [&](int callId, int threadIdx) {
            if (callId == id && threadIdx == -1) {
                done = true;
                loop.quit();
            }
        });
    const QMetaObject::Connection stateReports =
        QObject::connect(engine, &Brelvox::sDownloadOperateState, &loop, [&](int callId, int state, int) {
            if (callId == id && state == BRELVOX_STATE_FAILED) {
                failed = true;
                loop.quit();
            }
        });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    clock.start();
    id = engine->DownloadFile(url.toString(), path, QString(), false, 0, 0);
    if (id > 0) {
        loop.exec();
    }
    const double elapsed = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(doneReports);
    QObject::disconnect(stateReports);
    QFile::remove(path);
    return (expectDone ? done : failed) ? elapsed : -1;
}

// libcurl in this process against a port that refuses: seconds until it gives up; -1 unless it was refused.
double libcurlRefused(const QUrl &url)
{
    QElapsedTimer clock;
    clock.start();
    CURL *easy = curl_easy_init();
    const QByteArray address = url.toString().toUtf8();
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    const double elapsed = clock.nsecsElapsed() / 1e9;
    return result == CURLE_COULDNT_CONNECT ? elapsed : -1;
}

// Writes `size` bytes of the test server's pattern to a file, so the file server's bodies are the same bytes.
bool writePatternFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const qint64 chunk = 8 * 1024 * 1024;
    for (qint64 at = 0; at < size; at += chunk) {
        if (file.write(HttpTestServer::patternBytes(at, qMin(chunk, size - at))) < 0) {
            return false;
        }
    }
    return file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    // The program's objects (case 7) get folders of their own.
    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    const qint64 mib = 1024 * 1024;
    const int rounds = argc > 1 ? qMax(5, atoi(argv[1])) : 5;
    const qint64 size = (argc > 2 ? QByteArray(argv[2]).toLongLong() : 1024) * mib;
    const QByteArray cases = argc > 3 ? QByteArray(argv[3]) : QByteArray("1234567");
    const auto runs = [&cases](char number) { return cases.contains(number); };
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    BrelvoxRecorder::instance();
    setDownloadTask(6);

    // The server gets a thread of its own, so that this thread can wait on the engine.
    HttpTestServer server;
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
    // The large file and the pause are served by a plain file server on threads of its own, which hands the bytes
    // to the socket from the page cache: the in-process test server generates and writes every chunk itself, which
    // caps a transfer at a few hundred MiB/s, below what the engine and curl take.
    const qint64 fastSize = 2048 * mib;
    const QString served = folder.filePath(QStringLiteral("served"));
    QString serverError;
    if (!QDir().mkpath(served) || (runs('1') && !writePatternFile(served + QStringLiteral("/big.bin"), size))
        || (runs('4') && !writePatternFile(served + QStringLiteral("/fast.bin"), fastSize))) {
        std::fprintf(stderr, "could not write the served files\n");
        return 1;
    }
    Bench::FileServer fileServer(served);
    if (!fileServer.start(&serverError)) {
        std::fprintf(stderr, "%s\n", qPrintable(serverError));
        return 1;
    }
    const QString target = folder.filePath(QStringLiteral("target.bin"));
    bool failed = false;

    const int files = 200;
    const QUrl small = server.url(QStringLiteral("/small.jpg"));
    const QString batchFolder = folder.filePath(QStringLiteral("batch"));
    QDir().mkpath(batchFolder);

    if (runs('1')) {
        std::printf("1. one connection, %lld MiB over loopback from the file server, %d rounds\n", size / mib, rounds);
        std::vector<double> curlTimes, engineTimes, bigRatios, gaps, memory;
        for (int round = 0; round < rounds && !failed; ++round) {
            // Which goes first alternates by round.
            Run run;
            if (round % 2 == 0) {
                curlTimes.push_back(curlDownload(fileServer.url(QStringLiteral("big.bin")), target));
                run = engineDownload(fileServer.url(QStringLiteral("big.bin")), target, false, true);
            } else {
                run = engineDownload(fileServer.url(QStringLiteral("big.bin")), target, false, true);
                curlTimes.push_back(curlDownload(fileServer.url(QStringLiteral("big.bin")), target));
            }
            failed = curlTimes.back() <= 0 || !run.ok;
            engineTimes.push_back(run.seconds);
            bigRatios.push_back(run.seconds / curlTimes.back());
            gaps.push_back(run.longestGapMs);
            memory.push_back(run.peakGrowthKiB / 1024.0);
        }
        if (failed) {
            std::fprintf(stderr, "a reference or engine transfer failed\n");
            return 1;
        }
        std::printf(
            "   curl -o: %.2f s (%.0f MiB/s), timed from the hand-over of the address, its process start left out as "
            "the engine's set-up is\n",
            median(curlTimes),
            size / mib / median(curlTimes));
        std::printf("   engine:  %.2f s (%.0f MiB/s)\n", median(engineTimes), size / mib / median(engineTimes));
        std::printf(
            "   engine time / curl time: %.2f (median of the rounds' ratios; target <= 1.0)\n", median(bigRatios));
        std::printf("   longest gap between progress reports: median %.0f ms, worst %.0f ms (target < 250)\n",
            median(gaps),
            *std::max_element(gaps.begin(), gaps.end()));
        std::printf("   peak memory growth while the engine ran: %.1f MB (the file server sends from the page cache)\n",
            median(memory));
    }

    if (runs('2')) {
        std::printf("2. %d files of 30 kB one after another, then all at once, %d rounds\n", files, rounds);
        std::vector<double> curlTotals, engineTotals, fileRatios, curlMedians, engineMedians, medianRatios;
        std::vector<double> curlBatches, engineBatches, batchRatios;
        for (int round = 0; round < rounds && !failed; ++round) {
            // File by file, libcurl and the engine in turn; which goes first alternates.
            double curlTotal = 0;
            double engineTotal = 0;
            std::vector<double> curlFiles, engineFiles;
            for (int i = 0; i < files && !failed; ++i) {
                double one = 0;
                Run run;
                smallFileInTurn(small, target, i, one, run);
                failed = one <= 0 || !run.ok;
                curlTotal += one;
                engineTotal += run.seconds;
                curlFiles.push_back(one);
                engineFiles.push_back(run.seconds);
            }
            curlTotals.push_back(curlTotal);
            engineTotals.push_back(engineTotal);
            fileRatios.push_back(engineTotal / curlTotal);
            curlMedians.push_back(median(curlFiles));
            engineMedians.push_back(median(engineFiles));
            medianRatios.push_back(median(engineFiles) / median(curlFiles));
            if (!failed) {
                // All at once; which goes first alternates by round.
                double curl = 0;
                double engine = 0;
                if (round % 2 == 0) {
                    curl = libcurlBatch(small, batchFolder, files, 8);
                    engine = engineBatch(small, batchFolder, files);
                } else {
                    engine = engineBatch(small, batchFolder, files);
                    curl = libcurlBatch(small, batchFolder, files, 8);
                }
                curlBatches.push_back(curl);
                engineBatches.push_back(engine);
                batchRatios.push_back(engine / curl);
                failed = curl <= 0 || engine <= 0;
                if (failed) {
                    std::fprintf(stderr, "batch: libcurl %.3f, engine %.3f\n", curl, engine);
                }
            }
        }
        if (failed) {
            std::fprintf(stderr, "a small transfer failed\n");
            return 1;
        }
        std::printf("   one after another, libcurl in process: %.2f s in all (%.2f ms a file)\n",
            median(curlTotals),
            median(curlTotals) * 1000 / files);
        std::printf("   one after another, engine:             %.2f s in all (%.2f ms a file)\n",
            median(engineTotals),
            median(engineTotals) * 1000 / files);
        std::printf(
            "   one after another, engine / libcurl: %.2f (median of the rounds' ratios of the totals; worst round "
            "%.2f)\n",
            median(fileRatios),
            *std::max_element(fileRatios.begin(), fileRatios.end()));
        std::printf(
            "   one file, the rounds' medians: libcurl %.2f ms, engine %.2f ms; engine / libcurl %.2f (median of the "
            "rounds' ratios)\n",
            median(curlMedians) * 1000,
            median(engineMedians) * 1000,
            median(medianRatios));
        std::printf("   all at once, libcurl multi handle 8 at a time: %.3f s; engine: %.3f s\n",
            median(curlBatches),
            median(engineBatches));
        std::printf("   all at once, engine / libcurl: %.2f (median of the rounds' ratios; worst round %.2f)\n",
            median(batchRatios),
            *std::max_element(batchRatios.begin(), batchRatios.end()));
    }

    if (runs('3')) {
        std::printf(
            "3. %lld MiB, every connection capped at %lld MiB/s, %d rounds\n", cappedSize / mib, cap / mib, rounds);
        brelvoxSetTuning("connections", 8);
        auto requestCount = [&server] {
            int count = 0;
            QMetaObject::invokeMethod(
                &server,
                [&] { count = server.requestCount(QStringLiteral("/capped.bin")); },
                Qt::BlockingQueuedConnection);
            return count;
        };
        const QString aria2 = QStandardPaths::findExecutable(QStringLiteral("aria2c"));
        // Bytes over the file's size, in per cent: everything the server wrote out (status lines, headers, bodies), and
        // the bodies alone.
        auto percentOver = [cappedSize](qint64 sent) { return 100.0 * double(sent - cappedSize) / double(cappedSize); };
        std::vector<double> oneTimes, eightTimes, speedUps, overhead, bodyOverhead, requests;
        std::vector<double> aria2Times, aria2SpeedUps, aria2Overhead, aria2BodyOverhead, aria2Ratios;
        std::vector<double> switchedTimes, switchedRest, switchedConnections, fromStartTimes, fromStartRest,
            switchRatios;
        const QUrl cappedUrl = server.url(QStringLiteral("/capped.bin"));
        for (int round = 0; round < rounds && !failed; ++round) {
            // The download switched on mid-way and the one with the switch on from the start trade places every round.
            Switch switchOn;
            switchOn.at = cappedSize / 10;
            Switch fromStart;
            fromStart.at = cappedSize / 10;
            Run switched, eight;
            qint64 sentBefore = 0, bodyBefore = 0;
            int requestsBefore = 0;
            const auto runEight = [&] {
                sentBefore = settledBytesSent(server);
                bodyBefore = server.bodyBytesSent();
                requestsBefore = requestCount();
                eight = engineDownload(cappedUrl, target, true, false, &fromStart);
                overhead.push_back(percentOver(settledBytesSent(server) - sentBefore));
                bodyOverhead.push_back(percentOver(server.bodyBytesSent() - bodyBefore));
                requests.push_back(requestCount() - requestsBefore);
            };
            if (round % 2 == 0) {
                switched = engineDownload(cappedUrl, target, false, false, &switchOn);
            } else {
                runEight();
            }
            const Run one = engineDownload(cappedUrl, target, false);
            if (round % 2 == 0) {
                runEight();
            } else {
                switched = engineDownload(cappedUrl, target, false, false, &switchOn);
            }
            failed = !switched.ok || !one.ok || !eight.ok;
            oneTimes.push_back(one.seconds);
            eightTimes.push_back(eight.seconds);
            speedUps.push_back(one.seconds / eight.seconds);
            // Seconds per MiB of what was left at the mark, for each of the two.
            const double switchedLeft = double(cappedSize - switchOn.inAtSwitch) / mib;
            const double fromStartLeft = double(cappedSize - fromStart.inAtSwitch) / mib;
            switchedTimes.push_back(switchOn.afterSwitch);
            switchedRest.push_back(switchedLeft);
            switchedConnections.push_back(switchOn.connections);
            fromStartTimes.push_back(fromStart.afterSwitch);
            fromStartRest.push_back(fromStartLeft);
            switchRatios.push_back((switchOn.afterSwitch / switchedLeft) / (fromStart.afterSwitch / fromStartLeft));
            if (!aria2.isEmpty() && !failed) {
                sentBefore = settledBytesSent(server);
                bodyBefore = server.bodyBytesSent();
                const double aria2Seconds = aria2Download(aria2, cappedUrl, target);
                failed = aria2Seconds <= 0;
                aria2Overhead.push_back(percentOver(settledBytesSent(server) - sentBefore));
                aria2BodyOverhead.push_back(percentOver(server.bodyBytesSent() - bodyBefore));
                aria2Times.push_back(aria2Seconds);
                aria2SpeedUps.push_back(one.seconds / aria2Seconds);
                aria2Ratios.push_back(eight.seconds / aria2Seconds);
            }
        }
        if (failed) {
            std::fprintf(stderr, "a capped transfer failed\n");
            return 1;
        }
        std::printf("   1 connection: %.2f s; 8 connections: %.2f s\n", median(oneTimes), median(eightTimes));
        std::printf("   speed-up with 8 connections: %.2f (median of the rounds; target >= 7.2)\n", median(speedUps));
        std::printf(
            "   bytes the server wrote out over the file size with 8 connections: %.3f %% with status lines and "
            "headers (target < 1), %.3f %% bodies alone\n",
            median(overhead),
            median(bodyOverhead));
        std::printf("   requests for the file with 8 connections: %.0f\n", median(requests));
        if (aria2.isEmpty()) {
            std::printf("   aria2c -x8 -s8 -k1M: not installed (scripts/setup installs it), skipped\n");
        } else {
            std::printf("   aria2c -x8 -s8 -k1M (timed from the hand-over of the address, its process start left out): "
                        "%.2f s, speed-up over the engine's one connection %.2f; bytes over the "
                        "file size %.3f %% with status lines and headers, %.3f %% bodies alone\n",
                median(aria2Times),
                median(aria2SpeedUps),
                median(aria2Overhead),
                median(aria2BodyOverhead));
            std::printf(
                "   engine's 8 connections / aria2: %.2f (median of the rounds' ratios)\n", median(aria2Ratios));
        }
        std::printf(
            "   switched on once the whole task's report says 10 MiB are in: %.0f connections after it; the rest "
            "(%.1f MiB) in %.2f s, %.1f MiB/s; a download with the switch on from the start, from its report past "
            "10 MiB: the rest (%.1f MiB) in %.2f s, %.1f MiB/s (medians)\n",
            median(switchedConnections),
            median(switchedRest),
            median(switchedTimes),
            median(switchedRest) / median(switchedTimes),
            median(fromStartRest),
            median(fromStartTimes),
            median(fromStartRest) / median(fromStartTimes));
        std::printf(
            "   switched mid-way / on from the start, time per MiB of the rest: %.2f (median of the rounds' ratios; "
            "worst round %.2f)\n",
            median(switchRatios),
            Bench::highest(switchRatios));
    }

    if (runs('4')) {
        // 4. Pausing while data is still being written out by the system: the range map is synced off the transfer
        //    thread, so the pause is reported at once. The download runs at full speed from the file server; the pause
        //    comes at the first whole-task report past 384 MiB.
        const qint64 pauseAt = 384 * mib;
        std::printf(
            "4. pause of a %lld MiB download at full speed from the file server, once %lld MiB are in, %d rounds\n",
            fastSize / mib,
            pauseAt / mib,
            rounds);
        std::vector<double> pauses, pauseSpeeds, pausedIn, cancels;
        int leftBehind = 0;
        for (int round = 0; round < rounds && !failed; ++round) {
            BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
            recorder.clear();
            QFile::remove(target);
            QByteArray pathBytes = QFile::encodeName(target);
            const QByteArray url = fileServer.url(QStringLiteral("fast.bin")).toString().toUtf8();
            const Clock::time_point started = Clock::now();
            const int id = downloadFile(url.constData(), pathBytes.data(), false, 0, 0, "");
            EngineEvent report;
            while ((report = lastWholeTaskReport(recorder, id)).downloaded < quint64(pauseAt)
                && !recorder.has(id, EngineEvent::Done) && !recorder.has(id, EngineEvent::OperateState)) {
                QThread::msleep(1);
            }
            if (recorder.has(id, EngineEvent::Done) || recorder.has(id, EngineEvent::OperateState)) {
                std::fprintf(stderr, "the download ended before the pause\n");
                failed = true;
                break;
            }
            const Clock::time_point asked = Clock::now();
            pauseDownload(id);
            while (!recorder.has(id, EngineEvent::OperateState)) {
                QThread::msleep(1);
            }
            pauses.push_back(seconds(recorder.last(id, EngineEvent::OperateState).at - asked) * 1000);
            pauseSpeeds.push_back(double(report.downloaded) / mib / seconds(report.at - started));
            pausedIn.push_back(double(report.downloaded) / mib);
            const Clock::time_point cancelAsked = Clock::now();
            cancelDownoad(id);
            while (recorder.count(id, EngineEvent::OperateState) < 2) {
                QThread::msleep(1);
            }
            cancels.push_back(seconds(recorder.last(id, EngineEvent::OperateState).at - cancelAsked) * 1000);
            for (const QString &suffix : {QStringLiteral(".part"), QStringLiteral(".bxmap"), QString()}) {
                leftBehind += QFile::exists(target + suffix) ? 1 : 0;
                QFile::remove(target + suffix);
            }
        }
        if (failed) {
            return 1;
        }
        std::printf(
            "   paused with %.0f MiB in, at %.0f MiB/s from the start (medians); pause reported after: median %.0f "
            "ms, worst %.0f ms\n",
            median(pausedIn),
            median(pauseSpeeds),
            median(pauses),
            Bench::highest(pauses));
        std::printf("   cancel right after the pause's report, reported after: median %.0f ms, worst %.0f ms; files "
                    "left at the report: %d\n",
            median(cancels),
            Bench::highest(cancels),
            leftBehind);
    }

    if (runs('5')) {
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
                double one = 0;
                Run run;
                smallFileInTurn(small, target, i, one, run);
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
    }

    if (runs('6')) {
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
    }

    // 7. The program's own path: the reports reach the GUI thread through the engine wrapper, which files its ids
    //    under a lock that its callbacks take too.
    if (runs('7')) {
        const int perRound = 100;
        std::printf("7. through the program's engine wrapper, reports as the GUI thread gets them: a 30 KiB file and a "
                    "refused connection, %d of each a round against libcurl in this process in turn, %d rounds\n",
            perRound,
            rounds);
        server.route(QStringLiteral("/small30k.jpg"), HttpResponse::pattern(30 * 1024));
        const QUrl small30k = server.url(QStringLiteral("/small30k.jpg"));
        TestSupport::RefusingPort refusing;
        if (!refusing.isValid()) {
            std::fprintf(stderr, "no refusing port\n");
            return 1;
        }
        const QUrl refusedUrl = refusing.url(QStringLiteral("/file.bin"));
        // A caller of the C interface that files nothing and calls no more: its reports wait for the tuning
        // "report-release-ms".
        std::vector<double> unreleased;
        g_releaseAtOnce = false;
        for (int i = 0; i < perRound && !failed; ++i) {
            const Run run = engineDownload(small30k, target, false);
            failed = !run.ok;
            unreleased.push_back(run.seconds);
        }
        g_releaseAtOnce = true;
        if (failed) {
            std::fprintf(stderr, "a small transfer failed\n");
            return 1;
        }
        qputenv("KORVANE_BACKEND_ORIGIN", server.url().toString(QUrl::StripTrailingSlash).toUtf8());
        qputenv("BRELVOX_EXTRACTOR", "");
        AppObjects objects;
        objects.startEngine();
        std::vector<double> curlSmall, wrapperSmall, smallRatios, curlRefused, wrapperRefused, refusedRatios;
        for (int round = 0; round < rounds && !failed; ++round) {
            std::vector<double> curlFiles, wrapperFiles, curlRefusals, wrapperRefusals;
            for (int i = 0; i < perRound && !failed; ++i) {
                const bool curlFirst = (round + i) % 2 == 0;
                double curl = curlFirst ? libcurlDownload(small30k, target) : 0;
                const double wrapper = wrapperDownload(small30k, target, true);
                curl = curlFirst ? curl : libcurlDownload(small30k, target);
                double curlRefusal = curlFirst ? libcurlRefused(refusedUrl) : 0;
                const double wrapperRefusal = wrapperDownload(refusedUrl, target, false);
                curlRefusal = curlFirst ? curlRefusal : libcurlRefused(refusedUrl);
                failed = curl <= 0 || wrapper <= 0 || curlRefusal <= 0 || wrapperRefusal <= 0;
                if (failed) {
                    std::fprintf(stderr,
                        "libcurl %.4f, wrapper %.4f, libcurl refused %.4f, wrapper refused %.4f\n",
                        curl,
                        wrapper,
                        curlRefusal,
                        wrapperRefusal);
                }
                curlFiles.push_back(curl);
                wrapperFiles.push_back(wrapper);
                curlRefusals.push_back(curlRefusal);
                wrapperRefusals.push_back(wrapperRefusal);
            }
            curlSmall.push_back(median(curlFiles));
            wrapperSmall.push_back(median(wrapperFiles));
            smallRatios.push_back(median(wrapperFiles) / median(curlFiles));
            curlRefused.push_back(median(curlRefusals));
            wrapperRefused.push_back(median(wrapperRefusals));
            refusedRatios.push_back(median(wrapperRefusals) / median(curlRefusals));
        }
        if (failed) {
            std::fprintf(stderr, "a transfer through the wrapper did not end as expected\n");
            return 1;
        }
        std::printf("   30 KiB file: libcurl %.2f ms, wrapper %.2f ms (medians of the rounds' medians); wrapper / "
                    "libcurl %.2f (median of the rounds' ratios; worst round %.2f; target <= 2, and under 2 ms)\n",
            median(curlSmall) * 1000,
            median(wrapperSmall) * 1000,
            median(smallRatios),
            Bench::highest(smallRatios));
        std::printf("   refused connection: libcurl %.2f ms, wrapper %.2f ms (worst round's median %.2f ms; target "
                    "under 2 ms); wrapper / libcurl %.2f\n",
            median(curlRefused) * 1000,
            median(wrapperRefused) * 1000,
            Bench::highest(wrapperRefused) * 1000,
            median(refusedRatios));
        std::printf("   the same 30 KiB file through the C interface by a caller that neither calls again nor releases "
                    "its ids: %.2f ms (median of %d)\n",
            median(unreleased) * 1000,
            perRound);
    }

    terminationAll();
    QMetaObject::invokeMethod(
        &server, [&] { server.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
