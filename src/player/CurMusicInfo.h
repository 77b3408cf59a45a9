#pragma once

// The last-track file "curnMusic.data": five signed 32-bit integers, most significant byte first (file id,
// position in ms, length in ms, play mode, volume), 20 bytes in all. It is rewritten about once a second while a
// track plays and read once when the player bar starts.

#include <QString>

struct CurMusicInfo {
    enum Status {
        Read, // the file held the five values
        Missing, // no file (first start)
        Damaged, // not 20 bytes, or values no player writes; ignored
    };

    int fileId = 0;
    int position = 0;
    int length = 0;
    int mode = 0;
    int volume = 0;

    // Reads the file at `path`; anything but Read leaves every value 0.
    static Status read(const QString &path, CurMusicInfo *info);
    // Replaces the file whole through a temporary file, so a crash while writing leaves the old one. False when it
    // could not be written.
    bool write(const QString &path) const;
};
