// The search page taking in an answer of 1,000 results: the time from the answer to its first 20 rows drawn,
// against reading the same answer text into JSON (the least any intake must do), timed the same way in the same
// run (alternating rounds, medians); the GUI thread's longest gap while answers arrive (target: under 50 ms in
// every round, so the worst round is given first),
// against the same timer's longest gap with nothing to do; and the memory each stored result takes, against the
// size of its own JSON text.
// Usage: bench_search_intake [rounds, default 9]

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "search/SearchCache.h"
#include "search/SearchPage.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
constexpr int kResults = 1000;

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double worst(const QVector<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

QString answerText(int round, int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i) {
        items.append(QJsonObject{
            {QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=b%1x%2").arg(round).arg(i)},
            {QStringLiteral("title"), QStringLiteral("Benchmark result %1 of round %2 with a title").arg(i).arg(round)},
            {QStringLiteral("thumbnail"), QString()},
            {QStringLiteral("duration"), QStringLiteral("04:%1").arg(i % 60, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("viewCount"), QString::number(1000 + i)},
            {QStringLiteral("creator"), QStringLiteral("Some channel")},
            {QStringLiteral("publishedAt"), QStringLiteral("2024-01-02")},
            {QStringLiteral("description"), QStringLiteral("A short description of the result.")},
            {QStringLiteral("id"), QStringLiteral("b%1x%2").arg(round).arg(i)},
            {QStringLiteral("player"), QString()},
            {QStringLiteral("is_short"), false},
            {QStringLiteral("isParsed"), false},
        });
    }
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"),
            QJsonObject{{QStringLiteral("items"), items},
                {QStringLiteral("is_next_page"), true},
                {QStringLiteral("next_page"), QStringLiteral("https://www.youtube.com/results?search_query=b&p=2")}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Bytes the process has taken from the allocator and not given back.
double allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// Runs `work` from the event loop while a 1 ms timer ticks; returns the longest gap between two ticks.
double longestGapMs(const std::function<void()> &work, int settleMs)
{
    QEventLoop loop;
    QElapsedTimer tick;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        longest = qMax(longest, tick.nsecsElapsed() / 1e6);
        tick.restart();
    });
    tick.start();
    ticker.start();
    if (work) {
        QTimer::singleShot(5, &loop, work);
    }
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

    SearchPage page;
    page.setSearchPageInfo(Search::SiteYouTube, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    page.createSearchCacheList(Search::SiteYouTube);
    emit Search::Instance()->sChangeSearchType(Search::SiteYouTube, QStringLiteral("Videos"));
    page.resize(700, 900);
    page.show();
    QCoreApplication::processEvents();

    Search *search = Search::Instance();
    int requestId = 5000;
    QVector<double> intakeMs;
    QVector<double> parseMs;
    QVector<double> gapMs;
    QVector<double> idleMs;
    QVector<double> bytesPerResult;
    QVector<double> jsonBytesPerResult;
    for (int round = 0; round < rounds; ++round) {
        const QString text = answerText(round, kResults);
        // Alternate which side goes first.
        for (int side = 0; side < 2; ++side) {
            if ((side + round) % 2 == 0) {
                QElapsedTimer timer;
                timer.start();
                const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
                const int items = document.object()
                                      .value(QLatin1String("data"))
                                      .toObject()
                                      .value(QLatin1String("items"))
                                      .toArray()
                                      .size();
                parseMs << timer.nsecsElapsed() / 1e6;
                if (items != kResults) {
                    std::fprintf(stderr, "the answer did not parse\n");
                    return 1;
                }
            } else {
                emit search->sToSource(Search::SiteYouTube, true, true, false, QStringLiteral("Videos"), ++requestId);
                flushDeletes();
                const double before = allocatedBytes();
                QElapsedTimer timer;
                timer.start();
                emit search->sSearchResult(true,
                    0,
                    Search::SiteYouTube,
                    200,
                    text,
                    QStringLiteral("Videos"),
                    QStringLiteral("https://www.youtube.com/results?search_query=b"),
                    requestId);
                // The page builds its rows over a few turns of the event loop; the time runs until all 20 are there.
                while (page.currentList()->count() < 20 && timer.elapsed() < 10000) {
                    QCoreApplication::processEvents();
                }
                page.repaint();
                intakeMs << timer.nsecsElapsed() / 1e6;
                const double after = allocatedBytes();
                if (page.currentList()->count() != 20 || page.currentCache()->getItemCnt() != kResults) {
                    std::fprintf(stderr, "the page did not show the answer\n");
                    return 1;
                }
                bytesPerResult << (after - before) / kResults;
                jsonBytesPerResult << double(text.toUtf8().size()) / kResults;
            }
        }
        // The same intake from the event loop, with a 1 ms timer watching the GUI thread; then the timer alone.
        const QString loopText = answerText(round + 1000, kResults);
        gapMs << longestGapMs(
            [&] {
                emit search->sToSource(Search::SiteYouTube, true, true, false, QStringLiteral("Videos"), ++requestId);
                emit search->sSearchResult(true,
                    0,
                    Search::SiteYouTube,
                    200,
                    loopText,
                    QStringLiteral("Videos"),
                    QStringLiteral("https://www.youtube.com/results?search_query=b"),
                    requestId);
            },
            300);
        idleMs << longestGapMs(nullptr, 300);
    }

    const double intake = median(intakeMs);
    const double parse = median(parseMs);
    std::printf("answer of %d results, %d rounds (medians)\n", kResults, rounds);
    std::printf("  answer to first 20 rows drawn: %.1f ms; reading the answer into JSON: %.1f ms; ratio %.2f\n",
        intake,
        parse,
        parse > 0 ? intake / parse : 0.0);
    std::printf("  GUI thread longest gap while the answer is taken in, worst round (median of the rounds): %.1f ms "
                "(%.1f), target < 50 in every round; idle: %.1f ms (%.1f)\n",
        worst(gapMs),
        median(gapMs),
        worst(idleMs),
        median(idleMs));
    std::printf("  memory per stored result: %.0f bytes; its JSON text: %.0f bytes; ratio %.2f\n",
        median(bytesPerResult),
        median(jsonBytesPerResult),
        median(jsonBytesPerResult) > 0 ? median(bytesPerResult) / median(jsonBytesPerResult) : 0.0);
    Brelvox::Instance()->TerminationAll();
    return 0;
}
