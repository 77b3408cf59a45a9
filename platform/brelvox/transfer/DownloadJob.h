#pragma once

// What a download task runs: the plain-file transfer of this folder, or a stream download (HLS, DASH, two
// streams to merge) from stream/. The scheduler owns the task's life (queueing under the task limit, pause,
// resume, stop, cancel) and sends begin-failure, done and state reports from the job's result; the job reports
// its own begin and progress through the context.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace brelvox
{

struct DownloadRequest {
    int callId = -1;
    std::string url; // may be "videoURL;audioURL"
    std::string savePath; // may be "P;P.mp3" for two streams
    bool highSpeed = false;
    int flags = 0; // BRELVOX_KIND_* bits
    int quality = 0;
    std::string extra;
};

// Why a running job should return.
enum class Interrupt {
    None,
    Pause, // keep what was fetched so that the job can resume
    Stop, // end now, keeping the data as the result
    Cancel, // end now; discard() follows
    Terminate // the engine shuts down: keep what was fetched, as for a pause
};

class JobContext
{
public:
    virtual ~JobContext() = default;

    virtual int callId() const = 0;
    virtual Interrupt interrupt() const = 0;
    // The speed-up switch of this download; may change while the job runs.
    virtual bool highSpeed() const = 0;
    // Called (from any thread) when interrupt() or highSpeed() changes, so a job waiting on sockets wakes up.
    // The job sets it while it runs and clears it (empty function) before it returns.
    virtual void setWaker(std::function<void()> waker) = 0;

    // The transfer started: code 200, or 10000 + status for a live stream. Failures to start are not reported
    // here: the job returns them as its result.
    virtual void begin(int code, std::uint64_t totalSize) = 0;
    virtual bool hasBegun() const = 0;
    // threadIdx -1 for the whole task. Passed on at most a few times a second per index unless force is set.
    virtual void progress(int threadIdx,
        std::uint64_t totalSize,
        std::uint64_t threadBlockSize,
        std::uint64_t downloadedSize,
        unsigned int speed,
        bool force = false) = 0;
    virtual void convertProgress(unsigned int fileType, unsigned int percent) = 0;
};

struct JobResult {
    enum Outcome {
        Finished,
        Stopped,
        Paused,
        Cancelled,
        Failed,
        Terminated
    };
    Outcome outcome = Failed;
    int code = 0; // for Failed: HTTP status, libcurl result code or BRELVOX_ERROR_*
    std::string lyricsFile; // for Finished: a lyrics file made from a subtitle download, announced after done
};

class DownloadJob
{
public:
    virtual ~DownloadJob() = default;
    // Runs on the task's own thread until the download ends or the context's interrupt asks it to return.
    // After Paused, Failed or Terminated it may be run again to resume.
    virtual JobResult run(JobContext &context) = 0;
    // Removes every file the job wrote. Called after a cancel, never while run() is running.
    virtual void discard() = 0;
};

// Stream downloads (stream/): a job for the request, or null when the request is a plain file.
std::unique_ptr<DownloadJob> createStreamJob(const DownloadRequest &request);
// The plain-file transfer (this folder).
std::unique_ptr<DownloadJob> createFileJob(const DownloadRequest &request);
// Rewrites a downloaded subtitle file (WebVTT or SubRip) in place as timed lyrics; false when it cannot.
bool convertSubtitleFileToLyrics(const std::string &path);

} // namespace brelvox
