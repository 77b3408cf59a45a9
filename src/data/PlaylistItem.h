#pragma once

// One entry of a music play list as the database and the player pass it around.

#include <QSharedPointer>
#include <QString>

class PlaylistItem
{
public:
    int id = -1; // row id in the playlist table; -1 while the entry is not stored
    int fileId = -1; // the record's file id (insert_time of its library row)
    int categoryId = 1;
    QString path; // full path of the audio file
    QString title;
    QString duration;
    bool valid = true; // cleared by the player for a file that failed to play
};

using PlaylistItemPtr = QSharedPointer<PlaylistItem>;
