#pragma once

// Writes a download's range map on a thread of its own, so that the transfer never waits for the disk: the data
// file is synced first (the map never claims bytes that are not on disk), then the map is replaced in one rename.
// Only the latest map waiting to be written counts.

#include "transfer/RangeMap.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace brelvox
{

class RangeMapWriter
{
public:
    // `beforeSync`, when set, runs on the writer's thread before each data sync (a test holds a write there).
    explicit RangeMapWriter(std::string mapPath, std::function<void()> beforeSync = {});
    ~RangeMapWriter(); // writes what is waiting, then ends (after any data sync under way)

    // Writes `map` for the data file open as `fd` (the writer syncs a duplicate of it; the caller keeps `fd`).
    void post(int fd, const RangeMap &map);
    // Returns when every map posted since the last cancel() is written (or could not be).
    void flush();
    // Drops what is waiting and voids a write under way: once this returns, nothing posted before it reaches the map
    // file or its temporary, and no data sync is waited for. The map file is then the caller's to remove; maps
    // posted later are written as before.
    void cancel();

private:
    void run();
    // Writes `map` to the map file through a temporary and a rename, unless cancel() voided `generation` meanwhile.
    void writeMap(const RangeMap &map, std::uint64_t generation);

    const std::string m_mapPath;
    const std::function<void()> m_beforeSync;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_busy = false;
    std::uint64_t m_busyGeneration = 0; // the generation of the write under way
    int m_pendingFd = -1;
    RangeMap m_pending;
    // Raised by each cancel(): a write of an older generation never touches the map file. Changed under m_mutex.
    std::atomic<std::uint64_t> m_generation{0};
    // Held while the map file or its temporary is written (never during a data sync): a cancel waits for that
    // little, so that no write of its generation lands after it.
    std::mutex m_fileMutex;
};

} // namespace brelvox
