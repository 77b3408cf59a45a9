/*
 * Builds the sign-up dialog as a single centred title label in a vertical layout.
 */
#include "account/SignupWindow.h"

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
}
