// The page reader on pages built to hold it up: its time grows with the page, not with the square of it.

#include "parse/HtmlMediaExtractor.h"
#include "support/BoundedChild.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QTest>

using brelvox::HtmlMediaExtractor;
using brelvox::MediaInfo;

namespace
{

// An ordinary page of at least `size` bytes, its video at its end. What hostile pages may cost is a multiple of what
// reading one of these of their size costs, measured in the same process: the sanitizers and a busy machine weigh on
// both alike.
QByteArray ordinaryPage(int size)
{
    QByteArray page = "<html><head><title>A &amp; B</title></head><body>";
    page.reserve(size + 128);
    while (page.size() < size) {
        page += R"(<div class="c"><a href="/p/1">Title &amp; more</a><img src="i.jpg" alt="&quot;x&quot;"></div>)"
                "\n";
    }
    return page + R"(<video src="v.mp4"></video></body></html>)";
}

} // namespace

class TestHtmlMediaExtractor : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void hostilePagesReadInLinearTime_data();
    void hostilePagesReadInLinearTime();
    void firstBaseAddressCounts();
    void stopsWhenAborted();
    void longBaseAddress_data();
    void longBaseAddress();
};

void TestHtmlMediaExtractor::hostilePagesReadInLinearTime_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("firstOption"); // what the page still offers

    const QByteArray video = R"(<video src="clip.mp4"></video>)";
    const int mib = 1024 * 1024;
    QTest::newRow("a title of bare ampersands") << "<html><head><title>" + QByteArray(mib, '&')
            + "</title></head><body>" + video << QStringLiteral("https://site.example/a/clip.mp4");
    QTest::newRow("an attribute of bare ampersands") << R"(<img alt=")" + QByteArray(mib, '&') + R"(">)" + video
                                                     << QStringLiteral("https://site.example/a/clip.mp4");
    QByteArray bases;
    for (int i = 0; i < 100000; ++i) {
        bases += R"(<base href="x/">)";
    }
    QTest::newRow("100,000 base addresses") << bases + video << QStringLiteral("https://site.example/a/x/clip.mp4");
}

void TestHtmlMediaExtractor::hostilePagesReadInLinearTime()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, firstOption);
    MediaInfo info;
    const QByteArray ordinary = ordinaryPage(page.size());
    // Read in linear time this takes about what an ordinary page of its size takes; the quadratic reading took
    // minutes.
    const TestSupport::CostRatio cost = TestSupport::compareThreadCost(
        [&] { info = HtmlMediaExtractor::extract(page, QStringLiteral("https://site.example/a/page.html")); },
        [&] {
            QCOMPARE(HtmlMediaExtractor::extract(ordinary, QStringLiteral("https://site.example/a/page.html"))
                         .options.size(),
                1);
        });
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
    QVERIFY(!info.options.isEmpty());
    QCOMPARE(info.options.first().url, firstOption);
}

void TestHtmlMediaExtractor::firstBaseAddressCounts()
{
    const QByteArray page = R"(<base href="https://cdn.example/media/"><base href="https://other.example/">)"
                            R"(<p>a &amp b &lt;c&gt; &#x41;&#66; &bogus; &</p><video src="v.mp4"></video>)"
                            R"(<title>Tom &amp; Jerry &#x1F600;&</title>)";
    const MediaInfo info = HtmlMediaExtractor::extract(page, QStringLiteral("https://site.example/page"));
    QCOMPARE(info.options.value(0).url, QStringLiteral("https://cdn.example/media/v.mp4"));
    QCOMPARE(info.title, QStringLiteral("Tom & Jerry \U0001F600&"));
}

void TestHtmlMediaExtractor::stopsWhenAborted()
{
    // The engine shuts down while a large page is read: the reader stops instead of reading on.
    QByteArray page;
    for (int i = 0; i < 5000; ++i) {
        page += "<p>text</p>";
    }
    page += R"(<video src="late.mp4"></video>)";
    const std::atomic<bool> abort{true};
    const MediaInfo info = HtmlMediaExtractor::extract(page, QStringLiteral("https://site.example/"), &abort);
    QVERIFY(info.options.isEmpty());
    QCOMPARE(HtmlMediaExtractor::extract(page, QStringLiteral("https://site.example/")).options.size(), 1);
}

// A page with a long base address (its <base href>, or its own address) and many media references: the base is read
// once, what cannot be offered past the options' limit is not resolved, and Open Graph media are held to that limit
// too. Resolved again for each, the references took minutes of processor time; the Open Graph ones, all kept,
// gigabytes.
void TestHtmlMediaExtractor::longBaseAddress_data()
{
    QTest::addColumn<int>("baseLength");
    QTest::addColumn<bool>("baseTag"); // else the page's own address is that long
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("element"); // "%1": the reference's number
    QTest::addColumn<int>("options");

    // (Without their closing tags: the reader reads at most 200,000 tags.)
    const QByteArray video = R"(<video src="v%1.mp4">)";
    const QByteArray og =
        R"(<meta property="og:video" content="v%1"><meta property="og:video:type" content="video/webm">)";
    QTest::newRow("short base, 100,000 videos") << 40 << true << 100000 << video << 200;
    QTest::newRow("64 K base, 100,000 videos") << 65536 << true << 100000 << video << 200;
    QTest::newRow("64 K page address, 100,000 videos") << 65536 << false << 100000 << video << 200;
    QTest::newRow("64 K base, 100,000 times the same video")
        << 65536 << true << 100000 << QByteArray(R"(<video src="v.mp4">)") << 1;
    QTest::newRow("short base, 20,000 Open Graph videos") << 40 << true << 20000 << og << 200;
    QTest::newRow("16 K base, 20,000 Open Graph videos") << 16384 << true << 20000 << og << 200;
    QTest::newRow("16 K page address, 20,000 Open Graph videos") << 16384 << false << 20000 << og << 200;
}

void TestHtmlMediaExtractor::longBaseAddress()
{
    QFETCH(int, baseLength);
    QFETCH(bool, baseTag);
    QFETCH(int, count);
    QFETCH(QByteArray, element);
    QFETCH(int, options);
    const QString head = QStringLiteral("https://site.example/");
    auto folderOf = [&head](int length) {
        return head + QString(qMax(0, length - head.size() - 1), QLatin1Char('x')) + QLatin1Char('/');
    };
    // The page, and the address it is read from.
    auto pageOf = [&](const QString &folder) {
        QByteArray page = "<html><head>";
        if (baseTag) {
            page += R"(<base href=")" + folder.toUtf8() + R"(">)";
        }
        for (int i = 0; i < count; ++i) {
            page += QByteArray(element).replace("%1", QByteArray::number(i));
        }
        page += "</head></html>";
        return qMakePair(page, baseTag ? QStringLiteral("https://site.example/a/page.html") : folder + "page.html");
    };
    const QString folder = folderOf(baseLength);
    const auto page = pageOf(folder);
    // Like work: the same page under a short base.
    const auto shortBase = pageOf(folderOf(40));
    TestSupport::BoundedChildRun run;
    const TestSupport::CostRatio cost = TestSupport::compareCost(
        [&] {
            run = TestSupport::runInBoundedChild(512, [&] {
                const MediaInfo info = HtmlMediaExtractor::extract(page.first, page.second);
                QByteArray answer = QByteArray::number(info.options.size()) + " options";
                for (const auto &option : info.options) {
                    answer += " " + option.url.mid(folder.size()).toUtf8() + " (" + option.ext.toUtf8() + ")";
                }
                return answer;
            });
            return run.workNs;
        },
        [&] {
            return TestSupport::boundedChildCpuNs(
                512, [&] { HtmlMediaExtractor::extract(shortBase.first, shortBase.second); });
        });
    QVERIFY2(run.answered, qPrintable(run.failure));
    // The first of them, in the order written, each at the base's folder.
    QByteArray answer = QByteArray::number(options) + " options";
    const bool openGraph = element.contains("og:video");
    for (int i = 0; i < options; ++i) {
        answer += options == 1 ? QByteArray(" v.mp4 (mp4)")
                               : " v" + QByteArray::number(i) + (openGraph ? " (webm)" : ".mp4 (mp4)");
    }
    QCOMPARE(run.answer, answer);
    QVERIFY2(TestSupport::costWithin(cost, 20), qPrintable(cost.describe(20)));
}

QTEST_GUILESS_MAIN(TestHtmlMediaExtractor)
#include "TestHtmlMediaExtractor.moc"
