#pragma once

// The file work of archiving one finished download, done on a worker thread: what the file really holds, the
// conversion into the chosen format where the two differ, the media duration, the size, the audio tags of an MP3
// file, a free name in the save folder and the move (or copy) of the file there. It reads and writes only its own
// fields (and the shared cancel mark), so the GUI thread hands it over and takes it back by value.
//
// A filing survives the program being killed at any point: before the file moves, a note naming its place is written
// beside the download ("<download>.filing"), and it goes only once the record says the file is filed. A start that
// finds the note with the file in its place records that file instead of fetching it again; one that finds no
// whole file there files the download anew. A copy to another file system is written under a name of its own
// (".<name>.XXXXXX.korvane-copy") and renamed only when complete; a filing to that name clears what a killed copy
// left, and nothing else beside it. A filing never replaces a file: when its name is taken between the choice and
// the move (by another program, or by a name the save folder's file system does not tell apart from it), the file
// goes under the next free name.

#include <QString>

#include <atomic>
#include <memory>

enum class Placing;

struct ArchiveJob {
    enum class Tagging {
        None,
        Ffmpeg, // the ffmpeg tool writes the tags
        Engine, // the media engine writes them (editions that tag through the engine)
    };

    // In.
    int fileId = -1;
    QString sourcePath; // the finished file in the downloading folder; a file anywhere else is left alone
    QString folder; // the save location, ending in "/"
    int kind = 0; // FILE_TYPE the download was asked for: music, video, subtitles or image
    QString title; // the item's title, source of the file name
    QString head; // the item's list head (playlist_head), empty when it belongs to no list
    QString format; // the chosen extension without the dot, already checked (acceptedExtension)
    int audioKbps = 0; // the chosen audio quality, for a conversion into a lossy sound format
    Tagging tagging = Tagging::None; // how an MP3 music file is tagged
    QString cover; // picture path or URL for the tags
    QString meta; // JSON text {"title", "artist", "album", "track"}
    // Set by the GUI thread when the item is removed while the job runs: the job then moves nothing, and what it
    // moved already is deleted by the finishing step.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);

    // Out.
    int durationSeconds = 0; // 0 or less when the file is no media or could not be read
    qint64 size = 0; // measured before tagging
    QString relativePath; // the path below folder the name was made from, without extension
    QString name; // the free name chosen, relative to folder, with extension
    QString destination; // folder + name
    bool moved = false; // the file lies at destination (renamed, or copied and the source removed)
    bool diskFull = false; // not moved because a disk is full: the save folder's, or the download's for the note

    // Runs the whole job on the calling thread (never the GUI thread: it waits for ffprobe and ffmpeg). A filing
    // noted beside the download is taken up where it stopped.
    void run();

    // The note of a filing under way, beside the download it files.
    static QString notePath(const QString &sourcePath);
    // Whether a filing of the download at `sourcePath` had put the whole file into its place when it stopped (the
    // download itself may be gone): the file is to be recorded, not fetched again.
    static bool hasFiledCopy(const QString &sourcePath);
    // Drops the note once the record says the file is filed (or the filing was given up).
    static void removeNote(const QString &sourcePath);

    // The points of a filing where being killed leaves the files in a different state: "start", "named",
    // "intent", "copying", "copied", "moved" here and "recorded" once the record is written. Tests install a hook
    // that stops the process at one of them; without one nothing happens.
    using StepHook = void (*)(const char *step);
    static void setStepHook(StepHook hook);
    static void reachStep(const char *step);

    // The longest file or folder name, in bytes of the file system's encoding, that a title may give; Linux
    // allows 255 and "(n)" and the extension still have to fit.
    static constexpr int kMaxNameBytes = 200;
    // A title as the base of a file name: cleaned of the characters file names cannot hold, without control
    // characters or leading dots, cut to kMaxNameBytes; `empty` when nothing is left.
    static QString fileBaseName(const QString &title, const QString &empty = QStringLiteral("file"));
    // Each "/"-separated part of the path cut to kMaxNameBytes bytes, on a character boundary.
    static QString limitNameBytes(const QString &relativePath);
    // The relative path, without extension, that an item of this kind, title and list head is archived under.
    static QString relativePathFor(int kind, const QString &format, const QString &title, const QString &head);

    // What a file holds, by its first bytes: a lower-case extension ("mp3", "m4a", "mp4", "webm", "mkv", "ogg",
    // "flac", "wav", "aac", "ts", "flv", "avi", "mov", "jpg", "png", "gif", "webp", "vtt"), empty when the bytes say
    // nothing known. "m4a" is an MPEG-4 file that marks itself as sound only.
    static QString sniffFormat(const QString &path);
    // Whether an extension names a sound-only container.
    static bool isSoundFormat(const QString &format);
    // Whether an extension names a container of sound or video, as opposed to pictures, subtitles and the unknown.
    static bool isMediaFormat(const QString &format);
    // Whether a file holding `content` may carry the extension `chosen` as it is.
    static bool sameContainer(const QString &chosen, const QString &content);
    // Where a finished download of this kind, chosen format and content goes, and in what format: the kind and
    // extension the file is filed under, and whether ffmpeg has to turn it into that format first.
    struct Filing {
        int kind = 0;
        QString format;
        bool convert = false;
    };
    static Filing fileAs(int kind, const QString &chosen, const QString &content);

private:
    // Turns the source into `format` with ffmpeg (sound alone for music); false, the source untouched, on failure.
    bool convertSource(const QString &format, bool soundOnly);
    // Takes up a filing that a note tells of: true when its file lies whole in its place (the outputs then say
    // where); otherwise the note and what the filing left go, and false.
    bool resumeNotedFiling();
    // Notes the filing beside the download; false, with no note left and `*error` set to the errno, when the note
    // could not be written whole.
    bool writeNote(int *error) const;
    // Chooses a free name, notes it and puts the file there (renamed, or copied from another file system), never
    // over a file: Taken when the name was taken between the choice and the move, the download then untouched and
    // its note gone; Failed when the filing cannot go on (the outputs and the log say why).
    Placing fileUnderFreeName();
    // How often a filing chooses again when each name it chose was taken before its file got there.
    static constexpr int kNameAttempts = 100;
};
