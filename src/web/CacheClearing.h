#pragma once

// The user's clearing of the browser's cache and cookies, from the yes in Settings until the cache folder has
// stopped shrinking. It belongs to the application, not to the settings page that asked for it: closing the page
// meanwhile does not stop it, and a page opened meanwhile shows it under way. The folder is measured on the thread
// pool, never on the GUI thread. GUI thread only.

#include <QElapsedTimer>
#include <QObject>

class CacheClearing : public QObject
{
    Q_OBJECT

public:
    // The application's one clearing, made on first use and owned by the application object.
    static CacheClearing *instance();

    // From start() until finished().
    bool isRunning() const { return m_running; }
    // Starts a clearing unless one runs: the size before it is measured, then the browser is asked to clear its
    // cache and cookies, and the folder is measured until it stops shrinking (or a bounded time has passed).
    void start();
    // Starts the clearing a run before this one confirmed but did not finish; nothing when there is none.
    void resumeUnfinished();

signals:
    // While it runs: the size of the cache folder now (the first one is the size before the clearing).
    void measured(qint64 bytes);
    // At its end: what went, and what is left.
    void finished(qint64 freedBytes, qint64 leftBytes);

private:
    explicit CacheClearing(QObject *parent);
    // Walks the cache folder on the pool and hands the size to `done` on this thread, unless this object is gone.
    void measureThen(void (CacheClearing::*done)(qint64 bytes));
    void clearFrom(qint64 bytesBefore);
    void poll();
    void onPolled(qint64 bytes);

    bool m_running = false;
    qint64 m_sizeBefore = -1;
    qint64 m_lastPolled = -1;
    qint64 m_lastChangeMs = 0;
    QElapsedTimer m_time;
};
