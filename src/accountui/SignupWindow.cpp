#include "accountui/SignupWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

SignupWindow::SignupWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SignupWindow"));
    setWindowTitle(tr("Sign up"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Sign up"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // A plain button as well as the frame's: without a window manager there is no frame to close it by.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("closeButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
