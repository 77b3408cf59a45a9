// Script arguments: whatever a value holds, the page reads back exactly that value and nothing runs.

#include "support/TestEnvironment.h"
#include "web/JsArgument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// String values are checked by properties of the literal (quoted, escaped, reading back as the
// same text); other JSON values are checked against exact literal text.
class TestJsArgument : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void stringsReadBackAsText_data();
    void stringsReadBackAsText();
    void otherValues_data();
    void otherValues();
    void callJoinsLiterals();
};

// The rows cover text that could end a string literal, close a script element, break a line of
// script source, or look like formatting placeholders.
void TestJsArgument::stringsReadBackAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("hello");
    // A null QString must still give a quoted literal, one that reads back as empty text.
    QTest::newRow("empty") << QString();
    QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"'); alert(1); ('");
    QTest::newRow("backslashes") << QStringLiteral("C:\\Users\\x\\ \\\" \\u0041");
    QTest::newRow("script end tag") << QStringLiteral("</script><script>alert(1)</script>");
    QTest::newRow("html comment") << QStringLiteral("<!-- --> &amp; <b>");
    QTest::newRow("line separators") << QStringLiteral("a\u2028b\u2029c\nd\re\tf");
    QTest::newRow("control characters") << QString::fromUtf16(u"\u0001\u001f\u007f");
    QTest::newRow("placeholders") << QStringLiteral("%1 %2 %L1 ${x} `y`");
    QTest::newRow("non latin") << QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb5");
}

void TestJsArgument::stringsReadBackAsText()
{
    QFETCH(QString, text);
    const QString literal = JsArgument::literal(text);

    // Only the first and last characters may be bare quotes.
    QVERIFY(literal.startsWith(QLatin1Char('"')) && literal.endsWith(QLatin1Char('"')));
    // None of these may appear raw: angle brackets and ampersand could change an enclosing HTML or
    // script element, and the two separators and newline end a line of script source.
    for (const QChar c : {QChar('<'), QChar('>'), QChar('&'), QChar(0x2028), QChar(0x2029), QChar('\n')}) {
        QVERIFY2(!literal.contains(c), qPrintable(literal));
    }
    // The literal's body has no quote that is not escaped.
    const QString body = literal.mid(1, literal.size() - 2);
    for (int i = 0; i < body.size(); ++i) {
        if (body.at(i) == QLatin1Char('\\')) {
            // Skips the character after each backslash, so an escaped quote like \" is passed over
            // and never counted as a bare one.
            ++i;
        } else {
            QVERIFY2(body.at(i) != QLatin1Char('"'), qPrintable(literal));
        }
    }
    // Wrapping the literal in brackets turns it into a JSON array, so a standard JSON parser
    // checks that it decodes to exactly the original text, escapes included.
    const QJsonDocument back = QJsonDocument::fromJson((QLatin1Char('[') + literal + QLatin1Char(']')).toUtf8());
    QVERIFY(back.isArray());
    QCOMPARE(back.array().at(0).toString(), text);
}

void TestJsArgument::otherValues_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("literal");
    QTest::newRow("int") << QJsonValue(1080) << QStringLiteral("1080");
    QTest::newRow("negative") << QJsonValue(-1) << QStringLiteral("-1");
    QTest::newRow("true") << QJsonValue(true) << QStringLiteral("true");
    QTest::newRow("null") << QJsonValue() << QStringLiteral("null");
    QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("name"), QStringLiteral("</script>")}})
                            << QStringLiteral("{\"name\":\"\\u003c/script\\u003e\"}");
    QTest::newRow("array") << QJsonValue(QJsonArray{1, QStringLiteral("a&b")}) << QStringLiteral("[1,\"a\\u0026b\"]");
}

void TestJsArgument::otherValues()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, literal);
    QCOMPARE(JsArgument::literal(value), literal);
}

void TestJsArgument::callJoinsLiterals()
{
    // Arguments are joined with a comma and a space, and the call ends with a semicolon; the %2 in
    // the string comes out unchanged.
    QCOMPARE(JsArgument::call(QStringLiteral("window.changeLocation"), {QStringLiteral("/x/%2"), 3}),
        QStringLiteral("window.changeLocation(\"/x/%2\", 3);"));
    // An empty argument list still gives empty parentheses.
    QCOMPARE(JsArgument::call(QStringLiteral("window.userReload"), {}), QStringLiteral("window.userReload();"));
}

QTEST_MAIN(TestJsArgument)
#include "TestJsArgument.moc"
