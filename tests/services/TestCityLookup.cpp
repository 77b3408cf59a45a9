// The user's city and country: asked of the geolocation service when the stored ones are missing or a day old, kept
// when the service fails.

#include "app/AppObjects.h"
#include "data/Config.h"
#include "services/CityLookup.h"
#include "support/HttpTestServer.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using TestSupport::HttpResponse;

// Each test stores country, city and the last lookup time in Config, then runs one lookup against
// a loopback geolocation service.
class TestCityLookup : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void lookupFreshness_data();
    void lookupFreshness();
    void replyWithoutCountryStoresNothing();
    void failedLookupKeepsStoredValues();
    void refusedServiceIsNotAsked_data();
    void refusedServiceIsNotAsked();

private:
    void store(const QString &country, const QString &city, const QString &lastOpentime);
    // Runs one lookup and waits for its answer.
    static void lookUp(QString &city, QString &country);

    // Answers every lookup with Lyon and France unless a test points the origin elsewhere.
    TestSupport::HttpTestServer m_server;
    std::unique_ptr<AppObjects> m_objects;
};

void TestCityLookup::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(m_server.start());
    // The origin variable is set before any lookup; tests that change it set it back to this
    // server at their end.
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    m_server.route("/json", HttpResponse::json(R"({"city":"Lyon","country":"France","ip":"192.0.2.1"})"));
}

void TestCityLookup::store(const QString &country, const QString &city, const QString &lastOpentime)
{
    Config::Instance()->setCountry(country);
    Config::Instance()->setCity(city);
    Config::Instance()->setLastOpentime(lastOpentime);
}

// The callback sets `answered`, and QTRY_VERIFY runs the event loop until it does, failing after
// ten seconds.
void TestCityLookup::lookUp(QString &city, QString &country)
{
    QObject context;
    bool answered = false;
    geCityInfo(&context, [&](const QString &foundCity, const QString &foundCountry) {
        city = foundCity;
        country = foundCountry;
        answered = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
}

void TestCityLookup::lookupFreshness_data()
{
    QTest::addColumn<QString>("storedCountry");
    QTest::addColumn<int>("ageHours");
    QTest::addColumn<bool>("asks");
    // The rows fix the freshness edge: 23 hours old keeps the stored values, 24 hours asks, an
    // empty time asks, and an empty country asks even when the time is fresh.
    QTest::newRow("23 hours old") << "Spain" << 23 << false;
    QTest::newRow("24 hours old") << "Spain" << 24 << true;
    QTest::newRow("never looked up") << "Spain" << -1 << true;
    QTest::newRow("no country") << "" << 1 << true;
}

void TestCityLookup::lookupFreshness()
{
    QFETCH(QString, storedCountry);
    QFETCH(int, ageHours);
    QFETCH(bool, asks);
    // An age of -1 stores an empty time; otherwise the time is written in the same format the
    // stored value is later parsed with.
    const QString last = ageHours < 0
        ? QString()
        : QDateTime::currentDateTime().addSecs(-ageHours * 3600).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    store(storedCountry, QStringLiteral("Madrid"), last);
    const int before = m_server.requestCount(QStringLiteral("/json"));

    QString city;
    QString country;
    lookUp(city, country);
    // A lookup that asks sends exactly one request; one that does not ask sends none.
    QCOMPARE(m_server.requestCount(QStringLiteral("/json")) - before, asks ? 1 : 0);
    QCOMPARE(country, asks ? QStringLiteral("France") : storedCountry);
    QCOMPARE(city, asks ? QStringLiteral("Lyon") : QStringLiteral("Madrid"));
    if (asks) {
        QCOMPARE(Config::Instance()->getCountry(), QStringLiteral("France"));
        QCOMPARE(Config::Instance()->getCity(), QStringLiteral("Lyon"));
        const QDateTime stored =
            QDateTime::fromString(Config::Instance()->getLastOpentime(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The stored time must be close to now, showing a successful lookup records when it ran.
        QVERIFY(qAbs(stored.secsTo(QDateTime::currentDateTime())) < 60);
    }
}

void TestCityLookup::replyWithoutCountryStoresNothing()
{
    TestSupport::HttpTestServer other;
    QVERIFY(other.start());
    other.route("/json", HttpResponse::json(R"({"city":"Nowhere"})"));
    qputenv("KORVANE_GEOLOCATION_ORIGIN", other.url().toString(QUrl::StripTrailingSlash).toUtf8());
    store(QString(), QStringLiteral("Madrid"), QString());

    QString city;
    QString country;
    lookUp(city, country);
    // The reply's city is passed to the caller, but without a country neither the stored city nor
    // the time changes.
    QCOMPARE(city, QStringLiteral("Nowhere"));
    QCOMPARE(country, QString());
    QCOMPARE(Config::Instance()->getCity(), QStringLiteral("Madrid"));
    QCOMPARE(Config::Instance()->getLastOpentime(), QString());
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
}

void TestCityLookup::failedLookupKeepsStoredValues()
{
    // A service that never answers: the lookup gives up at its time limit and keeps what was stored.
    TestSupport::HttpTestServer stalled;
    QVERIFY(stalled.start());
    TestSupport::HttpResponse never;
    never.neverReply = true;
    stalled.route("/json", never);
    qputenv("KORVANE_GEOLOCATION_ORIGIN", stalled.url().toString(QUrl::StripTrailingSlash).toUtf8());
    // A 300 ms limit makes the lookup give up well inside lookUp's ten-second wait.
    set_city_lookup_timeout_ms(300);
    store(QStringLiteral("Spain"), QStringLiteral("Madrid"), QString());

    QString city;
    QString country;
    // The failed request is expected to log one debug line beginning "Network error:".
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Network error:")));
    lookUp(city, country);
    QCOMPARE(country, QStringLiteral("Spain"));
    QCOMPARE(city, QStringLiteral("Madrid"));
    QCOMPARE(Config::Instance()->getLastOpentime(), QString());
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
}

void TestCityLookup::refusedServiceIsNotAsked_data()
{
    QTest::addColumn<QString>("origin");
    QTest::newRow("none configured") << "https://geo.korvane.invalid";
    QTest::newRow("plain http to another host") << "http://192.0.2.1";
    QTest::newRow("another scheme") << "ftp://127.0.0.1";
}

void TestCityLookup::refusedServiceIsNotAsked()
{
    // The location is asked only of a service address the program may send to; otherwise the stored values stand,
    // given at once, with no request (not even a name lookup of a host that cannot exist).
    QFETCH(QString, origin);
    qputenv("KORVANE_GEOLOCATION_ORIGIN", origin.toUtf8());
    // With a one-minute limit, an answer given at once cannot come from a timeout.
    set_city_lookup_timeout_ms(60000);
    store(QStringLiteral("Spain"), QStringLiteral("Madrid"), QString());

    QObject context;
    bool answered = false;
    QString city;
    QString country;
    geCityInfo(&context, [&](const QString &foundCity, const QString &foundCountry) {
        city = foundCity;
        country = foundCountry;
        answered = true;
    });
    // The answer came during the call itself, before any event loop ran.
    QVERIFY(answered);
    QCOMPARE(country, QStringLiteral("Spain"));
    QCOMPARE(city, QStringLiteral("Madrid"));
    // No objects were created under the context, so nothing was set up to make a request.
    QVERIFY(context.findChildren<QObject *>().isEmpty());
    QCOMPARE(Config::Instance()->getLastOpentime(), QString());
    qputenv("KORVANE_GEOLOCATION_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
}

QTEST_GUILESS_MAIN(TestCityLookup)
#include "TestCityLookup.moc"
