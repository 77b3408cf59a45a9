/*
 * Checks how the URL table is fetched from the config service. The request is a POST to
 * /cliconf/<name> carrying the UI language, and the reply's "data" field holds Base64 AES-256-CBC
 * ciphertext made with the edition key and IV. A loopback HTTP server plays the service on its own
 * thread; init creates it and points the client at it through an environment variable. Each case
 * routes the path, calls getConfig or getConfigInBackground, and compares the global urlInfo with
 * the remote table or with the edition table saved in init. An HTTP error, a time-out, a refused
 * origin or an unusable payload leaves the edition table in place.
 */
#include "common/JsonHelpers.h"
#include "common/QAESEncryption.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{

// Builds ciphertext in the form the client deciphers: AES-256 in CBC mode with the edition IV and
// the first 32 bytes of the edition key, the 256-bit key length. Padding defaults to PKCS7 and can
// be swapped to build malformed input.
QByteArray encipher(const QByteArray &plainText, QAESEncryption::Padding padding = QAESEncryption::PKCS7)
{
    return QAESEncryption::Crypt(QAESEncryption::AES_256,
        QAESEncryption::CBC,
        plainText,
        EditionSettings::clientConfigKey().left(32),
        EditionSettings::clientConfigIv(),
        padding);
}

// Wraps ciphertext in the reply shape the tests feed the client: a code object with error "00000",
// and the Base64 ciphertext as text under "data", written as compact JSON.
QByteArray replyWithData(const QByteArray &cipherText)
{
    return QJsonDocument(
        QJsonObject{{"code", QJsonObject{{"error", "00000"}}}, {"data", QString::fromLatin1(cipherText.toBase64())}})
        .toJson(QJsonDocument::Compact);
}

// Its page server differs from the edition's, its login is a relative path, and its marker value
// must never appear in the log. It lacks keys the edition file has, such as the about address, so
// adopting it whole empties them.
const QJsonObject kRemoteTable{{"pageServer", "https://remote.korvane.invalid"},
    {"login", "/v5/login"},
    {"useOemSitePage", false},
    {"marker", "remote-table-secret-7f3a"}};

// getConfig blocks the test's thread, so the loopback server answers from a thread of its own.
class ServerThread
{
public:
    // The server is created on the test thread and moved to the worker before it starts, so it
    // runs on the worker thread. start runs there, and its result is read after the blocking call
    // returns.
    ServerThread()
    {
        m_server->moveToThread(&m_thread);
        m_thread.start();
        onServer([this] { m_started = m_server->start(); });
    }
    // Releases any handler held by holdRequest first. A blocked handler occupies the worker
    // thread, so the queued delete below could not run until its 20-second bound ran out. The
    // server is deleted on its own thread before that thread stops.
    ~ServerThread()
    {
        // 1000 permits, so every handler already waiting, and any that starts later, returns at
        // once.
        m_release.release(1000);
        onServer([this] { delete m_server; });
        m_thread.quit();
        m_thread.wait();
    }

    // Runs work on the server thread and waits for it to finish. A blocking queued call made from
    // the server thread itself would deadlock, so only the test thread calls this.
    void onServer(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(m_server, work, Qt::BlockingQueuedConnection);
    }
    void route(const QString &path, HttpTestServer::Handler handler)
    {
        // Capturing by reference works because onServer returns only after the lambda has run.
        onServer([&] { m_server->route(path, handler); });
    }
    QList<HttpRequest> requests()
    {
        QList<HttpRequest> requests;
        onServer([&] { requests = m_server->requests(); });
        return requests;
    }
    bool started() const { return m_started; }
    // The trailing slash is stripped so paths such as /cliconf/<name> can be appended directly.
    QString origin() const { return m_server->url().toString(QUrl::StripTrailingSlash); }
    // A handler that holds the request until the test ends (bounded, so the server always stops).
    HttpResponse holdRequest()
    {
        // Waits up to 20 s for the destructor's release. The bound lets the server stop even if
        // the release never comes.
        m_release.tryAcquire(1, 20000);
        return HttpResponse::json("{}");
    }

private:
    QThread m_thread;
    HttpTestServer *m_server = new HttpTestServer;
    QSemaphore m_release;
    bool m_started = false;
};

} // namespace

class TestRemoteConfig : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void init();
    void cleanup();
    void goodTableAdopted();
    void requestCarriesLanguage_data();
    void requestCarriesLanguage();
    void unusablePayloadKeepsTable_data();
    void unusablePayloadKeepsTable();
    void httpErrorKeepsTable();
    void silentServerHitsTimeLimit();
    void configNames_data();
    void configNames();
    void decipheredTableNotLogged();
    void startUpDoesNotWaitForTheService();
    void plainHttpServiceElsewhereIsNotAsked();
    void refusedAddressesOfTheRemoteTableAreEmptied();

private:
    ServerThread *m_server = nullptr;
    QJsonObject m_editionTable;

private:
    std::unique_ptr<AppObjects> m_objects;
};

// The application name becomes the request path, and InitSkin loads the edition table into
// urlInfo, which is saved for comparison. A new server for each case keeps each request log
// separate. The 3000 ms limit is reset here because silentServerHitsTimeLimit lowers it.
void TestRemoteConfig::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
    QVERIFY(InitSkin());
    m_editionTable = urlInfo;
    m_server = new ServerThread;
    QVERIFY(m_server->started());
    // Points the client at the loopback server. cleanup unsets the variable, so nothing later uses
    // the origin of a deleted server.
    qputenv("KORVANE_CONFIG_SERVICE_ORIGIN", m_server->origin().toUtf8());
    AppUrl::Instance()->setConfigTimeoutMs(3000);
}

void TestRemoteConfig::cleanup()
{
    delete m_server;
    m_server = nullptr;
    qunsetenv("KORVANE_CONFIG_SERVICE_ORIGIN");
}

void TestRemoteConfig::goodTableAdopted()
{
    // The remote table, serialised, enciphered and wrapped as a successful reply.
    const QByteArray reply = replyWithData(encipher(QJsonDocument(kRemoteTable).toJson()));
    m_server->route(
        QStringLiteral("/cliconf/korvane"), [reply](const HttpRequest &) { return HttpResponse::json(reply); });

    QVERIFY(AppUrl::Instance()->getConfig());
    QCOMPARE(urlInfo, kRemoteTable);
    // The table is replaced whole: a key only the edition file had is gone.
    QCOMPARE(AppUrl::Instance()->pageServer(), QStringLiteral("https://remote.korvane.invalid"));
    QCOMPARE(AppUrl::Instance()->about(), QString());
    // A relative path such as login is joined to the backend origin, not to the table's
    // pageServer.
    QCOMPARE(AppUrl::Instance()->login(), EditionSettings::backendOrigin() + QStringLiteral("/v5/login"));

    const QList<HttpRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    const HttpRequest &request = requests.first();
    // A POST with the app version header and a JSON content type.
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("x-version"), AppInfo::Instance()->appVersion().toUtf8());
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    // The body is QJsonDocument's default indented output, four-space indent and trailing newline,
    // holding the English code.
    QCOMPARE(request.body, QByteArray("{\n    \"lang\": \"en\"\n}\n"));
}

void TestRemoteConfig::requestCarriesLanguage_data()
{
    QTest::addColumn<QString>("saved"); // empty: no language file
    QTest::addColumn<QString>("sent");

    QTest::newRow("nothing saved") << ""
                                   << "en";
    QTest::newRow("English") << "en"
                             << "en";
    QTest::newRow("German") << "de"
                            << "de";
}

void TestRemoteConfig::requestCarriesLanguage()
{
    QFETCH(QString, saved);
    QFETCH(QString, sent);

    // Deleting the saved language lets the "nothing saved" row test the default. The other rows
    // save their code through StoragePath::lan, which must return it.
    QFile::remove(StoragePath::UiLanguageFile());
    if (!saved.isEmpty()) {
        QCOMPARE(StoragePath::lan(saved), saved);
    }
    // An empty object finishes without error and changes no table, so only the request body
    // matters in this case.
    m_server->route(QStringLiteral("/cliconf/korvane"), [](const HttpRequest &) { return HttpResponse::json("{}"); });
    QVERIFY(AppUrl::Instance()->getConfig());
    QCOMPARE(urlInfo, m_editionTable);
    const QList<HttpRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    // Parsing the body compares content, so the check does not depend on its layout.
    QCOMPARE(cjson::string_to_json(QString::fromUtf8(requests.first().body)), QJsonObject({{"lang", sent}}));
}

void TestRemoteConfig::unusablePayloadKeepsTable_data()
{
    QTest::addColumn<QByteArray>("reply");

    const QByteArray table = QJsonDocument(kRemoteTable).toJson();
    // Right mode, IV and padding but a different 32-byte key, so deciphering with the edition key
    // yields garbage.
    QByteArray otherKey = QAESEncryption::Crypt(QAESEncryption::AES_256,
        QAESEncryption::CBC,
        table,
        QByteArray(32, 'k'),
        EditionSettings::clientConfigIv(),
        QAESEncryption::PKCS7);
    // JSON with trailing blanks whose last block ends in 0x02 after a byte that is not 0x02: removing two bytes
    // blindly would leave valid JSON, so only a full padding check refuses it.
    QByteArray badPadding = table;
    // Bytes to the next 16-byte boundary, from 1 to 16. For example, a 70-byte table gives fill
    // 10: nine blanks plus 0x02, reaching 80 bytes.
    const int fill = 16 - badPadding.size() % 16;
    badPadding.append(fill - 1, ' ');
    badPadding.append('\x02');
    // Removing 5 bytes leaves a length that is not a multiple of 16.
    QByteArray truncated = encipher(table);
    truncated.chop(5);

    // The rows fail at different stages: the outer JSON, the presence or type of "data", the key,
    // the padding, the block length, and the inner JSON, which must be a non-empty object.
    QTest::newRow("reply not JSON") << QByteArray("<html>maintenance</html>");
    QTest::newRow("no data") << QByteArray(R"({"code": {"error": "00000"}})");
    QTest::newRow("empty data") << QByteArray(R"({"data": ""})");
    QTest::newRow("data not text") << QByteArray(R"({"data": 12})");
    QTest::newRow("other key") << replyWithData(otherKey);
    QTest::newRow("inconsistent padding") << replyWithData(encipher(badPadding, QAESEncryption::ZERO));
    QTest::newRow("not whole blocks") << replyWithData(truncated);
    QTest::newRow("plain text not JSON") << replyWithData(encipher("pageServer=https://x.invalid"));
    QTest::newRow("JSON array") << replyWithData(encipher("[{\"pageServer\": \"https://x.invalid\"}]"));
    QTest::newRow("empty object") << replyWithData(encipher("{}"));
}

void TestRemoteConfig::unusablePayloadKeepsTable()
{
    QFETCH(QByteArray, reply);

    m_server->route(
        QStringLiteral("/cliconf/korvane"), [reply](const HttpRequest &) { return HttpResponse::json(reply); });
    // The reply finished without an error, so the fetch counts as done; the table stays the edition's.
    QVERIFY(AppUrl::Instance()->getConfig());
    QCOMPARE(urlInfo, m_editionTable);
}

void TestRemoteConfig::httpErrorKeepsTable()
{
    const QByteArray reply = replyWithData(encipher(QJsonDocument(kRemoteTable).toJson()));
    m_server->route(QStringLiteral("/cliconf/korvane"), [reply](const HttpRequest &) {
        HttpResponse response = HttpResponse::json(reply);
        // The same good payload under status 503, so only the status makes getConfig fail and keep
        // the table.
        response.status = 503;
        return response;
    });
    QVERIFY(!AppUrl::Instance()->getConfig());
    QCOMPARE(urlInfo, m_editionTable);

    // Nothing listening at all.
    qputenv("KORVANE_CONFIG_SERVICE_ORIGIN", "http://127.0.0.1:1");
    QVERIFY(!AppUrl::Instance()->getConfig());
    QCOMPARE(urlInfo, m_editionTable);
}

void TestRemoteConfig::silentServerHitsTimeLimit()
{
    // Confirms the 3000 ms limit set in init, then lowers it so the held request reaches the limit
    // quickly.
    QCOMPARE(AppUrl::Instance()->configTimeoutMs(), 3000);
    AppUrl::Instance()->setConfigTimeoutMs(200);
    // The handler captures this pointer rather than the test object. It blocks on the server
    // thread until the destructor's release.
    ServerThread *server = m_server;
    m_server->route(
        QStringLiteral("/cliconf/korvane"), [server](const HttpRequest &) { return server->holdRequest(); });

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!AppUrl::Instance()->getConfig());
    // Failure must come only after the whole limit has passed, not from giving up at once.
    QVERIFY(elapsed.elapsed() >= 200);
    QCOMPARE(urlInfo, m_editionTable);
}

void TestRemoteConfig::configNames_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("name");

    // Matching ignores case, as the mixed-case rows show. A name with an extra suffix matches no
    // entry and is used unchanged.
    QTest::newRow("this edition") << "Korvane"
                                  << "korvane";
    QTest::newRow("selkfall") << "selkfall"
                              << "harlow";
    QTest::newRow("mixed case") << "SelkFall"
                                << "harlow";
    QTest::newRow("selkrun") << "SELKRUN"
                             << "frostq";
    QTest::newRow("yrdownload") << "YrDownload"
                                << "yrdownload";
    QTest::newRow("quadrove") << "Quadrove"
                              << "quadro";
    QTest::newRow("near miss") << "quadrove2"
                               << "quadrove2";
}

void TestRemoteConfig::configNames()
{
    QFETCH(QString, application);
    QFETCH(QString, name);
    QCOMPARE(AppUrl::configName(application), name);

    // The name is the path of the request.
    QCoreApplication::setApplicationName(application);
    // Only /cliconf/<name> is routed, so a successful fetch ties the application name to the
    // request path.
    m_server->route(QStringLiteral("/cliconf/") + name, [](const HttpRequest &) { return HttpResponse::json("{}"); });
    QVERIFY(AppUrl::Instance()->getConfig());
}

namespace
{
// Filled by recordMessage while it is installed. It is a global because a Qt message handler is a
// plain function pointer with no state of its own.
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}
} // namespace

void TestRemoteConfig::decipheredTableNotLogged()
{
    // Enables every debug category, so a message that would show the table is not filtered out
    // before the handler sees it.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    // parseConfig gets the reply text directly: first a good table, then ciphertext that deciphers
    // to non-JSON containing the marker.
    AppUrl::Instance()->parseConfig(QString::fromUtf8(replyWithData(encipher(QJsonDocument(kRemoteTable).toJson()))));
    AppUrl::Instance()->parseConfig(QString::fromUtf8(replyWithData(encipher("not json remote-table-secret-7f3a"))));
    // The previous handler and filter rules are restored before any check that could return early.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(urlInfo, kRemoteTable);
    // At least one message was recorded, so the checks below cannot pass merely because nothing
    // was logged.
    QVERIFY(!g_messages.isEmpty());
    for (const QString &message : qAsConst(g_messages)) {
        QVERIFY2(!message.contains(QLatin1String("remote-table-secret-7f3a")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("remote.korvane.invalid")), qPrintable(message));
    }
}

void TestRemoteConfig::startUpDoesNotWaitForTheService()
{
    // A service that answers only when the test lets it: the call returns at once with the edition's table in
    // use, and the remote table replaces it when the reply arrives.
    const QByteArray reply = replyWithData(encipher(QJsonDocument(kRemoteTable).toJson()));
    // Shared ownership rather than a captured reference, because the handler is stored in the
    // server and runs on its thread.
    auto answer = std::make_shared<QSemaphore>();
    m_server->route(QStringLiteral("/cliconf/korvane"), [reply, answer](const HttpRequest &) {
        answer->tryAcquire(1, 20000);
        return HttpResponse::json(reply);
    });
    QObject receiver;
    QList<bool> results;
    // Returns true once a request has started. The table stays the edition's until the reply is
    // processed.
    QVERIFY(AppUrl::Instance()->getConfigInBackground(&receiver, [&results](bool ok) { results.append(ok); }));
    QCOMPARE(AppUrl::Instance()->pageServer(), m_editionTable.value(QStringLiteral("pageServer")).toString());
    QVERIFY(results.isEmpty());
    answer->release();
    // QTRY_COMPARE runs the event loop until the callback has run exactly once, with success.
    QTRY_COMPARE(results, QList<bool>{true});
    QCOMPARE(AppUrl::Instance()->pageServer(), QStringLiteral("https://remote.korvane.invalid"));

    // Without a real service nothing is asked and nothing is called back.
    urlInfo = m_editionTable;
    const int asked = m_server->requests().size();
    // Both an empty origin and this https origin must count as no service: the call returns false
    // at once, with no request and no callback.
    for (const char *none : {"", "https://config.korvane.invalid"}) {
        qputenv("KORVANE_CONFIG_SERVICE_ORIGIN", none);
        QVERIFY(!AppUrl::Instance()->getConfigInBackground(&receiver, [&results](bool ok) { results.append(ok); }));
    }
    QCOMPARE(m_server->requests().size(), asked);
    // Still only the single result from the first call.
    QCOMPARE(results.size(), 1);
    QCOMPARE(urlInfo, m_editionTable);
}

void TestRemoteConfig::plainHttpServiceElsewhereIsNotAsked()
{
    // The loopback server stands in as the HTTP proxy, so a request to the reserved name would reach it without any
    // name being looked up: the rule, not a failed look-up, keeps it home.
    const QByteArray reply = replyWithData(encipher(QJsonDocument(kRemoteTable).toJson()));
    m_server->route(
        QStringLiteral("/cliconf/korvane"), [reply](const HttpRequest &) { return HttpResponse::json(reply); });
    // Resets the application proxy on every exit, including a failed check that returns early.
    auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), QUrl(m_server->origin()).port()));
    qputenv("KORVANE_CONFIG_SERVICE_ORIGIN", "http://config.invalid");
    // Refused before any connection, so the proxy server records no request.
    QVERIFY(!AppUrl::Instance()->getConfig());
    QCOMPARE(urlInfo, m_editionTable);
    QVERIFY(m_server->requests().isEmpty());
}

void TestRemoteConfig::refusedAddressesOfTheRemoteTableAreEmptied()
{
    // Every address of the table that the service rule refuses (plain http to another machine), at any depth, is
    // emptied before anything uses it; https and plain http on this machine stay, and so does everything else.
    QJsonObject remote = kRemoteTable;
    remote.insert(QStringLiteral("pageServer"), QStringLiteral("http://pages.example.test"));
    // The upper-case scheme is refused as well, so the scheme check ignores case.
    remote.insert(QStringLiteral("oemApiServer"), QStringLiteral("HTTP://api.example.test"));
    // Plain http to a loopback address is kept.
    remote.insert(QStringLiteral("oemJsServer"), QStringLiteral("http://127.0.0.1:8099"));
    remote.insert(QStringLiteral("productTabUrl"), QStringLiteral("https://www.example.test/products"));
    // Values that are not addresses are left as they are.
    remote.insert(QStringLiteral("supportEmail"), QStringLiteral("help@example.test"));
    // Addresses nested in arrays of objects are checked too. Other values beside them, such as the
    // number 3, are kept.
    remote.insert(QStringLiteral("homePageAd"),
        QJsonObject{{"show", true},
            {"arry",
                QJsonArray{QJsonObject{{"converUrl", "http://cdn.example.test/a.png"}, {"url", "https://x.test/"}},
                    QJsonObject{{"converUrl", "https://cdn.example.test/b.png"}, {"x", 3}}}}});
    const QByteArray reply = replyWithData(encipher(QJsonDocument(remote).toJson()));
    m_server->route(
        QStringLiteral("/cliconf/korvane"), [reply](const HttpRequest &) { return HttpResponse::json(reply); });
    QVERIFY(AppUrl::Instance()->getConfig());

    AppUrl *urls = AppUrl::Instance();
    QCOMPARE(urls->pageServer(), QString());
    QCOMPARE(urls->oemApiServer(), QString());
    QCOMPARE(urls->oemJsServer(), QStringLiteral("http://127.0.0.1:8099"));
    QCOMPARE(urls->productPageUrl(), QStringLiteral("https://www.example.test/products"));
    QCOMPARE(urls->supportEmail(), QStringLiteral("help@example.test"));
    // login is a relative path with no scheme, so it is kept and still joins to the backend
    // origin.
    QCOMPARE(urls->login(), EditionSettings::backendOrigin() + QStringLiteral("/v5/login"));
    const QJsonArray banners = urls->homePageAd().value(QStringLiteral("arry")).toArray();
    // Emptying replaces a value in place; neither banner is removed.
    QCOMPARE(banners.size(), 2);
    QCOMPARE(banners.at(0).toObject().value(QStringLiteral("converUrl")).toString(), QString());
    QCOMPARE(banners.at(0).toObject().value(QStringLiteral("url")).toString(), QStringLiteral("https://x.test/"));
    QCOMPARE(banners.at(1).toObject().value(QStringLiteral("converUrl")).toString(),
        QStringLiteral("https://cdn.example.test/b.png"));
    QCOMPARE(banners.at(1).toObject().value(QStringLiteral("x")).toInt(), 3);
}

QTEST_GUILESS_MAIN(TestRemoteConfig)
#include "TestRemoteConfig.moc"
