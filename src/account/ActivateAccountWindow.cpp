/*
 * Builds the set-password dialog: a picture from the resources above a centred title label, both
 * in one vertical layout owned by the dialog.
 */
#include "account/ActivateAccountWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ActivateAccountWindow::ActivateAccountWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ActivateAccountWindow"));
    setWindowTitle(tr("Set password"));
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/activate_window_img@2x.png")));
    layout->addWidget(picture);
    auto *label = new QLabel(tr("Set password"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
