/*
 * Builds the account service's request bodies and headers. Each endpoint builder lists its members
 * in order and hands them to body(). body() either writes them on one line in that order
 * (lineBody) or puts them into a QJsonObject for QJsonDocument to format (writerBody). site,
 * product and platform are read from AppUrl on every call, and isAllowed checks an address against
 * the edition settings and ServiceUrl.
 */
#include "account/AccountRequest.h"

#include "account/AccountLog.h"
#include "common/ServiceUrl.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

QString BackendClientKey()
{
    // Read as Latin-1, so each byte of the build's key becomes one character.
    return QString::fromLatin1(EditionSettings::backendClientKey());
}

namespace AccountRequest
{

namespace
{
// A desktop browser string, set only when request() is called with withUserAgent true.
const char *const kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                               "Chrome/36.0.1985.143 Safari/537.36";

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QJsonValue site()
{
    return AppUrl::Instance()->argSite();
}

QJsonValue product()
{
    return AppUrl::Instance()->argProduct();
}

QJsonValue platform()
{
    return AppUrl::Instance()->argPlatform();
}

// One value in JSON form: strings quoted and escaped, numbers bare.
QByteArray jsonValue(const QJsonValue &value)
{
    // QJsonDocument only holds an array or an object, so the value is wrapped in a one-element
    // array. The compact form is then [value], and cutting the first and last byte leaves the
    // value alone: "x" gives ["x"] and then "x", and 3 gives [3] and then 3.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

QByteArray writerBody(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

QByteArray lineBody(const Members &members)
{
    // Keys also go through jsonValue, so they are quoted and escaped like values. Members
    // email=a@b and site=3 give {"email": "a@b", "site": 3 }, and no members give "{ }".
    QByteArray text("{");
    for (int i = 0; i < members.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += jsonValue(members.at(i).first) + ": " + jsonValue(members.at(i).second);
    }
    text += " }";
    return text;
}

QByteArray body(const Members &members, Layout layout)
{
    if (layout == Layout::Line) {
        return lineBody(members);
    }
    // QJsonObject keeps one value per key, so a repeated name keeps only its last value here,
    // while the line layout writes every pair.
    QJsonObject object;
    for (const auto &member : members) {
        object.insert(member.first, member.second);
    }
    return writerBody(object);
}

QByteArray login(const QString &email, const QString &password)
{
    // The only builder that sends the build's client key, in the writer layout.
    return body({{key("email"), email},
                    {key("password"), password},
                    {key("site"), site()},
                    {key("product"), product()},
                    {key("platform"), platform()},
                    {key("encryption_key"), BackendClientKey()}},
        Layout::Writer);
}

QByteArray userInfo(const QString &token)
{
    return body({{key("token"), token}}, Layout::Writer);
}

QByteArray registerUser(const QString &email, const QString &username, const QString &password)
{
    // "lastname" is always sent as an empty string.
    return body({{key("email"), email},
                    {key("username"), username},
                    {key("lastname"), QString()},
                    {key("password"), password},
                    {key("site"), site()},
                    {key("product"), product()},
                    {key("platform"), platform()}},
        Layout::Line);
}

QByteArray checkEmail(const QString &email, const QString &action, Layout layout)
{
    // The only builder whose layout is chosen by the caller.
    return body({{key("email"), email}, {key("site"), site()}, {key("action"), action}}, layout);
}

QByteArray forgetPasswordEmail(const QString &email)
{
    return body({{key("email"), email}, {key("site"), site()}, {key("product"), product()}}, Layout::Writer);
}

QByteArray changeEmail(const QString &newEmail, const QString &password, const QString &token)
{
    return body({{key("email"), newEmail}, {key("password"), password}, {key("token"), token}}, Layout::Writer);
}

QByteArray resetPassword(const QString &email, const QString &password, const QString &newPassword)
{
    return body(
        {{key("email"), email}, {key("password"), password}, {key("new_password"), newPassword}, {key("site"), site()}},
        Layout::Line);
}

QByteArray setPassword(const QString &email, const QString &password, const QString &token)
{
    return body({{key("email"), email}, {key("password"), password}, {key("site"), site()}, {key("token"), token}},
        Layout::Line);
}

QNetworkRequest request(const QString &url, bool withUserAgent)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (withUserAgent) {
        request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    }
    return request;
}

// An address with no configured service is refused quietly at info level before the https/loopback
// check. The warning for a refused address strips the query and user info, so credentials carried
// in the URL do not reach the log.
bool isAllowed(const QString &url)
{
    if (!EditionSettings::isRealServiceUrl(QUrl(url))) {
        qCInfo(lcAccount) << "account request not sent: no account service is configured";
        return false;
    }
    if (ServiceUrl::isAllowed(QUrl(url))) {
        return true;
    }
    qCWarning(lcAccount) << "account service address refused (https, or http to loopback only):"
                         << QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    return false;
}

} // namespace AccountRequest
