#pragma once

// The playlist model: one process-wide object. This version carries the request to show or hide the player bar
// and the removal of a library file from the play queue; the music player replaces it.

#include <QObject>

class Playlist final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Playlist)

public:
    static Playlist *Instance();

    // Deletes every play-queue row of the library file and announces it, also when there was none.
    void removeMusic(int fileId);

signals:
    void sShowPlayer(bool show);
    void sRemoveMusic(int fileId);

private:
    Playlist();
};
