/*
 * Supplies the finished-downloads list with the settings of its Music tab and adds a Play All
 * button to the top bar. musicPolicy gives a window of 15 rows, the music positions, and playback
 * that joins the play queue and changes the row state. The overrides admit only music records,
 * show the quality with the suffix K only when it is above zero, and use the record's snapshot as
 * its thumbnail.
 */
#include "library/MusicWd.h"

#include "common/TextFormat.h"
#include "player/Playlist.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace
{
DownloadedListWd::Policy musicPolicy()
{
    DownloadedListWd::Policy policy;
    policy.fileType = FILE_MUSIC;
    policy.prefix = "music";
    policy.window = 15;
    policy.index = &LibraryItem::musicIndex;
    policy.searchIndex = &LibraryItem::musicSearchIndex;
    policy.folderType = FILE_MUSIC;
    policy.allTab = false;
    policy.playChangesState = true;
    policy.playQueue = true;
    return policy;
}
} // namespace

MusicWd::MusicWd(QWidget *parent)
    : DownloadedListWd(musicPolicy(), parent)
    , m_playAllBtn(new QPushButton(m_topBar))
{
    setObjectName(QStringLiteral("MusicWd"));
    resize(825, 390);
    m_playAllBtn->setObjectName(QStringLiteral("music_playallBtn"));
    m_playAllBtn->setMinimumSize(96, 28);
    m_playAllBtn->setFixedHeight(28);
    m_playAllBtn->setCursor(Qt::PointingHandCursor);
    m_playAllBtn->setFocusPolicy(Qt::NoFocus);
    m_playAllBtn->setIcon(QIcon(QStringLiteral(":/image/mid_title_play.png")));
    m_playAllBtn->setIconSize(QSize(12, 12));
    m_playAllBtn->setText(tr("Play All"));
    // The cast relies on the top bar having a QHBoxLayout; index 0 puts Play All before every
    // widget already in the bar.
    static_cast<QHBoxLayout *>(m_topBar->layout())->insertWidget(0, m_playAllBtn);
    m_topBar->layout()->setContentsMargins(40, 1, 36, 24);
    // The button's rules are appended to the sheet already set, so the base list's rules stay in
    // force.
    setStyleSheet(styleSheet()
        + QStringLiteral("QPushButton#music_playallBtn {background:%1;font-weight:460;font-size:14px; padding-left: "
                         "4px; color: white; border: none; border-radius: 4px;}"
                         "QPushButton#music_playallBtn:hover {background:%2;}"
                         "QPushButton#music_playallBtn:disabled {background:%3;}")
              .arg(QStringLiteral("rgba(28, 141, 252, 1)"),
                  QStringLiteral("rgba(28, 141, 252, 0.7)"),
                  QStringLiteral("rgba(28, 141, 252, 0.3)")));
    connect(m_playAllBtn, &QPushButton::clicked, this, &MusicWd::onPlayallClicked);
}

bool MusicWd::accepts(const LibraryItemPtr &record) const
{
    return record->isMusic();
}

void MusicWd::onPlayallClicked()
{
    // Playback is handed to the playlist, which plays the library's music rather than only the
    // rows now in the window.
    Playlist::Instance()->playAllLibraryMusic(1);
}

QPoint MusicWd::getPositionAd() const
{
    const QRect folder = m_openFolderHolder->geometry();
    // The point sits 24 px to the right of the open-folder holder's right edge, on the holder's
    // top line.
    return QPoint(folder.x() + folder.width() + 24, folder.y());
}

int MusicWd::playAllWidth(int textWidth)
{
    // Text 69 px or wider gets 40 px of room for the icon and padding, for example 80 becomes 120;
    // anything narrower keeps the 96 px minimum, for example 60 becomes 96.
    return textWidth >= 69 ? textWidth + 40 : 96;
}

void MusicWd::retranslateTab()
{
    m_playAllBtn->setText(tr("Play All"));
    // The width is measured after the new text is set, so a longer translation widens the button.
    m_playAllBtn->setFixedWidth(playAllWidth(format_text_width(m_playAllBtn->text(), m_playAllBtn->font())));
}

QString MusicWd::qualityText(const LibraryItemPtr &record) const
{
    return LibraryItem::qualityText(record->quality, QStringLiteral("K"));
}

bool MusicWd::qualityShown(const LibraryItemPtr &record) const
{
    // A quality of zero or less leaves the quality text hidden.
    return record->quality > 0;
}

QString MusicWd::snapshotOf(const LibraryItemPtr &record) const
{
    return record->snapshot;
}
