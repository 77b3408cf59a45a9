// The issue-report form against a loopback HTTPS feedback service (test authority trusted, verification on): the
// report text, the posted form, the e-mail check, Submit's states, and every way a post can end, each leaving the
// form usable again.

#include "app/AppObjects.h"
#include "config/AppInfo.h"
#include "config/InitSkin.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/ReportAnIssue.h"
#include "support/HttpsTestServer.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::HttpsTestServer;

namespace
{

// The fields of a URL-encoded form, decoded.
QMap<QString, QString> decodeForm(const QByteArray &body)
{
    // Splits the body on "&" and each pair at its first "=", then percent-decodes both sides as
    // UTF-8; for example, "a%20b=c%3Dd" gives "a b" mapped to "c=d". A "+" is not turned into a
    // space. A repeated name keeps its last value, and a pair without "=" maps the whole pair to
    // itself.
    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
            QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
    }
    return fields;
}

} // namespace

class TestReportAnIssue : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void reportText_data();
    void reportText();
    void formCarriesTheReport();
    void emailCheck_data();
    void emailCheck();
    void submitFollowsTheEmailBox();
    void postEndings_data();
    void postEndings();
    void invalidEmailSendsNothing();
    void secondSubmitAfterAnErrorIsAnsweredOnce();
    void refusedAddresses_data();
    void refusedAddresses();

private:
    std::unique_ptr<ReportAnIssue> makeForm();
    QPushButton *submit(ReportAnIssue *form) const
    {
        return form->findChild<QPushButton *>(QStringLiteral("submitBtn"));
    }
    QString errorText(ReportAnIssue *form) const
    {
        // Finds the error label by its object name as spelled in the form.
        return form->findChild<QLabel *>(QStringLiteral("reportAnIssure_errorLabel"))->text();
    }
    QWidget *spinner(ReportAnIssue *form) const { return form->findChild<QWidget *>(QStringLiteral("spinner")); }

    std::unique_ptr<AppObjects> m_objects;
    HttpsTestServer m_server;
    // The reply the feedback route sends. The route reads it through this on every request, so a
    // test can change it between posts.
    HttpResponse m_answer;
};

void TestReportAnIssue::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // Makes the test certificate authority pass verification, which stays on, so the loopback
    // HTTPS server is accepted.
    TestSupport::trustTestAuthority();
    QVERIFY(m_server.start());
    // Registered once for the run; every post to this path gets the current m_answer.
    m_server.route(QStringLiteral("/feedback/addFeedback"), [this](const HttpRequest &) { return m_answer; });
}

void TestReportAnIssue::init()
{
    // Points the form at the loopback server before each test, because refusedAddresses sets its
    // own origin.
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());
    ReportAnIssue::setLocation(QString(), QString());
    AppInfo::Instance()->setPyVersion(QString());
    // The default reply is a success code with empty data.
    m_answer = HttpResponse::json(R"({"code":{"error":"00000","msg":""},"data":{}})");
}

std::unique_ptr<ReportAnIssue> TestReportAnIssue::makeForm()
{
    auto form = std::make_unique<ReportAnIssue>();
    // The URL holds "&" and "=" to show that it survives encoding in both the report text and the
    // form.
    form->setErrCodeAndUrl(404, QStringLiteral("https://video.example.test/watch?v=1&list=2"));
    form->setFormat(QStringLiteral("mp4"));
    form->setQuality(720);
    form->findChild<QLineEdit *>(QStringLiteral("emailLineEdit"))->setText(QStringLiteral("first.last@example.com"));
    form->findChild<QPlainTextEdit *>(QStringLiteral("questionTextEdit"))
        ->setPlainText(QStringLiteral("It stops at 50%"));
    form->show();
    return form;
}

void TestReportAnIssue::reportText_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("tail");
    // With no location, the text ends at the quality line.
    QTest::newRow("no location yet") << ""
                                     << ""
                                     << ""
                                     << "Quality: 720";
    // A country without a city adds no location line at all.
    QTest::newRow("country without city") << "France"
                                          << ""
                                          << ""
                                          << "Quality: 720";
    QTest::newRow("both") << "France"
                          << "Lyon"
                          << "2024.1"
                          << "Quality: 720\nCountry: France\nCity: Lyon";
}

void TestReportAnIssue::reportText()
{
    QFETCH(QString, country);
    QFETCH(QString, city);
    QFETCH(QString, runtime);
    QFETCH(QString, tail);
    ReportAnIssue::setLocation(country, city);
    AppInfo::Instance()->setPyVersion(runtime);
    auto form = makeForm();
    const QStringList lines = form->reportText().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0),
        QStringLiteral("Product: Korvane linux ") + AppInfo::Instance()->appVersion()
            + (runtime.isEmpty() ? QString() : QLatin1Char('_') + runtime));
    QVERIFY(lines.at(1).startsWith(QLatin1String("Os Version: ")));
    QCOMPARE(lines.at(2), QStringLiteral("ErrorCode: 404"));
    QCOMPARE(lines.at(3), QStringLiteral("Url: https://video.example.test/watch?v=1&list=2"));
    QCOMPARE(lines.at(4), QStringLiteral("Format: mp4"));
    QVERIFY(form->reportText().endsWith(tail));
    // The form's label shows exactly the report text.
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label"))->text(), form->reportText());
}

void TestReportAnIssue::formCarriesTheReport()
{
    auto form = makeForm();
    // QMap sorts its keys, and uppercase sorts before lowercase, which fixes the order of the
    // expected list.
    const QMap<QString, QString> fields = decodeForm(form->formBody());
    QCOMPARE(
        fields.keys(), (QStringList{"City", "Country", "description", "email", "format", "quality", "system_info"}));
    QCOMPARE(fields.value("description"), QStringLiteral("It stops at 50%"));
    QCOMPARE(fields.value("email"), QStringLiteral("first.last@example.com"));
    QCOMPARE(fields.value("format"), QStringLiteral("mp4"));
    QCOMPARE(fields.value("quality"), QStringLiteral("720"));
    // Empty because init cleared the location.
    QCOMPARE(fields.value("Country"), QString());
    QCOMPARE(fields.value("City"), QString());
    const QString systemText = fields.value("system_info");
    // The system info is sent as JSON with no line breaks.
    QVERIFY(!systemText.contains(QLatin1Char('\n')));
    const QJsonObject info = QJsonDocument::fromJson(systemText.toUtf8()).object();
    // The media address arrives whole, "&" and "=" included.
    QCOMPARE(info.value("Url").toString(), QStringLiteral("https://video.example.test/watch?v=1&list=2"));
    QCOMPARE(info.value("ErrorCode").toInt(), 404);
    // The form's product always has the "_", even without a runtime version.
    QCOMPARE(
        info.value("Product").toString(), QStringLiteral("Korvane linux %1_").arg(AppInfo::Instance()->appVersion()));
}

void TestReportAnIssue::emailCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dotted name") << "first.last@example.com" << true;
    QTest::newRow("plus and hyphen") << "a-b+tag@mail.example.org" << true;
    QTest::newRow("underscore") << "a_b@example.co.uk" << true;
    // The checks require a dot in the host, a name before "@", no blanks, no empty label between
    // dots, and no trailing line break.
    QTest::newRow("no dot in the host") << "a@bcom" << false;
    QTest::newRow("no name") << "@example.com" << false;
    QTest::newRow("no at sign") << "example.com" << false;
    QTest::newRow("blank inside") << "a b@example.com" << false;
    QTest::newRow("empty label") << "a@example..com" << false;
    QTest::newRow("final line break") << "a@example.com\n" << false;
}

void TestReportAnIssue::emailCheck()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(ReportAnIssue::isValidEmail(email), valid);
}

void TestReportAnIssue::submitFollowsTheEmailBox()
{
    auto form = makeForm();
    auto *email = form->findChild<QLineEdit *>(QStringLiteral("emailLineEdit"));
    // Submit is enabled only while the e-mail box has text; clearing it disables the button and
    // typing one key enables it again.
    QVERIFY(submit(form.get())->isEnabled());
    email->clear();
    QVERIFY(!submit(form.get())->isEnabled());
    QTest::keyClick(email, Qt::Key_A);
    QVERIFY(submit(form.get())->isEnabled());
}

void TestReportAnIssue::postEndings_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("toast");
    QTest::newRow("accepted") << QByteArray(R"({"code":{"error":"00000","msg":""}})") << 200 << false << "" << true;
    QTest::newRow("refused") << QByteArray(R"({"code":{"error":"20001","msg":"<b>Too many reports</b>"}})") << 200
                             << false << "<b>Too many reports</b>" << false;
    QTest::newRow("not JSON") << QByteArray("<html>bad gateway</html>") << 200 << false
                              << "Network error. Please try again." << false;
    QTest::newRow("JSON but not an object")
        << QByteArray("[]") << 200 << false << "Network error. Please try again." << false;
    QTest::newRow("empty") << QByteArray() << 200 << false << "Network error. Please try again." << false;
    QTest::newRow("server error") << QByteArray("{}") << 500 << false << "Network error. Please try again." << false;
    QTest::newRow("connection dropped") << QByteArray() << 200 << true << "Network error. Please try again." << false;
}

void TestReportAnIssue::postEndings()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, drop);
    QFETCH(QString, message);
    QFETCH(bool, toast);
    m_answer = HttpResponse::json(body);
    // Each row sets the HTTP status and whether the server closes the connection without replying.
    m_answer.status = status;
    m_answer.closeWithoutReply = drop;
    // Counted first because the server and its request count last for the whole run.
    const int before = m_server.requestCount(QStringLiteral("/feedback/addFeedback"));
    auto form = makeForm();
    submit(form.get())->click();
    // Checked right after the click and before the event loop runs: while the post is in flight,
    // Submit is disabled and the spinner shows.
    QVERIFY(!submit(form.get())->isEnabled());
    QVERIFY(spinner(form.get())->isVisible());
    // Waits until the reply has been handled and Submit is usable again.
    QTRY_VERIFY(submit(form.get())->isEnabled());
    QVERIFY(!spinner(form.get())->isVisible());
    // A refusal shows the server's msg text as it stands; every other failure shows the
    // network-error text.
    QCOMPARE(errorText(form.get()), message);
    // A success notice appears as a child of the form only when the post is accepted.
    QCOMPARE(form->findChildren<AutoCloseMessageBox *>().size(), toast ? 1 : 0);
    // Qt's network layer itself sends a request again when the connection closes without a byte of answer.
    if (drop) {
        QVERIFY(m_server.requestCount(QStringLiteral("/feedback/addFeedback")) > before);
    } else {
        // Without a dropped connection, exactly one request reaches the server.
        QCOMPARE(m_server.requestCount(QStringLiteral("/feedback/addFeedback")), before + 1);
    }
    const HttpRequest request = m_server.requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // The last request is a form-encoded POST whose body is exactly formBody().
    QCOMPARE(request.body, form->formBody());
    if (QTest::currentDataTag() == QByteArray("not JSON")) {
        TestSupport::saveScreenshot(form.get(), QStringLiteral("services-report-an-issue-error"));
    }
    if (toast) {
        TestSupport::saveScreenshot(form.get(), QStringLiteral("services-report-an-issue"));
    }
}

void TestReportAnIssue::invalidEmailSendsNothing()
{
    const int before = m_server.requestCount(QStringLiteral("/feedback/addFeedback"));
    auto form = makeForm();
    form->findChild<QLineEdit *>(QStringLiteral("emailLineEdit"))->setText(QStringLiteral("a@bcom"));
    submit(form.get())->click();
    // "a@bcom" fails the e-mail check, so the form shows the error and sends nothing.
    QCOMPARE(errorText(form.get()), QStringLiteral("Please enter a valid email address."));
    QVERIFY(submit(form.get())->isEnabled());
    QVERIFY(!spinner(form.get())->isVisible());
    QCOMPARE(m_server.requestCount(QStringLiteral("/feedback/addFeedback")), before);
}

void TestReportAnIssue::secondSubmitAfterAnErrorIsAnsweredOnce()
{
    // The first post is answered by closing the connection, which ends in the network error.
    m_answer.closeWithoutReply = true;
    auto form = makeForm();
    submit(form.get())->click();
    QTRY_COMPARE(errorText(form.get()), QStringLiteral("Network error. Please try again."));
    m_answer = HttpResponse::json(R"({"code":{"error":"00000","msg":""}})");
    submit(form.get())->click();
    // A new submit clears the earlier error at once, before any reply arrives.
    QCOMPARE(errorText(form.get()), QString());
    // One success notice shows that the second post is answered once.
    QTRY_COMPARE(form->findChildren<AutoCloseMessageBox *>().size(), 1);
    QVERIFY(submit(form.get())->isEnabled());
}

void TestReportAnIssue::refusedAddresses_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<int>("identity");
    QTest::addColumn<QString>("message");
    // This origin gives the message that no support service is configured.
    QTest::newRow("no service configured")
        << "https://api.korvane.invalid:8086" << -1
        << "No support service is configured in this build, so the report is not sent.";
    // Plain http to another host ends in the network error.
    QTest::newRow("plain http to another host")
        << "http://feedback.example.com" << -1 << "Network error. Please try again.";
    // An empty origin is filled in below from a server presenting the given certificate identity.
    QTest::newRow("unknown issuer") << "" << int(HttpsTestServer::Identity::UnknownIssuer)
                                    << "Network error. Please try again.";
    QTest::newRow("wrong host") << "" << int(HttpsTestServer::Identity::WrongHost)
                                << "Network error. Please try again.";
}

void TestReportAnIssue::refusedAddresses()
{
    QFETCH(QString, origin);
    QFETCH(int, identity);
    QFETCH(QString, message);
    std::unique_ptr<HttpsTestServer> impostor;
    // A non-negative identity starts a server whose certificate fails verification, and the form
    // is pointed at it.
    if (identity >= 0) {
        impostor = std::make_unique<HttpsTestServer>(static_cast<HttpsTestServer::Identity>(identity));
        QVERIFY(impostor->start());
        // The fallback answers any path, so a request that got through would show up in
        // requests().
        impostor->setFallback([](const HttpRequest &) { return HttpResponse::json("{}"); });
        origin = impostor->url().toString(QUrl::StripTrailingSlash);
    }
    qputenv("KORVANE_BACKEND_ORIGIN", origin.toUtf8());
    auto form = makeForm();
    submit(form.get())->click();
    QTRY_COMPARE(errorText(form.get()), message);
    QVERIFY(submit(form.get())->isEnabled());
    QVERIFY(!spinner(form.get())->isVisible());
    if (impostor) {
        // At least one handshake failed, and no request reached the server.
        QVERIFY(impostor->failedHandshakes() >= 1);
        QCOMPARE(impostor->requests().size(), 0);
    }
}

QTEST_MAIN(TestReportAnIssue)
#include "TestReportAnIssue.moc"
