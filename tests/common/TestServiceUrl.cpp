// The service rule: which addresses a request may go to, which redirect hops may be followed, and a real request
// whose redirects are decided by it against loopback services (plain http and https with the test authority).

#include "common/ServiceUrl.h"
#include "support/HttpTestServer.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using TestSupport::HttpResponse;

class TestServiceUrl : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // Done once before any slot so that the HttpsTestServer in redirectedRequest can be reached
    // over https.
    void initTestCase() { TestSupport::trustTestAuthority(); }

    void addresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.com/v1/login" << true;
        QTest::newRow("https loopback") << "https://127.0.0.1:8443/x" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080/x" << true;
        QTest::newRow("http localhost") << "http://localhost:8080/x" << true;
        QTest::newRow("http remote") << "http://api.example.com/v1/login" << false;
        QTest::newRow("http loopback lookalike") << "http://127.0.0.1.example.com/x" << false;
        QTest::newRow("credentials") << "https://user:pw@api.example.com/" << false;
        QTest::newRow("ftp") << "ftp://api.example.com/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative") << "/v1/login" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("reserved name") << "https://api.example.invalid/x" << true;
    }
    void addresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(ServiceUrl::isAllowed(QUrl(url)), allowed);
    }

    void redirectHops_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        // A hop from https must stay on https, even between loopback ports. A loopback http origin
        // may move to another loopback http address or up to https, but never to remote http.
        QTest::newRow("https to https") << "https://a.example.com/x"
                                        << "https://b.example.com/y" << true;
        QTest::newRow("https to http elsewhere") << "https://a.example.com/x"
                                                 << "http://b.example.com/y" << false;
        QTest::newRow("https to http loopback") << "https://127.0.0.1:8443/x"
                                                << "http://127.0.0.1:8080/y" << false;
        QTest::newRow("http loopback to http loopback") << "http://127.0.0.1:8080/x"
                                                        << "http://localhost:8081/y" << true;
        QTest::newRow("http loopback to http elsewhere") << "http://127.0.0.1:8080/x"
                                                         << "http://updates.invalid/y" << false;
        QTest::newRow("http loopback to https") << "http://127.0.0.1:8080/x"
                                                << "https://updates.example.com/y" << true;
    }
    void redirectHops()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(ServiceUrl::isRedirectAllowed(QUrl(from), QUrl(to)), allowed);
    }

    // A request under the rule against loopback services that redirect: each hop is followed or refused before any
    // name is looked up (the refused targets are reserved names that never resolve).
    void redirectedRequest_data()
    {
        QTest::addColumn<bool>("https");
        QTest::addColumn<QString>("location"); // %1: the plain-http server's port
        QTest::addColumn<bool>("followed");
        // Only the loopback-to-loopback row over plain http is expected to be followed.
        QTest::newRow("http loopback to http elsewhere") << false << "http://pictures.invalid/b.png" << false;
        QTest::newRow("http loopback to http loopback") << false << "http://127.0.0.1:%1/b.png" << true;
        QTest::newRow("https to http loopback") << true << "http://127.0.0.1:%1/b.png" << false;
        QTest::newRow("https to http elsewhere") << true << "http://pictures.invalid/b.png" << false;
    }
    void redirectedRequest()
    {
        QFETCH(bool, https);
        QFETCH(QString, location);
        QFETCH(bool, followed);
        // The plain server always runs because it serves /b.png, and without https it also serves
        // the redirecting /a.png.
        TestSupport::HttpTestServer plain;
        QVERIFY(plain.start());
        plain.route(QStringLiteral("/b.png"), HttpResponse::text("picture"));
        // Held as the base type so that origin below can refer to either server.
        std::unique_ptr<TestSupport::HttpTestServer> secure;
        if (https) {
            secure = std::make_unique<TestSupport::HttpsTestServer>();
            QVERIFY(secure->start());
        }
        TestSupport::HttpTestServer &origin = https ? *secure : plain;
        // Only loopback locations carry %1, filled with the plain server's port so the hop reaches
        // /b.png.
        if (location.contains(QLatin1String("%1"))) {
            location = location.arg(plain.port());
        }
        origin.route(QStringLiteral("/a.png"), HttpResponse::redirect(location.toUtf8()));

        // Capture starts before the request so that a refusal message logged during it is counted.
        TestSupport::LogCapture log;
        QNetworkAccessManager manager;
        QNetworkRequest request(origin.url(QStringLiteral("/a.png")));
        // The request is set up for the rule before get(), and the reply is guarded right after
        // it, before any event loop runs, so the first redirect is already covered.
        ServiceUrl::followRedirectsByRule(&request);
        // The reply is declared after the manager, so it is destroyed first when the slot ends.
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        ServiceUrl::guardRedirects(reply.get());
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // 20000 allows for a slow look-up; a refused hop should end well before that.
        QVERIFY2(finished.wait(20000), "the request did not finish");
        if (followed) {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), QByteArray("picture"));
            // A followed hop must log no refusal.
            QCOMPARE(log.count(QStringLiteral("redirect refused")), 0);
            return;
        }
        // Refused by the rule: aborted, not a failed name look-up.
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(log.count(QStringLiteral("redirect refused")), 1);
        // Zero requests to /b.png shows that a refused loopback hop never reached the plain
        // server.
        QCOMPARE(plain.requestCount(QStringLiteral("/b.png")), 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceUrl)
#include "TestServiceUrl.moc"
