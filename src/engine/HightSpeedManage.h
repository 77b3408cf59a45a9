#pragma once

// The user's speed-up switch and the media downloads that are running, kept in step: while the switch is on,
// every running media download is in the engine's high-speed mode; when the user turns it off, all leave it.
// The switch is off at start and not stored; it works for every download and every user.
//
// Threads: insertDownloadId runs on the threads that start or resume downloads, eraseDownloadId on engine
// callback threads, the rest on the GUI thread. The set lock guards the set only; the engine is never called
// with it held, so an engine that waited for a callback thread inside setHightSpeedDownload could not deadlock.

#include <QMap>
#include <QObject>

#include <atomic>
#include <mutex>

class HightSpeedManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HightSpeedManage)

public:
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static HightSpeedManage *Instance();
    static void createInstance();
    static void destroyInstance();

    // The speed-up switch; read by the download hub when it starts a download and by the downloading rows.
    bool isHighSpeed() const { return m_bHighSpeed.load(); }

    // Flips the switch and applies it to every running download, then reports the mode.
    void highSpeedUp();
    // Puts every download of the set into high-speed mode or takes it out.
    void setHightSpeedDownload(bool on);
    void insertDownloadId(int callId);
    void eraseDownloadId(int callId);

    bool containsDownloadId(int callId) const;

signals:
    // The mode after the user changed it, for the speed-up switches that show it.
    void sHighSpeedMode(bool on);

private slots:
    void onDownloading(int callbackId,
        int threadbits,
        int threadIdx,
        qint64 totoalSize,
        qint64 threadBlocksize,
        qint64 downloadedSize,
        int downloadSpeed);

private:
    HightSpeedManage();

    mutable std::mutex m_setLock;
    // Running media downloads; the mark is true once a progress report has applied high-speed mode.
    QMap<int, bool> m_downloads;
    std::atomic<bool> m_bHighSpeed{false};
};
