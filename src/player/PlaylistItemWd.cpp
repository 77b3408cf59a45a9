/*
 * Builds and updates one play-queue row at fixed geometry: a number label, the title, the
 * duration, a playing icon that takes the number's place, and play/pause and remove buttons. From
 * the state broadcasts it receives, the row tracks whether its file is the player's current one,
 * then recolours itself and swaps its play image to match. Button clicks and double-clicks go to
 * the playlist model, which decides what the player does.
 */
#include "player/PlaylistItemWd.h"

#include "common/TextFormat.h"
#include "config/EditionSettings.h"
#include "player/Playlist.h"

#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>

namespace
{

// Colours used by applyColors: blue for the current row; otherwise grey for the number and time
// and a darker grey for the title.
const QString kBlue = QStringLiteral("rgba(28, 141, 252, 1)");
const QString kGrey = QStringLiteral("#b4b4b4");
const QString kTitleGrey = QStringLiteral("#4f4f4f");

} // namespace

PlaylistItemWd::PlaylistItemWd(int playlistId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_playlistId(playlistId)
    , m_item(item)
    , m_model(Playlist::Instance())
    , m_idx(new QLabel(this))
    , m_title(new QLabel(this))
    , m_time(new QLabel(this))
    , m_playBtn(new QPushButton(this))
    , m_eraseBtn(new QPushButton(this))
    , m_icon(new QWidget(this))
{
    setObjectName(QStringLiteral("PlaylistItemWd"));
    setWindowTitle(QStringLiteral("PlaylistItemWd"));
    resize(480, 35);
    m_idx->setObjectName(QStringLiteral("playlistitem_idx"));
    m_idx->setGeometry(5, 3, 32, 28);
    m_idx->setAlignment(Qt::AlignCenter);
    m_title->setObjectName(QStringLiteral("playlistitem_title"));
    m_title->setGeometry(43, 3, 251, 28);
    m_title->setMargin(0);
    m_title->setIndent(5);
    m_time->setObjectName(QStringLiteral("playlistitem_time"));
    m_time->setGeometry(299, 3, 61, 28);
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_playBtn->setObjectName(QStringLiteral("playlistitem_play_btn"));
    m_playBtn->setGeometry(395, 8, 18, 18);
    m_eraseBtn->setObjectName(QStringLiteral("playlistitem_erase_btn"));
    m_eraseBtn->setGeometry(435, 7, 20, 20);
    m_eraseBtn->setStyleSheet(
        QStringLiteral("QPushButton#playlistitem_erase_btn { border: 0px solid #00ffffff; background: transparent; "
                       "image: url(:/image/playlist_empty.png); }"
                       "QPushButton#playlistitem_erase_btn:hover { border-width: 1px; }"
                       "QPushButton#playlistitem_erase_btn:pressed { border-width: 2px 1px 1px 2px; }"));
    for (QPushButton *button : {m_playBtn, m_eraseBtn}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
    }
    m_icon->setObjectName(QStringLiteral("playlistitem_icon"));
    m_icon->setGeometry(10, 6, 20, 20);
    m_icon->setAttribute(Qt::WA_StyledBackground, true);
    m_icon->setStyleSheet(
        QStringLiteral("QWidget#playlistitem_icon{border-image: url(:/image/playlist_music_icon_%1.png);}")
            .arg(EditionSettings::productKey()));
    // Hidden until the row's file plays; onCurrentItemStateChanged swaps it with the number.
    m_icon->hide();
    onLanguageChangedNotify();

    // Sets the idle look; the file id is still -1 here, so the row cannot count as current.
    onCurrentItemStateChanged(0, false);
    // Rows are numbered from 1 by their position in the list; without an item attached to a list,
    // the number falls back to 1.
    refreshRowTxt(m_item && m_item->listWidget() ? m_item->listWidget()->row(m_item) + 1 : 1);
    connect(m_playBtn, &QPushButton::clicked, this, &PlaylistItemWd::onPlayBtnclicked);
    connect(m_eraseBtn, &QPushButton::clicked, this, &PlaylistItemWd::onEraseBtnClicked);
}

void PlaylistItemWd::onLanguageChangedNotify()
{
    m_playBtn->setToolTip(format_tooltip_text(tr("Play")));
    m_eraseBtn->setToolTip(format_tooltip_text(tr("Delete")));
}

void PlaylistItemWd::refreshRowTxt(int idx)
{
    const QString text = QString::number(idx);
    // Called from paintEvent: only a change may touch the label, or painting would never end.
    if (m_idx->text() != text) {
        m_idx->setText(text);
    }
}

void PlaylistItemWd::onCurrentItemStateChanged(int fileId, bool isPlayling)
{
    // Requiring a real file id keeps the "no current track" broadcast (-1) from matching a row
    // whose id was never set. Example: the broadcast (7, true) on the row of file 7 hides the
    // number, shows the icon and the pause image, and turns the row blue; the same broadcast on
    // the row of file 8 resets that row to grey with the play image.
    const bool mine = fileId == m_fileId && m_fileId != -1;
    m_current = mine;
    m_playing = mine && isPlayling;
    m_idx->setVisible(!m_playing);
    m_icon->setVisible(m_playing);
    refreshPlayBtnState(m_playing);
    applyColors();
}

void PlaylistItemWd::applyColors()
{
    setLabelColor(m_idx, m_current ? kBlue : kGrey);
    setLabelColor(m_time, m_current ? kBlue : kGrey);
    setLabelColor(m_title, m_current ? kBlue : kTitleGrey);
}

void PlaylistItemWd::setTitle(const QString &title)
{
    m_title->setText(format_elide_text(title, m_title->font(), kTitleWidth));
    m_title->setToolTip(format_tooltip_text(title));
}

void PlaylistItemWd::setDuration(const QString &text)
{
    m_time->setText(text);
}

void PlaylistItemWd::setLabelColor(QLabel *label, const QString &color)
{
    // The font family needs its own ";", or the size after it would be read as part of the family's name.
    const QString sheet = label == m_time
        ? QStringLiteral("QLabel\n{\ncolor:%1;font-family:open sans;\nfont-size: 12px;\n}").arg(color)
        : QStringLiteral("QLabel\n{\ncolor:%1;\nfont-size: 12px;\n}").arg(color);
    // Skipping an identical sheet avoids a restyle on every state broadcast, which reaches all
    // rows.
    if (label->styleSheet() != sheet) {
        label->setStyleSheet(sheet);
    }
}

void PlaylistItemWd::refreshPlayBtnState(bool playing)
{
    m_playBtn->setStyleSheet(
        QStringLiteral(
            "QPushButton#playlistitem_play_btn\n{\nborder-color: #00ffffff; \nborder-width: 0px 0px 0px 0px; "
            "\nbackground: transparent; \nborder-style: solid; \nimage: url(:/image/%1); "
            "\n}\nQPushButton#playlistitem_play_btn:hover\n{\nborder-width: 1px 1px 1px 1px; "
            "\n}\nQPushButton#playlistitem_play_btn : pressed\n{\nborder-width: 2px 1px 1px 2px; \n}")
            .arg(playing ? QStringLiteral("playlist_pause.png") : QStringLiteral("playlist_play.png")));
}

void PlaylistItemWd::onPlayBtnclicked()
{
    // Asks for the opposite of what the row shows: a playing row sends play=false (pause), and a
    // paused or idle row sends play=true.
    m_model->operateMusicState(m_fileId, !m_playing);
}

void PlaylistItemWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    // A double-click acts like the play button.
    onPlayBtnclicked();
}

void PlaylistItemWd::onEraseBtnClicked()
{
    // The widget is not removed here; the panel drops the row when the model announces the
    // removal.
    m_model->removeMusic(m_fileId);
}

void PlaylistItemWd::paintEvent(QPaintEvent *event)
{
    if (m_item && m_item->listWidget()) {
        // The position is read again on each paint, so a row that moved up after a removal shows
        // its new number the next time it is drawn.
        refreshRowTxt(m_item->listWidget()->row(m_item) + 1);
    }
    QWidget::paintEvent(event);
}
