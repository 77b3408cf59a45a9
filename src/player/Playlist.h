#pragma once

// The process-wide model of the music playlists kept in the database. Category 1 is the play queue. The model keeps
// no list of its own: every operation goes to the database's playlist rows and is then announced, and the player
// bar, the queue panel, the main window and the library rows follow the signals.
//
// GUI thread only; receivers are called directly.

#include "data/LibraryItem.h"
#include "data/PlaylistItem.h"

#include <QObject>
#include <QVector>

class Playlist final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Playlist)

public:
    enum PlaylistState {
        Stopped = 0,
        Playing = 1,
        Paused = 2,
    };
    Q_ENUM(PlaylistState)

    // Created on the first call, never destroyed.
    static Playlist *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Queues the library file when absent and makes it the current track.
    void playMusic(int fileId, int categoryId);
    // Appends the record unless the category holds it; true when a row was written.
    bool addMusic(LibraryItemPtr item, int categoryId, bool notifyDuplicate);
    // The same for a library file id, announcing a duplicate; false without a visible record.
    bool addMusic(int fileId, int categoryId);
    // Drops the file from every category and announces it, also when no row held it.
    void removeMusic(int fileId);
    // Empties the category and hides the player bar.
    void clearAllMusics(int categoryId);
    // Replaces the category with every music file of the library, newest first, and plays the first; with no
    // music in the library nothing changes.
    void playAllLibraryMusic(int categoryId);
    // Asks the player to play the file from its start (play) or to pause it when it is the current track.
    void operateMusicState(int fileId, bool play);
    // Tells the rows a file's play state; file id -1 with Stopped: there is no current track.
    void notifyMusicPlayState(int fileId, Playlist::PlaylistState state);
    // One row with its library data; null when there is no such row.
    PlaylistItemPtr getPlaylistItem(int playlistId);
    // The rows of the category whose library record is not removed, in row order.
    QVector<PlaylistItemPtr> getCategoryItems(int categoryId);

signals:
    void sCurrentMediaChanged(int fileId, QString title, QString filePath);
    void sCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sAddMusic(int fileId, int playlistId);
    void sRemoveMusic(int fileId);
    void sAlreadyInPlaylist(int fileId);
    void sClearMusics(int categoryId);
    void sRefreshMusics(int categoryId);
    void sShowPlayer(bool show);

private:
    Playlist();
};

Q_DECLARE_METATYPE(Playlist::PlaylistState)
