#pragma once

// Subtitle and lyrics files of downloads: fetched by the engine under a temporary name beside their target, parked
// as the target's base name + "_temp" once complete (lyrics once the engine has converted them), recorded in the
// database, moved next to the media file when it is archived and deleted with its record.
//
// Threads: GUI thread only; the engine's reports arrive queued.

#include <QMap>
#include <QObject>
#include <QString>

class SubtitleDownloader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubtitleDownloader)

public:
    struct SubtitleDownloadInfo {
        QString baseName; // the target's file name without its last extension
        QString tempPath; // where the engine writes the file
        bool notVtt = false; // a lyrics target: parked once the engine reports the conversion
        int fileId = -1;
    };

    static SubtitleDownloader *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Starts the download of `url` for the record `fileId` towards `target`; returns the engine's call id.
    int download(int fileId, const QString &url, const QString &target, int flags);
    // Moves the record's parked subtitles next to the archived media file, under its base name.
    void renameSubtitles(int fileId, const QString &mediaPath);
    // Deletes the record's subtitle files and their rows.
    void removeSubtitleOrLrc(int fileId);

    // How long a lyrics download waits for the engine's conversion report before it is parked as it is.
    static constexpr int kLyricsWaitMs = 10000;

private slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, const QString &resultfile);

private:
    SubtitleDownloader();
    void doRenameFile(int callbackId);

    QMap<int, SubtitleDownloadInfo> m_downloads;
    // Media files archived before their subtitle was parked: the subtitle follows as soon as it is.
    QMap<int, QString> m_archivedMedia;
};
