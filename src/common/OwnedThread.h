#pragma once

// The one way to own a worker thread: a QThread running its event loop, held by a unique pointer whose deleter asks
// the loop to quit and waits for the thread to end. Work reaches it as queued calls on a QObject that lives on it
// (QMetaObject::invokeMethod(worker, lambda, Qt::QueuedConnection)); results come back the same way. Work still
// queued when the owner lets go may never run, so the owner finishes what must not be lost itself. A long call
// that must end early checks a stop flag of its owner, set before the owner lets go.
//
// One-off tasks that need no thread of their own run on the global thread pool (QThreadPool::globalInstance()),
// which start-up drains before the process-wide objects go; an owner that must wait for its own tasks before it
// goes starts them through PoolTasks (common/PoolTasks.h).

#include <QString>
#include <QThread>

#include <memory>

struct OwnedThreadDeleter {
    void operator()(QThread *thread) const
    {
        thread->quit();
        thread->wait();
        delete thread;
    }
};

using OwnedThread = std::unique_ptr<QThread, OwnedThreadDeleter>;

// A started thread with the given name (shown by debuggers and in logs).
inline OwnedThread startOwnedThread(const QString &name)
{
    OwnedThread thread(new QThread);
    thread->setObjectName(name);
    thread->start();
    return thread;
}
