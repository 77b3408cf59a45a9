#pragma once

// Every request the download hub makes of the engine for an item: reading a DownloadRequestJson into a new or
// parsed item, creating items and their rows, starting, resuming, pausing, parsing again and cancelling them, and
// images fetched without an item.
// Lives on the GUI thread; downloadItem and insertLibraryWithSnapshot also run on the batch thread, and their
// signals are then emitted there.

#include "data/LibraryItem.h"

#include <QJsonObject>
#include <QObject>
#include <QPoint>

#include <functional>

class DownloadArchive;
class DownloadItems;
class DownloadRecords;
class LibraryRowWriter;
struct BatchFlags;

class DownloadRequests final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadRequests)

public:
    DownloadRequests(DownloadItems &items,
        LibraryRowWriter &writer,
        DownloadArchive &archive,
        DownloadRecords &records,
        const BatchFlags &flags);

    // One DownloadRequestJson; answerFlag marks the engine's parse answer handed on by the main window.
    void download(const QJsonObject &request, bool answerFlag);
    // Starts, resumes or re-parses one item.
    void downloadItem(const LibraryItemPtr &item);
    // Creates an unfinished item and queues its row; `counted` true clears the item's counted-on-insert mark.
    LibraryItemPtr insertLibraryWithSnapshot(const QString &snapshot,
        const QString &favicon,
        int quality,
        int has_cc,
        int hideSnapshot,
        const QString &title,
        qint64 filesize,
        const QString &duration,
        const QString &downloadUrl,
        const QString &sourceUrl,
        const QString &ext,
        const QString &saveLocation,
        FILE_TYPE kind,
        int is_batch,
        const QString &meta,
        bool counted,
        const QString &playlistHead);
    // The placeholder item of a list link while the playlist loader reads the list.
    LibraryItemPtr virtualDownload(const QString &url, bool showBall, QPoint point);
    // Fetches an image into folder under a free name, without a library item. Returns the target path.
    static QString downloadImage(const QString &folder, const QString &name, const QString &ext, const QString &link);

    void downloadBeforeParse(const LibraryItemPtr &item);
    void reparse(const LibraryItemPtr &item);
    void pause(const LibraryItemPtr &item);
    // Cancels the item's engine call; the item leaves the hub's memory.
    void cancel(const LibraryItemPtr &item);
    // Asks, at most once a day, to warn about a very large number of downloads.
    void bulkDownloadWarning();
    // Starts reading the list of a list placeholder item; the playlist loader installs it (it sits above the hub).
    static void setPlaylistLoaderHook(std::function<void(const LibraryItemPtr &)> hook);

signals:
    void itemInserted(LibraryItemPtr item);
    void itemUpdated(LibraryItemPtr item);
    void ballShown(QPoint point);
    void largeDownloadTip(bool visible);

private:
    void startSubtitles(int fileId, const QString &title, const QString &subtitleUrl, int kind, bool isM3u8);
    void showBallOnce();

    static std::function<void(const LibraryItemPtr &)> s_playlistLoaderHook;

    DownloadItems &m_items;
    LibraryRowWriter &m_writer;
    DownloadArchive &m_archive;
    DownloadRecords &m_records;
    const BatchFlags &m_flags;
    // One flying ball per 5 s however many requests arrive (GUI thread only).
    bool m_ballShown = false;
};
