#pragma once

// The engine's use of the ffmpeg tools: reading a file's duration and streams, writing tags, joining a video and an
// audio stream into one file, and converting sound to the format a download names.

#include <QJsonObject>
#include <QString>

#include <atomic>
#include <functional>

namespace brelvox
{

struct MediaProbe {
    bool ok = false;
    double durationSeconds = 0;
    int width = 0;
    int height = 0;
    bool hasVideo = false;
    bool hasAudio = false;
    int audioBitrateKbps = 0;
    QString videoCodec;
    QString audioCodec;
    QString formatName;
};

class FfmpegTool
{
public:
    using Progress = std::function<void(int percent)>;

    static QString ffmpegProgram();
    static QString ffprobeProgram();
    static bool available();

    // Reads a local file (an address is read as a file's name: the tools never fetch anything themselves). `timeoutMs`
    // bounds the processor time ffprobe takes; the wall-clock time it may take is a multiple of that.
    static MediaProbe probe(const QString &file, int timeoutMs = 20000);
    // Whole seconds; 0 when the file is no readable media.
    static int mediaDuration(const QString &path);
    // Tags from {"title", "artist", "album", "track"}; the file is replaced only when ffmpeg succeeded. 0 on success.
    static int writeTags(const QString &path, const QJsonObject &tags);
    // Joins the first video stream of `video` and the first audio stream of `audio` into `output`.
    static bool merge(const QString &video,
        const QString &audio,
        const QString &output,
        const Progress &progress,
        const std::atomic<bool> *abort,
        QString *error);
    // Turns any media file into the audio format of `output`'s extension (mp3, m4a, ...), or copies the streams into
    // the container of `output` when `audioOnly` is false.
    static bool convert(const QString &input,
        const QString &output,
        bool audioOnly,
        int bitrateKbps,
        const Progress &progress,
        const std::atomic<bool> *abort,
        QString *error);
};

} // namespace brelvox
