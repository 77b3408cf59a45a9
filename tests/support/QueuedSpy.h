#pragma once

// Records a signal's emissions on the thread that made the spy, like a GUI-thread receiver does: emissions from
// other threads arrive queued. QSignalSpy records on the emitting thread, which races with a test reading it
// while an engine thread emits; use this one for signals that come from engine or worker threads.

#include <QList>
#include <QObject>
#include <QVariant>

namespace TestSupport
{

class QueuedSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename... Args>
    QueuedSpy(const Sender *sender, void (Sender::*signal)(Args...))
    {
        connect(sender, signal, this, [this](Args... args) { append(QList<QVariant>{QVariant::fromValue(args)...}); });
    }

    // The arguments of the first emission whose first argument is `id`; empty when there is none yet.
    QList<QVariant> firstWith(int id) const
    {
        for (const QList<QVariant> &args : *this) {
            if (args.value(0).toInt() == id) {
                return args;
            }
        }
        return QList<QVariant>();
    }

    int countWith(int id) const
    {
        int found = 0;
        for (const QList<QVariant> &args : *this) {
            found += args.value(0).toInt() == id ? 1 : 0;
        }
        return found;
    }
};

} // namespace TestSupport
