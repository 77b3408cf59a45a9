// Resident memory over a session: the program as start-up builds it (main window, browser runtime, engine) visits
// each page of the left menu and downloads one clip from a loopback site, round after round. Prints the resident
// memory of the program's own process and of its process tree (the browser's helper processes) after the first
// round (everything made once is made by then) and after the last, and the growth per round between them: what a
// long session keeps growing by.
// The figures after the middle round tell growth that stops (the downloaded page's row windows fill over the first
// 20 downloads) from growth that goes on: the second half's per-round growth is what a long session adds.
// Usage: bench_session_memory [rounds, default 50]. With BENCH_HOLD set the process ends without freeing anything
// after the figures, so a heap profiler's "leaked" list is what the session held at its end (compare two runs).

#include "BenchSupport.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "roads/RoadProgram.h"
#include "support/MediaFixtureSite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
using Bench::residentKiB;

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
    const int close = text.lastIndexOf(')');
    return close < 0 ? -1 : text.mid(close + 2).split(' ').value(1).toLongLong();
}

// The process and every process below it.
qint64 treeKiB(qint64 root)
{
    QHash<qint64, QList<qint64>> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number) {
            children[parentOf(pid)].append(pid);
        }
    }
    qint64 total = 0;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeLast();
        total += residentKiB(pid);
        pending += children.value(pid);
    }
    return total;
}

// What the program's heap hands out now, in KiB: unlike the resident figure it does not count freed memory the
// allocator keeps, so a steady rise here is memory the program holds.
qint64 heapInUseKiB()
{
    return static_cast<qint64>(mallinfo2().uordblks / 1024);
}

double mib(qint64 kib)
{
    return kib / 1024.0;
}
} // namespace

int main(int argc, char **argv)
{
    Road::initMain();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("BRELVOX_EXTRACTOR", "");
    QApplication app(argc, argv);
    const int rounds = qMax(2, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50);

    TestSupport::MediaFixtureSite site;
    QString error;
    if (!site.start(&error)) {
        std::fprintf(stderr, "the loopback site did not start: %s\n", qPrintable(error));
        return 1;
    }
    Road::Program program;
    if (!program.start(&error)) {
        std::fprintf(stderr, "the program did not start: %s\n", qPrintable(error));
        return 1;
    }
    const QStringList pages{QStringLiteral("mid_homebtn"),
        QStringLiteral("mid_sitesbtn"),
        QStringLiteral("mid_downloadingbtn"),
        QStringLiteral("mid_downloadedbtn"),
        QStringLiteral("mid_homebtn")};
    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    const qint64 self = getpid();
    qint64 firstOwn = 0;
    qint64 firstTree = 0;
    qint64 firstHeap = 0;
    qint64 midOwn = 0;
    qint64 midTree = 0;
    qint64 midHeap = 0;
    const int middle = (rounds + 1) / 2;
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= rounds; ++round) {
        for (const QString &name : pages) {
            auto *button = program.window()->findChild<QWidget *>(name);
            if (!button) {
                std::fprintf(stderr, "no page button %s\n", qPrintable(name));
                return 1;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::qWait(200);
        }
        const QJsonObject video{
            {QStringLiteral("link"), site.url(QStringLiteral("/media/clip.mp4"))}, {QStringLiteral("quality"), 240}};
        const QJsonObject request{{QStringLiteral("name"), QStringLiteral("Round %1").arg(round)},
            {QStringLiteral("ext"), QStringLiteral("mp4")},
            {QStringLiteral("downloadUrl"), site.url(QStringLiteral("/page/tags.html"))},
            {QStringLiteral("downloadInfo"),
                QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
        const int before = archived.count();
        hub->download(request, false);
        QElapsedTimer wait;
        wait.start();
        while (archived.count() == before && wait.elapsed() < 60000) {
            QTest::qWait(50);
        }
        if (archived.count() == before) {
            std::fprintf(stderr, "round %d: the clip was not filed within 60 s\n", round);
            return 1;
        }
        if (round == 1) {
            firstOwn = residentKiB(self);
            firstTree = treeKiB(self);
            firstHeap = heapInUseKiB();
        }
        if (round == middle) {
            midOwn = residentKiB(self);
            midTree = treeKiB(self);
            midHeap = heapInUseKiB();
        }
    }
    const qint64 lastOwn = residentKiB(self);
    const qint64 lastTree = treeKiB(self);
    const qint64 lastHeap = heapInUseKiB();
    std::printf("rounds: %d (each: 5 page visits and one download), %.0f s\n", rounds, clock.elapsed() / 1000.0);
    const auto report = [&](const char *what, qint64 first, qint64 mid, qint64 last) {
        std::printf("%s %.1f MiB after round 1, %.1f after round %d, %.1f after round %d; per round %+.2f MiB overall, "
                    "%+.2f MiB over the second half\n",
            what,
            mib(first),
            mib(mid),
            middle,
            mib(last),
            rounds,
            mib(last - first) / (rounds - 1),
            rounds > middle ? mib(last - mid) / (rounds - middle) : 0.0);
    };
    report("program process:", firstOwn, midOwn, lastOwn);
    report("process tree:   ", firstTree, midTree, lastTree);
    report("program heap:   ", firstHeap, midHeap, lastHeap);
    if (qEnvironmentVariableIsSet("BENCH_HOLD")) {
        std::fflush(stdout);
        std::_Exit(0);
    }
    program.quit();
    return 0;
}
