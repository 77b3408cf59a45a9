#include "common/BlockingGet.h"

#include "common/QReplyTimeout.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

BlockingGetResult blocking_get(const QNetworkRequest &request, int timeoutMs, bool abortOnQuit)
{
    BlockingGetResult result;
    QNetworkAccessManager manager;
    QPointer<QNetworkReply> reply = manager.get(request);
    QEventLoop loop;
    bool done = false;
    // Read the answer when it finishes: a time-out aborts the reply and schedules it for deletion.
    QObject::connect(reply.data(), &QNetworkReply::finished, &loop, [&] {
        done = true;
        result.error = reply->error();
        result.errorText = reply->errorString();
        if (result.error == QNetworkReply::NoError) {
            result.body = reply->readAll();
        }
        loop.quit();
    });
    new QReplyTimeout(reply.data(), timeoutMs);
    if (abortOnQuit) {
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, reply.data(), &QNetworkReply::abort);
        }
    }
    if (!done) {
        loop.exec();
    }
    delete reply.data();
    return result;
}
