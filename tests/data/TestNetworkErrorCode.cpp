/*
 * Checks the NetworkErrorCode singleton, which turns integer codes into upper-case message texts,
 * and checks that those texts pass through Qt's translation lookup. initTestCase builds the
 * application objects at the Edition stage before any test slot runs, and cleanupTestCase releases
 * them. The data-driven test lists codes with their exact texts, plus unlisted codes that fall
 * back to "UNKNOWN". A translator installed on the application changes the returned texts until it
 * is removed again.
 */
#include "data/NetworkErrorCode.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace
{

// Stands in for a compiled translation file: answers in German for the one context and text it knows.
class GermanTranslator : public QTranslator
{
public:
    // Any other context or text gets a null string, which Qt's lookup treats as untranslated, so
    // the source text is used.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "NetworkErrorCode") != 0) {
            return QString();
        }
        if (qstrcmp(sourceText, "HTTP ACCESS FORBIDDEN") == 0) {
            return QStringLiteral("HTTP-ZUGRIFF VERWEIGERT");
        }
        if (qstrcmp(sourceText, "UNKNOWN") == 0) {
            return QStringLiteral("UNBEKANNT");
        }
        return QString();
    }
    // Reports itself as holding translations even though no file is loaded.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestNetworkErrorCode : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // Drops the application objects built in initTestCase after the last test.
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    // Repeated calls to Instance must return the same pointer.
    void singleInstance()
    {
        NetworkErrorCode *first = NetworkErrorCode::Instance();
        QVERIFY(first);
        QCOMPARE(NetworkErrorCode::Instance(), first);
    }

    // The listed codes cover transfer codes 1 to 96 and 98, codes in the 3000s, and HTTP statuses
    // 403 to 503. The unlisted rows probe zero, a negative value, the gaps 97 and 99, HTTP
    // statuses absent from the table, 3005 and a large value.
    void codeMessage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("first transfer code") << 1 << "UNSUPPORTED PROTOCOL";
        QTest::newRow("http returned error") << 22 << "HTTP RETURNED ERROR";
        QTest::newRow("socket not ready") << 81 << "SOCKET NOT READY";
        // Expected texts are compared character for character, spelling included.
        QTest::newRow("misspelt stream error") << 92 << "HTTP2 STREAM ERROY";
        QTest::newRow("last transfer code") << 96 << "QUIC CONNECT ERROR";
        QTest::newRow("open file") << 98 << "OPEN FILE ERROR";
        QTest::newRow("misspelt internal") << 3006 << "INTENEL ERROR";
        QTest::newRow("parse url") << 3008 << "PARSE URL ERROR";
        QTest::newRow("refused: this machine from elsewhere")
            << 3009 << "THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE";
        QTest::newRow("forbidden") << 403 << "HTTP ACCESS FORBIDDEN";
        QTest::newRow("last http") << 503 << "HTTP CANNOT GET SERVICE";
        // addRow builds each row name from the code with %d.
        for (int code : {0, -1, 97, 99, 200, 206, 402, 408, 504, 3005, 10002}) {
            QTest::addRow("unlisted %d", code) << code << "UNKNOWN";
        }
    }

    void codeMessage()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(NetworkErrorCode::Instance()->codeMessage(code), text);
    }

    void followsInterfaceLanguage()
    {
        GermanTranslator german;
        QVERIFY(QCoreApplication::installTranslator(&german));
        QCOMPARE(NetworkErrorCode::Instance()->codeMessage(403), QStringLiteral("HTTP-ZUGRIFF VERWEIGERT"));
        // 504 is unlisted, so codeMessage yields "UNKNOWN", which the translator turns into
        // "UNBEKANNT".
        QCOMPARE(NetworkErrorCode::Instance()->codeMessage(504), QStringLiteral("UNBEKANNT"));
        // A text the translation lacks falls back to its source text.
        QCOMPARE(NetworkErrorCode::Instance()->codeMessage(404), QStringLiteral("HTTP FILE NOT FOUND"));
        QCoreApplication::removeTranslator(&german);
        // With the translator removed, the same code gives its source text again.
        QCOMPARE(NetworkErrorCode::Instance()->codeMessage(403), QStringLiteral("HTTP ACCESS FORBIDDEN"));
    }

private:
    std::unique_ptr<AppObjects> m_objects;
};

QTEST_GUILESS_MAIN(TestNetworkErrorCode)
#include "TestNetworkErrorCode.moc"
