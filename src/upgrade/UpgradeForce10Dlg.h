#pragma once

// The forced-update dialog: the notes of an update that must be installed. This version only holds and shows the texts;
// the update dialogs replace it.

#include <QDialog>
#include <QString>

class QLabel;

class UpgradeForce10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeForce10Dlg)

public:
    explicit UpgradeForce10Dlg(QWidget *parent = nullptr);

    // The forced dialog shows no version.
    void setVersion(const QString &version);
    void setRemark(const QString &remark);

private:
    QLabel *m_remark;
};
