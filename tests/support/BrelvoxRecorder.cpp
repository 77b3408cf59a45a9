/*
 * Collects every event the media engine reports through its callbacks into one process-wide list,
 * which tests query by call id and kind. The first instance() call creates the recorder, and its
 * constructor hands fourteen free functions to the engine's callback setters. Each function turns
 * its callback's arguments into an EngineEvent stamped with the calling thread and a steady-clock
 * time, then appends it under a mutex. Every query copies the matching events out under the same
 * lock, so callbacks from other threads may keep arriving while a test reads.
 */
#include "support/BrelvoxRecorder.h"

#include <brelvox.h>

namespace TestSupport
{

namespace
{

EngineEvent makeEvent(EngineEvent::Kind kind, int callId, int code = 0, const char *text = nullptr)
{
    EngineEvent event;
    event.kind = kind;
    event.callId = callId;
    event.code = code;
    // A null text becomes an empty QString, unlike the "<null>" the call log writes.
    event.text = text ? QString::fromUtf8(text) : QString();
    // The thread and time let a test check which thread a report came on and the order the reports
    // took.
    event.thread = std::this_thread::get_id();
    event.at = std::chrono::steady_clock::now();
    return event;
}

void onDownloading(
    int callId, int threadIdx, unsigned long total, unsigned long block, unsigned long downloaded, unsigned int speed)
{
    // For progress events, code carries the thread index, and the four sizes go in their own
    // fields.
    EngineEvent event = makeEvent(EngineEvent::Downloading, callId, threadIdx);
    event.total = total;
    event.block = block;
    event.downloaded = downloaded;
    event.speed = speed;
    BrelvoxRecorder::instance().record(event);
}

void onBegin(unsigned int callId, int code, unsigned long total)
{
    // The engine passes this call id as unsigned; the cast puts it in the same int form the other
    // events use.
    EngineEvent event = makeEvent(EngineEvent::Begin, int(callId), code);
    event.total = total;
    BrelvoxRecorder::instance().record(event);
}

void onDone(unsigned int callId, unsigned int threadIdx, unsigned long, void *)
{
    // Only the call id and the thread index are kept; the size and pointer arguments are dropped.
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::Done, int(callId), int(threadIdx)));
}

void onOperateState(unsigned int callId, unsigned int code, unsigned long detail, unsigned long)
{
    EngineEvent event = makeEvent(EngineEvent::OperateState, int(callId), int(code));
    // The state's detail value is stored in total; the fourth argument is not kept.
    event.total = detail;
    BrelvoxRecorder::instance().record(event);
}

void onParse(int callId, int code, const char *text)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::ParseUtubedlUrl, callId, code, text));
}

void onRemote(int callId, int code, const char *text)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::RequestFromRemoteWwebServer, callId, code, text));
}

void onSearch(int callId, int code, const char *text)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::SearchResult, callId, code, text));
}

void onAssociate(int callId, const char *text)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::Associate, callId, 0, text));
}

void onAssociateHistory(int callId, const char *text)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::AssociateHistory, callId, 0, text));
}

void onPerformRemoteUrl(int callId, int code, const char *text)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::PerformRemoteUrl, callId, code, text));
}

void onConvertProgress(unsigned int callId, unsigned int fileType, unsigned int percent)
{
    // fileType goes in code and the percentage in total.
    EngineEvent event = makeEvent(EngineEvent::ConvertProgress, int(callId), int(fileType));
    event.total = percent;
    BrelvoxRecorder::instance().record(event);
}

void onLyrics(int callId, const char *file)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::ConvertSubtitleToLyrics, callId, 0, file));
}

void onVideoToMp3(int callId, const char *file)
{
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::ConvertVideoToMp3, callId, 0, file));
}

void onSitesLogin(const char *json)
{
    // This callback carries no call id, so its events sit under call id 0.
    BrelvoxRecorder::instance().record(makeEvent(EngineEvent::SitesLoginUrlInfo, 0, 0, json));
}

} // namespace

BrelvoxRecorder &BrelvoxRecorder::instance()
{
    static BrelvoxRecorder *recorder = new BrelvoxRecorder(); // outlives late callbacks at exit
    return *recorder;
}

BrelvoxRecorder::BrelvoxRecorder()
{
    setDownloadingCallback(onDownloading);
    setDownloadBeginCallback(onBegin);
    setDownloadDoneCallback(onDone);
    setDownloadOperateStateCallback(onOperateState);
    setParseUtubedlUrlCallback(onParse);
    setRequestFromRemoteWwebServerCallback(onRemote);
    setSearchResultCallback(onSearch);
    setAssociateCallback(onAssociate);
    setAssociateHistoryCallback(onAssociateHistory);
    setPerformRemoteUrlCallback(onPerformRemoteUrl);
    setConvertProgressCallback(onConvertProgress);
    setConvertSubtitleToLyricsCallback(onLyrics);
    setConvertVideoToMp3Callback(onVideoToMp3);
    setSitesLoginUrlInfoCallback(onSitesLogin);
}

void BrelvoxRecorder::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

QList<EngineEvent> BrelvoxRecorder::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A copy is returned, so the caller can walk it while callbacks keep appending.
    return m_events;
}

QList<EngineEvent> BrelvoxRecorder::events(int callId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<EngineEvent> found;
    for (const EngineEvent &event : m_events) {
        if (event.callId == callId) {
            found.append(event);
        }
    }
    return found;
}

QList<EngineEvent> BrelvoxRecorder::events(int callId, EngineEvent::Kind kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<EngineEvent> found;
    for (const EngineEvent &event : m_events) {
        if (event.callId == callId && event.kind == kind) {
            found.append(event);
        }
    }
    return found;
}

int BrelvoxRecorder::count(int callId, EngineEvent::Kind kind) const
{
    return events(callId, kind).size();
}

EngineEvent BrelvoxRecorder::last(int callId, EngineEvent::Kind kind) const
{
    const QList<EngineEvent> found = events(callId, kind);
    // When nothing matches, a default EngineEvent comes back rather than an error.
    return found.isEmpty() ? EngineEvent() : found.last();
}

bool BrelvoxRecorder::ended(int callId) const
{
    // A call counts as ended once a Done event has arrived, or when its latest OperateState
    // carries the failed state; a failure followed by another state does not count.
    return has(callId, EngineEvent::Done) || last(callId, EngineEvent::OperateState).code == int(BRELVOX_STATE_FAILED);
}

int BrelvoxRecorder::countAll(EngineEvent::Kind kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const EngineEvent &event : m_events) {
        // Counts across all call ids, unlike count(), which looks at one.
        count += event.kind == kind ? 1 : 0;
    }
    return count;
}

void BrelvoxRecorder::record(const EngineEvent &event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.append(event);
}

} // namespace TestSupport
