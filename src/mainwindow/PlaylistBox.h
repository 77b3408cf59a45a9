#pragma once

// The question whether a link to a video inside a playlist means the whole playlist ("Download Playlist",
// accepted) or only the video ("Download Clip", rejected). The two buttons are its only answers. With a link it
// shows the link, which opens in the browser when clicked; without one it asks about several links at once.

#include "dialogs/BaseDialog.h"

class QLabel;
class QPushButton;
class StdLabel;

class PlaylistBox final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistBox)

public:
    explicit PlaylistBox(QWidget *parent = nullptr);

    void setUrl(QString url);
    QString url() const { return m_url; }

    StdLabel *urlText() const { return m_urlText; }
    QLabel *msgText() const { return m_msgText; }
    QPushButton *showPlaylistBtn() const { return m_showPlaylistBtn; }
    QPushButton *showClipBtn() const { return m_showClipBtn; }

public slots:
    void onUrlTextClicked();

private:
    QString m_url;
    StdLabel *m_urlText;
    QLabel *m_msgText;
    QPushButton *m_showPlaylistBtn;
    QPushButton *m_showClipBtn;
};
