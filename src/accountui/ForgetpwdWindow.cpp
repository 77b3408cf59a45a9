#include "accountui/ForgetpwdWindow.h"

#include <QDialogButtonBox>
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
    // A plain button as well as the frame's: without a window manager there is no frame to close it by.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("closeButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
