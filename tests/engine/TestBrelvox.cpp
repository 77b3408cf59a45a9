// Brelvox's operations against the real engine and loopback servers: what each hands the engine (recorded on the
// way), the quality-marker cut, the reuse of a running download, the save-path limit, the short-link rewrite,
// the search request ids and page indexes, and the answers that come back as the wrapper's signals.

#include "data/LibraryItem.h"
#include "engine/Brelvox.h"
#include "support/BrelvoxCallLog.h"
#include "support/HttpTestServer.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/QueuedSpy.h"
#include "support/RefusingPort.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <brelvox_tuning.h>

using TestSupport::BrelvoxCallLog;
using TestSupport::EngineCall;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

// The arguments of the first recorded call of `name` after `from` calls of it.
QStringList argsAfter(const QString &name, int from)
{
    // from is the count taken before the call under test, so index from is the first call of that
    // name made after it. With none recorded, the list is empty and value() on it gives empty
    // strings, so comparisons fail rather than crash.
    const QList<EngineCall> calls = BrelvoxCallLog::instance().calls(name);
    return calls.size() > from ? calls.at(from).args : QStringList();
}

// Waits for the emission whose first argument is `id` and returns its arguments.
QList<QVariant> emissionFor(const TestSupport::QueuedSpy &spy, int id)
{
    // The QTRY macros return from the function they are in when they fail, so they need a void
    // one. The lambda gives them that; on a timeout the failure is recorded and an empty list
    // comes back.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!spy.firstWith(id).isEmpty(), 30000); }();
    return spy.firstWith(id);
}

} // namespace

// Slots run in declaration order against one engine and one file server, and some checks count
// requests or calls made by earlier slots.
class TestBrelvox : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void markerCut_data();
    void markerCut();
    void markerCutReachesTheServer();
    void reuseOfARunningDownload();
    void savePathLimit_data();
    void savePathLimit();
    void shortLinkRewrite_data();
    void shortLinkRewrite();
    void rewrittenUrlsReachTheEngine();
    void parseAnswerCarriesPageAndIndex();
    void parseForDownload();
    void unreachablePageNamedInTheRow_data();
    void unreachablePageNamedInTheRow();
    void searchIdsAndPageIndexes();
    void reportsWaitForNoTimer_data();
    void reportsWaitForNoTimer();
    void suggestionsAndHistory();
    void urlTestsAndMediaFiles();

private:
    QString savePath(const QString &name) const { return QDir(TestSupport::testRoot()).filePath(name); }

    // Serves 32 KiB at /file.bin for every slot; its request counts add up across slots.
    HttpTestServer m_server;
    TestSupport::MediaFixtureSite m_site;
    // Set once in initTestCase. Slots that need the media site check them and report the stored
    // error, instead of the whole run failing at start.
    bool m_siteReady = false;
    QString m_siteError;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestBrelvox::cleanupTestCase()
{
    // As the application does at quit: no engine thread outlives the test's static data.
    Brelvox::Instance()->TerminationAll();
    // Reset only after the engine's threads are ended.
    m_objects.reset();
}

void TestBrelvox::initTestCase()
{
    // Site pages are read by the engine's own extractor only.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    // Installed before any engine call, so every count and argument list below covers the whole
    // run.
    BrelvoxCallLog::instance().install();
    m_server.route(QStringLiteral("/file.bin"), HttpResponse::pattern(32 * 1024));
    QVERIFY(m_server.start());
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    m_siteReady = m_site.start(&m_siteError);
}

void TestBrelvox::markerCut_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("sent");

    // Only the last &xmlink_quality=, in lower case, is cut, along with what follows it. In the
    // second row, the a.m4a address loses &xmlink_quality=128; in the third, only the second
    // marker goes. A marker at the very start, or in upper case, is left alone.
    QTest::newRow("no marker") << "http://127.0.0.1:1/v.mp4"
                               << "http://127.0.0.1:1/v.mp4";
    QTest::newRow("audio with its bit rate") << "http://127.0.0.1:1/v.mp4;http://127.0.0.1:1/a.m4a&xmlink_quality=128"
                                             << "http://127.0.0.1:1/v.mp4;http://127.0.0.1:1/a.m4a";
    QTest::newRow("two markers: the last") << "http://127.0.0.1:1/a&xmlink_quality=1&xmlink_quality=2"
                                           << "http://127.0.0.1:1/a&xmlink_quality=1";
    QTest::newRow("marker at the start") << "&xmlink_quality=320"
                                         << "&xmlink_quality=320";
    QTest::newRow("marker in other case") << "http://127.0.0.1:1/a&XMLINK_QUALITY=2"
                                          << "http://127.0.0.1:1/a&XMLINK_QUALITY=2";
}

void TestBrelvox::markerCut()
{
    QFETCH(QString, url);
    QFETCH(QString, sent);
    const int before = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));
    const QString path = savePath(QStringLiteral("cut.bin"));
    QVERIFY(Brelvox::Instance()->DownloadFile(url, path, QString(), false, 0, 0) > 0);
    const QStringList args = argsAfter(QStringLiteral("downloadFile"), before);
    // The engine receives the cut address first and the save path, unchanged, second.
    QCOMPARE(args.value(0), sent);
    QCOMPARE(args.value(1), path);
    // Cancelled by the id the engine returned for it, so this download does not run on into later
    // slots.
    Brelvox::Instance()->CancelDownoad(BrelvoxCallLog::instance().last(QStringLiteral("downloadFile")).result);
}

void TestBrelvox::markerCutReachesTheServer()
{
    TestSupport::QueuedSpy done(Brelvox::Instance(), &Brelvox::sDownloadDone);
    const QString path = savePath(QStringLiteral("marked.m4a"));
    // The server counts requests only for /file.bin, so one request there shows the marker was cut
    // before the address was fetched. The finished download reports -1 and leaves the whole 32 KiB
    // file.
    const int callId = Brelvox::Instance()->DownloadFile(
        m_server.url(QStringLiteral("/file.bin")).toString() + QStringLiteral("&xmlink_quality=128"),
        path,
        QString(),
        false,
        0,
        0);
    QCOMPARE(emissionFor(done, callId).value(1).toInt(), -1);
    QCOMPARE(m_server.requestCount(QStringLiteral("/file.bin")), 1);
    QCOMPARE(QFileInfo(path).size(), qint64(32 * 1024));
}

void TestBrelvox::reuseOfARunningDownload()
{
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy done(bridge, &Brelvox::sDownloadDone);
    const QString url = m_server.url(QStringLiteral("/file.bin?icon=1")).toString();
    const int calls = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));

    // Quality -2 shares a running download of the same address. The second call gets the first id
    // back, the engine is called once, and icon2.ico is never written.
    const int first = bridge->DownloadFile(url, savePath(QStringLiteral("icon1.ico")), QString(), false, 0, -2);
    const int second = bridge->DownloadFile(url, savePath(QStringLiteral("icon2.ico")), QString(), false, 0, -2);
    QVERIFY(first > 0);
    QCOMPARE(second, first);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), calls + 1);
    // The wait lets the first download end before the check that the second path was not written
    // meanwhile.
    emissionFor(done, first);
    QVERIFY(!QFileInfo::exists(savePath(QStringLiteral("icon2.ico"))));

    // Another quality asks the engine again and leaves the table alone; the id is still handed out afterwards,
    // also once its download has ended.
    const int plain = bridge->DownloadFile(url, savePath(QStringLiteral("icon3.ico")), QString(), false, 0, 0);
    QVERIFY(plain > 0 && plain != first);
    QCOMPARE(bridge->DownloadFile(url, savePath(QStringLiteral("icon4.ico")), QString(), false, 0, -2), first);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), calls + 2);
    emissionFor(done, plain);
    QCOMPARE(m_server.requestCount(QStringLiteral("/file.bin")), 3); // one more from markerCutReachesTheServer
}

void TestBrelvox::savePathLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    // This counts the folder and its slash in bytes of the local file-name encoding, and room
    // leaves one byte of the buffer for the terminating zero. If the buffer held 512 bytes and the
    // folder took 40, 471 bytes of name would fit.
    const int folderBytes = QFile::encodeName(TestSupport::testRoot() + QLatin1Char('/')).size();
    const int room = Brelvox::kSavePathBufferSize - 1 - folderBytes; // bytes of name that still fit
    QTest::newRow("fits with its zero") << QString(room, QLatin1Char('a')) << true;
    QTest::newRow("one byte too long") << QString(room + 1, QLatin1Char('a')) << false;
    // Counted in bytes of the local form, not in characters.
    QTest::newRow("two-byte characters") << QString(room / 2 + 1, QChar(0x00e9)) << false;
    QTest::newRow("far too long") << QString(5000, QLatin1Char('b')) << false;
}

void TestBrelvox::savePathLimit()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const int calls = BrelvoxCallLog::instance().count(QStringLiteral("downloadFile"));
    const QString path = TestSupport::testRoot() + QLatin1Char('/') + name;
    if (!accepted) {
        // A refused path logs a warning starting with "download refused". ignoreMessage both
        // silences it and fails the row if it is not logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^download refused")));
    }
    const int callId = Brelvox::Instance()->DownloadFile(
        m_server.url(QStringLiteral("/missing")).toString(), path, QString(), false, 2, 720);
    QCOMPARE(callId > 0, accepted);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("downloadFile")), calls + (accepted ? 1 : 0));
    if (accepted) {
        // An accepted path reaches the engine unchanged; a refused one returns -1 without any
        // engine call.
        QCOMPARE(argsAfter(QStringLiteral("downloadFile"), calls).value(1), path);
    } else {
        QCOMPARE(callId, -1);
    }
}

void TestBrelvox::shortLinkRewrite_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("rewritten");

    // Only a lower-case youtu.be host standing on its own is rewritten, to a watch page whose v=
    // takes the path. The link's own query follows after &, each address of a semicolon list is
    // rewritten, and a missing scheme stays missing.
    QTest::newRow("short link") << "https://youtu.be/dQw4w9WgXcQ"
                                << "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
    QTest::newRow("with its own query") << "https://youtu.be/abc_-1?list=PL9&t=3"
                                        << "https://www.youtube.com/watch?v=abc_-1&list=PL9&t=3";
    QTest::newRow("twice") << "https://youtu.be/a;https://youtu.be/b"
                           << "https://www.youtube.com/watch?v=a;https://www.youtube.com/watch?v=b";
    QTest::newRow("without a scheme") << "youtu.be/abc"
                                      << "www.youtube.com/watch?v=abc";
    QTest::newRow("upper case stays") << "https://YOUTU.BE/abc"
                                      << "https://YOUTU.BE/abc";
    QTest::newRow("longer host stays") << "https://notyoutu.be/abc"
                                       << "https://notyoutu.be/abc";
    QTest::newRow("main host stays") << "https://www.youtube.com/watch?v=abc"
                                     << "https://www.youtube.com/watch?v=abc";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBrelvox::shortLinkRewrite()
{
    QFETCH(QString, url);
    QFETCH(QString, rewritten);
    QCOMPARE(Brelvox::rewriteShortLink(url), rewritten);
}

void TestBrelvox::rewrittenUrlsReachTheEngine()
{
    Brelvox *bridge = Brelvox::Instance();
    const QString shortLink = QStringLiteral("https://youtu.be/abc?list=PL1");
    const QString watchPage = QStringLiteral("https://www.youtube.com/watch?v=abc&list=PL1");
    // Parse and search are replaced for these two calls by functions that return an id no call
    // uses, while the log still records the arguments passed on. Both are removed straight after.
    BrelvoxCallLog::instance().setParseFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    BrelvoxCallLog::instance().setSearchFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    bridge->ParseUtubedlUrl(shortLink, 0, 0, false);
    bridge->Search(shortLink, 1, false);
    BrelvoxCallLog::instance().setParseFake(nullptr);
    BrelvoxCallLog::instance().setSearchFake(nullptr);
    const int parseUrls = BrelvoxCallLog::instance().count(QStringLiteral("parseUrl"));
    bridge->ParseUrl(Brelvox::FileVideo, shortLink, 720, QString(), QString(), QString(), false, QStringLiteral("5"));
    const int remote = BrelvoxCallLog::instance().count(QStringLiteral("requestFromRemoteWwebServer"));
    bridge->RequestFromRemoteWwebServer(shortLink);

    // No site holds a login here: the cookie text is empty, and sent all the same.
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("parseUtubedlUrl")).args, (QStringList{watchPage, ""}));
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("search")).args, (QStringList{watchPage, ""}));
    // parseUrl takes the address as its second argument, after the file type.
    QCOMPARE(argsAfter(QStringLiteral("parseUrl"), parseUrls).value(1), watchPage);
    // The batch text is not rewritten.
    QCOMPARE(argsAfter(QStringLiteral("requestFromRemoteWwebServer"), remote), (QStringList{shortLink, ""}));
}

void TestBrelvox::parseAnswerCarriesPageAndIndex()
{
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_siteReady, qPrintable(m_siteError));
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy parses(bridge, &Brelvox::sParseUtubedlUrl);
    // The answer's arguments are the call id, the HTTP status and the JSON text, then the two
    // numbers given to the call, 3 and 17 here, passed back unchanged.
    const int good = bridge->ParseUtubedlUrl(m_site.url(QStringLiteral("/page/tags.html")), 3, 17, true);
    const int missing = bridge->ParseUtubedlUrl(m_site.url(QStringLiteral("/nothing-here.html")), 1, 2, false);
    QVERIFY(good > 0 && missing > 0 && good != missing);

    const QList<QVariant> answer = emissionFor(parses, good);
    QCOMPARE(answer.value(1).toInt(), 200);
    QCOMPARE(answer.value(3).toInt(), 3);
    QCOMPARE(answer.value(4).toInt(), 17);
    const QJsonObject json = QJsonDocument::fromJson(answer.value(2).toString().toUtf8()).object();
    QCOMPARE(json.value("code").toObject().value("error").toString(), QStringLiteral("0000"));
    QVERIFY(!json.value("data").toObject().value("videos").toArray().isEmpty());

    // The missing page counts as failed if either its status is not 200 or its error code is not
    // 0000, and it still carries the 1 and 2 it was given.
    const QList<QVariant> failed = emissionFor(parses, missing);
    QVERIFY(failed.value(1).toInt() != 200
        || QJsonDocument::fromJson(failed.value(2).toString().toUtf8()).object().value("code").toObject().value("error")
            != QStringLiteral("0000"));
    QCOMPARE(failed.value(3).toInt(), 1);
    QCOMPARE(failed.value(4).toInt(), 2);
    // Each recorded parse passes exactly one answer.
    QCOMPARE(parses.countWith(good), 1);
}

void TestBrelvox::parseForDownload()
{
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_siteReady, qPrintable(m_siteError));
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy answers(bridge, &Brelvox::sRequestFromRemoteWwebServer);
    const int calls = BrelvoxCallLog::instance().count(QStringLiteral("parseUrl"));
    const QString page = m_site.url(QStringLiteral("/media/clip.mp4"));
    // Every argument is recorded as text: the FileVideo type as 2, then the quality, subtitle
    // format and language, the save folder, an empty string, the flag as false, and the param
    // string as given.
    const int callId = bridge->ParseUrl(Brelvox::FileVideo,
        page,
        240,
        QStringLiteral("vtt"),
        QStringLiteral("en"),
        QStringLiteral("/save/here/"),
        false,
        QStringLiteral("42#audiotrack:de"));
    QVERIFY(callId > 0);
    QCOMPARE(argsAfter(QStringLiteral("parseUrl"), calls),
        (QStringList{"2", page, "240", "vtt", "en", "/save/here/", "", "false", "42#audiotrack:de"}));
    const QList<QVariant> answer = emissionFor(answers, callId);
    QCOMPARE(answer.value(1).toInt(), 200);
    const QJsonObject json = QJsonDocument::fromJson(answer.value(2).toString().toUtf8()).object();
    // Only the part of the param before # comes back in the answer: 42 of 42#audiotrack:de.
    QCOMPARE(json.value("param").toString(), QStringLiteral("42"));

    // A batch entry answers the same way under its own call id.
    const int batch = bridge->RequestFromRemoteWwebServer(
        page + QStringLiteral("\"quality*240\"type*video\"subtitleLan*none\"param*43"));
    QVERIFY(batch > 0 && batch != callId);
    const QList<QVariant> batchAnswer = emissionFor(answers, batch);
    QCOMPARE(QJsonDocument::fromJson(batchAnswer.value(2).toString().toUtf8()).object().value("param").toString(),
        QStringLiteral("43"));
}

void TestBrelvox::unreachablePageNamedInTheRow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("row");
    QTest::newRow("refused") << "refused"
                             << "Error Code(7): COULDNT CONNECT";
    QTest::newRow("tls failure") << "tls"
                                 << "Error Code(35): SSL CONNECT ERROR";
}

void TestBrelvox::unreachablePageNamedInTheRow()
{
    // A parse for download whose page cannot be reached: the failed row says why, in the status table's words.
    QFETCH(QString, how);
    QFETCH(QString, row);
    // The page is either on a port that refuses connections or at an https address whose handshake
    // fails.
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    // A server that answers the TLS greeting in plain text.
    QTcpServer plainServer;
    QVERIFY(plainServer.listen(QHostAddress::LocalHost));
    // Each connection gets one 400 reply on its first data and is then closed.
    connect(&plainServer, &QTcpServer::newConnection, &plainServer, [&plainServer] {
        while (QTcpSocket *socket = plainServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    const QString page = how == QLatin1String("refused")
        ? refusing.url(QStringLiteral("/page.html")).toString()
        : QStringLiteral("https://127.0.0.1:%1/page.html").arg(plainServer.serverPort());
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy answers(bridge, &Brelvox::sRequestFromRemoteWwebServer);
    const int callId = bridge->ParseUrl(
        Brelvox::FileVideo, page, 240, QString(), QString(), QStringLiteral("/save/here/"), false, QStringLiteral("7"));
    QVERIFY(callId > 0);
    const QList<QVariant> answer = emissionFor(answers, callId);
    const QJsonObject json = QJsonDocument::fromJson(answer.value(2).toString().toUtf8()).object();
    // The error code sits under downloadInfo and may be a number or a string;
    // toVariant().toString() reads either. LibraryItem then turns it into the row text: 7 for the
    // refused port, 35 for the failed handshake.
    const QString error =
        json.value("downloadInfo").toObject().value("code").toObject().value("error").toVariant().toString();
    LibraryItem item;
    item.setHttpCode(error.toInt());
    QCOMPARE(item.getDownloadErrorString(), row);
}

void TestBrelvox::searchIdsAndPageIndexes()
{
    // An empty search URL (a keyword search on a site without a search page) gets an error answer from the
    // engine, which still carries the request's id and page index.
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy results(bridge, &Brelvox::sSearchResult);
    // The first search sets the bases: its id, and the positive number in its answer's second
    // argument.
    const int base = bridge->Search(QString(), 3, true);
    const int timeBase = emissionFor(results, base).value(1).toInt();
    QVERIFY(timeBase > 0);

    const int first = bridge->Search(QString(), 0, false);
    const int second = bridge->Search(QString(), 7, true);
    const int third = bridge->Search(QStringLiteral("http://127.0.0.1:1/list"), 1000, true);
    // Ids are handed out one after another from base.
    QCOMPARE(first, base + 1);
    QCOMPARE(second, base + 2);
    QCOMPARE(third, base + 3);
    const QList<QVariant> a = emissionFor(results, first);
    const QList<QVariant> b = emissionFor(results, second);
    const QList<QVariant> c = emissionFor(results, third);
    // first, called with page 0 and false, answers 0 in second place. second and third, both
    // called with true, answer timeBase + 1 and timeBase + 2. Each page index given comes back
    // third, unchanged.
    QCOMPARE(a.value(1).toInt(), 0);
    QCOMPARE(a.value(2).toInt(), 0);
    QCOMPARE(b.value(1).toInt(), timeBase + 1);
    QCOMPARE(b.value(2).toInt(), 7);
    QCOMPARE(c.value(1).toInt(), timeBase + 2);
    QCOMPARE(c.value(2).toInt(), 1000);
    // The answer's JSON text is its fifth argument; for an empty URL, its error code is neither
    // empty nor 0000.
    const QJsonObject error = QJsonDocument::fromJson(a.value(4).toString().toUtf8()).object();
    QVERIFY(!error.value("code").toObject().value("error").toString().isEmpty());
    QVERIFY(error.value("code").toObject().value("error").toString() != QStringLiteral("0000"));
}

void TestBrelvox::suggestionsAndHistory()
{
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy suggestions(bridge, &Brelvox::sAssociate);
    TestSupport::QueuedSpy history(bridge, &Brelvox::sAssociateHistory);
    bridge->SaveAssociateHistory(QStringLiteral("caf\u00e9 music"));
    bridge->SaveAssociateHistory(QStringLiteral("dogs"));
    bridge->EraseAssociateHistory(QStringLiteral("dogs"));

    const int historyId = bridge->AssociateHistory();
    const QJsonArray words =
        QJsonDocument::fromJson(emissionFor(history, historyId).value(1).toString().toUtf8()).array();
    // The history holds the saved word but not the one erased after saving.
    QVERIFY(words.contains(QStringLiteral("caf\u00e9 music")));
    QVERIFY(!words.contains(QStringLiteral("dogs")));

    const int suggestId = bridge->Associate(QStringLiteral("caf"));
    const QJsonArray found =
        QJsonDocument::fromJson(emissionFor(suggestions, suggestId).value(1).toString().toUtf8()).array();
    // A prefix of a saved word is enough for it to be suggested.
    QVERIFY(found.contains(QStringLiteral("caf\u00e9 music")));
}

void TestBrelvox::urlTestsAndMediaFiles()
{
    Brelvox *bridge = Brelvox::Instance();
    // Site tests go by address. A watch page is supported, a playlist page is a search list, and a
    // watch page with list= is mixed. Of the two cookie names, only SID marks a login.
    QVERIFY(bridge->IsUrlInSupportedSites(QStringLiteral("https://www.youtube.com/watch?v=a")));
    QVERIFY(!bridge->IsUrlInSupportedSites(QStringLiteral("https://example.org/a")));
    QVERIFY(bridge->IsSearchlistUrl(QStringLiteral("https://www.youtube.com/playlist?list=PL1")));
    QVERIFY(bridge->IsSearchMixedUlr(QStringLiteral("https://www.youtube.com/watch?v=a&list=PL1")));
    QVERIFY(bridge->IsLoginCookiesTagMatched(QStringLiteral("www.youtube.com"), QStringLiteral("SID")));
    QVERIFY(!bridge->IsLoginCookiesTagMatched(QStringLiteral("www.youtube.com"), QStringLiteral("PREF")));

    // A missing file gives no positive duration, and setting its metadata returns 0.
    QVERIFY(bridge->GetMediaDuration(savePath(QStringLiteral("no such file.mp3"))) <= 0);
    QCOMPARE(bridge->SetMediaMetadatas(savePath(QStringLiteral("no such file.mp3")), QString()), 0);
    // The clip's duration is checked only when the media site started, and may be off by a second
    // from kClipSeconds.
    if (m_siteReady) {
        const int seconds = bridge->GetMediaDuration(m_site.folder() + QStringLiteral("/media/clip.mp4"));
        QVERIFY2(qAbs(seconds - int(TestSupport::MediaFixtureSite::kClipSeconds)) <= 1,
            qPrintable(QString::number(seconds)));
    }
}

void TestBrelvox::reportsWaitForNoTimer_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("small file") << "small file";
    QTest::newRow("refused connection") << "refused";
    QTest::newRow("parse of a page that cannot be reached") << "parse";
    QTest::newRow("search") << "search";
}

void TestBrelvox::reportsWaitForNoTimer()
{
    // The engine holds a call's reports until its caller holds the id: until the caller's next call, or the tuning
    // "report-release-ms" after the return. The wrapper files its ids under the lock its answers pass and lets the
    // reports out itself, so they come with the time set far beyond this test and no further call on this thread.
    QFETCH(QString, operation);
    // Ten minutes is far beyond the 30-second wait in emissionFor, so any answer seen there was
    // let out by the wrapper, not by this timer.
    QVERIFY(brelvoxSetTuning("report-release-ms", 600000));
    // Set back to 10 ms on every exit from the slot, passed or failed, so later slots get the
    // short release time.
    const auto restore = qScopeGuard([] { brelvoxSetTuning("report-release-ms", 10); });
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    Brelvox *bridge = Brelvox::Instance();
    TestSupport::QueuedSpy done(bridge, &Brelvox::sDownloadDone);
    TestSupport::QueuedSpy states(bridge, &Brelvox::sDownloadOperateState);
    TestSupport::QueuedSpy parses(bridge, &Brelvox::sParseUtubedlUrl);
    TestSupport::QueuedSpy searches(bridge, &Brelvox::sSearchResult);

    if (operation == QLatin1String("small file")) {
        const QString path = savePath(QStringLiteral("no-timer.bin"));
        QFile::remove(path);
        const int callId =
            bridge->DownloadFile(m_server.url(QStringLiteral("/file.bin")).toString(), path, QString(), false, 0, 0);
        QVERIFY(callId > 0);
        QCOMPARE(emissionFor(done, callId).value(1).toInt(), -1);
        QCOMPARE(QFileInfo(path).size(), qint64(32 * 1024));
    } else if (operation == QLatin1String("refused")) {
        const int callId = bridge->DownloadFile(refusing.url(QStringLiteral("/file.bin")).toString(),
            savePath(QStringLiteral("no-timer-refused.bin")),
            QString(),
            false,
            0,
            0);
        QVERIFY(callId > 0);
        // A refused connection shows up as the failed state in the state signal.
        QCOMPARE(emissionFor(states, callId).value(1).toInt(), int(BRELVOX_STATE_FAILED));
    } else if (operation == QLatin1String("parse")) {
        const int callId = bridge->ParseUtubedlUrl(refusing.url(QStringLiteral("/page.html")).toString(), 4, 9, false);
        QVERIFY(callId > 0);
        const QList<QVariant> answer = emissionFor(parses, callId);
        // Even a parse of a page that cannot be reached passes back the 4 and 9 it was given.
        QCOMPARE(answer.value(3).toInt(), 4);
        QCOMPARE(answer.value(4).toInt(), 9);
    } else {
        const int requestId = bridge->Search(QString(), 3, false);
        QVERIFY(requestId > 0);
        QCOMPARE(emissionFor(searches, requestId).value(2).toInt(), 3);
    }
}

QTEST_GUILESS_MAIN(TestBrelvox)
#include "TestBrelvox.moc"
