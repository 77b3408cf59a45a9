// The change-password window against the loopback account service: a change that logs in again with the new
// password, and the messages of every failure.

#include "account/AccountRequest.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/ChangePasswordWindow.h"
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("old \"pass\"");
} // namespace

class TestChangePasswordWindow : public QObject
{
    Q_OBJECT

public:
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
    void open();
    void fill(const QString &current, const QString &fresh, const QString &confirm);
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<AccountTestService> m_service;
    std::unique_ptr<QWidget> m_host;
    QPointer<ChangePasswordWindow> m_window;
};

void TestChangePasswordWindow::initTestCase()
{
    QVERIFY(InitSkin());
    m_objects = TestSupport::makeAppObjects();
    User::Hooks hooks;
    hooks.performRemoteUrl = [](const QString &url, const QString &body) {
        return Brelvox::Instance()->PerformRemoteUrl(url, body, true);
    };
    User::Instance()->setHooks(hooks);
    User::Timings timings;
    timings.reannounceDelay = 10;
    User::Instance()->setTimings(timings);
    AccountForm::setSuccessToastMs(50);
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestChangePasswordWindow::cleanupTestCase()
{
    m_host.reset();
    m_objects.reset();
}

void TestChangePasswordWindow::init()
{
    m_service = std::make_unique<AccountTestService>();
    QVERIFY(m_service->start());
    m_service->setClientKey(BackendClientKey());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service->origin().toUtf8());
    m_service->addAccount(kEmail, {kPassword, QStringLiteral("Ann"), QString(), QStringLiteral("none"), 7});
    QSignalSpy success(User::Instance(), &User::sTokenLoginSuccess);
    User::Instance()->login(kEmail, kPassword);
    QVERIFY(success.wait());
    QCOMPARE(User::Instance()->m_memberType, 1);
}

void TestChangePasswordWindow::cleanup()
{
    delete m_window;
    User::Instance()->logout();
    Config::Instance()->setRememberUserLogin(false);
    Config::Instance()->setRememberUserPwd(QString());
    m_service.reset();
}

void TestChangePasswordWindow::open()
{
    m_window = new ChangePasswordWindow(m_host.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestChangePasswordWindow::fill(const QString &current, const QString &fresh, const QString &confirm)
{
    m_window->findChild<QLineEdit *>(QStringLiteral("changePwdEdit"))->setText(current);
    m_window->findChild<QLineEdit *>(QStringLiteral("changeNewPwdEdit"))->setText(fresh);
    m_window->findChild<QLineEdit *>(QStringLiteral("changeNewPwd2Edit"))->setText(confirm);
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
    m_service->setFault(AccountTestService::kResetPassword, Fault::ServerError, 3);
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("change-password-window"));
    fill(kPassword, fresh, fresh);
    const int logins = m_service->requestCount(AccountTestService::kLogin);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("submitBtn")), Qt::LeftButton);
    QTRY_VERIFY(!m_window->isVisible());
    // Three failures are sent again at once; the fourth post succeeds.
    QCOMPARE(m_service->requestCount(AccountTestService::kResetPassword), 4);
    QCOMPARE(m_service->account(kEmail).password, fresh);
    QCOMPARE(m_service->bodies(AccountTestService::kResetPassword).last().value("password").toString(), kPassword);
    // The session logs in again with the new password.
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kLogin), logins + 1);
    QCOMPARE(m_service->bodies(AccountTestService::kLogin).last().value("password").toString(), fresh);
    QCOMPARE(Config::Instance()->getRememberUserAccount(), kEmail);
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
    QTest::newRow("wrong current password") << "not-the-password"
                                            << "newpass1"
                                            << "newpass1" << int(Fault::None) << "changeNewPwd2Label"
                                            << "The current password is incorrect." << 1;
    QTest::newRow("service down") << kPassword << "newpass1"
                                  << "newpass1" << int(Fault::ServerError) << "changeNewPwd2Label" << network << 7;
    QTest::newRow("malformed reply") << kPassword << "newpass1"
                                     << "newpass1" << int(Fault::Garbage) << "changeNewPwd2Label" << network << 7;
    QTest::newRow("service refuses") << kPassword << "newpass1"
                                     << "newpass1" << int(Fault::Refuse) << "changeNewPwd2Label"
                                     << "Service refused." << 1;
    QTest::newRow("mismatch") << kPassword << "newpass1"
                              << "Newpass1" << int(Fault::None) << "changeNewPwd2Label"
                              << "The password does not match the previous one." << 0;
    QTest::newRow("first empty field only")
        << ""
        << "123"
        << "" << int(Fault::None) << "changePwdLabel" << AccountForm::kPwdEmpty << 0;
    QTest::newRow("new too short") << kPassword << "12345"
                                   << "12345" << int(Fault::None) << "changeNewPwdLabel" << AccountForm::kPwdLength
                                   << 0;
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
    if (fault != int(Fault::None)) {
        m_service->setFault(AccountTestService::kResetPassword, Fault(fault), -1);
    }
    open();
    fill(current, fresh, confirm);
    QTest::keyClick(m_window->findChild<QLineEdit *>(QStringLiteral("changeNewPwd2Edit")), Qt::Key_Return);
    QTRY_COMPARE(label(line.toLatin1().constData())->text(), message);
    for (const char *other : {"changePwdLabel", "changeNewPwdLabel", "changeNewPwd2Label"}) {
        if (line != QLatin1String(other)) {
            QCOMPARE(label(other)->text(), QString());
        }
    }
    QCOMPARE(m_service->requestCount(AccountTestService::kResetPassword), posts);
    QCOMPARE(m_service->account(kEmail).password, kPassword);
    QVERIFY(m_window->isVisible());
    TestSupport::saveScreenshot(m_window,
        QStringLiteral("change-password-window-%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
}

QTEST_MAIN(TestChangePasswordWindow)
#include "TestChangePasswordWindow.moc"
