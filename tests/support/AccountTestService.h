#pragma once

// A stand-in for the maker's account service on loopback HTTP, for tests: the eight account endpoints under
// "/win/v4/korvane/", bodies read in either layout (any JSON object), answers in the service's envelope. It keeps a
// small table of accounts and hands out tokens, so logins, record fetches, sign-ups and changes work end to end;
// a test can also make one endpoint misbehave (refuse, stall, answer garbage, drop the connection, fail with
// 500) a number of times. It listens on 127.0.0.1 while it lives and stops when destroyed.

#include "HttpTestServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

namespace TestSupport
{

class AccountTestService : public QObject
{
    Q_OBJECT

public:
    // The endpoint names, as the last path segment(s) after "/win/v4/korvane/".
    static const char *const kLogin;
    static const char *const kUserInfo;
    static const char *const kRegister;
    static const char *const kCheckEmail;
    static const char *const kForgetPassword;
    static const char *const kChangeEmail;
    static const char *const kResetPassword;
    static const char *const kSetPassword;

    enum class Fault {
        None,
        Refuse, // a well-formed refusal with code "10099" and msg "Service refused."
        Stall, // never answers
        Garbage, // 200 with text that is not JSON
        NotObject, // 200 with a JSON array
        Drop, // closes the connection part-way through the reply
        ServerError, // HTTP 500
        EmptyToken, // accepted, but "data" has no token
    };

    struct Account {
        QString password;
        QString username;
        QString lastname;
        QString pwdNotice; // "", "none", "reset" or "password"
        int id = 0;
    };

    explicit AccountTestService(QObject *parent = nullptr);

    bool start();
    // The origin to hand the program (KORVANE_BACKEND_ORIGIN), "http://127.0.0.1:<port>".
    QString origin() const;
    HttpTestServer &server() { return m_server; }

    void addAccount(const QString &email, const Account &account);
    Account account(const QString &email) const { return m_accounts.value(email); }
    bool hasAccount(const QString &email) const { return m_accounts.contains(email); }
    // The client key every login must carry.
    void setClientKey(const QString &key) { m_clientKey = key; }
    // The next `times` requests to the endpoint get the fault instead of their answer (-1: every request).
    void setFault(const QString &endpoint, Fault fault, int times = -1);
    // The e-mail check refuses these addresses (as taken, for "store"; as unknown, for "reset").
    void setTakenEmails(const QStringList &emails) { m_taken = emails; }

    // Every token handed out for an account, newest last; a token stays valid until refreshed by a later login.
    QString lastToken(const QString &email) const;
    int requestCount(const QString &endpoint) const;
    // The bodies received at an endpoint, raw and as parsed objects.
    QList<QByteArray> rawBodies(const QString &endpoint) const;
    QList<QJsonObject> bodies(const QString &endpoint) const;

signals:
    void requestReceived(const QString &endpoint);

private:
    HttpResponse answer(const QString &endpoint, const HttpRequest &request);
    HttpResponse handle(const QString &endpoint, const QJsonObject &body);
    QString newToken(const QString &email);
    QString emailOfToken(const QString &token) const;

    HttpTestServer m_server;
    QHash<QString, Account> m_accounts;
    QHash<QString, QString> m_tokens; // token -> e-mail
    QHash<QString, QString> m_lastToken; // e-mail -> token
    QHash<QString, QPair<Fault, int>> m_faults;
    QHash<QString, QList<QByteArray>> m_bodies;
    QStringList m_taken;
    QString m_clientKey;
    int m_nextToken = 0;
    int m_nextId = 100;
};

} // namespace TestSupport
