#pragma once

// The worker that reads the messages the application's pages send: texts are queued from any thread, parsed on
// its own thread one at a time in arrival order, and every valid message leaves as webJsNotify(key, value).
// A message is a JSON object with a "key" (a string; anything else reads as an empty key) and a "value" of any
// JSON type; anything else is dropped. The worker touches nothing but the texts it is given.
//
// Threads: the object itself belongs to its creator's thread; the parsing runs on an owned thread (OwnedThread)
// that receives each text as a queued call, so the order of arrival is the order of parsing.

#include "common/OwnedThread.h"

#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class BridgeNotifyWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BridgeNotifyWorker)

public:
    explicit BridgeNotifyWorker(QObject *parent = nullptr);
    // Stops the worker and waits for its thread to end.
    ~BridgeNotifyWorker() override;

    void start();
    // Ends the worker without waiting for it; texts still queued, and texts pushed from now on, are never parsed.
    void stop();
    // Safe from any thread.
    void pushWebNotify(const QString &text);

    // Whether the worker's thread still runs, and a wait (at most `msecs`) for it to end after stop().
    bool isRunning() const;
    bool wait(int msecs);

    // Parses one text and emits webJsNotify for a valid message (on the calling thread).
    void process(const QString &text);

signals:
    void webJsNotify(const QString &key, const QJsonValue &value);

private:
    mutable QMutex m_lock;
    OwnedThread m_thread;
    // Lives on m_thread; the queued texts are calls posted to it.
    std::unique_ptr<QObject> m_receiver;
    std::atomic_bool m_running{false};
};
