// The account road in a real window: the title bar's Log in opens the login window, the user types the address and
// the password and logs in against the loopback account service; the title bar then shows the account's button,
// whose user-centre popup names the account; Log out there ends the session and the title bar offers Log in again.

#include "RoadProgram.h"
#include "account/AccountRequest.h"
#include "account/User.h"
#include "accountui/UcNormal.h"
#include "mainwindow/MainWindow.h"
#include "support/AccountTestService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using TestSupport::AccountTestService;

class TestLogInAndOut : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void logInSeeTheAccountLogOut();

private:
    AccountTestService m_service;
    std::unique_ptr<Road::Program> m_program;
};

void TestLogInAndOut::initTestCase()
{
    QVERIFY(m_service.start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service.origin().toUtf8());
    m_program = std::make_unique<Road::Program>();
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    // The service knows the edition's client key, as the maker's does.
    m_service.setClientKey(BackendClientKey());
    m_service.addAccount(QStringLiteral("ann@example.com"),
        {QStringLiteral("secret-pw"), QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("none"), 7});
}

void TestLogInAndOut::cleanupTestCase()
{
    m_program.reset();
}

void TestLogInAndOut::logInSeeTheAccountLogOut()
{
    MainWindow *window = m_program->window();
    auto *loginBtn = window->findChild<QPushButton *>(QStringLiteral("title_login2btn"));
    auto *userBtn = window->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
    QVERIFY(loginBtn && userBtn);
    QTRY_VERIFY(loginBtn->isVisible());
    QVERIFY(!userBtn->isVisible());

    // 1. Log in from the title bar: the login window takes the address and the password, and closes itself once
    // the account's record has come.
    Road::ModalHandler login("LoginWindow", [&](QWidget *dialog) {
        QLineEdit *email = dialog->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox"))->lineEdit();
        QTest::mouseClick(email, Qt::LeftButton);
        QTest::keyClicks(email, QStringLiteral("ann@example.com"));
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"));
        QTest::mouseClick(password, Qt::LeftButton);
        QTest::keyClicks(password, QStringLiteral("secret-pw"));
        Road::screenshot(window, QStringLiteral("account-1-login"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("loginBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 60000);
    });
    QTest::mouseClick(loginBtn, Qt::LeftButton);
    QVERIFY(login.done());

    // 2. The title bar shows the account's button in place of Log in.
    QTRY_VERIFY(userBtn->isVisible());
    QVERIFY(!loginBtn->isVisible());
    QCOMPARE(User::Instance()->m_memberType, 1);
    QCOMPARE(User::Instance()->m_email, QStringLiteral("ann@example.com"));
    Road::screenshot(window, QStringLiteral("account-2-logged-in"));

    // 3. Its user centre names the account.
    QTest::mouseClick(userBtn, Qt::LeftButton);
    QPointer<UcNormal> popup = window->findChild<UcNormal *>();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("ucNormalNameLabel"))->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(
        popup->findChild<QLabel *>(QStringLiteral("ucNormalEmailLabel"))->text(), QStringLiteral("ann@example.com"));
    Road::screenshot(window, QStringLiteral("account-3-user-centre"));

    // 4. Log out: the popup goes, the session ends, and the title bar offers Log in again.
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("logoutBtn")), Qt::LeftButton);
    QTRY_VERIFY(!popup || !popup->isVisible());
    QTRY_VERIFY(loginBtn->isVisible());
    QVERIFY(!userBtn->isVisible());
    QCOMPARE(User::Instance()->m_memberType, 0);
    Road::screenshot(window, QStringLiteral("account-4-logged-out"));

    QVERIFY(m_program->quit());
}

QTEST_MAIN(TestLogInAndOut)
#include "TestLogInAndOut.moc"
