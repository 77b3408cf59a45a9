/*
 * Builds the change-password dialog as a single centred title label in a vertical layout, with no
 * picture.
 */
#include "account/ChangePasswordWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangePasswordWindow"));
    setWindowTitle(tr("Change password"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Change password"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
