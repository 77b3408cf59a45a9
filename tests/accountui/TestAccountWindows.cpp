// What every account window does alike, window by window: the user can always close it, by its close button and by
// Escape (the window asking for a first password included), and a submit while its request runs sends nothing
// more, whether it comes from the button, Return or Enter.

#include "AccountWindowFixture.h"
#include "accountui/ActivateAccountWindow.h"
#include "accountui/ChangeDefaultPasswordWindow.h"
#include "accountui/ChangeEmailWindow.h"
#include "accountui/ChangePasswordWindow.h"
#include "accountui/ForgetpwdWindow.h"
#include "accountui/LoginWindow.h"
#include "accountui/SignupWindow.h"
#include "config/AppUrl.h"
#include "engine/Brelvox.h"
#include "support/AccountTestService.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
// Each Kind is one table row: how to open the window, what to type into it, which service endpoint
// its submit posts to and which button submits it.
struct Kind {
    std::function<QDialog *(AccountWindowFixture &)> open;
    // Field object name and text, in order; "loginEmailComboBox" is the login window's address box.
    QList<QPair<QString, QString>> fields;
    // The endpoint is used both to stall the row's requests and to count them. The two
    // set-password windows share kSetPassword.
    const char *endpoint;
    QString submitButton;
    // The field Return and Enter are typed into.
    QString lastField;
};

const QString kPassword = QStringLiteral("secret-pw1");

// The table is rebuilt on every call, and QMap keeps its seven keys sorted, so rows come in
// alphabetical order of their names.
QMap<QString, Kind> kinds()
{
    const QString email = QLatin1String(AccountWindowFixture::kEmail);
    return {
        {QStringLiteral("login"),
            {[](AccountWindowFixture &f) { return f.open<LoginWindow>(); },
                {{QStringLiteral("loginEmailComboBox"), email}, {QStringLiteral("loginPwdEdit"), kPassword}},
                AccountTestService::kLogin,
                QStringLiteral("loginBtn"),
                QStringLiteral("loginPwdEdit")}},
        {QStringLiteral("sign-up"),
            {[](AccountWindowFixture &f) { return f.open<SignupWindow>(); },
                {{QStringLiteral("signupEmailEdit"), QStringLiteral("new@example.com")},
                    {QStringLiteral("signupPwdEdit"), kPassword},
                    {QStringLiteral("signupNameEdit"), QStringLiteral("Nia")}},
                AccountTestService::kRegister,
                QStringLiteral("signupBtn"),
                QStringLiteral("signupNameEdit")}},
        {QStringLiteral("change e-mail"),
            {[](AccountWindowFixture &f) { return f.open<ChangeEmailWindow>(); },
                {{QStringLiteral("changeNewEmailEdit"), QStringLiteral("new@example.com")},
                    {QStringLiteral("changePwdEdit"), kPassword}},
                AccountTestService::kChangeEmail,
                QStringLiteral("submitBtn"),
                QStringLiteral("changePwdEdit")}},
        {QStringLiteral("change password"),
            {[](AccountWindowFixture &f) { return f.open<ChangePasswordWindow>(); },
                {{QStringLiteral("changePwdEdit"), kPassword},
                    {QStringLiteral("changeNewPwdEdit"), QStringLiteral("new-pw-22")},
                    {QStringLiteral("changeNewPwd2Edit"), QStringLiteral("new-pw-22")}},
                AccountTestService::kResetPassword,
                QStringLiteral("submitBtn"),
                QStringLiteral("changeNewPwd2Edit")}},
        {QStringLiteral("forgotten password"),
            {[](AccountWindowFixture &f) { return f.open<ForgetpwdWindow>(); },
                {{QStringLiteral("forgetEmailEdit"), email}},
                AccountTestService::kForgetPassword,
                QStringLiteral("sendMailBtn"),
                QStringLiteral("forgetEmailEdit")}},
        {QStringLiteral("activate account"),
            {[](AccountWindowFixture &f) { return f.open<ActivateAccountWindow>(); },
                {{QStringLiteral("activatePwdEdit"), QStringLiteral("new-pw-22")}},
                AccountTestService::kSetPassword,
                QStringLiteral("activateNextBtn"),
                QStringLiteral("activatePwdEdit")}},
        {QStringLiteral("change default password"),
            {[](AccountWindowFixture &f) { return f.open<ChangeDefaultPasswordWindow>(); },
                {{QStringLiteral("changePwdEdit"), QStringLiteral("new-pw-22")},
                    {QStringLiteral("changePwd2Edit"), QStringLiteral("new-pw-22")}},
                AccountTestService::kSetPassword,
                QStringLiteral("submitBtn"),
                QStringLiteral("changePwd2Edit")}},
    };
}
} // namespace

class TestAccountWindows : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase() { QVERIFY(m_fixture.setUp()); }
    void cleanupTestCase() { m_fixture.tearDown(); }
    void init();
    void cleanup() { m_fixture.cleanup(); }

    // Both tests run over the same seven rows.
    void closable_data() { windows(); }
    void closable();
    void submitWaitsForTheRunningRequest_data() { windows(); }
    void submitWaitsForTheRunningRequest();

private:
    void windows();
    void fill(const Kind &kind);

    AccountWindowFixture m_fixture;
};

// Each row's data tag is its kind name, for example "change e-mail", which screenshotOfRow then
// turns into "change-e-mail".
void TestAccountWindows::windows()
{
    QTest::addColumn<QString>("kind");
    for (const QString &name : kinds().keys()) {
        QTest::newRow(name.toLatin1().constData()) << name;
    }
}

void TestAccountWindows::init()
{
    // Logged in with an account that still has its default password: the set-password windows have the address
    // and the token they send.
    QVERIFY(m_fixture.startService({kPassword, QStringLiteral("Ann"), QString(), QStringLiteral("reset"), 7}, true));
}

// Fields are set in table order. The login address box is an editable combo box, so its text goes
// into the combo box's line edit.
void TestAccountWindows::fill(const Kind &kind)
{
    for (const auto &field : kind.fields) {
        if (field.first == QLatin1String("loginEmailComboBox")) {
            m_fixture.window()->findChild<QComboBox *>(field.first)->lineEdit()->setText(field.second);
        } else {
            m_fixture.field(field.first)->setText(field.second);
        }
    }
}

// Escape and the close button are each tried on a window of their own; each must hide the dialog
// with result Rejected.
void TestAccountWindows::closable()
{
    QFETCH(QString, kind);
    const Kind window = kinds().value(kind);

    QDialog *dialog = window.open(m_fixture);
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Closing here deletes the first window, so the second open() makes a fresh one. cleanup
    // deletes the second.
    m_fixture.close();

    dialog = window.open(m_fixture);
    QVERIFY(dialog);
    m_fixture.click(QStringLiteral("closeBtn"));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestAccountWindows::submitWaitsForTheRunningRequest()
{
    QFETCH(QString, kind);
    const Kind window = kinds().value(kind);
    AccountTestService &service = m_fixture.service();
    // The stall is set before the window opens, so the first submit's request stays unanswered
    // while the other submits are tried.
    service.setFault(QLatin1String(window.endpoint), Fault::Stall, -1);
    QVERIFY(window.open(m_fixture));
    fill(window);

    // The session's own login at init went to the login endpoint too.
    const QString endpoint = QLatin1String(window.endpoint);
    // before counts requests already made. For the login row, the login at init gives 1, so the
    // test expects 2 after the first submit.
    const int before = service.requestCount(endpoint);
    m_fixture.click(window.submitButton);
    // This waits until the first submit's post has reached the service before the repeat submits
    // start.
    QTRY_COMPARE(service.requestCount(endpoint), before + 1);
    // Three more submits: the button, Return, and the keypad Enter key, all typed into the row's
    // last field.
    m_fixture.click(window.submitButton);
    QTest::keyClick(m_fixture.field(window.lastField), Qt::Key_Return);
    QTest::keyClick(m_fixture.field(window.lastField), Qt::Key_Enter);

    // Every window posts at once on a submit; one more request, sent after them through the engine wrapper, has
    // reached the service once any second post would have.
    QSignalSpy answered(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl);
    const int fence =
        Brelvox::Instance()->PerformRemoteUrl(AppUrl::Instance()->checkEmail(), QStringLiteral("{}"), true);
    QTRY_VERIFY(std::any_of(
        answered.cbegin(), answered.cend(), [fence](const QList<QVariant> &args) { return args.value(0) == fence; }));
    // The count is still before + 1, so none of the three repeat submits posted.
    QCOMPARE(service.requestCount(endpoint), before + 1);
    m_fixture.screenshotOfRow(QStringLiteral("account-window-busy"));
}

QTEST_MAIN(TestAccountWindows)
#include "TestAccountWindows.moc"
