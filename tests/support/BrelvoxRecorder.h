#pragma once

// Registers all 14 callbacks of the media engine and records every call, for tests that drive the engine through
// its C interface. Reads are thread-safe; tests wait with QTRY_* on the recorded events.

#include <QList>
#include <QString>

#include <chrono>
#include <mutex>
#include <thread>

namespace TestSupport
{

struct EngineEvent {
    enum Kind {
        Downloading,
        Begin,
        Done,
        OperateState,
        ParseUtubedlUrl,
        RequestFromRemoteWwebServer,
        SearchResult,
        Associate,
        AssociateHistory,
        PerformRemoteUrl,
        ConvertProgress,
        ConvertSubtitleToLyrics,
        ConvertVideoToMp3,
        SitesLoginUrlInfo
    };

    Kind kind = Downloading;
    int callId = 0;
    int code = 0; // begin code, operate state, http code, file type; thread index for progress and done
    quint64 total = 0; // total size; percent for conversion progress; the failure code of a failed state
    quint64 block = 0;
    quint64 downloaded = 0;
    quint32 speed = 0;
    QString text;
    std::thread::id thread;
    std::chrono::steady_clock::time_point at; // when the callback came
};

class BrelvoxRecorder
{
public:
    // Registers the callbacks on first use.
    static BrelvoxRecorder &instance();

    void clear();
    QList<EngineEvent> events() const;
    QList<EngineEvent> events(int callId) const;
    QList<EngineEvent> events(int callId, EngineEvent::Kind kind) const;
    int count(int callId, EngineEvent::Kind kind) const;
    bool has(int callId, EngineEvent::Kind kind) const { return count(callId, kind) > 0; }
    EngineEvent last(int callId, EngineEvent::Kind kind) const;
    // A download's final report has come: done, or failed (a cancel included) with its code.
    bool ended(int callId) const;
    // Number of events of the kind, whatever their call.
    int countAll(EngineEvent::Kind kind) const;

    void record(const EngineEvent &event);

private:
    BrelvoxRecorder();

    mutable std::mutex m_mutex;
    QList<EngineEvent> m_events;
};

} // namespace TestSupport
