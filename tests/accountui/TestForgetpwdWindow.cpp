// The forgotten-password window against the loopback account service: the reset mail is asked for, the address
// check shows the service's message, and every failure shows its message.

#include "AccountWindowFixture.h"
#include "accountui/AccountForm.h"
#include "accountui/ForgetpwdWindow.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "widgets/LoadingWd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
// Drives the forgotten-password window against a loopback account service through the shared
// fixture. init starts a new service for each test and the window is opened per test. Tests cover
// a reset mail that succeeds after retries, the address check that runs when the field loses
// focus, a failure table with one message label, and the button back to login.
const QString kEmail = QLatin1String(AccountWindowFixture::kEmail);
} // namespace

class TestForgetpwdWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sendsResetMail();
    void addressCheckShowsServiceMessage();
    void failures_data();
    void failures();
    void returnToLogin();

private:
    // The extra parentheses let QVERIFY test the stored pointer; on failure only this helper
    // returns.
    void open() { QVERIFY((m_window = m_fixture.open<ForgetpwdWindow>())); }
    QLineEdit *field() const { return m_fixture.field(QStringLiteral("forgetEmailEdit")); }
    QLabel *message() const { return m_fixture.label(QStringLiteral("forgetEmailLabel")); }

    AccountWindowFixture m_fixture;
    ForgetpwdWindow *m_window = nullptr;
    AccountTestService *m_service = nullptr;
};

void TestForgetpwdWindow::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestForgetpwdWindow::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestForgetpwdWindow::init()
{
    QVERIFY(m_fixture.startService({QStringLiteral("secret-pw"), QStringLiteral("Ann"), QString(), QString(), 7}));
    m_service = &m_fixture.service();
}

void TestForgetpwdWindow::cleanup()
{
    m_fixture.cleanup();
}

void TestForgetpwdWindow::sendsResetMail()
{
    // The first two posts fail, so the third succeeds, which is why three requests are awaited
    // below.
    m_service->setFault(AccountTestService::kForgetPassword, Fault::ServerError, 2);
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("forgotten-password-window"));
    // The leading blank must be stripped from what is sent while the field itself keeps it, as the
    // checks below show.
    field()->setText(QStringLiteral(" ") + kEmail);
    m_fixture.click(QStringLiteral("sendMailBtn"));
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kForgetPassword), 3);
    const QJsonObject sent = m_service->bodies(AccountTestService::kForgetPassword).last();
    QCOMPARE(sent.value("email").toString(), kEmail);
    // The site and product values must be sent as JSON numbers, not strings.
    QVERIFY(sent.value("site").isDouble() && sent.value("product").isDouble());
    // The window stays open with the address, and says nothing went wrong.
    QTRY_VERIFY(!m_window->findChild<LoadingWd *>()->isVisible());
    QVERIFY(m_window->isVisible());
    QCOMPARE(message()->text(), QString());
    QCOMPARE(field()->text(), QStringLiteral(" ") + kEmail);
}

void TestForgetpwdWindow::addressCheckShowsServiceMessage()
{
    open();
    // The window must be active for focus changes to take effect, and the check is triggered by
    // focus leaving the address field.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    field()->setFocus();
    field()->setText(QStringLiteral("nobody@example.com"));
    m_window->findChild<QPushButton *>(QStringLiteral("sendMailBtn"))->setFocus();
    QTRY_COMPARE(message()->text(), QStringLiteral("This email is not registered."));
    // value(0) yields an empty object when no check request arrived, so a missing request fails
    // the comparison instead of reading past the list.
    QCOMPARE(m_service->bodies(AccountTestService::kCheckEmail).value(0).value("action").toString(),
        QStringLiteral("reset"));
}

void TestForgetpwdWindow::failures_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("posts");

    // Without a fault, the unknown address is rejected by the service after one post.
    QTest::newRow("unknown e-mail") << "nobody@example.com" << int(Fault::None) << "This email is not registered." << 1;
    // A fault that never lifts makes the window stop after seven posts with the network message.
    QTest::newRow("service down") << kEmail << int(Fault::ServerError) << AccountForm::kNetworkError << 7;
    QTest::newRow("malformed reply") << kEmail << int(Fault::Garbage) << AccountForm::kNetworkError << 7;
    // Blanks alone count as an empty address and nothing is posted.
    QTest::newRow("blank field") << "   " << int(Fault::None) << AccountForm::kEmailEmpty << 0;
}

void TestForgetpwdWindow::failures()
{
    QFETCH(QString, email);
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(int, posts);
    if (fault != int(Fault::None)) {
        // A count of -1 makes every forget-password post fail.
        m_service->setFault(AccountTestService::kForgetPassword, Fault(fault), -1);
    }
    open();
    field()->setText(email);
    // Return in the address field submits the form.
    QTest::keyClick(field(), Qt::Key_Return);
    QTRY_COMPARE(message()->text(), text);
    QCOMPARE(m_service->requestCount(AccountTestService::kForgetPassword), posts);
    m_fixture.screenshotOfRow(QStringLiteral("forgotten-password-window"));
}

void TestForgetpwdWindow::returnToLogin()
{
    open();
    m_fixture.click(QStringLiteral("signupToLoginBtn"));
    QVERIFY(!m_window->isVisible());
    // m_bToLogin is read directly after the click to confirm that closing through this button was
    // recorded as a return to login.
    QVERIFY(m_window->m_bToLogin);
}

QTEST_MAIN(TestForgetpwdWindow)
#include "TestForgetpwdWindow.moc"
