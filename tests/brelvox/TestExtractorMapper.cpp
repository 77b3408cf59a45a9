// The extractor program's answers as download options, when the answer is built to hold the engine up or to
// overflow its numbers.

#include "extractor/ExtractorMapper.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

using brelvox::ExtractorMapper;
using brelvox::MediaInfo;
using brelvox::MediaOption;

// Each private slot runs as its own test case, and each one feeds a hand-built extractor answer to
// ExtractorMapper::mediaInfo.
class TestExtractorMapper : public QObject
{
    Q_OBJECT

public:
    // QTest calls initMain before it creates the application object, so the shared test
    // environment is in place before any slot runs.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void manySubtitleLanguages();
    void outOfRangeNumbers();
};

void TestExtractorMapper::manySubtitleLanguages()
{
    // Written as text and read once: built key by key, the object alone would take a while.
    auto answerOf = [](int languages) {
        // The answer's text holds a title, a url, and then two objects, subtitles and
        // automatic_captions, each keyed by language names from l0 upward.
        QByteArray text = R"({"title":"t","url":"https://media.example/v.mp4")";
        for (const char *key : {"subtitles", "automatic_captions"}) {
            text += ",\"" + QByteArray(key) + "\":{";
            for (int i = 0; i < languages; ++i) {
                const QByteArray n = QByteArray::number(i);
                // A comma goes before every entry except the first; with languages = 2 this gives
                // "l0":[{...}],"l1":[{...}].
                text += QByteArray(i ? "," : "") + "\"l" + n + R"(":[{"ext":"vtt","url":"https://subs.example/)" + n
                    + ".vtt\"}]";
            }
            text += '}';
        }
        text += '}';
        return QJsonDocument::fromJson(text).object();
    };
    const QJsonObject answer = answerOf(100000);
    // This checks that the generated text parsed in full, since a parse failure would yield an
    // empty object and a trivially cheap mapping.
    QCOMPARE(answer.value(QStringLiteral("subtitles")).toObject().size(), 100000);
    // At most 500 subtitles are offered: the work is that of an answer of 500 languages, not of all it names
    // (looked for among those kept one by one, the languages took seconds; all of them read, many times 500).
    const QJsonObject fewer = answerOf(500);
    MediaInfo info;
    // Only the first lambda's result is kept for the checks below; the 500-language run serves
    // solely as the cost baseline.
    const TestSupport::CostRatio cost = TestSupport::compareThreadCost(
        [&] { info = ExtractorMapper::mediaInfo(answer, QStringLiteral("https://site.example/watch")); },
        [&] { (void)ExtractorMapper::mediaInfo(fewer, QStringLiteral("https://site.example/watch")); });
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));

    QSet<QString> languages;
    int count = 0;
    for (const MediaOption &option : info.options) {
        if (option.kind == MediaOption::Subtitle) {
            ++count;
            languages.insert(option.language);
        }
    }
    // A duplicated language would make the set smaller than the count.
    QCOMPARE(languages.size(), count); // each language once
    QVERIFY(count > 0 && count <= 500);
}

void TestExtractorMapper::outOfRangeNumbers()
{
    // This is the largest finite double; the numbers are expected to be clamped to the target
    // integer type rather than wrap or fail.
    const double huge = std::numeric_limits<double>::max();
    const QJsonObject answer{
        {QStringLiteral("title"), QStringLiteral("t")},
        {QStringLiteral("duration"), QStringLiteral("1e400")},
        {QStringLiteral("view_count"), huge},
        {QStringLiteral("formats"),
            QJsonArray{
                QJsonObject{
                    {QStringLiteral("url"), QStringLiteral("https://media.example/v.mp4")},
                    {QStringLiteral("ext"), QStringLiteral("mp4")},
                    {QStringLiteral("vcodec"), QStringLiteral("avc1")},
                    {QStringLiteral("acodec"), QStringLiteral("mp4a")},
                    {QStringLiteral("filesize"), huge},
                    {QStringLiteral("width"), -huge},
                    {QStringLiteral("height"), 1e12},
                },
                QJsonObject{
                    {QStringLiteral("url"), QStringLiteral("https://media.example/a.m4a")},
                    {QStringLiteral("ext"), QStringLiteral("m4a")},
                    {QStringLiteral("vcodec"), QStringLiteral("none")},
                    {QStringLiteral("acodec"), QStringLiteral("mp4a")},
                    {QStringLiteral("abr"), QStringLiteral("-1e300")},
                    {QStringLiteral("tbr"), huge},
                },
            }},
    };
    const MediaInfo info = ExtractorMapper::mediaInfo(answer, QStringLiteral("https://site.example/watch"));
    // The text "1e400" is beyond the double range, and the duration is expected to be 0.
    QCOMPARE(info.durationSeconds, 0.0);
    QCOMPARE(info.viewCount, QString::number(std::numeric_limits<qint64>::max()));
    QCOMPARE(info.options.size(), 2);
    // The options are expected in the answer's order, so the video format comes first.
    const MediaOption &video = info.options.at(0);
    QCOMPARE(video.size, std::numeric_limits<qint64>::max());
    // The negative width is expected to drop to 0, while the height of 1e12, which is above the
    // int range, is expected to saturate.
    QCOMPARE(video.width, 0);
    QCOMPARE(video.height, std::numeric_limits<int>::max());
    // The audio format has abr set to -1e300 as text and tbr set to the double maximum, and its
    // bitrate is expected to be int's maximum.
    QCOMPARE(info.options.at(1).bitrateKbps, std::numeric_limits<int>::max());
}

// This main creates a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestExtractorMapper)
#include "TestExtractorMapper.moc"
