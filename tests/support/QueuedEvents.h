#pragma once

// The names of the usage events waiting in the process-wide analytics client, oldest first. A test build sends
// none, so every event a test causes waits there until the client is freed.

#include "services/GAnalytics.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace TestSupport
{

inline QStringList queuedEventNames()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *GAnalytics::instance();
    }
    QDataStream in(bytes);
    QStringList texts;
    in >> texts;
    QStringList names;
    // Per event its JSON text, then the time it was queued.
    for (int i = 0; i < texts.size(); i += 2) {
        const QJsonObject post = QJsonDocument::fromJson(texts.at(i).toUtf8()).object();
        names << post.value(QLatin1String("events")).toArray().at(0).toObject().value(QLatin1String("name")).toString();
    }
    return names;
}

} // namespace TestSupport
