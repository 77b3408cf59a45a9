#pragma once

// The reply envelope of every account endpoint: {"code": {"error", "msg"}, "data"}. A reply is accepted only
// when its body is a JSON object and "code"/"error" is exactly "00000"; a missing member reads as empty.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct BackendReplyJson {
    static const QLatin1String kAccepted;

    // False when the body is not JSON or its top level is not an object.
    bool parsed = false;
    QString error;
    QString msg;
    // Empty when the reply has no "data" object.
    QJsonObject data;

    bool accepted() const { return parsed && error == kAccepted; }
    // "data"/"token", empty when missing.
    QString token() const;

    static BackendReplyJson parse(const QByteArray &body);
};
