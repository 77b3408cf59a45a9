#pragma once

// A watchdog for the GUI thread of a benchmark: a timer on that thread beats every 10 ms, and a thread of its own
// notices when the beats stop. While a stall lasts, the GUI thread's stack is taken every 250 ms (a signal makes it
// record where it is), so a long stall can be told by where the thread spent it, not only by its length.
//
// Threads: made, started, stopped and read on the GUI thread; the watcher and the signal handler touch only the
// watch's own atomics and buffers.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Bench
{

class StallWatch
{
public:
    struct Stall {
        double ms = 0; // from the last beat before it to the first beat after it
        QStringList stack; // the GUI thread's innermost frames, the most frequent sample of the stall
        int samples = 0;
    };

    // Stalls of at least `thresholdMs` are kept, with their stacks.
    explicit StallWatch(int thresholdMs = 200);
    ~StallWatch();

    // Starts a fresh watch; stop() ends it. The longest stall seen in between, if any reached the threshold.
    void start();
    void stop();
    double longestMs() const;
    const Stall *longest() const;
    // A few lines: the stall's length and the frames of the project's own code where it was, outermost last.
    QString describeLongest(int frames = 12) const;

private:
    void watch();
    void endStall(double ms);

    int m_thresholdMs;
    pthread_t m_gui;
    QTimer m_beat;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastBeatNs{0};
    std::atomic<bool> m_running{false};
    std::thread m_watcher;
    mutable std::mutex m_mutex;
    std::vector<Stall> m_stalls;
    // Samples of the stall in progress (watcher thread only).
    std::vector<QStringList> m_samples;
    double m_longestMs = 0;
};

} // namespace Bench
