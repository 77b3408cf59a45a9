// Addresses as they reach the log: nothing that can carry a token, a password or search words.

#include "common/CommonLog.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QUrl>

class TestCommonLog : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void loggableUrl_data();
    void loggableUrl();
};

void TestCommonLog::loggableUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("logged");
    QTest::newRow("query and fragment") << "https://v.example/watch?v=1&token=secret#t=3"
                                        << "https://v.example/watch";
    QTest::newRow("user and password") << "https://me:pw@v.example:8443/a/b"
                                       << "https://v.example:8443/a/b";
    QTest::newRow("socks proxy with credentials") << "socks5h://user:pass@proxy.lan:1080"
                                                  << "socks5h://proxy.lan:1080";
    QTest::newRow("plain") << "http://127.0.0.1:8080/file.mp4"
                           << "http://127.0.0.1:8080/file.mp4";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCommonLog::loggableUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, logged);
    QCOMPARE(loggable_url(url), logged);
    QCOMPARE(loggable_url(QUrl(url)), logged);
}

QTEST_GUILESS_MAIN(TestCommonLog)
#include "TestCommonLog.moc"
