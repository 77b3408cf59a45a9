// The network rule on the address actually connected to: a task that began on another machine never reaches a
// service of this machine, whichever way leads there. The test runs in a network of its own, where a second address
// of the loopback device stands in for the other machine (it is no loopback address) and a hosts file of its own
// gives a name a loopback address; the service it must not reach listens on 127.0.0.1 only and counts what asks it.

#include "support/BrelvoxRecorder.h"
#include "support/ForwardingTestProxy.h"
#include "support/HttpTestServer.h"
#include "support/MediaFixtureSite.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/SilentResolver.h"
#include "support/Socks5TestProxy.h"
#include "support/TestEnvironment.h"
#include "support/ThreadCpuTimer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <brelvox.h>
#include <brelvox_tuning.h>
#include <netdb.h>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

constexpr int kTimeout = 120000;
// The network rule's code.
constexpr int kRefused = BRELVOX_ERROR_TO_THIS_MACHINE;

// The hosts file: a name of this machine's loopback address, and the machine's own name on the address such a name
// has.
const QByteArray kHosts = "127.0.0.1 intranet.test\n127.0.1.1 " + QSysInfo::machineHostName().toUtf8() + "\n";

bool g_networkReady = false;
QString g_networkProblem;

BrelvoxRecorder &recorder()
{
    return BrelvoxRecorder::instance();
}

// The code an ended download failed with; 0 when it was done.
int failureCode(int callId)
{
    return recorder().has(callId, EngineEvent::Done) ? 0
                                                     : int(recorder().last(callId, EngineEvent::OperateState).total);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `url` with its host percent-encoded byte by byte, as a Location may send it.
QString encodedHost(const QString &url)
{
    const int start = url.indexOf(QLatin1String("://")) + 3;
    const int end = url.indexOf(QLatin1Char(':'), start);
    QString encoded;
    for (const char byte : url.mid(start, end - start).toUtf8()) {
        encoded += QLatin1Char('%') + QString::number(static_cast<unsigned char>(byte), 16).toUpper();
    }
    return url.left(start) + encoded + url.mid(end);
}

} // namespace

class TestNetworkRule : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // The program's UTF-8 locale, with which libcurl converts international host names.
        qputenv("LC_ALL", "C.UTF-8");
        // Before any thread starts: the threads and child processes of the test share its network.
        g_networkReady =
            TestSupport::enterOwnNetwork(&g_networkProblem) && TestSupport::setHostsFile(kHosts, &g_networkProblem);
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void redirectsHome_data();
    void redirectsHome();
    void documentNamesThisMachine_data();
    void documentNamesThisMachine();
    void pageElsewhereKeepsItsOwn();
    void nameTurnsToThisMachine_data();
    void nameTurnsToThisMachine();
    void playlistPiecesOnThisMachine_data();
    void playlistPiecesOnThisMachine();
    void probeFollowsNoRedirect();
    void proxyOnThisMachine_data();
    void proxyOnThisMachine();
    void exemptHostsGoDirect_data();
    void exemptHostsGoDirect();
    void proxiedByName_data();
    void proxiedByName();
    void searchPicturesOnThisMachine();
    void thisMachineFromThisMachine_data();
    void thisMachineFromThisMachine();
    void ownHostName();

private:
    // The address that leads to the service on this machine: %1 in `pattern` is its port.
    QString home(const QString &pattern) const { return pattern.arg(m_local->port()); }
    int download(const QString &url, const QString &name, int flags);
    // Downloads `url` and waits until it ended; its failure code, 0 when done.
    int downloadToEnd(const QString &url, int flags);
    QJsonObject parse(const QString &url, int *status);

    TestSupport::MediaFixtureSite m_site;
    HttpTestServer *m_remote = nullptr;
    HttpTestServer *m_local = nullptr;
    QTemporaryDir m_out;
};

void TestNetworkRule::initTestCase()
{
    REQUIRE_PREREQUISITE(g_networkReady,
        QStringLiteral("a network and mount namespace of the test's own (root or user namespaces): %1")
            .arg(g_networkProblem));
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    qputenv("BRELVOX_EXTRACTOR", "");
    recorder();
    QVERIFY(brelvoxSetTuning("retry-delay-ms", 20));
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(error));
    QVERIFY(m_out.isValid());
}

void TestNetworkRule::init()
{
    m_remote = new HttpTestServer(this);
    QVERIFY(m_remote->start(TestSupport::otherMachineAddress()));
    QVERIFY2(!m_remote->url().host().startsWith(QLatin1String("127.")), qPrintable(m_remote->url().toString()));
    // The service of this machine: everything it has would be taken if it were reached.
    m_local = new HttpTestServer(this);
    QVERIFY(m_local->start());
    m_local->setFallback([this](const HttpRequest &request) {
        const QString file = m_site.folder() + request.path;
        if (request.path.contains(QLatin1String("..")) || !QFile::exists(file)) {
            HttpResponse secret = HttpResponse::text("private data of this machine");
            secret.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
            return secret;
        }
        HttpResponse response;
        response.body = readFile(file);
        response.acceptRanges = true;
        response.headers.append(qMakePair(QByteArray("Content-Type"),
            file.endsWith(QLatin1String(".m3u8")) ? QByteArray("application/vnd.apple.mpegurl")
                                                  : QByteArray("video/mp4")));
        return response;
    });
}

void TestNetworkRule::cleanup()
{
    delete m_remote;
    m_remote = nullptr;
    delete m_local;
    m_local = nullptr;
}

int TestNetworkRule::download(const QString &url, const QString &name, int flags)
{
    QByteArray path = QFile::encodeName(QDir(m_out.path()).filePath(name));
    return downloadFile(url.toUtf8().constData(), path.data(), false, flags, 0, "");
}

int TestNetworkRule::downloadToEnd(const QString &url, int flags)
{
    static int files = 0;
    const int callId = download(url, QStringLiteral("fetched%1.mp4").arg(++files), flags);
    if (callId <= 0 || !QTest::qWaitFor([callId] { return recorder().ended(callId); }, kTimeout)) {
        return -1;
    }
    return failureCode(callId);
}

QJsonObject TestNetworkRule::parse(const QString &url, int *status)
{
    const int callId = parseUtubedlUrl(url.toUtf8().constData(), "");
    [&] {
        QVERIFY(callId > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().has(callId, EngineEvent::ParseUtubedlUrl), kTimeout);
    }();
    const EngineEvent event = recorder().last(callId, EngineEvent::ParseUtubedlUrl);
    *status = event.code;
    return QJsonDocument::fromJson(event.text.toUtf8()).object();
}

void TestNetworkRule::redirectsHome_data()
{
    QTest::addColumn<QString>("location"); // %1: the port of this machine's service
    QTest::addColumn<bool>("parse"); // read by the page fetcher of a parse, else downloaded
    // Host names that libcurl converts to a loopback address once it follows them, and a name that the hosts file
    // gives one.
    const QList<QPair<const char *, QString>> ways{
        {"fullwidth name", QStringLiteral("http://ｌｏｃａｌｈｏｓｔ:%1/clip.mp4")},
        {"fullwidth name, percent-encoded", encodedHost(QStringLiteral("http://ｌｏｃａｌｈｏｓｔ:%1/clip.mp4"))},
        {"circled digits", QStringLiteral("http://①②⑦.0.0.1:%1/clip.mp4")},
        {"circled digits, percent-encoded", encodedHost(QStringLiteral("http://①②⑦.0.0.1:%1/clip.mp4"))},
        {"name from the hosts file", QStringLiteral("http://intranet.test:%1/clip.mp4")},
    };
    for (const auto &way : ways) {
        QTest::addRow("download, %s", way.first) << way.second << false;
        QTest::addRow("parse, %s", way.first) << way.second << true;
    }
}

void TestNetworkRule::redirectsHome()
{
    QFETCH(QString, location);
    QFETCH(bool, parse);
    m_remote->route(QStringLiteral("/away"), HttpResponse::redirect(home(location).toUtf8()));
    const QString start = m_remote->url(QStringLiteral("/away")).toString();

    if (parse) {
        int status = 0;
        const QJsonObject answer = this->parse(start, &status);
        QCOMPARE(answer.value("code").toObject().value("error").toString(), QString::number(kRefused));
    } else {
        const int callId = download(start, QStringLiteral("redirected.mp4"), 0);
        QVERIFY(callId > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
        QCOMPARE(m_local->requests().size(), 0);
        QCOMPARE(failureCode(callId), kRefused);
        QVERIFY(!QFile::exists(QDir(m_out.path()).filePath(QStringLiteral("redirected.mp4"))));
    }
    QCOMPARE(m_remote->requestCount(QStringLiteral("/away")), 1);
    QCOMPARE(m_local->requests().size(), 0);
}

void TestNetworkRule::documentNamesThisMachine_data()
{
    QTest::addColumn<QString>("page"); // %1: the port of this machine's service
    QTest::newRow("video by address") << QStringLiteral(
        "<html><body><video src=\"http://127.0.0.1:%1/media/clip.mp4\"></video></body></html>");
    QTest::newRow("video by a name from the hosts file")
        << QStringLiteral("<html><body><video src=\"http://intranet.test:%1/media/clip.mp4\"></video></body></html>");
    QTest::newRow("HLS playlist by address")
        << QStringLiteral("<html><body><video src=\"http://127.0.0.1:%1/hls/master.m3u8\" "
                          "type=\"application/x-mpegURL\"></video></body></html>");
    QTest::newRow("Open Graph video by address")
        << QStringLiteral("<html><head><meta property=\"og:video\" content=\"http://127.0.0.1:%1/media/clip.mp4\">"
                          "<meta property=\"og:video:type\" content=\"video/mp4\"></head></html>");
    // Its only variant is elsewhere, and redirects here.
    QTest::newRow("HLS master whose variant leads here")
        << QStringLiteral("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\n/to-home.m3u8?%1\n");
}

void TestNetworkRule::documentNamesThisMachine()
{
    // A page elsewhere names a media file of this machine: the parse does not read it, and whatever its answer
    // offers does not download it either.
    QFETCH(QString, page);
    m_remote->route(QStringLiteral("/watch.html"), HttpResponse::text(home(page).toUtf8(), "text/html"));
    m_remote->route(QStringLiteral("/to-home.m3u8"),
        HttpResponse::redirect(home(QStringLiteral("http://127.0.0.1:%1/hls/v0/index.m3u8")).toUtf8()));
    int status = 0;
    const QJsonObject answer = parse(m_remote->url(QStringLiteral("/watch.html")).toString(), &status);
    const QJsonObject data = answer.value("data").toObject();
    QStringList offered;
    for (const char *kind : {"videos", "audios"}) {
        for (const QJsonValue &option : data.value(QLatin1String(kind)).toArray()) {
            offered << option.toObject().value("url").toString();
        }
    }
    int n = 0;
    for (const QString &url : qAsConst(offered)) {
        const int callId = download(url, QStringLiteral("offered%1.mp4").arg(n++), BRELVOX_KIND_VIDEO);
        QVERIFY(callId > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
        QVERIFY2(!recorder().has(callId, EngineEvent::Done), qPrintable(url));
    }
    QVERIFY2(m_local->requests().isEmpty(),
        qPrintable(QStringLiteral("this machine's service was asked for %1 (offered: %2)")
                       .arg(m_local->requests().value(0).path, offered.join(QLatin1Char(' ')))));
    // The parse says why it found nothing: the network rule's code.
    QCOMPARE(answer.value("code").toObject().value("error").toString(), QString::number(kRefused));
}

void TestNetworkRule::pageElsewhereKeepsItsOwn()
{
    // A page elsewhere with media of its own, and a poster and a second video (of another height) on this machine: its
    // answer offers its own media only, and no picture of this machine for the program to show.
    HttpResponse clip;
    clip.body = readFile(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    clip.acceptRanges = true;
    clip.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
    m_remote->route(QStringLiteral("/clip.mp4"), clip);
    const QByteArray home = QByteArray::number(m_local->port());
    m_remote->route(QStringLiteral("/watch.html"),
        HttpResponse::text("<html><body><video poster=\"http://127.0.0.1:" + home
                + "/poster.jpg\" src=\"/clip.mp4\">"
                  "</video><video src=\"http://127.0.0.1:"
                + home + "/hls/v2/seg000.ts\"></video></body></html>",
            "text/html"));

    int status = 0;
    const QJsonObject answer = parse(m_remote->url(QStringLiteral("/watch.html")).toString(), &status);
    QCOMPARE(answer.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    const QJsonObject data = answer.value("data").toObject();
    const QJsonArray videos = data.value("videos").toArray();
    QStringList offered;
    for (const QJsonValue &video : videos) {
        offered << video.toObject().value("url").toString();
    }
    QCOMPARE(offered, QStringList{m_remote->url(QStringLiteral("/clip.mp4")).toString()});
    const QString thumbnail = data.value("info").toObject().value("thumbnail").toString();
    QVERIFY2(!thumbnail.contains(QLatin1String("127.0.0.1")), qPrintable(thumbnail));
    QCOMPARE(m_local->requests().size(), 0);
}

void TestNetworkRule::nameTurnsToThisMachine_data()
{
    QTest::addColumn<bool>("proxied"); // through a proxy on this machine, which resolves as this machine does
    QTest::newRow("direct") << false;
    // What the parse learnt of the name is not what the download goes by.
    QTest::newRow("through a proxy on this machine") << true;
}

void TestNetworkRule::nameTurnsToThisMachine()
{
    // A page elsewhere names a media file by a name that leads elsewhere while the page is parsed and to this machine
    // when the file is downloaded: the download is refused at the address it would connect to (or, through the proxy,
    // before it asks for it). The service of this machine listens on the port the name's first address had.
    QFETCH(bool, proxied);
    TestSupport::ForwardingTestProxy proxy;
    if (proxied) {
        QVERIFY(proxy.start());
        setProxyServer(QStringLiteral("127.0.0.1:%1").arg(proxy.port()).toUtf8().constData(), "");
    }
    const auto noProxy = qScopeGuard([] { setProxyServer("", ""); });
    HttpTestServer service;
    QVERIFY(service.start(QHostAddress(QHostAddress::LocalHost), m_remote->port()));
    QString error;
    QVERIFY2(TestSupport::setHostsFile(kHosts + "192.0.2.10 flip.test\n", &error), qPrintable(error));
    const auto restore = qScopeGuard([] {
        QString ignored;
        TestSupport::setHostsFile(kHosts, &ignored);
    });
    HttpResponse clip;
    clip.body = readFile(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    clip.acceptRanges = true;
    clip.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
    m_remote->route(QStringLiteral("/media/clip.mp4"), clip);
    service.route(QStringLiteral("/media/clip.mp4"), clip);
    const QString media = QStringLiteral("http://flip.test:%1/media/clip.mp4").arg(m_remote->port());
    m_remote->route(QStringLiteral("/watch.html"),
        HttpResponse::text("<html><body><video src=\"" + media.toUtf8() + "\"></video></body></html>", "text/html"));

    int status = 0;
    const QJsonObject answer = parse(m_remote->url(QStringLiteral("/watch.html")).toString(), &status);
    const QJsonArray videos = answer.value("data").toObject().value("videos").toArray();
    QCOMPARE(videos.size(), 1);
    QCOMPARE(videos.at(0).toObject().value("url").toString(), media);

    QVERIFY2(TestSupport::setHostsFile(kHosts + "127.0.0.1 flip.test\n", &error), qPrintable(error));
    const int callId = download(media, QStringLiteral("flipped.mp4"), 0);
    QVERIFY(callId > 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
    QCOMPARE(service.requests().size(), 0);
    QCOMPARE(failureCode(callId), kRefused);
}

void TestNetworkRule::playlistPiecesOnThisMachine_data()
{
    QTest::addColumn<QByteArray>("playlist"); // %1: the port of this machine's service
    QTest::addColumn<QString>("path");
    QTest::newRow("segments by address") << QByteArray(
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-PLAYLIST-TYPE:VOD\n"
        "#EXTINF:1.0,\nhttp://127.0.0.1:%1/hls/v0/seg000.ts\n"
        "#EXTINF:1.0,\nhttp://127.0.0.1:%1/hls/v0/seg001.ts\n#EXT-X-ENDLIST\n")
                                         << QStringLiteral("/media.m3u8");
    QTest::newRow("segments by a name from the hosts file")
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-PLAYLIST-TYPE:VOD\n"
                      "#EXTINF:1.0,\nhttp://intranet.test:%1/hls/v0/seg000.ts\n#EXT-X-ENDLIST\n")
        << QStringLiteral("/media.m3u8");
    QTest::newRow("key by address") << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-PLAYLIST-TYPE:VOD\n"
                                                  "#EXT-X-KEY:METHOD=AES-128,URI=\"http://127.0.0.1:%1/key.bin\"\n"
                                                  "#EXTINF:1.0,\n/remote/seg000.ts\n#EXT-X-ENDLIST\n")
                                    << QStringLiteral("/media.m3u8");
    QTest::newRow("variant by address") << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\n"
                                                      "http://127.0.0.1:%1/hls/v0/index.m3u8\n")
                                        << QStringLiteral("/master.m3u8");
    QTest::newRow("DASH segments by address")
        << QByteArray("<?xml version=\"1.0\"?><MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
                      "mediaPresentationDuration=\"PT2S\"><BaseURL>http://127.0.0.1:%1/dash/</BaseURL><Period>"
                      "<AdaptationSet mimeType=\"video/mp4\"><Representation id=\"v\" bandwidth=\"100000\" "
                      "width=\"160\" height=\"120\"><SegmentList duration=\"1\"><Initialization "
                      "sourceURL=\"init.mp4\"/><SegmentURL media=\"s1.m4s\"/><SegmentURL media=\"s2.m4s\"/>"
                      "</SegmentList></Representation></AdaptationSet></Period></MPD>")
        << QStringLiteral("/manifest.mpd");
}

void TestNetworkRule::playlistPiecesOnThisMachine()
{
    // A playlist elsewhere lists pieces, keys or playlists of this machine: no redirect, and still none is fetched.
    QFETCH(QByteArray, playlist);
    QFETCH(QString, path);
    const bool dash = path.endsWith(QLatin1String(".mpd"));
    HttpResponse listing = HttpResponse::text(playlist.replace("%1", QByteArray::number(m_local->port())),
        dash ? "application/dash+xml" : "application/vnd.apple.mpegurl");
    m_remote->route(path, listing);
    HttpResponse segment;
    segment.body = readFile(m_site.folder() + QStringLiteral("/hls/v0/seg000.ts"));
    segment.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
    m_remote->route(QStringLiteral("/remote/seg000.ts"), segment);

    const int callId = download(m_remote->url(path).toString(),
        QStringLiteral("stream.mp4"),
        BRELVOX_KIND_VIDEO | (dash ? BRELVOX_KIND_DASH : BRELVOX_KIND_HLS));
    QVERIFY(callId > 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
    QCOMPARE(m_local->requests().size(), 0);
    QCOMPARE(failureCode(callId), kRefused);
    QVERIFY(!QFile::exists(QDir(m_out.path()).filePath(QStringLiteral("stream.mp4"))));
}

void TestNetworkRule::probeFollowsNoRedirect()
{
    // A media link elsewhere answers the engine with the file and anything else with a redirect to this machine:
    // reading the file's streams while the link is parsed asks nothing of this machine, and still reads them.
    const QByteArray clip = readFile(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    QVERIFY(!clip.isEmpty());
    const QByteArray engineAgent = "Mozilla/";
    const QByteArray homeAddress = home(QStringLiteral("http://127.0.0.1:%1/media/clip.mp4")).toUtf8();
    m_remote->route(QStringLiteral("/clip.mp4"), [clip, engineAgent, homeAddress](const HttpRequest &request) {
        if (!request.headers.value("user-agent").startsWith(engineAgent)) {
            return HttpResponse::redirect(homeAddress);
        }
        HttpResponse media;
        media.body = clip;
        media.acceptRanges = true;
        media.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
        return media;
    });
    int status = 0;
    const QJsonObject answer = parse(m_remote->url(QStringLiteral("/clip.mp4")).toString(), &status);
    QCOMPARE(status, 200);
    QCOMPARE(answer.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    QVERIFY2(m_local->requests().isEmpty(),
        qPrintable(QStringLiteral("this machine's service was asked by %1")
                       .arg(QString::fromUtf8(m_local->requests().value(0).headers.value("user-agent")))));
    // What was read came from the engine's own transfers.
    const QJsonObject data = answer.value("data").toObject();
    QCOMPARE(data.value("info").toObject().value("duration").toString(), QStringLiteral("00:03"));
    QVERIFY(!data.value("videos").toArray().isEmpty());
    QCOMPARE(data.value("videos").toArray().at(0).toObject().value("formatNote").toString(), QStringLiteral("240p"));
}

void TestNetworkRule::proxyOnThisMachine_data()
{
    QTest::addColumn<QString>("path"); // on the other machine
    QTest::addColumn<QByteArray>("answer"); // %1: the port of this machine's service
    QTest::addColumn<int>("status"); // of the answer
    QTest::addColumn<int>("flags"); // a download's kind; -1: parsed
    // A proxy on this machine resolves what it is asked for where this machine's services answer a name of the
    // hosts file.
    const QByteArray home = "http://intranet.test:%1/media/clip.mp4";
    for (const int status : {300, 301, 302, 303, 307, 308, 399}) {
        QTest::addRow("download, redirect %d", status) << QStringLiteral("/away") << home << status << 0;
    }
    QTest::addRow("parse, redirect 302") << QStringLiteral("/away") << home << 302 << -1;
    QTest::addRow("parse, a page's video")
        << QStringLiteral("/watch.html") << QByteArray("<html><body><video src=\"" + home + "\"></video></body></html>")
        << 200 << -1;
    const QByteArray segments = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-PLAYLIST-TYPE:VOD\n"
                                "#EXTINF:1.0,\nhttp://intranet.test:%1/hls/v0/seg000.ts\n#EXT-X-ENDLIST\n";
    QTest::addRow("HLS segments") << QStringLiteral("/media.m3u8") << segments << 200
                                  << (BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS);
    const QByteArray variant = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\n"
                               "http://intranet.test:%1/hls/v0/index.m3u8\n";
    QTest::addRow("HLS variant") << QStringLiteral("/master.m3u8") << variant << 200
                                 << (BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS);
    QTest::addRow("parse, HLS variant") << QStringLiteral("/master.m3u8") << variant << 200 << -1;
}

void TestNetworkRule::proxyOnThisMachine()
{
    // Through a proxy on this machine, a task that began elsewhere reaches none of this machine's services by a name
    // that resolves to it, on any hop.
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(int, flags);
    answer.replace("%1", QByteArray::number(m_local->port()));
    if (status >= 300) {
        m_remote->route(path, HttpResponse::redirect(answer, status));
    } else {
        m_remote->route(path,
            HttpResponse::text(answer, path.endsWith(QLatin1String(".html")) ? "text/html" : "application/x-mpegURL"));
    }
    TestSupport::ForwardingTestProxy proxy;
    QVERIFY(proxy.start());
    setProxyServer(QStringLiteral("127.0.0.1:%1").arg(proxy.port()).toUtf8().constData(), "");
    const auto noProxy = qScopeGuard([] { setProxyServer("", ""); });
    const QString start = m_remote->url(path).toString();

    if (flags < 0) {
        int code = 0;
        const QJsonObject parsed = parse(start, &code);
        QCOMPARE(parsed.value("code").toObject().value("error").toString(), QString::number(kRefused));
    } else {
        const int callId = download(start, QStringLiteral("proxied.mp4"), flags);
        QVERIFY(callId > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
        QCOMPARE(failureCode(callId), kRefused);
    }
    QCOMPARE(m_local->requests().size(), 0);
    // The other machine was asked through the proxy.
    QVERIFY2(proxy.targets().contains(QStringLiteral("%1:%2").arg(m_remote->url().host()).arg(m_remote->port())),
        qPrintable(proxy.targets().join(QLatin1Char(' '))));
}

void TestNetworkRule::exemptHostsGoDirect_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("exempt"); // %1: the other machine's address, %2: its port, %3: another port
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("parse");
    QTest::addColumn<bool>("direct"); // the other machine is asked without the proxy
    QTest::addColumn<int>("code"); // of the download, 0 when done
    for (const bool parse : {false, true}) {
        const char *what = parse ? "parse" : "download";
        QTest::addRow("%s, the host exempted", what)
            << QByteArray("no_proxy") << QStringLiteral("%1") << QStringLiteral("/clip.mp4") << parse << true << 0;
        QTest::addRow("%s, the host exempted in capitals", what)
            << QByteArray("NO_PROXY") << QStringLiteral("other.example,%1") << QStringLiteral("/clip.mp4") << parse
            << true << 0;
        QTest::addRow("%s, the host exempted with its port", what)
            << QByteArray("no_proxy") << QStringLiteral("other.example,%1:%2") << QStringLiteral("/clip.mp4") << parse
            << true << 0;
        QTest::addRow("%s, the host exempted with another port", what)
            << QByteArray("no_proxy") << QStringLiteral("%1:%3") << QStringLiteral("/clip.mp4") << parse << false << 0;
        QTest::addRow("%s, another host exempted", what) << QByteArray("no_proxy") << QStringLiteral("other.example")
                                                         << QStringLiteral("/clip.mp4") << parse << false << 0;
        // Exempted, a name of this machine goes direct, where the socket rule holds.
        QTest::addRow("%s, a name of this machine exempted", what)
            << QByteArray("no_proxy") << QStringLiteral("%1,intranet.test") << QStringLiteral("/away") << parse << true
            << kRefused;
    }
}

void TestNetworkRule::exemptHostsGoDirect()
{
    // The hosts the user exempts from the proxy go direct; the others through the proxy.
    QFETCH(QByteArray, variable);
    QFETCH(QString, exempt);
    QFETCH(QString, path);
    QFETCH(bool, parse);
    QFETCH(bool, direct);
    QFETCH(int, code);
    HttpResponse clip;
    clip.body = readFile(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    clip.acceptRanges = true;
    clip.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
    m_remote->route(QStringLiteral("/clip.mp4"), clip);
    m_remote->route(QStringLiteral("/away"),
        HttpResponse::redirect(home(QStringLiteral("http://intranet.test:%1/media/clip.mp4")).toUtf8()));
    TestSupport::ForwardingTestProxy proxy;
    QVERIFY(proxy.start());
    exempt.replace(QLatin1String("%1"), m_remote->url().host())
        .replace(QLatin1String("%2"), QString::number(m_remote->port()))
        .replace(QLatin1String("%3"), QString::number(m_remote->port() == 65535 ? 1 : m_remote->port() + 1));
    qputenv(variable.constData(), exempt.toUtf8());
    setProxyServer(QStringLiteral("127.0.0.1:%1").arg(proxy.port()).toUtf8().constData(), "");
    const auto restore = qScopeGuard([variable] {
        qunsetenv(variable.constData());
        setProxyServer("", "");
    });
    const QString start = m_remote->url(path).toString();

    if (parse) {
        int status = 0;
        const QJsonObject answer = this->parse(start, &status);
        QCOMPARE(answer.value("code").toObject().value("error").toString(),
            code ? QString::number(code) : QStringLiteral("0000"));
    } else {
        const int callId = download(start, QStringLiteral("exempt.mp4"), 0);
        QVERIFY(callId > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
        QCOMPARE(failureCode(callId), code);
    }
    QVERIFY(m_remote->requestCount(path) > 0);
    QCOMPARE(proxy.targets().isEmpty(), direct);
    QCOMPARE(m_local->requests().size(), 0);
}

void TestNetworkRule::proxiedByName_data()
{
    // Where outside names resolve only through the proxy: this machine's resolver never answers.
    QTest::addColumn<QString>("scheme"); // of the proxy
    QTest::addColumn<bool>("proxyHere"); // on this machine, else on the other one
    QTest::addColumn<int>("flags"); // of the download; -1: a page with a video is parsed
    QTest::addColumn<bool>("lookedUp"); // the name is looked up here (once), else never
    const QList<QPair<const char *, int>> kinds{
        {"a file", 0}, {"an HLS stream", BRELVOX_KIND_VIDEO | BRELVOX_KIND_HLS}, {"a page parsed", -1}};
    for (const auto &kind : kinds) {
        // The proxy resolves names itself, so nothing here may learn them.
        QTest::addRow("socks5h proxy on this machine, %s", kind.first)
            << QStringLiteral("socks5h") << true << kind.second << false;
        // Another computer resolves with its own resolver, and what it reaches there is its business.
        QTest::addRow("http proxy elsewhere, %s", kind.first)
            << QStringLiteral("http") << false << kind.second << false;
        // A proxy here would resolve with this machine's resolver: one wait for the host, not one per request.
        QTest::addRow("http proxy on this machine, %s", kind.first)
            << QStringLiteral("http") << true << kind.second << true;
    }
}

void TestNetworkRule::proxiedByName()
{
    QFETCH(QString, scheme);
    QFETCH(bool, proxyHere);
    QFETCH(int, flags);
    QFETCH(bool, lookedUp);
    const bool stream = flags > 0 && (flags & BRELVOX_KIND_HLS);
    // An HLS stream of 16 segments and a file on the other machine.
    const QString streamFolder = m_site.folder() + QStringLiteral("/short");
    QString error;
    if (stream && !QFile::exists(streamFolder + QStringLiteral("/index.m3u8"))) {
        QVERIFY2(m_site.makeHls(QStringLiteral("short"),
                     {QStringLiteral("-g"), QStringLiteral("1"), QStringLiteral("-hls_time"), QStringLiteral("0.1")},
                     &error),
            qPrintable(error));
    }
    QByteArray playlist;
    int segments = 0;
    for (const QByteArray &line : readFile(streamFolder + QStringLiteral("/index.m3u8")).split('\n')) {
        if (segments < 16 && !line.startsWith("#EXT-X-ENDLIST")) {
            playlist += line + '\n';
            segments += line.endsWith(".ts") ? 1 : 0;
        }
    }
    QVERIFY(!stream || segments == 16);
    playlist += "#EXT-X-ENDLIST\n";
    m_remote->route(QStringLiteral("/short/16.m3u8"), HttpResponse::text(playlist, "application/vnd.apple.mpegurl"));
    HttpResponse clip;
    clip.body = readFile(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    clip.acceptRanges = true;
    clip.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
    m_remote->route(QStringLiteral("/media/clip.mp4"), clip);
    // A redirect on the same host: a second request of the task for the same name.
    m_remote->route(QStringLiteral("/moved/clip.mp4"), HttpResponse::redirect("/media/clip.mp4"));
    m_remote->route(QStringLiteral("/watch.html"),
        HttpResponse::text("<html><body><video src=\"/media/clip.mp4\"></video></body></html>", "text/html"));
    m_remote->setFallback([this](const HttpRequest &request) {
        HttpResponse segment;
        segment.body = readFile(m_site.folder() + request.path);
        segment.status = segment.body.isEmpty() || request.path.contains(QLatin1String("..")) ? 404 : 200;
        segment.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
        return segment;
    });

    static int names = 0;
    const QByteArray name = "media-" + QByteArray::number(++names) + ".example";
    // The same stream whose segments are all on the host by name: the first ones are asked for at once.
    QByteArray byName;
    for (const QByteArray &line : playlist.split('\n')) {
        byName +=
            (line.endsWith(".ts") ? "http://" + name + ':' + QByteArray::number(m_remote->port()) + "/short/" + line
                                  : line)
            + '\n';
    }
    m_remote->route(
        QStringLiteral("/short/16-by-name.m3u8"), HttpResponse::text(byName, "application/vnd.apple.mpegurl"));
    TestSupport::SilentResolver resolver;
    QVERIFY2(resolver.start(&error), qPrintable(error));
    QVERIFY2(TestSupport::setResolverFile(TestSupport::SilentResolver::configuration(), &error), qPrintable(error));
    const auto restoreResolver = qScopeGuard([] {
        QString ignored;
        TestSupport::setResolverFile(QByteArray(), &ignored);
    });
    TestSupport::Socks5TestProxy socks;
    socks.setUpstream(TestSupport::otherMachineAddress());
    TestSupport::ForwardingTestProxy http;
    http.setHostAddress(QString::fromLatin1(name), TestSupport::otherMachineAddress());
    QString server;
    if (scheme == QLatin1String("socks5h")) {
        QVERIFY(socks.start());
        server = QStringLiteral("socks5h://127.0.0.1:%1").arg(socks.port());
    } else {
        QVERIFY(http.start(proxyHere ? QHostAddress(QHostAddress::LocalHost) : TestSupport::otherMachineAddress()));
        server = QStringLiteral("http://%1:%2").arg(http.address().toString()).arg(http.port());
    }
    setProxyServer(server.toUtf8().constData(), "");
    const auto noProxy = qScopeGuard([] { setProxyServer("", ""); });

    // `rounds` downloads (or parses) of `file` from `host`; the wall-clock time they took in nanoseconds. The failures
    // are kept.
    const QString path = flags < 0 ? QStringLiteral("/watch.html")
                                   : (stream ? QStringLiteral("/short/16.m3u8") : QStringLiteral("/moved/clip.mp4"));
    QStringList failures;
    const auto fetch = [&](const QString &host, const QString &file, int rounds) {
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < rounds; ++round) {
            const QString url = QStringLiteral("http://%1:%2%3").arg(host).arg(m_remote->port()).arg(file);
            if (flags < 0) {
                int status = 0;
                const QJsonObject answer = parse(url, &status);
                const QString code = answer.value("code").toObject().value("error").toString();
                if (code != QLatin1String("0000")
                    || answer.value("data").toObject().value("videos").toArray().isEmpty()) {
                    failures << QStringLiteral("%1: %2").arg(url, code);
                }
            } else if (const int code = downloadToEnd(url, flags)) {
                failures << QStringLiteral("%1: %2").arg(url).arg(code);
            }
        }
        return clock.nsecsElapsed();
    };
    if (lookedUp) {
        // One task: as many queries as one look-up of another name makes.
        fetch(stream ? m_remote->url().host() : QString::fromLatin1(name),
            stream ? QStringLiteral("/short/16-by-name.m3u8") : path,
            1);
        const QByteArray reference = "reference-" + QByteArray::number(names) + ".example";
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        const int looked = getaddrinfo(reference.constData(), nullptr, &hints, &found);
        if (found) {
            freeaddrinfo(found);
        }
        QVERIFY(looked != 0);
        QVERIFY(resolver.queries(reference) > 0);
        QCOMPARE(resolver.queries(name), resolver.queries(reference));
    } else if (flags < 0) {
        // A parse's time varies with ffprobe's and the answer's waits more than a resolver's wait would add; that
        // nothing was asked of the resolver says it all.
        fetch(QString::fromLatin1(name), path, 2);
        QCOMPARE(resolver.queries(name), 0);
    } else {
        const TestSupport::CostRatio cost =
            TestSupport::compareCost([&] { return fetch(QString::fromLatin1(name), path, 2); },
                [&] { return fetch(m_remote->url().host(), path, 2); });
        QVERIFY2(TestSupport::costWithin(cost, 2.0), qPrintable(cost.describe(2.0)));
        QCOMPARE(resolver.queries(name), 0);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    const QStringList targets = scheme == QLatin1String("socks5h") ? socks.targets() : http.targets();
    QVERIFY2(targets.contains(QStringLiteral("%1:%2").arg(QString::fromLatin1(name)).arg(m_remote->port())),
        qPrintable(targets.join(QLatin1Char(' '))));
    QCOMPARE(m_local->requests().size(), 0);
}

void TestNetworkRule::searchPicturesOnThisMachine()
{
    // A site search (elsewhere) whose answer names pictures of this machine: the answer keeps its entries without
    // them, so the program asks this machine for none.
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_local->url(QStringLiteral("/secret/thumb-")).toString().toUtf8());
    const auto restore = qScopeGuard([] {
        qputenv("BRELVOX_EXTRACTOR", "");
        qunsetenv("FAKE_EXTRACTOR_THUMBNAILS");
    });
    const int callId = search("https://www.youtube.com/results?search_query=cats&type=All", "");
    QVERIFY(callId > 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().has(callId, EngineEvent::SearchResult), kTimeout);
    const QString text = recorder().last(callId, EngineEvent::SearchResult).text;
    const QJsonObject data = QJsonDocument::fromJson(text.toUtf8()).object().value("data").toObject();
    QCOMPARE(data.value("items").toArray().size(), 20);
    QVERIFY2(!text.contains(QLatin1String("127.0.0.1")), qPrintable(text.left(2000)));
}

void TestNetworkRule::thisMachineFromThisMachine_data()
{
    QTest::addColumn<QString>("location"); // %1: the port of this machine's service
    QTest::newRow("by name") << QStringLiteral("http://localhost:%1/media/clip.mp4");
    QTest::newRow("IPv4-mapped") << QStringLiteral("http://[::ffff:127.0.0.1]:%1/media/clip.mp4");
    QTest::newRow("unspecified address") << QStringLiteral("http://0.0.0.0:%1/media/clip.mp4");
}

void TestNetworkRule::thisMachineFromThisMachine()
{
    // A task that begins on this machine still reaches it in every form, and the other machine is reached from
    // anywhere.
    QFETCH(QString, location);
    m_remote->route(QStringLiteral("/clip.mp4"), HttpResponse::pattern(2048));
    m_local->route(QStringLiteral("/away"), HttpResponse::redirect(home(location).toUtf8()));
    const QList<QPair<QString, QString>> downloads{
        {m_local->url(QStringLiteral("/away")).toString(), QStringLiteral("home.mp4")},
        {m_remote->url(QStringLiteral("/clip.mp4")).toString(), QStringLiteral("elsewhere.mp4")},
    };
    for (const auto &task : downloads) {
        QFile::remove(QDir(m_out.path()).filePath(task.second));
        const int callId = download(task.first, task.second, 0);
        QVERIFY(callId > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
        QVERIFY2(recorder().has(callId, EngineEvent::Done), qPrintable(task.first));
    }
    QCOMPARE(readFile(QDir(m_out.path()).filePath(QStringLiteral("home.mp4"))),
        readFile(m_site.folder() + QStringLiteral("/media/clip.mp4")));
    QCOMPARE(QFileInfo(QDir(m_out.path()).filePath(QStringLiteral("elsewhere.mp4"))).size(), qint64(2048));
}

void TestNetworkRule::ownHostName()
{
    // The machine's own name resolves to an address of this machine that is not 127.0.0.1: a task begun there began
    // on this machine and reaches it.
    HttpTestServer own;
    QVERIFY(own.start(QHostAddress(QStringLiteral("127.0.1.1"))));
    own.route(QStringLiteral("/clip.mp4"), HttpResponse::pattern(4096));
    const QString url = QStringLiteral("http://%1:%2/clip.mp4").arg(QSysInfo::machineHostName()).arg(own.port());
    const int callId = download(url, QStringLiteral("own.mp4"), 0);
    QVERIFY(callId > 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder().ended(callId), kTimeout);
    QCOMPARE(failureCode(callId), 0);
    QCOMPARE(QFileInfo(QDir(m_out.path()).filePath(QStringLiteral("own.mp4"))).size(), qint64(4096));
}

QTEST_GUILESS_MAIN(TestNetworkRule)
#include "TestNetworkRule.moc"
