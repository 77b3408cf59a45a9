/*
 * Sets up and tears down what the account window tests share. setUp loads the skin, makes the
 * program's objects, sends the User session's remote calls through Brelvox::PerformRemoteUrl,
 * shortens the session and form delays, turns on account debug logging and shows a host widget
 * that the windows open over. Before each test, startService starts a log capture and a fresh
 * loopback AccountTestService, and can log the session in. After each test, cleanup undoes that
 * and fails the test if any password, token or encryption key the service received shows up in the
 * captured log. label, field and click look up children by object name in the window opened last.
 */
#include "AccountWindowFixture.h"

#include "account/AccountRequest.h"
#include "account/User.h"
#include "accountui/AccountForm.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"

#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using TestSupport::AccountTestService;

bool AccountWindowFixture::setUp()
{
    // If the skin does not load, setUp stops here and nothing else is made.
    if (!InitSkin()) {
        return false;
    }
    m_objects = TestSupport::makeAppObjects();
    User *user = User::Instance();
    User::Hooks hooks;
    // The lambda captures nothing, so every call goes to whatever Brelvox::Instance() returns at
    // the time of the call.
    hooks.performRemoteUrl = [](const QString &url, const QString &body) {
        return Brelvox::Instance()->PerformRemoteUrl(url, body, true);
    };
    user->setHooks(hooks);
    User::Timings timings;
    // Short session delays keep the tests from waiting out real pauses; the form's resend delay is
    // 5 ms and its success toast lasts 50 ms.
    timings.userInfoResendDelay = 5;
    timings.reannounceDelay = 10;
    timings.noticeDelay = 10;
    user->setTimings(timings);
    AccountForm::setResendDelayMs(5);
    AccountForm::setSuccessToastMs(50);
    // This makes account debug lines reach the capture that cleanup searches; tearDown clears the
    // rule again.
    QLoggingCategory::setFilterRules(QStringLiteral("app.account.debug=true"));
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    return QTest::qWaitForWindowExposed(m_host.get());
}

void AccountWindowFixture::tearDown()
{
    // The host is released before the program's objects, and any window still parented to it goes
    // with it.
    QLoggingCategory::setFilterRules(QString());
    m_host.reset();
    m_objects.reset();
}

bool AccountWindowFixture::startService(const AccountTestService::Account &account, bool logIn, const QString &email)
{
    // The capture starts before the service, so lines logged during the service start and the
    // login are searched too.
    m_log = std::make_unique<TestSupport::LogCapture>();
    m_service = std::make_unique<AccountTestService>();
    if (!m_service->start()) {
        return false;
    }
    m_service->setClientKey(BackendClientKey());
    qputenv("KORVANE_BACKEND_ORIGIN", m_service->origin().toUtf8());
    m_service->addAccount(email, account);
    if (!logIn) {
        return true;
    }
    // The spy exists before login() is called, so even an emit during the call is recorded. The
    // result is true only when the signal arrives within the spy's wait, its first argument is
    // true and m_memberType is 1.
    QSignalSpy success(User::Instance(), &User::sTokenLoginSuccess);
    User::Instance()->login(email, account.password);
    return success.wait() && success.last().value(0).toBool() && User::Instance()->m_memberType == 1;
}

void AccountWindowFixture::close()
{
    // m_window is a QPointer, so it turns null once the dialog is gone; deleting a null pointer
    // does nothing.
    delete m_window;
}

void AccountWindowFixture::cleanup()
{
    close();
    User::Instance()->logout();
    Config *config = Config::Instance();
    config->setRememberUserAccount(QString());
    config->setRememberUserPwd(QString());
    config->setRememberUserLogin(false);
    config->setRegisterEmail(QString());
    config->setRegisterPwdNotice(QString());
    for (const QString &email : Database::Instance()->allLoginEmailList()) {
        Database::Instance()->deleteLoginEmail(email);
    }
    QStringList secrets;
    // The secrets are collected before the service is reset, because the request bodies are kept
    // by the service.
    if (m_service) {
        for (const char *endpoint : {AccountTestService::kLogin,
                 AccountTestService::kUserInfo,
                 AccountTestService::kRegister,
                 AccountTestService::kChangeEmail,
                 AccountTestService::kResetPassword,
                 AccountTestService::kSetPassword}) {
            for (const QJsonObject &body : m_service->bodies(QLatin1String(endpoint))) {
                for (const char *name : {"password", "new_password", "token", "encryption_key"}) {
                    const QString value = body.value(QLatin1String(name)).toString();
                    // Empty values are skipped, so only values that were really sent are searched
                    // for.
                    if (!value.isEmpty()) {
                        secrets << value;
                    }
                }
            }
        }
    }
    m_service.reset();
    // Moving the capture into a local makes it end when cleanup returns, even when a QVERIFY2
    // returns early.
    const std::unique_ptr<TestSupport::LogCapture> log = std::move(m_log);
    for (const QString &secret : qAsConst(secrets)) {
        // With no capture the check passes; each secret found fails the test and the message names
        // it.
        QVERIFY2(!log || log->count(secret) == 0, qPrintable(QStringLiteral("logged: ") + secret));
    }
}

QLabel *AccountWindowFixture::label(const QString &name) const
{
    // findChild searches recursively and returns nullptr when nothing matches; a window has to be
    // open.
    return m_window->findChild<QLabel *>(name);
}

QLineEdit *AccountWindowFixture::field(const QString &name) const
{
    return m_window->findChild<QLineEdit *>(name);
}

void AccountWindowFixture::click(const QString &button) const
{
    QTest::mouseClick(m_window->findChild<QPushButton *>(button), Qt::LeftButton);
}

void AccountWindowFixture::screenshotOfRow(const QString &prefix) const
{
    // With prefix "change-email-window", the tag "wrong password" becomes
    // "change-email-window-wrong-password", and "a: b" becomes "a-b".
    QString tag = QString::fromLatin1(QTest::currentDataTag());
    tag.replace(QLatin1String(": "), QLatin1String("-")).replace(QLatin1Char(' '), QLatin1Char('-'));
    TestSupport::saveScreenshot(m_window, prefix.isEmpty() ? tag : prefix + QLatin1Char('-') + tag);
}
