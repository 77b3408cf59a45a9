/*
 * Implements the record's own behaviour: size, speed, error and quality text for the views,
 * download percentages, and per-thread progress kept in a block made only when a download thread
 * first reports. Each new record takes its creation minute from a per-thread cache. Clearing the
 * new flag reads a process-wide state writer under a mutex, then updates the record. Apart from
 * that writer, every method touches only its own record.
 */
#include "data/LibraryItem.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "data/NetworkErrorCode.h"
#include "data/PlaylistItem.h"

#include <QDateTime>
#include <QMutex>

#include <cmath>
#include <limits>

namespace
{

// Percentages can exceed 100 (a file larger than announced); keep the conversion to int defined.
int truncatedPercent(double percent)
{
    // Converting NaN to int is undefined, so it reads as 0.
    if (std::isnan(percent)) {
        return 0;
    }
    if (percent <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    // Clamps values outside int's range; anything in range truncates toward zero, so 150.7 becomes
    // 150.
    if (percent >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(percent);
}

// The current local minute as "yyyy/MM/dd hh:mm". Formatting a local time costs far more than a record
// otherwise does, and the reader makes a hundred thousand records at once, so each thread keeps the text of the
// minute it last formatted.
QString currentMinuteText()
{
    // -1 matches no real minute, so each thread formats once on its first call.
    thread_local qint64 cachedMinute = -1;
    thread_local QString cachedText;
    const qint64 minute = QDateTime::currentMSecsSinceEpoch() / 60000;
    if (minute != cachedMinute) {
        cachedText = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
        cachedMinute = minute;
    }
    return cachedText;
}

// Guards g_stateWriter, which start-up and shutdown replace while records on other threads may be
// reading it.
QMutex g_stateWriterLock;
LibraryItem::StateWriter g_stateWriter;
} // namespace

LibraryItem::LibraryItem()
    : QObject(nullptr)
    , createtm(currentMinuteText())
{
}

void LibraryItem::setStateWriter(StateWriter writer)
{
    QMutexLocker locker(&g_stateWriterLock);
    g_stateWriter = std::move(writer);
}

void LibraryItem::setNotNewFile()
{
    // Takes a copy under the lock and calls it after unlocking, so the lock is not held during the
    // write and a concurrent setStateWriter cannot destroy the function mid-call.
    StateWriter writer;
    {
        QMutexLocker locker(&g_stateWriterLock);
        writer = g_stateWriter;
    }
    if (writer) {
        writer(fileId, FILE_STATE_NORMAL);
    }
    // The record changes even when no writer is installed.
    state = FILE_STATE_NORMAL;
}

void LibraryItem::setDownloadedTotalSize(long long size)
{
    // Reports of 500 then 300 leave 500.
    if (size > downloadedTotalSize) {
        downloadedTotalSize = size;
    }
}

int LibraryItem::getThreadNumber() const
{
    int count = 0;
    // Counts bits 0 to 2 only; for example, threadBits 0b1011 gives 2.
    for (int bit = 0; bit < 3; ++bit) {
        if (threadBits & (1 << bit)) {
            ++count;
        }
    }
    return count;
}

void LibraryItem::setThreadBlockAndDownloadSize(int index, long long blockSize, long long downloaded)
{
    // An out-of-range index is dropped without any report.
    if (index < 0 || index >= kMaxThreads) {
        return;
    }
    if (!m_threads) {
        m_threads.reset(new ThreadProgress);
    }
    m_threads->active[index] = 1;
    m_threads->blockSize[index] = blockSize;
    m_threads->downloadedSize[index] = downloaded;
}

void LibraryItem::resetThreadsDownloadedSize()
{
    // Frees the block; every thread accessor then returns 0.
    m_threads.reset();
}

int LibraryItem::threadActive(int index) const
{
    return m_threads && index >= 0 && index < kMaxThreads ? m_threads->active[index] : 0;
}

long long LibraryItem::threadBlockSize(int index) const
{
    return m_threads && index >= 0 && index < kMaxThreads ? m_threads->blockSize[index] : 0;
}

long long LibraryItem::threadDownloadedSize(int index) const
{
    return m_threads && index >= 0 && index < kMaxThreads ? m_threads->downloadedSize[index] : 0;
}

QString LibraryItem::getFormatFileSize() const
{
    const bool converting = progressState & (PROGRESS_CONVERTING_MUSIC | PROGRESS_MERGING_VIDEO);
    // Conversion, merging and finished items show only the total.
    if (converting || !isDownloading()) {
        return format_size_string(filesize, false);
    }
    // "--" for an unknown total only while bytes arrive; a stalled download shows its 0.
    return format_size_string(downloadedSize, false) + QStringLiteral("/")
        + format_size_string(filesize, downloadSpeed > 0);
}

QString LibraryItem::getDownloadSpeedString() const
{
    return format_size_string(downloadSpeed, false) + QStringLiteral("/s");
}

QString LibraryItem::getDownloadingInfo() const
{
    if (isOk()) {
        return getDownloadSpeedString();
    }
    return tr("Error") + QStringLiteral(": %1").arg(httpCode);
}

QString LibraryItem::qualityText(int quality, const QString &unit)
{
    if (quality == kBestQuality) {
        return tr("Best");
    }
    return QString::number(quality) + unit;
}

QString LibraryItem::getDownloadErrorString() const
{
    if (isOk()) {
        return QStringLiteral("success");
    }
    return QStringLiteral("Error Code(%1): %2").arg(httpCode).arg(NetworkErrorCode::Instance()->codeMessage(httpCode));
}

int LibraryItem::getDownloadProgress() const
{
    // Any value of 0 or more overrides the download percentage; -1 means no conversion.
    if (convertProgress >= 0) {
        return convertProgress;
    }
    if (downloadedSize == 0 || downloadedTotalSize == 0) {
        return 0;
    }
    // The announced size wins; for example, filesize 0, total 2000 and 500 downloaded gives 25.
    const long long divisor = filesize > 0 ? filesize : downloadedTotalSize;
    return truncatedPercent(downloadedSize * 100.0 / divisor);
}

int LibraryItem::getIndexThreadDownloadProgress(int index) const
{
    // Returns 0 unless a download callback is set and the thread has reported.
    if (downloadCallbackId < 0 || threadActive(index) != 1) {
        return 0;
    }
    // A thread that has not been told its block size yet has made no measurable progress.
    if (threadBlockSize(index) == 0) {
        return 0;
    }
    // Downloading 300 of a 1200-byte block gives 25.
    return truncatedPercent(threadDownloadedSize(index) * 100.0 / threadBlockSize(index));
}

bool LibraryItem::fileExists() const
{
    return file_exists(path);
}

QSharedPointer<PlaylistItem> LibraryItem::playListItemPtr() const
{
    // Each call builds a new entry that holds only these four fields.
    QSharedPointer<PlaylistItem> entry(new PlaylistItem);
    entry->fileId = fileId;
    entry->path = path;
    entry->title = title;
    entry->duration = duration;
    return entry;
}
