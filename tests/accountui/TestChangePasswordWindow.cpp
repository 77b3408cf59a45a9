// The change-password window against the loopback account service: a change that logs in again with the new
// password, and the messages of every failure.

#include "AccountWindowFixture.h"
#include "accountui/AccountForm.h"
#include "accountui/ChangePasswordWindow.h"
#include "data/Config.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
// Drives the change-password window through the shared account fixture against a loopback account
// service, checking both the requests the service records and what the window shows. init starts a
// new service whose account password is kPassword, each test opens the window, fills the three
// password fields through fill and submits, and cleanup resets the fixture. A successful change
// must leave the new password on the service and cause exactly one more login with it. Each
// failure row must put one message on one label, leave the other two labels empty, keep the window
// open and keep the old password.
const QString kEmail = QLatin1String(AccountWindowFixture::kEmail);
// Holds quotes and a blank so that comparing request bodies with it shows the password travels
// unaltered.
const QString kPassword = QStringLiteral("old \"pass\"");
} // namespace

class TestChangePasswordWindow : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the application object, so the environment is
    // prepared before any widget exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void changeLogsInWithNewPassword_data();
    void changeLogsInWithNewPassword();
    void failures_data();
    void failures();

private:
    // The extra parentheses let QVERIFY test the pointer that is stored in m_window; on failure
    // only this helper returns.
    void open() { QVERIFY((m_window = m_fixture.open<ChangePasswordWindow>())); }
    void fill(const QString &current, const QString &fresh, const QString &confirm);
    QLabel *label(const QString &name) const { return m_fixture.label(name); }

    // Owns the service and the open window; the two raw pointers below are refreshed by init and
    // open in every test and do not own anything.
    AccountWindowFixture m_fixture;
    ChangePasswordWindow *m_window = nullptr;
    AccountTestService *m_service = nullptr;
};

void TestChangePasswordWindow::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestChangePasswordWindow::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestChangePasswordWindow::init()
{
    // A new service per test keeps request counts, faults and the stored password from leaking
    // between rows.
    QVERIFY(m_fixture.startService({kPassword, QStringLiteral("Ann"), QString(), QStringLiteral("none"), 7}, true));
    m_service = &m_fixture.service();
}

void TestChangePasswordWindow::cleanup()
{
    m_fixture.cleanup();
}

void TestChangePasswordWindow::fill(const QString &current, const QString &fresh, const QString &confirm)
{
    m_fixture.field(QStringLiteral("changePwdEdit"))->setText(current);
    m_fixture.field(QStringLiteral("changeNewPwdEdit"))->setText(fresh);
    m_fixture.field(QStringLiteral("changeNewPwd2Edit"))->setText(confirm);
}

void TestChangePasswordWindow::changeLogsInWithNewPassword_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remember off") << false;
    QTest::newRow("remember on") << true;
}

void TestChangePasswordWindow::changeLogsInWithNewPassword()
{
    QFETCH(bool, remember);
    Config::Instance()->setRememberUserLogin(remember);
    const QString fresh = QStringLiteral(" new  pass ");
    // The first three reset posts fail with a server error, so the window has to retry before the
    // change goes through.
    m_service->setFault(AccountTestService::kResetPassword, Fault::ServerError, 3);
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("change-password-window"));
    fill(kPassword, fresh, fresh);
    // Baseline taken before submitting, so the later comparison counts only the login that follows
    // the change, whatever logins the fixture made earlier.
    const int logins = m_service->requestCount(AccountTestService::kLogin);
    m_fixture.click(QStringLiteral("submitBtn"));
    QTRY_VERIFY(!m_window->isVisible());
    // Three failures are sent again at once; the fourth post succeeds.
    QCOMPARE(m_service->requestCount(AccountTestService::kResetPassword), 4);
    // The new password has leading, trailing and doubled blanks, and the service must store it
    // exactly, so the window trims nothing.
    QCOMPARE(m_service->account(kEmail).password, fresh);
    // The reset request carries the current password under "password"; here that is kPassword, not
    // the new one.
    QCOMPARE(m_service->bodies(AccountTestService::kResetPassword).last().value("password").toString(), kPassword);
    // The session logs in again with the new password.
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kLogin), logins + 1);
    QCOMPARE(m_service->bodies(AccountTestService::kLogin).last().value("password").toString(), fresh);
    QCOMPARE(Config::Instance()->getRememberUserAccount(), kEmail);
    // Waited for because the remembered password is written after the re-login; it is the new
    // password only when the remember box was on, otherwise it stays empty.
    QTRY_COMPARE(Config::Instance()->getRememberUserPwd(), remember ? fresh : QString());
}

void TestChangePasswordWindow::failures_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("posts");

    const QString network = AccountForm::kNetworkError;
    // With no fault, the service itself rejects the wrong current password after one post, and the
    // message lands under the confirmation field.
    QTest::newRow("wrong current password") << "not-the-password"
                                            << "newpass1"
                                            << "newpass1" << int(Fault::None) << "changeNewPwd2Label"
                                            << "The current password is incorrect." << 1;
    // With a fault that never lifts, the row expects seven posts before the window gives up with
    // the network message, where a refusal below stops after one.
    QTest::newRow("service down") << kPassword << "newpass1"
                                  << "newpass1" << int(Fault::ServerError) << "changeNewPwd2Label" << network << 7;
    QTest::newRow("malformed reply") << kPassword << "newpass1"
                                     << "newpass1" << int(Fault::Garbage) << "changeNewPwd2Label" << network << 7;
    QTest::newRow("service refuses") << kPassword << "newpass1"
                                     << "newpass1" << int(Fault::Refuse) << "changeNewPwd2Label"
                                     << "Service refused." << 1;
    // The two new passwords differ only in the case of one letter, which already counts as a
    // mismatch and sends nothing.
    QTest::newRow("mismatch") << kPassword << "newpass1"
                              << "Newpass1" << int(Fault::None) << "changeNewPwd2Label"
                              << "The password does not match the previous one." << 0;
    // Current is empty and "123" would also be too short, yet only changePwdLabel shows a message,
    // so checking stops at the first failing field.
    QTest::newRow("first empty field only")
        << ""
        << "123"
        << "" << int(Fault::None) << "changePwdLabel" << AccountForm::kPwdEmpty << 0;
    QTest::newRow("new too short") << kPassword << "12345"
                                   << "12345" << int(Fault::None) << "changeNewPwdLabel" << AccountForm::kPwdLength
                                   << 0;
    // 19 characters is one past the longest allowed length, and the length check also covers the
    // confirmation field.
    QTest::newRow("confirmation too long") << kPassword << "newpass1" << QString(19, 'x') << int(Fault::None)
                                           << "changeNewPwd2Label" << AccountForm::kPwdLength << 0;
}

void TestChangePasswordWindow::failures()
{
    QFETCH(QString, current);
    QFETCH(QString, fresh);
    QFETCH(QString, confirm);
    QFETCH(int, fault);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(int, posts);
    // A count of -1 makes every reset post fail; rows without a fault leave the service answering
    // normally.
    if (fault != int(Fault::None)) {
        m_service->setFault(AccountTestService::kResetPassword, Fault(fault), -1);
    }
    open();
    fill(current, fresh, confirm);
    // Return in the confirmation field must submit just like the button does.
    QTest::keyClick(m_fixture.field(QStringLiteral("changeNewPwd2Edit")), Qt::Key_Return);
    QTRY_COMPARE(label(line)->text(), message);
    // Every other label must be blank, so one failure never shows messages under two fields.
    for (const char *other : {"changePwdLabel", "changeNewPwdLabel", "changeNewPwd2Label"}) {
        if (line != QLatin1String(other)) {
            QCOMPARE(label(QLatin1String(other))->text(), QString());
        }
    }
    // Zero posts for the rows the window rejects itself shows that validation happens before
    // anything is sent.
    QCOMPARE(m_service->requestCount(AccountTestService::kResetPassword), posts);
    QCOMPARE(m_service->account(kEmail).password, kPassword);
    QVERIFY(m_window->isVisible());
    m_fixture.screenshotOfRow(QStringLiteral("change-password-window"));
}

QTEST_MAIN(TestChangePasswordWindow)
#include "TestChangePasswordWindow.moc"
