#pragma once

// The one record of everything the application downloads or keeps: the columns of a library row plus the run-time
// state of its download. Records travel as LibraryItemPtr so that the download manager, the views and queued
// signals can share one object. A record is named everywhere by fileId, the row's insert_time column.

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class PlaylistItem;

// Bits of the medialocation column; they combine.
enum FILE_TYPE {
    FILE_MUSIC = 1,
    FILE_VIDEO = 2,
    FILE_SUBTITLES = 4,
    FILE_IMAGE = 8,
    FILE_DOWNLOADING = 16, // not yet archived into the save folder
    FILE_M3U8 = 32,
    FILE_MPD = 64,
    FILE_DOWNLOADING_MUSIC = FILE_DOWNLOADING | FILE_MUSIC,
    FILE_DOWNLOADING_VIDEO = FILE_DOWNLOADING | FILE_VIDEO,
    FILE_DOWNLOADING_PHOTO = FILE_DOWNLOADING | FILE_IMAGE,
};

// The state column.
enum FILE_STATE {
    FILE_STATE_NORMAL = 1, // seen by the user
    FILE_STATE_REMOVED = 2, // removed by the user; the row stays but is never read back as a record
    FILE_STATE_NEW = 3, // not yet seen by the user
};

// Bits of progressState, as the download manager and the views set them; 0 for a new record.
enum PROGRESS_STATE {
    PROGRESS_DOWNLOADING = 0x1,
    PROGRESS_PAUSED = 0x2,
    PROGRESS_WAITING = 0x8,
    PROGRESS_CONVERTING_MUSIC = 0x10,
    PROGRESS_MERGING_VIDEO = 0x20,
    PROGRESS_FAILED = 0x40,
    PROGRESS_CONVERSION_PAUSED = 0x100,
    PROGRESS_MERGE_PAUSED = 0x200,
    PROGRESS_WAITING_FOR_PARSE = 0x1000, // always together with PROGRESS_WAITING
    PROGRESS_STOPPED = 0x2000,
};

class LibraryItem final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LibraryItem)

public:
    static constexpr int kMaxThreads = 64;
    // The quality column of a video asked for in the best quality there is.
    static constexpr int kBestQuality = 8640;
    // A quality as the program shows it: "Best" for the best-quality choice, else the number followed by `unit`
    // ("P" for a video height, "K" for a bit rate, nothing for the number alone).
    static QString qualityText(int quality, const QString &unit = QString());

    // Where records write their own state: the application database, installed at start-up (app/AppObjects) and
    // removed before it goes. A record does not know the database itself; without a writer it changes only itself.
    using StateWriter = std::function<void(int fileId, FILE_STATE state)>;
    static void setStateWriter(StateWriter writer);

    LibraryItem();

    bool isMusic() const { return medialocation & FILE_MUSIC; }
    bool isVideo() const { return medialocation & FILE_VIDEO; }
    bool isSubtitles() const { return medialocation & FILE_SUBTITLES; }
    bool isImage() const { return medialocation & FILE_IMAGE; }
    bool isDownloading() const { return medialocation & FILE_DOWNLOADING; }
    bool isM3u8() const { return medialocation & FILE_M3U8; }
    bool isMPD() const { return medialocation & FILE_MPD; }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isDownloadingVideo() const { return isDownloading() && isVideo(); }
    bool isDownloadingSubtitles() const { return isDownloading() && isSubtitles(); }

    bool isNewFile() const { return state == FILE_STATE_NEW; }
    // Writes the normal state to the record's row first, then to the record.
    void setNotNewFile();
    bool isAutoRetryParsed() const { return autoRetryParsed; }
    void setAutoRetryParsed() { autoRetryParsed = true; }
    int getProgressState() const { return progressState; }
    void setPauseState(bool paused) { progressState = paused ? PROGRESS_PAUSED : PROGRESS_WAITING; }
    bool isParseValid() const { return parseCallbackId != -1; }
    void resetParseCallbackId(int id) { parseCallbackId = id; }
    void setDownloadCallbackId(int id) { downloadCallbackId = id; }
    int getCallbackId() const { return downloadCallbackId; }
    void setHttpCode(int code) { httpCode = code; }
    int getHttpCode() const { return httpCode; }
    bool isOk() const { return httpCode == 200 || httpCode == 206; }
    void setConvertProgress(int percent) { convertProgress = percent; }

    long long getDownloadedSize() const { return downloadedSize; }
    void setDownloadedSize(long long size) { downloadedSize = size; }
    // The total only grows: the engine reports several totals while streams are discovered.
    void setDownloadedTotalSize(long long size);
    long long getDownloadedTotalSize() const { return downloadedTotalSize; }
    void setDownloadSpeed(int speed) { downloadSpeed = speed; }
    int getDownloadSpeed() const { return downloadSpeed; }
    void setThreadNumber(int bits) { threadBits = bits; }
    // How many of the first three download threads are running.
    int getThreadNumber() const;
    void setThreadBlockAndDownloadSize(int index, long long blockSize, long long downloaded);
    void resetThreadsDownloadedSize();
    // Per-thread progress of the running download: 1 when the thread has reported, its block size and the bytes
    // it has of that block; 0 for an index outside 0..63.
    int threadActive(int index) const;
    long long threadBlockSize(int index) const;
    long long threadDownloadedSize(int index) const;

    QString getFormatFileSize() const;
    QString getDownloadSpeedString() const;
    QString getDownloadingInfo() const;
    QString getDownloadErrorString() const;
    int getDownloadProgress() const;
    int getIndexThreadDownloadProgress(int index) const;
    bool fileExists() const;
    QSharedPointer<PlaylistItem> playListItemPtr() const;

    // Columns of the library row and run-time state, read and written directly by their users. Grouped by size,
    // not by meaning, so that the library's many thousands of records carry no padding.
    QString snapshot;
    QString favicon;
    QString downloadExtra;
    QString meta;
    QString audioTrackLanguage;
    QString duration;
    QString createtm; // "yyyy/MM/dd hh:mm"
    QString title;
    QString downloadUrl;
    QString sourceUrl;
    QString redirectUrl;
    QString format;
    QString relativepath;
    QString standbyUrls;
    QString path;
    QString playlist_head;
    long long filesize = 0;
    long long downloadedSize = 0;
    long long downloadedTotalSize = 0;
    int quality = 0;
    int spec_quality = 0;
    int has_cc = 0;
    int show_snapshot = 1;
    int is_batch = 0;
    int fileId = -1;
    int medialocation = 0;
    int state = FILE_STATE_NEW;
    int locationId = -1; // every creator sets it
    int progressState = 0;
    int threadBits = 0;
    int convertProgress = -1;
    int downloadCallbackId = -1;
    int parseCallbackId = -1;
    int downloadSpeed = 0;
    int loginRetry = -1;
    int httpCode = 200;

    // Positions the list views keep on the record: the 1-based row of the downloading list, and the rows of the
    // downloaded tabs (the video and image tabs share the video pair).
    int listIndex = 0;
    int allIndex = 0;
    int allSearchIndex = 0;
    int musicIndex = 0;
    int musicSearchIndex = 0;
    int videoIndex = 0;
    int videoSearchIndex = 0;

    bool httpLive = false;
    bool autoRetryParsed = false;
    bool countOnInsert = true;

private:
    struct ThreadProgress {
        int active[kMaxThreads] = {};
        long long blockSize[kMaxThreads] = {};
        long long downloadedSize[kMaxThreads] = {};
    };
    // Only records of running downloads need it; the library holds many thousands of records, so it is made on
    // the first report of a download thread.
    std::unique_ptr<ThreadProgress> m_threads;
};

using LibraryItemPtr = QSharedPointer<LibraryItem>;

Q_DECLARE_METATYPE(LibraryItemPtr)
