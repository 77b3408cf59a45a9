#include "transfer/DownloadScheduler.h"

#include "core/CallGate.h"
#include "core/Engine.h"
#include "core/EngineLog.h"
#include "core/Notify.h"

#include <brelvox.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace brelvox
{

namespace
{

// Plain files run outside the task limit, a few at a time.
constexpr int kPlainFileSlots = 8;
constexpr auto kProgressInterval = std::chrono::milliseconds(200);
// Threads that remove the files of cancelled downloads that were not running; more cancels wait for them.
constexpr int kDiscardThreads = 4;

bool isPlainFile(const DownloadRequest &request)
{
    return request.flags == 0;
}

} // namespace

struct DownloadScheduler::Task {
    enum State {
        Queued,
        Running,
        Paused,
        Failed,
        Ended // finished, stopped or cancelled
    };

    DownloadRequest request;
    std::unique_ptr<DownloadJob> job;
    State state = Queued;
    bool reportedWaiting = false;
    bool cancelled = false;
    // The save path was put in m_discarding when the task was cancelled while running: from then on a new task for
    // the same path waits for the removal of these files.
    bool discardMarked = false;
    std::atomic<Interrupt> interrupt{Interrupt::None};
    std::atomic<bool> highSpeed{false};
    std::mutex wakerMutex;
    std::function<void()> waker;
};

class DownloadScheduler::Context : public JobContext
{
public:
    explicit Context(Task &task)
        : m_task(task)
    {
    }

    int callId() const override { return m_task.request.callId; }
    Interrupt interrupt() const override { return m_task.interrupt.load(); }
    bool highSpeed() const override { return m_task.highSpeed.load(); }

    void setWaker(std::function<void()> waker) override
    {
        std::lock_guard<std::mutex> lock(m_task.wakerMutex);
        m_task.waker = std::move(waker);
    }

    void begin(int code, std::uint64_t totalSize) override
    {
        m_begun = true;
        notify::downloadBegin(callId(), code, totalSize);
    }

    bool hasBegun() const override { return m_begun; }

    void progress(int threadIdx,
        std::uint64_t totalSize,
        std::uint64_t threadBlockSize,
        std::uint64_t downloadedSize,
        unsigned int speed,
        bool force) override
    {
        const auto now = std::chrono::steady_clock::now();
        auto last = m_lastProgress.find(threadIdx);
        if (!force && last != m_lastProgress.end() && now - last->second < kProgressInterval) {
            return;
        }
        m_lastProgress[threadIdx] = now;
        notify::downloading(callId(), threadIdx, totalSize, threadBlockSize, downloadedSize, speed);
    }

    void convertProgress(unsigned int fileType, unsigned int percent) override
    {
        notify::convertProgress(callId(), fileType, percent);
    }

private:
    Task &m_task;
    bool m_begun = false;
    std::unordered_map<int, std::chrono::steady_clock::time_point> m_lastProgress;
};

DownloadScheduler::DownloadScheduler() = default;

DownloadScheduler::~DownloadScheduler()
{
    terminate();
}

void DownloadScheduler::start(const DownloadRequest &request)
{
    auto task = std::make_shared<Task>();
    task->request = request;
    task->highSpeed = request.highSpeed;
    task->job = createStreamJob(request);
    if (!task->job) {
        task->job = createFileJob(request);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_terminated || request.callId <= 0) {
        return;
    }
    if (size_t(request.callId) >= m_started.size()) {
        m_started.resize(std::max(size_t(request.callId) + 1, m_started.size() * 2));
    }
    m_started[size_t(request.callId)] = true;
    m_tasks.emplace(request.callId, task);
    queueLocked(task);
    pumpLocked();
    if (task->state == Task::Queued) {
        task->reportedWaiting = true;
        notify::downloadOperateState(request.callId, BRELVOX_STATE_WAITING);
    }
}

bool DownloadScheduler::knows(int callId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return callId > 0 && size_t(callId) < m_started.size() && m_started[size_t(callId)];
}

int DownloadScheduler::liveTasks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_tasks.size());
}

void DownloadScheduler::pause(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tasks.find(callId);
    if (found == m_tasks.end() || m_terminated) {
        return;
    }
    Task &task = *found->second;
    if (task.cancelled) {
        return; // its files are on their way out
    }
    if (task.state == Task::Running) {
        interruptLocked(task, Interrupt::Pause);
    } else if (task.state == Task::Queued) {
        unqueueLocked(task);
        task.state = Task::Paused;
        notify::downloadOperateState(callId, BRELVOX_STATE_PAUSED);
    }
}

void DownloadScheduler::resume(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tasks.find(callId);
    if (found == m_tasks.end() || m_terminated) {
        return;
    }
    const std::shared_ptr<Task> &task = found->second;
    if (task->cancelled) {
        return;
    }
    if (task->state == Task::Running && task->interrupt.load() == Interrupt::Pause) {
        // The pause has not taken effect yet: let the transfer carry on.
        interruptLocked(*task, Interrupt::None);
        return;
    }
    if (task->state != Task::Paused && task->state != Task::Failed) {
        return;
    }
    task->reportedWaiting = false;
    queueLocked(task);
    pumpLocked();
    if (task->state == Task::Queued) {
        task->reportedWaiting = true;
        notify::downloadOperateState(callId, BRELVOX_STATE_WAITING);
    }
}

void DownloadScheduler::stop(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tasks.find(callId);
    if (found == m_tasks.end() || m_terminated) {
        return;
    }
    const std::shared_ptr<Task> task = found->second;
    if (task->cancelled) {
        return;
    }
    if (task->state == Task::Running) {
        interruptLocked(*task, Interrupt::Stop);
    } else if (task->state == Task::Queued || task->state == Task::Paused || task->state == Task::Failed) {
        // The job ends at once with what it has; it needs no slot for that.
        unqueueLocked(*task);
        task->interrupt = Interrupt::Stop;
        if (!launchLocked(task)) {
            // No thread for it now: it waits in the queue, and stops as soon as it runs.
            queueLocked(task);
        }
    }
}

void DownloadScheduler::cancel(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tasks.find(callId);
    if (found == m_tasks.end() || m_terminated) {
        return;
    }
    Task &task = *found->second;
    if (task.state == Task::Ended) {
        return;
    }
    if (task.state == Task::Running) {
        // The task's thread discards the files and reports the end once the job has returned. A new download to
        // the same path waits for that from now on, not only once the job has returned.
        if (!task.discardMarked) {
            m_discarding.insert(task.request.savePath);
            task.discardMarked = true;
        }
        Engine::instance().gate().cancel(callId);
        task.cancelled = true;
        interruptLocked(task, Interrupt::Cancel);
        m_threadsDone.notify_all(); // its thread may be waiting for another removal: it need not any more
        return;
    }
    Engine::instance().gate().cancel(callId);
    task.cancelled = true;
    // A failed task has had its final report; a queued or paused one gets it once its files are gone.
    unqueueLocked(task);
    const bool reportCancel = task.state != Task::Failed;
    task.state = Task::Ended;
    endLocked(callId, std::move(task.job), reportCancel);
    // A task that found no thread earlier may find one now.
    pumpLocked();
}

void DownloadScheduler::endLocked(int callId, std::unique_ptr<DownloadJob> discardJob, bool reportCancel)
{
    auto found = m_tasks.find(callId);
    std::string savePath = found != m_tasks.end() ? found->second->request.savePath : std::string();
    if (found != m_tasks.end()) {
        m_tasks.erase(found);
    }
    if (!discardJob) {
        if (reportCancel) {
            notify::downloadCancelled(callId);
        }
        return;
    }
    // Removing the files (a large file's removal takes the disk a while) and the job's end (which may wait for a
    // data sync under way): never on the caller's thread.
    // Out of memory before it is queued, the job ends here and keeps its files.
    Discard discard;
    discard.callId = callId;
    discard.job = std::move(discardJob);
    discard.savePath = savePath;
    discard.reportCancel = reportCancel;
    m_discards.push_back(std::move(discard));
    try {
        m_discarding.insert(savePath);
    } catch (...) {
        m_discards.pop_back();
        throw;
    }
    startDiscardersLocked();
}

void DownloadScheduler::startDiscardersLocked()
{
    // Each discard waiting that no thread is about to take gets a thread, up to a few.
    while (m_discarders < kDiscardThreads && m_discards.size() > size_t(m_discarders - m_discardsInHand)) {
        if (!startThreadLocked([this] { runDiscarder(); })) {
            return; // the discards wait in the queue for the next try
        }
        ++m_discarders;
    }
}

void DownloadScheduler::runDiscarder()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The jobs end once every discard this thread found is done and told: a job's end may wait for a data sync that
    // was under way, and neither the cancels behind it nor later ones (they get threads of their own) wait for that.
    std::vector<std::shared_ptr<DownloadJob>> ended;
    while (!m_discards.empty()) {
        std::shared_ptr<DownloadJob> job = runDiscardLocked(lock, m_discards.begin(), true);
        try {
            ended.push_back(std::move(job));
        } catch (const std::bad_alloc &) {
            lock.unlock();
            job.reset();
            lock.lock();
        }
    }
    --m_discarders;
    lock.unlock();
    ended.clear();
    lock.lock();
    --m_runningThreads;
    m_threadsDone.notify_all();
}

bool DownloadScheduler::hasQueuedDiscardLocked(const std::string &savePath) const
{
    return std::any_of(m_discards.begin(), m_discards.end(), [&savePath](const Discard &discard) {
        return discard.savePath == savePath;
    });
}

void DownloadScheduler::discardQueuedLocked(std::unique_lock<std::mutex> &lock, const std::string &savePath)
{
    auto found = std::find_if(m_discards.begin(), m_discards.end(), [&savePath](const Discard &discard) {
        return discard.savePath == savePath;
    });
    if (found != m_discards.end()) {
        std::shared_ptr<DownloadJob> ended = runDiscardLocked(lock, found, false);
        lock.unlock();
        ended.reset();
        lock.lock();
    }
}

std::shared_ptr<DownloadJob> DownloadScheduler::runDiscardLocked(
    std::unique_lock<std::mutex> &lock, std::deque<Discard>::iterator which, bool byDiscarder)
{
    Discard discard = std::move(*which);
    m_discards.erase(which);
    m_discardsInHand += byDiscarder ? 1 : 0;
    lock.unlock();
    discard.job->discard();
    if (discard.reportCancel) {
        notify::downloadCancelled(discard.callId);
    }
    lock.lock();
    m_discardsInHand -= byDiscarder ? 1 : 0;
    m_discarding.erase(m_discarding.find(discard.savePath));
    m_threadsDone.notify_all();
    return std::move(discard.job);
}

bool DownloadScheduler::startThreadLocked(std::function<void()> work)
{
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error &error) {
        if (!m_outOfThreads) {
            qCWarning(lcEngine).noquote().nospace()
                << "cannot start a download thread (" << error.what() << "): the work waits until one can be started";
            m_outOfThreads = true;
        }
        return false;
    }
    m_outOfThreads = false;
    ++m_runningThreads;
    return true;
}

void DownloadScheduler::setHighSpeed(int callId, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tasks.find(callId);
    if (found == m_tasks.end() || m_terminated) {
        return;
    }
    Task &task = *found->second;
    if (task.highSpeed.exchange(on) != on) {
        std::lock_guard<std::mutex> wakerLock(task.wakerMutex);
        if (task.waker) {
            task.waker();
        }
    }
}

void DownloadScheduler::setLimit(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_limit = count < 1 ? 1 : (count > 64 ? 64 : count);
    pumpLocked();
}

void DownloadScheduler::terminate()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_terminated = true;
    for (auto &entry : m_tasks) {
        if (entry.second->state == Task::Running) {
            interruptLocked(*entry.second, Interrupt::Terminate);
        }
    }
    // Tasks still waiting for a removal of their path end now, without running.
    m_threadsDone.notify_all();
    m_threadsDone.wait(lock, [this] { return m_runningThreads == 0; });
    // Files of cancelled downloads that found no thread to remove them go now.
    std::deque<Discard> discards;
    discards.swap(m_discards);
    // Paused downloads may still be writing their range maps: their jobs end here, which finishes that.
    std::vector<std::unique_ptr<DownloadJob>> jobs;
    for (auto &entry : m_tasks) {
        if (entry.second->job) {
            jobs.push_back(std::move(entry.second->job));
        }
    }
    lock.unlock();
    for (Discard &discard : discards) {
        discard.job->discard();
    }
    discards.clear();
    jobs.clear();
}

void DownloadScheduler::interruptLocked(Task &task, Interrupt interrupt)
{
    task.interrupt = interrupt;
    std::lock_guard<std::mutex> wakerLock(task.wakerMutex);
    if (task.waker) {
        task.waker();
    }
}

void DownloadScheduler::queueLocked(const std::shared_ptr<Task> &task)
{
    task->state = Task::Queued;
    (isPlainFile(task->request) ? m_queuedPlain : m_queuedMedia).insert(task->request.callId);
}

void DownloadScheduler::unqueueLocked(const Task &task)
{
    (isPlainFile(task.request) ? m_queuedPlain : m_queuedMedia).erase(task.request.callId);
}

void DownloadScheduler::pumpLocked()
{
    if (m_terminated) {
        return;
    }
    // Call ids grow with time, so the queues' order is the order of arrival.
    auto pumpQueue = [this](std::set<int> &queue, int &running, int limit) {
        while (running < limit && !queue.empty()) {
            const int callId = *queue.begin();
            auto found = m_tasks.find(callId);
            if (found == m_tasks.end() || found->second->state != Task::Queued) {
                queue.erase(queue.begin());
                continue;
            }
            const std::shared_ptr<Task> task = found->second;
            if (task->interrupt.load() != Interrupt::Stop) {
                task->interrupt = Interrupt::None; // a stop waits here only when it found no thread
            }
            // A task that cannot start (no thread, or out of memory) stays first in its queue.
            if (!launchLocked(task)) {
                break;
            }
            queue.erase(queue.begin());
            if (task->reportedWaiting) {
                task->reportedWaiting = false;
                notify::downloadOperateState(callId, BRELVOX_STATE_RUNNING);
            }
        }
    };
    pumpQueue(m_queuedMedia, m_runningMedia, m_limit);
    pumpQueue(m_queuedPlain, m_runningPlain, kPlainFileSlots);
    startDiscardersLocked();
}

bool DownloadScheduler::launchLocked(const std::shared_ptr<Task> &task)
{
    // The thread first (it waits for the lock held here): when none can be made, nothing has changed.
    if (!startThreadLocked([this, task] { runTask(task); })) {
        return false;
    }
    task->state = Task::Running;
    ++(isPlainFile(task->request) ? m_runningPlain : m_runningMedia);
    return true;
}

void DownloadScheduler::runTask(std::shared_ptr<Task> task)
{
    const int callId = task->request.callId;
    bool cancelledEarly = false;
    bool terminatedEarly = false;
    {
        // A cancelled download of the same file may still be removing it. A task cancelled meanwhile waits no
        // longer: it never runs, and its own removal is what later tasks for the path wait for. Nor does a task
        // once the engine ends.
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_threadsDone.wait(lock, [this, &task] {
                return task->cancelled || m_terminated || m_discarding.count(task->request.savePath) == 0
                    || hasQueuedDiscardLocked(task->request.savePath);
            });
            if (task->cancelled || m_terminated || m_discarding.count(task->request.savePath) == 0) {
                break;
            }
            // A removal still waiting for a thread of its own, which the system may never give: this thread
            // does it.
            discardQueuedLocked(lock, task->request.savePath);
        }
        cancelledEarly = task->cancelled;
        terminatedEarly = !cancelledEarly && m_terminated;
    }
    Context context(*task);
    JobResult result;
    if (cancelledEarly) {
        result.outcome = JobResult::Cancelled;
    } else if (terminatedEarly) {
        result.outcome = JobResult::Terminated;
    } else {
        qCDebug(lcEngine).noquote() << "download" << callId << "runs:" << loggableUrl(task->request.url);
        try {
            result = task->job->run(context);
        } catch (const std::bad_alloc &) {
            qCWarning(lcEngine) << "download" << callId << "failed: out of memory";
            result.outcome = JobResult::Failed;
            result.code = BRELVOX_ERROR_INTERNAL;
        } catch (const std::system_error &error) {
            qCWarning(lcEngine).noquote() << "download" << callId << "failed:" << error.what();
            result.outcome = JobResult::Failed;
            result.code = BRELVOX_ERROR_INTERNAL;
        }
        context.setWaker({});
        qCDebug(lcEngine) << "download" << callId << "returned outcome" << int(result.outcome) << "code" << result.code;
    }

    std::unique_ptr<DownloadJob> endedJob;
    std::unique_ptr<DownloadJob> discardJob;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --(isPlainFile(task->request) ? m_runningPlain : m_runningMedia);
        if (task->cancelled) {
            result.outcome = JobResult::Cancelled;
        }
        switch (result.outcome) {
        case JobResult::Finished:
        case JobResult::Stopped:
            task->state = Task::Ended;
            notify::downloadDone(callId, -1);
            if (!result.lyricsFile.empty()) {
                notify::convertSubtitleToLyrics(callId, result.lyricsFile);
            }
            endedJob = std::move(task->job);
            endLocked(callId, nullptr, false);
            break;
        case JobResult::Paused:
            if (task->interrupt.load() == Interrupt::None) {
                // Resumed while the pause was taking effect: run again without telling of a pause.
                queueLocked(task);
                break;
            }
            task->state = Task::Paused;
            notify::downloadOperateState(callId, BRELVOX_STATE_PAUSED);
            break;
        case JobResult::Cancelled:
            // The files go on this thread, which has nothing else to do; the save path was marked at the cancel.
            task->state = Task::Ended;
            if (!task->discardMarked) {
                m_discarding.insert(task->request.savePath);
                task->discardMarked = true;
            }
            discardJob = std::move(task->job);
            endLocked(callId, nullptr, false);
            break;
        case JobResult::Failed: {
            task->state = Task::Failed;
            const int code = result.code ? result.code : BRELVOX_ERROR_DOWNLOAD;
            if (!context.hasBegun()) {
                notify::downloadBegin(callId, code, 0);
            }
            // The final report: without it an application waits for ever on a download that never began.
            notify::downloadOperateState(callId, BRELVOX_STATE_FAILED, static_cast<unsigned long>(code));
            break;
        }
        case JobResult::Terminated:
            task->state = Task::Paused;
            break;
        }
        try {
            pumpLocked();
        } catch (const std::bad_alloc &) {
            // The next task stays queued; a later start or end tries again.
        }
    }
    endedJob.reset();
    if (discardJob) {
        discardJob->discard();
        notify::downloadCancelled(callId);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (task->discardMarked) {
            m_discarding.erase(m_discarding.find(task->request.savePath));
            task->discardMarked = false;
        }
        m_threadsDone.notify_all();
    }
    // The files are gone and the cancel is told: the job's end may still wait for a data sync that was under way
    // (of a file already removed), on this thread only.
    discardJob.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_runningThreads;
    m_threadsDone.notify_all();
}

} // namespace brelvox
