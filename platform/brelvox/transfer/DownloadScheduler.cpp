#include "transfer/DownloadScheduler.h"

#include "core/CallGate.h"
#include "core/Engine.h"
#include "core/EngineLog.h"
#include "core/Notify.h"

#include <brelvox.h>

#include <atomic>
#include <chrono>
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
    if (m_terminated) {
        return;
    }
    m_tasks.emplace(request.callId, task);
    pumpLocked();
    if (task->state == Task::Queued) {
        task->reportedWaiting = true;
        notify::downloadOperateState(request.callId, BRELVOX_STATE_WAITING);
    }
}

bool DownloadScheduler::knows(int callId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.count(callId) != 0;
}

void DownloadScheduler::pause(int callId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tasks.find(callId);
    if (found == m_tasks.end() || m_terminated) {
        return;
    }
    Task &task = *found->second;
    if (task.state == Task::Running) {
        interruptLocked(task, Interrupt::Pause);
    } else if (task.state == Task::Queued) {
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
    Task &task = *found->second;
    if (task.state == Task::Running && task.interrupt.load() == Interrupt::Pause) {
        // The pause has not taken effect yet: let the transfer carry on.
        interruptLocked(task, Interrupt::None);
        return;
    }
    if (task.state != Task::Paused && task.state != Task::Failed) {
        return;
    }
    task.state = Task::Queued;
    task.reportedWaiting = false;
    pumpLocked();
    if (task.state == Task::Queued) {
        task.reportedWaiting = true;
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
    const std::shared_ptr<Task> &task = found->second;
    if (task->state == Task::Running) {
        interruptLocked(*task, Interrupt::Stop);
    } else if (task->state == Task::Queued || task->state == Task::Paused || task->state == Task::Failed) {
        // The job ends at once with what it has; it needs no slot for that.
        task->interrupt = Interrupt::Stop;
        launchLocked(task);
    }
}

void DownloadScheduler::cancel(int callId)
{
    std::unique_ptr<DownloadJob> idleJob;
    bool reportEnd = false;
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
        Engine::instance().gate().cancel(callId);
        task.cancelled = true;
        if (task.state == Task::Running) {
            // The task's thread discards the files and reports the end once the job has returned.
            interruptLocked(task, Interrupt::Cancel);
        } else {
            // A failed task has had its final report; a queued or paused one gets it now.
            reportEnd = task.state != Task::Failed;
            task.state = Task::Ended;
            idleJob = std::move(task.job);
        }
    }
    if (idleJob) {
        idleJob->discard();
    }
    if (reportEnd) {
        notify::downloadCancelled(callId);
    }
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
    m_threadsDone.wait(lock, [this] { return m_runningThreads == 0; });
    // Paused downloads may still be writing their range maps: their jobs end here, which finishes that.
    std::vector<std::unique_ptr<DownloadJob>> jobs;
    for (auto &entry : m_tasks) {
        if (entry.second->job) {
            jobs.push_back(std::move(entry.second->job));
        }
    }
    lock.unlock();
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

void DownloadScheduler::pumpLocked()
{
    if (m_terminated) {
        return;
    }
    int runningMedia = 0;
    int runningPlain = 0;
    for (const auto &entry : m_tasks) {
        if (entry.second->state == Task::Running) {
            ++(isPlainFile(entry.second->request) ? runningPlain : runningMedia);
        }
    }
    // Call ids grow with time, so the map's order is the order of arrival.
    for (const auto &entry : m_tasks) {
        const std::shared_ptr<Task> &task = entry.second;
        if (task->state != Task::Queued) {
            continue;
        }
        int &running = isPlainFile(task->request) ? runningPlain : runningMedia;
        const int limit = isPlainFile(task->request) ? kPlainFileSlots : m_limit;
        if (running >= limit) {
            continue;
        }
        ++running;
        task->interrupt = Interrupt::None;
        launchLocked(task);
        if (task->reportedWaiting) {
            task->reportedWaiting = false;
            notify::downloadOperateState(task->request.callId, BRELVOX_STATE_RUNNING);
        }
    }
}

void DownloadScheduler::launchLocked(const std::shared_ptr<Task> &task)
{
    task->state = Task::Running;
    ++m_runningThreads;
    std::thread([this, task] { runTask(task); }).detach();
}

void DownloadScheduler::runTask(std::shared_ptr<Task> task)
{
    const int callId = task->request.callId;
    Context context(*task);
    qCDebug(lcEngine).noquote() << "download" << callId << "runs:" << loggableUrl(task->request.url);
    JobResult result = task->job->run(context);
    context.setWaker({});
    qCDebug(lcEngine) << "download" << callId << "returned outcome" << int(result.outcome) << "code" << result.code;

    std::unique_ptr<DownloadJob> discardJob;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
            task->job.reset();
            break;
        case JobResult::Paused:
            if (task->interrupt.load() == Interrupt::None) {
                // Resumed while the pause was taking effect: run again without telling of a pause.
                task->state = Task::Queued;
                break;
            }
            task->state = Task::Paused;
            notify::downloadOperateState(callId, BRELVOX_STATE_PAUSED);
            break;
        case JobResult::Cancelled:
            task->state = Task::Ended;
            discardJob = std::move(task->job);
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
        pumpLocked();
    }
    if (discardJob) {
        discardJob->discard();
        notify::downloadCancelled(callId);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_runningThreads;
    m_threadsDone.notify_all();
}

} // namespace brelvox
