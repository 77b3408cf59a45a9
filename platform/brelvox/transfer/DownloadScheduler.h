#pragma once

// Runs download tasks: at most `limit` media downloads at once (the others wait in order of arrival), plain files
// (pictures, favicons, packages) in a pool of their own so that they never wait behind long media downloads.
// Each running task has a thread of its own. Pause, resume, stop and cancel act on a task in any state.
//
// Only live tasks (queued, running, paused, failed) are kept: a finished, stopped or cancelled one is dropped, so
// the cost of a start or an end does not grow with the downloads of the run. A cancel returns at once: removing the
// files runs on the task's own thread, or for a task that was not running on a few threads shared by all such
// cancels; a task for the same save path starts only once they are gone, from the moment of the cancel on. The
// cancel is told once the files are gone, never after a data sync of them: only the job's end, after that, waits
// for a sync that was under way.
//
// When the system can make no more threads, a task that cannot get one stays queued (it is tried again at the next
// start, end, resume or cancel), and files waiting to be removed wait likewise; nothing ends the program. A task
// whose path has files waiting so removes them on its own thread before it runs, and terminate() removes the rest:
// no wait depends on a thread the system may not give.

#include "transfer/DownloadJob.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace brelvox
{

class DownloadScheduler
{
public:
    DownloadScheduler();
    ~DownloadScheduler();

    // Takes the request (with its call id set) and queues it.
    void start(const DownloadRequest &request);
    bool knows(int callId) const;
    // Tasks kept: queued, running, paused or failed.
    int liveTasks() const;
    void pause(int callId);
    void resume(int callId);
    void stop(int callId);
    void cancel(int callId);
    void setHighSpeed(int callId, bool on);
    void setLimit(int count);
    // Asks every running task to keep its data and end, then waits for their threads.
    void terminate();

private:
    struct Task;
    class Context;

    void pumpLocked();
    void queueLocked(const std::shared_ptr<Task> &task);
    void unqueueLocked(const Task &task);
    // Starts the task on a thread of its own; false when the system gives no thread (nothing changed then).
    bool launchLocked(const std::shared_ptr<Task> &task);
    // Runs `work` on a detached thread counted in m_runningThreads; false (logged) when none can be made.
    bool startThreadLocked(std::function<void()> work);
    void runTask(std::shared_ptr<Task> task);
    void interruptLocked(Task &task, Interrupt interrupt);
    // Drops an ended task; its job (if any) discards its files on a discarding thread, then the cancel is reported
    // when `reportCancel` is set.
    void endLocked(int callId, std::unique_ptr<DownloadJob> discardJob, bool reportCancel);
    // Starts discarding threads for the files waiting to be removed, as far as the system gives threads.
    void startDiscardersLocked();
    void runDiscarder();

    struct Discard {
        int callId = 0;
        std::shared_ptr<DownloadJob> job;
        std::string savePath;
        bool reportCancel = false;
    };

    bool hasQueuedDiscardLocked(const std::string &savePath) const;
    // Removes the files of the first discard waiting for `savePath` on this thread (the lock is let go meanwhile).
    void discardQueuedLocked(std::unique_lock<std::mutex> &lock, const std::string &savePath);
    // `byDiscarder`: on a discarding thread (counted in m_discardsInHand meanwhile), not a task's. Returns the job,
    // for the caller to end without the lock (its end may wait for a data sync under way).
    std::shared_ptr<DownloadJob> runDiscardLocked(
        std::unique_lock<std::mutex> &lock, std::deque<Discard>::iterator which, bool byDiscarder);

    mutable std::mutex m_mutex;
    std::condition_variable m_threadsDone; // also: a discard ended
    std::map<int, std::shared_ptr<Task>> m_tasks; // live tasks only
    std::vector<bool> m_started; // by call id: a download was started under it
    // Waiting tasks by call id (the order of arrival), media and plain files apart, and how many of each run.
    std::set<int> m_queuedMedia;
    std::set<int> m_queuedPlain;
    int m_runningMedia = 0;
    int m_runningPlain = 0;
    std::multiset<std::string> m_discarding; // save paths whose files are being removed, or will be
    std::deque<Discard> m_discards; // waiting for a discarding thread
    int m_discarders = 0; // discarding threads running
    int m_limit = 3;
    int m_runningThreads = 0;
    int m_discardsInHand = 0; // discards a discarding thread is working on (not those a task's thread took)
    bool m_outOfThreads = false; // the last thread could not be made (logged once until one can)
    bool m_terminated = false;
};

} // namespace brelvox
