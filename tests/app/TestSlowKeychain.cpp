// A keychain that answers late (a locked keyring waiting for its password) holds nothing up: the process-wide objects
// are made and the main window is up and turning while it has said nothing, past its load time-out too; once it
// answers, the account session restores the stored login, the login window fills the remembered password and the
// settings move a clear-text password out of their table. Nothing the keychain keeps is overwritten meanwhile.

#include "account/User.h"
#include "accountui/LoginWindow.h"
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "mainwindow/MainWindow.h"
#include "support/LogCapture.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdLineedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
const QString kEmail = QStringLiteral("ann@example.com");
const QString kToken = QStringLiteral("token-of-ann-0123456789");
const QString kPassword = QStringLiteral("remembered-pw");
const QString kRecord = QStringLiteral(R"({"id":7,"username":"Ann","email":"ann@example.com"})");
const QString kPasswordRow = QStringLiteral("member_remember_login_pwd");
} // namespace

class TestSlowKeychain : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void windowIsUpAndTurningBeforeTheKeychainAnswers();
};

void TestSlowKeychain::windowIsUpAndTurningBeforeTheKeychainAnswers()
{
    QVERIFY(InitSkin());
    // An earlier run: a logged-in user who chose to be remembered, and a password an older release left in the
    // settings table.
    {
        const std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
        Config::Instance()->setUserInfo(kRecord);
        Config::Instance()->setRememberUserAccount(kEmail);
        Database::Instance()->upsertConfig(kPasswordRow, kPassword);
        TestSupport::quietRoadSettings();
    }

    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->entries.insert(QStringLiteral("account_token"), kToken);
    keychain->holdReads = true;
    TestSupport::LogCapture log;
    // A short load time-out: the keychain stays silent past it.
    auto objects = std::make_unique<AppObjects>(
        std::make_unique<SecretStore>(std::make_unique<MemorySecretBackend>(keychain), 200));
    objects->startEngine();
    SecretStore *secrets = SecretStore::instance();
    QSignalSpy loaded(secrets, &SecretStore::sLoaded);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(5);

    auto window = std::make_unique<MainWindow>();
    window->setGeometry(40, 40, 1100, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *loginBtn = window->findChild<QPushButton *>(QStringLiteral("title_login2btn"));
    auto *userBtn = window->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
    QVERIFY(loginBtn && userBtn);
    QTRY_VERIFY(loginBtn->isVisible());
    auto login = std::make_unique<LoginWindow>();
    auto *passwordEdit = login->findChild<StdLineedit *>(QStringLiteral("loginPwdEdit"));
    auto *emailBox = login->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox"));
    QVERIFY(passwordEdit && emailBox);
    QCOMPARE(emailBox->lineEdit()->text(), kEmail);

    // The GUI thread turns while the keychain is silent, past its load time-out.
    const int ticksBefore = ticks;
    QTRY_VERIFY(ticks >= ticksBefore + 10);
    QTRY_VERIFY(log.count(QStringLiteral("the keychain has not answered")) == 1);
    TestSupport::saveScreenshot(window.get(), QStringLiteral("slow-keychain-1-window-up"));
    // Nobody acted on empty values: no session restored, no password filled, the old row still where it was, and
    // the keychain's token untouched.
    QVERIFY(!secrets->isLoaded());
    QCOMPARE(loaded.count(), 0);
    QVERIFY(User::Instance()->token().isEmpty());
    QVERIFY(passwordEdit->text().isEmpty());
    QCOMPARE(Database::Instance()->configValue(kPasswordRow), kPassword);
    QCOMPARE(keychain->snapshot().value(QStringLiteral("account_token")), kToken);

    keychain->releaseHeldReads();
    QVERIFY(loaded.count() > 0 || loaded.wait());
    QCOMPARE(loaded.count(), 1);
    QTRY_COMPARE(User::Instance()->token(), kToken);
    QTRY_COMPARE(User::Instance()->m_memberType, 1);
    QTRY_VERIFY(userBtn->isVisible());
    QTRY_COMPARE(passwordEdit->text(), kPassword);
    QTRY_VERIFY(Database::Instance()->configValue(kPasswordRow).isEmpty());
    QCOMPARE(keychain->snapshot().value(kPasswordRow), kPassword);
    QCOMPARE(keychain->snapshot().value(QStringLiteral("account_token")), kToken);
    QCOMPARE(Config::Instance()->getRememberUserPwd(), kPassword);
    TestSupport::saveScreenshot(window.get(), QStringLiteral("slow-keychain-2-session-restored"));

    ticker.stop();
    login.reset();
    window.reset();
    objects.reset();
}

QTEST_MAIN(TestSlowKeychain)
#include "TestSlowKeychain.moc"
