#pragma once

// The playlist model: one process-wide object. This version only carries the request to show or hide the
// player bar; the music player replaces it.

#include <QObject>

class Playlist final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Playlist)

public:
    static Playlist *Instance();

signals:
    void sShowPlayer(bool show);

private:
    Playlist();
};
