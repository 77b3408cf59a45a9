// The account service's wire format: the reply envelope, both body layouts and the redaction of account log lines.

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "config/InitSkin.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Data-driven QtTest cases: each _data slot fills the rows that the slot with the same name, minus
// the suffix, runs once per row.
class TestAccountProtocol : public QObject
{
    Q_OBJECT

public:
    // QtTest calls initMain before it creates the application object, so the test environment is
    // set up first.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void envelope_data();
    void envelope();
    void bodiesCarryTextsExactly_data();
    void bodiesCarryTextsExactly();
    void lineLayout();
    void redaction_data();
    void redaction();
    void onlyAConfiguredServiceIsAsked_data();
    void onlyAConfiguredServiceIsAsked();

private:
    // The request bodies name the edition's site, product and platform.
    std::unique_ptr<AppObjects> m_objects;
};

void TestAccountProtocol::initTestCase()
{
    // Objects are built only up to the Edition stage, and they are kept for the whole case, so
    // every row sees the same edition values.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
    QVERIFY(InitSkin());
}

void TestAccountProtocol::envelope_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("token");

    // Only the exact text "00000" in code.error counts as accepted. Rows below show that a
    // trailing blank, a letter O and a number 0 are parsed but refused.
    QTest::newRow("accepted with token") << QByteArray(R"({"code":{"error":"00000","msg":""},"data":{"token":"T"}})")
                                         << true << true << ""
                                         << "T";
    QTest::newRow("accepted without data") << QByteArray(R"({"code":{"error":"00000"}})") << true << true << ""
                                           << "";
    // The raw body holds JSON escapes. The expected msg is the decoded text, with plain quote
    // characters.
    QTest::newRow("refused with message")
        << QByteArray(R"({"code":{"error":"10001","msg":"Wrong \"pass\""}})") << true << false << "Wrong \"pass\""
        << "";
    QTest::newRow("trailing blank is refused") << QByteArray(R"({"code":{"error":"00000 "}})") << true << false << ""
                                               << "";
    QTest::newRow("letter O is refused") << QByteArray(R"({"code":{"error":"0000O"}})") << true << false << ""
                                         << "";
    QTest::newRow("numeric code is refused") << QByteArray(R"({"code":{"error":0}})") << true << false << ""
                                             << "";
    // A missing code refuses the reply, but the token is still read from data, so the token does
    // not depend on acceptance.
    QTest::newRow("missing code is refused") << QByteArray(R"({"data":{"token":"T"}})") << true << false << ""
                                             << "T";
    // Anything that is not a JSON object is not parsed, and every field stays empty.
    QTest::newRow("array is no reply") << QByteArray(R"(["00000"])") << false << false << ""
                                       << "";
    QTest::newRow("plain text is no reply") << QByteArray("<html>502</html>") << false << false << ""
                                            << "";
    QTest::newRow("empty body is no reply") << QByteArray() << false << false << ""
                                            << "";
}

void TestAccountProtocol::envelope()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, parsed);
    QFETCH(bool, accepted);
    QFETCH(QString, msg);
    QFETCH(QString, token);
    const BackendReplyJson reply = BackendReplyJson::parse(body);
    QCOMPARE(reply.parsed, parsed);
    // All four values are compared in every row, so an unparsed reply must also give an empty msg
    // and an empty token.
    QCOMPARE(reply.accepted(), accepted);
    QCOMPARE(reply.msg, msg);
    QCOMPARE(reply.token(), token);
}

void TestAccountProtocol::bodiesCarryTextsExactly_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("quote") << "pa\"ss\"word";
    QTest::newRow("backslash") << "back\\slash\\";
    // Blanks and tabs must survive untrimmed in both layouts.
    QTest::newRow("blanks only") << "      ";
    QTest::newRow("inner blanks and tab") << " a  b\tc ";
    // Built from UTF-8 bytes, so the test does not depend on the source file's encoding.
    QTest::newRow("non-ASCII") << QString::fromUtf8("p\xc3\xa4ss\xe2\x82\xac");
}

void TestAccountProtocol::bodiesCarryTextsExactly()
{
    QFETCH(QString, password);
    // Writer layout (login) and line layout (sign-up, password change) both carry the text as typed.
    const QJsonObject login = QJsonDocument::fromJson(AccountRequest::login("a@b.example", password)).object();
    QCOMPARE(login.value("password").toString(), password);
    QCOMPARE(login.value("encryption_key").toString(), BackendClientKey());
    const QJsonObject signup =
        QJsonDocument::fromJson(AccountRequest::registerUser("a@b.example", "Ann", password)).object();
    QCOMPARE(signup.value("password").toString(), password);
    const QJsonObject reset =
        QJsonDocument::fromJson(AccountRequest::resetPassword("a@b.example", password, password + "2")).object();
    QCOMPARE(reset.value("password").toString(), password);
    QCOMPARE(reset.value("new_password").toString(), password + "2");
}

void TestAccountProtocol::lineLayout()
{
    // Exact line-layout bytes: members in their given order, ", " between them, a blank before the
    // closing brace, the email's quote escaped, an empty lastname when none is given, and site,
    // product and platform taken from the loaded edition.
    QCOMPARE(AccountRequest::registerUser("a\"b@c.example", "Ann", "pw"),
        QByteArray(R"({"email": "a\"b@c.example", "username": "Ann", "lastname": "", "password": "pw", "site": 8, )"
                   R"("product": 1, "platform": 2 })"));
    QCOMPARE(AccountRequest::checkEmail("a@b.example", "store", AccountRequest::Layout::Line),
        QByteArray(R"({"email": "a@b.example", "site": 8, "action": "store" })"));
    // The writer layout: members sorted, numbers bare.
    QCOMPARE(AccountRequest::checkEmail("a@b.example", "reset", AccountRequest::Layout::Writer),
        QByteArray("{\n    \"action\": \"reset\",\n    \"email\": \"a@b.example\",\n    \"site\": 8\n}\n"));
    const QJsonObject set = QJsonDocument::fromJson(AccountRequest::setPassword("a@b.example", "pw", "T")).object();
    QCOMPARE(set.value("token").toString(), QStringLiteral("T"));
}

void TestAccountProtocol::redaction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("secret");

    // The checked secret stops before the escaped quote, so masking has to cover the value and not
    // just cut it short at the first quote.
    QTest::newRow("writer login") << QString::fromUtf8(AccountRequest::login("a@b.example", "s3cret\"x")) << "s3cret";
    QTest::newRow("client key") << QString::fromUtf8(AccountRequest::login("a@b.example", "pw")) << BackendClientKey();
    QTest::newRow("line reset") << QString::fromUtf8(AccountRequest::resetPassword("a@b.example", "old1", "new2"))
                                << "new2";
    // In this raw string the token value decodes to tok, a backslash, a quote and en-9. The last
    // part, after both escapes, must be hidden too.
    QTest::newRow("nested token") << R"({"code":{"error":"00000"},"data":{"token":"tok\\\"en-9"}})"
                                  << "en-9";
}

void TestAccountProtocol::redaction()
{
    QFETCH(QString, text);
    QFETCH(QString, secret);
    // Guards the row itself: a secret missing from the text would make the check below pass for
    // nothing.
    QVERIFY(text.contains(secret));
    const QString masked = AccountLog::redact(text);
    QVERIFY2(!masked.contains(secret), qPrintable(masked));
    QVERIFY(masked.contains(QStringLiteral("***")));
}

// The macro needs only the class declaration, so the slots defined after it still run.
QTEST_GUILESS_MAIN(TestAccountProtocol)
void TestAccountProtocol::onlyAConfiguredServiceIsAsked_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    // Hosts under the reserved .invalid name are refused, whether as a subdomain or bare, as is a
    // URL without a host.
    QTest::newRow("a default build's reserved placeholder")
        << "https://api.korvane.invalid:8086/win/v4/korvane/login" << false;
    QTest::newRow("the bare reserved name") << "https://invalid/win/v4/korvane/login" << false;
    QTest::newRow("no host") << "/win/v4/korvane/login" << false;
    // Plain http is allowed only on loopback; https is allowed on any real host.
    QTest::newRow("plain http elsewhere") << "http://api.example.test/win/v4/korvane/login" << false;
    QTest::newRow("https") << "https://api.example.test/win/v4/korvane/login" << true;
    QTest::newRow("plain http on loopback") << "http://127.0.0.1:8086/win/v4/korvane/login" << true;
}

void TestAccountProtocol::onlyAConfiguredServiceIsAsked()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(AccountRequest::isAllowed(url), allowed);
}

#include "TestAccountProtocol.moc"
