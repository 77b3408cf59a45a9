#pragma once

// The package download of a mandatory update, run modally by the forced notice: progress, "Retry" after a failure
// (resumes the same download), and "Install" once the package is complete and checked (hands it to the installer
// again on every click). It cannot be closed or escaped; its cross asks whether to quit the application.

#include "upgrade/UpgradeDialogParts.h"
#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>

class StdLabel;
class UpgradePackageDownload;

class UpgradeProgressForce10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeProgressForce10Dlg)

public:
    explicit UpgradeProgressForce10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgressForce10Dlg() override;

    void downloadInstall();
    bool openInstaller();
    bool isReady() const { return m_bReady; }
    UpgradePackageDownload *download() const { return m_download; }

public slots:
    void onRetryBtnClicked();
    void onClickHereDownloadClicked();
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onFailed();
    void onReady(const QString &path);

    UpgradeDialogParts::DownloadForm m_form;
    StdLabel *m_retryBtnLabel;
    UpgradePackageDownload *m_download;
    QString m_strPackagePath;
    bool m_bReady = false;
    bool m_bExiting = false;
    UpgradeWindowDrag m_drag;
};
