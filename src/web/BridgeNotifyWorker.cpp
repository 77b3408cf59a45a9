/*
 * Runs the page-message worker's life and its parsing. start creates the owned thread and a
 * receiver object that lives on it. pushWebNotify posts each text to that receiver as a queued
 * call, and process turns a text into a key and a value. m_lock guards the thread and the
 * receiver, while m_running is atomic so the queued calls can check it on the worker thread
 * without taking the lock.
 */
#include "web/BridgeNotifyWorker.h"

#include "safejson/SafeJson.h"
#include "web/WebLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QMutexLocker>

namespace
{
} // namespace

BridgeNotifyWorker::BridgeNotifyWorker(QObject *parent)
    : QObject(parent)
{
}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
    // stop comes first so the running flag is already false when the thread is quit and waited
    // for.
    stop();
    OwnedThread thread;
    {
        QMutexLocker locker(&m_lock);
        // Moved out under the lock and reset after it, so the wait for the thread does not hold
        // m_lock against other threads calling pushWebNotify or isRunning.
        thread = std::move(m_thread);
    }
    // Quits the thread and waits for it; the receiver goes once nothing can run on it any more.
    thread.reset();
    m_receiver.reset();
}

void BridgeNotifyWorker::start()
{
    QMutexLocker locker(&m_lock);
    // Once a thread exists, start does nothing, also after stop, since stop quits the thread
    // without clearing m_thread.
    if (m_thread) {
        return;
    }
    m_thread = startOwnedThread(QStringLiteral("page messages"));
    m_receiver = std::make_unique<QObject>();
    // The receiver is created here and moved, so every call queued on it runs on the new thread.
    m_receiver->moveToThread(m_thread.get());
    m_running = true;
}

void BridgeNotifyWorker::stop()
{
    QMutexLocker locker(&m_lock);
    m_running = false;
    if (m_thread) {
        m_thread->quit();
    }
}

void BridgeNotifyWorker::pushWebNotify(const QString &text)
{
    QMutexLocker locker(&m_lock);
    if (!m_running || !m_receiver) {
        return;
    }
    // Posted under the lock: texts pushed from several threads are parsed in the order they were taken.
    QMetaObject::invokeMethod(
        m_receiver.get(),
        [this, text] {
            if (m_running) {
                process(text);
            }
        },
        Qt::QueuedConnection);
}

bool BridgeNotifyWorker::isRunning() const
{
    QMutexLocker locker(&m_lock);
    return m_thread && m_thread->isRunning();
}

bool BridgeNotifyWorker::wait(int msecs)
{
    QThread *thread = nullptr;
    {
        QMutexLocker locker(&m_lock);
        thread = m_thread.get();
    }
    // No thread counts as ended; the pointer is read under the lock and waited on without it.
    return !thread || thread->wait(static_cast<unsigned long>(msecs));
}

void BridgeNotifyWorker::process(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Only the text before the first NUL is parsed: {"key":"a","value":1} followed by a NUL and
    // more bytes parses as that object alone.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
    }
    QJsonParseError error;
    const QJsonDocument document = safejson::fromJson(bytes, &error);
    // object() of a document that is not an object is an empty object, so the contains checks fail
    // and the text is dropped.
    const QJsonObject message = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() || !message.contains(QLatin1String("key"))
        || !message.contains(QLatin1String("value"))) {
        qCDebug(lcWeb) << "page message dropped, not a message object:" << bytes.size() << "bytes";
        return;
    }
    const QString key = message.value(QLatin1String("key")).toString();
    // Values can carry account data and paths; only the key is logged.
    qCDebug(lcWeb) << "page message:" << key;
    emit webJsNotify(key, message.value(QLatin1String("value")));
}
