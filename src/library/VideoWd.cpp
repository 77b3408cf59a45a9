/*
 * Sets up the Video tab by handing the shared downloaded-list base a policy, then overriding a few
 * per-row hooks: which records belong, how quality is written, the row file type and the snapshot
 * picture.
 */
#include "library/VideoWd.h"

namespace
{
DownloadedListWd::Policy videoPolicy()
{
    DownloadedListWd::Policy policy;
    policy.fileType = FILE_VIDEO;
    policy.prefix = "video";
    policy.window = 15;
    policy.index = &LibraryItem::videoIndex;
    policy.searchIndex = &LibraryItem::videoSearchIndex;
    policy.folderType = FILE_VIDEO;
    policy.allTab = false;
    policy.playChangesState = false;
    policy.playQueue = false;
    return policy;
}
} // namespace

VideoWd::VideoWd(QWidget *parent)
    : DownloadedListWd(videoPolicy(), parent)
{
    setObjectName(QStringLiteral("VideoWd"));
    resize(799, 372);
}

bool VideoWd::accepts(const LibraryItemPtr &record) const
{
    return record->isVideo();
}

QString VideoWd::qualityText(const LibraryItemPtr &record) const
{
    return LibraryItem::qualityText(record->quality, QStringLiteral("P"));
}

bool VideoWd::qualityShown(const LibraryItemPtr &record) const
{
    // A quality of 0 or less counts as not shown, so such rows get no quality text.
    return record->quality > 0;
}

int VideoWd::rowFileType(const LibraryItemPtr &record) const
{
    Q_UNUSED(record)
    return 0;
}

QString VideoWd::snapshotOf(const LibraryItemPtr &record) const
{
    return record->snapshot;
}
