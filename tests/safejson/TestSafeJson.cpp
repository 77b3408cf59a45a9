// JSON from outside: text that would make Qt's reader leak is refused, everything else reads as Qt reads it.

#include "common/JsonHelpers.h"
#include "safejson/SafeJson.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <QTest>

class TestSafeJson : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void read_data();
    void read();
};

void TestSafeJson::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("refusedAt"); // offset of the repeated key, -1 when the text is read as Qt reads it

    // Each expected offset is where the second key's opening quote sits: in {"a":[1],"a":2} the
    // brace, "a", the colon, [1] and the comma fill offsets 0 to 8, so the repeat starts at 9. The
    // first three rows put the array or object first, second, or on both sides of the repeat.
    QTest::newRow("array, then a number") << QByteArray(R"({"a":[1],"a":2})") << 9;
    QTest::newRow("object, then a string") << QByteArray(R"({"a":{"b":1},"a":"x"})") << 13;
    QTest::newRow("number, then an array") << QByteArray(R"({"a":2, "a":[1]})") << 8;
    // The escaped key reads as the same "a" once decoded, so it counts as a repeat at offset 9
    // just like a plain one.
    QTest::newRow("escaped repeat of a key") << QByteArray(R"({"a":[1],"\u0061":2})") << 9;
    QTest::newRow("repeat in a nested object") << QByteArray(R"([1,{"x":{"k":{},"k":0}}])") << 16;
    QTest::newRow("repeat inside a broken text") << QByteArray(R"({"a":[1],"a":2,"b":)") << 9;

    // Repeats whose values are both plain numbers, keys in different objects or depths, key-like
    // text inside a string, and texts Qt rejects by itself are all left to Qt's reader.
    QTest::newRow("numbers repeated") << QByteArray(R"({"a":1,"a":2})") << -1;
    QTest::newRow("same key in sibling objects") << QByteArray(R"([{"a":[1]},{"a":[2]}])") << -1;
    QTest::newRow("same key at two depths") << QByteArray(R"({"a":{"a":[1]}})") << -1;
    QTest::newRow("key text inside a string value") << QByteArray(R"({"a":"\"a\":[1],","b":[2]})") << -1;
    QTest::newRow("keys that differ after an escape") << QByteArray(R"({"a\n":[1],"a\t":[2]})") << -1;
    QTest::newRow("not json") << QByteArray("<html>{\"a\":") << -1;
    QTest::newRow("unterminated string") << QByteArray(R"({"a":[1],"a)") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestSafeJson::read()
{
    QFETCH(QByteArray, text);
    QFETCH(int, refusedAt);
    // The scanner alone must find the same offset as the reader, or -1 for texts it leaves alone.
    QCOMPARE(safejson::findLeakingDuplicateKey(text), refusedAt);

    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(text, &error);
    // A refused text gives a null document and reports IllegalValue at the offset of the repeated
    // key.
    if (refusedAt >= 0) {
        QVERIFY(document.isNull());
        QCOMPARE(error.error, QJsonParseError::IllegalValue);
        QCOMPARE(error.offset, refusedAt);
        // The application's own helpers refuse it too.
        QCOMPARE(parse_json(QString::fromUtf8(text), nullptr), -1);
        QVERIFY(cjson::string_to_json(QString::fromUtf8(text)).isEmpty());
    } else {
        // Any other text must give exactly Qt's document and the same error kind. The offsets are
        // not compared in this case.
        QJsonParseError qtError;
        QCOMPARE(document, QJsonDocument::fromJson(text, &qtError));
        QCOMPARE(error.error, qtError.error);
    }
}

// The JSON checks need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSafeJson)
#include "TestSafeJson.moc"
