#pragma once

// The answer of a failed check: "Update check failed", the link to the manual download page, and OK. While it
// exists the update windows count as busy, so no other check starts.

#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>

class QPushButton;
class StdLabel;

class UpgradeFailed10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeFailed10Dlg)

public:
    explicit UpgradeFailed10Dlg(QWidget *parent = nullptr);
    ~UpgradeFailed10Dlg() override;

public slots:
    void onCloseClicked();
    // Leaves the dialog open.
    void onClickHereDownloadClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    StdLabel *m_okBtnLabel;
    QPushButton *m_clickHereDownloadBtn;
    QPushButton *m_closeBtn;
    UpgradeWindowDrag m_drag;
};
