// The finished-downloads page over a library of 100,000 finished records (files on disk, rows in the database),
// against a plain list of the same records timed the same way.
// Listing: the download manager's reader loads the library (the floor: the reader alone, from the request to the
// records on the GUI thread); then the middle area keeps the records whose files exist, the page splits them into
// its four tabs and shows the first rows of All. The reference fills a plain QListWidget with one text item per
// record of All (uniform item sizes, the page's row height) and shows its first rows.
// Memory: the process's resident size before the load and with the loaded page.
// Scrolling: All, and then the plain list, are scrolled from their first record to their last with the wheel
// (one notch scrolls one row in both), `burst` wheel events per turn of the event loop, while a 10 ms timer
// measures the GUI thread's longest gap (target: under 50 ms; one stall is a stall, so the worst round is the
// figure, the median beside it); the same timer with nothing to do gives the machine's noise floor of the moment. A
// watchdog takes the GUI thread's stack during any stall of 200 ms or more and the round prints where the longest one
// was. The page and the reference swap their order every round; medians are reported for the times.
// Usage: bench_downloaded_page [rounds, default 3] [records, default 100000] [wheel steps, default: to the end]
//        [burst, default 1]

#include "StallWatch.h"
#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedOperateWd.h"
#include "library/DownloadedWd.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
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

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Writes the files and their library rows in one transaction on a connection of its own.
bool makeLibrary(int count, int locationId, const QString &location)
{
    QDir().mkpath(location + QStringLiteral("video"));
    QDir().mkpath(location + QStringLiteral("music"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fixture"));
    db.setDatabaseName(StoragePath::defaultDBPathName());
    if (!db.open() || !db.transaction()) {
        return false;
    }
    {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO library(insert_time, title, filesize, sourceUrl, format, duration, "
                                      "medialocation, state, locationId, relativepath, quality, show_snapshot) "
                                      "VALUES(?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, 0)"));
        for (int i = 0; i < count; ++i) {
            const bool music = i % 3 == 0;
            const QString relative = (music ? QStringLiteral("music/%1.mp3") : QStringLiteral("video/%1.mp4")).arg(i);
            QFile file(location + relative);
            if (!file.open(QIODevice::WriteOnly)) {
                return false;
            }
            file.close();
            insert.addBindValue(1765000000 + i);
            insert.addBindValue(QStringLiteral("A downloaded title number %1 with a few more words").arg(i));
            insert.addBindValue(qint64(3000000 + i));
            insert.addBindValue(QStringLiteral("https://video.example/watch?v=%1").arg(i));
            insert.addBindValue(music ? QStringLiteral("mp3") : QStringLiteral("mp4"));
            insert.addBindValue(QStringLiteral("04:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
            insert.addBindValue(music ? 1 : 2);
            insert.addBindValue(locationId);
            insert.addBindValue(relative);
            insert.addBindValue(music ? 320 : 720);
            if (!insert.exec()) {
                std::fprintf(stderr, "fixture: %s\n", qPrintable(insert.lastError().text()));
                return false;
            }
        }
    }
    const bool ok = db.commit();
    db.close();
    return ok;
}

// The reader's answer: from the request until the records are on the GUI thread.
QVector<LibraryItemPtr> readLibrary(double *ms)
{
    QVector<LibraryItemPtr> records;
    QEventLoop loop;
    const auto connection =
        QObject::connect(DataManage::Instance(), &DataManage::sAllLibraryData, &loop, [&](QVector<LibraryItemPtr> vec) {
            records = vec;
            loop.quit();
        });
    QElapsedTimer clock;
    clock.start();
    DataManage::Instance()->allLibrarys();
    loop.exec();
    *ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    return records;
}

struct ScrollRun {
    double longestGapMs = 0;
    // Of the timer's gaps: the one that 99.9 % of them stay under. On a loaded machine the longest gap of a
    // minutes-long run is the scheduler's; this one is the list's own.
    double p999GapMs = 0;
    double seconds = 0;
    int steps = 0;
    QString stall; // where the GUI thread spent its longest stall, when it had one
};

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
}

// Drives `step` once per turn of the event loop until it returns false, timing the gaps of a 10 ms timer.
ScrollRun measure(const std::function<bool()> &step)
{
    ScrollRun run;
    QEventLoop loop;
    QElapsedTimer tick;
    QTimer ticker;
    ticker.setInterval(10);
    QVector<double> ticks;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const double gap = tick.nsecsElapsed() / 1e6;
        run.longestGapMs = qMax(run.longestGapMs, gap);
        ticks << gap;
        tick.restart();
    });
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, &loop, [&] {
        if (!step()) {
            loop.quit();
            return;
        }
        ++run.steps;
    });
    Bench::StallWatch watch;
    QElapsedTimer wall;
    wall.start();
    watch.start();
    tick.start();
    ticker.start();
    driver.start();
    loop.exec();
    run.seconds = wall.nsecsElapsed() / 1e9;
    watch.stop();
    if (watch.longest()) {
        run.stall = watch.describeLongest();
    }
    if (!ticks.isEmpty()) {
        std::sort(ticks.begin(), ticks.end());
        run.p999GapMs = ticks.at(qMin(ticks.size() - 1, int(ticks.size() * 0.999)));
    }
    return run;
}
} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    const int maxSteps = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : -1;
    const int burst = qMax(1, argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 1);
    // One notch of the wheel scrolls one row in the page's list and in the plain list alike.
    QApplication::setWheelScrollLines(1);
    std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects();
    const QString location = StoragePath::Instance()->path(false);
    int locationId = StoragePath::Instance()->locationId(location);
    if (locationId <= 0) {
        locationId = StoragePath::Instance()->saveNewLocationAndGetId(location);
    }
    DataManage::Instance();
    std::printf("making %d finished records with their files ...\n", count);
    std::fflush(stdout);
    if (!makeLibrary(count, locationId, location)) {
        std::fprintf(stderr, "could not make the library\n");
        return 1;
    }

    QVector<double> existOnly;
    QVector<double> readerOnly, readerAndPage, pageOnly, plainOnly, memoryKb, gaps, plainGaps, idleGaps, scrollSeconds,
        plainSeconds, gaps999, plainGaps999;
    for (int round = 0; round < rounds; ++round) {
        double floorMs = 0;
        readLibrary(&floorMs);
        readerOnly << floorMs;

        const auto runPage = [&] {
            const long before = residentKb();
            auto page = std::make_unique<DownloadedMainWd>();
            page->resize(1100, 640);
            page->show();
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            double readMs = 0;
            const QVector<LibraryItemPtr> records = readLibrary(&readMs);
            QElapsedTimer pageClock;
            pageClock.start();
            // What the middle area does with the answer: the records whose files exist go to the page.
            QVector<LibraryItemPtr> existing;
            existing.reserve(records.size());
            for (const LibraryItemPtr &item : records) {
                if (item->fileExists()) {
                    existing << item;
                }
            }
            const double existMs = pageClock.nsecsElapsed() / 1e6;
            page->onAllLibraryData(existing);
            page->repaint();
            const double pageMs = pageClock.nsecsElapsed() / 1e6;
            existOnly << existMs;
            readerAndPage << clock.nsecsElapsed() / 1e6;
            pageOnly << pageMs;
            QCoreApplication::processEvents();
            memoryKb << double(residentKb() - before);
            std::printf("round %d: reader alone %.0f ms; reader + first rows of All %.0f ms (page part %.0f ms, of it "
                        "the existence check %.0f ms), %d rows shown, +%ld kB resident\n",
                round + 1,
                floorMs,
                readerAndPage.last(),
                pageMs,
                existMs,
                page->allTab()->rows().size(),
                residentKb() - before);
            std::fflush(stdout);

            // Scroll All from its first record to its last.
            DownloadBaseListWidget *view = page->allTab()->mainView();
            const int last = page->allTab()->records().last()->fileId;
            int steps = 0;
            const ScrollRun scroll = measure([&] {
                for (int i = 0; i < burst; ++i) {
                    if (page->allTab()->rowOf(last) || (maxSteps >= 0 && steps++ >= maxSteps)) {
                        return false;
                    }
                    wheelDown(view);
                }
                return true;
            });
            gaps << scroll.longestGapMs;
            gaps999 << scroll.p999GapMs;
            scrollSeconds << scroll.seconds;
            std::printf("round %d: page scrolled %d wheel turns in %.1f s, longest GUI gap %.1f ms (99.9 %% under "
                        "%.1f ms), %d rows at the end\n",
                round + 1,
                scroll.steps * burst,
                scroll.seconds,
                scroll.longestGapMs,
                scroll.p999GapMs,
                page->allTab()->rows().size());
            if (!scroll.stall.isEmpty()) {
                std::printf("   %s\n", qPrintable(scroll.stall));
            }
            std::fflush(stdout);
            page.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        const auto runPlain = [&] {
            double readMs = 0;
            const QVector<LibraryItemPtr> records = readLibrary(&readMs);
            QElapsedTimer clock;
            clock.start();
            auto plain = std::make_unique<QListWidget>();
            plain->resize(1100, 544);
            plain->setUniformItemSizes(true);
            plain->show();
            int index = 0;
            for (const LibraryItemPtr &item : records) {
                if (!item->fileExists() || item->isDownloading()) {
                    continue;
                }
                auto *entry = new QListWidgetItem(QStringLiteral("%1  %2  %3P  %4  %5  %6")
                                                      .arg(++index)
                                                      .arg(item->title)
                                                      .arg(item->quality)
                                                      .arg(item->getFormatFileSize(), item->format, item->createtm));
                entry->setSizeHint(QSize(0, 100));
                plain->addItem(entry);
            }
            plain->repaint();
            plainOnly << clock.nsecsElapsed() / 1e6;
            QCoreApplication::processEvents();
            QScrollBar *bar = plain->verticalScrollBar();
            int steps = 0;
            const ScrollRun scroll = measure([&] {
                for (int i = 0; i < burst; ++i) {
                    if (bar->value() == bar->maximum() || (maxSteps >= 0 && steps++ >= maxSteps)) {
                        return false;
                    }
                    wheelDown(plain.get());
                }
                return true;
            });
            plainGaps << scroll.longestGapMs;
            plainGaps999 << scroll.p999GapMs;
            plainSeconds << scroll.seconds;
            std::printf("round %d: plain list of %d records listed in %.0f ms, scrolled %d wheel turns in %.1f s, "
                        "longest GUI gap %.1f ms (99.9 %% under %.1f ms)\n",
                round + 1,
                plain->count(),
                plainOnly.last(),
                scroll.steps * burst,
                scroll.seconds,
                scroll.longestGapMs,
                scroll.p999GapMs);
            if (!scroll.stall.isEmpty()) {
                std::printf("   %s\n", qPrintable(scroll.stall));
            }
            std::fflush(stdout);
        };

        if (round % 2 == 0) {
            runPage();
            runPlain();
        } else {
            runPlain();
            runPage();
        }
        // The same timer for two seconds of an event loop that has nothing else to do.
        QElapsedTimer idleClock;
        idleClock.start();
        const ScrollRun noise = measure([&idleClock] { return idleClock.elapsed() < 2000; });
        idleGaps << noise.longestGapMs;
        std::printf("round %d: idle longest gap %.1f ms\n", round + 1, noise.longestGapMs);
        if (!noise.stall.isEmpty()) {
            std::printf("   %s\n", qPrintable(noise.stall));
        }
        std::fflush(stdout);
    }
    std::printf("%d finished records, median of %d rounds:\n", count, rounds);
    std::printf("  start to first rows of All: %.0f ms; the reader alone (floor): %.0f ms; ratio %.2f\n",
        median(readerAndPage),
        median(readerOnly),
        median(readerOnly) > 0 ? median(readerAndPage) / median(readerOnly) : 0);
    std::printf(
        "  the page's own part (existence check, split, first rows, paint), all on the GUI thread: %.0f ms, worst "
        "round %.0f ms, of it the existence check %.0f ms, worst %.0f ms; the plain list's: %.0f ms\n",
        median(pageOnly),
        worst(pageOnly),
        median(existOnly),
        worst(existOnly),
        median(plainOnly));
    std::printf("  memory of the loaded page: +%.0f kB resident\n", median(memoryKb));
    std::printf("  scrolling end to end, longest GUI gap, worst round (median of the rounds): page %.1f ms (%.1f), "
                "plain list %.1f ms (%.1f), idle %.1f ms (%.1f); target < 50 ms in every round\n",
        worst(gaps),
        median(gaps),
        worst(plainGaps),
        median(plainGaps),
        worst(idleGaps),
        median(idleGaps));
    std::printf(
        "  scrolling end to end, medians: 99.9 %% of the gaps under %.1f ms for the page, %.1f ms for the plain "
        "list; %.1f s for the page, %.1f s for the plain list\n",
        median(gaps999),
        median(plainGaps999),
        median(scrollSeconds),
        median(plainSeconds));
    return 0;
}
