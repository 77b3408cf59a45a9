#include "upgrade/UpgradeChecking.h"

#include "dialogs/DialogRunner.h"
#include "upgrade/Upgrade.h"
#include "upgrade/UpgradeProgress10Dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

UpgradeChecking::UpgradeChecking(int flag, QWidget *parent)
    : QDialog(parent)
    , m_flag(flag)
{
    setObjectName(QStringLiteral("UpgradeChecking"));
    setWindowTitle(tr("Check for Updates"));
    setStyleSheet(QStringLiteral("QDialog#UpgradeChecking { border-image: url(:/image/upgrade_bg.png); }"));
    auto *layout = new QVBoxLayout(this);
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("upgrade_checking_close"));
    close->setFixedSize(14, 14);
    close->setStyleSheet(QStringLiteral("QPushButton { border: 0; image: url(:/image/upgrade_black_x.png); }"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->addWidget(new QLabel(tr("Checking for updates..."), this));
    if (flag == 0) {
        Upgrade::Instance()->checkUpdate(false);
    } else {
        QTimer::singleShot(300, this, &QDialog::accept);
    }
}

void UpgradeChecking::checkForUpdates(QWidget *parent)
{
    if (Upgrade::isUpgrading()) {
        UpgradeProgress10Dlg *progress = UpgradeProgress10Dlg::Instance();
        if (!progress) {
            return;
        }
        progress->goToFront();
        UpgradeChecking checking(1, nullptr);
        DialogRunner::exec(&checking);
        return;
    }
    UpgradeChecking checking(0, parent);
    DialogRunner::exec(&checking);
}
