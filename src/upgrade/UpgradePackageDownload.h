#pragma once

// One download of the update package through the media engine, and its check before anything opens it: the
// package comes only from an allowed address (https, or http to loopback; the engine holds every redirect hop to
// the same rule and never goes from https to http), and it counts as complete only when the received file has the
// manifest's size and SHA-256 digest, each when the manifest gives it. A package that fails the check is deleted.
// The digest is computed off the GUI thread.
//
// GUI thread; the engine's signals reach the slots queued. Destroying it cancels the download.

#include "common/PoolTasks.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class UpgradePackageDownload final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradePackageDownload)

public:
    explicit UpgradePackageDownload(QObject *parent = nullptr);
    ~UpgradePackageDownload() override;

    // The package's address: the fixed package host followed by the URL table's package path.
    static QString packageUrl();
    // The local file: the downloading folder and "<application file name>_amd64.deb".
    static QString packagePath();

    // Deletes the local file and starts a new download (a new call id), for the digest and size given. With
    // `digestGiven` (the manifest holds "sha256") a digest that is empty, being no well-formed one, refuses the
    // package; without it, no digest is asked for.
    void start(const QByteArray &sha256, qint64 size, bool digestGiven);
    // Resumes the same download after a failure (the same call id); a package that failed its check starts anew.
    void resume();
    void cancel();
    int callbackId() const { return m_callbackId; }

signals:
    // Percent of the whole package, 0 to 100.
    void sProgress(int percent);
    void sFailed();
    // The package is complete and checked.
    void sReady(const QString &path);

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onDownloading(int callbackId,
        int threadbits,
        int threadIdx,
        qint64 totoalSize,
        qint64 threadBlocksize,
        qint64 downloadedSize,
        int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    void failLater();
    void verify();

    int m_callbackId = -1;
    int m_generation = 0; // tells a finished check whether its download is still the current one
    QByteArray m_sha256;
    bool m_digestGiven = false;
    qint64 m_size = -1;
    bool m_bRestartOnResume = false;
    PoolTasks m_tasks;
};
