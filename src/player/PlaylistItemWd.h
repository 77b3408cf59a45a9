#pragma once

// One row of the play-queue panel: number (or the playing marker), title, duration, and play/pause and remove
// buttons. The row of the current file is drawn in blue, also while it is paused. GUI thread only.

#include "config/LanguageNotify.h"

#include <QWidget>

class Playlist;
class QLabel;
class QListWidgetItem;
class QPushButton;

class PlaylistItemWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistItemWd)

public:
    static constexpr int kTitleWidth = 240;

    PlaylistItemWd(int playlistId, QListWidgetItem *item, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setDuration(const QString &text);
    void setFileId(int fileId) { m_fileId = fileId; }
    int fileId() const { return m_fileId; }
    void setCategory(int category) { m_category = category; }
    int playlistId() const { return m_playlistId; }
    bool isPlaying() const { return m_playing; }
    QListWidgetItem *listItem() const { return m_item; }

public slots:
    // Shows the row number n (1-based).
    void refreshRowTxt(int idx);
    void onCurrentItemStateChanged(int fileId, bool isPlayling);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void onLanguageChangedNotify() override;

private slots:
    void onPlayBtnclicked();
    void onEraseBtnClicked();

private:
    void setLabelColor(QLabel *label, const QString &color);
    void refreshPlayBtnState(bool playing);
    void applyColors();

    bool m_playing = false;
    // The row's file is the player's current one (playing or paused).
    bool m_current = false;
    int m_playlistId;
    int m_fileId = -1;
    int m_category = 1;
    QListWidgetItem *m_item;
    Playlist *m_model;

    QLabel *m_idx;
    QLabel *m_title;
    QLabel *m_time;
    QPushButton *m_playBtn;
    QPushButton *m_eraseBtn;
    QWidget *m_icon;
};
