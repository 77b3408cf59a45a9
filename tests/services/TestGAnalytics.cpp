// The analytics client against a loopback HTTPS collection service (test authority trusted, verification on): the
// event bodies, one post at a time in queue order, retry of a failing head until it expires on an injected clock
// and its growing back-off, nothing sent without a configured service or to a refused address, and events queued
// from other threads. The search engine's cookie, fetched once at construction from a loopback HTTPS home page: the
// "NID" part, or all the cookies' text without one, a failing address logged in one line, and no request at all
// without a configured search engine.

#include "services/GAnalytics.h"
#include "services/GAnalyticsWorker.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/RefusingPort.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include <vector>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpsTestServer;

class TestGAnalytics : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void eventBody_data();
    void eventBody();
    void clientIdIsTakenWhenQueued();
    void postsOneAtATimeInQueueOrder();
    void idAndSecretAreEncodedAndNeverLogged();
    void failingHeadIsRetriedUntilItExpires();
    void failingHeadBacksOff();
    void nothingLeavesWithoutService_data();
    void nothingLeavesWithoutService();
    void plainHttpToAnotherHostIsRefused();
    void badCertificateIsRefused_data();
    void badCertificateIsRefused();
    void disableStopsSendingEvenAfterAPostInFlight();
    void eventsFromOtherThreadsAllArrive();
    void queueIsBounded();
    void fullQueueDuringAPostLosesOnlyTheOldest();
    void queueStreamsOutAndBackIn();
    void searchEngineCookie_data();
    void searchEngineCookie();
    void searchEngineUnreachable();
    void noCookieFetchWithoutASearchEngine_data();
    void noCookieFetchWithoutASearchEngine();

private:
    // A client that posts to `origin` every few milliseconds.
    std::unique_ptr<GAnalytics> makeClient(const QUrl &origin);
    static QJsonObject bodyOf(const HttpRequest &request);
    static QString eventName(const HttpRequest &request);
    static QTimer *sendTimer(GAnalytics *client);

    HttpsTestServer m_server;
    // The search engine's home page; its cookies per test row.
    HttpsTestServer m_searchEngine;
    QList<QByteArray> m_setCookies;
    // Status the collection service answers, per event name (204 for the rest).
    QHash<QString, int> m_statusFor;
};

void TestGAnalytics::initTestCase()
{
    TestSupport::trustTestAuthority();
    QLoggingCategory::setFilterRules(QStringLiteral("app.services.debug=true"));
    QVERIFY(m_server.start());
    QVERIFY(m_searchEngine.start());
    m_searchEngine.route(QStringLiteral("/"), [this](const HttpRequest &) {
        HttpResponse response = HttpResponse::text("<html><body>search</body></html>", "text/html");
        for (const QByteArray &cookie : qAsConst(m_setCookies)) {
            response.headers.append({QByteArrayLiteral("Set-Cookie"), cookie});
        }
        return response;
    });
    m_server.route(QStringLiteral("/mp/collect"), [this](const HttpRequest &request) {
        HttpResponse response;
        response.status = m_statusFor.value(eventName(request), 204);
        return response;
    });
}

void TestGAnalytics::init()
{
    m_statusFor.clear();
    qunsetenv("KORVANE_SEARCH_ENGINE_ORIGIN");
}

std::unique_ptr<GAnalytics> TestGAnalytics::makeClient(const QUrl &origin)
{
    qputenv("KORVANE_ANALYTICS_ORIGIN", origin.toString(QUrl::StripTrailingSlash).toUtf8());
    auto client = std::make_unique<GAnalytics>();
    client->setClientID(QStringLiteral("client-1"));
    client->setMeasurementId(QStringLiteral("G-TEST"));
    client->setApiSecret(QStringLiteral("secret"));
    client->setSendInterval(5);
    return client;
}

QJsonObject TestGAnalytics::bodyOf(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QString TestGAnalytics::eventName(const HttpRequest &request)
{
    return bodyOf(request)
        .value(QLatin1String("events"))
        .toArray()
        .at(0)
        .toObject()
        .value(QLatin1String("name"))
        .toString();
}

QTimer *TestGAnalytics::sendTimer(GAnalytics *client)
{
    return client->findChild<QTimer *>();
}

void TestGAnalytics::eventBody_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::newRow("name only") << QStringList{"app_start"} << "app_start"
                               << "";
    QTest::newRow("empty category, same name") << QStringList{"", "app_start"} << "app_start"
                                               << "";
    QTest::newRow("parameter value joins the name")
        << QStringList{"User", "search_filter", "filter_type", "duration_all"} << "search_filter_duration_all"
        << "User";
    QTest::newRow("empty value: bare name")
        << QStringList{"User", "search_filter", "filter_type", ""} << "search_filter"
        << "User";
    QTest::newRow("parameter name alone changes nothing")
        << QStringList{"User", "search_filter", "filter_type"} << "search_filter"
        << "User";
}

void TestGAnalytics::eventBody()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QString, category);
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    if (arguments.size() == 1) {
        client->sendEvent(arguments.at(0));
    } else {
        client->sendEvent(arguments.value(0), arguments.value(1), arguments.value(2), arguments.value(3));
    }
    client->enable(true);
    QTRY_COMPARE(m_server.requests().size(), before + 1);
    const HttpRequest request = m_server.requests().last();
    const QByteArray expected = R"({"client_id":"client-1","events":[{"name":")" + name.toUtf8()
        + R"(","params":{"category":")" + category.toUtf8()
        + R"(","engagement_time_msec":100,"operation_system":"Linux","session_id":"client-1"}}]})";
    QCOMPARE(request.body, expected);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(request.headers.value("content-length").toInt(), expected.size());
}

void TestGAnalytics::clientIdIsTakenWhenQueued()
{
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    client->setClientID(QString());
    client->sendEvent(QStringLiteral("early"));
    client->setClientID(QStringLiteral("late-id"));
    client->sendEvent(QStringLiteral("later"));
    client->enable(true);
    QTRY_COMPARE(m_server.requests().size(), before + 2);
    const QJsonObject early = bodyOf(m_server.requests().at(before));
    QCOMPARE(early.value(QLatin1String("client_id")).toString(), QString());
    QCOMPARE(early["events"][0]["params"]["session_id"].toString(), QString());
    QCOMPARE(bodyOf(m_server.requests().at(before + 1)).value(QLatin1String("client_id")).toString(),
        QStringLiteral("late-id"));
}

void TestGAnalytics::postsOneAtATimeInQueueOrder()
{
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    for (int i = 0; i < 10; ++i) {
        client->sendEvent(QStringLiteral("event_%1").arg(i));
    }
    client->enable(true);
    QTRY_COMPARE(m_server.requests().size(), before + 10);
    for (int i = 0; i < 10; ++i) {
        const HttpRequest request = m_server.requests().at(before + i);
        QCOMPARE(eventName(request), QStringLiteral("event_%1").arg(i));
        // While more than one event waits the connection is kept for the next one.
        QCOMPARE(request.headers.value("connection"), QByteArray(i < 9 ? "keep-alive" : "close"));
    }
    // The last event leaves the queue when its answer has come, a moment after the service saw the request.
    QTRY_COMPARE(client->queuedEvents(), 0);
}

void TestGAnalytics::idAndSecretAreEncodedAndNeverLogged()
{
    TestSupport::LogCapture log;
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    const QString id = QStringLiteral("G-1&x=y");
    const QString secret = QStringLiteral("s e/c+r#t%");
    client->setMeasurementId(id);
    client->setApiSecret(secret);
    m_statusFor.insert(QStringLiteral("refused_once"), 500);
    client->sendEvent(QStringLiteral("refused_once"));
    client->enable(true);
    QTRY_COMPARE(m_server.requests().size(), before + 1);
    m_statusFor.clear();
    QTRY_COMPARE(m_server.requests().size(), before + 2);
    const QUrlQuery query(m_server.requests().last().url);
    QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
    QCOMPARE(query.queryItemValue(QStringLiteral("measurement_id"), QUrl::FullyDecoded), id);
    QCOMPARE(query.queryItemValue(QStringLiteral("api_secret"), QUrl::FullyDecoded), secret);
    QVERIFY(!log.messages().isEmpty()); // the failure was logged
    for (const QString &line : log.messages()) {
        QVERIFY2(
            !line.contains(QLatin1String("s e/c")) && !line.contains(QLatin1String("api_secret")), qPrintable(line));
    }
}

void TestGAnalytics::failingHeadIsRetriedUntilItExpires()
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QDateTime now = start;
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    client->setClock([&now] { return now; });
    // The back-off grows no further than a few milliseconds here, so the clock decides, not the wait.
    client->setMaxRetryDelay(20);
    m_statusFor.insert(QStringLiteral("head"), 500);
    client->sendEvent(QStringLiteral("head"));
    now = start.addMSecs(1000);
    client->sendEvent(QStringLiteral("behind"));
    client->enable(true);

    // The failing head is posted again and again, and the event behind it waits.
    QTRY_VERIFY(m_server.requests().size() >= before + 3);
    // Exactly four hours old: still posted.
    now = start.addMSecs(14400000);
    const int atFourHours = m_server.requests().size();
    QTRY_VERIFY(m_server.requests().size() >= atFourHours + 2);
    for (int i = before; i < m_server.requests().size(); ++i) {
        QCOMPARE(eventName(m_server.requests().at(i)), QStringLiteral("head"));
    }
    QCOMPARE(client->queuedEvents(), 2);

    // One millisecond older: dropped unsent, and the next event goes out in the same pass.
    now = start.addMSecs(14400001);
    QTRY_COMPARE(client->queuedEvents(), 0);
    QCOMPARE(eventName(m_server.requests().last()), QStringLiteral("behind"));
}

void TestGAnalytics::failingHeadBacksOff()
{
    // Each attempt of a failing event waits twice as long as the one before, starting at the send interval; the
    // events behind it wait, and a delivered event ends the back-off.
    constexpr int kInterval = 40;
    QElapsedTimer clock;
    clock.start();
    QList<qint64> headPosts;
    m_server.route(QStringLiteral("/mp/collect"), [this, &clock, &headPosts](const HttpRequest &request) {
        HttpResponse response;
        response.status = m_statusFor.value(eventName(request), 204);
        if (eventName(request) == QLatin1String("head")) {
            headPosts.append(clock.elapsed());
        }
        return response;
    });
    auto restore = qScopeGuard([this] {
        m_server.route(QStringLiteral("/mp/collect"), [this](const HttpRequest &request) {
            HttpResponse response;
            response.status = m_statusFor.value(eventName(request), 204);
            return response;
        });
    });
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    client->setSendInterval(kInterval);
    m_statusFor.insert(QStringLiteral("head"), 503);
    client->sendEvent(QStringLiteral("head"));
    client->sendEvent(QStringLiteral("behind"));
    client->enable(true);

    QTRY_VERIFY_WITH_TIMEOUT(headPosts.size() >= 5, 20000);
    for (int i = 1; i < 5; ++i) {
        // Timers may fire a little early; never by a tenth.
        const qint64 least = kInterval * (qint64(1) << (i - 1)) * 9 / 10;
        QVERIFY2(headPosts.at(i) - headPosts.at(i - 1) >= least,
            qPrintable(QStringLiteral("attempt %1 came %2 ms after the one before, expected at least %3 ms")
                           .arg(i + 1)
                           .arg(headPosts.at(i) - headPosts.at(i - 1))
                           .arg(least)));
    }
    for (int i = before; i < m_server.requests().size(); ++i) {
        QCOMPARE(eventName(m_server.requests().at(i)), QStringLiteral("head"));
    }

    // Delivered at last: the event behind it follows at once.
    m_statusFor.clear();
    QTRY_COMPARE_WITH_TIMEOUT(client->queuedEvents(), 0, 20000);
    QCOMPARE(eventName(m_server.requests().last()), QStringLiteral("behind"));
}

void TestGAnalytics::nothingLeavesWithoutService_data()
{
    QTest::addColumn<bool>("withOrigin");
    QTest::addColumn<QString>("measurementId");
    QTest::addColumn<QString>("secret");
    QTest::newRow("no origin") << false << "G-TEST"
                               << "secret";
    QTest::newRow("no measurement id") << true << ""
                                       << "secret";
    QTest::newRow("no secret") << true << "G-TEST"
                               << "";
}

void TestGAnalytics::nothingLeavesWithoutService()
{
    QFETCH(bool, withOrigin);
    QFETCH(QString, measurementId);
    QFETCH(QString, secret);
    const int before = m_server.requests().size();
    // A reserved host stands for "none", whatever origin a build may name.
    auto client = makeClient(withOrigin ? m_server.url() : QUrl(QStringLiteral("https://collect.invalid")));
    client->setMeasurementId(measurementId);
    client->setApiSecret(secret);
    client->sendEvent(QStringLiteral("waiting"));
    client->enable(true);
    QSignalSpy ticks(sendTimer(client.get()), &QTimer::timeout);
    QTRY_VERIFY(ticks.size() >= 5);
    QCOMPARE(m_server.requests().size(), before);
    QCOMPARE(client->queuedEvents(), 1);

    // The event waited: once the service is configured it leaves.
    qputenv("KORVANE_ANALYTICS_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    client->setMeasurementId(QStringLiteral("G-TEST"));
    client->setApiSecret(QStringLiteral("secret"));
    QTRY_COMPARE(m_server.requests().size(), before + 1);
    QCOMPARE(eventName(m_server.requests().last()), QStringLiteral("waiting"));
}

void TestGAnalytics::plainHttpToAnotherHostIsRefused()
{
    // A proxy on loopback would see the post if the client made it.
    TestSupport::HttpTestServer proxy;
    QVERIFY(proxy.start());
    proxy.setFallback([](const HttpRequest &) { return HttpResponse(); });
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    auto client = makeClient(QUrl(QStringLiteral("http://collect.example.com")));
    client->sendEvent(QStringLiteral("plain"));
    client->enable(true);
    QSignalSpy ticks(sendTimer(client.get()), &QTimer::timeout);
    QTRY_VERIFY(ticks.size() >= 5);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QCOMPARE(proxy.requests().size(), 0);
    QCOMPARE(client->queuedEvents(), 1);
}

void TestGAnalytics::badCertificateIsRefused_data()
{
    QTest::addColumn<int>("identity");
    QTest::newRow("unknown issuer") << int(HttpsTestServer::Identity::UnknownIssuer);
    QTest::newRow("wrong host") << int(HttpsTestServer::Identity::WrongHost);
}

void TestGAnalytics::badCertificateIsRefused()
{
    QFETCH(int, identity);
    HttpsTestServer impostor(static_cast<HttpsTestServer::Identity>(identity));
    QVERIFY(impostor.start());
    impostor.route(QStringLiteral("/mp/collect"), HttpResponse());
    auto client = makeClient(impostor.url());
    client->sendEvent(QStringLiteral("kept"));
    client->enable(true);
    QTRY_VERIFY(impostor.failedHandshakes() >= 2);
    QCOMPARE(impostor.requests().size(), 0);
    QCOMPARE(client->queuedEvents(), 1);
}

void TestGAnalytics::disableStopsSendingEvenAfterAPostInFlight()
{
    auto client = makeClient(m_server.url());
    GAnalytics *raw = client.get();
    // The first post is answered after the client was switched off.
    m_server.route(QStringLiteral("/mp/collect"), [raw](const HttpRequest &) {
        raw->enable(false);
        HttpResponse response;
        response.status = 204;
        return response;
    });
    const int before = m_server.requests().size();
    client->sendEvent(QStringLiteral("first"));
    client->sendEvent(QStringLiteral("second"));
    client->enable(true);
    QTRY_COMPARE(client->queuedEvents(), 1);
    QVERIFY(!sendTimer(raw)->isActive());
    QCOMPARE(m_server.requests().size(), before + 1);
    // Restore the ordinary route for the tests that follow.
    m_server.route(QStringLiteral("/mp/collect"), [this](const HttpRequest &request) {
        HttpResponse response;
        response.status = m_statusFor.value(eventName(request), 204);
        return response;
    });
}

void TestGAnalytics::eventsFromOtherThreadsAllArrive()
{
    const int before = m_server.requests().size();
    auto client = makeClient(m_server.url());
    client->enable(true);
    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([&client, t] {
            for (int i = 0; i < kEach; ++i) {
                client->sendEvent(QStringLiteral("batch"), QStringLiteral("t%1").arg(t), QString(), QString::number(i));
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads) {
        QVERIFY(thread->wait(30000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), before + kThreads * kEach, 60000);
    QSet<QString> names;
    for (int i = before; i < m_server.requests().size(); ++i) {
        names.insert(eventName(m_server.requests().at(i)));
    }
    QCOMPARE(names.size(), kThreads * kEach);
}

void TestGAnalytics::queueIsBounded()
{
    auto client = makeClient(QUrl());
    for (int i = 0; i < 1005; ++i) {
        client->sendEvent(QStringLiteral("e%1").arg(i));
    }
    QCOMPARE(client->queuedEvents(), 1000);
}

void TestGAnalytics::fullQueueDuringAPostLosesOnlyTheOldest()
{
    // The queue is full and its oldest event is on its way when one more is queued: that oldest event gives way
    // (it has just been delivered), and no event behind it is lost when the answer comes.
    auto client = makeClient(m_server.url());
    GAnalytics *raw = client.get();
    for (int i = 0; i < 1000; ++i) {
        client->sendEvent(QStringLiteral("e%1").arg(i));
    }
    int answered = 0;
    // The ordinary route again for the tests that follow, however this one ends.
    const auto restore = qScopeGuard([this] {
        m_server.route(QStringLiteral("/mp/collect"), [this](const HttpRequest &request) {
            HttpResponse response;
            response.status = m_statusFor.value(eventName(request), 204);
            return response;
        });
    });
    m_server.route(QStringLiteral("/mp/collect"), [raw, &answered](const HttpRequest &) {
        if (answered++ == 0) {
            raw->sendEvent(QStringLiteral("late"));
        } else {
            raw->enable(false);
        }
        HttpResponse response;
        response.status = 204;
        return response;
    });
    const int before = m_server.requests().size();
    client->enable(true);
    QTRY_COMPARE(m_server.requests().size(), before + 2);
    QTRY_VERIFY(!client->isEnabled());
    QCOMPARE(eventName(m_server.requests().at(before)), QStringLiteral("e0"));
    QCOMPARE(eventName(m_server.requests().at(before + 1)), QStringLiteral("e1"));
    QTRY_COMPARE(client->queuedEvents(), 999);
}

void TestGAnalytics::queueStreamsOutAndBackIn()
{
    auto source = makeClient(QUrl());
    source->sendEvent(QStringLiteral("kept_1"));
    source->sendEvent(QStringLiteral("kept_2"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *source;
    }
    const int before = m_server.requests().size();
    auto target = makeClient(m_server.url());
    QDataStream in(bytes);
    in >> *target;
    QCOMPARE(target->queuedEvents(), 2);
    target->enable(true);
    QTRY_COMPARE(m_server.requests().size(), before + 2);
    QCOMPARE(eventName(m_server.requests().at(before)), QStringLiteral("kept_1"));
    QCOMPARE(eventName(m_server.requests().at(before + 1)), QStringLiteral("kept_2"));
}

void TestGAnalytics::searchEngineCookie_data()
{
    QTest::addColumn<QList<QByteArray>>("setCookies");
    QTest::addColumn<QString>("cookie");
    QTest::newRow("NID among others") << QList<QByteArray>{"AEC=ae-1; Path=/", "NID=511=nid-value; Path=/; HttpOnly"}
                                      << "NID=511=nid-value";
    // Without a part that names NID, the whole text: each cookie's full raw form followed by ";".
    QTest::newRow("no NID") << QList<QByteArray>{"AEC=ae-1; Path=/", "CONSENT=yes; Path=/"}
                            << "AEC=ae-1; domain=127.0.0.1; path=/;CONSENT=yes; domain=127.0.0.1; path=/;";
}

void TestGAnalytics::searchEngineCookie()
{
    QFETCH(QList<QByteArray>, setCookies);
    QFETCH(QString, cookie);
    m_setCookies = setCookies;
    const int before = m_searchEngine.requestCount(QStringLiteral("/"));
    qputenv("KORVANE_SEARCH_ENGINE_ORIGIN", m_searchEngine.url().toString(QUrl::StripTrailingSlash).toUtf8());
    TestSupport::LogCapture log;
    GAnalytics client;
    auto *worker = client.findChild<GAnalyticsWorker *>();
    QVERIFY(worker);
    QTRY_COMPARE(worker->m_cookie, cookie);
    QCOMPARE(m_searchEngine.requestCount(QStringLiteral("/")), before + 1);
    // The fetch's manager and jar are released; posts use a manager of their own.
    QTRY_VERIFY(client.findChildren<QNetworkAccessManager *>().isEmpty());
    // No cookie is ever logged.
    for (const QString &line : log.messages()) {
        QVERIFY2(!line.contains(QLatin1String("ae-1")) && !line.contains(QLatin1String("nid-value")), qPrintable(line));
    }
}

void TestGAnalytics::searchEngineUnreachable()
{
    TestSupport::RefusingPort refusing;
    QVERIFY(refusing.isValid());
    qputenv(
        "KORVANE_SEARCH_ENGINE_ORIGIN", QByteArrayLiteral("https://127.0.0.1:") + QByteArray::number(refusing.port()));
    TestSupport::LogCapture log;
    GAnalytics client;
    const QString line = QStringLiteral("[GAnalyticsWorker get cookie error]: ");
    QTRY_VERIFY(log.count(line) == 1);
    QTRY_VERIFY(client.findChildren<QNetworkAccessManager *>().isEmpty());
    // The one line, and nothing else; the cookie stays empty.
    QCOMPARE(log.messages().size(), 1);
    QVERIFY2(log.messages().value(0).startsWith(line), qPrintable(log.messages().value(0)));
    QCOMPARE(client.findChild<GAnalyticsWorker *>()->m_cookie, QString());
}

void TestGAnalytics::noCookieFetchWithoutASearchEngine_data()
{
    QTest::addColumn<QString>("origin");
    QTest::newRow("none named (a default build)") << QString();
    QTest::newRow("reserved .invalid host") << QStringLiteral("https://www.search.invalid");
    QTest::newRow("plain http to another host") << QStringLiteral("http://www.search.example");
}

void TestGAnalytics::noCookieFetchWithoutASearchEngine()
{
    QFETCH(QString, origin);
    qputenv("KORVANE_SEARCH_ENGINE_ORIGIN", origin.toUtf8());
    GAnalytics client;
    // No request at all: not even a manager that could make one.
    QVERIFY(client.findChildren<QNetworkAccessManager *>().isEmpty());
}

QTEST_MAIN(TestGAnalytics)
#include "TestGAnalytics.moc"
