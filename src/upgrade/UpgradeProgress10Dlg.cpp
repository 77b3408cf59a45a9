#include "upgrade/UpgradeProgress10Dlg.h"

#include <QDialogButtonBox>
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
    // A plain button as well as the frame's: without a window manager there is no frame to close it by.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("closeButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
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
