#pragma once

// The engine's process-wide state: call ids, the registered callbacks, the callback thread, the worker pool,
// the proxy and data-folder settings, and the shutdown that terminationAll() runs.
//
// How the parts fit:
// - An operation takes its id from newCallId(), starts its work on an engine thread (a worker of workers(), or a
//   download task) and returns the id. Answers go out through the functions of "core/Notify.h", which queue them
//   on the one callback thread; nothing calls a callback directly. They wait there until the id is in the
//   caller's hands (see CallScope).
// - pauseDownload/goonDownload/cancelDownoad on an id that is not a download act on its answers through gate():
//   a paused id's answers are held until it resumes, a cancelled id's answers are dropped.
// - Long work polls isTerminated() and returns when it turns true; subsystems with threads of their own register
//   a stop function with addShutdownHook().

#include "core/CallGate.h"

#include <brelvox.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace brelvox
{

class CallbackDispatcher;
class DownloadScheduler;
class WorkerPool;

struct Callbacks {
    std::atomic<BrelvoxDownloadingCallback> downloading{nullptr};
    std::atomic<BrelvoxDownloadBeginCallback> downloadBegin{nullptr};
    std::atomic<BrelvoxDownloadDoneCallback> downloadDone{nullptr};
    std::atomic<BrelvoxDownloadOperateStateCallback> downloadOperateState{nullptr};
    std::atomic<BrelvoxParseUtubedlUrlCallback> parseUtubedlUrl{nullptr};
    std::atomic<BrelvoxRequestFromRemoteWwebServerCallback> requestFromRemoteWwebServer{nullptr};
    std::atomic<BrelvoxSearchResultCallback> searchResult{nullptr};
    std::atomic<BrelvoxAssociateCallback> associate{nullptr};
    std::atomic<BrelvoxAssociateHistoryCallback> associateHistory{nullptr};
    std::atomic<BrelvoxPerformRemoteUrlCallback> performRemoteUrl{nullptr};
    std::atomic<BrelvoxConvertProgressCallback> convertProgress{nullptr};
    std::atomic<BrelvoxConvertSubtitleToLyricsCallback> convertSubtitleToLyrics{nullptr};
    std::atomic<BrelvoxConvertVideoToMp3Callback> convertVideoToMp3{nullptr};
    std::atomic<BrelvoxSitesLoginUrlInfoCallback> sitesLoginUrlInfo{nullptr};
};

struct ProxySettings {
    std::string server; // "host:port" (HTTP proxy) or "socks5h://host:port"; empty for a direct connection
    std::string credentials; // "user:password" or empty; never logged
    // The hosts that go direct all the same, as the user's no_proxy (or NO_PROXY) lists them; empty for none.
    std::string exempt;
};

// One call of the C interface on this thread; callSafely() makes it. The ids that newCallId() hands out during it
// are held at the gate (CallGate::Hold::Unreturned) until the call has returned them: their answers go out at this
// thread's next call into the engine, when the caller says it holds an id (brelvoxReleaseCallbacks), or, for a
// caller that does neither, the tuning "report-release-ms" after the call.
class CallScope
{
public:
    CallScope();
    ~CallScope();
    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;
};

class Engine
{
public:
    static Engine &instance();

    // Positive, unique for the run across every kind of operation. Within a CallScope the id's answers are held
    // until the call has returned.
    int newCallId();
    // True when id was handed out by newCallId().
    bool isIssued(int callId) const;

    Callbacks &callbacks() { return m_callbacks; }
    CallbackDispatcher &dispatcher() { return *m_dispatcher; }
    CallGate &gate() { return m_gate; }
    WorkerPool &workers() { return *m_workers; }
    DownloadScheduler &downloads() { return *m_downloads; }

    bool isTerminated() const { return m_terminated.load(); }
    // Stops everything and joins the engine's threads; afterwards no callback is made and nothing new starts.
    void terminate();
    void addShutdownHook(std::function<void()> hook);

    ProxySettings proxy() const;
    void setProxy(const ProxySettings &proxy);
    // The engine's data folder (ends with '/'), empty until the application names it.
    std::string dataFolder() const;
    void setDataFolder(const std::string &folder);

private:
    Engine();
    ~Engine() = delete;

    std::atomic<int> m_lastCallId{0};
    std::atomic<bool> m_terminated{false};
    Callbacks m_callbacks;
    CallGate m_gate;
    std::unique_ptr<CallbackDispatcher> m_dispatcher;
    std::unique_ptr<WorkerPool> m_workers;
    std::unique_ptr<DownloadScheduler> m_downloads;

    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_shutdownHooks;
    ProxySettings m_proxy;
    std::string m_dataFolder;
    std::mutex m_terminateMutex;
};

} // namespace brelvox
