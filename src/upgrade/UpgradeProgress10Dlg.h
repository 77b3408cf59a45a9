#pragma once

// The window of an optional update's package download: progress, "Run in Background" (the window hides while the
// download goes on), "Retry" after a failure (a fresh download), "Cancel". At most one exists; it lives on by
// itself after the notice that opened it is gone, deletes itself when closed, and keeps the update windows busy
// while it exists. When the package is complete and checked it is handed to the desktop's installer, and the
// application quits for the installer only when that hand-off started; otherwise "Install" offers it again.

#include "upgrade/UpgradeDialogParts.h"
#include "upgrade/UpgradeWindowDrag.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

class StdLabel;
class UpgradePackageDownload;

class UpgradeProgress10Dlg final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeProgress10Dlg)

public:
    explicit UpgradeProgress10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    // The live window, or null.
    static UpgradeProgress10Dlg *Instance();
    // Clicks on the main button within this time after the window opened are ignored (2000 ms; tests shorten it).
    static void setClickGuardMs(int ms);

    void downloadInstall();
    // Hands the checked package to the installer; true when that started (the application is then quitting).
    bool openInstaller();
    // Shows the window again, on top, and out of the background.
    void goToFront();

    bool isReady() const { return m_bReady; }
    bool isFailed() const { return m_bFailed; }
    bool isInBackground() const { return m_bInBackground; }
    UpgradePackageDownload *download() const { return m_download; }

public slots:
    void onCloseClicked();
    void onClickHereDownloadClicked();
    void onRetryBtnClicked();
    void onTopMost();
    void onNoTopMost();
    void onTimerTopMostTimeOut();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onProgress(int percent);
    void onFailed();
    void onReady(const QString &path);

    static UpgradeProgress10Dlg *S_instance;

    UpgradeDialogParts::DownloadForm m_form;
    StdLabel *m_retryBtnLabel;
    StdLabel *m_cancelBtnLabel;
    UpgradePackageDownload *m_download;
    QString m_strPackagePath;
    bool m_bReady = false;
    bool m_bFailed = false;
    bool m_bActive = true;
    bool m_bTopMost = false;
    bool m_bInBackground = false;
    QTimer m_timer;
    QElapsedTimer m_opened;
    UpgradeWindowDrag m_drag;
};
