#include "data/LibraryItem.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "data/NetworkErrorCode.h"
#include "data/PlaylistItem.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace
{

// Percentages can exceed 100 (a file larger than announced); keep the conversion to int defined.
int truncatedPercent(double percent)
{
    if (std::isnan(percent)) {
        return 0;
    }
    if (percent <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (percent >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(percent);
}

} // namespace

LibraryItem::LibraryItem()
    : QObject(nullptr)
{
    createtm = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
}

void LibraryItem::setDownloadedTotalSize(long long size)
{
    if (size > downloadedTotalSize) {
        downloadedTotalSize = size;
    }
}

int LibraryItem::getThreadNumber() const
{
    int count = 0;
    for (int bit = 0; bit < 3; ++bit) {
        if (threadBits & (1 << bit)) {
            ++count;
        }
    }
    return count;
}

void LibraryItem::setThreadBlockAndDownloadSize(int index, long long blockSize, long long downloaded)
{
    if (index < 0 || index >= kMaxThreads) {
        return;
    }
    threadActive[index] = 1;
    threadBlockSize[index] = blockSize;
    threadDownloadedSize[index] = downloaded;
}

void LibraryItem::resetThreadsDownloadedSize()
{
    for (int i = 0; i < kMaxThreads; ++i) {
        threadActive[i] = 0;
        threadBlockSize[i] = 0;
        threadDownloadedSize[i] = 0;
    }
}

QString LibraryItem::getFormatFileSize() const
{
    const bool converting = progressState & (PROGRESS_CONVERTING_MUSIC | PROGRESS_MERGING_VIDEO);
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

QString LibraryItem::getDownloadErrorString() const
{
    if (isOk()) {
        return QStringLiteral("success");
    }
    return QStringLiteral("Error Code(%1): %2").arg(httpCode).arg(NetworkErrorCode::Instance()->codeMessage(httpCode));
}

int LibraryItem::getDownloadProgress() const
{
    if (convertProgress >= 0) {
        return convertProgress;
    }
    if (downloadedSize == 0 || downloadedTotalSize == 0) {
        return 0;
    }
    const long long divisor = filesize > 0 ? filesize : downloadedTotalSize;
    return truncatedPercent(downloadedSize * 100.0 / divisor);
}

int LibraryItem::getIndexThreadDownloadProgress(int index) const
{
    if (downloadCallbackId < 0 || index < 0 || index >= kMaxThreads || threadActive[index] != 1) {
        return 0;
    }
    // A thread that has not been told its block size yet has made no measurable progress.
    if (threadBlockSize[index] == 0) {
        return 0;
    }
    return truncatedPercent(threadDownloadedSize[index] * 100.0 / threadBlockSize[index]);
}

bool LibraryItem::fileExists() const
{
    return file_exists(path);
}

QSharedPointer<PlaylistItem> LibraryItem::playListItemPtr() const
{
    QSharedPointer<PlaylistItem> entry(new PlaylistItem);
    entry->fileId = fileId;
    entry->path = path;
    entry->title = title;
    entry->duration = duration;
    return entry;
}
