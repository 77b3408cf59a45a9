// The page reader on pages built to hold it up: its time grows with the page, not with the square of it.

#include "parse/HtmlMediaExtractor.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QTest>

using brelvox::HtmlMediaExtractor;
using brelvox::MediaInfo;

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
    QElapsedTimer clock;
    clock.start();
    const MediaInfo info = HtmlMediaExtractor::extract(page, QStringLiteral("https://site.example/a/page.html"));
    // Read in linear time this takes well under a second; the quadratic reading took minutes.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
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

QTEST_GUILESS_MAIN(TestHtmlMediaExtractor)
#include "TestHtmlMediaExtractor.moc"
