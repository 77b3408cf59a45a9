#include "upgrade/UpgradeForce10Dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_remark(new QLabel(this))
{
    setObjectName(QStringLiteral("UpgradeForce10Dlg"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("An update must be installed"), this));
    m_remark->setTextFormat(Qt::PlainText);
    layout->addWidget(m_remark);
    // A plain button as well as the frame's: without a window manager there is no frame to close it by.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("closeButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void UpgradeForce10Dlg::setVersion(const QString &version)
{
    Q_UNUSED(version)
}

void UpgradeForce10Dlg::setRemark(const QString &remark)
{
    m_remark->setText(remark);
}
