#include "engine/DownloadRecords.h"

#include "common/CommonLog.h"
#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/ServiceUrl.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "engine/EngineLog.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

DownloadRecords::DownloadRecords()
    : m_thread(startOwnedThread(QStringLiteral("download records")))
    , m_sender(new QObject)
{
    m_sender->moveToThread(m_thread.get());
    // Deferred deletions still run once the thread's loop has ended.
    connect(m_thread.get(), &QThread::finished, m_sender, &QObject::deleteLater);
}

DownloadRecords::~DownloadRecords()
{
    // Queued behind every record handed over so far: finish() finds them all waiting.
    const QDeadlineTimer deadline(kQuitWaitMs);
    QMetaObject::invokeMethod(
        m_sender, [this, deadline] { finish(deadline); }, Qt::QueuedConnection);
    // The thread ends itself by the deadline, whatever the backend does; a moment more covers a loaded machine. Past
    // that its loop is told to stop at once. Either way it has ended before any member goes.
    if (!m_thread->wait(QDeadlineTimer(kQuitWaitMs + kQuitMarginMs))) {
        qCWarning(lcAppEngine) << "download records: the sending thread was stopped before it had finished";
    }
    m_thread.reset();
}

void DownloadRecords::finish(const QDeadlineTimer &deadline)
{
    m_finishing = true;
    if (!m_sending && m_waiting.isEmpty()) {
        m_sender->thread()->quit();
        return;
    }
    QTimer::singleShot(qMax<qint64>(0, deadline.remainingTime()), m_sender, [this] { dropRemaining(); });
}

void DownloadRecords::dropRemaining()
{
    const int dropped = m_waiting.size() + (m_reply ? 1 : 0);
    qCInfo(lcAppEngine) << "download records dropped at quit:" << dropped << "not taken by the backend in time";
    m_waiting.clear();
    if (m_reply) {
        // Ends in finished(), which finds nothing more to send.
        m_reply->abort();
    }
    m_sender->thread()->quit();
}

void DownloadRecords::postBody(const QString &url, const QByteArray &body)
{
    if (!EditionSettings::isRealServiceUrl(QUrl(url))) {
        qCInfo(lcAppEngine) << "download record not sent: no backend is configured";
        return;
    }
    if (!ServiceUrl::isAllowed(QUrl(url))) {
        qCInfo(lcAppEngine) << "download record not sent: the backend address is not https (nor plain http on this "
                               "machine)";
        return;
    }
    QMetaObject::invokeMethod(
        m_sender, [this, url, body] { send(url, body); }, Qt::QueuedConnection);
}

void DownloadRecords::send(const QString &url, const QByteArray &body)
{
    if (m_waiting.size() >= kMaxWaiting) {
        qCInfo(lcAppEngine) << "download record dropped: the backend has" << kMaxWaiting << "records still to take";
        return;
    }
    m_waiting.append({url, body});
    if (!m_sending) {
        sendNext();
    }
}

void DownloadRecords::sendNext()
{
    if (m_waiting.isEmpty()) {
        if (m_finishing) {
            m_sender->thread()->quit();
        }
        return;
    }
    const Record record = m_waiting.takeFirst();
    if (!m_networkManager) {
        m_networkManager = new QNetworkAccessManager(m_sender);
    }
    // Clearing the caches ends the manager's network thread, and with it a request still under way there: the next
    // record goes out once the one before it has finished, and the caches are cleared only while none runs.
    ServiceUrl::clearCachesWhenIdle(m_networkManager);
    // The type Qt would choose anyway, named so that it does not warn about it.
    QNetworkRequest request{QUrl(record.url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A backend that never answers holds up the records after it no longer than this.
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = m_networkManager->post(request, record.body);
    m_reply = reply;
    m_sending = true;
    connect(reply, &QNetworkReply::finished, m_sender, [this, reply] {
        reply->deleteLater();
        m_reply = nullptr;
        m_sending = false;
        sendNext();
    });
}

void DownloadRecords::post(const QString &quality)
{
    const QString url = AppUrl::Instance()->downloadRecord();
    const QString body = QStringLiteral("product=%1&quality=%2").arg(AppUrl::Instance()->argProductName(), quality)
        + QStringLiteral("&system=") + QString::fromLatin1(QUrl::toPercentEncoding(os_version()))
        + QStringLiteral("&application=") + AppInfo::Instance()->appVersion();
    // URLs go to the log without their query, which may carry tokens.
    qCDebug(lcAppEngine) << "quality is " + loggable_url(url) + QLatin1Char('?') + body;
    if (!QUrl(url).isValid() || !is_url(url)) {
        return;
    }
    postBody(url, body.toUtf8());
}

void DownloadRecords::postBatch(const QStringList &qualities)
{
    // Built and posted on the GUI thread, which owns the network manager; the batch thread calls in from afar.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, qualities] { postBatch(qualities); }, Qt::QueuedConnection);
        return;
    }
    QJsonArray records;
    const QString system = QString::fromLatin1(QUrl::toPercentEncoding(os_version()));
    for (const QString &quality : qualities) {
        QJsonObject record;
        record.insert(QStringLiteral("quality"), quality);
        record.insert(QStringLiteral("product"), AppUrl::Instance()->argProductName());
        record.insert(QStringLiteral("system"), system);
        record.insert(QStringLiteral("application"), AppInfo::Instance()->appVersion());
        records.append(record);
    }
    QJsonObject body;
    body.insert(QStringLiteral("records"), records);
    const QUrl url = QUrl(AppUrl::Instance()->downloadRecord()).resolved(QUrl(QStringLiteral("/batchDownloadRecord")));
    if (!url.isValid() || url.scheme().isEmpty()) {
        return;
    }
    postBody(url.toString(), cjson::json_to_string(body).toUtf8());
}
