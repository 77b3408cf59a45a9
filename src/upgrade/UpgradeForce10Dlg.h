#pragma once

// The notice of a mandatory update: release notes and "Update". It ignores every close request and every key; its
// cross asks whether to quit the application instead (quitting is always possible).

#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>

class QTextBrowser;

class UpgradeForce10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeForce10Dlg)

public:
    explicit UpgradeForce10Dlg(QWidget *parent = nullptr);

    // The forced notice shows no version.
    void setVersion(const QString &version);
    void setRemark(const QString &remark);

    // The exit question of the forced update windows: true when the user chose to quit ("YES" or the question's
    // own close button), after which the application has been told to quit.
    static bool askExit(QWidget *parent);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTextBrowser *m_releaseNotesText;
    bool m_bExiting = false;
    UpgradeWindowDrag m_drag;
};
