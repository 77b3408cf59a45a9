// The change-e-mail window against the loopback account service: a change after which the session logs in again
// under the new address, the service's answer to the address check, and the messages of every failure.

#include "AccountWindowFixture.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/ChangeEmailWindow.h"
#include "data/Config.h"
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

namespace
{
// The fixture's account address as a QString, so it can be compared with field texts and request
// bodies.
const QString kEmail = QLatin1String(AccountWindowFixture::kEmail);
// The blank and double quotes in the password must survive the JSON body unchanged, since the sent
// password is compared exactly.
const QString kPassword = QStringLiteral("old \"pass\"");
} // namespace

class TestChangeEmailWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void changeLogsInUnderNewAddress();
    void addressCheckShowsServiceMessage();
    void failures_data();
    void failures();

private:
    // The double parentheses make the assignment the condition QVERIFY checks, and the window
    // stays in m_window for the test body.
    void open() { QVERIFY((m_window = m_fixture.open<ChangeEmailWindow>())); }
    void fill(const QString &email, const QString &password);
    QLabel *label(const QString &name) const { return m_fixture.label(name); }

    AccountWindowFixture m_fixture;
    ChangeEmailWindow *m_window = nullptr;
    // Set again in each init, because the fixture makes a new service for every test.
    AccountTestService *m_service = nullptr;
};

void TestChangeEmailWindow::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestChangeEmailWindow::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestChangeEmailWindow::init()
{
    QVERIFY(m_fixture.startService({kPassword, QStringLiteral("Ann"), QString(), QStringLiteral("none"), 7}, true));
    m_service = &m_fixture.service();
}

void TestChangeEmailWindow::cleanup()
{
    m_fixture.cleanup();
}

void TestChangeEmailWindow::fill(const QString &email, const QString &password)
{
    m_fixture.field(QStringLiteral("changeNewEmailEdit"))->setText(email);
    m_fixture.field(QStringLiteral("changePwdEdit"))->setText(password);
}

void TestChangeEmailWindow::changeLogsInUnderNewAddress()
{
    // Remembered login on, so the session's re-login asks for a fresh token with the remembered account.
    Config::Instance()->setRememberUserLogin(true);
    // With remembering on, the account and password come from Config, and the test expects the
    // remembered account to follow the change.
    Config::Instance()->setRememberUserPwd(kPassword);
    const QString fresh = QStringLiteral("ann.lee@example.com");
    // Three change-email posts are expected: the two dropped ones and the one that goes through.
    m_service->setFault(AccountTestService::kChangeEmail, Fault::Drop, 2);
    open();
    // The current-address field opens filled with the session's address.
    QCOMPARE(m_fixture.field(QStringLiteral("changeEmailEdit"))->text(), kEmail);
    TestSupport::saveScreenshot(m_window, QStringLiteral("change-email-window"));
    // The address has a leading blank, but the sent body must carry it without the blank.
    fill(QStringLiteral(" ") + fresh, kPassword);
    // The login count and token are read before the submit: the change must carry the old token,
    // and exactly one re-login must follow.
    const int logins = m_service->requestCount(AccountTestService::kLogin);
    const QString token = User::Instance()->token();
    QSignalSpy success(User::Instance(), &User::sTokenLoginSuccess);
    m_fixture.click(QStringLiteral("submitBtn"));
    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(m_service->requestCount(AccountTestService::kChangeEmail), 3);
    const QJsonObject sent = m_service->bodies(AccountTestService::kChangeEmail).last();
    QCOMPARE(sent.value("email").toString(), fresh);
    QCOMPARE(sent.value("password").toString(), kPassword);
    QCOMPARE(sent.value("token").toString(), token);
    QVERIFY(m_service->hasAccount(fresh));
    // The remembered account must switch to the new address along with the service's record.
    QCOMPARE(Config::Instance()->getRememberUserAccount(), fresh);
    // The re-login uses the new address, and the record that comes back carries it.
    QTRY_VERIFY(success.count() >= 1);
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), logins + 1);
    QCOMPARE(m_service->bodies(AccountTestService::kLogin).last().value("email").toString(), fresh);
    QCOMPARE(User::Instance()->m_email, fresh);
}

void TestChangeEmailWindow::addressCheckShowsServiceMessage()
{
    // The service answers the address check with "in use" for this address only.
    m_service->setTakenEmails({QStringLiteral("taken@example.com")});
    open();
    m_window->activateWindow();
    // The window has to be active for the focus changes below to reach it; the address check is
    // expected once focus leaves the new-address field.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QLineEdit *edit = m_fixture.field(QStringLiteral("changeNewEmailEdit"));
    edit->setFocus();
    edit->setText(QStringLiteral("taken@example.com"));
    m_fixture.field(QStringLiteral("changePwdEdit"))->setFocus();
    QTRY_COMPARE(label("changeNewEmailLabel")->text(), QStringLiteral("This email is already in use."));
    // value(0) gives an empty object when no check was sent, so a missing check fails here as
    // well.
    QCOMPARE(m_service->bodies(AccountTestService::kCheckEmail).value(0).value("action").toString(),
        QStringLiteral("store"));
    TestSupport::saveScreenshot(m_window, QStringLiteral("change-email-window-taken-address"));
}

void TestChangeEmailWindow::failures_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    // posts is the number of change-email requests the service must have seen: 1 when the service
    // refuses, 7 under a standing fault, and 0 when the window rejects the input before posting.
    QTest::addColumn<int>("posts");

    const QString network = AccountForm::kNetworkError;
    const QString fresh = QStringLiteral("new@example.com");
    QTest::newRow("wrong password") << fresh << "not-the-password" << int(Fault::None) << "changePwdLabel"
                                    << "The password is incorrect." << 1;
    // The account's own current address is reported as taken, and the message shows under the
    // password line.
    QTest::newRow("taken address") << kEmail << kPassword << int(Fault::None) << "changePwdLabel"
                                   << "This email is already in use." << 1;
    QTest::newRow("service down") << fresh << kPassword << int(Fault::ServerError) << "changePwdLabel" << network << 7;
    QTest::newRow("malformed reply") << fresh << kPassword << int(Fault::NotObject) << "changePwdLabel" << network << 7;
    QTest::newRow("blank address") << "   " << kPassword << int(Fault::None) << "changeNewEmailLabel"
                                   << AccountForm::kEmailEmpty << 0;
    // A five-character password is refused with the length message before any post.
    QTest::newRow("short password") << fresh << "12345" << int(Fault::None) << "changePwdLabel"
                                    << AccountForm::kPwdLength << 0;
}

void TestChangeEmailWindow::failures()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, fault);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(int, posts);
    // Rows without a fault leave the service answering normally.
    if (fault != int(Fault::None)) {
        m_service->setFault(AccountTestService::kChangeEmail, Fault(fault), -1);
    }
    open();
    fill(email, password);
    // Return in the password field submits the form.
    QTest::keyClick(m_fixture.field(QStringLiteral("changePwdEdit")), Qt::Key_Return);
    QTRY_COMPARE(label(line)->text(), message);
    QCOMPARE(m_service->requestCount(AccountTestService::kChangeEmail), posts);
    // The account under the old address must remain and the window must stay open after every
    // failure.
    QVERIFY(m_service->hasAccount(kEmail));
    QVERIFY(m_window->isVisible());
    m_fixture.screenshotOfRow(QStringLiteral("change-email-window"));
}

QTEST_MAIN(TestChangeEmailWindow)
#include "TestChangeEmailWindow.moc"
