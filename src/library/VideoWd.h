#pragma once

// The Video tab of the finished-downloads page: the library's finished videos, newest first, in a sliding window of
// 15 rows. Its rows keep the file type 0, so their menu offers Play but not Add to Playlist; playing opens the file
// with the desktop's default application. GUI thread only.

#include "library/DownloadedListWd.h"

class VideoWd final : public DownloadedListWd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoWd)

public:
    explicit VideoWd(QWidget *parent = nullptr);

    bool accepts(const LibraryItemPtr &record) const override;

protected:
    QString qualityText(const LibraryItemPtr &record) const override;
    bool qualityShown(const LibraryItemPtr &record) const override;
    int rowFileType(const LibraryItemPtr &record) const override;
    QString snapshotOf(const LibraryItemPtr &record) const override;
};
