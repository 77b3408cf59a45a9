/*
 * Supplies the finished-downloads list with the settings of its Image tab. imagePolicy builds the
 * shared list's policy: a window of 10 rows, no all-files tab, and neither play-queue nor
 * state-changing playback. The overrides admit only image records, hide the quality, and use the
 * image file's own path as the row's snapshot.
 */
#include "library/ImageWd.h"

namespace
{
DownloadedListWd::Policy imagePolicy()
{
    DownloadedListWd::Policy policy;
    policy.fileType = FILE_IMAGE;
    policy.prefix = "image";
    // Ten rows are made at a time, fewer than the Music tab's 15.
    policy.window = 10;
    // A record is a video or an image, never both: the two tabs share one pair of positions.
    policy.index = &LibraryItem::videoIndex;
    policy.searchIndex = &LibraryItem::videoSearchIndex;
    policy.folderType = FILE_IMAGE;
    policy.allTab = false;
    policy.playChangesState = false;
    policy.playQueue = false;
    return policy;
}
} // namespace

ImageWd::ImageWd(QWidget *parent)
    : DownloadedListWd(imagePolicy(), parent)
{
    setObjectName(QStringLiteral("image_wdClass"));
    resize(799, 372);
}

bool ImageWd::accepts(const LibraryItemPtr &record) const
{
    return record->isImage();
}

QString ImageWd::qualityText(const LibraryItemPtr &record) const
{
    // The suffix P is passed, although qualityShown keeps the text hidden for every image.
    return LibraryItem::qualityText(record->quality, QStringLiteral("P"));
}

bool ImageWd::qualityShown(const LibraryItemPtr &record) const
{
    Q_UNUSED(record)
    return false;
}

int ImageWd::rowFileType(const LibraryItemPtr &record) const
{
    Q_UNUSED(record)
    return FILE_IMAGE;
}

QString ImageWd::snapshotOf(const LibraryItemPtr &record) const
{
    return record->path;
}
