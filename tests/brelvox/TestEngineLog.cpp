// What the engine writes into the log of an address or an outside message: nothing that can carry a token, a
// password or search words.

#include "core/EngineLog.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestEngineLog : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void loggableUrl_data();
    void loggableUrl();
    void loggableText_data();
    void loggableText();
};

// Each row pairs an input with what may reach the log: query, fragment and user name with password
// are cut off, while scheme, host, port and path stay; of two addresses joined by a semicolon only
// the first is kept.
void TestEngineLog::loggableUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("logged");
    QTest::newRow("query and fragment") << "https://v.example/watch?v=1&token=secret#t=3"
                                        << "https://v.example/watch";
    QTest::newRow("user and password") << "https://me:pw@v.example:8443/a/b"
                                       << "https://v.example:8443/a/b";
    QTest::newRow("plain") << "http://127.0.0.1:8080/file.mp4"
                           << "http://127.0.0.1:8080/file.mp4";
    QTest::newRow("two streams") << "https://a.example/v.mp4?sig=1;https://a.example/a.m4a?sig=2"
                                 << "https://a.example/v.mp4";
    // Text without a scheme yields an empty string, so search words never reach the log.
    QTest::newRow("not an address") << "ytsearch5:my search words"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

// Both overloads, QString and std::string, must give the same result for every row.
void TestEngineLog::loggableUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, logged);
    QCOMPARE(brelvox::loggableUrl(url), logged);
    QCOMPARE(brelvox::loggableUrl(url.toStdString()), logged);
}

// Addresses inside free text are cut back the same way, while the words around them stay as they
// are.
void TestEngineLog::loggableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::newRow("plain message") << "Could not resolve host: media.example"
                                   << "Could not resolve host: media.example";
    QTest::newRow("address with a token")
        << "ERROR: HTTP Error 403 for https://u:p@cdn.example/v/1.mp4?token=abc, giving up"
        << "ERROR: HTTP Error 403 for https://cdn.example/v/1.mp4, giving up";
    QTest::newRow("two addresses") << "from http://a.example/x?k=1 to 'https://b.example/y#frag'"
                                   << "from http://a.example/x to 'https://b.example/y'";
    QTest::newRow("empty") << ""
                           << "";
}

void TestEngineLog::loggableText()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(brelvox::loggableText(text), logged);
}

QTEST_GUILESS_MAIN(TestEngineLog)
#include "TestEngineLog.moc"
