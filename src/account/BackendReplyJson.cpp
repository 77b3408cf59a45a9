/*
 * Parses an account reply body through safejson into the envelope fields. A body that fails to
 * parse, or whose top level is not an object, yields a default reply with parsed left false.
 */
#include "account/BackendReplyJson.h"

#include "safejson/SafeJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

const QLatin1String BackendReplyJson::kAccepted("00000");

QString BackendReplyJson::token() const
{
    return data.value(QLatin1String("token")).toString();
}

BackendReplyJson BackendReplyJson::parse(const QByteArray &body)
{
    BackendReplyJson reply;
    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return reply;
    }
    reply.parsed = true;
    const QJsonObject root = document.object();
    // A "code" that is missing or not an object reads as an empty object, so error stays empty and
    // accepted() is false.
    const QJsonObject code = root.value(QLatin1String("code")).toObject();
    reply.error = code.value(QLatin1String("error")).toString();
    reply.msg = code.value(QLatin1String("msg")).toString();
    reply.data = root.value(QLatin1String("data")).toObject();
    return reply;
}
