// Static DASH manifests: templates with numbers and timelines, segment lists, single files, several periods,
// manifests as servers write them, and hostile input.

#include "parse/DashManifest.h"
#include "parse/HtmlMediaExtractor.h"
#include "parse/WebAddress.h"
#include "support/BoundedChild.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QTest>
#include <QTextCodec>

#include <atomic>

using brelvox::DashManifest;
using brelvox::DashRepresentation;

namespace
{

// An ordinary manifest of at least `size` bytes: one set of representations of a segment each, as encoders write
// them. What hostile manifests may cost is a multiple of what reading one of these of their size costs, measured in
// the same process: the sanitizers and a busy machine weigh on both alike.
QByteArray ordinaryManifest(int size)
{
    // The shared template has no timescale and a duration of 2 under a 2 s presentation, so every
    // representation added below yields one segment. The parse work therefore grows with the
    // number of entries, which grows with the byte count.
    QByteArray text = R"(<MPD type="static" mediaPresentationDuration="PT2S"><Period><AdaptationSet )"
                      R"(mimeType="video/mp4"><SegmentTemplate media="$RepresentationID$/$Number$.m4s" duration="2"/>)";
    // Reserving up front keeps the appends below from growing the array step by step; the last
    // entry may still run past `size` by up to one entry's length.
    text.reserve(size + 64);
    // Appends entries until the body reaches `size` bytes. Ids r0, r1, … and bandwidths 100000,
    // 100001, … keep each entry distinct. An entry is about 48 bytes, so 256 KiB holds roughly
    // 5,400 of them.
    for (int i = 0; text.size() < size; ++i) {
        text += R"(<Representation id="r)" + QByteArray::number(i) + R"(" bandwidth=")" + QByteArray::number(100000 + i)
            + "\"/>\n";
    }
    // The closing tags come after the loop, so they are not counted against `size`; the result is
    // always a little longer than asked.
    return text + "</AdaptationSet></Period></MPD>";
}

// The reading of an ordinary manifest of `size` bytes, all of it (no segment limit in the way).
std::function<void()> readOrdinary(const QByteArray &ordinary)
{
    // The lambda holds `ordinary` by reference, so the caller must keep that array alive for as
    // long as the returned function may run. Both callers keep it as a local through the timed
    // comparison.
    return [&ordinary] {
        // The third argument is set far above any count this manifest reaches, so every
        // representation is read in full.
        const DashManifest read = DashManifest::parse(ordinary, QStringLiteral("http://127.0.0.1:1/m.mpd"), 10000000);
        // QVERIFY inside this void lambda records the failure but returns only from the lambda;
        // the calling test is still marked failed.
        QVERIFY(read.valid);
    };
}

} // namespace

// A data-driven test of DashManifest parsing. Many rows check both the parsed result and how much
// processor time the parse takes compared with a reference parse of like work.
class TestDashManifest : public QObject
{
    Q_OBJECT

public:
    // QTEST_GUILESS_MAIN calls a static initMain before it creates the application object, so the
    // test environment is set up before any test slot runs.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void templatesAndLists();
    // Each _data slot fills a table of rows. QtTest then runs the slot of the same name once per
    // row, and that slot reads the columns with QFETCH.
    void asServersWrite_data();
    void asServersWrite();
    void isoDurations_data();
    void isoDurations();
    void malformed_data();
    void malformed();
    void costFollowsSize_data();
    void costFollowsSize();
    void nothingToDownload_data();
    void nothingToDownload();
    void raisedAbortStopsTheParse();
    void longBaseAddresses_data();
    void longBaseAddresses();
    void signedAddresses_data();
    void signedAddresses();
    void sharedBaseCountedOnce_data();
    void sharedBaseCountedOnce();
    void sharedPatternsResolveAsEachAddress_data();
    void sharedPatternsResolveAsEachAddress();
    void choiceByQuality_data();
    void choiceByQuality();

private:
    // Shared body of signedAddresses and sharedBaseCountedOnce. It uses QFETCH, so it only works
    // when called from a data-driven slot whose table has "text", "answer" and "like" columns.
    void readAsLikeWork();
};

// The row's manifest, read in a child with bounded memory: its answer is the row's, and it costs about what the
// like work of the row costs (the same grid under a short base, or with short addresses).
void TestDashManifest::readAsLikeWork()
{
    // QFETCH fails the test if the current row has no column of this name and type, so both
    // calling _data slots must declare all three columns.
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, like);
    // Turns a parse result into one comparable line. The line holds the count of representations,
    // the first one's segment count, any representation whose count differs, the first segment of
    // the first representation and the last segment of the last. Example: "read 12 of 7200 each;
    // <first>; <last>".
    auto read = [](const QByteArray &manifestText) {
        const DashManifest manifest = DashManifest::parse(manifestText, QStringLiteral("https://cdn.example/m.mpd"));
        // A refusal produces "refused: " followed by the parser's error text, which rows match
        // exactly, e.g. "refused: segment addresses too long".
        if (!manifest.valid) {
            return "refused: " + manifest.error.toUtf8();
        }
        // first() and last() need a non-empty list, and first().segments.first() needs at least
        // one segment. This relies on a valid manifest offering only representations that have
        // segments, as nothingToDownload checks.
        const DashRepresentation &first = manifest.representations.first();
        const DashRepresentation &last = manifest.representations.last();
        QByteArray out = "read " + QByteArray::number(manifest.representations.size()) + " of "
            + QByteArray::number(first.segments.size()) + " each";
        // Only representations that differ from the first are named, so a uniform grid gives a
        // short answer and any uneven one shows in the text.
        for (const DashRepresentation &representation : manifest.representations) {
            if (representation.segments.size() != first.segments.size()) {
                out += "; " + representation.id.toUtf8() + " has " + QByteArray::number(representation.segments.size());
            }
        }
        return out + "; " + first.segments.first().url.toString().toUtf8() + "; "
            + last.segments.last().url.toString().toUtf8();
    };
    // Declared outside the timed lambda so the child's answer and failure text can be checked
    // after the comparison returns.
    TestSupport::BoundedChildRun run;
    // compareCost takes two callables that each return nanoseconds. The first returns the work
    // time the child reports for the row's manifest; the second returns the processor time of
    // reading `like` in the same kind of child. Measuring both under the same 512 bound keeps the
    // child's own overhead alike on both sides.
    const TestSupport::CostRatio cost = TestSupport::compareCost(
        [&] {
            run = TestSupport::runInBoundedChild(512, [&] { return read(text); });
            return run.workNs;
        },
        [&] { return TestSupport::boundedChildCpuNs(512, [&] { read(like); }); });
    // The answer is checked before the cost: a child that gave no answer reports the reason in
    // run.failure, and its timing means nothing.
    QVERIFY2(run.answered, qPrintable(run.failure));
    QCOMPARE(run.answer, answer);
    // The row's parse may cost at most 10 times the like work. On failure, cost.describe(10)
    // prints both measurements against that factor.
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

// One manifest with four adaptation sets, each exercising a different way of giving segments: a
// numbered template, a timeline template, a bare BaseURL and a SegmentList. Every address is
// resolved under the top-level BaseURL, which in turn is resolved against the manifest's own
// address.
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
    // "PT0M10.0S" carries zero minutes and a fractional seconds field; it must read as exactly 10
    // s.
    QCOMPARE(manifest.durationSeconds, 10.0);
    // Five representations: 360 and 720 from the shared template, "a", "sub" and "list".
    QCOMPARE(manifest.representations.size(), 5);

    const DashRepresentation *video = manifest.find(QStringLiteral("720"));
    QVERIFY(video);
    QCOMPARE(video->kind, DashRepresentation::Video);
    QCOMPARE(video->height, 720);
    QCOMPARE(video->init.url.toString(), QStringLiteral("https://v.example/show/media/v-720-init.mp4"));
    // Duration 4000 at timescale 1000 gives 4 s segments. 10 s / 4 s = 2.5, which rounds up to 3,
    // so the last segment is partial; startNumber 1 and %03d make the third one "003".
    QCOMPARE(video->segments.size(), 3); // 10 s in 4 s pieces
    QCOMPARE(video->segments.at(2).url.toString(), QStringLiteral("https://v.example/show/media/v-720-003.m4s"));

    const DashRepresentation *audio = manifest.find(QStringLiteral("a"));
    QVERIFY(audio);
    QCOMPARE(audio->kind, DashRepresentation::Audio);
    QCOMPARE(audio->language, QStringLiteral("en"));
    // The timeline S t=0 d=96000 r=2 gives three segments at 0, 96000 and 192000. The next S has
    // no t, so it continues at 288000, giving four segments of 2 s at timescale 48000.
    QCOMPARE(audio->segments.size(), 4);
    QCOMPARE(audio->segments.at(3).url.toString(), QStringLiteral("https://v.example/show/media/a-288000.m4s"));

    const DashRepresentation *subtitles = manifest.find(QStringLiteral("sub"));
    QVERIFY(subtitles);
    QCOMPARE(subtitles->kind, DashRepresentation::Text);
    // A representation with only a BaseURL becomes a single segment at that address, resolved
    // under media/ like the others.
    QCOMPARE(subtitles->segments.value(0).url.toString(), QStringLiteral("https://v.example/show/media/subs/de.vtt"));

    const DashRepresentation *list = manifest.find(QStringLiteral("list"));
    QVERIFY(list);
    // The Initialization entry is kept apart from the segments, so only the two SegmentURL entries
    // count. mediaRange "100-199" is read as inclusive first and last bytes.
    QCOMPARE(list->segments.size(), 2);
    QCOMPARE(list->segments.at(1).rangeFirst, qint64(100));
    QCOMPARE(list->segments.at(1).rangeLast, qint64(199));
}

void TestDashManifest::asServersWrite_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QStringList>("urls"); // the header first when there is one, then every segment

    const QString base = QStringLiteral("https://v.example/show/");
    auto urls = [&base](const QStringList &names) {
        QStringList out;
        for (const QString &name : names) {
            out << base + name;
        }
        return out;
    };

    // Two periods, as a programme with a 30 s opening and a 300 s main part is written.
    QTest::newRow("two periods") << QByteArray(R"(<MPD type="static" mediaPresentationDuration="PT5M30S">
  <Period id="intro" duration="PT30S"><AdaptationSet mimeType="video/mp4">
    <SegmentTemplate media="intro/$Number$.m4s" initialization="intro/init.mp4" timescale="1" duration="30"/>
    <Representation id="v1" bandwidth="1000" height="720"/></AdaptationSet></Period>
  <Period id="main"><AdaptationSet mimeType="video/mp4">
    <SegmentTemplate media="main/$RepresentationID$-$Number$.m4s" initialization="main/init-$RepresentationID$.mp4"
                     timescale="1" duration="30"/>
    <Representation id="m360" bandwidth="400" height="360"/><Representation id="m720" bandwidth="900" height="720"/>
  </AdaptationSet></Period></MPD>)")
                                 << "v1" << 330.0
                                 << urls({"intro/init.mp4",
                                        "intro/1.m4s",
                                        "main/init-m720.mp4",
                                        "main/m720-1.m4s",
                                        "main/m720-2.m4s",
                                        "main/m720-3.m4s",
                                        "main/m720-4.m4s",
                                        "main/m720-5.m4s",
                                        "main/m720-6.m4s",
                                        "main/m720-7.m4s",
                                        "main/m720-8.m4s",
                                        "main/m720-9.m4s",
                                        "main/m720-10.m4s"});
    // Without mediaPresentationDuration, the first period runs until the second period starts at 8
    // s, giving a1 and a2 of 4 s each. The second period adds a3 (startNumber 3) and ends at 12 s.
    // Both periods name a.mp4, which is listed once as the header.
    QTest::newRow("periods by start, one header") << QByteArray(R"(<MPD type="static">
  <Period start="PT0S"><AdaptationSet mimeType="audio/mp4"><Representation id="a" bandwidth="1">
    <SegmentTemplate media="a$Number$.m4s" initialization="a.mp4" duration="4"/></Representation></AdaptationSet></Period>
  <Period start="PT8S" duration="PT4S"><AdaptationSet mimeType="audio/mp4"><Representation id="a" bandwidth="1">
    <SegmentTemplate media="a$Number$.m4s" initialization="a.mp4" startNumber="3" duration="4"/></Representation>
  </AdaptationSet></Period></MPD>)") << "a" << 12.0
                                                  << urls({"a.mp4", "a1.m4s", "a2.m4s", "a3.m4s"});
    // endNumber caps the count: numbers 5 to 7 give 3 segments, although an hour of 2 s segments
    // would give 1800.
    QTest::newRow("end number") << QByteArray(R"(<MPD type="static" mediaPresentationDuration="PT1H"><Period>
  <AdaptationSet mimeType="video/mp4"><SegmentTemplate media="$Number$.m4s" startNumber="5" endNumber="7" duration="2"/>
  <Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
                                << "v" << 3600.0 << urls({"5.m4s", "6.m4s", "7.m4s"});
    // The open repeat (r=-1) has no end within the hour, but endNumber 2 stops it after numbers 1
    // and 2, at times 10 and 15.
    QTest::newRow("end number on a timeline") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="PT1H"><Period><AdaptationSet mimeType="video/mp4">
  <SegmentTemplate media="$Number$-$Time$.m4s" endNumber="2"><SegmentTimeline><S t="10" d="5" r="-1"/></SegmentTimeline>
  </SegmentTemplate><Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
                                              << "v" << 3600.0 << urls({"1-10.m4s", "2-15.m4s"});
    // At timescale 10, the open repeat from 0 in steps of 20 yields every start before the next
    // entry's t=70, namely 0, 20, 40 and 60. The t=70 entry then adds one segment ending at 100,
    // i.e. 10 s.
    QTest::newRow("open repeat up to the next time")
        << QByteArray(
               R"(<MPD type="static" mediaPresentationDuration="PT100S"><Period><AdaptationSet mimeType="video/mp4">
  <SegmentTemplate media="t$Time$.m4s" timescale="10"><SegmentTimeline><S t="0" d="20" r="-1"/><S t="70" d="30"/>
  </SegmentTimeline></SegmentTemplate><Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
        << "v" << 100.0 << urls({"t0.m4s", "t20.m4s", "t40.m4s", "t60.m4s", "t70.m4s"});
    // A BaseURL and a template written after the representation still apply to it: set-level
    // elements take effect regardless of their order within the set.
    QTest::newRow("base address and template after the representations") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="PT4S"><Period><AdaptationSet mimeType="video/mp4">
  <Representation id="v" bandwidth="1"/><BaseURL>late/</BaseURL>
  <SegmentTemplate media="$RepresentationID$/$Number$.m4s" initialization="$RepresentationID$/i.mp4" duration="2"/>
  </AdaptationSet></Period></MPD>)") << "v" << 4.0 << urls({"late/v/i.mp4", "late/v/1.m4s", "late/v/2.m4s"});
    // The representation's own BaseURL "v/" is applied to the set's SegmentList entries that
    // follow it, and to their header.
    QTest::newRow("segment list after the representations") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="PT4S"><Period><AdaptationSet mimeType="video/mp4">
  <Representation id="v" bandwidth="1"><BaseURL>v/</BaseURL></Representation>
  <SegmentList><Initialization sourceURL="init.mp4"/><SegmentURL media="1.m4s"/><SegmentURL media="2.m4s"/></SegmentList>
  </AdaptationSet></Period></MPD>)") << "v" << 4.0 << urls({"v/init.mp4", "v/1.m4s", "v/2.m4s"});
    // The representation's SegmentBase with a BaseURL makes it one whole file, overriding the
    // period's numbered template. Its Initialization has only a byte range, so no header address
    // is expected.
    QTest::newRow("single file after a period template")
        << QByteArray(R"(<MPD type="static" mediaPresentationDuration="PT4S"><Period>
  <SegmentTemplate media="$Number$.m4s" duration="1"/><AdaptationSet mimeType="audio/mp4">
  <Representation id="a" bandwidth="1"><BaseURL>whole.m4a</BaseURL></Representation>
  <SegmentBase indexRange="800-1999"><Initialization range="0-799"/></SegmentBase></AdaptationSet></Period></MPD>)")
        << "a" << 4.0 << urls({"whole.m4a"});
    // A SegmentList at period level is inherited by a representation that gives none of its own.
    QTest::newRow("segment list of the period")
        << QByteArray(R"(<MPD type="static" mediaPresentationDuration="PT4S"><Period>
  <SegmentList><SegmentURL media="p1.ts"/><SegmentURL media="p2.ts"/></SegmentList>
  <AdaptationSet mimeType="video/mp2t"><Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
        << "v" << 4.0 << urls({"p1.ts", "p2.ts"});
    // At each level only the first BaseURL is followed: show/ then one/. The mirror and two/ never
    // appear in the addresses.
    QTest::newRow("alternative base addresses")
        << QByteArray(R"(<MPD type="static" mediaPresentationDuration="PT2S"><BaseURL>https://v.example/show/</BaseURL>
  <BaseURL>https://mirror.example/</BaseURL><Period><AdaptationSet mimeType="video/mp4">
  <Representation id="v" bandwidth="1"><BaseURL>one/</BaseURL><BaseURL>two/</BaseURL>
  <SegmentTemplate media="$Number$.m4s" duration="2"/></Representation></AdaptationSet></Period></MPD>)")
        << "v" << 2.0 << urls({"one/1.m4s"});
    // Zero year, month, week and day fields add nothing: 3 min 30 s gives 210 s, which in 70 s
    // segments makes 3.
    QTest::newRow("duration with years, months and weeks")
        << QByteArray(R"(<MPD type="static" mediaPresentationDuration="P0Y0M0W0DT0H3M30S"><Period>
  <AdaptationSet mimeType="video/mp4"><SegmentTemplate media="$Number$.m4s" duration="70"/>
  <Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
        << "v" << 210.0 << urls({"1.m4s", "2.m4s", "3.m4s"});
    // Prefixes cenc: and mspr: are used without any xmlns declaration; the manifest must still be
    // read rather than refused as malformed XML.
    QTest::newRow("undeclared prefixes") << QByteArray(
        R"(<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT2S"><Period>
  <AdaptationSet mimeType="video/mp4" cenc:default_KID="10000000-1000-1000-1000-100000000001">
  <ContentProtection schemeIdUri="urn:uuid:edef8ba9"><cenc:pssh>AAAA</cenc:pssh><mspr:pro>BBBB</mspr:pro></ContentProtection>
  <SegmentTemplate media="$Number$.m4s" duration="2"/><Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
                                         << "v" << 2.0 << urls({"1.m4s"});
    // Every element carries a declared "mpd:" prefix and must be read as if its name were
    // unprefixed.
    QTest::newRow("prefixed manifest") << QByteArray(
        R"(<mpd:MPD xmlns:mpd="urn:mpeg:dash:schema:mpd:2011" type="static" mediaPresentationDuration="PT2S">
  <mpd:Period><mpd:AdaptationSet mimeType="video/mp4"><mpd:SegmentTemplate media="$Number$.m4s" duration="2"/>
  <mpd:Representation id="v" bandwidth="1"/></mpd:AdaptationSet></mpd:Period></mpd:MPD>)")
                                       << "v" << 2.0 << urls({"1.m4s"});
    // The media starts 2 s after the period: the open repeat stops where the period ends.
    QTest::newRow("negative presentation time offset") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="PT10S"><Period><AdaptationSet mimeType="video/mp4">
  <SegmentTemplate media="$Time$.m4s" timescale="1" presentationTimeOffset="-2"><SegmentTimeline><S t="0" d="2" r="-1"/>
  </SegmentTimeline></SegmentTemplate><Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)")
                                                       << "v" << 10.0 << urls({"0.m4s", "2.m4s", "4.m4s", "6.m4s"});
    // Shows the decoding expected before resolution. &amp; becomes "&", &#x32; becomes "2", &#233;
    // becomes "é" in the id, and CDATA text is kept. The comment inside BaseURL is dropped, and a
    // DOCTYPE without an internal subset is accepted.
    QTest::newRow("references, CDATA and comments") << QByteArray(
        R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE MPD><MPD type="static" mediaPresentationDuration="PT4S">
  <BaseURL><![CDATA[cdn/]]><!-- mirror --></BaseURL><Period><AdaptationSet mimeType="video/mp4">
  <SegmentTemplate media="$Number$.m4s?a=1&amp;b=&#x32;" duration="2"/><Representation id="v&#233;" bandwidth="1"/>
  </AdaptationSet></Period></MPD>)") << QString::fromUtf8("v\xc3\xa9")
                                                    << 4.0 << urls({"cdn/1.m4s?a=1&b=2", "cdn/2.m4s?a=1&b=2"});
    // U+FEFF opening an address is a character of it, encoded where it is resolved; only the document's first bytes
    // may be a byte order mark.
    QTest::newRow("U+FEFF opening list entries, as references and as bytes") << QByteArray(
        "\xEF\xBB\xBF<MPD type=\"static\" mediaPresentationDuration=\"PT4S\"><Period><AdaptationSet "
        "mimeType=\"video/mp4\"><Representation id=\"b\" bandwidth=\"1\"><SegmentList duration=\"2\">"
        "<Initialization sourceURL=\"&#xFEFF;i.mp4\"/><SegmentURL media=\"&#xFEFF;t.m4s\"/>"
        "<SegmentURL media=\"\xEF\xBB\xBFu.m4s\"/></SegmentList></Representation></AdaptationSet></Period></MPD>")
                                                                             << "b" << 4.0
                                                                             << urls({"%EF%BB%BFi.mp4",
                                                                                    "%EF%BB%BFt.m4s",
                                                                                    "%EF%BB%BFu.m4s"});
    // A U+FEFF written as a reference in the base and as raw bytes in the pattern is kept in both
    // places. Each is percent-encoded, so it appears twice in every address.
    QTest::newRow("U+FEFF opening a base and a template")
        << QByteArray(R"(<MPD type="static" mediaPresentationDuration="PT4S"><BaseURL>&#xFEFF;d/</BaseURL><Period>)"
                      "<AdaptationSet mimeType=\"video/mp4\"><SegmentTemplate media=\"\xEF\xBB\xBF$Number$.m4s\" "
                      R"(duration="2"/><Representation id="b" bandwidth="1"/></AdaptationSet></Period></MPD>)")
        << "b" << 4.0 << urls({"%EF%BB%BFd/%EF%BB%BF1.m4s", "%EF%BB%BFd/%EF%BB%BF2.m4s"});
    // "1.5e6" fills $Bandwidth$ as 1500000. A bandwidth beyond any integer range on "w" does not
    // make the manifest invalid.
    QTest::newRow("bandwidths written as decimals or past any rate") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="PT2S"><Period><AdaptationSet mimeType="video/mp4">
  <SegmentTemplate media="$RepresentationID$-$Bandwidth$.m4s" duration="2"/><Representation id="v" bandwidth="1.5e6"/>
  <Representation id="w" bandwidth="99999999999999999999999"/></AdaptationSet></Period></MPD>)")
                                                                     << "v" << 2.0 << urls({"v-1500000.m4s"});
}

// Every row must first pass looksLikeManifest. The header address (when non-empty) and then the
// segment addresses are compared in order with the row's list.
void TestDashManifest::asServersWrite()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, id);
    QFETCH(double, duration);
    QFETCH(QStringList, urls);
    QVERIFY(DashManifest::looksLikeManifest(text));
    const DashManifest manifest = DashManifest::parse(text, QStringLiteral("https://v.example/show/manifest.mpd"));
    QVERIFY2(manifest.valid, qPrintable(manifest.error));
    QCOMPARE(manifest.durationSeconds, duration);
    const DashRepresentation *representation = manifest.find(id);
    QVERIFY(representation);
    QStringList found;
    // A representation without a header leaves init.url empty, so rows without one list segments
    // only.
    if (!representation->init.url.isEmpty()) {
        found << representation->init.url.toString();
    }
    for (const brelvox::DashSegment &segment : representation->segments) {
        found << segment.url.toString();
    }
    QCOMPARE(found, urls);
}

// The expected values count a year as 365 days, a month as 30 days and a week as 7 days.
void TestDashManifest::isoDurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");
    QTest::newRow("every field") << "P0Y0M0DT0H3M30S" << 210.0;
    QTest::newRow("weeks") << "P1W" << 604800.0;
    QTest::newRow("a month and a year") << "P1Y1M" << (365.0 + 30.0) * 86400;
    QTest::newRow("minutes, not months") << "PT2M" << 120.0;
    QTest::newRow("fractions") << "PT1M1.25S" << 61.25;
    QTest::newRow("plain seconds") << "12.5" << 12.5;
    // A "T" with no time fields after it makes the whole text read as 0, not one day. Like the
    // fields-out-of-order row, a malformed duration gives 0 rather than a partial sum.
    QTest::newRow("time mark without time") << "P1DT" << 0.0;
    QTest::newRow("nothing") << "P" << 0.0;
    QTest::newRow("fields out of order") << "PT3S2M" << 0.0;
}

void TestDashManifest::isoDurations()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    // QCOMPARE on doubles compares fuzzily, so 61.25 and similar fractions compare as equal
    // despite floating-point rounding.
    QCOMPARE(brelvox::HtmlMediaExtractor::parseIsoDuration(text), seconds);
}

// Every row must be refused. The shared head declares 100,000,000 hours, so any duration-driven
// count of segments under it is enormous.
void TestDashManifest::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray head =
        R"(<MPD type="static" mediaPresentationDuration="PT100000000H"><Period><AdaptationSet mimeType="video/mp4">)";
    const QByteArray tail = "</AdaptationSet></Period></MPD>";
    // Duration 1 at the default timescale over 100,000,000 h would give 3.6 × 10^11 numbered
    // segments, far past the limit of 10,000 that malformed passes.
    QTest::newRow("a billion numbered segments") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Number$.m4s" duration="1"/></Representation>)"
            + tail;
    // r=1000000000 asks for one more segment than the repeat count, about a billion of them.
    QTest::newRow("a billion timeline repeats") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="1" r="1000000000"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    // An open repeat under the huge period would run for 3.6 × 10^11 one-unit segments.
    QTest::newRow("open timeline repeat") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="1" r="-1"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    // A zero length with repeats would give segments that never advance in time.
    QTest::newRow("zero segment length") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="0" r="5"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    // Numbers that would overflow when segment numbers, times or ranges are worked out.
    QTest::newRow("start number at the top of the range") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Number$.m4s" startNumber="9223372036854775807" duration="1"/></Representation>)"
            + tail;
    // t + d is about twice the largest signed 64-bit value, so even the first segment's end time
    // overflows.
    QTest::newRow("timeline time past the largest number") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S t="9223372036854775000" d="9223372036854775000" r="3"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    // r+1 overflows at the largest 64-bit value.
    QTest::newRow("repeat count at the top of the range") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S d="1" r="9223372036854775807"/></SegmentTimeline></SegmentTemplate></Representation>)"
            + tail;
    // An inclusive range ending at the largest offset has length last − first + 1, which
    // overflows.
    QTest::newRow("byte range to the largest offset") << head
            + R"(<Representation id="v" bandwidth="1"><SegmentList><SegmentURL media="a.m4s" mediaRange="0-9223372036854775807"/></SegmentList></Representation>)"
            + tail;
    // An infinite presentation with an open repeat has no end at which the timeline could stop.
    QTest::newRow("endless period") << QByteArray(
        R"(<MPD type="static" mediaPresentationDuration="inf"><Period><AdaptationSet mimeType="video/mp4"><Representation id="v" bandwidth="1"><SegmentTemplate media="$Time$.m4s" timescale="1"><SegmentTimeline><S d="1000" r="-1"/></SegmentTimeline></SegmentTemplate></Representation></AdaptationSet></Period></MPD>)");
    // The XML ends inside a start tag.
    QTest::newRow("truncated xml") << QByteArray(R"(<MPD type="static"><Period><AdaptationSet><Representation id="v")");
    // 5000 nested elements inside a representation: depth counts even in elements the parser does
    // not interpret.
    QTest::newRow("nesting past the reader's limit in a skipped element") << head
            + R"(<Representation id="v" bandwidth="1">)" + QByteArray("<x>").repeated(5000)
            + QByteArray("</x>").repeated(5000) + "</Representation>" + tail;
    // A dynamic (live) manifest is refused even when well-formed.
    QTest::newRow("live manifest") << QByteArray(R"(<MPD type="dynamic"><Period/></MPD>)");
    QTest::newRow("no representations") << QByteArray(R"(<MPD type="static"><Period/></MPD>)");
    // The explicit length of 19 keeps the embedded NUL bytes, which a C-string constructor would
    // stop at.
    QTest::newRow("not a manifest") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0garbage", 19);
    // Each entity repeats the one before it ten times, so &f; expands to a million characters from
    // a few hundred bytes of text.
    QTest::newRow("entity expansion") << QByteArray(
        R"(<?xml version="1.0"?><!DOCTYPE MPD [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">]><MPD type="static"><Period><AdaptationSet mimeType="video/mp4"><Representation id="v"><BaseURL>&f;</BaseURL></Representation></AdaptationSet></Period></MPD>)");
    // Small documents that would build far more than they hold: the budget counts what the manifest gives.
    QByteArray manyPeriods = R"(<MPD type="static"><Period duration="PT1S"><AdaptationSet mimeType="video/mp4">)"
                             R"(<SegmentTemplate media="$RepresentationID$-$Number$.m4s" duration="1"/>)";
    // The first period lasts 1 s with 100 representations under one numbered template.
    for (int i = 0; i < 100; ++i) {
        manyPeriods += R"(<Representation bandwidth="1" id="a)" + QByteArray::number(i) + R"("/>)";
    }
    // The second period lasts 5000 s. Joined to each of the first period's 100 representations, it
    // would give 500,000 segments from a manifest of a few kilobytes.
    manyPeriods += R"(</AdaptationSet></Period><Period duration="PT5000S"><AdaptationSet mimeType="video/mp4">)"
                   R"(<Representation id="b" bandwidth="1"><SegmentTemplate media="$Number$.m4s" duration="1"/>)"
                   R"(</Representation></AdaptationSet></Period></MPD>)";
    QTest::newRow("a later period joined to every representation of the first") << manyPeriods;
    // 300 segments of 20,000 characters each: more than 512 characters a segment of the 10,000 allowed.
    const QByteArray longName(20000, 'x');
    const QByteArray shortHead =
        R"(<MPD type="static" mediaPresentationDuration="PT300S"><Period><AdaptationSet mimeType="video/mp4">)";
    // 300 one-second segments, each filled from a 20,000-character pattern: 6 million characters
    // of addresses.
    QTest::newRow("a long media pattern in every segment") << shortHead + R"(<Representation id="v" bandwidth="1">)"
            + R"(<SegmentTemplate media=")" + longName + R"($Number$.m4s" duration="1"/></Representation>)" + tail;
    // The 20,000-character id is filled into every one of the 300 addresses.
    QTest::newRow("a long id in every segment") << shortHead + R"(<Representation bandwidth="1" id=")" + longName
            + R"("><SegmentTemplate media="$RepresentationID$/$Number$.m4s" duration="1"/></Representation>)" + tail;
    // A base of about 15,000 characters under 500 list entries comes to about 7.5 million
    // characters of resolved addresses.
    QTest::newRow("a long base address in every listed segment") << shortHead
            + R"(<Representation id="v" bandwidth="1"><BaseURL>http://127.0.0.1:1/)" + QByteArray(15000, 'x')
            + "/</BaseURL><SegmentList>" + QByteArray(R"(<SegmentURL media="a"/>)").repeated(500)
            + "</SegmentList></Representation>" + tail;
}

// Unlike the other parses, these pass a limit of 10,000, so the budgets built from that limit are
// small.
void TestDashManifest::malformed()
{
    QFETCH(QByteArray, text);
    // Declared outside the timed lambda so the result can be checked once the measurement is done.
    DashManifest manifest;
    // Refused after reading at most what it holds: like an ordinary manifest of its size, or of 256 KiB for the
    // small ones (read whole, the largest of these build hundreds of megabytes of addresses or a billion segments).
    const QByteArray ordinary = ordinaryManifest(qMax(text.size(), 256 * 1024));
    // The first callable is the hostile parse, the second the reference parse from readOrdinary.
    // Both run on this thread so their processor times compare directly.
    const TestSupport::CostRatio cost = TestSupport::compareThreadCost(
        [&] { manifest = DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"), 10000); },
        readOrdinary(ordinary));
    // A refusal must leave no partly built representations behind.
    QVERIFY(!manifest.valid);
    QVERIFY(manifest.representations.isEmpty());
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

// Manifests of a few megabytes whose parts multiply: read in time that grows with the product, they take the best
// part of a minute or more (and room for every entry in every representation), hundreds of times what an ordinary
// manifest of their size takes; read as they should, about as long as that. The bound lies far from both.
void TestDashManifest::costFollowsSize_data()
{
    // The three rows are several megabytes in size.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("representations"); // 0: the manifest is refused
    QTest::addColumn<int>("segmentsEach");

    // Builds `count` representations with ids r0, r1, … that carry no pattern of their own, so
    // they inherit the set's.
    auto representations = [](int count) {
        QByteArray out;
        for (int i = 0; i < count; ++i) {
            out += R"(<Representation bandwidth="1" id="r)" + QByteArray::number(i) + R"("/>)";
        }
        return out;
    };
    // Every later period is empty: there is nothing to join to the representations of the first.
    QTest::newRow("many representations, many empty periods")
        << R"(<MPD type="static"><Period duration="PT2S"><AdaptationSet mimeType="video/mp4">)"
           R"(<SegmentTemplate media="$RepresentationID$-$Number$.m4s" duration="2"/>)"
            + representations(10000) + "</AdaptationSet></Period>" + QByteArray("<Period/>").repeated(60000) + "</MPD>"
        << 10000 << 1;
    // One timeline shared by every representation: a segment, then entries that give none (each repeats up to the
    // time it stands at itself, the last one up to the end of the period, which lies before the media starts).
    QTest::newRow("shared timeline of entries without segments")
        << R"(<MPD type="static" mediaPresentationDuration="PT10S"><Period><AdaptationSet mimeType="video/mp4">)"
           R"(<SegmentTemplate media="$Time$.m4s" presentationTimeOffset="-100">)"
           R"(<SegmentTimeline><S t="0" d="1"/>)"
            + QByteArray(R"(<S t="5" d="1" r="-1"/>)").repeated(70000) + "</SegmentTimeline></SegmentTemplate>"
            + QByteArray("<Representation/>").repeated(90000) + "</AdaptationSet></Period></MPD>"
        << 90000 << 1;
    // The same with a template of each representation's own (another offset): the timeline cannot be walked once
    // for all, and entries that give nothing are refused past what any manifest needs.
    QByteArray ownTemplates;
    // Offsets −100, −101, … differ for each representation, so no two share a template and each
    // needs its own walk of the timeline.
    for (int i = 0; i < 40000; ++i) {
        ownTemplates += R"(<Representation><SegmentTemplate presentationTimeOffset="-)" + QByteArray::number(100 + i)
            + R"("/></Representation>)";
    }
    // 100,000 entries that give nothing, under 40,000 templates: the expected 0 and 0 mean the
    // manifest is refused.
    QTest::newRow("timeline of entries without segments under many templates")
        << R"(<MPD type="static" mediaPresentationDuration="PT10S"><Period><AdaptationSet mimeType="video/mp4">)"
           R"(<SegmentTemplate media="$Time$.m4s"><SegmentTimeline><S t="0" d="1"/>)"
            + QByteArray(R"(<S t="5" d="1" r="-1"/>)").repeated(100000) + "</SegmentTimeline></SegmentTemplate>"
            + ownTemplates + "</AdaptationSet></Period></MPD>"
        << 0 << 0;
}

// No limit argument is passed here, so the parser's default budget applies, unlike in malformed.
void TestDashManifest::costFollowsSize()
{
    QFETCH(QByteArray, text);
    DashManifest manifest;
    // The reference is an ordinary manifest of exactly this row's size, so the cost ratio reflects
    // the shape of the input and not its length.
    const QByteArray ordinary = ordinaryManifest(text.size());
    const TestSupport::CostRatio cost = TestSupport::compareThreadCost(
        [&] { manifest = DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd")); },
        readOrdinary(ordinary));
    QFETCH(int, representations);
    // The row's count of 0 stands for refusal, in which case the list must also be empty.
    QCOMPARE(manifest.valid, representations > 0); // none: refused
    QCOMPARE(manifest.representations.size(), representations);
    QFETCH(int, segmentsEach);
    // Every representation must hold exactly segmentsEach segments, e.g. one each for the 10,000
    // representations of the first row, which has one 2 s period.
    for (const DashRepresentation &representation : manifest.representations) {
        QCOMPARE(representation.segments.size(), segmentsEach);
    }
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

// A representation without a segment cannot be downloaded: it is not offered, and a manifest of nothing else is
// refused.
void TestDashManifest::nothingToDownload_data()
{
    // `offered` lists, in order, the ids expected in the parse result; an empty list means the
    // manifest is refused.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("offered");

    const QByteArray head =
        R"(<MPD type="static" mediaPresentationDuration="PT4S"><Period><AdaptationSet mimeType="video/mp4">)";
    const QByteArray tail = "</AdaptationSet></Period></MPD>";
    // A timeline with no S entries gives no segments at all.
    const QByteArray empty = R"(<SegmentTemplate media="$Time$.m4s"><SegmentTimeline/></SegmentTemplate>)";
    // An offset of −10 places the media 10 s into a 4 s period, so the open repeat ends before its
    // first segment and gives none.
    const QByteArray none = R"(<SegmentTemplate media="$Time$.m4s" presentationTimeOffset="-10">)"
                            R"(<SegmentTimeline><S t="0" d="1" r="-1"/></SegmentTimeline></SegmentTemplate>)";
    // Duration 2 over the 4 s period gives two segments.
    const QByteArray two = R"(<SegmentTemplate media="$Number$.m4s" duration="2"/>)";
    QTest::newRow("empty timeline") << head + R"(<Representation id="v" bandwidth="1">)" + empty + "</Representation>"
            + tail << QStringList();
    QTest::newRow("timeline that gives no segment")
        << head + R"(<Representation id="v" bandwidth="1">)" + none + "</Representation>" + tail << QStringList();
    // "v" is dropped for lack of segments, and the manifest stays valid because "w" has two.
    QTest::newRow("one of two without segments") << head + R"(<Representation id="v" bandwidth="1">)" + empty
            + R"(</Representation><Representation id="w" bandwidth="2">)" + two + "</Representation>"
            + tail << QStringList{"w"};
    // An empty first period leaves the representations to the second.
    QTest::newRow("empty first period") << QByteArray(R"(<MPD type="static"><Period duration="PT2S">)"
                                                      R"(<AdaptationSet mimeType="video/mp4">)"
                                                      R"(<Representation id="v" bandwidth="1">)")
            + empty + R"(</Representation></AdaptationSet></Period><Period duration="PT2S">)"
            + R"(<AdaptationSet mimeType="video/mp4"><Representation id="v" bandwidth="1">)" + two + "</Representation>"
            + tail << QStringList{"v"};
}

// An offered representation must have segments, and the ids must match in order.
void TestDashManifest::nothingToDownload()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, offered);
    const DashManifest manifest = DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"));
    // Validity follows exactly from whether anything is offered.
    QCOMPARE(manifest.valid, !offered.isEmpty());
    QStringList ids;
    for (const DashRepresentation &representation : manifest.representations) {
        QVERIFY(!representation.segments.isEmpty());
        ids << representation.id;
    }
    QCOMPARE(ids, offered);
}

// The same small manifest is parsed with the flag clear and then with it raised. Only the flag
// differs, so the refusal comes from the flag alone.
void TestDashManifest::raisedAbortStopsTheParse()
{
    const QByteArray text =
        R"(<MPD type="static" mediaPresentationDuration="PT4S"><Period>)"
        R"(<AdaptationSet mimeType="video/mp4"><SegmentTemplate media="$Number$.m4s" duration="2"/>)"
        R"(<Representation id="v" bandwidth="1"/></AdaptationSet></Period></MPD>)";
    // The flag is passed by pointer, so parse reads its current value rather than a copy taken at
    // the call.
    std::atomic<bool> abort{false};
    QVERIFY(DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"), 100000, &abort).valid);
    // Raised before the call, so the parse sees it set from the start and must return invalid with
    // nothing built.
    abort = true;
    const DashManifest stopped = DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"), 100000, &abort);
    QVERIFY(!stopped.valid);
    QVERIFY(stopped.representations.isEmpty());
}

// Every representation names a base of its own under a long inherited one. Each base is read once: a
// representation that gives no segment costs next to nothing, and one that gives segments pays for its base out of
// the budget for addresses. Read again for each, the long base made these take minutes of processor time.
void TestDashManifest::longBaseAddresses_data()
{
    QTest::addColumn<int>("baseLength");
    QTest::addColumn<int>("representations");
    // The representation text is repeated `representations` times, with "%1" replaced by the
    // index.
    QTest::addColumn<QByteArray>("representation"); // "%1": its number
    QTest::addColumn<QByteArray>("answer");

    // Without a pattern of its own, a representation inherits the set's, whose timeline has no entries: no segment.
    const QByteArray none = "<Representation><BaseURL>a/</BaseURL></Representation>";
    // Each representation gets its own base a0/, a1/, …, so no two can share one resolved base.
    const QByteArray noneApart = "<Representation><BaseURL>a%1/</BaseURL></Representation>";
    // The absolute media address makes the segments' addresses independent of the base, yet each
    // representation still has a base to resolve.
    const QByteArray pattern =
        R"(<Representation bandwidth="1"><BaseURL>a/</BaseURL>)"
        R"(<SegmentTemplate media="http://127.0.0.1:1/$Number$.m4s" duration="2"/></Representation>)";
    // Turns the shared "a/" into "a%1/", giving each patterned representation its own base.
    const QByteArray patternApart = QByteArray(pattern).replace("a/", "a%1/");
    // All 100,000 representations give no segment and are dropped. Only the trailing "v" from
    // manifestOf remains, hence "read 1".
    QTest::newRow("short base, 100,000 without segments") << 40 << 100000 << none << QByteArray("read 1");
    QTest::newRow("48,000 characters, 100,000 without segments") << 48000 << 100000 << none << QByteArray("read 1");
    QTest::newRow("48,000 characters, 100,000 bases apart without segments")
        << 48000 << 100000 << noneApart << QByteArray("read 1");
    // 50,000 representations with segments plus the trailing "v" give 50,001.
    QTest::newRow("short base, 50,000 with a pattern") << 40 << 50000 << pattern << QByteArray("read 50001");
    QTest::newRow("48,000 characters, 50,000 with a pattern") << 48000 << 50000 << pattern << QByteArray("read 50001");
    QTest::newRow("short base, 50,000 bases apart with a pattern")
        << 40 << 50000 << patternApart << QByteArray("read 50001");
    // Each of these bases is an address of 48,000 characters: together far more than the budget for addresses.
    QTest::newRow("48,000 characters, 50,000 bases apart with a pattern")
        << 48000 << 50000 << patternApart << QByteArray("refused: base addresses too long");
}

void TestDashManifest::longBaseAddresses()
{
    QFETCH(int, baseLength);
    QFETCH(int, representations);
    QFETCH(QByteArray, representation);
    QFETCH(QByteArray, answer);
    // The base is written in parts of at most 16,000 characters (the longest BaseURL read): the manifest's, the
    // period's and the adaptation set's.
    auto manifestOf = [&](int length) {
        // Example: for a length of 40, `left` is 40 − 19 = 21, so the manifest's base gets 21 x's
        // and a slash. `left` then falls to −1, leaving the period and set bases empty. For 48,000
        // the three parts take 15,999, 15,999 and 15,981 x's, each with a slash.
        const QByteArray head = "http://127.0.0.1:1/";
        QByteArray bases[3];
        int left = length - head.size();
        for (QByteArray &part : bases) {
            const int size = qBound(0, left, 15999);
            part = size > 0 ? QByteArray(size, 'x') + "/" : QByteArray();
            left -= size + 1;
        }
        // The host prefix goes on the first part only, so the period and set parts resolve as
        // folders below it.
        bases[0].prepend(head);
        // An empty part writes no BaseURL element at all, rather than an empty one.
        auto baseUrl = [](const QByteArray &text) {
            return text.isEmpty() ? QByteArray() : "<BaseURL>" + text + "</BaseURL>";
        };
        QByteArray text = R"(<MPD type="static" mediaPresentationDuration="PT2S">)" + baseUrl(bases[0]) + "<Period>"
            + baseUrl(bases[1]) + R"(<AdaptationSet mimeType="video/mp4">)" + baseUrl(bases[2]);
        // Representations without a pattern of their own inherit this empty timeline, which is
        // what makes them give no segments.
        if (!representation.contains("SegmentTemplate")) {
            text += R"(<SegmentTemplate media="$Number$.m4s"><SegmentTimeline/></SegmentTemplate>)";
        }
        for (int i = 0; i < representations; ++i) {
            text += QByteArray(representation).replace("%1", QByteArray::number(i));
        }
        // A second set with one single-file representation "v" keeps the manifest valid even when
        // every repeated representation gives nothing.
        return text
            + R"(</AdaptationSet><AdaptationSet mimeType="video/mp4"><Representation id="v" bandwidth="2">)"
              R"(<BaseURL>http://127.0.0.1:1/v.mp4</BaseURL></Representation></AdaptationSet></Period></MPD>)";
    };
    const QByteArray text = manifestOf(baseLength);
    auto read = [](const QByteArray &manifestText) {
        const DashManifest manifest = DashManifest::parse(manifestText, QStringLiteral("http://127.0.0.1:1/m.mpd"));
        // The summary is only the count or the refusal text, matching the row's answer column.
        return manifest.valid ? "read " + QByteArray::number(manifest.representations.size())
                              : "refused: " + manifest.error.toUtf8();
    };
    // Like work: the same manifest under a short base.
    const QByteArray shortBase = manifestOf(40);
    // Same measurement as readAsLikeWork, with the like work being this manifest under a
    // 40-character base.
    TestSupport::BoundedChildRun run;
    const TestSupport::CostRatio cost = TestSupport::compareCost(
        [&] {
            run = TestSupport::runInBoundedChild(512, [&] { return read(text); });
            return run.workNs;
        },
        [&] { return TestSupport::boundedChildCpuNs(512, [&] { read(shortBase); }); });
    QVERIFY2(run.answered, qPrintable(run.failure));
    QCOMPARE(run.answer, answer);
    QVERIFY2(TestSupport::costWithin(cost, 10), qPrintable(cost.describe(10)));
}

// Content networks sign their addresses: a token of 600 to 1,200 characters in the path or the query of every
// segment. Manifests of such addresses are read up to the segment limit, and the reader's memory stays within its
// bound: the address text it holds (patterns shared by segments, and addresses written out) is at most 512
// characters a segment of the limit, 51.2 million characters (about 100 MiB) for the 100,000 segments allowed here,
// and no one address is longer than 8,192 characters. A manifest that would go past that is refused.
void TestDashManifest::signedAddresses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("answer");
    // The reference parse for the cost bound, which must itself be read in full.
    QTest::addColumn<QByteArray>("like"); // the same manifest with short addresses, read as it should be

    // A token as signing services write them: letters, digits and "~-_", keys and values joined by "=" and "&".
    auto token = [](int size) {
        // Builds a deterministic token: a fixed prefix, then characters picked by (i * 7 + 3) % 64
        // from a 64-character alphabet, cut to exactly `size`. Because 7 and 64 share no factor,
        // the picks cycle through the whole alphabet.
        QByteArray out = "exp=1767225600~acl=%2Fv%2F*~hmac=";
        for (int i = 0; out.size() < size; ++i) {
            out += "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_"[(i * 7 + 3) % 64];
        }
        return out.left(size);
    };
    // The base is written at manifest level, so every representation and segment resolves under
    // it.
    auto head = [](const QByteArray &duration, const QByteArray &base) {
        return R"(<MPD type="static" mediaPresentationDuration=")" + duration + R"("><BaseURL>)" + base
            + R"(</BaseURL><Period><AdaptationSet mimeType="video/mp4">)";
    };
    // "&" must be written as &amp; inside the attribute. The template is shared at set level with
    // timescale 1 and duration 1, so a duration of PT2H gives 7200 segments for each of the
    // `count` representations.
    auto manifest = [&head](const QByteArray &duration, const QByteArray &base, QByteArray media, int count) {
        media.replace("&", "&amp;");
        QByteArray text = head(duration, base)
            + R"(<SegmentTemplate timescale="1" duration="1" initialization="$RepresentationID$/init.mp4" media=")"
            + media + R"("/>)";
        for (int i = 0; i < count; ++i) {
            text += R"(<Representation id="r)" + QByteArray::number(i) + R"(" bandwidth=")"
                + QByteArray::number(100000 + i) + R"("/>)";
        }
        return text + "</AdaptationSet></Period></MPD>";
    };
    // Representations of `count` listed segments each; "%1" in `entry` is the representation's number, "%2" the
    // segment's. Without an entry, each segment is a range of the representation's one file.
    auto list = [&head](const QByteArray &base, const QByteArray &entry, int representations, int count) {
        // The duration is `count` seconds, so `count` one-second list entries fill it exactly.
        QByteArray text = head("PT" + QByteArray::number(count) + "S", base);
        for (int i = 0; i < representations; ++i) {
            const QByteArray n = QByteArray::number(i);
            text += R"(<Representation id="r)" + n + R"(" bandwidth=")" + QByteArray::number(100000 + i) + R"(">)";
            // Without an entry text, each representation's BaseURL names its one file, and every
            // listed segment is a byte range of it.
            if (entry.isEmpty()) {
                text += "<BaseURL>r" + n + ".mp4</BaseURL>";
            }
            text += "<SegmentList duration=\"1\">";
            // Ranges are 1000 bytes each, starting at k × 1000: k = 1 gives 1000-1999, and k =
            // 7200 gives 7200000-7200999.
            for (int k = 1; k <= count; ++k) {
                text += entry.isEmpty() ? R"(<SegmentURL mediaRange=")" + QByteArray::number(k * 1000) + "-"
                        + QByteArray::number(k * 1000 + 999) + R"("/>)"
                                        : R"(<SegmentURL media=")"
                        + QByteArray(entry).replace("%1", n).replace("%2", QByteArray::number(k)).replace("&", "&amp;")
                        + R"("/>)";
            }
            text += "</SegmentList></Representation>";
        }
        return text + "</AdaptationSet></Period></MPD>";
    };
    // The like manifests use this short base in place of the signed one.
    const QByteArray shortBase = "https://cdn.example/v/";
    // A folder holding a 600-character token, so each segment address is over 600 characters long.
    const QByteArray path = "https://cdn.example/v/" + token(600) + "/";
    // Where filling could produce percent signs or characters to encode, the expected address is
    // computed with the same resolver instead of being spelled out.
    auto resolved = [&path](const char *reference) {
        return brelvox::resolveWebAddress(QUrl(QString::fromUtf8(path)), QString::fromUtf8(reference)).toUtf8();
    };
    // 12 representations × 7200 one-second segments = 86,400 addresses. %05d writes 1 and 7200 as
    // 00001 and 07200.
    QTest::newRow("2 h of 1-second segments, 12 representations, a 600-character signed path")
        << manifest("PT2H", path, "$RepresentationID$/seg-$Number%05d$.m4s", 12)
        << "read 12 of 7200 each; " + path + "r0/seg-00001.m4s; " + path + "r11/seg-07200.m4s"
        << manifest("PT2H", shortBase, "$RepresentationID$/seg-$Number%05d$.m4s", 12);
    // With timescale 1, $Time$ runs from 0 to 7199, which are the first and last times expected.
    QTest::newRow("the same with times and a query")
        << manifest("PT2H", path, "$RepresentationID$/t$Time$.m4s?v=1", 12)
        << "read 12 of 7200 each; " + path + "r0/t0.m4s?v=1; " + path + "r11/t7199.m4s?v=1"
        << manifest("PT2H", shortBase, "$RepresentationID$/t$Time$.m4s?v=1", 12);
    // Resolving reads the number's digits as part of a percent-encoded character, or encodes the "%" on its own.
    QTest::newRow("the same with a percent sign before the number")
        << manifest("PT2H", path, "$RepresentationID$/seg%$Number$.m4s", 12)
        << "read 12 of 7200 each; " + resolved("r0/seg%1.m4s") + "; " + resolved("r11/seg%7200.m4s")
        << manifest("PT2H", shortBase, "$RepresentationID$/seg%$Number$.m4s", 12);
    // The same grid as listed entries, each written out in full rather than filled from a shared
    // pattern.
    QTest::newRow("the same as a list of plain entries")
        << list(path, "v%1/s%2.m4s", 12, 7200)
        << "read 12 of 7200 each; " + path + "v0/s1.m4s; " + path + "v11/s7200.m4s"
        << list(shortBase, "v%1/s%2.m4s", 12, 7200);
    QTest::newRow("the same as a list of entries with a query")
        << list(path, "v%1/s%2.m4s?v=1", 12, 7200)
        << "read 12 of 7200 each; " + path + "v0/s1.m4s?v=1; " + path + "v11/s7200.m4s?v=1"
        << list(shortBase, "v%1/s%2.m4s?v=1", 12, 7200);
    QTest::newRow("the same as a list of entries with commas and characters to encode")
        << list(path, "v%1/s,%2 [a].m4s?a=1&b=2", 12, 7200)
        << "read 12 of 7200 each; " + resolved("v0/s,1 [a].m4s?a=1&b=2") + "; " + resolved("v11/s,7200 [a].m4s?a=1&b=2")
        << list(shortBase, "v%1/s,%2 [a].m4s?a=1&b=2", 12, 7200);
    // Every segment's address is its representation's one file, so the first and last addresses
    // are r0.mp4 and r11.mp4.
    QTest::newRow("the same as ranges of one file each")
        << list(path, "", 12, 7200) << "read 12 of 7200 each; " + path + "r0.mp4; " + path + "r11.mp4"
        << list(shortBase, "", 12, 7200);
    // A 1,200-character query with "~" replaced by "&" and the prefix renamed.
    const QByteArray query = "?" + token(1200).replace("~", "&").replace("exp", "Expires");
    // 10 representations × 10,000 one-second segments = 100,000, the full limit, each carrying the
    // long query.
    QTest::newRow("the segment limit, a 1,200-character signed query")
        << manifest("PT10000S", "https://cdn.example/v/", "$RepresentationID$/$Time$.m4s" + query, 10)
        << "read 10 of 10000 each; https://cdn.example/v/r0/0.m4s" + query + "; https://cdn.example/v/r9/9999.m4s"
            + query
        << manifest("PT10000S", "https://cdn.example/v/", "$RepresentationID$/$Time$.m4s", 10);
    // Every representation fills its own 8,000-character pattern, and there are 100,000 of them.
    QTest::newRow("a long pattern of its own for each of many representations")
        << manifest("PT1S",
               "https://cdn.example/v/",
               "$RepresentationID$/$Number$.m4s" + query.repeated(7).left(8000),
               100000)
        << QByteArray("refused: segment addresses too long")
        << manifest("PT1S", "https://cdn.example/v/", "$RepresentationID$/$Number$.m4s", 100000);
}

// All the work is in readAsLikeWork, using this slot's data table.
void TestDashManifest::signedAddresses()
{
    readAsLikeWork();
}

// Many periods of many representations under one long signed base: the base's folder is held once, shared by
// every segment below it in every period, and counted once against the budget for addresses, so the grid is read as
// it is under a short base. Addresses that hold long text of their own each count, and go past the budget.
void TestDashManifest::sharedBaseCountedOnce_data()
{
    // Same columns as signedAddresses, because readAsLikeWork reads both tables.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("like"); // the same grid under a short base, or with short addresses

    // 300 periods of 300 representations that share their set's list of one segment: 90,000 segments.
    auto grid = [](const QByteArray &base, const QByteArray &query) {
        // The long base appears once at manifest level, above all 300 periods.
        QByteArray text = R"(<MPD type="static" mediaPresentationDuration="PT300S"><BaseURL>)" + base + "</BaseURL>";
        for (int period = 0; period < 300; ++period) {
            // Each period's set holds a one-entry list that all 300 representations share, giving
            // 300 × 300 = 90,000 segments.
            text += R"(<Period duration="PT1S"><AdaptationSet mimeType="video/mp4"><SegmentList duration="1">)"
                    R"(<SegmentURL media="p)"
                + QByteArray::number(period) + ".m4s" + query + R"("/></SegmentList>)";
            for (int i = 0; i < 300; ++i) {
                text += R"(<Representation id="r)" + QByteArray::number(i) + R"(" bandwidth=")"
                    + QByteArray::number(100000 + i) + R"("/>)";
            }
            text += "</AdaptationSet></Period>";
        }
        return text + "</MPD>";
    };
    // A signed address as content networks write them.
    auto signedText = [](const QByteArray &head, int size) {
        // Pads with hex digits chosen by the current length until the text reaches `size`.
        QByteArray out = head;
        while (out.size() < size) {
            out += "0123456789abcdef"[out.size() % 16];
        }
        return out;
    };
    // 583 characters plus "/" make the 584-character folder of the row's name.
    const QByteArray longBase = signedText("https://cdn.example/v/exp=1767225600~hmac=", 583) + "/";
    const QByteArray shortBase = "https://cdn.example/v/";
    // The first address is the long base followed by p0.m4s, and the last is the base followed by
    // p299.m4s. The base is counted once, so the grid reads as under the short one.
    QTest::newRow("under a 584-character base")
        << grid(longBase, "") << "read 300 of 300 each; " + longBase + "p0.m4s; " + longBase + "p299.m4s"
        << grid(shortBase, "");
    // "&amp;" takes 5 bytes but reads as one character, so 604 bytes give a 600-character query.
    // 90,000 addresses × 600 characters come to 54 million, above the 51.2 million budget, so the
    // manifest is refused.
    QTest::newRow("a 600-character query of each address's own")
        << grid(shortBase, signedText("?exp=1767225600&amp;hmac=", 604))
        << QByteArray("refused: segment addresses too long") << grid(shortBase, "");
}

void TestDashManifest::sharedBaseCountedOnce()
{
    readAsLikeWork();
}

// A segment's address is its pattern resolved once and filled with its number and time: for every pattern that
// must be the address the pattern filled for that segment resolves to, wherever the numbers stand (in the host, in a
// folder dropped by "..", beside characters that are encoded, beside digits like those the cut looks for).
void TestDashManifest::sharedPatternsResolveAsEachAddress_data()
{
    // The base and pattern are written into one template per row, and each expected address is
    // worked out independently.
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("media");
    QTest::newRow("plain path") << "https://cdn.example/v/"
                                << "$RepresentationID$/seg-$Number$.m4s";
    QTest::newRow("width and time") << "https://cdn.example/v/x.mpd?sig=1"
                                    << "$Number%08d$-$Time%03d$.m4s";
    QTest::newRow("signed query") << "https://cdn.example/v/"
                                  << "s$Number$.m4s?Expires=9&Signature=a~b_c-d%2F&n=$Number$";
    QTest::newRow("absolute path") << "https://cdn.example/v/w/"
                                   << "/abs/$Bandwidth$/$Number$.m4s";
    QTest::newRow("folder dropped by dot segments") << "https://cdn.example/v/"
                                                    << "x/$Number$/../y-$Time$.m4s";
    QTest::newRow("characters that are encoded") << "https://cdn.example/v/"
                                                 << "seg {$Number$} \u00fc.m4s?a=b c|$Time$";
    // The number lands in the host name, so the address can only be resolved after filling.
    QTest::newRow("number in the host") << "https://cdn.example/v/"
                                        << "https://edge$Number$.cdn.example/a.m4s";
    QTest::newRow("number as the host") << "https://cdn.example/v/"
                                        << "http://$Number$/a.m4s";
    // Runs of digits that resemble what the shared-pattern cut looks for, placed next to the real
    // $Number$ fields.
    QTest::newRow("digits like a marker") << "https://cdn.example/v/"
                                          << "$Number$-100000000000003002-10000000000000$Number$002.m4s";
    QTest::newRow("another address's base") << "https://cdn.example/v/"
                                            << "//other.example:8080/p/$Number$.m4s#frag";
    // Numbers 8, 9 and 10 give "seg%8", "seg%9" and "seg%10". Only the last has two digits after
    // the "%", so it may read as an encoded character.
    QTest::newRow("percent sign before the number") << "https://cdn.example/v/"
                                                    << "seg%$Number$.m4s";
    // With time 95, "%3" followed by the time gives "%395", whose "%39" looks like an encoded
    // byte; the "%" before ".m4s" does not.
    QTest::newRow("percent sign two before the time") << "https://cdn.example/v/"
                                                      << "$Number$-%3$Time$%.m4s";
}

void TestDashManifest::sharedPatternsResolveAsEachAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, media);
    // The pattern goes into an attribute, so "&" must be escaped, while `media` keeps the raw form
    // for building the expected address.
    const QString written = QString(media).replace(QLatin1Char('&'), QLatin1String("&amp;"));
    // Timescale 10 and startNumber 8, with S t=95 d=10 r=2: three segments at times 95, 105 and
    // 115, numbered 8, 9 and 10.
    const QByteArray text = R"(<MPD type="static" mediaPresentationDuration="PT3S"><BaseURL>)" + base.toUtf8()
        + R"(</BaseURL><Period><AdaptationSet mimeType="video/mp4"><Representation id="v1" bandwidth="2000">)"
          R"(<SegmentTemplate timescale="10" startNumber="8" media=")"
        + written.toUtf8()
        + R"("><SegmentTimeline><S t="95" d="10" r="2"/></SegmentTimeline></SegmentTemplate>)"
          R"(</Representation></AdaptationSet></Period></MPD>)";
    const DashManifest manifest = DashManifest::parse(text, QStringLiteral("https://cdn.example/m.mpd"));
    QVERIFY2(manifest.valid, qPrintable(manifest.error));
    const DashRepresentation *representation = manifest.find(QStringLiteral("v1"));
    QVERIFY(representation);
    QCOMPARE(representation->segments.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Mirrors the template: number 8 + i and time 95 + 10·i for the i-th segment.
        const qint64 number = 8 + i;
        const qint64 time = 95 + 10 * i;
        // Fills the pattern by plain text replacement. For the first segment, "$Number%08d$"
        // becomes "00000008" and "$Time%03d$" becomes "095".
        const QString filled =
            QString(media)
                .replace(QLatin1String("$RepresentationID$"), QLatin1String("v1"))
                .replace(QLatin1String("$Bandwidth$"), QLatin1String("2000"))
                .replace(QLatin1String("$Number%08d$"), QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0')))
                .replace(QLatin1String("$Time%03d$"), QStringLiteral("%1").arg(time, 3, 10, QLatin1Char('0')))
                .replace(QLatin1String("$Number$"), QString::number(number))
                .replace(QLatin1String("$Time$"), QString::number(time));
        // Each address the parser gives must equal the base resolved with that segment's own
        // filled pattern, whatever sharing the parser does.
        QCOMPARE(representation->segments.at(i).url.toString(), brelvox::resolveWebAddress(QUrl(base), filled));
    }
}

// Which video a wanted height gets, whatever order the manifest writes the qualities in: the best that fits, else
// the smallest above.
void TestDashManifest::choiceByQuality_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("chosen");

    // Each order puts the three heights in a different sequence, so the result cannot depend on
    // where a quality appears.
    const QList<QList<int>> orders{{1080, 720, 360}, {360, 720, 1080}, {720, 1080, 360}, {720, 360, 1080}};
    // Pairs of asked height and expected height. 0 gets the best (1080), 900 gets the best that
    // fits (720), and 240, below all heights, gets the smallest above (360).
    const QList<QPair<int, int>> wanted{{0, 1080}, {1080, 1080}, {900, 720}, {720, 720}, {360, 360}, {240, 360}};
    for (const QList<int> &order : orders) {
        for (const auto &quality : wanted) {
            // 4 orders × 6 wishes give 24 rows, named like "720-1080-360 for 900".
            QTest::addRow("%d-%d-%d for %d", order[0], order[1], order[2], quality.first)
                << order << quality.first << quality.second;
        }
    }
}

void TestDashManifest::choiceByQuality()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, quality);
    // Two audio representations with different bandwidths and no height. The video set that
    // follows shares a numbered template of one 2 s segment.
    QByteArray text = R"(<MPD type="static" mediaPresentationDuration="PT2S"><Period>)"
                      R"(<AdaptationSet mimeType="audio/mp4"><SegmentTemplate media="$Number$.m4a" duration="2"/>)"
                      R"(<Representation id="a64" bandwidth="64000"/><Representation id="a128" bandwidth="128000"/>)"
                      R"(</AdaptationSet><AdaptationSet mimeType="video/mp4">)"
                      R"(<SegmentTemplate media="$RepresentationID$-$Number$.m4s" duration="2"/>)";
    // Each height gets id "v<height>" and a bandwidth of height × 3000, e.g. 720 gives 2,160,000.
    for (int height : heights) {
        // The bandwidth grows with the height, as encoders write it.
        text += QStringLiteral(R"(<Representation id="v%1" height="%1" bandwidth="%2"/>)")
                    .arg(height)
                    .arg(height * 3000)
                    .toUtf8();
    }
    // Closes the video set, the period and the manifest after the last representation.
    text += "</AdaptationSet></Period></MPD>";
    const DashManifest manifest = DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"));
    QVERIFY2(manifest.valid, qPrintable(manifest.error));
    // The first argument selects audio when true; false here asks for video at the row's quality.
    const DashRepresentation *video = manifest.choose(false, quality);
    QVERIFY(video);
    // QTEST compares against the row's "chosen" column without a separate QFETCH.
    QTEST(video->height, "chosen");
    // Sound has no height: the best is chosen whatever is asked.
    const DashRepresentation *audio = manifest.choose(true, quality);
    QVERIFY(audio);
    // a128 has the higher bandwidth, and it must win for every quality asked, including 0.
    QCOMPARE(audio->id, QStringLiteral("a128"));
}

// The class is declared in this .cpp file, so its moc output must be included here for Q_OBJECT
// and the slots to work. The macro supplies main with a non-GUI application object.
QTEST_GUILESS_MAIN(TestDashManifest)
#include "TestDashManifest.moc"
