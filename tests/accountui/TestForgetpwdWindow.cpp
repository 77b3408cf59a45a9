// The forgotten-password window against the loopback account service: the reset mail is asked for, the address
// check shows the service's message, and every failure shows its message.

#include "account/AccountRequest.h"
#include "accountui/AccountForm.h"
#include "accountui/ForgetpwdWindow.h"
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "engine/Brelvox.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/LoadingWd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
const QString kEmail = QStringLiteral("ann@example.com");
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
    void open();
    QLineEdit *field() const { return m_window->findChild<QLineEdit *>(QStringLiteral("forgetEmailEdit")); }
    QLabel *message() const { return m_window->findChild<QLabel *>(QStringLiteral("forgetEmailLabel")); }

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<AccountTestService> m_service;
    std::unique_ptr<QWidget> m_host;
    QPointer<ForgetpwdWindow> m_window;
};

void TestForgetpwdWindow::initTestCase()
{
    QVERIFY(InitSkin());
    m_objects = TestSupport::makeAppObjects();
    AccountForm::setResendDelayMs(5);
    AccountForm::setSuccessToastMs(50);
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestForgetpwdWindow::cleanupTestCase()
{
    m_host.reset();
    m_objects.reset();
}

void TestForgetpwdWindow::init()
{
    m_service = std::make_unique<AccountTestService>();
    QVERIFY(m_service->start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service->origin().toUtf8());
    m_service->addAccount(kEmail, {QStringLiteral("secret-pw"), QStringLiteral("Ann"), QString(), QString(), 7});
}

void TestForgetpwdWindow::cleanup()
{
    delete m_window;
    m_service.reset();
}

void TestForgetpwdWindow::open()
{
    m_window = new ForgetpwdWindow(m_host.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestForgetpwdWindow::sendsResetMail()
{
    m_service->setFault(AccountTestService::kForgetPassword, Fault::ServerError, 2);
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("forgotten-password-window"));
    field()->setText(QStringLiteral(" ") + kEmail);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("sendMailBtn")), Qt::LeftButton);
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kForgetPassword), 3);
    const QJsonObject sent = m_service->bodies(AccountTestService::kForgetPassword).last();
    QCOMPARE(sent.value("email").toString(), kEmail);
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
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    field()->setFocus();
    field()->setText(QStringLiteral("nobody@example.com"));
    m_window->findChild<QPushButton *>(QStringLiteral("sendMailBtn"))->setFocus();
    QTRY_COMPARE(message()->text(), QStringLiteral("This email is not registered."));
    QCOMPARE(m_service->bodies(AccountTestService::kCheckEmail).value(0).value("action").toString(),
        QStringLiteral("reset"));
}

void TestForgetpwdWindow::failures_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("posts");

    QTest::newRow("unknown e-mail") << "nobody@example.com" << int(Fault::None) << "This email is not registered." << 1;
    QTest::newRow("service down") << kEmail << int(Fault::ServerError) << AccountForm::kNetworkError << 7;
    QTest::newRow("malformed reply") << kEmail << int(Fault::Garbage) << AccountForm::kNetworkError << 7;
    QTest::newRow("blank field") << "   " << int(Fault::None) << AccountForm::kEmailEmpty << 0;
}

void TestForgetpwdWindow::failures()
{
    QFETCH(QString, email);
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(int, posts);
    if (fault != int(Fault::None)) {
        m_service->setFault(AccountTestService::kForgetPassword, Fault(fault), -1);
    }
    open();
    field()->setText(email);
    QTest::keyClick(field(), Qt::Key_Return);
    QTRY_COMPARE(message()->text(), text);
    QCOMPARE(m_service->requestCount(AccountTestService::kForgetPassword), posts);
    TestSupport::saveScreenshot(m_window,
        QStringLiteral("forgotten-password-window-%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
}

void TestForgetpwdWindow::returnToLogin()
{
    open();
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("signupToLoginBtn")), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_window->m_bToLogin);
}

QTEST_MAIN(TestForgetpwdWindow)
#include "TestForgetpwdWindow.moc"
