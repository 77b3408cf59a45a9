#include "app/AppObjects.h"
#include "common/SystemProxy.h"
#include "data/Config.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QThread>
#include <QtTest>

using TestSupport::HttpResponse;

Q_DECLARE_METATYPE(QList<QNetworkProxy>)

class TestSystemProxy : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void proxyTexts_data();
    void proxyTexts();
    void countryCode_data();
    void countryCode();
    void lookupFreshness_data();
    void lookupFreshness();
    void replyWithoutCountryStoresNothing();
    void failedLookupKeepsStoredValues();

private:
    void store(const QString &country, const QString &city, const QString &lastOpentime);

    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
};

void TestSystemProxy::initTestCase()
{
    m_objects = std::make_unique<AppObjects>();
    QVERIFY(m_server.start());
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    m_server.route("/json", HttpResponse::json(R"({"city":"Lyon","country":"France","ip":"192.0.2.1"})"));
}

void TestSystemProxy::proxyTexts_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("proxies");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("credentials");

    const QNetworkProxy none(QNetworkProxy::NoProxy);
    QTest::newRow("http without credentials")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, " proxy.lan ", 3128)} << true
        << "proxy.lan:3128"
        << "";
    QTest::newRow("socks5 with credentials")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::Socks5Proxy, "s.lan", 1080, " user ", " pw ")} << true
        << "socks5h://s.lan:1080"
        << "user:pw";
    QTest::newRow("user without password")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::Socks5Proxy, "s.lan", 1080, "user", "")} << true
        << "socks5h://s.lan:1080"
        << "";
    QTest::newRow("port 0") << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, "p.lan", 0)} << true
                            << "p.lan"
                            << "";
    QTest::newRow("first with a host wins") << QList<QNetworkProxy>{none,
        QNetworkProxy(QNetworkProxy::HttpProxy, "  ", 8080),
        QNetworkProxy(QNetworkProxy::HttpProxy, "one.lan", 8080),
        QNetworkProxy(QNetworkProxy::HttpProxy, "two.lan", 8081)}
                                            << true << "one.lan:8080"
                                            << "";
    QTest::newRow("direct only") << QList<QNetworkProxy>{none} << false << ""
                                 << "";
    QTest::newRow("nothing") << QList<QNetworkProxy>() << false << ""
                             << "";
}

void TestSystemProxy::proxyTexts()
{
    QFETCH(QList<QNetworkProxy>, proxies);
    QFETCH(bool, found);
    QFETCH(QString, server);
    QFETCH(QString, credentials);
    QString outServer = QStringLiteral("stale");
    QString outCredentials = QStringLiteral("stale");
    QCOMPARE(proxy_server_texts(proxies, outServer, outCredentials), found);
    QCOMPARE(outServer, server);
    QCOMPARE(outCredentials, credentials);
}

void TestSystemProxy::countryCode_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("de_DE") << "de_DE"
                           << "de";
    QTest::newRow("en_US") << "en_US"
                           << "us";
    QTest::newRow("C") << "C"
                       << "c";
}

void TestSystemProxy::countryCode()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(country_code_of(locale), code);
}

void TestSystemProxy::store(const QString &country, const QString &city, const QString &lastOpentime)
{
    Config::Instance()->setCountry(country);
    Config::Instance()->setCity(city);
    Config::Instance()->setLastOpentime(lastOpentime);
}

void TestSystemProxy::lookupFreshness_data()
{
    QTest::addColumn<QString>("storedCountry");
    QTest::addColumn<int>("ageHours");
    QTest::addColumn<bool>("asks");
    QTest::newRow("23 hours old") << "Spain" << 23 << false;
    QTest::newRow("24 hours old") << "Spain" << 24 << true;
    QTest::newRow("never looked up") << "Spain" << -1 << true;
    QTest::newRow("no country") << "" << 1 << true;
}

void TestSystemProxy::lookupFreshness()
{
    QFETCH(QString, storedCountry);
    QFETCH(int, ageHours);
    QFETCH(bool, asks);
    const QString last = ageHours < 0
        ? QString()
        : QDateTime::currentDateTime().addSecs(-ageHours * 3600).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    store(storedCountry, QStringLiteral("Madrid"), last);
    const int before = m_server.requestCount(QStringLiteral("/json"));

    QString city;
    QString country;
    geCityInfo(city, country);
    QCOMPARE(m_server.requestCount(QStringLiteral("/json")) - before, asks ? 1 : 0);
    QCOMPARE(country, asks ? QStringLiteral("France") : storedCountry);
    QCOMPARE(city, asks ? QStringLiteral("Lyon") : QStringLiteral("Madrid"));
    if (asks) {
        QCOMPARE(Config::Instance()->getCountry(), QStringLiteral("France"));
        QCOMPARE(Config::Instance()->getCity(), QStringLiteral("Lyon"));
        const QDateTime stored =
            QDateTime::fromString(Config::Instance()->getLastOpentime(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(qAbs(stored.secsTo(QDateTime::currentDateTime())) < 60);
    }
}

void TestSystemProxy::replyWithoutCountryStoresNothing()
{
    TestSupport::HttpTestServer other;
    QVERIFY(other.start());
    other.route("/json", HttpResponse::json(R"({"city":"Nowhere"})"));
    qputenv("KORVANE_GEOLOCATION_ORIGIN", other.url().toString(QUrl::StripTrailingSlash).toUtf8());
    store(QString(), QStringLiteral("Madrid"), QString());

    QString city;
    QString country;
    geCityInfo(city, country);
    QCOMPARE(city, QStringLiteral("Nowhere"));
    QCOMPARE(country, QString());
    QCOMPARE(Config::Instance()->getCity(), QStringLiteral("Madrid"));
    QCOMPARE(Config::Instance()->getLastOpentime(), QString());
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
}

void TestSystemProxy::failedLookupKeepsStoredValues()
{
    // A service that never answers: the lookup gives up at its time limit and keeps what was stored.
    TestSupport::HttpTestServer stalled;
    QVERIFY(stalled.start());
    TestSupport::HttpResponse never;
    never.neverReply = true;
    stalled.route("/json", never);
    qputenv("KORVANE_GEOLOCATION_ORIGIN", stalled.url().toString(QUrl::StripTrailingSlash).toUtf8());
    set_city_lookup_timeout_ms(300);
    store(QStringLiteral("Spain"), QStringLiteral("Madrid"), QString());

    QString city;
    QString country;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Network error:")));
    geCityInfo(city, country);
    QCOMPARE(country, QStringLiteral("Spain"));
    QCOMPARE(city, QStringLiteral("Madrid"));
    QCOMPARE(Config::Instance()->getLastOpentime(), QString());
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
}

QTEST_GUILESS_MAIN(TestSystemProxy)
#include "TestSystemProxy.moc"
