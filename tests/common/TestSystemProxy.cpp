/*
 * Tests two functions of the system proxy code. One turns a list of proxies into a server text and
 * a credentials text; the other takes a country code from a locale name. Both are table-driven,
 * and the proxy rows are carried as QList<QNetworkProxy> columns.
 */
#include "app/AppObjects.h"
#include "common/SystemProxy.h"
#include "data/Config.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QThread>
#include <QtTest>

using TestSupport::HttpResponse;

// A QTest data column of this list type needs a declared metatype before QFETCH can read it.
Q_DECLARE_METATYPE(QList<QNetworkProxy>)

class TestSystemProxy : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void proxyTexts_data();
    void proxyTexts();
    void countryCode_data();
    void countryCode();
};

void TestSystemProxy::proxyTexts_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("proxies");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("credentials");

    const QNetworkProxy none(QNetworkProxy::NoProxy);
    // The host is trimmed, and an HTTP proxy gives host:port without a scheme.
    QTest::newRow("http without credentials")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, " proxy.lan ", 3128)} << true
        << "proxy.lan:3128"
        << "";
    // A SOCKS5 proxy gets the socks5h scheme; user and password are trimmed and joined as user:pw.
    QTest::newRow("socks5 with credentials")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::Socks5Proxy, "s.lan", 1080, " user ", " pw ")} << true
        << "socks5h://s.lan:1080"
        << "user:pw";
    // A user without a password gives no credentials at all.
    QTest::newRow("user without password")
        << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::Socks5Proxy, "s.lan", 1080, "user", "")} << true
        << "socks5h://s.lan:1080"
        << "";
    // Port 0 leaves the port off.
    QTest::newRow("port 0") << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, "p.lan", 0)} << true
                            << "p.lan"
                            << "";
    // NoProxy and a blank host are passed over; the first proxy with a host is used and later ones
    // are ignored.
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
    // Both outputs start out filled, so the rows prove they are cleared, not left stale, when
    // nothing is found.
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

// The code is the lower-cased part after the underscore, or the whole name when there is none, so
// "C" gives "c".
void TestSystemProxy::countryCode()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(country_code_of(locale), code);
}

QTEST_GUILESS_MAIN(TestSystemProxy)
#include "TestSystemProxy.moc"
