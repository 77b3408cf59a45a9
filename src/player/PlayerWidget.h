#pragma once

// The player bar under the page area. This version shows its play and play-mode buttons and carries the bar's
// signals; the music player replaces it.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

class PlayerWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerWidget)

public:
    explicit PlayerWidget(QWidget *parent = nullptr);

    // A null pixmap clears the thumbnail.
    void setSnapshot(const QPixmap &pixmap);
    // Closes the play queue and stops the bar's work (close sequence).
    void deleteLaters();
    int volume() const { return m_volume; }

signals:
    void playlistShow();
    void playlistHide();
    void sVoiceCtrlClicked();
    void notifyHistoryVolume(int volume);

public slots:
    void onChangeCurrentVolume(int volume);

private:
    void applyModeStyle();

    QLabel *m_snapshot;
    QPushButton *m_play;
    QPushButton *m_mode;
    QPushButton *m_queue;
    int m_modeIndex = 0;
    int m_volume = 100;
};
