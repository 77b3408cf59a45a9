#pragma once

// The answer of a check that found nothing newer: "You're up to date!" with the running version, and OK.

#include "upgrade/UpgradeWindowDrag.h"

#include <QDialog>

class QLabel;
class QPushButton;

class UpgradeLatestVersion final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeLatestVersion)

public:
    explicit UpgradeLatestVersion(QWidget *parent = nullptr);

    void setVersion(const QString &version);
    QString versionText() const;

public slots:
    void onCloseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_versionLabel;
    UpgradeWindowDrag m_drag;
};
