/*
 * The music player bar: it builds the row of controls, owns a QMediaPlayer and the LPlayerList
 * queue, and turns the queue's signals into player calls. Requests from the playlist model change
 * the queue. The queue then emits currentMediaChanged, which sets the media and plays it, or
 * currentMediaShow, which only prepares the track restored at start. The player's position, state,
 * status and error reports drive the slider, the time text, the play icon, the queue's automatic
 * moves and the last-track record. m_length (ms) scales every slider and time value,
 * m_restorePending marks a prepared but unstarted track, and the request counters drop late
 * replies from background work.
 */
#include "player/PlayerWidget.h"

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/StoragePath.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "player/PlayerLog.h"
#include "widgets/FocusButton.h"
#include "widgets/LSlider.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>
#include <QThreadPool>
#include <QTime>
#include <QVBoxLayout>

namespace
{

// The bound of millionsecToFormat: a time of a day or more cannot be shown by a QTime, which wraps
// at 24 h, so it prints as empty text.
constexpr qint64 kDayMs = 24LL * 3600 * 1000;
// The thumbnail label's side in px; setSnapshot crops each picture to a square and scales it to
// this size.
constexpr int kThumbnailSide = 48;
// Room that the time text and the gaps take from the title row.
constexpr int kTitleReserve = 95;
// Colours the played part and the handle in the slider's style sheet.
const char *const kBlue = "rgba(28, 141, 252, 1)";

// Makes a square button whose object name is what the style sheets select it by; the parent takes
// ownership.
QPushButton *makeButton(const char *name, int side, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(side, side);
    button->setFocusPolicy(Qt::WheelFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// buildForm must run before connectSignals, which connects to the widgets it creates.
PlayerWidget::PlayerWidget(QWidget *parent)
    : QWidget(parent)
    , m_player(new QMediaPlayer(this, QMediaPlayer::LowLatency))
    , m_playList(new LPlayerList(this))
{
    buildForm();
    connectSignals();

    // The slider stays off until onTimeout sees the player leave the stopped state.
    m_slider->setEnabled(false);
    m_playList->setPlaybackMode(LPlayerList::Loop);
    m_player->setVolume(50);
    // Each tick re-enables or disables the slider by the player's state.
    m_timer.setInterval(kTimerMs);
    m_timer.start();
    // The queue holds the entries of category 1. The restore below emits currentMediaShow, which
    // reaches onCurrentMediaShow only because connectSignals ran first.
    m_playList->setItems(Playlist::Instance()->getCategoryItems(1));
    m_playList->setCurrentIndex(-1);
    // The restore reads the mode into the queue without announcing it; the button shows it from here.
    onPlaybackModeChanged(m_playList->playbackMode());
    // Left empty until onRereshRecordDuration or the first position report writes the time.
    m_timeLabel->clear();
    // Enables previous and next once the loaded queue has entries.
    refreshPreNextBtnState();
    // Sets the translated tooltips and the play icon.
    onLanguageChangedNotify();
    // Appends to the slider's existing style sheet instead of replacing it. The played part and
    // handle take kBlue; the part not yet played is light grey.
    m_slider->setStyleSheet(m_slider->styleSheet()
        + QStringLiteral("QSlider#playwd_progessbar::add-page:Horizontal { background-color: #E6E6E8; height:1px; }"
                         "QSlider#playwd_progessbar::sub-page:Horizontal { background-color: %1; height:1px; "
                         "border-radius: 1px; }"
                         "QSlider#playwd_progessbar::groove:Horizontal { background: transparent; height:2px; "
                         "border-radius: 1px; }"
                         "QSlider#playwd_progessbar::handle:Horizontal { background: %2; width:10px; height:30px; "
                         "margin: -4px 0px -4px 0px; border-radius: 5px; }")
              .arg(QLatin1String(kBlue), QLatin1String(kBlue)));
}

// close stops the queue's worker and waits for it, so no automatic move reaches a bar that is
// being destroyed.
PlayerWidget::~PlayerWidget()
{
    m_timer.stop();
    m_playList->close();
}

void PlayerWidget::buildForm()
{
    setObjectName(QStringLiteral("PlayerWidget"));
    setWindowTitle(QStringLiteral("PlayerWidget"));
    resize(1200, 60);
    // The main window's container is 60 px high; the bar fills it.
    setMinimumHeight(60);
    setMaximumHeight(66);
    // Without this attribute the style sheet's white background and top border would not be
    // painted.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QStringLiteral("PlayerWidget { background: #ffffff; border-top: 1px solid rgba(222, 227, 239, 1); }"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *controls = new QWidget(this);
    auto *controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(39, 0, 0, 0);
    controlsLayout->setSpacing(24);
    m_preBtn = makeButton("playwd_prebtn", 28, controls);
    // Previous and next start disabled; refreshPreNextBtnState enables them once the queue has
    // entries.
    m_preBtn->setEnabled(false);
    m_playBtn = makeButton("playwd_playbtn", 40, controls);
    m_nextBtn = makeButton("playwd_nextbtn", 28, controls);
    m_nextBtn->setEnabled(false);
    controlsLayout->addWidget(m_preBtn);
    controlsLayout->addWidget(m_playBtn);
    controlsLayout->addWidget(m_nextBtn);
    layout->addWidget(controls);
    layout->addSpacing(31);

    m_thumbnail = new QLabel(this);
    m_thumbnail->setObjectName(QStringLiteral("thumbnailLab"));
    m_thumbnail->setFixedSize(kThumbnailSide, kThumbnailSide);
    layout->addWidget(m_thumbnail);
    layout->addSpacing(16);

    m_progressContainer = new QWidget(this);
    m_progressContainer->setObjectName(QStringLiteral("play_pregress_container"));
    // resetTitle measures the title against this container's width, so the width here bounds how
    // much title shows.
    m_progressContainer->setMinimumWidth(500);
    auto *progressLayout = new QVBoxLayout(m_progressContainer);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(0);
    auto *titleRow = new QWidget(m_progressContainer);
    titleRow->setFixedHeight(40);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(tr("No music"), titleRow);
    m_titleLabel->setObjectName(QStringLiteral("playwd_musictitle"));
    m_titleLabel->setMinimumHeight(23);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_timeLabel = new QLabel(titleRow);
    m_timeLabel->setObjectName(QStringLiteral("playwd_musictime"));
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleLayout->addWidget(m_titleLabel, 1, Qt::AlignBottom);
    titleLayout->addWidget(m_timeLabel, 0, Qt::AlignBottom);
    auto *sliderRow = new QWidget(m_progressContainer);
    sliderRow->setFixedHeight(26);
    auto *sliderLayout = new QHBoxLayout(sliderRow);
    sliderLayout->setContentsMargins(0, 0, 0, 0);
    m_slider = new LSlider(Qt::Horizontal, sliderRow);
    m_slider->setObjectName(QStringLiteral("playwd_progessbar"));
    // Values run from 0 to kSliderMax and stand for a share of m_length. onPositionChanged and
    // seekToSliderValue convert between the two.
    m_slider->setRange(0, kSliderMax);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setFocusPolicy(Qt::WheelFocus);
    m_slider->setCursor(Qt::PointingHandCursor);
    sliderLayout->addWidget(m_slider);
    progressLayout->addWidget(titleRow);
    progressLayout->addWidget(sliderRow);
    layout->addWidget(m_progressContainer, 1);

    auto *tools = new QWidget(this);
    tools->setFixedWidth(176);
    auto *toolsLayout = new QHBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    toolsLayout->setSpacing(24);
    m_modeBtn = makeButton("playwd_recyclebtn", 24, tools);
    m_modeBtn->setIconSize(QSize(33, 33));
    m_voiceBtn = makeButton("playwd_voicebtn", 24, tools);
    // Showing and hiding the playlist popup follows this button's focus signals rather than
    // clicks.
    m_playlistBtn = new FocusButton(tools);
    m_playlistBtn->setObjectName(QStringLiteral("playwd_playlistbtn"));
    m_playlistBtn->setFixedSize(24, 24);
    m_playlistBtn->setFocusPolicy(Qt::WheelFocus);
    m_playlistBtn->setCursor(Qt::PointingHandCursor);
    // Left-aligned: the main window puts the volume popup's arrow over the volume button by this layout.
    toolsLayout->addWidget(m_modeBtn);
    toolsLayout->addWidget(m_voiceBtn);
    toolsLayout->addWidget(m_playlistBtn);
    toolsLayout->addStretch(1);
    layout->addWidget(tools);

    // Starts with the play icon, as nothing plays yet.
    refreshPlayButton(false);
}

void PlayerWidget::connectSignals()
{
    connect(m_playList, &LPlayerList::playbackModeChanged, this, &PlayerWidget::onPlaybackModeChanged);
    connect(m_playList, &LPlayerList::currentMediaChanged, this, &PlayerWidget::onCurrentMediaChanged);
    connect(m_playList, &LPlayerList::currentMediaShow, this, &PlayerWidget::onCurrentMediaShow);
    connect(m_playList, &LPlayerList::sUpdatePlayerThumbnail, this, &PlayerWidget::onUpdatePlayerThumbnail);
    connect(m_player, &QMediaPlayer::durationChanged, this, &PlayerWidget::onDurationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &PlayerWidget::onPositionChanged);
    connect(m_player, &QMediaPlayer::stateChanged, this, &PlayerWidget::onStateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &PlayerWidget::onMediaStatusChanged);
    // QOverload picks the error signal, because QMediaPlayer also has an error() getter of the
    // same name.
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &PlayerWidget::onMediaError);
    connect(m_modeBtn, &QPushButton::clicked, this, &PlayerWidget::onRecycleBtnClicked);
    connect(m_playBtn, &QPushButton::clicked, this, &PlayerWidget::onPlayBtnClicked);
    connect(m_preBtn, &QPushButton::clicked, this, &PlayerWidget::onPlayPre);
    connect(m_nextBtn, &QPushButton::clicked, this, &PlayerWidget::onPlayNext);
    connect(m_playlistBtn, &FocusButton::sFocus, this, &PlayerWidget::playlistShow);
    connect(m_playlistBtn, &FocusButton::sUnfocus, this, &PlayerWidget::playlistHide);
    connect(m_voiceBtn, &QPushButton::clicked, this, &PlayerWidget::sVoiceCtrlClicked);
    // Seeks once, on release. While the handle is held, m_sliderHeld keeps position reports from
    // moving it.
    connect(m_slider, &QSlider::sliderReleased, this, &PlayerWidget::onSliderMoved);
    connect(m_slider, &QSlider::sliderPressed, this, &PlayerWidget::onSliderPressed);
    // A click on the groove gives a value that is applied and sought at once, without a drag.
    connect(m_slider, &LSlider::clickvValueChanged, this, &PlayerWidget::onClickvValueChanged);
    Playlist *model = Playlist::Instance();
    connect(model, &Playlist::sCurrentMediaChanged, this, &PlayerWidget::onPlaylistCurrentMediaChanged);
    connect(model, &Playlist::sCurrentMediaStateChanged, this, &PlayerWidget::onCurrentMediaStateChanged);
    connect(model, &Playlist::sRemoveMusic, this, &PlayerWidget::onRemoveMusic);
    connect(model, &Playlist::sClearMusics, this, &PlayerWidget::onClearMusics);
    connect(model, &Playlist::sRefreshMusics, this, &PlayerWidget::onRefreshMusics);
    connect(model, &Playlist::sAddMusic, this, &PlayerWidget::onAddMusic);
    // Thumbnail downloads answer through this signal. onUpdateImage takes only the reply whose id
    // matches the latest request.
    connect(Search::Instance(), &Search::sUpdateImage, this, &PlayerWidget::onUpdateImage);
    connect(&m_timer, &QTimer::timeout, this, &PlayerWidget::onTimeout);
}

// ---- The queue's tracks -----------------------------------------------------------------------------------------

void PlayerWidget::onCurrentMediaChanged(int fileId, const QMediaContent &media, const QString &title)
{
    // With null media the player keeps what it has, and only the file's state is reset.
    if (media.isNull()) {
        DataManage::Instance()->changeFileState(fileId, FILE_STATE_NORMAL);
        return;
    }
    // A started track ends the restored state, so from now on an error moves the queue on and
    // recordState stores the player's real position.
    m_restorePending = false;
    // Zero means the length is unknown until onDurationChanged or the engine's reply fills it, so
    // the old track's length never scales the new position.
    m_length = 0;
    // The slider and time of the track before stay until the first position report otherwise.
    m_slider->setValue(0);
    m_player->setMedia(media);
    m_player->play();
    qCDebug(lcPlayer) << "playing file" << fileId;
    // The record stops showing as new; written after the start, which the user waits for.
    DataManage::Instance()->changeFileState(fileId, FILE_STATE_NORMAL);
    // The engine measures the file at its local path; the reply arrives later in requestLength.
    requestLength(media.request().url().toLocalFile());
    m_title = title;
    resetTitle();
    refreshPreNextBtnState();
}

void PlayerWidget::requestLength(const QString &path)
{
    // Each request takes a new number, and a reply is used only while its number is still the
    // latest. For example, track A asks with 5 and the user skips to B, which asks with 6; A's
    // late reply carries 5 and is dropped.
    const int request = ++m_lengthRequest;
    Brelvox *engine = Brelvox::Instance();
    // The pool task can outlive the bar; the QPointer turns null if the bar is gone, and the reply
    // then does nothing.
    const QPointer<PlayerWidget> self(this);
    // The engine measures with a child process, which the GUI thread must not wait for.
    QThreadPool::globalInstance()->start([engine, self, path, request] {
        const qint64 seconds = engine->GetMediaDuration(path);
        // Queued to the application object, the reply runs in the GUI thread, the only place where
        // the widget's members may be touched.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, request, seconds] {
                // A length of zero or less counts as unknown, and the length from the player
                // stays.
                if (!self || request != self->m_lengthRequest || seconds <= 0) {
                    return;
                }
                // The engine reports seconds and m_length is in ms: 215 s becomes 215000. This
                // value replaces the player's own, which onDurationChanged only sets while
                // m_length is 0 or less.
                self->m_length = seconds * 1000;
                self->refreshDuraiontext(self->m_player->position());
            },
            Qt::QueuedConnection);
    });
}

// Prepares the last track without playing it: media, position, volume and mode come from the
// record, and the length is taken from the record instead of being measured.
void PlayerWidget::onCurrentMediaShow(
    const QMediaContent &media, const QString &title, int position, int allDuration, int playMode, int volume)
{
    if (media.isNull()) {
        return;
    }
    m_title = title;
    resetTitle();
    m_player->setMedia(media);
    // Invalidates any length reply still on its way, so a reply meant for a track before cannot
    // replace the recorded length.
    ++m_lengthRequest;
    m_length = allDuration;
    m_restoredPosition = position;
    // Set only here. It is cleared when the player leaves the stopped state, on a seek, on a new
    // track and on an error.
    m_restorePending = true;
    // Position 60000 of 240000 ms puts the handle at a quarter of kSliderMax. A length of 0 gives
    // 0 and avoids dividing by zero.
    m_slider->setValue(allDuration > 0 ? int(double(position) / double(allDuration) * kSliderMax) : 0);
    m_player->setPosition(position);
    m_player->setVolume(volume);
    onPlaybackModeChanged(LPlayerList::PlaybackMode(playMode));
    // The time text is written later from the stored position rather than from the player's, along
    // with the volume notice.
    QTimer::singleShot(kRestoreVolumeMs, Qt::PreciseTimer, this, &PlayerWidget::onRereshRecordDuration);
}

void PlayerWidget::onRereshRecordDuration()
{
    refreshDuraiontext(m_restoredPosition);
    // Tells the owner the restored volume, so the volume control can match the player.
    emit notifyHistoryVolume(m_player->volume());
}

// ---- Play, pause, previous, next ----------------------------------------------------------------------------------

void PlayerWidget::onPlayBtnClicked()
{
    // Nothing is current yet: the first entry is made current and played.
    if (m_playList->currentIndex() < 0) {
        m_playList->setCurrentIndex(0);
        return;
    }
    if (m_player->state() == QMediaPlayer::PlayingState) {
        m_player->pause();
    } else {
        // Also starts a prepared restored track from the position it was set to.
        m_player->play();
    }
}

void PlayerWidget::onPlayPre()
{
    // Needs at least two entries; with a single entry there is nothing else to move to. true marks
    // the move as asked for by the user.
    if (m_playList->mediaCount() >= 2) {
        m_playList->preMedia(true);
    }
}

void PlayerWidget::onPlayNext()
{
    if (m_playList->mediaCount() >= 2) {
        m_playList->nextMedia(true);
    }
}

void PlayerWidget::onPlaylistCurrentMediaChanged(int fileId, const QString &title, const QString &filePath)
{
    // addMedia skips a file already queued, so a repeated request does not duplicate it.
    m_playList->addMedia(fileId, title, filePath);
    m_playList->playMusic(fileId);
}

void PlayerWidget::onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    if (state == Playlist::Playing) {
        m_playList->playMusic(fileId);
    } else if (m_playList->pauseMusic(fileId)) {
        m_player->pause();
    }
    DataManage::Instance()->changeFileState(fileId, FILE_STATE_NORMAL);
}

void PlayerWidget::onStateChanged(QMediaPlayer::State state)
{
    // Once stopped, the slider and time go back to zero. Playing or paused means the track has
    // started, which ends the restored state.
    if (state == QMediaPlayer::StoppedState) {
        m_slider->setValue(0);
        refreshDuraiontext(0);
    } else {
        m_restorePending = false;
    }
    refreshPlayButton(state == QMediaPlayer::PlayingState);
    // The model learns the player's state with the current file id, which is -1 while nothing is
    // current.
    Playlist::Instance()->notifyMusicPlayState(m_playList->getCurrentFileId(), Playlist::PlaylistState(state));
}

void PlayerWidget::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::BufferedMedia) {
        // The back flag lasts only until the next track has buffered.
        m_playList->setBack(false);
    } else if (status == QMediaPlayer::EndOfMedia) {
        // The queue picks the next entry by its mode; its worker makes the move 500 ms later.
        m_playList->mediaEnded();
    }
}

void PlayerWidget::onMediaError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError) {
        return;
    }
    const PlaylistItemPtr item = m_playList->currentMedia();
    qCWarning(lcPlayer) << "track failed to play, file" << (item ? item->fileId : -1) << "error" << error;
    if (item) {
        // The failed entry is marked invalid.
        item->valid = false;
    }
    if (m_restorePending) {
        // The track restored at start was only prepared: its failure starts nothing by itself. The play button
        // tries it again, and that failure moves on as any other.
        m_restorePending = false;
        return;
    }
    // The move comes first: the notice stays up for 2.5 s and must not hold the queue.
    m_playList->mediaEnded();
    // Only M4A files get the notice; toLower makes the suffix check ignore case, so ".M4A" matches
    // too.
    if (item && item->path.toLower().endsWith(QLatin1String(".m4a"))) {
        // The notice covers the bar's size, raised 300 px above its on-screen position.
        const QRect area(mapToGlobal(QPoint(0, 0)) - QPoint(0, 300), size());
        AutoCloseFailedBox::show(
            tr("M4A audio is not supported on %1").arg(AppInfo::Instance()->appName()), area, this, false);
    }
}

// ---- Position and seeking ----------------------------------------------------------------------------------------

void PlayerWidget::onPositionChanged(qint64 position)
{
    // While the handle is held, neither the slider nor the record follows the player; only the
    // time text does.
    if (!m_sliderHeld) {
        int value = 0;
        if (m_length > 0) {
            // 30000 of 120000 ms gives a quarter of kSliderMax. qBound keeps the handle at the end
            // when a measured length is shorter than the playback.
            value = int(qBound(0.0, double(position) / double(m_length) * kSliderMax, double(kSliderMax)));
        }
        m_slider->setValue(value);
        // Every position report rewrites the last-track file.
        recordState(position);
    }
    refreshDuraiontext(position);
}

void PlayerWidget::recordState(qint64 position)
{
    // A restored track that was not started yet still stands at its restored position, whatever the player says.
    const qint64 at = m_restorePending ? m_restoredPosition : position;
    // recordCurrentMediaInfo takes ints, so positions and lengths are clamped into 0..INT_MAX; a
    // negative value is stored as 0.
    m_playList->recordCurrentMediaInfo(
        int(qBound<qint64>(0, at, INT_MAX)), int(qBound<qint64>(0, m_length, INT_MAX)), m_player->volume());
}

void PlayerWidget::onSliderPressed()
{
    m_sliderHeld = true;
}

void PlayerWidget::onSliderMoved()
{
    m_sliderHeld = false;
    seekToSliderValue(m_slider->value());
}

void PlayerWidget::onClickvValueChanged(int value)
{
    m_slider->setValue(value);
    m_sliderHeld = false;
    seekToSliderValue(value);
}

// Turns a slider value into ms by multiplying before dividing in 64 bits, so the share is not
// truncated to 0. With a length of 120000 and the value at kSliderMax, the target equals the
// length and is pulled back to 119500.
void PlayerWidget::seekToSliderValue(int value)
{
    // With an unknown length there is nothing to scale, so there is no seek.
    if (m_length <= 0) {
        return;
    }
    qint64 target = m_length * value / kSliderMax;
    if (target == m_length) {
        target = m_length - 500;
    }
    // A seek counts as using the track, so recordState stores the new position instead of the
    // restored one.
    m_restorePending = false;
    m_player->setPosition(target);
}

void PlayerWidget::onDurationChanged(qint64 duration)
{
    // The media library's length holds; the player's own stands in while that is unknown.
    if (m_length <= 0 && duration > 0) {
        m_length = duration;
    }
    // The back end may tell the duration again while the track plays; the time keeps its position.
    refreshDuraiontext(m_player->position());
}

void PlayerWidget::onTimeout()
{
    m_slider->setEnabled(m_player->state() != QMediaPlayer::StoppedState);
}

QString PlayerWidget::millionsecToFormat(qint64 ms)
{
    // Negative and day-long or longer times print as empty.
    if (ms < 0 || ms >= kDayMs) {
        return QString();
    }
    const QTime time = QTime(0, 0).addMSecs(int(ms));
    // Under an hour the text is mm:ss, otherwise HH:mm:ss: 75000 gives "01:15" and 3725000 gives
    // "01:02:05".
    return time.hour() == 0 ? time.toString(QStringLiteral("mm:ss")) : time.toString(QStringLiteral("HH:mm:ss"));
}

void PlayerWidget::refreshDuraiontext(qint64 position)
{
    // An unknown length of 0 prints as "00:00".
    m_timeLabel->setText(
        millionsecToFormat(position) + QLatin1Char('/') + millionsecToFormat(m_length) + QLatin1Char(' '));
}

// ---- Title, buttons, volume ---------------------------------------------------------------------------------------

void PlayerWidget::resetTitle()
{
    if (m_title.isEmpty()) {
        m_titleLabel->setText(tr("No music"));
        m_titleLabel->setToolTip(QString());
        return;
    }
    // The title gets the container's width less the time text's room: a 600 px container leaves
    // 505 px. A longer title is elided and shows in full as a tooltip.
    const int available = m_progressContainer->width() - kTitleReserve;
    const QFont font = m_titleLabel->font();
    if (format_text_width(m_title, font) > available) {
        m_titleLabel->setText(format_elide_text(m_title, font, available));
        m_titleLabel->setToolTip(format_tooltip_text(m_title));
    } else {
        m_titleLabel->setText(m_title);
        m_titleLabel->setToolTip(QString());
    }
}

void PlayerWidget::refreshPlayButton(bool playing)
{
    // The image names carry the product key; the disabled image is the same for all.
    const QString key = EditionSettings::productKey();
    const QString normal = playing ? QStringLiteral("player_pause_%1.png") : QStringLiteral("player_play_%1.png");
    const QString hover =
        playing ? QStringLiteral("player_hoverpause_%1.png") : QStringLiteral("player_hoverplay_%1.png");
    m_playBtn->setStyleSheet(QStringLiteral("QPushButton#playwd_playbtn\n{\nbackground: transparent; \nimage: "
                                            "url(:/image/%1); \n}\nQPushButton#playwd_playbtn:hover\n{\nimage: "
                                            "url(:/image/%2); \n}\nQPushButton#playwd_playbtn:disabled\n{\nimage: "
                                            "url(:/image/player_play-disable.png); \n}")
                                 .arg(normal.arg(key), hover.arg(key)));
    m_playBtn->setToolTip(format_tooltip_text(playing ? tr("Pause") : tr("Play")));
}

void PlayerWidget::refreshPreNextBtnState()
{
    const bool any = m_playList->mediaCount() > 0;
    m_preBtn->setEnabled(any);
    m_nextBtn->setEnabled(any);
    if (m_playList->playbackMode() == LPlayerList::Shuffle) {
        return;
    }
    // An empty queue stops the player and drops its media, so no track from before stays loaded.
    if (!any) {
        m_player->stop();
        m_player->setMedia(QMediaContent());
        m_slider->setEnabled(false);
        return;
    }
    m_slider->setEnabled(m_player->state() != QMediaPlayer::StoppedState);
}

void PlayerWidget::onRecycleBtnClicked()
{
    // The modes cycle Loop, Shuffle, Repeat and back to Loop. An unknown mode falls to Repeat.
    LPlayerList::PlaybackMode next = LPlayerList::Repeat;
    switch (m_playList->playbackMode()) {
    case LPlayerList::Loop:
        next = LPlayerList::Shuffle;
        break;
    case LPlayerList::Shuffle:
        next = LPlayerList::Repeat;
        break;
    case LPlayerList::Repeat:
        next = LPlayerList::Loop;
        break;
    }
    m_playList->setPlaybackMode(next);
    refreshPreNextBtnState();
    // The mode is kept with the track, also while nothing plays.
    recordState(m_player->position());
}

void PlayerWidget::onPlaybackModeChanged(LPlayerList::PlaybackMode mode)
{
    const char *normal = nullptr;
    const char *disabled = nullptr;
    const char *hover = nullptr;
    QString tip;
    switch (mode) {
    case LPlayerList::Loop:
        normal = "player_recycle.png";
        disabled = "player_recycle-disable.png";
        hover = "player_recycle_h_%1.png";
        tip = tr("Loop");
        break;
    case LPlayerList::Shuffle:
        normal = "player_random.png";
        disabled = "player_random-disable.png";
        hover = "player_random_h_%1.png";
        tip = tr("Shuffle");
        break;
    case LPlayerList::Repeat:
        normal = "player_recycle-1.png";
        disabled = "player_recycle-1-disable.png";
        hover = "player_recycle-1_h_%1.png";
        tip = tr("Repeat");
        break;
    default:
        // An unknown mode value leaves the button as it is.
        return;
    }
    m_modeBtn->setStyleSheet(
        QStringLiteral("QPushButton#playwd_recyclebtn { border: 0; border-radius: 10px; background: transparent; "
                       "image: url(:/image/%1); }"
                       "QPushButton#playwd_recyclebtn:disabled { image: url(:/image/%2); }"
                       "QPushButton#playwd_recyclebtn:hover { background: #f4f9fd; image: url(:/image/%3); }")
            .arg(QLatin1String(normal),
                QLatin1String(disabled),
                QString::fromLatin1(hover).arg(EditionSettings::productKey())));
    m_modeBtn->setToolTip(format_tooltip_text(tip));
}

void PlayerWidget::onChangeCurrentVolume(int val)
{
    m_player->setVolume(val);
    // Volume changes are kept in the last-track record with the position.
    recordState(m_player->position());
}

// ---- Queue changes from the playlist model -----------------------------------------------------------------------

void PlayerWidget::onAddMusic(int fileId, int playlistId)
{
    // The entry is found by its playlist id. The file id goes unused, and duplicates are appended.
    Q_UNUSED(fileId)
    const PlaylistItemPtr item = Playlist::Instance()->getPlaylistItem(playlistId);
    if (item) {
        m_playList->addMedia(item);
        refreshPreNextBtnState();
    }
}

void PlayerWidget::stopWithoutMedia()
{
    m_title.clear();
    m_restorePending = false;
    // A length reply still on its way for the stopped track is dropped.
    ++m_lengthRequest;
    m_player->stop();
    m_player->setMedia(QMediaContent());
    // -1 tells the model that no file is current.
    Playlist::Instance()->notifyMusicPlayState(-1, Playlist::Stopped);
    resetTitle();
    // Zeroed before the time is redrawn, so the text becomes "00:00/00:00".
    m_length = 0;
    refreshDuraiontext(0);
}

void PlayerWidget::onRemoveMusic(int fileId)
{
    m_playList->removeMusic(fileId);
    if (m_playList->mediaCount() == 0) {
        // Only removing the last entry stops the player; otherwise the current track plays on.
        stopWithoutMedia();
    }
    refreshPreNextBtnState();
}

void PlayerWidget::onClearMusics(int categoryId)
{
    // Clears the queue whichever category was cleared.
    Q_UNUSED(categoryId)
    m_playList->clear();
    stopWithoutMedia();
    refreshPreNextBtnState();
}

void PlayerWidget::onRefreshMusics(int categoryId)
{
    // Empties the queue, then loads the category's entries in their place.
    m_playList->clear();
    m_playList->setItems(Playlist::Instance()->getCategoryItems(categoryId));
    refreshPreNextBtnState();
}

// ---- Thumbnail ---------------------------------------------------------------------------------------------------

void PlayerWidget::onUpdatePlayerThumbnail(int fileId)
{
    // No record for the file leaves the old picture in place.
    const LibraryItemPtr record = DataManage::Instance()->getLibraryItemPtr(fileId, false);
    if (!record) {
        return;
    }
    // A late picture of the track before must not replace this one's.
    m_thumbnailRequest = -1;
    // A snapshot that is not a URL clears the picture.
    if (!is_url(record->snapshot)) {
        setSnapshot(QPixmap());
        return;
    }
    const QString cached = StoragePath::urlSnapshotPath(record->snapshot);
    // A cached copy is used only if it exists and is a PNG; otherwise the picture is downloaded.
    if (QFileInfo::exists(cached) && is_png_file(cached)) {
        setSnapshot(QPixmap(cached));
        return;
    }
    m_thumbnailRequest = Search::Instance()->downloadThumbnail(record->snapshot);
}

void PlayerWidget::onUpdateImage(int callbackId, const QImage &img)
{
    // Replies to earlier requests, and any while m_thumbnailRequest is -1, are ignored.
    if (callbackId == m_thumbnailRequest) {
        setSnapshot(QPixmap::fromImage(img));
    }
}

void PlayerWidget::setSnapshot(const QPixmap &pixmap)
{
    if (pixmap.isNull()) {
        m_thumbnail->clear();
        return;
    }
    // Crops the middle square: a 300x200 picture gives side 200 at x 50, y 0, which is then scaled
    // to 48x48.
    const int side = qMin(pixmap.width(), pixmap.height());
    const QPixmap square = pixmap.copy((pixmap.width() - side) / 2, (pixmap.height() - side) / 2, side, side);
    m_thumbnail->setPixmap(
        square.scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// ---- Widget events -----------------------------------------------------------------------------------------------

void PlayerWidget::onLanguageChangedNotify()
{
    // Re-translates the tooltips and the play and mode buttons by the current state.
    refreshPlayButton(m_player->state() == QMediaPlayer::PlayingState);
    m_preBtn->setToolTip(format_tooltip_text(tr("Previous")));
    m_nextBtn->setToolTip(format_tooltip_text(tr("Next")));
    m_voiceBtn->setToolTip(format_tooltip_text(tr("Volume")));
    m_playlistBtn->setToolTip(format_tooltip_text(tr("Playlist")));
    onPlaybackModeChanged(m_playList->playbackMode());
    m_titleLabel->setText(m_title.isEmpty() ? tr("No music") : m_title);
}

void PlayerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass must draw PE_Widget itself for its style-sheet background and border to
    // show.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void PlayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width changes the room for the title, so it is elided again.
    resetTitle();
}

void PlayerWidget::closeEvent(QCloseEvent *event)
{
    // Stops the queue's worker before the window closes, so no automatic move arrives afterwards.
    m_playList->close();
    QWidget::closeEvent(event);
}

void PlayerWidget::deleteLaters()
{
    // Lets the owner stop the worker and the timer before the bar is deleted.
    m_playList->close();
    m_timer.stop();
}
