#include "web/BridgeNotifyWorker.h"

#include "safejson/SafeJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QMutexLocker>

namespace
{
Q_LOGGING_CATEGORY(lcNotify, "app.web")
} // namespace

BridgeNotifyWorker::BridgeNotifyWorker(QObject *parent)
    : QThread(parent)
{
}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
    // A QThread destroyed while its thread runs aborts the process.
    stop();
    wait();
}

void BridgeNotifyWorker::start()
{
    {
        QMutexLocker locker(&m_lock);
        m_running = true;
    }
    QThread::start(QThread::InheritPriority);
}

void BridgeNotifyWorker::stop()
{
    {
        QMutexLocker locker(&m_lock);
        m_running = false;
        m_wakeUp.wakeAll();
    }
    exit(0);
}

void BridgeNotifyWorker::pushWebNotify(const QString &text)
{
    QMutexLocker locker(&m_lock);
    m_queue.append(text);
    m_wakeUp.wakeOne();
}

void BridgeNotifyWorker::run()
{
    QMutexLocker locker(&m_lock);
    while (m_running) {
        if (m_queue.isEmpty()) {
            m_wakeUp.wait(&m_lock);
            continue;
        }
        const QString text = m_queue.takeFirst();
        locker.unlock();
        process(text);
        locker.relock();
    }
}

void BridgeNotifyWorker::process(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
    }
    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(bytes, &error);
    const QJsonObject message = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() || !message.contains(QLatin1String("key"))
        || !message.contains(QLatin1String("value"))) {
        qCDebug(lcNotify) << "page message dropped, not a message object:" << bytes.size() << "bytes";
        return;
    }
    const QString key = message.value(QLatin1String("key")).toString();
    // Values can carry account data and paths; only the key is logged.
    qCDebug(lcNotify) << "page message:" << key;
    emit webJsNotify(key, message.value(QLatin1String("value")));
}
