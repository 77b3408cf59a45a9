#pragma once

// Runs download tasks: at most `limit` media downloads at once (the others wait in order of arrival), plain files
// (pictures, favicons, packages) in a pool of their own so that they never wait behind long media downloads.
// Each running task has a thread of its own. Pause, resume, stop and cancel act on a task in any state.

#include "transfer/DownloadJob.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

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
    void launchLocked(const std::shared_ptr<Task> &task);
    void runTask(std::shared_ptr<Task> task);
    void interruptLocked(Task &task, Interrupt interrupt);

    mutable std::mutex m_mutex;
    std::condition_variable m_threadsDone;
    std::map<int, std::shared_ptr<Task>> m_tasks;
    int m_limit = 3;
    int m_runningThreads = 0;
    bool m_terminated = false;
};

} // namespace brelvox
