#pragma once

// Runs download tasks: at most `limit` media downloads at once (the others wait in order of arrival), plain files
// (pictures, favicons, packages) in a pool of their own so that they never wait behind long media downloads.
// Each running task has a thread of its own. Pause, resume, stop and cancel act on a task in any state.
//
// Only live tasks (queued, running, paused, failed) are kept: a finished, stopped or cancelled one is dropped, so
// the cost of a start or an end does not grow with the downloads of the run. A cancel returns at once: removing the
// files (which may wait for the disk) runs on a thread of its own, and a task for the same save path starts only
// once they are gone.

#include "transfer/DownloadJob.h"

#include <condition_variable>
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
    void launchLocked(const std::shared_ptr<Task> &task);
    void runTask(std::shared_ptr<Task> task);
    void interruptLocked(Task &task, Interrupt interrupt);
    // Drops an ended task; its job (if any) discards its files on a thread of its own, then the cancel is reported
    // when `reportCancel` is set.
    void endLocked(int callId, std::unique_ptr<DownloadJob> discardJob, bool reportCancel);

    mutable std::mutex m_mutex;
    std::condition_variable m_threadsDone; // also: a discard ended
    std::map<int, std::shared_ptr<Task>> m_tasks; // live tasks only
    std::vector<bool> m_started; // by call id: a download was started under it
    // Waiting tasks by call id (the order of arrival), media and plain files apart, and how many of each run.
    std::set<int> m_queuedMedia;
    std::set<int> m_queuedPlain;
    int m_runningMedia = 0;
    int m_runningPlain = 0;
    std::multiset<std::string> m_discarding; // save paths whose files are being removed
    int m_limit = 3;
    int m_runningThreads = 0;
    bool m_terminated = false;
};

} // namespace brelvox
