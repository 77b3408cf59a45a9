/*
 * Builds the change-default-password dialog: a picture from the resources above a centred title
 * label, both in one vertical layout owned by the dialog.
 */
#include "account/ChangeDefaultPasswordWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangeDefaultPasswordWindow"));
    setWindowTitle(tr("Change default password"));
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/change_default_pwd_img@2x.png")));
    layout->addWidget(picture);
    auto *label = new QLabel(tr("Change default password"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
