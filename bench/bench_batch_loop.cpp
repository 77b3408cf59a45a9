// Batch mode loading every page of a playlist: 1,000 results in pages of 50, each page answered from the event
// loop as soon as it is asked for. Measured: the GUI thread's longest gap while the pages come in (a 1 ms timer
// watches it; target under 50 ms), against the same timer's longest gap while the same answers are delivered the
// same way to a receiver that only reads them into JSON (the least any intake must do), and against the timer
// alone; and the time from the first page asked for to the last one stored, against the same reference. Both
// sides run in turn in every round (alternating which goes first); the figures are medians, but for the longest gap
// the worst round comes first (one stall is a stall).
// Usage: bench_batch_loop [rounds, default 9]

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "search/SearchCache.h"
#include "search/SearchPage.h"
#include "support/BrelvoxCallLog.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
constexpr int kResults = 1000;
constexpr int kPageSize = 50;
constexpr int kPages = kResults / kPageSize;

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double worst(const QVector<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

QString nextPageUrl(int round, int page)
{
    return QStringLiteral("https://www.youtube.com/playlist?list=b%1&brelvox_page=%2").arg(round).arg(page);
}

// Page `page` (1-based) of the playlist of round `round`.
QString pageText(int round, int page)
{
    QJsonArray items;
    for (int i = (page - 1) * kPageSize + 1; i <= page * kPageSize; ++i) {
        items.append(QJsonObject{
            {QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=b%1x%2").arg(round).arg(i)},
            {QStringLiteral("title"), QStringLiteral("Benchmark entry %1 of list %2 with a title").arg(i).arg(round)},
            {QStringLiteral("thumbnail"), QStringLiteral("https://i.example/b%1x%2.jpg").arg(round).arg(i)},
            {QStringLiteral("duration"), QStringLiteral("04:%1").arg(i % 60, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("viewCount"), QString::number(1000 + i)},
            {QStringLiteral("creator"), QStringLiteral("Some channel")},
            {QStringLiteral("publishedAt"), QStringLiteral("2024-01-02")},
            {QStringLiteral("description"), QStringLiteral("A short description of the entry.")},
            {QStringLiteral("id"), QStringLiteral("b%1x%2").arg(round).arg(i)},
            {QStringLiteral("player"), QString()},
            {QStringLiteral("is_short"), false},
            {QStringLiteral("isParsed"), false},
        });
    }
    const bool more = page < kPages;
    QJsonObject data{{QStringLiteral("items"), items},
        {QStringLiteral("is_next_page"), more},
        {QStringLiteral("next_page"), more ? nextPageUrl(round, page + 1) : QString()}};
    if (page == 1) {
        data.insert(QStringLiteral("type"), QStringLiteral("playlist"));
        data.insert(QStringLiteral("header"),
            QJsonObject{{QStringLiteral("title"), QStringLiteral("Benchmark list %1").arg(round)},
                {QStringLiteral("videoCount"), QString::number(kResults)},
                {QStringLiteral("cover"), QJsonArray()}});
    }
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"), data}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

struct Gap {
    double longestMs = 0;
    double totalMs = 0;
};

// Runs `start` from the event loop while a 1 ms timer ticks, until `done` is true (checked on every tick) or
// 60 s have passed; returns the longest gap between two ticks and the time from the start to done.
Gap watch(const std::function<void()> &start, const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer tick;
    QElapsedTimer total;
    Gap gap;
    bool started = false;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        gap.longestMs = qMax(gap.longestMs, tick.nsecsElapsed() / 1e6);
        tick.restart();
        if (started && done && done()) {
            gap.totalMs = total.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    tick.start();
    ticker.start();
    QTimer::singleShot(5, &loop, [&] {
        total.start();
        started = true;
        if (start) {
            start();
        }
    });
    QTimer::singleShot(done ? 60000 : 300, &loop, &QEventLoop::quit);
    loop.exec();
    return gap;
}
} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("BRELVOX_EXTRACTOR", "");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    auto objects = TestSupport::makeAppObjects();
    InitSkin();
    SouceInfo::instance()->parse();
    // The engine sends nothing: every page is answered below, from the event loop, as soon as it is asked for.
    TestSupport::BrelvoxCallLog::instance().install();
    TestSupport::BrelvoxCallLog::instance().setSearchFake(
        [](const QString &, const QString &) { return TestSupport::BrelvoxCallLog::unusedCallId(); });

    SearchPage page;
    page.setSearchPageInfo(Search::SiteYouTube, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    page.createSearchCacheList(Search::SiteYouTube);
    page.createKeywordSearchTabs(Search::SiteYouTube);
    page.resize(900, 900);
    page.show();
    QCoreApplication::processEvents();

    Search *search = Search::Instance();
    QVector<QStringList> texts;
    int currentRound = 0;
    // The loop's requests: answer each with the next page of the current round.
    QObject::connect(
        search, &Search::sToSource, &page, [&](Search::SiteType, bool, bool, bool, QString, int requestId) {
            if (!search->m_bLoopLoading) {
                return;
            }
            const QString url = search->getSearchRecord(Search::SiteYouTube)
                ? search->getSearchRecord(Search::SiteYouTube)->url
                : QString();
            const int pageNumber = url.section(QLatin1Char('='), -1).toInt();
            if (pageNumber < 2 || pageNumber > kPages) {
                return;
            }
            const QString text = texts.at(currentRound).at(pageNumber - 1);
            QTimer::singleShot(0, &page, [search, requestId, text, url] {
                emit search->sSearchResult(
                    false, 1, Search::SiteYouTube, 200, text, QStringLiteral("playlist"), url, requestId);
            });
        });

    QVector<double> loopGap;
    QVector<double> loopTotal;
    QVector<double> parseGap;
    QVector<double> parseTotal;
    QVector<double> idleGap;
    int requestId = 900000;
    for (int round = 0; round < rounds; ++round) {
        QStringList pages;
        for (int p = 1; p <= kPages; ++p) {
            pages << pageText(round, p);
        }
        texts << pages;
        currentRound = round;
        for (int side = 0; side < 2; ++side) {
            if ((side + round) % 2 == 0) {
                // Reference: the same 19 answers, each delivered from the event loop once the previous one is read.
                int delivered = 1;
                std::function<void()> next;
                next = [&] {
                    const QJsonDocument document = QJsonDocument::fromJson(pages.at(delivered).toUtf8());
                    if (document.object()
                            .value(QLatin1String("data"))
                            .toObject()
                            .value(QLatin1String("items"))
                            .toArray()
                            .size()
                        != kPageSize) {
                        std::fprintf(stderr, "a page did not parse\n");
                        std::exit(1);
                    }
                    if (++delivered < kPages) {
                        QTimer::singleShot(0, &page, next);
                    }
                };
                const Gap gap = watch(next, [&] { return delivered == kPages; });
                parseGap << gap.longestMs;
                parseTotal << gap.totalMs;
            } else {
                // The page: the first page of the list as an answer, then batch mode loads the other 19.
                page.onBatchClose();
                emit search->sToSource(
                    Search::SiteYouTube, true, false, false, QStringLiteral("playlist"), ++requestId);
                emit search->sSearchResult(false,
                    0,
                    Search::SiteYouTube,
                    200,
                    pages.first(),
                    QStringLiteral("playlist"),
                    nextPageUrl(round, 1),
                    requestId);
                if (page.currentCache()->getItemCnt() != kPageSize) {
                    std::fprintf(stderr, "the first page was not stored\n");
                    return 1;
                }
                const Gap gap = watch([&] { page.onShowBatchList(true); },
                    [&] { return !page.isLoopLoading() && page.currentCache()->getItemCnt() == kResults; });
                if (page.currentCache()->getItemCnt() != kResults) {
                    std::fprintf(stderr, "the loop stored %d results\n", page.currentCache()->getItemCnt());
                    return 1;
                }
                loopGap << gap.longestMs;
                loopTotal << gap.totalMs;
            }
        }
        idleGap << watch(nullptr, nullptr).longestMs;
    }

    std::printf("loading %d results in pages of %d in batch mode, %d rounds (medians unless said)\n",
        kResults,
        kPageSize,
        rounds);
    std::printf("  GUI thread longest gap, worst round (median of the rounds): loop %.1f ms (%.1f), target < 50 in "
                "every round; answers only read into JSON %.1f ms (%.1f); idle %.1f ms (%.1f)\n",
        worst(loopGap),
        median(loopGap),
        worst(parseGap),
        median(parseGap),
        worst(idleGap),
        median(idleGap));
    std::printf("  first page asked to last stored: loop %.1f ms; answers only read %.1f ms; ratio %.2f\n",
        median(loopTotal),
        median(parseTotal),
        median(parseTotal) > 0 ? median(loopTotal) / median(parseTotal) : 0.0);
    Brelvox::Instance()->TerminationAll();
    return 0;
}
