// The two set-password windows against the loopback account service: a password of the user's own is set with
// the session token, the notice is cleared and the session logs in with it; and the messages of every failure.

#include "AccountWindowFixture.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/ActivateAccountWindow.h"
#include "accountui/ChangeDefaultPasswordWindow.h"
#include "data/Config.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
// Drives the two windows that set the user's own password, one with a single field and one with a
// password and a confirmation, against a loopback account service. init turns the remember box off
// and starts a service that logs in with the default password, and it asserts that this leaves the
// "reset" notice and the address in the config. The tests then check that a set password is posted
// with the session token, clears the notice and is used for one more login; that each failure row
// shows its message and keeps the default password; and how closing each window affects the
// notice.
const QString kEmail = QLatin1String(AccountWindowFixture::kEmail);
const QString kDefault = QStringLiteral("default-pw");
} // namespace

class TestSetPasswordWindows : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void setsPasswordAndLogsIn_data();
    void setsPasswordAndLogsIn();
    void failures_data();
    void failures();
    void closingDefaultPasswordWindowDismissesNotice();

private:
    SetPasswordWindow *open(bool confirm);
    void fill(const QString &first, const QString &second);

    AccountWindowFixture m_fixture;
    // Points at whichever of the two windows open created; it is shared through the
    // SetPasswordWindow type.
    SetPasswordWindow *m_window = nullptr;
    AccountTestService *m_service = nullptr;
};

void TestSetPasswordWindows::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestSetPasswordWindows::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestSetPasswordWindows::init()
{
    // A new database starts with the remember box on; these tests run with it off, as the user left it.
    Config::Instance()->setRememberUserLogin(false);
    // Logging in with the default password leaves the notice and the address for the window.
    QVERIFY(m_fixture.startService({kDefault, QStringLiteral("Ann"), QString(), QStringLiteral("reset"), 7}, true));
    m_service = &m_fixture.service();
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
    QCOMPARE(Config::Instance()->getRegisterEmail(), kEmail);
}

void TestSetPasswordWindows::cleanup()
{
    m_fixture.cleanup();
}

// confirm selects the two-field window that changes the default password; otherwise the one-field
// window that activates the account is opened.
SetPasswordWindow *TestSetPasswordWindows::open(bool confirm)
{
    if (confirm) {
        m_window = m_fixture.open<ChangeDefaultPasswordWindow>();
    } else {
        m_window = m_fixture.open<ActivateAccountWindow>();
    }
    return m_window;
}

void TestSetPasswordWindows::fill(const QString &first, const QString &second)
{
    // Both windows' field names are looked up, and the window that is open is told apart by
    // whether activatePwdEdit exists; the one-field window ignores second.
    const QList<QLineEdit *> fields = {m_fixture.field(QStringLiteral("activatePwdEdit")),
        m_fixture.field(QStringLiteral("changePwdEdit")),
        m_fixture.field(QStringLiteral("changePwd2Edit"))};
    if (fields.at(0)) {
        fields.at(0)->setText(first);
    } else {
        fields.at(1)->setText(first);
        fields.at(2)->setText(second);
    }
}

void TestSetPasswordWindows::setsPasswordAndLogsIn_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("name");
    QTest::newRow("activate account") << false << "activate-account-window";
    QTest::newRow("change default password") << true << "change-default-password-window";
}

void TestSetPasswordWindows::setsPasswordAndLogsIn()
{
    QFETCH(bool, confirm);
    QFETCH(QString, name);
    QVERIFY(open(confirm));
    TestSupport::saveScreenshot(m_window, name);
    const QString mine = QStringLiteral("my own pw");
    fill(mine, mine);
    const int logins = m_service->requestCount(AccountTestService::kLogin);
    // The token is read before submitting so it can be compared with the token the request
    // carried.
    const QString token = User::Instance()->token();
    // The first set-password post is dropped, so the window has to send it again, which is why two
    // posts are expected.
    m_service->setFault(AccountTestService::kSetPassword, Fault::Drop, 1);
    // Return in the last field of either window submits it.
    QTest::keyClick(m_fixture.field(confirm ? "changePwd2Edit" : "activatePwdEdit"), Qt::Key_Return);
    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(m_service->requestCount(AccountTestService::kSetPassword), 2);
    QCOMPARE(m_service->account(kEmail).password, mine);
    // The request carried the session token, which the service requires.
    QCOMPARE(m_service->bodies(AccountTestService::kSetPassword).last().value("token").toString(), token);
    QVERIFY(Config::Instance()->getRegisterPwdNotice().isEmpty());
    QCOMPARE(Config::Instance()->getRememberUserAccount(), kEmail);
    // Not remembered: the user never asked for it.
    QVERIFY(Config::Instance()->getRememberUserPwd().isEmpty());
    QVERIFY(!Config::Instance()->getRememberUserLogin());
    // Waited for because the login with the new password follows the window's closing.
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kLogin), logins + 1);
    QCOMPARE(m_service->bodies(AccountTestService::kLogin).last().value("password").toString(), mine);
}

void TestSetPasswordWindows::failures_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("posts");

    const QString network = AccountForm::kNetworkError;
    // A fault that never lifts makes the window stop after seven posts with the network message,
    // while a refusal stops after one.
    QTest::newRow("activate: service down") << false << "my-own-pw"
                                            << "" << int(Fault::ServerError) << "activatePwdLabel" << network << 7;
    QTest::newRow("activate: refused") << false << "my-own-pw"
                                       << "" << int(Fault::Refuse) << "activatePwdLabel"
                                       << "Service refused." << 1;
    QTest::newRow("activate: short") << false << "12345"
                                     << "" << int(Fault::None) << "activatePwdLabel" << AccountForm::kPwdLength << 0;
    QTest::newRow("default: malformed reply")
        << true << "my-own-pw"
        << "my-own-pw" << int(Fault::Garbage) << "changePwd2Label" << network << 7;
    // The two passwords differ only in the case of the last letter, which counts as a mismatch and
    // sends nothing.
    QTest::newRow("default: mismatch") << true << "my-own-pw"
                                       << "my-own-pW" << int(Fault::None) << "changePwd2Label"
                                       << "The password does not match the previous one." << 0;
    // Both fields are empty, but only the first field's label shows a message.
    QTest::newRow("default: empty") << true << ""
                                    << "" << int(Fault::None) << "changePwdLabel" << AccountForm::kPwdEmpty << 0;
}

void TestSetPasswordWindows::failures()
{
    QFETCH(bool, confirm);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, fault);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(int, posts);
    if (fault != int(Fault::None)) {
        m_service->setFault(AccountTestService::kSetPassword, Fault(fault), -1);
    }
    QVERIFY(open(confirm));
    fill(first, second);
    m_fixture.click(confirm ? "submitBtn" : "activateNextBtn");
    QTRY_COMPARE(m_fixture.label(line)->text(), message);
    QCOMPARE(m_service->requestCount(AccountTestService::kSetPassword), posts);
    // No failure may change the default password on the service.
    QCOMPARE(m_service->account(kEmail).password, kDefault);
    QVERIFY(m_window->isVisible());
    m_fixture.screenshotOfRow();
}

void TestSetPasswordWindows::closingDefaultPasswordWindowDismissesNotice()
{
    QVERIFY(open(true));
    // Escape closes the default-password window, and closing it this way clears the notice.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(Config::Instance()->getRegisterPwdNotice().isEmpty());
    // The window that asks for a first password closes too, and leaves the notice for the next re-login.
    Config::Instance()->setRegisterPwdNotice(QStringLiteral("password"));
    m_fixture.close();
    QVERIFY(open(false));
    m_fixture.click(QStringLiteral("closeBtn"));
    // Checked at once, with no wait, because the close button hides the window before the click
    // returns.
    QVERIFY(!m_window->isVisible());
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("password"));
}

QTEST_MAIN(TestSetPasswordWindows)
#include "TestSetPasswordWindows.moc"
