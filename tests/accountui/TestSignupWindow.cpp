// The sign-up window against the loopback account service: a registration that logs the new user in, the e-mail
// rule, the messages of every failure, and what the login window is handed.

#include "account/AccountRequest.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/SignupWindow.h"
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
    void open();
    void fill(const QString &email, const QString &password, const QString &name);
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<AccountTestService> m_service;
    std::unique_ptr<QWidget> m_host;
    QPointer<SignupWindow> m_window;
};

void TestSignupWindow::initTestCase()
{
    QVERIFY(InitSkin());
    m_objects = TestSupport::makeAppObjects();
    User::Timings timings;
    timings.reannounceDelay = 10;
    User::Instance()->setTimings(timings);
    AccountForm::setSuccessToastMs(50);
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestSignupWindow::cleanupTestCase()
{
    m_host.reset();
    m_objects.reset();
}

void TestSignupWindow::init()
{
    m_service = std::make_unique<AccountTestService>();
    QVERIFY(m_service->start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service->origin().toUtf8());
    m_service->addAccount(QStringLiteral("taken@example.com"),
        {QStringLiteral("secret-pw"), QStringLiteral("Tom"), QString(), QString(), 3});
}

void TestSignupWindow::cleanup()
{
    delete m_window;
    if (User::Instance()->m_memberType == 1) {
        User::Instance()->logout();
    }
    m_service.reset();
}

void TestSignupWindow::open()
{
    m_window = new SignupWindow(m_host.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestSignupWindow::fill(const QString &email, const QString &password, const QString &name)
{
    m_window->findChild<QLineEdit *>(QStringLiteral("signupEmailEdit"))->setText(email);
    m_window->findChild<QLineEdit *>(QStringLiteral("signupPwdEdit"))->setText(password);
    m_window->findChild<QLineEdit *>(QStringLiteral("signupNameEdit"))->setText(name);
}

void TestSignupWindow::emailRule_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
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
    m_service->setFault(AccountTestService::kRegister, Fault::ServerError, 2);
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("signup-window"));
    fill(QStringLiteral("new@example.com"), QStringLiteral("pass \"word"), QStringLiteral(" Nia "));
    QSignalSpy update(User::Instance(), &User::sUserInfoUpdate);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("signupBtn")), Qt::LeftButton);
    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(m_service->requestCount(AccountTestService::kRegister), 3);
    QCOMPARE(m_service->account(QStringLiteral("new@example.com")).password, QStringLiteral("pass \"word"));
    QCOMPARE(m_service->account(QStringLiteral("new@example.com")).username, QStringLiteral("Nia"));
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
    QTest::addColumn<QStringList>("messages"); // e-mail, password, name lines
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
        m_service->setFault(AccountTestService::kRegister, Fault(fault), -1);
    }
    open();
    fill(email, password, name);
    QTest::keyClick(m_window->findChild<QLineEdit *>(QStringLiteral("signupNameEdit")), Qt::Key_Return);
    QTRY_COMPARE(label("signupNameLabel")->text(), messages.at(2));
    QTRY_COMPARE(label("signupEmailLabel")->text(), messages.at(0));
    QCOMPARE(label("signupPwdLabel")->text(), messages.at(1));
    QCOMPARE(m_service->requestCount(AccountTestService::kRegister), posts);
    QVERIFY(m_window->isVisible());
    QCOMPARE(User::Instance()->m_memberType, 0);
    TestSupport::saveScreenshot(m_window,
        QStringLiteral("signup-window-%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
}

QTEST_MAIN(TestSignupWindow)
#include "TestSignupWindow.moc"
