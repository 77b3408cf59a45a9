// Resident memory over a session: the program as start-up builds it (main window, browser runtime, engine), round
// after round, visits each page of the left menu, downloads one clip from a loopback site, searches a new keyword
// in the title bar's search box (answered by the stand-in extractor program, the rows' pictures from the loopback
// site) and opens a tab in the site browser, shows two of the loopback site's pages in it and closes it. Prints the
// resident memory of the program's own process and of its process tree (the browser's helper processes) after the
// first round (everything made once is made by then) and after the last, and the growth per round between them:
// what a long session keeps growing by.
// The figures after the middle round tell growth that stops (the downloaded page's row windows fill over the first
// 20 downloads) from growth that goes on: the second half's per-round growth is what a long session adds.
// It also counts the program's live widgets by class after the first round and after the last, and lists the
// classes that gained the most: what a session leaves behind.
// Usage: bench_session_memory [rounds, default 50]. With BENCH_HOLD set the process ends without freeing anything
// after the figures, so a heap profiler's "leaked" list is what the session held at its end (compare two runs).

#include "BenchSupport.h"
#include "engine/DataManage.h"
#include "mainwindow/HowToDownloadForSites10.h"
#include "mainwindow/MainWindow.h"
#include "roads/RoadProgram.h"
#include "search/HowToDownloadForSearch.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/MediaFixtureSite.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabWidget.h"
#include "widgets/FocusLineEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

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

// Lets the program run until `done` holds; false, naming what it waited for, after `timeoutMs`.
bool waitFor(const char *what, const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            std::fprintf(stderr, "gave up waiting for %s after %d s\n", what, timeoutMs / 1000);
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

// Live widgets by class name.
QMap<QByteArray, int> widgetCensus()
{
    QMap<QByteArray, int> counts;
    for (QWidget *widget : QApplication::allWidgets()) {
        ++counts[widget->metaObject()->className()];
    }
    return counts;
}

void printCensusGrowth(const QMap<QByteArray, int> &first, const QMap<QByteArray, int> &last, int rounds)
{
    QList<QPair<int, QByteArray>> growth;
    int before = 0;
    int after = 0;
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        after += it.value();
        const int gained = it.value() - first.value(it.key());
        if (gained > 0) {
            growth.append({gained, it.key()});
        }
    }
    for (int count : first) {
        before += count;
    }
    std::sort(growth.begin(), growth.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("live widgets: %d after round 1, %d after round %d\n", before, after, rounds);
    for (int i = 0; i < growth.size() && i < 8; ++i) {
        std::printf("  %+5d %s (%d now)\n",
            growth.at(i).first,
            growth.at(i).second.constData(),
            last.value(growth.at(i).second));
    }
}

// One keyword search through the title bar's search box, as a user types it; done when the site's page shows rows.
bool searchKeyword(Road::Program &program, const QString &keyword)
{
    auto *edit = program.find<QLineEdit>("title_searchedit");
    auto *pages = program.find<SearchPages>("mid_search_page");
    if (!edit || !pages) {
        std::fprintf(stderr, "no search box or search pages\n");
        return false;
    }
    SearchPage *page = pages->page(Search::SiteYouTube);
    const int before = page ? page->requestId() : 0;
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keyword);
    QTest::keyClick(edit, Qt::Key_Return);
    if (!waitFor("the searched site's rows", [&] {
            return page && page->isVisible() && page->requestId() != before && !page->isFillingRows()
                && page->currentList() && page->currentList()->count() >= 3;
        })) {
        return false;
    }
    // On the first search the one-click tip comes up over the page; the user closes it.
    if (auto *tip = page->findChild<HowToDownloadForSearch *>(); tip && tip->isVisible()) {
        QTest::mouseClick(tip->findChild<QWidget *>(QStringLiteral("close")), Qt::LeftButton);
    }
    return true;
}

// A new tab in the site browser, two of the site's pages shown in it one after the other, then the tab closed with
// its close button.
bool browseInNewTab(Road::Program &program, const QStringList &addresses)
{
    QTest::mouseClick(program.find<QWidget>("mid_sitesbtn"), Qt::LeftButton);
    auto *sites = program.find<CefBrowserWidget>("mid_siteswd");
    if (!sites || !waitFor("the site browser", [&] { return sites->isVisible(); })) {
        return false;
    }
    // On its first showing the guide to downloading from sites comes up; the user presses "Got it!".
    if (auto *guide = program.window()->findChild<HowToDownloadForSites10 *>(); guide && guide->isVisible()) {
        QTest::mouseClick(
            guide->findChild<QWidget *>(QStringLiteral("howtodownloadforsites_gotitBtn")), Qt::LeftButton);
    }
    TabWidget *tabs = sites->tabWidget();
    const int count = tabs->count();
    QTest::mouseClick(tabs->findChild<QWidget *>(QStringLiteral("addButton")), Qt::LeftButton);
    if (!waitFor("a new tab", [&] { return tabs->count() == count + 1 && sites->currentWebWd(); })) {
        return false;
    }
    MultiCefBrowser *tab = sites->currentWebWd();
    for (const QString &address : addresses) {
        FocusLineEdit *box = tab->addressBox();
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, address);
        QTest::keyClick(box, Qt::Key_Return);
        if (!waitFor("a site page in the new tab",
                [&] { return tab->pageUrl() == address && tab->view() && tab->view()->isLoadFinished(); })) {
            return false;
        }
    }
    QWidget *head = nullptr;
    for (QWidget *candidate : tabs->findChildren<QWidget *>(QStringLiteral("TabHeaderBtnWd"))) {
        if (candidate->isVisible() && (!head || candidate->x() > head->x())) {
            head = candidate;
        }
    }
    auto *close = head ? head->findChild<QPushButton *>(QStringLiteral("tabCloseBtn")) : nullptr;
    if (!close) {
        std::fprintf(stderr, "no close button on the new tab\n");
        return false;
    }
    QTest::mouseClick(close, Qt::LeftButton);
    return waitFor("the tab closed", [&] { return tabs->count() == count; });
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
    // Searches are answered by the stand-in extractor program, never by one installed on the machine.
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    QApplication app(argc, argv);
    const int rounds = qMax(2, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50);

    TestSupport::MediaFixtureSite site;
    QString error;
    if (!site.start(&error)) {
        std::fprintf(stderr, "the loopback site did not start: %s\n", qPrintable(error));
        return 1;
    }
    // A picture for every result row, on the loopback site.
    for (int i = 1; i <= 40; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 37) % 360, 140, 210));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        site.put(QStringLiteral("/thumb/found%1.jpg").arg(i), jpeg, "image/jpeg");
    }
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", site.url(QStringLiteral("/thumb/")).toUtf8());
    // The site under a host name of its own, as an outside site is reached.
    const auto siteAddress = [&site](const QString &path) {
        QUrl url(site.url(path));
        url.setHost(QStringLiteral("localhost"));
        return url.toString();
    };
    const QStringList sitePages{
        siteAddress(QStringLiteral("/page/tags.html")), siteAddress(QStringLiteral("/page/og.html"))};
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
    QMap<QByteArray, int> firstCensus;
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
        if (!searchKeyword(program, QStringLiteral("cats %1").arg(round))) {
            std::fprintf(stderr, "round %d: the search failed\n", round);
            return 1;
        }
        if (!browseInNewTab(program, sitePages)) {
            std::fprintf(stderr, "round %d: the site browser failed\n", round);
            return 1;
        }
        if (round == 1) {
            firstCensus = widgetCensus();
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
    const QMap<QByteArray, int> lastCensus = widgetCensus();
    std::printf("rounds: %d (each: 5 page visits, one download, one keyword search, one site-browser tab with two "
                "pages opened and closed), %.0f s\n",
        rounds,
        clock.elapsed() / 1000.0);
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
    printCensusGrowth(firstCensus, lastCensus, rounds);
    if (qEnvironmentVariableIsSet("BENCH_HOLD")) {
        std::fflush(stdout);
        std::_Exit(0);
    }
    program.quit();
    return 0;
}
