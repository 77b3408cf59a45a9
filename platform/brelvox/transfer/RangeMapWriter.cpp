#include "transfer/RangeMapWriter.h"

#include "transfer/Tuning.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace brelvox
{

RangeMapWriter::RangeMapWriter(std::string mapPath, std::function<void()> beforeSync)
    : m_mapPath(std::move(mapPath))
    , m_beforeSync(std::move(beforeSync))
{
}

RangeMapWriter::~RangeMapWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_pendingFd >= 0) {
        ::close(m_pendingFd);
    }
}

void RangeMapWriter::post(int fd, const RangeMap &map)
{
    const int copy = ::dup(fd);
    if (copy < 0) {
        return; // the next map tries again
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pendingFd >= 0) {
        ::close(m_pendingFd);
    }
    m_pendingFd = copy;
    m_pending = map;
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            // No thread to write it: the next map tries again.
            ::close(m_pendingFd);
            m_pendingFd = -1;
            return;
        }
    }
    m_changed.notify_all();
}

void RangeMapWriter::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pendingFd < 0 && (!m_busy || m_busyGeneration != m_generation.load()); });
}

void RangeMapWriter::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pendingFd >= 0) {
            ::close(m_pendingFd);
            m_pendingFd = -1;
        }
        ++m_generation;
    }
    m_changed.notify_all();
    // A write that found its generation still current may be replacing the map file right now: it ends before the
    // caller removes the file. That is a small file's write and a rename, never a data sync.
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
}

void RangeMapWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_pendingFd >= 0 || m_stopping; });
        if (m_pendingFd < 0) {
            return; // stopping with nothing left
        }
        const int fd = m_pendingFd;
        const RangeMap map = m_pending;
        const std::uint64_t generation = m_generation.load();
        m_pendingFd = -1;
        m_busy = true;
        m_busyGeneration = generation;
        const auto voided = [this, generation] { return m_generation.load() != generation; };

        if (const int delay = Tuning::instance().mapSyncDelayMs.load()) {
            // A slow disk: a cancel ends the wait.
            m_changed.wait_for(lock, std::chrono::milliseconds(delay), voided);
        }
        lock.unlock();
        if (m_beforeSync && !voided()) {
            m_beforeSync();
        }
        // The data file of a voided map is on its way out: it is not synced.
        if (!voided()) {
            ::fdatasync(fd);
        }
        ::close(fd);
        writeMap(map, generation);

        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

void RangeMapWriter::writeMap(const RangeMap &map, std::uint64_t generation)
{
    const std::string text = map.toText();
    std::lock_guard<std::mutex> fileLock(m_fileMutex);
    if (m_generation.load() != generation) {
        return;
    }
    const std::string temporary = m_mapPath + ".tmp";
    bool written = false;
    {
        // A new regular file, never anything that was in its place (a symbolic link is removed, not followed).
        ::unlink(temporary.c_str());
        const int output = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (output >= 0) {
            size_t done = 0;
            while (done < text.size()) {
                const ssize_t result = ::write(output, text.data() + done, text.size() - done);
                if (result < 0 && errno == EINTR) {
                    continue;
                }
                if (result <= 0) {
                    break;
                }
                done += size_t(result);
            }
            written = ::close(output) == 0 && done == text.size();
        }
    }
    if (written) {
        std::rename(temporary.c_str(), m_mapPath.c_str());
    } else {
        std::remove(temporary.c_str());
    }
}

} // namespace brelvox
