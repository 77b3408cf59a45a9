#pragma once

// The update checker, one process-wide object: downloads this edition's update manifest through the media engine,
// decides whether a newer version exists for this system and announces the outcome; it also drives the small check
// dialog of checks started from the application's pages, and keeps the busy flag of the update windows.
//
// Where the manifest may come from: the web application's origin and the URL table's manifest path, refused unless
// it is https (plain http only to a loopback host), so a default build, whose pages ship with the program, asks no
// one and a manual check answers "Update check failed". Every check ends in exactly one outcome signal; a failed
// check started from the pages also shows the failure dialog.
//
// GUI thread only; the engine's download signals reach the slots queued.

#include "upgrade/CheckUpdateDlg.h"
#include "upgrade/UpgradeManifestJson.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

class Upgrade final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Upgrade)

public:
    static Upgrade *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Starts a check; `manual` shows its progress and answer in the check dialog.
    void checkUpdate(bool manual);
    // Reads and evaluates the downloaded manifest.
    void fetchUpgradeFile();
    // True when the last manifest's version is later than `version`.
    bool isNeedUpdate(const QString &version) const;
    // True when this system satisfies the last manifest's lowest system version (always on Linux, whose system
    // version is empty).
    bool isNeedUpdateByOs() const;

    QString getVersion() const;
    QString getUpdateDatetime() const;
    QString getUpdateVersion() const { return m_manifest.version; }
    QString getUpdateRemark() const { return m_manifest.remark; }
    QString getUpdatetime() const { return m_manifest.date; }
    // The last manifest read, with its package digest and size.
    const UpgradeManifestJson &manifest() const { return m_manifest; }

    // The manifest's address, and the local copy.
    static QString manifestUrl();
    static QString manifestPath();

    // Suspends (true) or resumes (false) the evaluation of a downloaded manifest. Each true is matched by one
    // false, so a second guide closing after the first does not resume it early.
    void setIsDisableUpdate(bool disable);
    bool isDisableUpdate() const { return m_disableCount > 0; }

    // The busy flag of the update windows: true while a package download window or an update-failure dialog
    // exists. Each window sets it when made and clears it when gone.
    static void setIsUpgrading(bool upgrading);
    static bool isUpgrading();

    // The manifest download's time limit (10000 ms) and the pause before the evaluation (1000 ms); tests shorten
    // them.
    void setTimings(int timeoutMs, int evaluateDelayMs);
    CheckUpdateDlg *checkUpdateDlg() const { return m_pCheckUpdateDlg; }
    // The failure dialog a failed check from the pages opened, while it is open.
    QDialog *failureDialog() const { return m_pFailedDlg; }
    // True while a check waits for its manifest.
    bool isChecking() const { return m_timer.isActive(); }

    bool m_bForceUpdate = false;
    // The parent of the check and failure dialogs: every main window stores itself here when it is built. The
    // windows are held guarded, so a window that has gone is never used; the last one built that still lives is.
    void setParentWidget(QWidget *widget);
    QWidget *parentWidget() const;

signals:
    void sCloseUpgradeCheck();
    void sNeedUpgrade();
    void sNotNeedUpgrade(bool unsupportOs, QString onlineVersion);
    void sUpgrade404(int retCode);

public slots:
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onDownloadDone(int callbackId, int threadIdx);
    void onCancelChekcUpdate();
    void onDownloading(int callbackId,
        int threadbits,
        int threadIdx,
        qint64 totoalSize,
        qint64 threadBlocksize,
        qint64 downloadedSize,
        int downloadSpeed);
    void onNetworkTimerout();

private:
    Upgrade();

    // Ends the running check as failed: one sUpgrade404, the time-out stopped, the download cancelled and the
    // check dialog closed.
    void failCheck();
    void closeCheckDialog();
    // Emits sUpgrade404 and, for a check started from the application's pages, shows the failure dialog the menus'
    // check window shows (shown, not run: nothing waits for it), unless an update window is open already.
    void reportFailure();

    QList<QPointer<QWidget>> m_parentWidgets; // oldest first
    QPointer<CheckUpdateDlg> m_pCheckUpdateDlg;
    QPointer<QDialog> m_pFailedDlg; // the failure dialog of the last page check, while it is open
    bool m_bManualCheck = false;
    bool m_bShowFailure = false; // the running check was started from the pages: its failure is shown
    int m_callbackId = -1;
    UpgradeManifestJson m_manifest;
    int m_disableCount = 0;
    int m_timeoutMs = 10000;
    int m_evaluateDelayMs = 1000;
    int m_checkGeneration = 0; // tells a delayed evaluation or refusal whether its check is still the current one
    QTimer m_timer;
};
