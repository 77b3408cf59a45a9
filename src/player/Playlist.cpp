#include "player/Playlist.h"

Playlist *Playlist::Instance()
{
    static Playlist *playlist = new Playlist;
    return playlist;
}

Playlist::Playlist()
    : QObject(nullptr)
{
}
