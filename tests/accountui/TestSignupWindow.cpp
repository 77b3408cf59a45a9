// The sign-up window against the loopback account service: a registration that logs the new user in, the e-mail
// rule, the messages of every failure, and what the login window is handed.

#include "AccountWindowFixture.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/SignupWindow.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

// Tests the sign-up window against the loopback account service, which each case starts fresh with
// one existing account. Cases fill the three fields by object name and submit with the button or
// with Return in the name field. They then read the error labels, the service's request count and
// stored account, and the shared User singleton. emailRule calls the static isValidEmail directly,
// with no window. The other cases open a window per row after init has started the service and set
// m_service.
class TestSignupWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void emailRule_data();
    void emailRule();
    void signupLogsIn();
    void failures_data();
    void failures();

private:
    // QVERIFY inside a helper returns only from the helper, so a failed open leaves m_window null
    // and the caller keeps running.
    void open() { QVERIFY((m_window = m_fixture.open<SignupWindow>())); }
    void fill(const QString &email, const QString &password, const QString &name);
    QLabel *label(const char *name) const { return m_fixture.label(QLatin1String(name)); }

    AccountWindowFixture m_fixture;
    // Both pointers are borrowed from m_fixture; m_service is set again in each init.
    SignupWindow *m_window = nullptr;
    AccountTestService *m_service = nullptr;
};

void TestSignupWindow::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestSignupWindow::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestSignupWindow::init()
{
    QVERIFY(m_fixture.startService(
        {QStringLiteral("secret-pw"), QStringLiteral("Tom"), QString(), QString(), 3}, false, "taken@example.com"));
    m_service = &m_fixture.service();
}

void TestSignupWindow::cleanup()
{
    m_fixture.cleanup();
}

void TestSignupWindow::fill(const QString &email, const QString &password, const QString &name)
{
    m_fixture.field(QStringLiteral("signupEmailEdit"))->setText(email);
    m_fixture.field(QStringLiteral("signupPwdEdit"))->setText(password);
    m_fixture.field(QStringLiteral("signupNameEdit"))->setText(name);
}

void TestSignupWindow::emailRule_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    // The accepted rows show letters, dots, hyphens and underscores on both sides of one "@", with
    // a dot after it; the rejected rows show that a leading blank, "+", a non-ASCII letter, a
    // missing dot after "@" or a missing "@" each fail.
    QTest::newRow("plain") << "ann@example.com" << true;
    QTest::newRow("dots hyphens underscores") << "a.n-n_e@ex-am_ple.co.uk" << true;
    QTest::newRow("blank around") << " ann@example.com" << false;
    QTest::newRow("plus") << "ann+x@example.com" << false;
    QTest::newRow("non-ASCII") << QString::fromUtf8("\xc3\xa4nn@example.com") << false;
    QTest::newRow("no dot after at") << "ann@example" << false;
    QTest::newRow("no at") << "ann.example.com" << false;
}

void TestSignupWindow::emailRule()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(SignupWindow::isValidEmail(email), valid);
}

void TestSignupWindow::signupLogsIn()
{
    // The fault count is 2 and the test expects three register requests, so the window has to try
    // again after the first two fail.
    m_service->setFault(AccountTestService::kRegister, Fault::ServerError, 2);
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("signup-window"));
    // The quote in the password must reach the service unchanged, while the blanks around " Nia "
    // are expected to be trimmed to "Nia".
    fill(QStringLiteral("new@example.com"), QStringLiteral("pass \"word"), QStringLiteral(" Nia "));
    QSignalSpy update(User::Instance(), &User::sUserInfoUpdate);
    m_fixture.click(QStringLiteral("signupBtn"));
    // QTRY polls until the window hides, since registration and the login after it run
    // asynchronously.
    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(m_service->requestCount(AccountTestService::kRegister), 3);
    QCOMPARE(m_service->account(QStringLiteral("new@example.com")).password, QStringLiteral("pass \"word"));
    QCOMPARE(m_service->account(QStringLiteral("new@example.com")).username, QStringLiteral("Nia"));
    // The member type turns from the 0 that failures expect to 1 only after the automatic login
    // has filled User.
    QTRY_COMPARE(User::Instance()->m_memberType, 1);
    QCOMPARE(User::Instance()->m_email, QStringLiteral("new@example.com"));
    QCOMPARE(m_window->m_signupEmail, QStringLiteral("new@example.com"));
    QVERIFY(!m_window->m_bToLogin);
}

void TestSignupWindow::failures_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fault");
    // The name line also carries the service's and the network's messages, which is why network
    // failures leave the e-mail and password lines empty.
    QTest::addColumn<QStringList>("messages"); // e-mail, password, name lines
    // Posts is the number of register requests expected: 0 when the form's own checks stop the
    // submit, 1 for a refused e-mail, and 7 for each fault that never clears.
    QTest::addColumn<int>("posts");

    const QString network = AccountForm::kNetworkError;
    QTest::newRow("taken e-mail") << "taken@example.com"
                                  << "secret-pw"
                                  << "Tom" << int(Fault::None)
                                  << QStringList{"This email is already in use.", "", "The email has been registered."}
                                  << 1;
    QTest::newRow("service down") << "new@example.com"
                                  << "secret-pw"
                                  << "Nia" << int(Fault::ServerError) << QStringList{"", "", network} << 7;
    QTest::newRow("malformed reply") << "new@example.com"
                                     << "secret-pw"
                                     << "Nia" << int(Fault::Garbage) << QStringList{"", "", network} << 7;
    QTest::newRow("accepted without token") << "new@example.com"
                                            << "secret-pw"
                                            << "Nia" << int(Fault::EmptyToken) << QStringList{"", "", network} << 7;
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << int(Fault::None)
                               << QStringList{AccountForm::kEmailEmpty,
                                      AccountForm::kPwdEmpty,
                                      "Please enter your name."}
                               << 0;
    QTest::newRow("invalid e-mail and short password")
        << "ann@example"
        << "12345"
        << "Nia" << int(Fault::None) << QStringList{"Please enter a valid email address.", AccountForm::kPwdLength, ""}
        << 0;
}

void TestSignupWindow::failures()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, name);
    QFETCH(int, fault);
    QFETCH(QStringList, messages);
    QFETCH(int, posts);
    if (fault != int(Fault::None)) {
        // Here -1 keeps the fault on for every request, so retries never succeed.
        m_service->setFault(AccountTestService::kRegister, Fault(fault), -1);
    }
    open();
    fill(email, password, name);
    // Return in the name field must submit just as the button does.
    QTest::keyClick(m_fixture.field(QStringLiteral("signupNameEdit")), Qt::Key_Return);
    // The name label is awaited first because server and network messages land there last; the
    // e-mail label may also be set asynchronously, by the "taken" reply.
    QTRY_COMPARE(label("signupNameLabel")->text(), messages.at(2));
    QTRY_COMPARE(label("signupEmailLabel")->text(), messages.at(0));
    QCOMPARE(label("signupPwdLabel")->text(), messages.at(1));
    QCOMPARE(m_service->requestCount(AccountTestService::kRegister), posts);
    // A failed sign-up leaves the window open and no one logged in.
    QVERIFY(m_window->isVisible());
    QCOMPARE(User::Instance()->m_memberType, 0);
    m_fixture.screenshotOfRow(QStringLiteral("signup-window"));
}

QTEST_MAIN(TestSignupWindow)
#include "TestSignupWindow.moc"
