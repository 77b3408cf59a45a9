// Time per MiB of the media engine's readers on large inputs, each against a reference measured in the same run:
// one pass that decodes the same bytes as UTF-8 and counts their lines (what any reader must at least do).
// Three sizes, the largest 8 times the smallest: a reader that reads in linear time keeps its time per MiB as the
// input grows, as far as the reference keeps its own; where the reference's time per MiB grows too (the larger
// inputs outgrow the processor's caches), that part is the machine's. So the growth is judged on the ratio of the
// two: the reader's growth over the reference's. The page reader stops at its tag limit (200,000 tags), so its sizes
// (1/4, 1 and 2 MiB) stay under it and every byte is read; a separate line shows the limit: inputs of 2 and 4 times as
// many tags take the time of the limit's first 200,000 tags, and a video at their end is not found. The HLS and DASH
// readers take 1, 4 and 8 MiB. Each round times the reader and the reference on the same bytes, which goes first
// alternating, each by the processor time of the thread; the figures are medians of 5 rounds, the ratio the median of
// the rounds' own ratios. The DASH cases include one adaptation set of many representations (about 25,000 per MiB).
// Also the peak memory of an HLS text of 16 MiB of comment lines.
// "long addresses": documents whose addresses resolve against a long base (a playlist's own address, a page's
// <base href>, a manifest's inherited BaseURL), each once (they may take long), by the processor time of the thread and
// the growth of the peak resident memory, against the same document from a short base; then the HLS and page cases
// through the engine's C interface from a loopback server, [rounds] times in turn (wall time of the parse to its
// answer and the growth of the process's peak resident memory: median and worst round, the worst against the bound
// the readers' tests hold these documents to, 512 MiB of address space), and how long terminationAll() takes when
// called while the long HLS playlist is read. The engine is ended by that last step.
// The peaks through the C interface vary from round to round with the state the documents before left the allocator
// in, not with the work (the 64 K base page: 52 to 122 MiB): whether the unwritten reserve of a grown string and the
// blocks freed in another thread's arena come back resident depends on where glibc carves each block from (its mmap
// threshold rises to the largest block freed so far, and each thread allocates from its own arena). Read again and
// again alone, with the threshold held fixed (MALLOC_MMAP_THRESHOLD_=131072), the page takes 52 MiB every round;
// between the other documents it varies still. So the worst round is what is held to the bound.
// Usage: bench_parse [rounds, default 5] [a reader (html, hls, dash), one input ("segment timeline") or "tag limit";
//        default all] | bench_parse [rounds] "long addresses" (not part of all) | bench_parse [rounds] "long addresses,
//        engine"

#include "parse/DashManifest.h"
#include "parse/HlsPlaylist.h"
#include "parse/HtmlMediaExtractor.h"
#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <brelvox.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace
{

constexpr int kMiB = 1024 * 1024;

// Bytes made of `block` repeated up to `size`, between `head` and `tail`.
QByteArray repeated(const QByteArray &head, const QByteArray &block, const QByteArray &tail, int size)
{
    QByteArray text = head;
    text.reserve(size + tail.size());
    while (text.size() + block.size() + tail.size() <= size) {
        text += block;
    }
    return text + tail;
}

QByteArray numbered(const QByteArray &head, const char *pattern, const QByteArray &tail, int size)
{
    QByteArray text = head;
    text.reserve(size + tail.size());
    for (int i = 0; text.size() + tail.size() < size; ++i) {
        text += QByteArray(pattern).replace("%1", QByteArray::number(i));
    }
    return text + tail;
}

// The page reader stops after this many tags (the rest of a page that long is not read).
constexpr int kHtmlTagLimit = 200000;

const QByteArray kPageHead = "<html><head><title>A &amp; B</title></head><body>"; // 6 tags
const QByteArray kPageBlock =
    R"(<div class="c"><a href="/p/1">Title &amp; more</a><img src="i.jpg" alt="&quot;x&quot;"></div>)"
    "\n"; // 5 tags
const QByteArray kPageTail = R"(<video src="v.mp4"></video></body></html>)"; // 4 tags

// An ordinary page of `tags` tags (rounded down to whole blocks) whose video is its last element.
QByteArray ordinaryPage(int tags)
{
    const int blocks = (tags - 10) / 5;
    QByteArray text = kPageHead;
    text.reserve(kPageHead.size() + blocks * kPageBlock.size() + kPageTail.size());
    for (int i = 0; i < blocks; ++i) {
        text += kPageBlock;
    }
    return text + kPageTail;
}

bool hasVideo(const brelvox::MediaInfo &info)
{
    return std::any_of(info.options.cbegin(), info.options.cend(), [](const brelvox::MediaOption &option) {
        return option.url.endsWith(QLatin1String("/v.mp4"));
    });
}

struct Input {
    const char *reader;
    const char *kind;
    std::function<QByteArray(int)> make;
    std::function<void(const QByteArray &)> read;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The processor time of this thread: the readers are single-threaded work, and on a busy machine the wall clock
// mostly measures the other processes.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double milliseconds(const std::function<void()> &work)
{
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

void reference(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    volatile int lines = text.count(QLatin1Char('\n'));
    (void)lines;
}

// Peak resident memory (VmHWM) in KiB; "5" in clear_refs starts a new peak.
qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

// A folder address of `length` characters, ending in '/'.
QByteArray folderOfLength(const QByteArray &head, int length)
{
    return head + QByteArray(qMax(1, length - head.size() - 1), 'x') + "/";
}

QByteArray hlsSegments(int count)
{
    return "#EXTM3U\n#EXT-X-TARGETDURATION:1\n" + QByteArray("#EXTINF:1,\na\n").repeated(count) + "#EXT-X-ENDLIST\n";
}

QByteArray pageOf(const QByteArray &base, int count, const char *element)
{
    QByteArray page = "<html><head>";
    if (!base.isEmpty()) {
        page += "<base href=\"" + base + "\">";
    }
    for (int i = 0; i < count; ++i) {
        page += QByteArray(element).replace("%1", QByteArray::number(i));
    }
    return page + "</head><body></body></html>";
}

// 100,000 representations naming a BaseURL of their own under a base of `baseLength` characters, each inheriting a
// pattern whose timeline has no entries (no segment); one more representation is a file of its own.
QByteArray dashBases(int baseLength)
{
    QByteArray text = R"(<MPD type="static" mediaPresentationDuration="PT2S"><BaseURL>)"
        + folderOfLength("http://127.0.0.1:1/", baseLength)
        + R"(</BaseURL><Period><AdaptationSet mimeType="video/mp4">)"
        + R"(<SegmentTemplate media="$Number$.m4s"><SegmentTimeline/></SegmentTemplate>)";
    text += QByteArray("<Representation><BaseURL>a/</BaseURL></Representation>\n").repeated(100000);
    return text
        + R"(</AdaptationSet><AdaptationSet mimeType="video/mp4"><Representation id="v" bandwidth="2">)"
          R"(<BaseURL>http://127.0.0.1:1/v.mp4</BaseURL></Representation></AdaptationSet></Period></MPD>)";
}

// One read of a long-address document and of its short-address reference.
void longAddressRow(const char *reader,
    const char *what,
    const std::function<QByteArray()> &longRead,
    const std::function<QByteArray()> &shortRead)
{
    QByteArray answers[2];
    double ms[2];
    double peakMiB[2];
    const std::function<QByteArray()> *reads[2] = {&longRead, &shortRead};
    // The short one first: memory the long one freed would otherwise hide the short one's growth.
    for (int i = 1; i >= 0; --i) {
        malloc_trim(0);
        resetPeak();
        const qint64 before = peakKiB();
        ms[i] = milliseconds([&] { answers[i] = (*reads[i])(); });
        peakMiB[i] = double(peakKiB() - before) / 1024.0;
    }
    std::printf("%-5s %-48s %10.0f ms %8.1f MiB  (short base: %7.0f ms %6.1f MiB)  %s / %s\n",
        reader,
        what,
        ms[0],
        peakMiB[0],
        ms[1],
        peakMiB[1],
        answers[0].constData(),
        answers[1].constData());
}

// Waits, serving the loopback server, until the engine answered `callId`; the wall time in ms, -1 after 10 minutes.
double awaitAnswer(int callId, const QElapsedTimer &clock)
{
    const QDeadlineTimer deadline(10 * 60 * 1000);
    while (!TestSupport::BrelvoxRecorder::instance().has(callId, TestSupport::EngineEvent::ParseUtubedlUrl)) {
        if (deadline.hasExpired()) {
            return -1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(2);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// What the readers' tests let one of these documents take: growth of the address space of the child that reads it.
constexpr double kReaderBoundMiB = 512;

void longAddressesThroughTheEngine(int rounds)
{
    using TestSupport::HttpResponse;
    // The engine's own reader answers, not an extractor program.
    qputenv("BRELVOX_EXTRACTOR", "");
    TestSupport::BrelvoxRecorder::instance();
    TestSupport::HttpTestServer server;
    if (!server.start()) {
        std::printf("c interface: no loopback server\n");
        return;
    }
    const QByteArray media = hlsSegments(100000);
    // Masters of 16 KB (comment lines) whose one variant is the media playlist at a long or a short address.
    auto master = [&](const QString &variantPath) {
        return QByteArray("#EXTM3U\n") + QByteArray("# padding\n").repeated(1600)
            + "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360\n" + variantPath.toUtf8() + "\n";
    };
    const QString longPath = QString::fromUtf8(folderOfLength("/", 16000)) + QStringLiteral("media.m3u8");
    server.route(longPath, HttpResponse::text(media, "application/vnd.apple.mpegurl"));
    server.route(QStringLiteral("/short/media.m3u8"), HttpResponse::text(media, "application/vnd.apple.mpegurl"));
    server.route(QStringLiteral("/long.m3u8"), HttpResponse::text(master(longPath), "application/vnd.apple.mpegurl"));
    server.route(QStringLiteral("/short.m3u8"),
        HttpResponse::text(master("/short/media.m3u8"), "application/vnd.apple.mpegurl"));
    const QByteArray videos = R"(<video src="v%1.mp4"></video>)";
    const QByteArray ogVideos = R"(<meta property="og:video" content="v%1.mp4">)";
    server.route(QStringLiteral("/long-base.html"),
        HttpResponse::text(pageOf(folderOfLength("http://127.0.0.1:1/", 65536), 5000, videos), "text/html"));
    server.route(QStringLiteral("/short-base.html"),
        HttpResponse::text(pageOf("http://127.0.0.1:1/b/", 5000, videos), "text/html"));
    server.route(QStringLiteral("/long-og.html"),
        HttpResponse::text(pageOf(folderOfLength("http://127.0.0.1:1/", 16384), 20000, ogVideos), "text/html"));
    server.route(QStringLiteral("/short-og.html"),
        HttpResponse::text(pageOf("http://127.0.0.1:1/b/", 20000, ogVideos), "text/html"));

    // Rounds in turn over the paths, so each long document's rounds lie between its short reference's. Each peak is
    // the growth of the process's peak resident memory over what it held when the call was made (freed memory handed
    // back first): the engine's threads and the recorder's copy of the answer (the callback's text as a QString)
    // included. The worst round is held to the bound the readers' tests enforce on these documents read by the reader
    // alone (TestHtmlMediaExtractor, TestHlsPlaylist: 512 MiB of growth of a child's address space); here the same
    // number covers the whole call, the answer and the callback's copy of it included.
    const std::vector<const char *> paths{
        "/short.m3u8", "/long.m3u8", "/short-base.html", "/long-base.html", "/short-og.html", "/long-og.html"};
    std::vector<std::vector<double>> wall(paths.size());
    std::vector<std::vector<double>> peak(paths.size());
    std::vector<QByteArray> answers(paths.size());
    std::printf("c interface: parseUtubedlUrl from a loopback server, wall time to the answer and peak memory growth, "
                "%d round(s)\n",
        rounds);
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < paths.size(); ++i) {
            TestSupport::BrelvoxRecorder::instance().clear();
            malloc_trim(0);
            resetPeak();
            const qint64 before = peakKiB();
            QElapsedTimer clock;
            clock.start();
            const int callId = parseUtubedlUrl(server.url(QLatin1String(paths[i])).toString().toUtf8().constData(), "");
            const double ms = awaitAnswer(callId, clock);
            const double mib = double(peakKiB() - before) / 1024.0;
            const TestSupport::EngineEvent answer =
                TestSupport::BrelvoxRecorder::instance().last(callId, TestSupport::EngineEvent::ParseUtubedlUrl);
            wall[i].push_back(ms);
            peak[i].push_back(mib);
            answers[i] = "status " + QByteArray::number(answer.code) + ", " + QByteArray::number(answer.text.size())
                + " bytes of answer";
            std::printf(
                "      round %d %-20s %10.0f ms %8.1f MiB  %s\n", round + 1, paths[i], ms, mib, answers[i].constData());
        }
    }
    std::printf("      %-20s %24s %26s\n", "", "wall ms: median (worst)", "peak MiB: median (worst)");
    bool within = true;
    for (size_t i = 0; i < paths.size(); ++i) {
        const double worst = *std::max_element(peak[i].cbegin(), peak[i].cend());
        within = within && worst <= kReaderBoundMiB;
        std::printf("      %-20s %16.0f (%6.0f) %18.1f (%6.1f)  %s\n",
            paths[i],
            median(wall[i]),
            *std::max_element(wall[i].cbegin(), wall[i].cend()),
            median(peak[i]),
            worst,
            answers[i].constData());
    }
    std::printf("      bound: every worst round at most %.0f MiB (the readers' tests' bound) -> %s\n",
        kReaderBoundMiB,
        within ? "kept" : "NOT kept");
    TestSupport::BrelvoxRecorder::instance().clear();

    // terminationAll() while the long playlist is read: the parse starts once the engine has the master's and the
    // playlist's bytes; a quarter of a second later it is under way (it takes about a second when refused, far
    // longer when it is read whole).
    const qint64 sentBefore = server.bodyBytesSent();
    const int callId = parseUtubedlUrl(server.url(QStringLiteral("/long.m3u8")).toString().toUtf8().constData(), "");
    const qint64 bothSizes = master(longPath).size() + media.size();
    const QDeadlineTimer deadline(60000);
    while (server.bodyBytesSent() - sentBefore < bothSizes && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    QThread::msleep(250);
    QElapsedTimer clock;
    clock.start();
    terminationAll();
    std::printf("      terminationAll() while the long playlist is read: %.0f ms (answered: %s)\n",
        double(clock.nsecsElapsed()) / 1e6,
        TestSupport::BrelvoxRecorder::instance().has(callId, TestSupport::EngineEvent::ParseUtubedlUrl) ? "yes" : "no");
}

void longAddresses()
{
    std::printf("long addresses: one read each, processor time of the thread and peak memory growth\n");
    const QByteArray media = hlsSegments(100000);
    for (const int length : {8000, 16000}) {
        const QString address = QString::fromUtf8(folderOfLength("http://127.0.0.1:1/", length)) + "media.m3u8";
        longAddressRow(
            "hls",
            qPrintable(QStringLiteral("100,000 segments, address of %1 characters").arg(length)),
            [&] {
                const brelvox::HlsPlaylist playlist = brelvox::HlsPlaylist::parse(media, address);
                return playlist.valid ? QByteArray("read") : "refused: " + playlist.error.toUtf8();
            },
            [&] {
                const brelvox::HlsPlaylist playlist =
                    brelvox::HlsPlaylist::parse(media, QStringLiteral("http://127.0.0.1:1/p/media.m3u8"));
                return playlist.valid ? QByteArray("read") : "refused: " + playlist.error.toUtf8();
            });
    }
    auto options = [](const QByteArray &page) {
        const brelvox::MediaInfo info =
            brelvox::HtmlMediaExtractor::extract(page, QStringLiteral("https://site.example/a/page.html"));
        return QByteArray::number(info.options.size()) + " options";
    };
    const QByteArray videos = R"(<video src="v%1.mp4"></video>)";
    const QByteArray ogVideos = R"(<meta property="og:video" content="v%1.mp4">)";
    const QByteArray longVideos = pageOf(folderOfLength("https://site.example/", 65536), 5000, videos);
    const QByteArray shortVideos = pageOf("https://site.example/b/", 5000, videos);
    longAddressRow(
        "html",
        "5,000 <video src>, 64 K base",
        [&] { return options(longVideos); },
        [&] { return options(shortVideos); });
    const QByteArray longOg = pageOf(folderOfLength("https://site.example/", 16384), 20000, ogVideos);
    const QByteArray shortOg = pageOf("https://site.example/b/", 20000, ogVideos);
    longAddressRow(
        "html", "20,000 og:video metas, 16 K base", [&] { return options(longOg); }, [&] { return options(shortOg); });
    const QByteArray longDash = dashBases(16000);
    const QByteArray shortDash = dashBases(40);
    auto manifest = [](const QByteArray &text) {
        const brelvox::DashManifest read =
            brelvox::DashManifest::parse(text, QStringLiteral("http://127.0.0.1:1/m.mpd"));
        return read.valid ? "read " + QByteArray::number(read.representations.size())
                          : "refused: " + read.error.toUtf8();
    };
    longAddressRow(
        "dash",
        qPrintable(QStringLiteral("100,000 BaseURLs under 16,000 chars (%1 MB)")
                       .arg(double(longDash.size()) / 1e6, 0, 'f', 1)),
        [&] { return manifest(longDash); },
        [&] { return manifest(shortDash); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const QString page = QStringLiteral("https://site.example/a/page.html");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (only == "long addresses") {
        longAddresses();
        longAddressesThroughTheEngine(rounds);
        return 0;
    }
    if (only == "long addresses, engine") {
        longAddressesThroughTheEngine(rounds);
        return 0;
    }

    const std::vector<Input> inputs{
        {"html",
            "ordinary page",
            [](int size) { return repeated(kPageHead, kPageBlock, kPageTail, size); },
            [page](const QByteArray &bytes) { (void)brelvox::HtmlMediaExtractor::extract(bytes, page); }},
        {"html",
            "bare ampersands",
            [](int size) { return repeated("<html><title>", "&&&&&&&&&&&&&&&\n", "</title></html>", size); },
            [page](const QByteArray &bytes) { (void)brelvox::HtmlMediaExtractor::extract(bytes, page); }},
        {"html",
            "base addresses",
            [](int size) { return repeated("<html>", "<base href=\"x/\">\n", "<video src=v.mp4></html>", size); },
            [page](const QByteArray &bytes) { (void)brelvox::HtmlMediaExtractor::extract(bytes, page); }},
        {"hls",
            "media playlist",
            [](int size) {
                return numbered(
                    "#EXTM3U\n#EXT-X-TARGETDURATION:4\n", "#EXTINF:4.000,\nseg-%1.ts\n", "#EXT-X-ENDLIST\n", size);
            },
            [](const QByteArray &bytes) {
                (void)brelvox::HlsPlaylist::parse(bytes, QStringLiteral("https://m.example/p/index.m3u8"), 10000000);
            }},
        {"hls",
            "comment lines",
            [](int size) { return repeated("#EXTM3U\n#EXT-X-TARGETDURATION:4\n", "#\n", "#EXTINF:4,\na.ts\n", size); },
            [](const QByteArray &bytes) {
                (void)brelvox::HlsPlaylist::parse(bytes, QStringLiteral("https://m.example/p/index.m3u8"));
            }},
        {"dash",
            "segment list",
            [](int size) {
                return numbered(R"(<MPD type="static" mediaPresentationDuration="PT1H"><Period><AdaptationSet )"
                                R"(mimeType="video/mp4"><Representation id="v" bandwidth="1"><SegmentList>)",
                    "<SegmentURL media=\"s-%1.m4s\"/>\n",
                    "</SegmentList></Representation></AdaptationSet></Period></MPD>",
                    size);
            },
            [](const QByteArray &bytes) {
                (void)brelvox::DashManifest::parse(bytes, QStringLiteral("https://m.example/p/m.mpd"), 10000000);
            }},
        {"dash",
            "segment timeline",
            [](int size) {
                return numbered(R"(<MPD type="static" mediaPresentationDuration="PT1000H"><Period><AdaptationSet )"
                                R"(mimeType="video/mp4"><Representation id="v" bandwidth="1"><SegmentTemplate )"
                                R"(media="$Time$.m4s" timescale="1000"><SegmentTimeline>)",
                    "<S d=\"2%1\"/>\n",
                    "</SegmentTimeline></SegmentTemplate></Representation></AdaptationSet></Period></MPD>",
                    size);
            },
            [](const QByteArray &bytes) {
                (void)brelvox::DashManifest::parse(bytes, QStringLiteral("https://m.example/p/m.mpd"), 10000000);
            }},
        {"dash",
            "representations",
            [](int size) {
                return numbered(R"(<MPD type="static" mediaPresentationDuration="PT2S"><Period><AdaptationSet )"
                                R"(mimeType="video/mp4"><SegmentTemplate media="$RepresentationID$/$Number$.m4s" )"
                                R"(duration="2"/>)",
                    "<Representation id=\"r%1\" bandwidth=\"1%1\"/>\n",
                    "</AdaptationSet></Period></MPD>",
                    size);
            },
            [](const QByteArray &bytes) {
                (void)brelvox::DashManifest::parse(bytes, QStringLiteral("https://m.example/p/m.mpd"), 10000000);
            }},
    };
    // The page reader reads at most kHtmlTagLimit tags: its largest input (about 123,000 tags) stays under that.
    const std::vector<int> htmlSizes{kMiB / 4, 1 * kMiB, 2 * kMiB};
    const std::vector<int> otherSizes{1 * kMiB, 4 * kMiB, 8 * kMiB};

    std::printf("%-5s %-17s %5s %12s %12s %8s\n", "", "input", "MiB", "ms per MiB", "reference", "ratio");
    for (const Input &input : inputs) {
        if (!only.isEmpty() && only != input.reader && only != input.kind) {
            continue;
        }
        const bool html = std::strcmp(input.reader, "html") == 0;
        const std::vector<int> &sizes = html ? htmlSizes : otherSizes;
        std::vector<double> perMiB;
        std::vector<double> basePerMiB;
        std::vector<double> ratios;
        for (int size : sizes) {
            const QByteArray bytes = input.make(size);
            if (html && bytes.count('<') >= kHtmlTagLimit) {
                std::fprintf(stderr, "%s: %d MiB holds the reader's tag limit\n", input.kind, size / kMiB);
                return 1;
            }
            std::vector<double> reader;
            std::vector<double> base;
            std::vector<double> pairs;
            for (int round = 0; round < rounds; ++round) {
                if (round % 2 == 0) {
                    reader.push_back(milliseconds([&] { input.read(bytes); }));
                    base.push_back(milliseconds([&] { reference(bytes); }));
                } else {
                    base.push_back(milliseconds([&] { reference(bytes); }));
                    reader.push_back(milliseconds([&] { input.read(bytes); }));
                }
                pairs.push_back(reader.back() / base.back());
            }
            const double mib = double(bytes.size()) / kMiB;
            const double readerMs = median(reader) / mib;
            const double baseMs = median(base) / mib;
            perMiB.push_back(readerMs);
            basePerMiB.push_back(baseMs);
            ratios.push_back(median(pairs));
            std::printf("%-5s %-17s %5.2f %12.2f %12.2f %8.1f\n",
                input.reader,
                input.kind,
                mib,
                readerMs,
                baseMs,
                ratios.back());
        }
        // The reader's own growth is what is left of its time per MiB once the reference's growth at the same sizes
        // is taken out: the growth of the ratio.
        std::printf("%-5s %-17s from %.2f to %.0f MiB the time per MiB grows %.2fx, the reference's %.2fx: the "
                    "reader's own growth %.2fx\n",
            input.reader,
            input.kind,
            double(sizes.front()) / kMiB,
            double(sizes.back()) / kMiB,
            perMiB.back() / perMiB.front(),
            basePerMiB.back() / basePerMiB.front(),
            ratios.back() / ratios.front());
    }

    // The page reader's tag limit: past it the rest of the page is not read, so the time stays that of the first
    // kHtmlTagLimit tags (plus decoding the text, which the reference shows) and the video at the end is not found.
    if (only.isEmpty() || only == "html" || only == "tag limit") {
        std::printf("html  tag limit (%d tags): an ordinary page of n tags with a video at its end\n", kHtmlTagLimit);
        std::printf(
            "%12s %6s %12s %12s %14s %12s\n", "tags", "MiB", "reader ms", "reference", "reader - ref.", "video found");
        for (const int tags : {kHtmlTagLimit / 2, 2 * kHtmlTagLimit, 4 * kHtmlTagLimit}) {
            const QByteArray bytes = ordinaryPage(tags);
            std::vector<double> reader;
            std::vector<double> base;
            bool found = false;
            for (int round = 0; round < rounds; ++round) {
                if (round % 2 == 1) {
                    base.push_back(milliseconds([&] { reference(bytes); }));
                }
                reader.push_back(
                    milliseconds([&] { found = hasVideo(brelvox::HtmlMediaExtractor::extract(bytes, page)); }));
                if (round % 2 == 0) {
                    base.push_back(milliseconds([&] { reference(bytes); }));
                }
            }
            std::printf("%12d %6.1f %12.2f %12.2f %14.2f %12s\n",
                tags,
                double(bytes.size()) / kMiB,
                median(reader),
                median(base),
                median(reader) - median(base),
                found ? "yes" : "no");
        }
    }

    // Memory: an HLS text of 16 MiB of comment lines.
    const QByteArray comments =
        repeated("#EXTM3U\n#EXT-X-TARGETDURATION:4\n", "#\n", "#EXTINF:4,\na.ts\n#EXT-X-ENDLIST\n", 16 * kMiB);
    resetPeak();
    const qint64 before = peakKiB();
    const brelvox::HlsPlaylist playlist =
        brelvox::HlsPlaylist::parse(comments, QStringLiteral("https://m.example/p/index.m3u8"));
    const qint64 after = peakKiB();
    std::printf("hls   16 MiB of comment lines: valid %d, peak memory growth %.1f MiB (the text itself: 16 MiB)\n",
        int(playlist.valid),
        double(after - before) / 1024.0);
    return 0;
}
