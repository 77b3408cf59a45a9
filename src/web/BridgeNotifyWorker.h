#pragma once

// The worker thread that reads the messages the application's pages send: texts are queued from any thread,
// parsed here one at a time in arrival order, and every valid message leaves as webJsNotify(key, value).
// A message is a JSON object with a "key" (a string; anything else reads as an empty key) and a "value" of any
// JSON type; anything else is dropped. The worker touches nothing but its queue.

#include <QJsonValue>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class BridgeNotifyWorker final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BridgeNotifyWorker)

public:
    explicit BridgeNotifyWorker(QObject *parent = nullptr);
    // Stops the loop and waits for the thread to end.
    ~BridgeNotifyWorker() override;

    void start();
    // Ends the loop at its next turn without waiting for it; texts still queued, and texts pushed from now on,
    // are never parsed.
    void stop();
    // Safe from any thread.
    void pushWebNotify(const QString &text);

    // Parses one text and emits webJsNotify for a valid message (on the calling thread).
    void process(const QString &text);

signals:
    void webJsNotify(const QString &key, const QJsonValue &value);

protected:
    void run() override;

private:
    QMutex m_lock;
    QWaitCondition m_wakeUp;
    QStringList m_queue;
    bool m_running = false;
};
