// The account road in the main window: log in from the title bar, the account shows in the user-centre popup,
// log out from it, and the title bar offers the login again.

#include "account/AccountRequest.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/LoginWindow.h"
#include "accountui/UcNormal.h"
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "support/AccountTestService.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;

class TestAccountRoad : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists, so the environment is already
    // set when the program starts.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void logInAndOut();

private:
    std::unique_ptr<AppObjects> m_objects;
    // Unlike the fixture's per-test service, one service serves the whole class.
    AccountTestService m_service;
    MainWindow *m_window = nullptr;
};

void TestAccountRoad::initTestCase()
{
    // The service is started and its origin exported before makeAppObjects, so objects made
    // afterwards can read that origin.
    QVERIFY(m_service.start());
    m_service.setClientKey(BackendClientKey());
    m_service.addAccount(QStringLiteral("ann@example.com"),
        {QStringLiteral("secret-pw"), QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("none"), 7});
    qputenv("KORVANE_BACKEND_ORIGIN", m_service.origin().toUtf8());
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    AccountForm::setResendDelayMs(5);
    AccountForm::setSuccessToastMs(50);
    // The main window has no parent, so cleanupTestCase deletes it, and it goes before the
    // program's objects.
    m_window = new MainWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestAccountRoad::cleanupTestCase()
{
    delete m_window;
    m_objects.reset();
}

void TestAccountRoad::logInAndOut()
{
    auto *loginBtn = m_window->findChild<QPushButton *>(QStringLiteral("title_login2btn"));
    auto *userBtn = m_window->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
    QVERIFY(loginBtn && userBtn);
    // The session starts logged out, so the title bar must offer the login button.
    QTRY_VERIFY(loginBtn->isVisible());

    bool answered = false;
    // The answer runs when the next dialog is run, which happens during the click on the login
    // button; answered shows that this happened before the click returned.
    DialogRunner::setNextAnswer([&answered](QDialog *dialog) {
        auto *login = qobject_cast<LoginWindow *>(dialog);
        // A failing QVERIFY returns only from the lambda and leaves answered false, so the check
        // after the click fails the test.
        QVERIFY(login);
        login->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox"))
            ->lineEdit()
            ->setText(QStringLiteral("ann@example.com"));
        login->findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"))->setText(QStringLiteral("secret-pw"));
        TestSupport::saveScreenshot(login, QStringLiteral("account-road-1-login"));
        QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("loginBtn")), Qt::LeftButton);
        // The window closes itself once the account has its record.
        QTRY_VERIFY(!login->isVisible());
        answered = true;
    });
    QTest::mouseClick(loginBtn, Qt::LeftButton);
    QVERIFY(answered);
    // After login the user button takes the login button's place.
    QTRY_VERIFY(userBtn->isVisible());
    QVERIFY(!loginBtn->isVisible());
    TestSupport::saveScreenshot(m_window, QStringLiteral("account-road-2-logged-in"));

    QTest::mouseClick(userBtn, Qt::LeftButton);
    // A QPointer is used because logging out may destroy the popup; the check after logout accepts
    // either a destroyed or a hidden popup.
    QPointer<UcNormal> popup = m_window->findChild<UcNormal *>();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("ucNormalNameLabel"))->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(
        popup->findChild<QLabel *>(QStringLiteral("ucNormalEmailLabel"))->text(), QStringLiteral("ann@example.com"));
    TestSupport::saveScreenshot(popup, QStringLiteral("account-road-3-user-centre"));

    // A logout must hide the popup, swap the buttons back and set m_memberType to 0, where login
    // set it to 1.
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("logoutBtn")), Qt::LeftButton);
    QTRY_VERIFY(!popup || !popup->isVisible());
    QTRY_VERIFY(loginBtn->isVisible());
    QVERIFY(!userBtn->isVisible());
    QCOMPARE(User::Instance()->m_memberType, 0);
    TestSupport::saveScreenshot(m_window, QStringLiteral("account-road-4-logged-out"));
}

QTEST_MAIN(TestAccountRoad)
#include "TestAccountRoad.moc"
