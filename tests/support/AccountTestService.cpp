/*
 * Serves a local HTTP copy of the account endpoints for tests. Only POST requests under kBase
 * reach answer(), which records each raw body per endpoint and signals it. It then either plays
 * out the fault set for that endpoint or checks the JSON and hands it to handle(). Accounts live
 * in memory keyed by email, and tokens map back to emails, so login, registration, email changes
 * and password changes all act on the same shared state. A test adds accounts and faults, calls
 * start(), points the client at origin(), and afterwards reads requestCount(), bodies() and
 * lastToken() to see what the client sent.
 */
#include "AccountTestService.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace TestSupport
{

// Endpoint names as they appear after kBase in the path; they are also the keys of m_faults and
// m_bodies.
const char *const AccountTestService::kLogin = "login";
const char *const AccountTestService::kUserInfo = "getUserInfo";
const char *const AccountTestService::kRegister = "register";
const char *const AccountTestService::kCheckEmail = "checkEmail";
const char *const AccountTestService::kForgetPassword = "password/email";
const char *const AccountTestService::kChangeEmail = "changeEmail";
const char *const AccountTestService::kResetPassword = "reset";
const char *const AccountTestService::kSetPassword = "setPassword";

namespace
{
const QString kBase = QStringLiteral("/win/v4/korvane/");

// Wraps every reply in a code object holding error and msg. Data is added only when it is
// non-empty, so accepted() with no argument gives {"code":{"error":"00000","msg":""}}.
QByteArray envelope(const QString &error, const QString &msg, const QJsonObject &data = QJsonObject())
{
    QJsonObject root{
        {QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), error}, {QStringLiteral("msg"), msg}}}};
    if (!data.isEmpty()) {
        root.insert(QStringLiteral("data"), data);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

HttpResponse accepted(const QJsonObject &data = QJsonObject())
{
    return HttpResponse::json(envelope(QStringLiteral("00000"), QString(), data));
}

HttpResponse refused(const char *code, const char *msg)
{
    // A refusal carries its code as a string in error and its message in msg, with no data.
    return HttpResponse::json(envelope(QString::fromLatin1(code), QString::fromUtf8(msg)));
}

QString text(const QJsonObject &body, const char *name)
{
    return body.value(QLatin1String(name)).toString();
}

// site must be a JSON number, and with withProduct, product and platform must be numbers too;
// checkEmail passes false and so needs only site.
bool sharedNumbersRight(const QJsonObject &body, bool withProduct)
{
    // The service reads these as numbers; a quoted number is a malformed request.
    if (!body.value(QLatin1String("site")).isDouble()) {
        return false;
    }
    return !withProduct
        || (body.value(QLatin1String("product")).isDouble() && body.value(QLatin1String("platform")).isDouble());
}
} // namespace

AccountTestService::AccountTestService(QObject *parent)
    : QObject(parent)
{
    m_server.setFallback([this](const HttpRequest &request) {
        // Anything that is not a POST under kBase gets a 404 without reaching answer(), so it is
        // neither recorded nor counted.
        if (!request.path.startsWith(kBase) || request.method != "POST") {
            return HttpResponse::notFound();
        }
        // The endpoint is whatever follows kBase in the path, so a request to kBase followed by
        // login is answered as kLogin.
        HttpResponse response = answer(request.path.mid(kBase.size()), request);
        // Each request on a connection of its own: a client silently sends a request again when a reused
        // connection drops, which would blur the counts of what the program itself resent.
        response.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
        return response;
    });
}

bool AccountTestService::start()
{
    return m_server.start();
}

QString AccountTestService::origin() const
{
    // Uses the port the server got from start(), so it should be called after start().
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
}

void AccountTestService::addAccount(const QString &email, const Account &account)
{
    Account stored = account;
    // An id of 0 takes the next number from m_nextId, while a nonzero id is kept as given. A
    // second account under the same email replaces the first.
    if (stored.id == 0) {
        stored.id = ++m_nextId;
    }
    m_accounts.insert(email, stored);
}

void AccountTestService::setFault(const QString &endpoint, Fault fault, int times)
{
    // times sets how many requests get the fault. A positive number counts down to 0, after which
    // requests are handled normally; 0 leaves the fault off; a negative number never counts down,
    // so every request gets it. A new call replaces the endpoint's earlier fault.
    m_faults.insert(endpoint, qMakePair(fault, times));
}

QString AccountTestService::lastToken(const QString &email) const
{
    return m_lastToken.value(email);
}

int AccountTestService::requestCount(const QString &endpoint) const
{
    // Counts every request that reached answer() for this endpoint, including faulted and
    // malformed ones.
    return m_bodies.value(endpoint).size();
}

QList<QByteArray> AccountTestService::rawBodies(const QString &endpoint) const
{
    return m_bodies.value(endpoint);
}

QList<QJsonObject> AccountTestService::bodies(const QString &endpoint) const
{
    QList<QJsonObject> objects;
    for (const QByteArray &raw : m_bodies.value(endpoint)) {
        // A body that is not a JSON object comes back as an empty object.
        objects << QJsonDocument::fromJson(raw).object();
    }
    return objects;
}

QString AccountTestService::newToken(const QString &email)
{
    // The rising counter makes each token new; for example, the first token has the form tok-1-
    // followed by the hex hash of the email. Earlier tokens stay in m_tokens and keep working,
    // while m_lastToken holds only the newest one.
    const QString token = QStringLiteral("tok-%1-%2").arg(++m_nextToken).arg(qHash(email), 0, 16);
    m_tokens.insert(token, email);
    m_lastToken.insert(email, token);
    return token;
}

QString AccountTestService::emailOfToken(const QString &token) const
{
    return m_tokens.value(token);
}

HttpResponse AccountTestService::answer(const QString &endpoint, const HttpRequest &request)
{
    // The body is recorded and the signal sent before any fault applies, so faulted requests also
    // show in the counts.
    m_bodies[endpoint].append(request.body);
    emit requestReceived(endpoint);

    auto fault = m_faults.find(endpoint);
    // A count of 0 means the fault is used up; a negative count is never lowered.
    if (fault != m_faults.end() && fault->second != 0) {
        const Fault kind = fault->first;
        if (fault->second > 0) {
            --fault->second;
        }
        HttpResponse response;
        switch (kind) {
        // None uses up a count but then falls through to normal handling.
        case Fault::None:
            break;
        case Fault::Refuse:
            return refused("10099", "Service refused.");
        case Fault::Stall:
            // The request is left without any answer.
            response.neverReply = true;
            return response;
        case Fault::Garbage:
            // A non-JSON page in place of the JSON envelope.
            return HttpResponse::text("<html>502 Bad Gateway</html>");
        case Fault::NotObject:
            // Valid JSON, but an array where the envelope object is expected.
            return HttpResponse::json("[\"00000\"]");
        case Fault::Drop:
            // Cut off after the first bytes of the body. (A connection closed before any reply byte is sent again
            // by the client library on its own, so the program would never see that failure.)
            response.body = "{\"code\":";
            // Declares 200 bytes but sends only the 8 bytes of the body before the connection
            // drops, so the reply ends partway through the body.
            response.declaredLength = 200;
            response.dropAfter = response.body.size();
            return response;
        case Fault::ServerError:
            response.status = 500;
            response.body = "internal error";
            return response;
        case Fault::EmptyToken:
            return accepted();
        }
    }

    // The content type must match exactly, so a value with a charset added is refused.
    if (request.headers.value("content-type") != "application/json") {
        return refused("10002", "Bad request.");
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    // A body that does not parse, or parses to something other than an object, gets the same Bad
    // request refusal.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return refused("10002", "Bad request.");
    }
    return handle(endpoint, document.object());
}

HttpResponse AccountTestService::handle(const QString &endpoint, const QJsonObject &body)
{
    // Read once for all endpoints; for changeEmail it is the new address, and the current address
    // comes from the token.
    const QString email = text(body, "email");
    if (endpoint == QLatin1String(kLogin)) {
        // Login also needs encryption_key to equal m_clientKey. The checks run in order, so a bad
        // request is reported before an unknown email, and an unknown email before a wrong
        // password.
        if (!sharedNumbersRight(body, true) || text(body, "encryption_key") != m_clientKey) {
            return refused("10002", "Bad request.");
        }
        if (!m_accounts.contains(email)) {
            return refused("10004", "This email is not registered.");
        }
        if (m_accounts.value(email).password != text(body, "password")) {
            return refused("10001", "The email or password is incorrect.");
        }
        return accepted({{QStringLiteral("token"), newToken(email)}});
    }
    if (endpoint == QLatin1String(kUserInfo)) {
        // An unknown token gives an empty owner; a token whose account no longer exists is refused
        // in the same way.
        const QString owner = emailOfToken(text(body, "token"));
        if (owner.isEmpty() || !m_accounts.contains(owner)) {
            return refused("10401", "Please log in again.");
        }
        const Account account = m_accounts.value(owner);
        return accepted({{QStringLiteral("id"), account.id},
            {QStringLiteral("username"), account.username},
            {QStringLiteral("lastname"), account.lastname},
            {QStringLiteral("email"), owner},
            {QStringLiteral("isAllowChangeEmail"), true},
            {QStringLiteral("pwd_notice"), account.pwdNotice},
            // The client must put its own token here.
            {QStringLiteral("token"), QStringLiteral("not-the-session-token")}});
    }
    if (endpoint == QLatin1String(kRegister)) {
        if (!sharedNumbersRight(body, true) || !body.contains(QLatin1String("lastname"))) {
            return refused("10002", "Bad request.");
        }
        // m_taken holds emails that count as registered even though they have no account here.
        if (m_accounts.contains(email) || m_taken.contains(email)) {
            return refused("10003", "The email has been registered.");
        }
        // The new account is given id 0 here, so addAccount assigns it the next id; the client is
        // signed in at once with a new token.
        addAccount(email, {text(body, "password"), text(body, "username"), QString(), QString(), 0});
        return accepted({{QStringLiteral("token"), newToken(email)}});
    }
    if (endpoint == QLatin1String(kCheckEmail)) {
        // store fails for a known email, reset and check fail for an unknown one, and any other
        // action is accepted.
        const QString action = text(body, "action");
        const bool known = m_accounts.contains(email) || m_taken.contains(email);
        if (!sharedNumbersRight(body, false)) {
            return refused("10002", "Bad request.");
        }
        if (action == QLatin1String("store") && known) {
            return refused("10003", "This email is already in use.");
        }
        if ((action == QLatin1String("reset") || action == QLatin1String("check")) && !known) {
            return refused("10004", "This email is not registered.");
        }
        return accepted();
    }
    if (endpoint == QLatin1String(kForgetPassword)) {
        if (!m_accounts.contains(email)) {
            return refused("10004", "This email is not registered.");
        }
        return accepted();
    }
    if (endpoint == QLatin1String(kChangeEmail)) {
        const QString owner = emailOfToken(text(body, "token"));
        if (owner.isEmpty() || !m_accounts.contains(owner)) {
            return refused("10401", "Please log in again.");
        }
        if (m_accounts.value(owner).password != text(body, "password")) {
            return refused("10001", "The password is incorrect.");
        }
        if (m_accounts.contains(email) || m_taken.contains(email)) {
            return refused("10003", "This email is already in use.");
        }
        // The account moves to the new email, every token of the old email is pointed at the new
        // one, and the last token carries over, so the session keeps working after the change.
        const Account account = m_accounts.take(owner);
        m_accounts.insert(email, account);
        for (auto it = m_tokens.begin(); it != m_tokens.end(); ++it) {
            if (it.value() == owner) {
                it.value() = email;
            }
        }
        m_lastToken.insert(email, m_lastToken.take(owner));
        return accepted();
    }
    if (endpoint == QLatin1String(kResetPassword)) {
        // An unknown email and a wrong current password get the same refusal.
        if (!m_accounts.contains(email) || m_accounts.value(email).password != text(body, "password")) {
            return refused("10001", "The current password is incorrect.");
        }
        m_accounts[email].password = text(body, "new_password");
        // A successful change clears pwdNotice, so the next getUserInfo reports it empty.
        m_accounts[email].pwdNotice.clear();
        return accepted();
    }
    if (endpoint == QLatin1String(kSetPassword)) {
        // Only the signed-in account may set its own password.
        if (emailOfToken(text(body, "token")) != email || !m_accounts.contains(email)) {
            return refused("10401", "Please log in again.");
        }
        m_accounts[email].password = text(body, "password");
        m_accounts[email].pwdNotice.clear();
        return accepted();
    }
    // An unknown endpoint under kBase gets a 404, although its body has already been recorded.
    return HttpResponse::notFound();
}

} // namespace TestSupport
