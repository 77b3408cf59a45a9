#include "config/ClientConfigFetch.h"

#include "common/OwnedThread.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSemaphore>
#include <QTimer>

ClientConfigFetch::ClientConfigFetch(
    const QUrl &address, const QByteArray &version, const QByteArray &body, int timeoutMs)
    : m_address(address)
    , m_version(version)
    , m_body(body)
    , m_timeoutMs(timeoutMs)
{
}

void ClientConfigFetch::runAndWait()
{
    QSemaphore done;
    OwnedThread thread = startOwnedThread(QStringLiteral("client configuration"));
    // The receiver and the network objects made on it live on the thread and go with its last events.
    auto *receiver = new QObject;
    receiver->moveToThread(thread.get());
    QObject::connect(thread.get(), &QThread::finished, receiver, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        receiver,
        [this, receiver, &done] {
            auto *manager = new QNetworkAccessManager(receiver);
            QNetworkRequest request(m_address);
            request.setRawHeader("X-Version", m_version);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            QNetworkReply *reply = manager->post(request, m_body);
            auto *timer = new QTimer(receiver);
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire early
            // The abort finishes the reply, which ends the wait below.
            QObject::connect(timer, &QTimer::timeout, receiver, [this, reply] {
                m_timedOut = true;
                reply->abort();
            });
            QObject::connect(reply, &QNetworkReply::finished, receiver, [this, reply, timer, &done] {
                timer->stop();
                m_succeeded = !m_timedOut && reply->error() == QNetworkReply::NoError;
                if (m_succeeded) {
                    m_replyBody = reply->readAll();
                }
                done.release();
            });
            timer->start(m_timeoutMs);
        },
        Qt::QueuedConnection);
    // The request's own timer bounds the wait.
    done.acquire();
}
