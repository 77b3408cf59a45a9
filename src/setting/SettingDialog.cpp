#include "setting/SettingDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

SettingDialog::SettingDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SettingDialog"));
    setWindowTitle(tr("Settings"));
    resize(720, 520);
    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/setting/setting.png")));
    head->addWidget(icon);
    head->addWidget(new QLabel(tr("Settings"), this));
    head->addStretch(1);
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("setting_close"));
    close->setStyleSheet(QStringLiteral("QPushButton { border: 0; image: url(:/image/setting/close.png); }"));
    close->setFixedSize(16, 16);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    head->addWidget(close);
    layout->addLayout(head);
    layout->addStretch(1);
}

void SettingDialog::toGeneralPage()
{
    m_page = GeneralPage;
}
