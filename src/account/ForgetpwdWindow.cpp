/*
 * Builds the forgot-password dialog: the back_to picture from the resources above a centred title
 * label, both in one vertical layout.
 */
#include "account/ForgetpwdWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ForgetpwdWindow"));
    setWindowTitle(tr("Forgot password"));
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/back_to@2x.png")));
    layout->addWidget(picture);
    auto *label = new QLabel(tr("Forgot password"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
