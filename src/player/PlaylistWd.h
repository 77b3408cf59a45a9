#pragma once

// The "Play Queue" panel shown above the player bar. This version only says which panel it is; the music
// player replaces it.

#include <QWidget>

class PlaylistWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistWd)

public:
    explicit PlaylistWd(QWidget *parent = nullptr);
};
