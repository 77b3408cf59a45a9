#include "player/Playlist.h"

#include "data/Database.h"
#include "engine/DataManage.h"

Playlist *Playlist::Instance()
{
    static Playlist *playlist = new Playlist;
    return playlist;
}

Playlist::Playlist()
    : QObject(nullptr)
{
    // The download hub removes deleted files from the play queue through this.
    DataManage::setRemoveMusicHook([this](int fileId) { removeMusic(fileId); });
}

void Playlist::removeMusic(int fileId)
{
    Database::Instance()->playlistRemoveByFileId(fileId);
    emit sRemoveMusic(fileId);
}
