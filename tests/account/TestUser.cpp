// The account session against the loopback account service: restore at start, relayed login, record fetch with its
// resends and fallback, background re-login with a fresh or the stored token, the in-app page push, logout, the
// keychain, and what reaches the log.

#include "account/AccountRequest.h"
#include "account/User.h"
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "engine/Brelvox.h"
#include "support/AccountTestService.h"
#include "support/LogCapture.h"
#include "support/MemorySecretBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::AccountTestService;
using Fault = TestSupport::AccountTestService::Fault;

namespace
{
// The password holds a quote and a backslash, so request bodies and log masking both meet JSON
// escapes.
const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("Secr\"et\\pw1");
} // namespace

// Each test runs one or more User objects against a fresh loopback account service; init and
// cleanup make sure no stored session carries over from one test to the next.
class TestUser : public QObject
{
    Q_OBJECT

public:
    // QtTest calls initMain before it creates the application object.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void restore_data();
    void restore();
    void loginFetchesRecordAndReachesPage();
    void pagePushBeforeAndAfterReady();
    void refusedLoginIsNotResent();
    void loginResendsStartAfreshAfterSuccess();
    void recordFetchFailures_data();
    void recordFetchFailures();
    void recordFetchTimeoutRetriesOnce();
    void backgroundFetchFallsBackToCache();
    void refusedRecordReportsFailure();
    void reloginRefreshesToken();
    void reloginWithoutRememberedPasswordUsesStoredToken();
    void reloginWithoutTokenTellsPage();
    void passwordNoticeOpensWindowInstead();
    void logoutDuringTokenFetchDropsToken();
    void logoutKeepsRememberedAccount();
    void keychainRefusalRemembersNoPassword();
    void nothingSecretInLog();

private:
    std::unique_ptr<User> newUser();
    // Logs in through the relayed transport and waits for the record.
    void logIn(User *user, const QString &password = kPassword);

    // App objects built in initTestCase; keychainRefusalRemembersNoPassword replaces them for one
    // test and then restores them.
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<AccountTestService> m_service;
    // Every record that the setPageUserInfo hook pushes to the page, in order.
    QStringList m_pagePushes;
    // Event names sent through the sendEvent hook, such as user_login_ followed by the reply code.
    QStringList m_events;
};

void TestUser::initTestCase()
{
    // InitSkin runs before the app objects are built.
    QVERIFY(InitSkin());
    m_objects = TestSupport::makeAppObjects();
}

void TestUser::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
}

void TestUser::init()
{
    m_service = std::make_unique<AccountTestService>();
    // A new service is started for each test, and its origin goes into the environment, so the
    // requests counted below are the ones this test made.
    QVERIFY(m_service->start());
    m_service->setClientKey(BackendClientKey());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service->origin().toUtf8());
    // The account has id 7 and first and last names Ann and Lee. passwordNoticeOpensWindowInstead
    // replaces it with the notice "reset".
    m_service->addAccount(kEmail, {kPassword, QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("none"), 7});
    m_pagePushes.clear();
    m_events.clear();
    // A new database starts with the remember box on; each test sets it as it needs.
    Config::Instance()->setRememberUserLogin(false);
}

void TestUser::cleanup()
{
    Config *config = Config::Instance();
    // Every session and remember key is blanked, so the next test starts as if nobody had ever
    // logged in.
    for (const auto &key : {"user_info",
             "account_email",
             "account_token",
             "member_remember_login_account",
             "member_remember_login_pwd",
             "register_email",
             "register_pwd_notice",
             "member_remember_login"}) {
        config->setConfigKeyValue(QString::fromLatin1(key), QString());
    }
    // The service is stopped after the test's User objects, which are locals of the test slot, are
    // gone.
    m_service.reset();
}

std::unique_ptr<User> TestUser::newUser()
{
    auto user = std::make_unique<User>();
    // Delays of a few milliseconds keep resend sequences short, and a login resend delay of 0
    // sends each resend at once. The two timeouts stay long, so only Stall faults reach them.
    User::Timings timings;
    timings.announceDelay = 10;
    timings.noticeDelay = 10;
    timings.reannounceDelay = 10;
    timings.userInfoResendDelay = 5;
    timings.loginResendDelay = 0;
    timings.pageRetryInterval = 20;
    timings.tokenFetchTimeout = 2000;
    timings.userInfoTimeout = 5000;
    user->setTimings(timings);
    User::Hooks hooks;
    // Requests go out through Brelvox, and replies come back through the sPerformRemoteUrl
    // connection below; this is the relayed transport.
    hooks.performRemoteUrl = [](const QString &url, const QString &body) {
        return Brelvox::Instance()->PerformRemoteUrl(url, body, true);
    };
    hooks.setPageUserInfo = [this](const QString &record) { m_pagePushes << record; };
    hooks.sendEvent = [this](const QString &event) { m_events << event; };
    user->setHooks(hooks);
    // Connected per user, and Qt removes the connection when the user is destroyed.
    connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, user.get(), &User::onPerformRemoteUrl);
    return user;
}

void TestUser::logIn(User *user, const QString &password)
{
    QSignalSpy done(user, &User::sTokenLoginSuccess);
    user->login(kEmail, password);
    // Waits for the first sTokenLoginSuccess after the record arrives; logIn then requires that it
    // carried true.
    QVERIFY(done.wait());
    QCOMPARE(done.last().value(0).toBool(), true);
}

void TestUser::restore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("keychainToken");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("memberType");

    // The record as it is now stored, with no token inside.
    const QString record = R"({"id":7,"username":"Ann","lastname":"Lee","email":"ann@example.com"})";
    QTest::newRow("nothing stored") << ""
                                    << "" << false << 0;
    // Unreadable or non-object records are not taken, even when the keychain holds a token.
    QTest::newRow("not JSON") << "{oops"
                              << "T1" << false << 0;
    QTest::newRow("array") << "[1]"
                           << "T1" << false << 0;
    QTest::newRow("record without token") << record << "" << true << 0;
    // member type 1, and one update, only when a token is found, either in the keychain or inside
    // an older record.
    QTest::newRow("record with token in keychain") << record << "T1" << true << 1;
    QTest::newRow("older record with token inside")
        << R"({"id":7,"username":"Ann","lastname":"Lee","email":"ann@example.com","token":"T1"})"
        << "" << true << 1;
}

void TestUser::restore()
{
    QFETCH(QString, stored);
    QFETCH(QString, keychainToken);
    QFETCH(bool, taken);
    QFETCH(int, memberType);
    // Storage is filled before the User is built, so loginImm restores from it.
    Config::Instance()->setUserInfo(stored);
    Config::Instance()->setAccountToken(keychainToken);

    auto user = newUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->loginImm();
    // The shown name is username and lastname joined by a blank.
    QCOMPARE(user->m_email, taken ? kEmail : QString());
    QCOMPARE(user->m_userName, taken ? QStringLiteral("Ann Lee") : QString());
    if (taken) {
        QVERIFY(success.wait());
        QCOMPARE(success.at(0).value(0).toBool(), true);
    }
    QCOMPARE(user->m_memberType, memberType);
    QCOMPARE(update.count(), memberType);
    // The stored record never keeps the token in the clear; the keychain does.
    QVERIFY(!Config::Instance()->getUserInfo().contains(QStringLiteral("T1")));
    if (memberType == 1) {
        QCOMPARE(Config::Instance()->getAccountToken(), QStringLiteral("T1"));
    }
    // Restoring asks the service nothing; the record comes from storage.
    QCOMPARE(m_service->server().requests().size(), 0);
}

void TestUser::loginFetchesRecordAndReachesPage()
{
    Config::Instance()->setRememberUserLogin(true);
    auto user = newUser();
    // The page is ready before the login, so the record is pushed as soon as it arrives.
    user->sitePageReady();
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    logIn(user.get());

    const QString token = m_service->lastToken(kEmail);
    QVERIFY(!token.isEmpty());
    QCOMPARE(user->token(), token);
    QCOMPARE(user->m_memberType, 1);
    QCOMPARE(user->m_userName, QStringLiteral("Ann Lee"));
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).value(0).toInt(), 1);
    QCOMPARE(m_events, QStringList{QStringLiteral("user_login_00000")});
    // The record fetch carries the token that the login just got.
    QCOMPARE(m_service->bodies(AccountTestService::kUserInfo).value(0).value("token").toString(), token);

    Config *config = Config::Instance();
    QCOMPARE(config->getAccountToken(), token);
    QCOMPARE(config->getAccountEmail(), kEmail);
    // With remember on, the account and the password are both kept, and the email goes into the
    // database's login list.
    QCOMPARE(config->getRememberUserAccount(), kEmail);
    QCOMPARE(config->getRememberUserPwd(), kPassword);
    QCOMPARE(Database::Instance()->allLoginEmailList(), QStringList{kEmail});
    const QJsonObject stored = QJsonDocument::fromJson(config->getUserInfo().toUtf8()).object();
    QCOMPARE(stored.value("email").toString(), kEmail);
    QVERIFY(!stored.contains("token"));

    // The page got the record, without the token.
    QCOMPARE(m_pagePushes.size(), 1);
    const QJsonObject pushed = QJsonDocument::fromJson(m_pagePushes.at(0).toUtf8()).object();
    QCOMPARE(pushed.value("username").toString(), QStringLiteral("Ann"));
    QVERIFY(!pushed.contains("token"));
}

void TestUser::pagePushBeforeAndAfterReady()
{
    auto user = newUser();
    logIn(user.get());
    QVERIFY(m_pagePushes.isEmpty());
    // Offered again every interval until the page says it is ready, then pushed once.
    user->sitePageReady();
    // QTRY_COMPARE waits, because the record is offered again every 20 ms until the page is ready.
    QTRY_COMPARE(m_pagePushes.size(), 1);
    QVERIFY(m_pagePushes.at(0).contains(kEmail));
    // With nobody logged in the page always gets an empty record.
    user->logout();
    QCOMPARE(m_pagePushes.last(), QStringLiteral("{}"));
    user->onUserInfo(QStringLiteral(R"({"email":"ann@example.com"})"));
    QCOMPARE(m_pagePushes.last(), QStringLiteral("{}"));
}

void TestUser::refusedLoginIsNotResent()
{
    auto user = newUser();
    QSignalSpy resends(user.get(), &User::sLogin);
    QSignalSpy requests(m_service.get(), &AccountTestService::requestReceived);
    user->login(kEmail, QStringLiteral("wrong-pw"));
    // 10001 is the service's refusal code for a wrong password.
    QTRY_COMPARE(m_events, QStringList{QStringLiteral("user_login_10001")});
    // A following good login is the second request: the refusal was never sent again.
    logIn(user.get());
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), 2);
    QCOMPARE(resends.count(), 0);
    // Neither login emitted sLogin, so zero resends came from either.
    QCOMPARE(user->m_memberType, 1);
}

void TestUser::loginResendsStartAfreshAfterSuccess()
{
    auto user = newUser();
    m_service->setFault(AccountTestService::kLogin, Fault::Drop, 3);
    logIn(user.get());
    // Three dropped requests and one answered request: 4 in all.
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), 4);

    // A later login may again use all six resends.
    m_service->setFault(AccountTestService::kLogin, Fault::EmptyToken, 6);
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->login(kEmail, kPassword);
    // Six empty-token answers and then a good answer: 4 + 7 = 11, so the resend count was reset by
    // the earlier success.
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kLogin), 11);
    QTRY_COMPARE(update.count(), 1);
    QCOMPARE(user->token(), m_service->lastToken(kEmail));

    // Six failures in a row end the login without a seventh resend.
    m_service->setFault(AccountTestService::kLogin, Fault::ServerError, -1);
    user->login(kEmail, kPassword);
    // One request and six resends, all failing: 11 + 7 = 18.
    QTRY_COMPARE(m_service->requestCount(AccountTestService::kLogin), 18);
    QSignalSpy resends(user.get(), &User::sLogin);
    // A last round trip through the service: a seventh resend would have been sent before it.
    m_service->setFault(AccountTestService::kLogin, Fault::None, 0);
    logIn(user.get());
    // Only the good login is added: 19. The spy, made after 18, saw no resend.
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), 19);
    QCOMPARE(resends.count(), 0);
}

void TestUser::recordFetchFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("garbage") << int(Fault::Garbage);
    QTest::newRow("JSON array") << int(Fault::NotObject);
    QTest::newRow("dropped connection") << int(Fault::Drop);
    QTest::newRow("server error") << int(Fault::ServerError);
}

void TestUser::recordFetchFailures()
{
    QFETCH(int, fault);
    auto user = newUser();
    // Two failures are resent; the third answer is taken.
    m_service->setFault(AccountTestService::kUserInfo, Fault(fault), 2);
    logIn(user.get());
    QCOMPARE(m_service->requestCount(AccountTestService::kUserInfo), 3);
    QCOMPARE(user->m_memberType, 1);

    // A window's token (not a background one): six resends, then failure is reported.
    m_service->setFault(AccountTestService::kUserInfo, Fault(fault), -1);
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->setUserToken(m_service->lastToken(kEmail));
    QVERIFY(success.wait());
    QCOMPARE(success.at(0).value(0).toBool(), false);
    // A permanent fault: 1 request plus 6 resends, 7 more after the earlier 3; the token is
    // cleared on failure.
    QCOMPARE(m_service->requestCount(AccountTestService::kUserInfo), 3 + 7);
    QVERIFY(user->token().isEmpty());
}

void TestUser::recordFetchTimeoutRetriesOnce()
{
    auto user = newUser();
    // A fresh Timings replaces every value set by newUser, not only these two.
    User::Timings timings;
    timings.userInfoTimeout = 200;
    timings.userInfoResendDelay = 5;
    user->setTimings(timings);
    // The first fetch hangs until the 200 ms timeout and is sent once more: 2 requests.
    m_service->setFault(AccountTestService::kUserInfo, Fault::Stall, 1);
    logIn(user.get());
    QCOMPARE(m_service->requestCount(AccountTestService::kUserInfo), 2);
}

void TestUser::backgroundFetchFallsBackToCache()
{
    auto user = newUser();
    logIn(user.get());
    // Every fetch from now on fails, for the restarted user as well.
    m_service->setFault(AccountTestService::kUserInfo, Fault::ServerError, -1);

    // A second User restores the first one's session from storage, as after a restart.
    auto restarted = newUser();
    restarted->loginImm();
    QSignalSpy success(restarted.get(), &User::sTokenLoginSuccess);
    QVERIFY(success.wait());
    success.clear();
    restarted->tryLogin();
    QVERIFY(success.wait());
    QCOMPARE(success.at(0).value(0).toBool(), true);
    // The first login's fetch and then 1 + 6 failed background fetches. Unlike a window's token,
    // the cached record is kept and success is still reported.
    QCOMPARE(m_service->requestCount(AccountTestService::kUserInfo), 1 + 7);
    QCOMPARE(restarted->m_memberType, 1);
    QCOMPARE(restarted->m_email, kEmail);
}

void TestUser::refusedRecordReportsFailure()
{
    auto user = newUser();
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->setUserToken(QStringLiteral("expired"));
    QVERIFY(success.wait());
    QCOMPARE(success.at(0).value(0).toBool(), false);
    // An expired-token refusal is not resent: exactly one fetch.
    QCOMPARE(m_service->requestCount(AccountTestService::kUserInfo), 1);
    QVERIFY(user->token().isEmpty());
}

void TestUser::reloginRefreshesToken()
{
    // The main window calls tryLogin once a day: a fresh token from the remembered login, then the record.
    Config::Instance()->setRememberUserLogin(true);
    auto user = newUser();
    logIn(user.get());
    const QString first = user->token();

    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->tryLogin();
    QVERIFY(success.wait());
    QCOMPARE(success.at(0).value(0).toBool(), true);
    const QString second = m_service->lastToken(kEmail);
    QVERIFY(second != first);
    QCOMPARE(user->token(), second);
    QCOMPARE(Config::Instance()->getAccountToken(), second);
    // The re-login sent the remembered password, so a new token was issued and stored.
    QCOMPARE(m_service->bodies(AccountTestService::kLogin).last().value("password").toString(), kPassword);
    QCOMPARE(m_service->bodies(AccountTestService::kUserInfo).last().value("token").toString(), second);
    // The record announces the member type, and the re-login announces it once more.
    QTRY_COMPARE(update.count(), 2);
}

void TestUser::reloginWithoutRememberedPasswordUsesStoredToken()
{
    auto user = newUser();
    logIn(user.get());
    // init turned remember off, so no password is kept.
    QVERIFY(Config::Instance()->getRememberUserPwd().isEmpty());
    const QString token = user->token();

    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->tryLogin();
    QVERIFY(success.wait());
    QCOMPARE(success.at(0).value(0).toBool(), true);
    // No new login request; the stored token is reused for the record fetch.
    QCOMPARE(m_service->requestCount(AccountTestService::kLogin), 1);
    QCOMPARE(m_service->bodies(AccountTestService::kUserInfo).last().value("token").toString(), token);
}

void TestUser::reloginWithoutTokenTellsPage()
{
    auto user = newUser();
    user->sitePageReady();
    user->tryLogin();
    // With no token, only an empty record is pushed, and no request is made.
    QCOMPARE(m_pagePushes, QStringList{QStringLiteral("{}")});
    QCOMPARE(m_service->server().requests().size(), 0);
}

void TestUser::passwordNoticeOpensWindowInstead()
{
    // Same email, now with the notice "reset" and no last name.
    m_service->addAccount(kEmail, {kPassword, QStringLiteral("Ann"), QString(), QStringLiteral("reset"), 7});
    auto user = newUser();
    QSignalSpy changePwd(user.get(), &User::sUserChangePwd);
    logIn(user.get());
    QCOMPARE(changePwd.count(), 1);
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("reset"));

    // Every re-login opens the change-default-password window again and asks the service nothing.
    const int requests = m_service->server().requests().size();
    user->tryLogin();
    // The window signal comes asynchronously, so wait for its second emission.
    QVERIFY(changePwd.wait());
    QCOMPARE(m_service->server().requests().size(), requests);
}

void TestUser::logoutDuringTokenFetchDropsToken()
{
    Config::Instance()->setRememberUserLogin(true);
    auto user = newUser();
    logIn(user.get());
    const int fetches = m_service->requestCount(AccountTestService::kUserInfo);

    // The next login request hangs, which leaves the re-login in flight.
    m_service->setFault(AccountTestService::kLogin, Fault::Stall, 1);
    QSignalSpy received(m_service.get(), &AccountTestService::requestReceived);
    user->tryLogin();
    // Returns once the service has the stalled request, so logout happens while the token fetch is
    // still open.
    QVERIFY(received.wait());
    user->logout();
    QCOMPARE(user->m_memberType, 0);
    // Nothing comes of the re-login: no record fetch, and tryLogin stays off until a new token.
    user->tryLogin();
    logIn(user.get());
    // Only the fresh login added a fetch; the stalled re-login led to none.
    QCOMPARE(m_service->requestCount(AccountTestService::kUserInfo), fetches + 1);
}

void TestUser::logoutKeepsRememberedAccount()
{
    Config::Instance()->setRememberUserLogin(true);
    auto user = newUser();
    logIn(user.get());
    QSignalSpy update(user.get(), &User::sUserInfoUpdate);
    user->logout();
    // Logout emits exactly one update, with member type 0.
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).value(0).toInt(), 0);
    QCOMPARE(user->m_memberType, 0);
    QVERIFY(user->m_userName.isEmpty());
    Config *config = Config::Instance();
    QVERIFY(config->getUserInfo().isEmpty());
    QVERIFY(config->getAccountToken().isEmpty());
    QVERIFY(config->getAccountEmail().isEmpty());
    // Logout clears the session but keeps the remembered account and password, and the database
    // login list.
    QCOMPARE(config->getRememberUserAccount(), kEmail);
    QCOMPARE(config->getRememberUserPwd(), kPassword);
    QCOMPARE(Database::Instance()->allLoginEmailList(), QStringList{kEmail});
}

void TestUser::keychainRefusalRemembersNoPassword()
{
    // A machine without a keychain service: the token lasts for the run, the password is not remembered at all.
    m_objects.reset();
    auto keychain = std::make_shared<MemoryKeychain>();
    // The keychain reports itself unavailable, so the SecretStore over it has nowhere to keep
    // secrets.
    keychain->available = false;
    m_objects =
        std::make_unique<AppObjects>(std::make_unique<SecretStore>(std::make_unique<MemorySecretBackend>(keychain)));
    m_objects->startEngine();
    Config::Instance()->setRememberUserLogin(true);

    auto user = newUser();
    logIn(user.get());
    QCOMPARE(user->m_memberType, 1);
    QCOMPARE(Config::Instance()->getRememberUserAccount(), kEmail);
    QVERIFY(Config::Instance()->getRememberUserPwd().isEmpty());
    QVERIFY(keychain->snapshot().isEmpty());
    QVERIFY(!Config::Instance()->getUserInfo().contains(user->token()));

    m_objects.reset();
    // The default objects come back for the tests that follow.
    m_objects = TestSupport::makeAppObjects();
}

void TestUser::nothingSecretInLog()
{
    // Debug output of every app.* category is let through, so the capture also sees debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("app.*.debug=true"));
    TestSupport::LogCapture log;
    Config::Instance()->setRememberUserLogin(true);
    auto user = newUser();
    user->sitePageReady();
    // One garbage login reply and one dropped record fetch, so resend paths log too.
    m_service->setFault(AccountTestService::kLogin, Fault::Garbage, 1);
    m_service->setFault(AccountTestService::kUserInfo, Fault::Drop, 1);
    logIn(user.get());
    QSignalSpy success(user.get(), &User::sTokenLoginSuccess);
    user->tryLogin();
    QVERIFY(success.wait());
    // The token is read before logout clears it.
    const QString token = user->token();
    user->logout();
    QLoggingCategory::setFilterRules(QString());

    // Both tags are present, so the zero counts below come from a log that really holds login
    // lines.
    QVERIFY(log.count(QStringLiteral("[Login]")) > 0);
    QVERIFY(log.count(QStringLiteral("[tryLogin]")) > 0);
    QVERIFY(!token.isEmpty());
    for (const QString &secret :
        {kPassword, QStringLiteral("Secr"), token, m_service->lastToken(kEmail), BackendClientKey()}) {
        QCOMPARE(log.count(secret), 0);
    }
}

// Runs without a GUI application object; the account code needs only an event loop.
QTEST_GUILESS_MAIN(TestUser)
#include "TestUser.moc"
