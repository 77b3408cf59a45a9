#include "common/JsonHelpers.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QtTest>

class TestJsonHelpers : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void parseJson_data();
    void parseJson();
    void parseJsonArray_data();
    void parseJsonArray();
    void readersGiveEmptyValues_data();
    void readersGiveEmptyValues();
    void writtenForms();
    void formatOutput();
    void base64RoundTrip_data();
    void base64RoundTrip();
    void base64SkipsStrayCharacters();
};

static const QJsonObject prefilled{{QStringLiteral("keep"), 1}};

void TestJsonHelpers::parseJson_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QJsonObject>("object");

    const QJsonObject one{{QStringLiteral("a"), 1}};
    QTest::newRow("object") << QStringLiteral("{\"a\":1}") << 0 << one;
    QTest::newRow("empty object") << QStringLiteral("{}") << 0 << QJsonObject();
    QTest::newRow("array keeps prefill") << QStringLiteral("[1,2]") << -1 << prefilled;
    QTest::newRow("not json") << QStringLiteral("{a:1") << -1 << prefilled;
    QTest::newRow("empty text") << QString() << -1 << prefilled;
    QTest::newRow("cut at NUL") << QStringLiteral("{\"a\":1}") + QChar(0) + QStringLiteral("garbage") << 0 << one;
    QTest::newRow("NUL inside breaks it")
        << QStringLiteral("{\"a\":") + QChar(0) + QStringLiteral("1}") << -1 << prefilled;
    QTest::newRow("non-ascii") << QStringLiteral("{\"t\":\"caf\u00e9 \u4e2d\"}") << 0
                               << QJsonObject{{QStringLiteral("t"), QStringLiteral("caf\u00e9 \u4e2d")}};
}

void TestJsonHelpers::parseJson()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QJsonObject, object);
    QJsonObject out = prefilled;
    QCOMPARE(parse_json(text, &out), result);
    QCOMPARE(out, object);
}

void TestJsonHelpers::parseJsonArray_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QJsonArray>("array");

    const QJsonArray prefill{QStringLiteral("keep")};
    QTest::newRow("array") << QStringLiteral("[1,2]") << 0 << QJsonArray{1, 2};
    QTest::newRow("object keeps prefill") << QStringLiteral("{\"a\":1}") << -1 << prefill;
    QTest::newRow("broken") << QStringLiteral("[1,") << -1 << prefill;
}

void TestJsonHelpers::parseJsonArray()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QJsonArray, array);
    QJsonArray out{QStringLiteral("keep")};
    QCOMPARE(parse_json_array(text, &out), result);
    QCOMPARE(out, array);
}

void TestJsonHelpers::readersGiveEmptyValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not json") << QStringLiteral("hello");
    QTest::newRow("truncated") << QStringLiteral("{\"a\":[");
    QTest::newRow("scalar") << QStringLiteral("42");
}

void TestJsonHelpers::readersGiveEmptyValues()
{
    QFETCH(QString, text);
    QVERIFY(cjson::string_to_json(text).isEmpty());
    QVERIFY(cjson::string_to_arry(text).isEmpty());
    // Each reader gives an empty value for the other kind.
    QVERIFY(cjson::string_to_json(QStringLiteral("[1]")).isEmpty());
    QVERIFY(cjson::string_to_arry(QStringLiteral("{\"a\":1}")).isEmpty());
    QCOMPARE(cjson::string_to_json(QStringLiteral("{\"a\":1}")).value(QStringLiteral("a")).toInt(), 1);
}

void TestJsonHelpers::writtenForms()
{
    const QJsonObject object{{QStringLiteral("a"), 1}};
    QCOMPARE(cjson::json_to_string(object), QStringLiteral("{\n    \"a\": 1\n}\n"));
    QVERIFY(cjson::json_to_string(QJsonObject()).endsWith(QLatin1Char('\n')));
    QCOMPARE(cjson::arry_to_string(QJsonArray{1, QStringLiteral("x y"), QJsonObject{{QStringLiteral("k"), true}}}),
        QStringLiteral("[1,\"x y\",{\"k\":true}]"));
}

void TestJsonHelpers::formatOutput()
{
    QCOMPARE(cjson::json_format_output(QString()), QString());
    QCOMPARE(cjson::json_format_output(QStringLiteral("{}")), QString());
    QCOMPARE(cjson::json_format_output(QStringLiteral("[1]")), QString());
    QCOMPARE(cjson::json_format_output(QStringLiteral("{\"a\":1}")), QStringLiteral("{\n    \"a\": 1\n}\n"));
    // The object overload writes an empty object rather than returning nothing.
    QCOMPARE(cjson::json_format_output(QJsonObject()), QStringLiteral("{\n}\n"));
}

void TestJsonHelpers::base64RoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QStringLiteral("hello world");
    QTest::newRow("non-ascii") << QStringLiteral("\u00e9t\u00e9 \u4e2d\u6587 \U0001F600");
    QTest::newRow("json") << QStringLiteral("{\"k\":\"v\"}");
}

void TestJsonHelpers::base64RoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(cjson::base64_to_qstring(cjson::qstring_to_base64(text)), text);
}

void TestJsonHelpers::base64SkipsStrayCharacters()
{
    QCOMPARE(cjson::qstring_to_base64(QStringLiteral("ab")), QStringLiteral("YWI="));
    QCOMPARE(cjson::base64_to_qstring(QStringLiteral("aGVs\nbG8g d2\r\n9ybGQ=")), QStringLiteral("hello world"));
}

QTEST_GUILESS_MAIN(TestJsonHelpers)
#include "TestJsonHelpers.moc"
