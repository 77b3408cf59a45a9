#pragma once

// The All tab of the finished-downloads page: every finished record of the library (subtitle records loaded at
// start included), newest first, in a window of 20 rows. It keeps the hub's finished-items map and repeat marks in
// step and runs the vanished-file sweep. GUI thread only.

#include "library/DownloadedListWd.h"

class DownloadedWd final : public DownloadedListWd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedWd)

public:
    explicit DownloadedWd(QWidget *parent = nullptr);

    // A newly finished download joins when it is a video, music or image.
    bool accepts(const LibraryItemPtr &record) const override;
};
