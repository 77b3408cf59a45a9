#include "upgrade/UpgradeProgress10Dlg.h"

#include <QLabel>
#include <QVBoxLayout>

UpgradeProgress10Dlg *UpgradeProgress10Dlg::s_instance = nullptr;

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UpgradeProgress10Dlg"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Downloading the update"), this));
    s_instance = this;
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

UpgradeProgress10Dlg *UpgradeProgress10Dlg::Instance()
{
    return s_instance;
}

void UpgradeProgress10Dlg::goToFront()
{
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
