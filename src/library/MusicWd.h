#pragma once

// The Music tab of the finished-downloads page: the library's finished music, newest first, in a sliding window of
// 15 rows, with "Play All", which replaces the play queue with every music file of the library and plays the
// newest. GUI thread only.

#include "library/DownloadedListWd.h"

#include <QPoint>

class QPushButton;

class MusicWd final : public DownloadedListWd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusicWd)

public:
    explicit MusicWd(QWidget *parent = nullptr);

    bool accepts(const LibraryItemPtr &record) const override;

    // Where the page puts its text link while this tab is shown: just right of the open-folder button.
    QPoint getPositionAd() const;
    QPushButton *playAllButton() const { return m_playAllBtn; }
    // The width of "Play All" for a text of the given width.
    static int playAllWidth(int textWidth);

public slots:
    void onPlayallClicked();

protected:
    QString qualityText(const LibraryItemPtr &record) const override;
    bool qualityShown(const LibraryItemPtr &record) const override;
    QString snapshotOf(const LibraryItemPtr &record) const override;
    void retranslateTab() override;

private:
    QPushButton *m_playAllBtn;
};
