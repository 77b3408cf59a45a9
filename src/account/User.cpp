/*
 * Keeps the signed-in account: the stored record in Config, the session token from the secret
 * store, a record fetch over QNetworkAccessManager, and a login relayed through
 * m_hooks.performRemoteUrl. Every token reaches onUseUserToken through sUseUserToken, and its
 * reply goes through onNetworkFinished and processResponse. m_generation rises on each new token
 * and on logout, so delayed work and late replies drop out when the generation they started in has
 * passed. The record reaches the in-app page through m_hooks.setPageUserInfo only after
 * sitePageReady, and m_pageTimer retries until then.
 */
#include "account/User.h"

#include "account/AccountLog.h"
#include "account/AccountRequest.h"
#include "account/BackendReplyJson.h"
#include "common/ProcessObject.h"
#include "config/AppUrl.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "safejson/SafeJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <functional>
#include <memory>

namespace
{
// Holds the one User that Instance returns; createInstance sets it and destroyInstance takes it
// back and deletes it.
ProcessObject<User> g_instance("User");

const QLatin1String kToken("token");
// pwd_notice values: "reset" leads to sUserChangePwd and "password" to sUserResetPwd, both in
// tryLogin and in processResponse.
const QLatin1String kNoticeReset("reset");
const QLatin1String kNoticePassword("password");

// Leaves *object as it was when the text is not a JSON object.
bool parseObject(const QString &text, QJsonObject *object)
{
    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    *object = document.object();
    return true;
}

QString writerText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

// The record as the pages and the settings table see it: everything but the token.
QString withoutToken(const QString &text)
{
    QJsonObject object;
    if (!parseObject(text, &object)) {
        // Text that is not a JSON object is passed on unchanged.
        return text;
    }
    object.remove(kToken);
    return writerText(object);
}

// Aborts a reply still running after `ms`; its finished() then reports the abort like any other failure.
void abortAfter(QNetworkReply *reply, int ms)
{
    // Parented to the reply, so the timer is deleted with it and cannot fire on a reply that no
    // longer exists.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer->start(ms);
}

// Runs `work` once the secret store has its first answers (at once when it has them): the session token and the
// remembered password live there, and the GUI thread does not wait for the keychain.
void whenSecretsLoaded(QObject *context, std::function<void()> work)
{
    SecretStore *secrets = SecretStore::instance();
    if (secrets->isLoaded()) {
        work();
        return;
    }
    // The lambda needs its own connection handle, which exists only after connect returns, so the
    // handle is shared. Disconnecting on the first sLoaded makes the work run once, and the
    // connection also ends if context is destroyed first.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(secrets, &SecretStore::sLoaded, context, [connection, work] {
        QObject::disconnect(*connection);
        work();
    });
}

void abortQuietly(QPointer<QNetworkReply> &reply)
{
    // Cleared first, so its finished() is taken for a stale answer and only deletes it.
    QNetworkReply *running = reply;
    reply = nullptr;
    if (running) {
        running->abort();
    }
}
} // namespace

User *User::Instance()
{
    return g_instance.get();
}

void User::createInstance()
{
    auto *user = new User;
    g_instance.set(user);
    // A login or log-out made while the keychain was still answering is newer than the stored record.
    const quint64 generation = user->m_generation;
    // setUserToken and logout are the two places that raise m_generation.
    whenSecretsLoaded(user, [user, generation] {
        if (generation == user->m_generation) {
            user->loginImm();
        }
    });
}

void User::destroyInstance()
{
    delete g_instance.take();
}

User::User(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // Queued, so onNetworkFinished always runs on a later pass of the event loop, even when
    // finished() is emitted during another call such as abort().
    connect(m_manager, &QNetworkAccessManager::finished, this, &User::onNetworkFinished, Qt::QueuedConnection);
    // Emitted on the User's own thread, these signals run their slots at once, so emit
    // sUseUserToken starts the fetch before returning.
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    // A repeating timer: it fires every pageRetryInterval until onUserInfo stops it.
    connect(&m_pageTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
}

User::~User() = default;

void User::init()
{
}

void User::later(int ms, std::function<void()> work)
{
    // The timer's context is this, so work is dropped if the User is deleted before it fires.
    QTimer::singleShot(ms, this, std::move(work));
}

// ---- The stored record

QJsonObject User::readStoredRecord(bool *ok)
{
    // *ok is false when the stored text is not a JSON object, and the record returned is then
    // empty.
    Config *config = Config::Instance();
    m_recordText = config->getUserInfo();
    QJsonObject record;
    *ok = parseObject(m_recordText, &record);
    if (!*ok) {
        return record;
    }
    if (record.contains(kToken)) {
        // An older release kept the token in the record, in the clear: it moves to the secret store.
        const QString token = record.take(kToken).toString();
        if (config->getAccountToken().isEmpty() && !token.isEmpty()) {
            config->setAccountToken(token);
        }
        m_recordText = writerText(record);
        config->setUserInfo(m_recordText);
        qCInfo(lcAccount) << "moved the session token out of the stored user record";
    }
    // The returned record always has a "token" member, taken from Config, even when that value is
    // an empty string.
    record.insert(kToken, config->getAccountToken());
    return record;
}

void User::loginImm()
{
    bool ok = false;
    const QJsonObject record = readStoredRecord(&ok);
    if (!ok) {
        return;
    }
    // updateData runs at once, but updateData2 (member type and the announcements) waits
    // announceDelay and is skipped if a login or log-out came in between.
    updateData(record);
    const quint64 generation = m_generation;
    later(m_timings.announceDelay, [this, generation] {
        if (generation == m_generation) {
            updateData2();
        }
    });
}

void User::updateData(const QJsonObject &record)
{
    // Missing members read as empty strings, 0 or false, and the token and e-mail are written to
    // Config even when empty.
    m_token = record.value(kToken).toString();
    m_accountId = record.value(QLatin1String("id")).toInt();
    m_username = record.value(QLatin1String("username")).toString();
    m_lastname = record.value(QLatin1String("lastname")).toString();
    m_email = record.value(QLatin1String("email")).toString();
    // Username "ann" with lastname "lee" gives "ann lee"; with an empty lastname it gives "ann".
    m_userName = m_lastname.isEmpty() ? m_username : m_username + QLatin1Char(' ') + m_lastname;
    m_allowChangeEmail = record.value(QLatin1String("isAllowChangeEmail")).toBool();
    m_pwdNotice = record.value(QLatin1String("pwd_notice")).toString();

    Config *config = Config::Instance();
    config->setAccountToken(m_token);
    config->setAccountEmail(m_email);
    if (!m_email.isEmpty()) {
        Database::Instance()->insertLoginEmail(m_email, QString());
    }
}

void User::updateData2()
{
    // Member type 1 is set only with a token, but sTokenLoginSuccess(true) is emitted either way.
    if (!m_token.isEmpty()) {
        m_memberType = 1;
        Config::Instance()->setMemberType(1);
        Config::Instance()->setMemberName(m_username);
        emit sUserInfoUpdate(1);
        qCDebug(lcAccount) << "login normal";
    }
    emit sTokenLoginSuccess(true);
}

// ---- Background re-login

void User::tryLogin()
{
    if (m_loggedOut) {
        return;
    }
    if (!SecretStore::instance()->isLoaded()) {
        // Runs again once the secret store has answered, since the stored token and remembered
        // password are read from it below.
        whenSecretsLoaded(this, [this] { tryLogin(); });
        return;
    }
    qCDebug(lcAccount) << "[tryLogin]";
    Config *config = Config::Instance();
    // The registration e-mail wins over the account e-mail.
    m_email = config->getRegisterEmail();
    if (m_email.isEmpty()) {
        m_email = config->getAccountEmail();
    }
    m_pwdNotice = config->getRegisterPwdNotice();
    // A pending password notice takes precedence: the window for it is announced after
    // noticeDelay, and no token is fetched.
    if (!m_email.isEmpty() && m_pwdNotice == kNoticeReset) {
        later(m_timings.noticeDelay, [this] { emit sUserChangePwd(); });
        return;
    }
    if (!m_email.isEmpty() && m_pwdNotice == kNoticePassword) {
        later(m_timings.noticeDelay, [this] { emit sUserResetPwd(); });
        return;
    }
    if (m_tokenReply) {
        // A re-login is already asking for a fresh token.
        return;
    }

    const QString stored = config->getAccountToken();
    const QString account = config->getRememberUserAccount();
    // The remembered password is read only when a stored token exists.
    const QString password = stored.isEmpty() ? QString() : config->getRememberUserPwd();
    const QString url = AppUrl::Instance()->login();
    // Without all four, the stored token, which may be empty, is used as it is.
    if (!stored.isEmpty() && !account.isEmpty() && !password.isEmpty() && AccountRequest::isAllowed(url)) {
        // A fresh token from the remembered login; the answer goes on in onTokenFetched.
        QNetworkReply *reply = m_manager->post(AccountRequest::request(url), AccountRequest::login(account, password));
        // Marks the reply so onNetworkFinished only deletes it and leaves its answer to
        // onTokenFetched.
        reply->setProperty("tokenFetch", true);
        abortAfter(reply, m_timings.tokenFetchTimeout);
        m_tokenReply = reply;
        const quint64 generation = m_generation;
        connect(
            reply, &QNetworkReply::finished, this, [this, reply, generation] { onTokenFetched(reply, generation); });
        return;
    }
    useToken(stored);
}

void User::onTokenFetched(QNetworkReply *reply, quint64 generation)
{
    // Cleared before the checks below, so a dropped answer still frees m_tokenReply.
    const bool current = reply == m_tokenReply;
    if (current) {
        m_tokenReply = nullptr;
    }
    QString token;
    // A failure, or a reply without "data"/"token", leaves the token empty, and it then falls back
    // to the stored one below.
    if (reply->error() == QNetworkReply::NoError) {
        token = BackendReplyJson::parse(reply->readAll()).token();
    } else {
        qCDebug(lcAccount) << "token fetch failed:" << reply->error();
    }
    // setUserToken and logout clear or replace m_tokenReply and raise the generation, so their
    // answers stop here.
    if (!current || generation != m_generation || m_loggedOut) {
        qCDebug(lcAccount) << "token fetch answer dropped: the session changed while it ran";
        return;
    }
    if (token.isEmpty()) {
        // The stored token may still be good: the record fetch tells.
        token = Config::Instance()->getAccountToken();
    }
    useToken(token);
}

void User::useToken(const QString &token)
{
    if (token.isEmpty()) {
        // No token: the page gets an empty record at once, and no fetch is made.
        m_recordText = QStringLiteral("{}");
        onUserInfo(m_recordText);
    } else {
        qCDebug(lcAccount) << "[use Token]";
        // Marks the fetch as a background one, so a final failure in retry keeps the cached
        // record.
        m_background = true;
        emit sUseUserToken(token);
    }
    // The member type is announced again after reannounceDelay whichever branch ran, unless the
    // user has logged out by then.
    later(m_timings.reannounceDelay, [this] {
        if (!m_loggedOut) {
            emit sUserInfoUpdate(m_memberType);
        }
    });
}

// ---- Record fetch

void User::onUseUserToken(const QString &token)
{
    // The token is held apart from m_token until the server accepts it in processResponse. A fetch
    // still running is dropped quietly first.
    m_pendingToken = token;
    abortQuietly(m_userInfoReply);
    const QString url = AppUrl::Instance()->getUserInfo();
    if (!AccountRequest::isAllowed(url)) {
        // No address to ask: the fetch has failed for good.
        m_userInfoResends = kMaxResends;
        retry();
        return;
    }
    qCDebug(lcAccount) << "[Token User Info]" << QUrl(url).adjusted(QUrl::RemoveQuery).toString();
    // The record fetch is the one request sent with the browser User-Agent.
    QNetworkReply *reply = m_manager->post(AccountRequest::request(url, true), AccountRequest::userInfo(token));
    abortAfter(reply, m_timings.userInfoTimeout);
    m_userInfoReply = reply;
}

void User::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // Token-fetch replies, and replies no longer in m_userInfoReply (aborted or superseded), are
    // only deleted.
    if (reply->property("tokenFetch").toBool() || reply != m_userInfoReply) {
        return;
    }
    m_userInfoReply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP status means no answer arrived at all, as after a connection failure or the
    // timeout's abort.
    if (!status.isValid()) {
        qCDebug(lcAccount) << "QNetworkRequest::HttpStatusCodeAttribute" << status << reply->error();
        retry();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcAccount) << "QNetworkReply::NetworkError" << reply->error();
        retry();
        return;
    }
    processResponse(reply->readAll());
}

void User::processResponse(const QByteArray &text)
{
    const BackendReplyJson reply = BackendReplyJson::parse(text);
    qCDebug(lcAccount) << "[User::processResponse]" << (reply.parsed ? reply.error : QStringLiteral("unreadable"));
    // An unreadable body is resent. A readable refusal is final: the counter resets, the tokens
    // are cleared and failure is reported without a resend.
    if (!reply.parsed) {
        retry();
        return;
    }
    if (!reply.accepted()) {
        m_userInfoResends = 0;
        m_token.clear();
        m_pendingToken.clear();
        m_background = false;
        emit sTokenLoginSuccess(false);
        return;
    }
    QJsonObject record = reply.data;
    // Only an accepted reply turns the pending token into the current one.
    m_token = m_pendingToken;
    m_pendingToken.clear();
    m_background = false;
    m_userInfoResends = 0;

    // The token stays in the in-memory record for updateData, but the text saved to Config and
    // sent to the page has none.
    record.insert(kToken, m_token);
    QJsonObject stored = record;
    stored.remove(kToken);
    m_recordText = writerText(stored);
    Config *config = Config::Instance();
    config->setUserInfo(m_recordText);
    qCDebug(lcAccount) << "[UserInfo Detail save to JS]";
    updateData(record);
    // A new notice is saved under the registration e-mail; an empty notice or "none" falls back to
    // the one saved earlier.
    if (!m_pwdNotice.isEmpty() && m_pwdNotice != QLatin1String("none")) {
        config->setRegisterEmail(m_email);
        config->setRegisterPwdNotice(m_pwdNotice);
    } else {
        m_pwdNotice = config->getRegisterPwdNotice();
    }
    updateData2();
    if (m_pwdNotice == kNoticeReset) {
        emit sUserChangePwd();
    } else if (m_pwdNotice == kNoticePassword) {
        emit sUserResetPwd();
    }
    // Goes through onUserInfo, which holds the record until the page is ready.
    emit sUserInfo(m_recordText);
    emit sUpdateUcContent();
}

void User::retry()
{
    // Each failure schedules one resend after userInfoResendDelay, so a fetch is sent at most
    // kMaxResends + 1 times.
    if (m_userInfoResends < kMaxResends) {
        ++m_userInfoResends;
        const quint64 generation = m_generation;
        later(m_timings.userInfoResendDelay, [this, generation] {
            // Logout and a refusal clear the pending token, which cancels a resend already
            // scheduled.
            if (generation == m_generation && !m_pendingToken.isEmpty()) {
                emit sUseUserToken(m_pendingToken);
            }
        });
        return;
    }
    // Final failure: the counter resets for the next fetch, and the current token is cleared.
    m_userInfoResends = 0;
    m_token.clear();
    bool taken = false;
    if (m_background && !m_pendingToken.isEmpty()) {
        // A background fetch that failed for good keeps the user logged in with the cached record.
        bool ok = false;
        const QJsonObject record = readStoredRecord(&ok);
        if (ok) {
            updateData(record);
            updateData2();
            taken = true;
        }
    }
    // A fetch started by setUserToken (not background), or a cached record that fails to read,
    // reports the failure.
    if (!taken) {
        emit sTokenLoginSuccess(false);
    }
    m_pendingToken.clear();
    m_background = false;
}

// ---- Relayed login

void User::login(const QString &email, const QString &pwd)
{
    // A new login: earlier failures do not count against it.
    m_loginResends = 0;
    m_loginEmail = email;
    m_loginPwd = pwd;
    sendLogin();
}

void User::onLogin(const QString &email, const QString &pwd)
{
    // Resends from loginRetry come in here, so unlike login() it keeps the resend count.
    m_loginEmail = email;
    m_loginPwd = pwd;
    sendLogin();
}

void User::sendLogin()
{
    const QString url = AppUrl::Instance()->login();
    // Zeroed before sending, so an answer to an earlier send, or any answer when nothing was sent,
    // is ignored in onPerformRemoteUrl.
    m_loginId = 0;
    if (!m_hooks.performRemoteUrl || !AccountRequest::isAllowed(url)) {
        qCWarning(lcAccount) << "login not sent: no account service";
        return;
    }
    m_loginId = m_hooks.performRemoteUrl(url, QString::fromUtf8(AccountRequest::login(m_loginEmail, m_loginPwd)));
}

void User::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    if (m_loginId == 0 || callbackId != m_loginId) {
        return;
    }
    m_loginId = 0;
    qCDebug(lcAccount) << "[Login]"
                       << "callbackId" << callbackId << "httperror" << httperror;
    // Only a 200 answer is read. Any other status, an unreadable body, or an accepted reply
    // without a token is resent through loginRetry.
    if (httperror == 200) {
        const BackendReplyJson reply = BackendReplyJson::parse(response.toUtf8());
        if (reply.parsed) {
            if (m_hooks.sendEvent) {
                // An accepted reply gives the event "user_login_00000".
                m_hooks.sendEvent(QStringLiteral("user_login_") + reply.error);
            }
            if (reply.accepted() && !reply.token().isEmpty()) {
                // Copied first because the password is cleared before setUserToken, and it is
                // saved only when remember-login is set.
                const QString email = m_loginEmail;
                const QString pwd = m_loginPwd;
                m_loginResends = 0;
                m_loginPwd.clear();
                setUserToken(reply.token());
                Config *config = Config::Instance();
                config->setRememberUserAccount(email);
                if (config->getRememberUserLogin()) {
                    config->setRememberUserPwd(pwd);
                }
                m_email = email;
                config->setAccountEmail(m_email);
                return;
            }
            if (!reply.accepted()) {
                // A refusal (a wrong password) is final: sending it again could lock the account.
                qCInfo(lcAccount) << "login refused:" << reply.error;
                m_loginResends = 0;
                m_loginPwd.clear();
                return;
            }
        }
    }
    loginRetry();
}

void User::loginRetry()
{
    // Resends after loginResendDelay, at most kMaxResends times per login() call.
    if (m_loginResends < kMaxResends) {
        ++m_loginResends;
        const quint64 generation = m_generation;
        later(m_timings.loginResendDelay, [this, generation] {
            // Logout clears the e-mail, which cancels a resend already scheduled.
            if (generation == m_generation && !m_loginEmail.isEmpty()) {
                emit sLogin(m_loginEmail, m_loginPwd);
            }
        });
        return;
    }
    qCInfo(lcAccount) << "login failed after" << kMaxResends << "resends";
    m_loginResends = 0;
    // After the final resend the credentials are dropped, so nothing resends them later.
    m_loginEmail.clear();
    m_loginPwd.clear();
}

void User::setUserToken(const QString &token)
{
    // A new generation voids delayed work and the background token fetch. m_background false makes
    // a failed fetch report sTokenLoginSuccess(false) instead of falling back to the cached
    // record.
    ++m_generation;
    abortQuietly(m_tokenReply);
    m_token = token;
    Config::Instance()->setAccountToken(token);
    m_loggedOut = false;
    m_background = false;
    m_userInfoResends = 0;
    emit sUseUserToken(token);
}

// ---- Log out

void User::logout()
{
    qCDebug(lcAccount) << "log out";
    // Set before anything else, so replies and delayed work still queued see the log-out and drop
    // out.
    m_loggedOut = true;
    ++m_generation;
    abortQuietly(m_tokenReply);
    abortQuietly(m_userInfoReply);
    Config *config = Config::Instance();
    m_memberType = 0;
    config->setMemberType(0);
    m_userName.clear();
    m_email.clear();
    emit sUserInfoUpdate(0);
    // With member type already 0, onUserInfo sends "{}" to the page in any case.
    emit sUserInfo(QStringLiteral("{}"));
    qCDebug(lcAccount) << "login out";

    m_loginId = 0;
    m_loginEmail.clear();
    m_loginPwd.clear();
    m_loginResends = 0;
    m_userInfoResends = 0;
    m_token.clear();
    m_pendingToken.clear();
    m_background = false;
    m_recordText.clear();
    // The stored e-mail, token and record are cleared too, so the next start finds no session.
    config->setAccountEmail(QString());
    config->setAccountToken(QString());
    config->setUserInfo(QString());
}

// ---- The in-app pages

void User::onUserInfo(const QString &userInfo)
{
    // Before sitePageReady the push waits, and m_pageTimer re-emits sUserInfo every
    // pageRetryInterval.
    if (!m_pageReady) {
        m_pushPending = true;
        if (!m_pageTimer.isActive()) {
            m_pageTimer.start(m_timings.pageRetryInterval);
        }
        return;
    }
    // Only a logged-in member's record is sent, stripped of its token again; any other state sends
    // "{}".
    const QString record = m_memberType == 1 ? withoutToken(userInfo) : QStringLiteral("{}");
    if (m_hooks.setPageUserInfo) {
        m_hooks.setPageUserInfo(record);
    }
    m_pushPending = false;
    m_pageTimer.stop();
}

void User::onTimerWebloginTimeout()
{
    // Resends the current record text, not the one that was held back.
    if (m_pushPending) {
        emit sUserInfo(m_recordText);
    }
}

void User::sitePageReady()
{
    m_pageReady = true;
    // An empty record (no stored session, or after log-out) is not pushed.
    if (!m_recordText.isEmpty()) {
        emit sUserInfo(m_recordText);
    }
}

void User::showLoginWindow()
{
    emit sShowLoginWindow();
}

QString User::emailErrorCodeMsg(const QString &code)
{
    Q_UNUSED(code)
    return QString();
}

void User::setUserCountry(QString country, QString city)
{
    // Called from another thread, it queues itself to the User's thread with copies of both
    // strings, so the fields are written only there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, country, city] { setUserCountry(country, city); }, Qt::QueuedConnection);
        return;
    }
    m_userCountry = country;
    m_userCity = city;
}
