#pragma once

// Batch downloads: the batch thread creates one item per entry of a queued request at once, then sends one parse
// request per item, paced; the downloading list and the close sequence pause, stop and end it through the hub's
// BatchFlags. The thread is made with the first request and runs the batch loop as a queued call.

#include "common/OwnedThread.h"
#include "data/LibraryItem.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class DownloadItems;
class DownloadRecords;
class DownloadRequests;
struct BatchFlags;

class BatchDownloads final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BatchDownloads)

public:
    BatchDownloads(DownloadItems &items, DownloadRequests &requests, DownloadRecords &records, BatchFlags &flags);
    // Ends a running loop at its next check and joins the batch thread.
    ~BatchDownloads() override;

    void batchDownload(const QJsonObject &request, bool showBall);
    void setBatchDownloadState(bool stop);
    // No batch request is queued or being worked on.
    bool isBatchIdle();
    // The gap between two parse requests of a batch (100 ms; tests may shorten it).
    void setBatchInterval(int ms) { m_batchIntervalMs = ms; }
    // Wakes a paused or pacing loop, which then checks its flags.
    void cleanAllUnlock();

    int getPrepareItemSize();
    int getBatchinfoQueueSize();
    // Drops the items made but not yet sent for parsing, with their queued rows.
    void cleanDownloadingCache();
    void cleanBatchQueue();

    // The batch loop: runs on the batch thread until the queued requests are done or the batch stops.
    void threadCallbackFunc();

signals:
    void itemInserted(LibraryItemPtr item);
    void newItemCount(int count);
    void ballShown(QPoint point);

private:
    // One batch request: creates its items, then sends their parse requests; false when the loop must end.
    bool runBatchRequest(const QJsonObject &request);
    // Ends a batch: the queued rows of its items are dropped, and with `removeRows` its unfinished rows marked
    // removed; the items leave the hub's memory.
    void abandonBatch(const QList<LibraryItemPtr> &items, bool removeRows);
    // Waits while the batch is paused; false when the hub stops running or the batch is stopped meanwhile.
    bool waitWhilePaused();
    // The gap after a parse request; stop, quit and the end of a pause cut it short.
    void pace();

    DownloadItems &m_items;
    DownloadRequests &m_requests;
    DownloadRecords &m_records;
    BatchFlags &m_flags;

    QMutex m_batchQueueMutex;
    QList<QJsonObject> m_batchQueue;
    // The batch loop runs or is due to run; under m_batchQueueMutex, so a request queued while the loop ends is
    // never left waiting.
    bool m_batchLoopActive = false;
    QMutex m_prepareMutex;
    QList<LibraryItemPtr> m_prepareList;
    QMutex m_pauseMutex;
    QWaitCondition m_pauseCondition;
    // Made with the first batch request; the receiver lives on it and runs the queued loops.
    OwnedThread m_batchThread;
    std::unique_ptr<QObject> m_batchReceiver;
    // Set when the batch part goes: a running batch loop leaves at its next check.
    std::atomic<bool> m_batchEnding{false};
    std::atomic<int> m_batchIntervalMs{100};
};
