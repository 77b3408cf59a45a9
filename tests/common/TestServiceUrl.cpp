#include "common/ServiceUrl.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QUrl>

class TestServiceUrl : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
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
};

QTEST_GUILESS_MAIN(TestServiceUrl)
#include "TestServiceUrl.moc"
