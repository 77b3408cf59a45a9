#pragma once

// The "Check for Updates" window the menus run with exec(). With closeOnly 0 it starts a check, fills its bar by
// ten points a second and hands over to the answer: "You're up to date!", the failure dialog, or (when an update is
// found) it closes so that the main window can show the notice. With any other closeOnly it starts nothing and
// closes itself after 300 ms (the menus' acknowledgement while a package download runs).

#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>
#include <QTimer>

class QProgressBar;
class QPushButton;

class UpgradeChecking final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeChecking)

public:
    explicit UpgradeChecking(int closeOnly, QWidget *parent = nullptr);

    // "Check for Updates" from a menu: while a package downloads, its window comes to the front and this window
    // only acknowledges the click; while the failure dialog is open nothing happens; otherwise a check runs over
    // `parent`.
    static void checkForUpdates(QWidget *parent);

    int flag() const { return m_bCloseOnly ? 1 : 0; }
    int progress() const;

public slots:
    void onCloseClicked();
    void onCloseUpgradeCheck();
    void onNotNeedUpgrade(bool unsupportOs, const QString &onlineVersion);
    void onUpgrade404(int retCode);
    void onTimeout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Answers come once: the window stops listening when it hands over.
    void stopListening();

    QProgressBar *m_progressBar;
    QPushButton *m_closeBtn;
    QPushButton *m_cancelBtn;
    int m_ticks = 0;
    QTimer m_timer;
    bool m_bCloseOnly;
    UpgradeWindowDrag m_drag;
};
