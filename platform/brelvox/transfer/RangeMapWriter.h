#pragma once

// Writes a download's range map on a thread of its own, so that the transfer never waits for the disk: the data
// file is synced first (the map never claims bytes that are not on disk), then the map is replaced in one rename.
// Only the latest map waiting to be written counts.

#include "transfer/RangeMap.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace brelvox
{

class RangeMapWriter
{
public:
    explicit RangeMapWriter(std::string mapPath);
    ~RangeMapWriter(); // writes what is waiting, then ends

    // Writes `map` for the data file open as `fd` (the writer syncs a duplicate of it; the caller keeps `fd`).
    void post(int fd, const RangeMap &map);
    // Returns when nothing is waiting or being written.
    void flush();
    // Drops what is waiting and returns when nothing is being written: the map file is then the caller's to remove.
    void cancel();

private:
    void run();

    const std::string m_mapPath;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_busy = false;
    int m_pendingFd = -1;
    RangeMap m_pending;
};

} // namespace brelvox
