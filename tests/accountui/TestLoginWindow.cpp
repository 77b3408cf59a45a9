// The login window against the loopback account service: a login that ends with the user record, the messages of
// every failure, the remembered e-mails and password, and a submit that waits for the running one.

#include "AccountWindowFixture.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "accountui/LoginWindow.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "support/AccountTestService.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "widgets/LoadingWd.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
// Drives the login window against a loopback account service through the shared fixture, with one
// new service per test. Tests check that a login sends the typed values, updates the user record
// and closes the window; that the remember box follows the stored choice and the keychain's
// availability; that each failure shows its message; that the address check runs when the field
// loses focus; that submits are ignored while a login is pending; and that remembered addresses
// fill the form and can be removed from the drop-down. The tests share the User, Config, Database
// and SecretStore singletons, so several tests reset or restore them before they end.
const QString kEmail = QLatin1String(AccountWindowFixture::kEmail);
// The quote and the blank show that the password is sent and remembered exactly as typed.
const QString kPassword = QStringLiteral("pa\"ss word");
} // namespace

class TestLoginWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void loginEndsWithRecord();
    void rememberBoxHonoured();
    void rememberNeedsKeychain();
    void failures_data();
    void failures();
    void emailCheckShowsServiceMessage();
    void submitIgnoredWhileBusy();
    void rememberedEmails();
    void escapeCloses();

private:
    void open() { QVERIFY((m_window = m_fixture.open<LoginWindow>())); }
    // The address is typed into the line edit of the editable combo box that also lists remembered
    // addresses.
    QLineEdit *emailEdit() const { return m_window->findChild<QComboBox *>("loginEmailComboBox")->lineEdit(); }
    QLineEdit *pwdEdit() const { return m_fixture.field("loginPwdEdit"); }
    QLabel *label(const char *name) const { return m_fixture.label(QLatin1String(name)); }
    void clickLogin() { m_fixture.click("loginBtn"); }

    AccountWindowFixture m_fixture;
    LoginWindow *m_window = nullptr;
    AccountTestService *m_service = nullptr;
};

void TestLoginWindow::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestLoginWindow::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestLoginWindow::init()
{
    // The account's password is kPassword, and the service is started without the extra flag that
    // the other password tests pass.
    QVERIFY(m_fixture.startService({kPassword, QStringLiteral("Ann"), QString(), QStringLiteral("none"), 7}));
    m_service = &m_fixture.service();
}

void TestLoginWindow::cleanup()
{
    m_fixture.cleanup();
}

void TestLoginWindow::loginEndsWithRecord()
{
    open();
    TestSupport::saveScreenshot(m_window, QStringLiteral("login-window"));
    // Blanks around the address test that it is trimmed before sending.
    emailEdit()->setText(QStringLiteral("  ") + kEmail + QStringLiteral(" "));
    pwdEdit()->setText(kPassword);
    // The spy is attached before the click so that the update signal cannot be missed.
    QSignalSpy update(User::Instance(), &User::sUserInfoUpdate);
    clickLogin();
    QVERIFY(update.wait());
    // A member type of 1 is taken as a sign that the user record was filled from the reply; the
    // failure rows expect 0.
    QCOMPARE(User::Instance()->m_memberType, 1);
    QCOMPARE(User::Instance()->m_userName, QStringLiteral("Ann"));
    // Sent as typed: the password with its quote and blank, the address without the blanks around it.
    const QJsonObject sent = m_service->bodies(AccountTestService::kLogin).value(0);
    QCOMPARE(sent.value("password").toString(), kPassword);
    QCOMPARE(sent.value("email").toString(), kEmail);
    // The success toast, then the window closes by itself.
    QTRY_VERIFY(!m_window->isVisible());
    // The window closes on its own after success, and its result is Rejected, not Accepted.
    QCOMPARE(m_window->result(), int(QDialog::Rejected));
    QCOMPARE(Config::Instance()->getRememberUserAccount(), kEmail);
}

void TestLoginWindow::rememberNeedsKeychain()
{
    // A desktop without a keychain service: the window offers no remembering it cannot do, and says why; the
    // choice stored for a later run is kept.
    Config::Instance()->setRememberUserLogin(true);
    // An in-memory keychain marked unavailable stands for a desktop without a keychain service.
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->available = false;
    SecretStore noKeychain(std::make_unique<MemorySecretBackend>(keychain));
    SecretStore *previous = SecretStore::instance();
    SecretStore::setInstance(&noKeychain);
    // Restores the global store when the test returns, including an early return from a failed
    // QVERIFY; it is declared after noKeychain, so it runs before that store is destroyed.
    const auto restore = qScopeGuard([previous] { SecretStore::setInstance(previous); });
    // The window opens before the store has its answer, and follows it.
    QSignalSpy loaded(&noKeychain, &SecretStore::sLoaded);
    open();
    noKeychain.prefetch({QStringLiteral("probe")});
    QVERIFY2(loaded.wait(10000), "the store's answer that no keychain is there");
    auto *check = m_window->findChild<QPushButton *>("rememberCheck");
    auto *text = m_window->findChild<QWidget *>("rememberBtn");
    // The window learns about the missing keychain only from the store's answer, so this waits for
    // the box to turn disabled.
    QTRY_VERIFY_WITH_TIMEOUT(!check->isEnabled(), 10000);
    QVERIFY(!check->isChecked());
    QVERIFY(!text->isEnabled());
    QVERIFY(text->toolTip().contains(QLatin1String("keychain")));
    QCOMPARE(check->toolTip(), text->toolTip());
    // Clicking the disabled label must not tick the box, and the stored choice stays true for a
    // later run that does have a keychain.
    QTest::mouseClick(text, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(Config::Instance()->getRememberUserLogin(), true);
    TestSupport::saveScreenshot(m_window, QStringLiteral("login-window-no-keychain"));
    // Closing here lets the window go while the replacement store is still in place.
    m_fixture.close();
}

void TestLoginWindow::rememberBoxHonoured()
{
    // Each pass logs out and closes the window so the second pass starts from a logged-out state
    // with a new window.
    for (bool remember : {false, true}) {
        Config::Instance()->setRememberUserLogin(remember);
        open();
        QCOMPARE(m_window->findChild<QPushButton *>("rememberCheck")->isChecked(), remember);
        emailEdit()->setText(kEmail);
        pwdEdit()->setText(kPassword);
        QSignalSpy success(User::Instance(), &User::sTokenLoginSuccess);
        clickLogin();
        QVERIFY(success.wait());
        // The password is remembered only when the box was on; otherwise it is stored as empty.
        QCOMPARE(Config::Instance()->getRememberUserPwd(), remember ? kPassword : QString());
        QCOMPARE(Config::Instance()->getRememberUserLogin(), remember);
        User::Instance()->logout();
        m_fixture.close();
    }
}

void TestLoginWindow::failures_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("emailMessage");
    QTest::addColumn<QString>("pwdMessage");
    QTest::addColumn<int>("posts");

    const QString network = QStringLiteral("Network error. Please try again.");
    // Without a fault, the service rejects the wrong password and the unknown address after one
    // post each, and both messages appear under the password field.
    QTest::newRow("wrong password") << kEmail << "wrong-pass" << int(Fault::None) << ""
                                    << "The email or password is incorrect." << 1;
    QTest::newRow("unknown e-mail") << "nobody@example.com" << kPassword << int(Fault::None) << ""
                                    << "This email is not registered." << 1;
    // A fault that never lifts makes the window stop after seven posts with the network message.
    QTest::newRow("service down") << kEmail << kPassword << int(Fault::ServerError) << "" << network << 7;
    QTest::newRow("malformed reply") << kEmail << kPassword << int(Fault::Garbage) << "" << network << 7;
    // An accepted reply that carries an empty token is handled like a failure and retried in the
    // same way.
    QTest::newRow("accepted without token") << kEmail << kPassword << int(Fault::EmptyToken) << "" << network << 7;
    // Blanks alone count as an empty address, and only that message shows, under the address
    // field.
    QTest::newRow("no e-mail") << "   " << kPassword << int(Fault::None) << "Please enter your email."
                               << "" << 0;
    QTest::newRow("no password") << kEmail << "" << int(Fault::None) << ""
                                 << "Please enter your password." << 0;
    // Five and nineteen characters sit one below and one above the 6 to 18 range, so neither is
    // sent.
    QTest::newRow("five characters") << kEmail << "12345" << int(Fault::None) << ""
                                     << "Password must be 6-18 characters." << 0;
    QTest::newRow("nineteen characters") << kEmail << QString(19, 'x') << int(Fault::None) << ""
                                         << "Password must be 6-18 characters." << 0;
}

void TestLoginWindow::failures()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, fault);
    QFETCH(QString, emailMessage);
    QFETCH(QString, pwdMessage);
    QFETCH(int, posts);
    if (fault != int(Fault::None)) {
        // A count of -1 makes every login post fail.
        m_service->setFault(AccountTestService::kLogin, Fault(fault), -1);
    }
    open();
    emailEdit()->setText(email);
    pwdEdit()->setText(password);
    clickLogin();
    QTRY_COMPARE(label("loginPwdLabel")->text(), pwdMessage);
    QCOMPARE(label("loginEmailLabel")->text(), emailMessage);
    // The password label is visible only when it has a message.
    QCOMPARE(label("loginPwdLabel")->isVisible(), !pwdMessage.isEmpty());
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), posts);
    QVERIFY(m_window->isVisible());
    // No failure may fill the user record.
    QCOMPARE(User::Instance()->m_memberType, 0);
    m_fixture.screenshotOfRow(QStringLiteral("login-window"));
}

void TestLoginWindow::emailCheckShowsServiceMessage()
{
    open();
    m_window->activateWindow();
    // The window must be active for focus changes to take effect, and the check is sent when the
    // address field loses focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    emailEdit()->setFocus();
    emailEdit()->setText(QStringLiteral("nobody@example.com"));
    pwdEdit()->setFocus();
    QTRY_COMPARE(label("loginEmailLabel")->text(), QStringLiteral("This email is not registered."));
    const QJsonObject sent = m_service->bodies(AccountTestService::kCheckEmail).value(0);
    QCOMPARE(sent.value("action").toString(), QStringLiteral("reset"));
    // A known address clears nothing and shows nothing.
    emailEdit()->setFocus();
    QCOMPARE(label("loginEmailLabel")->text(), QString());
    emailEdit()->setText(kEmail);
    pwdEdit()->setFocus();
    // A second check request is sent for the known address, and the label stays blank after its
    // reply.
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kCheckEmail), 2);
    QCOMPARE(label("loginEmailLabel")->text(), QString());
}

void TestLoginWindow::submitIgnoredWhileBusy()
{
    // The first login post gets no reply, which keeps the window busy.
    m_service->setFault(AccountTestService::kLogin, Fault::Stall, 1);
    open();
    emailEdit()->setText(kEmail);
    pwdEdit()->setText(kPassword);
    QSignalSpy received(m_service, &AccountTestService::requestReceived);
    clickLogin();
    // Waiting until the service has the request ensures that the later attempts arrive while it is
    // pending.
    QVERIFY(received.wait());
    clickLogin();
    pwdEdit()->setFocus();
    QTest::keyClick(pwdEdit(), Qt::Key_Return);
    QTest::keyClick(emailEdit(), Qt::Key_Enter);
    TestSupport::saveScreenshot(m_window, QStringLiteral("login-window-busy"));
    // The click, Return in the password field and Enter in the address field each try to submit,
    // and none of them is posted.
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), 1);

    // A token login of another part that fails meanwhile is not this window's: its own login keeps running.
    emit User::Instance()->sTokenLoginSuccess(false);
    QVERIFY(m_window->findChild<LoadingWd *>()->isVisible());
    QVERIFY(!m_window->findChild<AutoCloseFailedBox *>());
    clickLogin();
    // Still busy, so this click is ignored too.
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), 1);
}

void TestLoginWindow::rememberedEmails()
{
    // An address with a quote reaches the table and leaves it through bound values.
    const QString quoted = QStringLiteral("o'neil@example.com");
    // Two remembered addresses make two rows; kEmail is also the remembered account whose password
    // fills the form.
    Database::Instance()->insertLoginEmail(quoted, QString());
    Database::Instance()->insertLoginEmail(kEmail, QString());
    Config::Instance()->setRememberUserAccount(kEmail);
    Config::Instance()->setRememberUserPwd(kPassword);

    open();
    auto *box = m_window->findChild<QComboBox *>("loginEmailComboBox");
    QCOMPARE(box->count(), 2);
    QCOMPARE(emailEdit()->text(), kEmail);
    QCOMPARE(pwdEdit()->text(), kPassword);
    // Picking a different address empties the password field, and setEmail back to the remembered
    // account fills it again.
    box->setCurrentIndex(box->findText(quoted));
    QCOMPARE(emailEdit()->text(), quoted);
    QVERIFY(pwdEdit()->text().isEmpty());
    m_window->setEmail(kEmail);
    QCOMPARE(pwdEdit()->text(), kPassword);

    // The cross of the remembered account: the row and the remembered login go, the fields stay.
    box->showPopup();
    auto *view = qobject_cast<QListView *>(box->view());
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    TestSupport::saveScreenshot(view->window(), QStringLiteral("login-window-remembered-emails"));
    const QModelIndex row = box->model()->index(box->findText(kEmail), 0);
    // The cross shows the pointing hand on the list itself; the application's override cursor is never stacked.
    const QRect cross = LoginItemDelegate::crossRect(view->visualRect(row));
    // Several moves over the cross check that the pointing hand is set on the view's viewport each
    // time and that no application-wide override cursor is pushed.
    for (int i = 0; i < 3; ++i) {
        QMouseEvent move(QEvent::MouseMove, cross.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QCOMPARE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!QApplication::overrideCursor());
    // Four pixels inside the row's left edge lies off the cross, so the arrow cursor must come
    // back.
    QMouseEvent away(QEvent::MouseMove,
        QPoint(view->visualRect(row).left() + 4, cross.center().y()),
        Qt::NoButton,
        Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &away);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!QApplication::overrideCursor());
    // Pressing the cross deletes the row and clears the remembered account and password, but the
    // text in the fields stays.
    QTest::mousePress(
        view->viewport(), Qt::LeftButton, {}, LoginItemDelegate::crossRect(view->visualRect(row)).center());
    QCOMPARE(Database::Instance()->allLoginEmailList(), QStringList{quoted});
    QVERIFY(Config::Instance()->getRememberUserAccount().isEmpty());
    QVERIFY(Config::Instance()->getRememberUserPwd().isEmpty());
    QCOMPARE(emailEdit()->text(), kEmail);
    QCOMPARE(pwdEdit()->text(), kPassword);

    // The row is looked up again by text because removing the first row moves the others.
    const QModelIndex last = box->model()->index(box->findText(quoted), 0);
    // The popup may have closed after the first press, so it is reopened before pressing again.
    if (!view->isVisible()) {
        box->showPopup();
        QTRY_VERIFY(view->isVisible());
    }
    QTest::mousePress(
        view->viewport(), Qt::LeftButton, {}, LoginItemDelegate::crossRect(view->visualRect(last)).center());
    QVERIFY(Database::Instance()->allLoginEmailList().isEmpty());
    // With no addresses left the box is empty and its style sheet no longer shows the drop-down
    // arrow image.
    QCOMPARE(box->count(), 0);
    QVERIFY(!box->styleSheet().contains(QStringLiteral("std_dropdown.png")));
}

void TestLoginWindow::escapeCloses()
{
    open();
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
    // Escape closes the window without asking to go to the forgotten-password or sign-up windows.
    QVERIFY(!m_window->m_bToForgetPwd && !m_window->m_bToSignup);
}

QTEST_MAIN(TestLoginWindow)
#include "TestLoginWindow.moc"
