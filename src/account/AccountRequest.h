#pragma once

// The requests of the account service: the members every sender shares, the two body layouts, one builder per
// endpoint and the request headers. Passwords and addresses are sent exactly as the caller hands them over; the
// JSON escaping of both layouts carries quotes and backslashes.
//
// Writer layout: QJsonDocument::toJson() of the object (members sorted, indented). Line layout: one line in a
// fixed member order, {"name": value, "name": value }.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>

// The client key sent as "encryption_key" with every login: a value of the build (EditionSettings), never logged.
QString BackendClientKey();

namespace AccountRequest
{

using Members = QList<QPair<QString, QJsonValue>>;

enum class Layout {
    Writer,
    Line,
};

QByteArray body(const Members &members, Layout layout);
QByteArray writerBody(const QJsonObject &object);
QByteArray lineBody(const Members &members);

// One builder per endpoint, in the layout its senders use (checkEmail is sent in both).
QByteArray login(const QString &email, const QString &password);
QByteArray userInfo(const QString &token);
QByteArray registerUser(const QString &email, const QString &username, const QString &password);
QByteArray checkEmail(const QString &email, const QString &action, Layout layout);
QByteArray forgetPasswordEmail(const QString &email);
QByteArray changeEmail(const QString &newEmail, const QString &password, const QString &token);
QByteArray resetPassword(const QString &email, const QString &password, const QString &newPassword);
// Carries the session token as well, so only the signed-in account can set its password.
QByteArray setPassword(const QString &email, const QString &password, const QString &token);

// A POST request with Content-Type "application/json" (and the browser User-Agent for the user record); the
// direct senders set their own time limit.
QNetworkRequest request(const QString &url, bool withUserAgent = false);
// Whether a request may go to the address: an account service is configured there (no reserved ".invalid"
// host) and it is https, or http to loopback. Logs the refusal.
bool isAllowed(const QString &url);

} // namespace AccountRequest
