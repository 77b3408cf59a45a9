#include "player/Playlist.h"

#include "data/Database.h"

Playlist *Playlist::Instance()
{
    static Playlist *playlist = new Playlist;
    return playlist;
}

Playlist::Playlist()
    : QObject(nullptr)
{
}

void Playlist::removeMusic(int fileId)
{
    Database::Instance()->playlistRemoveByFileId(fileId);
    emit sRemoveMusic(fileId);
}
