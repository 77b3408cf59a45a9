#pragma once

// The file work of archiving one finished download, done on a worker thread: the media duration, the size, the
// audio tags of an MP3 file, a free name in the save folder and the move (or copy) of the file there. It reads and
// writes only its own fields, so the GUI thread hands it over and takes it back by value.

#include <QString>

struct ArchiveJob {
    enum class Tagging {
        None,
        Ffmpeg, // the ffmpeg tool writes the tags
        Engine, // the media engine writes them (editions that tag through the engine)
    };

    // In.
    int fileId = -1;
    QString sourcePath; // the finished file in the downloading folder
    QString folder; // the save location, ending in "/"
    int kind = 0; // FILE_TYPE of the finished file: music, video, subtitles or image
    QString relativePath; // wanted path below folder, without extension
    QString format; // extension without the dot
    Tagging tagging = Tagging::None;
    QString cover; // picture path or URL for the tags
    QString meta; // JSON text {"title", "artist", "album", "track"}

    // Out.
    int durationSeconds = 0; // 0 or less when the file could not be read as media
    qint64 size = 0; // measured before tagging
    QString name; // the free name chosen, relative to folder, with extension
    QString destination; // folder + name
    bool moved = false; // the file lies at destination (renamed, or copied and the source removed)

    // Runs the whole job on the calling thread (never the GUI thread: it waits for ffprobe and ffmpeg).
    void run();

    // The longest file or folder name, in bytes of the file system's encoding, that a title may give; Linux
    // allows 255 and "(n)" and the extension still have to fit.
    static constexpr int kMaxNameBytes = 200;
    // A title as the base of a file name: cleaned of the characters file names cannot hold, without control
    // characters, cut to kMaxNameBytes; "file" when nothing is left.
    static QString fileBaseName(const QString &title);
    // Each "/"-separated part of the path cut to kMaxNameBytes bytes, on a character boundary.
    static QString limitNameBytes(const QString &relativePath);
};
