#include "common/BlockingGet.h"

#include "common/OwnedThread.h"
#include "common/QReplyTimeout.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSemaphore>

BlockingGetResult blocking_get(const QNetworkRequest &request, int timeoutMs, bool abortOnQuit)
{
    BlockingGetResult result;
    QSemaphore answered;
    OwnedThread thread = startOwnedThread(QStringLiteral("blocking get"));
    // The receiver and the network objects made on it live on the thread and go with its last events.
    auto *receiver = new QObject;
    receiver->moveToThread(thread.get());
    QObject::connect(thread.get(), &QThread::finished, receiver, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        receiver,
        [receiver, request, timeoutMs, abortOnQuit, &result, &answered] {
            auto *manager = new QNetworkAccessManager(receiver);
            QNetworkReply *reply = manager->get(request);
            // Read the answer when it finishes: a time-out aborts the reply, which then finishes.
            QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, &result, &answered] {
                result.error = reply->error();
                result.errorText = reply->errorString();
                if (result.error == QNetworkReply::NoError) {
                    result.body = reply->readAll();
                }
                reply->deleteLater();
                answered.release();
            });
            new QReplyTimeout(reply, timeoutMs);
            if (abortOnQuit) {
                if (QCoreApplication *app = QCoreApplication::instance()) {
                    QObject::connect(app, &QCoreApplication::aboutToQuit, reply, &QNetworkReply::abort);
                }
            }
        },
        Qt::QueuedConnection);
    answered.acquire();
    return result;
}
