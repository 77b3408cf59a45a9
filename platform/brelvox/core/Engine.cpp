#include "core/Engine.h"

#include "core/CallbackDispatcher.h"
#include "core/EngineLog.h"
#include "core/WorkerPool.h"
#include "transfer/DownloadScheduler.h"
#include "transfer/Tuning.h"

#include <curl/curl.h>

#include <chrono>
#include <thread>

namespace brelvox
{

namespace
{
constexpr int kWorkerThreads = 4;

// This thread's call into the engine: how deep (a call may make another), and the ids it handed out.
struct CallerState {
    int depth = 0;
    std::vector<int> issued;
};
thread_local CallerState t_caller;
} // namespace

CallScope::CallScope()
{
    if (t_caller.depth == 0) {
        Engine::instance().dispatcher().releaseReturnedTo(std::this_thread::get_id());
    }
    ++t_caller.depth;
}

CallScope::~CallScope()
{
    if (--t_caller.depth > 0 || t_caller.issued.empty()) {
        return;
    }
    std::vector<int> issued;
    issued.swap(t_caller.issued);
    CallbackDispatcher &dispatcher = Engine::instance().dispatcher();
    try {
        dispatcher.releaseAfterReturn(issued, std::chrono::milliseconds(Tuning::instance().reportReleaseMs.load()));
    } catch (...) {
        // Out of memory: the answers go out now rather than never.
        for (int callId : issued) {
            try {
                dispatcher.release(callId, CallGate::Hold::Unreturned);
            } catch (...) {
            }
        }
    }
}

Engine &Engine::instance()
{
    // Never destroyed: callbacks and worker threads may still run while static objects are torn down at exit.
    static Engine *engine = new Engine();
    return *engine;
}

Engine::Engine()
    : m_dispatcher(std::make_unique<CallbackDispatcher>(m_gate))
    , m_workers(std::make_unique<WorkerPool>(kWorkerThreads))
    , m_downloads(std::make_unique<DownloadScheduler>())
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

int Engine::newCallId()
{
    int id = ++m_lastCallId;
    if (id <= 0) {
        // After two thousand million operations: start again above zero rather than hand out 0 or -1.
        m_lastCallId = 1;
        id = 1;
    }
    if (t_caller.depth > 0) {
        t_caller.issued.push_back(id);
        m_gate.hold(id, CallGate::Hold::Unreturned);
    }
    return id;
}

bool Engine::isIssued(int callId) const
{
    return callId > 0 && callId <= m_lastCallId.load();
}

void Engine::terminate()
{
    std::lock_guard<std::mutex> terminateLock(m_terminateMutex);
    if (m_terminated.exchange(true)) {
        return;
    }
    qCInfo(lcEngine) << "engine shuts down";
    // The callback thread goes first: whatever the stopping threads still report is dropped.
    m_dispatcher->stop();
    m_gate.dropAll();
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hooks.swap(m_shutdownHooks);
    }
    for (auto &hook : hooks) {
        hook();
    }
    m_downloads->terminate();
    m_workers->stop();
    qCInfo(lcEngine) << "engine stopped";
}

void Engine::addShutdownHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shutdownHooks.push_back(std::move(hook));
}

ProxySettings Engine::proxy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_proxy;
}

void Engine::setProxy(const ProxySettings &proxy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_proxy = proxy;
}

std::string Engine::dataFolder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dataFolder;
}

void Engine::setDataFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dataFolder = folder;
}

} // namespace brelvox
