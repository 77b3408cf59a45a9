#pragma once

// The notices of an available update that the main window shows: the optional one (version, release notes, "Not
// Now" and "Update", which opens the package download window) and the forced one (release notes and "Update",
// which runs the forced package download; it cannot be closed or escaped, and its cross asks whether to quit).

#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;
class StdLabel;

class Upgrade10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Upgrade10Dlg)

public:
    explicit Upgrade10Dlg(QWidget *parent = nullptr);

    void setVersion(const QString &version);
    void setRemark(const QString &remark);

public slots:
    void onUpdateClicked();
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QTextBrowser *m_versionText;
    QTextBrowser *m_releaseNotesText;
    UpgradeWindowDrag m_drag;
};
