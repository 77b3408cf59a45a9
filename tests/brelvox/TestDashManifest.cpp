// Static DASH manifests: templates with numbers and timelines, segment lists, single files, and hostile input.

#include "parse/DashManifest.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QTest>

using brelvox::DashManifest;
using brelvox::DashRepresentation;

class TestDashManifest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void templatesAndLists();
    void malformed_data();
    void malformed();
};

void TestDashManifest::templatesAndLists()
{
    const QByteArray text = R"(<?xml version="1.0"?>
<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT0M10.0S">
  <BaseURL>media/</BaseURL>
  <Period>
    <AdaptationSet mimeType="video/mp4" contentType="video">
      <SegmentTemplate media="v-$RepresentationID$-$Number%03d$.m4s" initialization="v-$RepresentationID$-init.mp4"
                       startNumber="1" timescale="1000" duration="4000"/>
      <Representation id="360" bandwidth="500000" width="640" height="360"/>
      <Representation id="720" bandwidth="1500000" width="1280" height="720"/>
    </AdaptationSet>
    <AdaptationSet mimeType="audio/mp4" lang="en">
      <Representation id="a" bandwidth="128000">
        <SegmentTemplate media="a-$Time$.m4s" initialization="a-init.mp4" timescale="48000">
          <SegmentTimeline><S t="0" d="96000" r="2"/><S d="48000"/></SegmentTimeline>
        </SegmentTemplate>
      </Representation>
    </AdaptationSet>
    <AdaptationSet mimeType="text/vtt" lang="de">
      <Representation id="sub" bandwidth="100"><BaseURL>subs/de.vtt</BaseURL></Representation>
    </AdaptationSet>
    <AdaptationSet mimeType="video/mp4">
      <Representation id="list" bandwidth="1" height="144">
        <SegmentList><Initialization sourceURL="l-init.mp4"/><SegmentURL media="l1.m4s"/>
          <SegmentURL media="l2.m4s" mediaRange="100-199"/></SegmentList>
      </Representation>
    </AdaptationSet>
  </Period>
</MPD>)";
    const DashManifest manifest = DashManifest::parse(text, QStringLiteral("https://v.example/show/manifest.mpd"));
    QVERIFY2(manifest.valid, qPrintable(manifest.error));
    QCOMPARE(manifest.durationSeconds, 10.0);
    QCOMPARE(manifest.representations.size(), 5);

    const DashRepresentation *video = manifest.find(QStringLiteral("720"));
    QVERIFY(video);
    QCOMPARE(video->kind, DashRepresentation::Video);
    QCOMPARE(video->height, 720);
    QCOMPARE(video->init.url, QStringLiteral("https://v.example/show/media/v-720-init.mp4"));
    QCOMPARE(video->segments.size(), 3); // 10 s in 4 s pieces
    QCOMPARE(video->segments.at(2).url, QStringLiteral("https://v.example/show/media/v-720-003.m4s"));

    const DashRepresentation *audio = manifest.find(QStringLiteral("a"));
    QVERIFY(audio);
    QCOMPARE(audio->kind, DashRepresentation::Audio);
    QCOMPARE(audio->language, QStringLiteral("en"));
    QCOMPARE(audio->segments.size(), 4);
    QCOMPARE(audio->segments.at(3).url, QStringLiteral("https://v.example/show/media/a-288000.m4s"));

    const DashRepresentation *subtitles = manifest.find(QStringLiteral("sub"));
    QVERIFY(subtitles);
    QCOMPARE(subtitles->kind, DashRepresentation::Text);
    QCOMPARE(subtitles->segments.value(0).url, QStringLiteral("https://v.example/show/media/subs/de.vtt"));

    const DashRepresentation *list = manifest.find(QStringLiteral("list"));
    QVERIFY(list);
    QCOMPARE(list->segments.size(), 2);
    QCOMPARE(list->segments.at(1).rangeFirst, qint64(100));
    QCOMPARE(list->segments.at(1).rangeLast, qint64(199));
}

void TestDashManifest::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray head =
        R"(<MPD type="static" mediaPresentationDuration="PT100000000H"><Period><AdaptationSet mimeType="video/mp4">)";
    const QByteArray tail = "</AdaptationSet></Period></MPD>";
    QTest::newRow("a billion numbered segments") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Number$.m4s" duration="1"/></Representation>)"
            + tail;
    QTest::newRow("a billion timeline repeats") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="1" r="1000000000"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    QTest::newRow("open timeline repeat") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="1" r="-1"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    QTest::newRow("zero segment length") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="0" r="5"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    // Numbers that would overflow when segment numbers, times or ranges are worked out.
    QTest::newRow("start number at the top of the range") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Number$.m4s" startNumber="9223372036854775807" duration="1"/></Representation>)"
            + tail;
    QTest::newRow("timeline time past the largest number") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S t="9223372036854775000" d="9223372036854775000" r="3"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    QTest::newRow("repeat count at the top of the range") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="1" r="9223372036854775807"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    QTest::newRow("byte range to the largest offset") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentList><SegmentURL media="a.m4s" mediaRange="0-9223372036854775807"/></SegmentList></Representation>)"
            + tail;
    QTest::newRow("endless period") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="inf"><Period><AdaptationSet mimeType="video/mp4"><Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s" timescale="1"><SegmentTimeline><S d="1000" r="-1"/></SegmentTimeline></SegmentTemplate></Representation></AdaptationSet></Period></MPD>)");
    QTest::newRow("truncated xml") << QByteArray(R"(<MPD type="static"><Period><AdaptationSet><Representation id="v")");
    QTest::newRow("live manifest") << QByteArray(R"(<MPD type="dynamic"><Period/></MPD>)");
    QTest::newRow("no representations") << QByteArray(R"(<MPD type="static"><Period/></MPD>)");
    QTest::newRow("not a manifest") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0garbage", 19);
    QTest::newRow("entity expansion") << QByteArray(
        R"(<?xml version="1.0"?><!DOCTYPE MPD [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">]><MPD type="static"><Period><AdaptationSet mimeType="video/mp4"><Representation id="v"><BaseURL>&f;</BaseURL></Representation></AdaptationSet></Period></MPD>)");
}

void TestDashManifest::malformed()
{
    QFETCH(QByteArray, text);
    QElapsedTimer clock;
    clock.start();
    const DashManifest manifest = DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"), 10000);
    QVERIFY(!manifest.valid);
    QVERIFY(manifest.representations.isEmpty());
    QVERIFY(clock.elapsed() < 2000);
}

QTEST_GUILESS_MAIN(TestDashManifest)
#include "TestDashManifest.moc"
