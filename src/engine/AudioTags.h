#pragma once

// Writing title, artist, album, track and cover tags into a downloaded audio file with the ffmpeg tool, and the
// blocking picture download the cover may need. Both block their calling thread: call them from a worker
// thread, never from the GUI thread.

#include <QString>
#include <QStringList>

#include <atomic>

// 0 when the tagged file has replaced the audio file, -1 on any failure. The audio is copied, never re-encoded;
// the tagged copy is written beside the original and swapped in only when ffmpeg succeeded, so a failure leaves
// the original untouched. allowEmpty is accepted for callers' sake: a tag is added only when its value is set.
int set_mp3_metadata(const QString &file,
    const QString &coverUrl,
    const QString &title,
    const QString &artist,
    const QString &album,
    const QString &track,
    bool allowEmpty);

// Fetches an http(s) picture (at most about 10 s) into a new file of the picture cache and sets path to it.
// false, path unchanged, when the download fails, brings no data or the URL is not http(s).
bool download_image_sync(const QString &url, QString &path);

// The arguments ffmpeg gets for one tagging run; coverFile empty means no cover.
QStringList mp3_metadata_arguments(const QString &input,
    const QString &coverFile,
    const QString &title,
    const QString &artist,
    const QString &album,
    const QString &track,
    const QString &output);

// Runs ffmpeg with `arguments` and waits at most `limitMs` (and no longer than the application runs, or until
// `cancelled` is set). True when it ended with exit code 0; otherwise false with the reason, ffmpeg's own error
// output among it, in `failure`. Blocks: worker threads only.
bool run_ffmpeg(const QStringList &arguments,
    int limitMs,
    QString *failure = nullptr,
    const std::atomic<bool> *cancelled = nullptr);

// The ffmpeg executable: beside the application's executable when there is one, else the one on the PATH;
// empty when neither exists.
QString ffmpeg_program();
