#pragma once

// The "Play Queue" panel over the bottom right of the main window: the rows of the play-queue category, the number
// of songs, "Empty the List" and a close button. It follows the playlist model's signals whether shown or not. Its
// buttons and list never take the keyboard focus, so working in it leaves the focus on the bar's queue button,
// whose loss of focus hides the panel. GUI thread only.

#include "config/LanguageNotify.h"
#include "player/Playlist.h"

#include <QWidget>

class PlaylistItemWd;
class QLabel;
class QListWidget;
class QPushButton;

class PlaylistWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistWd)

public:
    explicit PlaylistWd(QWidget *parent = nullptr);

    void refreshPlaylists(int categoryId);
    void refrehHeadeLabels();
    void addNewMusic(int categoryId,
        int fileId,
        int playlistId,
        const QString &unused,
        const QString &title,
        const QString &duration);
    // Renumbers every row at once (rows also renumber themselves when they are painted).
    void refreshRowTxt();

    QListWidget *list() const { return m_list; }
    // The row widget at a list row; null outside the list.
    PlaylistItemWd *rowAt(int row) const;

signals:
    void currentItemStateChanged(int fileId, bool isPlayling);

public slots:
    void onHide();
    void onClearBtnClicked();

protected:
    void onLanguageChangedNotify() override;

private slots:
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onAddMusic(int fileId, int playlistId);
    void onRefreshMusics(int categoryId);
    void onRemoveMusic(int fileId);

private:
    void removeAllRows();

    QListWidget *m_list;
    QLabel *m_title;
    QLabel *m_count;
    QPushButton *m_closeBtn;
    QPushButton *m_clearBtn;
    // The last play state announced, given to rows added later.
    int m_stateFileId = -1;
    bool m_statePlaying = false;
};
