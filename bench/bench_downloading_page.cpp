// The active-downloads page under load. 1,000 active items report progress five times a second for ten seconds,
// the reports posted from a worker thread as the engine's callbacks are and handled by the real download hub,
// once with the page following the hub (A) and once with the hub alone (B, the same work without the page),
// rounds alternating. Measured on the GUI thread: the longest gap between ticks of a 10 ms timer (target: under
// 50 ms: one stall is a stall, so the worst round is the figure, the median beside it) and the GUI thread's CPU time
// over wall time; the same timer with no reports gives the machine's noise floor of the moment. A watchdog takes the
// GUI thread's stack during any stall of 200 ms or more and the round prints where the longest one was. Then the
// windowed list scrolled from its first entry to its
// last with the wheel, one entry per wheel event, against a plain list holding all 1,000 row widgets scrolled the
// same distance by the same wheel events.
// Usage: bench_downloading_page [rounds, default 3] [items, default 1000] [seconds, default 10]

#include "StallWatch.h"
#include "app/AppObjects.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>

namespace
{
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double worst(const QVector<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

struct LoadRun {
    double longestGapMs = 0;
    double cpuShare = 0;
    int reports = 0;
    QString stall; // where the GUI thread spent its longest stall, when it had one
};

// Posts progress for every call id five times a second from a worker thread, as the engine's threads do, while a
// 10 ms timer on the GUI thread measures the gaps.
LoadRun runLoad(const QVector<int> &callIds, int seconds)
{
    LoadRun run;
    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    QThread *engine = QThread::create([&] {
        Brelvox *wrapper = Brelvox::Instance();
        qint64 done = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 next = 0;
        while (!stop.load()) {
            done += 4096;
            for (int id : callIds) {
                emit wrapper->sDownloading(id, 1, -1, 100 * 1024 * 1024, 0, done, 512 * 1024);
                ++reports;
            }
            next += 200;
            const qint64 wait = next - clock.elapsed();
            if (wait > 0) {
                QThread::msleep(static_cast<unsigned long>(wait));
            }
        }
    });
    QEventLoop loop;
    QElapsedTimer tick;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        run.longestGapMs = qMax(run.longestGapMs, tick.nsecsElapsed() / 1e6);
        tick.restart();
    });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    Bench::StallWatch watch;
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = threadCpuSeconds();
    engine->start();
    watch.start();
    tick.start();
    ticker.start();
    loop.exec();
    run.cpuShare = (threadCpuSeconds() - cpuStart) / (wall.nsecsElapsed() / 1e9);
    watch.stop();
    stop = true;
    engine->wait();
    delete engine;
    // What is still queued belongs to this round.
    QCoreApplication::processEvents();
    if (watch.longest()) {
        run.stall = watch.describeLongest();
    }
    run.reports = reports.load();
    return run;
}

void wheelDown(QAbstractScrollArea *area)
{
    const QPoint at(20, 20);
    QWheelEvent event(at,
        area->viewport()->mapToGlobal(at),
        QPoint(),
        QPoint(0, -120),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QApplication::sendEvent(area->viewport(), &event);
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    const int seconds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 10;
    std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects();
    DataManage *hub = DataManage::Instance();

    // Items the hub follows by call id, as it does for running downloads.
    QVector<LibraryItemPtr> items;
    QVector<int> callIds;
    for (int i = 0; i < count; ++i) {
        const LibraryItemPtr item = hub->insertLibraryWithSnapshot(QString(),
            QString(),
            720,
            0,
            0,
            QStringLiteral("Item %1 with a title of an ordinary length").arg(i),
            0,
            QStringLiteral("03:00"),
            QString(),
            QStringLiteral("http://127.0.0.1:1/watch/%1").arg(i),
            QStringLiteral("mp4"),
            QString(),
            FILE_DOWNLOADING_VIDEO,
            0,
            QString(),
            false,
            QString());
        const int callId = 900000 + i;
        item->setDownloadCallbackId(callId);
        hub->saveParseItemInfo(callId, item);
        items << item;
        callIds << callId;
    }

    QVector<double> gapWith, gapWithout, cpuWith, cpuWithout, gapIdle;
    for (int round = 0; round < rounds; ++round) {
        {
            DownloadingWd page;
            page.resize(1000, 700);
            page.show();
            page.loadAllDbLibraryItemVec(items);
            QCoreApplication::processEvents();
            const LoadRun with = runLoad(callIds, seconds);
            gapWith << with.longestGapMs;
            cpuWith << with.cpuShare;
            std::printf("round %d page:     longest gap %.1f ms, GUI CPU %.1f %%, %d reports\n",
                round + 1,
                with.longestGapMs,
                with.cpuShare * 100,
                with.reports);
            if (!with.stall.isEmpty()) {
                std::printf("   %s\n", qPrintable(with.stall));
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const LoadRun without = runLoad(callIds, seconds);
        gapWithout << without.longestGapMs;
        cpuWithout << without.cpuShare;
        std::printf("round %d hub only: longest gap %.1f ms, GUI CPU %.1f %%, %d reports\n",
            round + 1,
            without.longestGapMs,
            without.cpuShare * 100,
            without.reports);
        if (!without.stall.isEmpty()) {
            std::printf("   %s\n", qPrintable(without.stall));
        }
        // The machine's own noise at the moment: the same timer with no reports at all.
        const LoadRun idle = runLoad({}, seconds);
        gapIdle << idle.longestGapMs;
        std::printf("round %d no reports: longest gap %.1f ms\n", round + 1, idle.longestGapMs);
        if (!idle.stall.isEmpty()) {
            std::printf("   %s\n", qPrintable(idle.stall));
        }
        std::fflush(stdout);
    }
    std::printf("progress of %d items, 5 reports/s each, %d rounds:\n", count, rounds);
    std::printf("  longest GUI gap, worst round (median of the rounds): page %.1f ms (%.1f), hub only %.1f ms (%.1f), "
                "no reports %.1f ms (%.1f); target < 50 ms in every round\n",
        worst(gapWith),
        median(gapWith),
        worst(gapWithout),
        median(gapWithout),
        worst(gapIdle),
        median(gapIdle));
    std::printf("  GUI thread CPU, median of the rounds: page %.1f %%, hub only %.1f %%\n",
        median(cpuWith) * 100,
        median(cpuWithout) * 100);

    // Scrolling end to end: the windowed page adds one row per wheel event at the end; the plain list holds every
    // row widget and scrolls one row height per wheel event.
    QVector<double> windowed, plain;
    for (int round = 0; round < rounds; ++round) {
        {
            DownloadingWd page;
            page.resize(1000, 700);
            page.show();
            QElapsedTimer clock;
            clock.start();
            page.loadAllDbLibraryItemVec(items);
            QCoreApplication::processEvents();
            DownloadBaseListWidget *list = page.list();
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            int steps = 0;
            while (!page.rowOf(items.last()->fileId) && steps < 2 * count) {
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
                wheelDown(list);
                ++steps;
            }
            windowed << clock.nsecsElapsed() / 1e6;
            std::printf("round %d windowed list: %.0f ms, %d wheel events, %d rows at the end\n",
                round + 1,
                windowed.last(),
                steps,
                page.rowCount());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            QListWidget list;
            list.resize(942, 584);
            list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            list.verticalScrollBar()->setSingleStep(100 / 3);
            list.show();
            QElapsedTimer clock;
            clock.start();
            for (const LibraryItemPtr &item : qAsConst(items)) {
                auto *listItem = new QListWidgetItem(&list);
                listItem->setSizeHint(QSize(0, 100));
                auto *row = new DownloadingOperateWd(item->fileId, item->getProgressState(), listItem, item, nullptr);
                row->setTitle(item->title);
                row->setFormat(item->format);
                list.setItemWidget(listItem, row);
            }
            QCoreApplication::processEvents();
            int steps = 0;
            while (list.verticalScrollBar()->value() < list.verticalScrollBar()->maximum() && steps < 2 * count) {
                wheelDown(&list);
                ++steps;
            }
            plain << clock.nsecsElapsed() / 1e6;
            std::printf("round %d plain list:    %.0f ms, %d wheel events\n", round + 1, plain.last(), steps);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::fflush(stdout);
    }
    std::printf(
        "scrolling %d entries end to end, median of %d rounds: windowed %.0f ms, all rows %.0f ms (ratio %.2f)\n",
        count,
        rounds,
        median(windowed),
        median(plain),
        median(plain) > 0 ? median(windowed) / median(plain) : 0);

    for (const LibraryItemPtr &item : qAsConst(items)) {
        item->setDownloadCallbackId(-1);
        hub->cancelDownload(item);
    }
    Brelvox::Instance()->TerminationAll();
    objects.reset();
    return 0;
}
