#include "common/QReplyTimeout.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply *reply, int milliseconds)
    : QObject(reply)
{
    if (reply && reply->isRunning()) {
        QTimer::singleShot(milliseconds, this, &QReplyTimeout::onTimeout);
    }
}

void QReplyTimeout::onTimeout()
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (!reply || !reply->isRunning()) {
        return;
    }
    // abort() emits finished() at once; a receiver may delete the reply, and this guard with it.
    QPointer<QReplyTimeout> self(this);
    QPointer<QNetworkReply> guarded(reply);
    reply->abort();
    if (guarded) {
        guarded->deleteLater();
    }
    if (self) {
        emit timeout();
    }
}
