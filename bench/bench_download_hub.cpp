// The download hub under load: 200 small downloads requested one after another through DataManage, six engine
// tasks at a time, each archived into the save folder, against the same 200 files fetched by the engine alone
// (DownloadFile straight into a folder, six tasks at a time) and by `curl --parallel --parallel-max 6`, from the
// same loopback server in the same run. All three are timed alike: from the hand-over of the first request to the
// last file in place; curl gets its list on its standard input once it has started, so its process start is left
// out as the program's own set-up is. Each round runs all three, which goes first turning with the round, and the
// figures are the rounds' own ratios (median, lowest and highest): hub / engine is the hub's own cost over the
// engine it drives, hub / curl the target's figure.
// While the hub works, a 10 ms timer on the GUI thread measures the longest gap between two of its ticks
// (target: under 50 ms).
// Usage: bench_download_hub [rounds, default and at least 5] [file size in KiB, default 64]

#include "BenchSupport.h"
#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
constexpr int kFiles = 200;

using Bench::highest;
using Bench::lowest;
using Bench::median;

QString fileUrl(const HttpTestServer &server, int index)
{
    return server.url(QStringLiteral("/f/%1.mp4").arg(index)).toString();
}

// The longest gap between ticks of a 10 ms timer while the event loop has nothing else to do: the noise floor of
// the machine at the moment.
double idleGapMs(int milliseconds)
{
    QEventLoop loop;
    QElapsedTimer tick;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        longest = qMax(longest, tick.nsecsElapsed() / 1e6);
        tick.restart();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    tick.start();
    ticker.start();
    loop.exec();
    return longest;
}

struct HubRun {
    double seconds = 0;
    double longestGapMs = 0;
    double downloadedSeconds = 0; // when the engine had reported the last file done
    int archived = 0;
};

// Requests the files one per turn of the event loop, as views do, and waits until all are archived.
HubRun runHub(DataManage *hub, const HttpTestServer &server, int round)
{
    HubRun run;
    QEventLoop loop;
    QElapsedTimer clock;
    QElapsedTimer tick;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        run.longestGapMs = qMax(run.longestGapMs, tick.nsecsElapsed() / 1e6);
        tick.restart();
    });
    const QMetaObject::Connection archived =
        QObject::connect(hub, &DataManage::sArchivesLibraryItem, &loop, [&](const LibraryItemPtr &) {
            if (++run.archived == kFiles) {
                loop.quit();
            }
        });
    int done = 0;
    const QMetaObject::Connection transfers =
        QObject::connect(Brelvox::Instance(), &Brelvox::sDownloadDone, &loop, [&](int, int threadIdx) {
            if (threadIdx == -1 && ++done == kFiles) {
                run.downloadedSeconds = clock.nsecsElapsed() / 1e9;
            }
        });
    int next = 0;
    QTimer sender;
    sender.setInterval(0);
    QObject::connect(&sender, &QTimer::timeout, &loop, [&] {
        const QJsonObject video{{QStringLiteral("link"), fileUrl(server, next)}, {QStringLiteral("quality"), 360}};
        hub->download(QJsonObject{{QStringLiteral("name"), QStringLiteral("round %1 file %2").arg(round).arg(next)},
                          {QStringLiteral("ext"), QStringLiteral("mp4")},
                          {QStringLiteral("downloadUrl"), QStringLiteral("https://v.example/watch?v=%1").arg(next)},
                          {QStringLiteral("downloadInfo"),
                              QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}},
            false);
        if (++next == kFiles) {
            sender.stop();
        }
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    ticker.start();
    sender.start();
    loop.exec();
    run.seconds = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(archived);
    QObject::disconnect(transfers);
    return run;
}

// The same files through the engine alone, requested one per turn of the event loop as the hub does; done when the
// engine has reported the last one done.
double runEngine(const HttpTestServer &server, const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QEventLoop loop;
    QSet<int> calls;
    int done = 0;
    bool failed = false;
    Brelvox *engine = Brelvox::Instance();
    const QMetaObject::Connection transfers =
        QObject::connect(engine, &Brelvox::sDownloadDone, &loop, [&](int callId, int threadIdx) {
            if (threadIdx == -1 && calls.contains(callId) && ++done == kFiles) {
                loop.quit();
            }
        });
    const QMetaObject::Connection begins =
        QObject::connect(engine, &Brelvox::sDownloadBegin, &loop, [&](int callId, int code, qint64, bool) {
            if (calls.contains(callId) && code != 200 && code != 206) {
                failed = true;
                loop.quit();
            }
        });
    int next = 0;
    QTimer sender;
    sender.setInterval(0);
    QObject::connect(&sender, &QTimer::timeout, &loop, [&] {
        calls.insert(engine->DownloadFile(
            fileUrl(server, next), folder + QStringLiteral("/%1.mp4").arg(next), QString(), false, 2, 360));
        if (++next == kFiles) {
            sender.stop();
        }
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    sender.start();
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(transfers);
    QObject::disconnect(begins);
    return failed || done != kFiles ? -1 : seconds;
}

// `curl --parallel --parallel-max 6` over the same files, its list handed over on its standard input once it has
// started; from the hand-over to curl ended.
double runCurl(const HttpTestServer &server, const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QByteArray work = "silent\nfail\nparallel\nparallel-max = 6\n";
    for (int i = 0; i < kFiles; ++i) {
        work += "url = \"" + fileUrl(server, i).toUtf8() + "\"\noutput = \""
            + QFile::encodeName(folder + QStringLiteral("/%1.mp4").arg(i)) + "\"\n";
    }
    QString error;
    const double seconds = Bench::secondsFromInput(
        QStringLiteral("curl"), {QStringLiteral("--config"), QStringLiteral("-")}, work, 600000, &error);
    if (seconds < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    return seconds;
}
} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(5, atoi(argv[1])) : 5;
    const qint64 size = (argc > 2 ? qMax(1, atoi(argv[2])) : 64) * 1024;

    // The server answers on a thread of its own, so the GUI thread does only the hub's work.
    QThread serverThread;
    auto *server = new HttpTestServer;
    server->setFallback([size](const HttpRequest &request) {
        return request.path.startsWith(QLatin1String("/f/")) ? HttpResponse::pattern(size) : HttpResponse::text("ok");
    });
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server, [&] { listening = server->start(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "no loopback port\n");
        return 1;
    }
    // Download records go to the same loopback server.
    qputenv("KORVANE_BACKEND_ORIGIN", server->url().toString(QUrl::StripTrailingSlash).toUtf8());
    qputenv("BRELVOX_EXTRACTOR", "");

    int status = 0;
    {
        AppObjects objects;
        objects.startEngine();
        Brelvox::Instance()->SetDownloadTask(6);
        DataManage *hub = DataManage::Instance();
        QTemporaryDir curlFolder;

        std::vector<double> hubSeconds;
        std::vector<double> engineSeconds;
        std::vector<double> curlSeconds;
        std::vector<double> hubOverEngine;
        std::vector<double> hubOverCurl;
        std::vector<double> engineOverCurl;
        std::vector<double> gaps;
        std::vector<double> idleGaps;
        std::printf("round  order  hub s  (transfers)  engine s  curl s  hub/engine  hub/curl  engine/curl  "
                    "longest GUI gap ms  idle gap ms\n");
        for (int round = 1; round <= rounds; ++round) {
            // Which side goes first turns with the round: hub, engine, curl; engine, curl, hub; curl, hub, engine.
            double curl = 0;
            double engineAlone = 0;
            HubRun hubRun;
            QByteArray order;
            for (int turn = 0; turn < 3; ++turn) {
                switch ((round - 1 + turn) % 3) {
                case 0:
                    hubRun = runHub(hub, *server, round);
                    order += 'H';
                    break;
                case 1:
                    engineAlone = runEngine(*server, curlFolder.path() + QStringLiteral("/e"));
                    order += 'E';
                    break;
                default:
                    curl = runCurl(*server, curlFolder.path() + QStringLiteral("/r"));
                    order += 'C';
                    break;
                }
            }
            const double idle = idleGapMs(int(hubRun.seconds * 1000));
            if (curl <= 0 || engineAlone <= 0 || hubRun.archived != kFiles) {
                std::fprintf(stderr, "round %d failed: %d of %d archived\n", round, hubRun.archived, kFiles);
                status = 1;
                break;
            }
            hubSeconds.push_back(hubRun.seconds);
            engineSeconds.push_back(engineAlone);
            curlSeconds.push_back(curl);
            hubOverEngine.push_back(hubRun.seconds / engineAlone);
            hubOverCurl.push_back(hubRun.seconds / curl);
            engineOverCurl.push_back(engineAlone / curl);
            gaps.push_back(hubRun.longestGapMs);
            idleGaps.push_back(idle);
            std::printf("%5d  %5s  %5.2f  (%5.2f)      %8.2f  %6.2f  %10.2f  %8.2f  %11.2f  %18.1f  %11.1f\n",
                round,
                order.constData(),
                hubRun.seconds,
                hubRun.downloadedSeconds,
                engineAlone,
                curl,
                hubOverEngine.back(),
                hubOverCurl.back(),
                engineOverCurl.back(),
                hubRun.longestGapMs,
                idle);
            std::fflush(stdout);
        }
        if (status == 0) {
            const auto ratio = [](const char *what, const std::vector<double> &values, const char *target) {
                std::printf("%s %.2f (median of the rounds' ratios; lowest %.2f, highest %.2f)%s\n",
                    what,
                    median(values),
                    lowest(values),
                    highest(values),
                    target);
            };
            std::printf("medians: hub %.2f s, engine alone %.2f s, curl %.2f s\n",
                median(hubSeconds),
                median(engineSeconds),
                median(curlSeconds));
            ratio("hub / engine:", hubOverEngine, "; the hub's own cost over the engine it drives");
            ratio("hub / curl:  ", hubOverCurl, "; target 3 or less");
            ratio("engine / curl:", engineOverCurl, "");
            std::printf("longest GUI gap, worst round %.1f ms (median of the rounds %.1f), target under 50 ms in every "
                        "round; idle event loop, worst round %.1f ms (median %.1f)\n",
                highest(gaps),
                median(gaps),
                highest(idleGaps),
                median(idleGaps));
        }
        Brelvox::Instance()->TerminationAll();
    }
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return status;
}
