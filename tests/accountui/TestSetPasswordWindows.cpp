// The two set-password windows against the loopback account service: a password of the user's own is set with
// the session token, the notice is cleared and the session logs in with it; and the messages of every failure.

#include "account/AccountRequest.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/ActivateAccountWindow.h"
#include "accountui/ChangeDefaultPasswordWindow.h"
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

#include <functional>
#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
const QString kEmail = QStringLiteral("ann@example.com");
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

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<AccountTestService> m_service;
    std::unique_ptr<QWidget> m_host;
    QPointer<SetPasswordWindow> m_window;
};

void TestSetPasswordWindows::initTestCase()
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
    timings.noticeDelay = 10;
    User::Instance()->setTimings(timings);
    AccountForm::setSuccessToastMs(50);
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestSetPasswordWindows::cleanupTestCase()
{
    m_host.reset();
    m_objects.reset();
}

void TestSetPasswordWindows::init()
{
    m_service = std::make_unique<AccountTestService>();
    QVERIFY(m_service->start());
    m_service->setClientKey(BackendClientKey());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service->origin().toUtf8());
    m_service->addAccount(kEmail, {kDefault, QStringLiteral("Ann"), QString(), QStringLiteral("reset"), 7});
    // A new database starts with the remember box on; these tests run with it off, as the user left it.
    Config::Instance()->setRememberUserLogin(false);
    // Logging in with the default password leaves the notice and the address for the window.
    QSignalSpy success(User::Instance(), &User::sTokenLoginSuccess);
    User::Instance()->login(kEmail, kDefault);
    QVERIFY(success.wait());
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
    QCOMPARE(Config::Instance()->getRegisterEmail(), kEmail);
}

void TestSetPasswordWindows::cleanup()
{
    delete m_window;
    User::Instance()->logout();
    Config::Instance()->setRegisterEmail(QString());
    Config::Instance()->setRegisterPwdNotice(QString());
    Config::Instance()->setRememberUserLogin(false);
    Config::Instance()->setRememberUserPwd(QString());
    m_service.reset();
}

SetPasswordWindow *TestSetPasswordWindows::open(bool confirm)
{
    if (confirm) {
        m_window = new ChangeDefaultPasswordWindow(m_host.get());
    } else {
        m_window = new ActivateAccountWindow(m_host.get());
    }
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.data())) {
        return nullptr;
    }
    return m_window;
}

void TestSetPasswordWindows::fill(const QString &first, const QString &second)
{
    const QList<QLineEdit *> fields = {m_window->findChild<QLineEdit *>(QStringLiteral("activatePwdEdit")),
        m_window->findChild<QLineEdit *>(QStringLiteral("changePwdEdit")),
        m_window->findChild<QLineEdit *>(QStringLiteral("changePwd2Edit"))};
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
    const QString token = User::Instance()->token();
    m_service->setFault(AccountTestService::kSetPassword, Fault::Drop, 1);
    QTest::keyClick(m_window->findChild<QLineEdit *>(confirm ? "changePwd2Edit" : "activatePwdEdit"), Qt::Key_Return);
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
    QTest::newRow("default: mismatch") << true << "my-own-pw"
                                       << "my-own-pW" << int(Fault::None) << "changePwd2Label"
                                       << "The password does not match the previous one." << 0;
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
    QTest::mouseClick(m_window->findChild<QPushButton *>(confirm ? "submitBtn" : "activateNextBtn"), Qt::LeftButton);
    QTRY_COMPARE(m_window->findChild<QLabel *>(line)->text(), message);
    QCOMPARE(m_service->requestCount(AccountTestService::kSetPassword), posts);
    QCOMPARE(m_service->account(kEmail).password, kDefault);
    QVERIFY(m_window->isVisible());
    TestSupport::saveScreenshot(m_window,
        QString::fromLatin1(QTest::currentDataTag())
            .replace(QLatin1String(": "), QLatin1String("-"))
            .replace(' ', '-'));
}

void TestSetPasswordWindows::closingDefaultPasswordWindowDismissesNotice()
{
    QVERIFY(open(true));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(Config::Instance()->getRegisterPwdNotice().isEmpty());
    // The window that asks for a first password closes too, and leaves the notice for the next re-login.
    Config::Instance()->setRegisterPwdNotice(QStringLiteral("password"));
    delete m_window;
    QVERIFY(open(false));
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("password"));
}

QTEST_MAIN(TestSetPasswordWindows)
#include "TestSetPasswordWindows.moc"
