#pragma once

// The player bar under the page area: previous, play/pause and next, the thumbnail, title and time, the seek
// slider, and the mode, volume and queue buttons. It owns the media player that plays the local files and the
// play queue, keeps the queue in step with the playlist model, turns the queue's signals into player calls,
// tells the model every change of the player's state, and restores the last track when it is built.
//
// GUI thread only. The queue's worker reaches the bar through the queue's queued moves; the media library's
// duration of a track is read on the thread pool and comes back queued.

#include "config/LanguageNotify.h"
#include "player/LPlayerList.h"
#include "player/Playlist.h"

#include <QMediaContent>
#include <QMediaPlayer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class FocusButton;
class LSlider;
class QLabel;
class QPushButton;

class PlayerWidget final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerWidget)

public:
    // The seek slider's range.
    static constexpr int kSliderMax = 13000;
    static constexpr int kTimerMs = 200;
    static constexpr int kRestoreVolumeMs = 5000;

    explicit PlayerWidget(QWidget *parent = nullptr);
    ~PlayerWidget() override;

    // A null picture clears the thumbnail; any other is cut to its centred square and shown at 48 x 48.
    void setSnapshot(const QPixmap &pixmap);
    // Quit sequence: closes the queue (its worker ends) and stops the timer.
    void deleteLaters();

    // "mm:ss" below an hour, "HH:mm:ss" from an hour on; empty for negative values and from 24 hours on.
    static QString millionsecToFormat(qint64 ms);

    QMediaPlayer *player() const { return m_player; }
    LPlayerList *playList() const { return m_playList; }
    // Length of the current track in ms; 0 while unknown.
    qint64 length() const { return m_length; }

signals:
    void playlistShow();
    void playlistHide();
    void sVoiceCtrlClicked();
    void notifyHistoryVolume(int volume);

public slots:
    void onChangeCurrentVolume(int val);
    void onPlayNext();
    void onPlayPre();
    void onTimeout();
    void onUpdateImage(int callbackId, const QImage &img);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void onLanguageChangedNotify() override;

private slots:
    void onPlaybackModeChanged(LPlayerList::PlaybackMode mode);
    void onCurrentMediaChanged(int fileId, const QMediaContent &media, const QString &title);
    void onCurrentMediaShow(
        const QMediaContent &media, const QString &title, int position, int allDuration, int playMode, int volume);
    void onUpdatePlayerThumbnail(int fileId);
    void onDurationChanged(qint64 duration);
    void onPositionChanged(qint64 position);
    void onStateChanged(QMediaPlayer::State state);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onMediaError(QMediaPlayer::Error error);
    void onRecycleBtnClicked();
    void onPlayBtnClicked();
    void onSliderMoved();
    void onSliderPressed();
    void onClickvValueChanged(int value);
    void onPlaylistCurrentMediaChanged(int fileId, const QString &title, const QString &filePath);
    void onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onRemoveMusic(int fileId);
    void onClearMusics(int categoryId);
    void onRefreshMusics(int categoryId);
    void onAddMusic(int fileId, int playlistId);
    void onRereshRecordDuration();

private:
    void buildForm();
    void connectSignals();
    void resetTitle();
    void refreshDuraiontext(qint64 position);
    void refreshPreNextBtnState();
    void refreshPlayButton(bool playing);
    void seekToSliderValue(int value);
    // Empties the player after the queue lost its last entry.
    void stopWithoutMedia();
    // Reads the media library's length of the file off the GUI thread.
    void requestLength(const QString &path);
    // Rewrites the last-track file with what plays now.
    void recordState(qint64 position);

    QMediaPlayer *m_player;
    LPlayerList *m_playList;
    QTimer m_timer;
    qint64 m_length = 0;
    qint64 m_restoredPosition = 0;
    // True from a restore until the restored track is started: its position is the restored one.
    bool m_restorePending = false;
    bool m_sliderHeld = false;
    QString m_title;
    int m_thumbnailRequest = -1;
    // Tells a late length answer from the one for the current track.
    int m_lengthRequest = 0;

    QPushButton *m_preBtn = nullptr;
    QPushButton *m_playBtn = nullptr;
    QPushButton *m_nextBtn = nullptr;
    QLabel *m_thumbnail = nullptr;
    QWidget *m_progressContainer = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    LSlider *m_slider = nullptr;
    QPushButton *m_modeBtn = nullptr;
    QPushButton *m_voiceBtn = nullptr;
    FocusButton *m_playlistBtn = nullptr;
};
