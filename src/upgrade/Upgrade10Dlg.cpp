#include "upgrade/Upgrade10Dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

Upgrade10Dlg::Upgrade10Dlg(QWidget *parent)
    : QDialog(parent)
    , m_version(new QLabel(this))
    , m_remark(new QLabel(this))
{
    setObjectName(QStringLiteral("Upgrade10Dlg"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("New version available"), this));
    m_version->setTextFormat(Qt::PlainText);
    m_remark->setTextFormat(Qt::PlainText);
    layout->addWidget(m_version);
    layout->addWidget(m_remark);
    // A plain button as well as the frame's: without a window manager there is no frame to close it by.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("closeButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void Upgrade10Dlg::setVersion(const QString &version)
{
    m_version->setText(version);
}

void Upgrade10Dlg::setRemark(const QString &remark)
{
    m_remark->setText(remark);
}
