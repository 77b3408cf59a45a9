#include "config/ClientConfigFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <memory>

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
    QThreadPool::globalInstance()->start([this, &done] {
        run();
        done.release();
    });
    // The request's own timer bounds the run; the reply is aborted when it fires.
    done.acquire();
}

void ClientConfigFetch::run()
{
    QNetworkAccessManager manager;
    QNetworkRequest request(m_address);
    request.setRawHeader("X-Version", m_version);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, m_body));

    // This thread's own loop: it ends when the reply finishes or the time limit aborts it.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(
        &timer,
        &QTimer::timeout,
        &loop,
        [this, &reply, &loop] {
            m_timedOut = true;
            reply->abort();
            loop.quit();
        },
        Qt::DirectConnection);
    timer.start(m_timeoutMs);
    if (!reply->isFinished()) {
        loop.exec();
    }
    timer.stop();

    m_succeeded = !m_timedOut && reply->error() == QNetworkReply::NoError;
    if (m_succeeded) {
        m_replyBody = reply->readAll();
    }
}
