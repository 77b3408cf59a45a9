// The companion client never has a link: sending is a silent no-op. What it would make of a read is checked on the
// splitting alone.

#include "services/IPCClient.h"
#include "support/LogCapture.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

class TestIPCClient : public QObject
{
    Q_OBJECT

public:
    // initMain runs before QTEST_MAIN constructs the application object, so the test environment
    // is prepared before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sendingWithoutALinkDoesNothing();
    void splitReceived_data();
    void splitReceived();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestIPCClient::initTestCase()
{
    // The app objects are built once for the whole case and kept until cleanupTestCase.
    m_objects = TestSupport::makeAppObjects();
}

void TestIPCClient::cleanupTestCase()
{
    m_objects.reset();
}

void TestIPCClient::sendingWithoutALinkDoesNothing()
{
    // Debug output for app.services is switched on, so a log count of zero below means nothing was
    // logged even at debug level, not that debug lines were filtered out.
    QLoggingCategory::setFilterRules(QStringLiteral("app.services.debug=true"));
    TestSupport::LogCapture log;
    IPCClient *client = IPCClient::instance();
    QSignalSpy received(client, &IPCClient::sDataReceived);
    // No link is made here, so both sendData overloads (a JSON object and a raw string) must stay
    // silent: no log line and no sDataReceived.
    client->connectToServer(QStringLiteral("companion"));
    client->sendData(QJsonObject{{QStringLiteral("type"), QStringLiteral("video_converter")},
        {QStringLiteral("filePath"), QStringLiteral("/home/u/Music/a.mp3")}});
    client->sendData(QStringLiteral("{}"));
    QCOMPARE(log.messages().size(), 0);
    QCOMPARE(received.size(), 0);
}

void TestIPCClient::splitReceived_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QStringList>("messages");
    // Objects are split at the newline between them, and every blank is dropped, even inside
    // string values, so "video trimmer" comes back as "videotrimmer"; an empty read still yields
    // one "{}".
    QTest::newRow("one object") << R"({"type":"showParsePage"})" << QStringList{R"({"type":"showParsePage"})"};
    QTest::newRow("two back to back") << "{\"a\":1}\n{\"b\":2}" << QStringList{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("blanks removed, inside strings too")
        << R"({ "type" : "video trimmer" })" << QStringList{R"({"type":"videotrimmer"})"};
    QTest::newRow("empty read") << "" << QStringList{"{}"};
}

void TestIPCClient::splitReceived()
{
    QFETCH(QString, read);
    QFETCH(QStringList, messages);
    // splitReceived is static, so the splitting is checked without any connection.
    QCOMPARE(IPCClient::splitReceived(read), messages);
}

QTEST_MAIN(TestIPCClient)
#include "TestIPCClient.moc"
