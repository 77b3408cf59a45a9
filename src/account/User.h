#pragma once

// The account session with the maker's service: whether a user is logged in, the user record and the session
// token. It restores the last record at start, logs in again in the background, fetches the record for a token,
// hands the record to the in-app pages and logs out. The account windows obtain tokens and call in; the rest of
// the program reads the public fields and listens to sUserInfoUpdate.
//
// Secrets: the token and a remembered password live in the secret store (Config); the stored record ("user_info")
// is kept without its token, and the in-app pages get it without the token too.
//
// Threads: GUI thread only, except setUserCountry, which may be called from any thread. Nothing here waits: the
// background token fetch and the record fetch answer through the session's own network manager.
//
// The relayed transport (the engine wrapper's PerformRemoteUrl), the in-app pages and analytics live in areas
// above this one: start-up installs them as hooks and connects the wrapper's answers to onPerformRemoteUrl.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class User final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(User)

public:
    struct Hooks {
        // Posts a JSON body; returns the request id that onPerformRemoteUrl will carry (0 when nothing was sent).
        std::function<int(const QString &url, const QString &body)> performRemoteUrl;
        // Runs window.getUserInfo(record) on the in-app pages.
        std::function<void(const QString &record)> setPageUserInfo;
        std::function<void(const QString &event)> sendEvent;
    };

    // Delays of the session, in ms; tests shorten them.
    struct Timings {
        int announceDelay = 1000;
        int noticeDelay = 500;
        int reannounceDelay = 2000;
        int userInfoResendDelay = 500;
        int loginResendDelay = 200;
        int pageRetryInterval = 1000;
        int tokenFetchTimeout = 5000;
        int userInfoTimeout = 10000;
    };

    static constexpr int kMaxResends = 6;

    // The process-wide session.
    static User *Instance();
    // Made (and its last record restored) by app/AppObjects at start-up on the GUI thread and freed at the end;
    // Instance() never makes it.
    static void createInstance();
    static void destroyInstance();
    // A session of its own (tests); call loginImm() to restore the stored record.
    explicit User(QObject *parent = nullptr);
    ~User() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setTimings(const Timings &timings) { m_timings = timings; }

    static void init();
    void loginImm();
    void tryLogin();
    void login(const QString &email, const QString &pwd);
    void setUserToken(const QString &token);
    void logout();
    void sitePageReady();
    void showLoginWindow();
    // A local text for an e-mail check's refusal code: none is kept, so the service's message is shown.
    static QString emailErrorCodeMsg(const QString &code);

    // Any thread: the values reach the fields on the GUI thread.
    void setUserCountry(QString country, QString city);
    QString userCountry() const { return m_userCountry; }
    QString userCity() const { return m_userCity; }

    // The session token; empty when none is known.
    QString token() const { return m_token; }
    // The user record as stored ("{}" style JSON text, without the token); empty until one is known.
    QString recordText() const { return m_recordText; }
    bool isAllowChangeEmail() const { return m_allowChangeEmail; }
    QString pwdNotice() const { return m_pwdNotice; }

    int m_memberType = 0; // 0 nobody logged in, 1 a user is logged in
    QString m_userName;
    QString m_email;
    QString m_userCountry;
    QString m_userCity;

signals:
    void sUserInfoUpdate(int type);
    void sUserInfo(QString userInfo);
    void sUseUserToken(QString token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(QString email, QString pwd);
    void sUpdateUcContent();

public slots:
    void onUseUserToken(const QString &token);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onUserInfo(const QString &userInfo);
    void onTimerWebloginTimeout();
    void onLogin(const QString &email, const QString &pwd);
    void retry();

private slots:
    void onNetworkFinished(QNetworkReply *reply);

private:
    void sendLogin();
    void loginRetry();
    void onTokenFetched(QNetworkReply *reply, quint64 generation);
    void useToken(const QString &token);
    void processResponse(const QByteArray &text);
    void updateData(const QJsonObject &record);
    void updateData2();
    QJsonObject readStoredRecord(bool *ok);
    void later(int ms, std::function<void()> work);

    Hooks m_hooks;
    Timings m_timings;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_userInfoReply;
    QPointer<QNetworkReply> m_tokenReply;

    QString m_token;
    QString m_pendingToken;
    int m_userInfoResends = 0;
    int m_loginId = 0;
    int m_accountId = 0;
    QString m_username;
    QString m_lastname;
    QString m_loginEmail;
    QString m_loginPwd;
    int m_loginResends = 0;
    bool m_allowChangeEmail = false;
    QString m_pwdNotice;
    QString m_recordText;
    bool m_pageReady = false;
    QTimer m_pageTimer;
    bool m_pushPending = false;
    bool m_background = false;
    bool m_loggedOut = false;
    // Counts logouts and new tokens, so an answer that arrives after either is dropped.
    quint64 m_generation = 0;
};
