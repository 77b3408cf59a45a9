#pragma once

// The optional-update dialog: the new version and its notes. This version only holds and shows the texts; the update
// dialogs replace it.

#include <QDialog>
#include <QString>

class QLabel;

class Upgrade10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Upgrade10Dlg)

public:
    explicit Upgrade10Dlg(QWidget *parent = nullptr);

    void setVersion(const QString &version);
    void setRemark(const QString &remark);

private:
    QLabel *m_version;
    QLabel *m_remark;
};
