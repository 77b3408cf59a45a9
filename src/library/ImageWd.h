#pragma once

// The Image tab of the finished-downloads page: the library's finished images, newest first, in a sliding window of
// 10 rows. Rows show the image itself as their thumbnail and no quality; their menu has neither Play nor Add to
// Playlist. GUI thread only.

#include "library/DownloadedListWd.h"

class ImageWd final : public DownloadedListWd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageWd)

public:
    explicit ImageWd(QWidget *parent = nullptr);

    bool accepts(const LibraryItemPtr &record) const override;

protected:
    QString qualityText(const LibraryItemPtr &record) const override;
    bool qualityShown(const LibraryItemPtr &record) const override;
    int rowFileType(const LibraryItemPtr &record) const override;
    QString snapshotOf(const LibraryItemPtr &record) const override;
};
