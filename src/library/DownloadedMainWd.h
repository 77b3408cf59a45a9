#pragma once

// The finished-downloads page of the middle area (page 0x1000): a tab bar with All, Music, Video and Image over the
// four tabs, each caption showing its tab's count. It splits the library's records into the tabs at start, keeps
// the new marks of the All tab and the three kind tabs in step, runs the vanished-file sweep when the middle area
// asks for it, and shows the optional text link of the URL table's "target"/"downloaded" object. GUI thread only.

#include "data/LibraryItem.h"

#include <QList>
#include <QVector>
#include <QWidget>

class DownloadedListWd;
class DownloadedWd;
class ImageButton;
class ImageWd;
class MusicWd;
class QStackedWidget;
class StdLabel;
class VideoWd;

class DownloadedMainWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedMainWd)

public:
    // Where the anchor link sits, and its height while the Music tab is shown.
    static constexpr int kAnchorX = 135;
    static constexpr int kAnchorY = 77;
    static constexpr int kMusicAnchorY = 79;

    explicit DownloadedMainWd(QWidget *parent = nullptr);

    // The records read at start-up, newest first, whose files exist; still-downloading ones are skipped.
    void onAllLibraryData(QVector<LibraryItemPtr> allItems);
    // Runs the All tab's sweep of records whose files vanished; the other tabs follow its removals.
    void CheckInvalidFiles();

    // For the middle area and tests: the All tab's records, and the tabs.
    QVector<LibraryItemPtr> items() const;
    DownloadedWd *allTab() const { return m_all; }
    MusicWd *musicTab() const { return m_music; }
    VideoWd *videoTab() const { return m_video; }
    ImageWd *imageTab() const { return m_image; }
    QStackedWidget *stack() const { return m_stack; }
    StdLabel *anchorLink() const { return m_anchor; }
    // The tab buttons in their order on the bar.
    QList<ImageButton *> tabButtons() const { return m_order; }
    ImageButton *tabButton(int fileType) const;

public slots:
    void onUpdateTableWidgetCount(int fileType, int cnt);
    void onClickTabbar();

protected:
    void changeEvent(QEvent *event) override;

private:
    void initTabbarUi();
    void initAd();
    void retranslate();
    void moveAnchorToMusicTabSoon();
    // Opens the anchor's target when it is a web address; any other scheme is refused.
    void onAnchorActivated(const QString &link);

    QWidget *m_topBar = nullptr;
    ImageButton *m_allButton = nullptr;
    ImageButton *m_musicBtn = nullptr;
    ImageButton *m_videoBtn = nullptr;
    ImageButton *m_imageBtn = nullptr;
    QList<ImageButton *> m_order;
    QStackedWidget *m_stack = nullptr;
    DownloadedWd *m_all = nullptr;
    MusicWd *m_music = nullptr;
    VideoWd *m_video = nullptr;
    ImageWd *m_image = nullptr;
    StdLabel *m_anchor = nullptr;
    QString m_anchorUrl;
    bool m_musicTabShown = false;
    // The last count each tab reported; -1 until it first reports, when its caption is the bare name.
    int m_counts[4] = {-1, -1, -1, -1};
};
