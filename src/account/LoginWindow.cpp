/*
 * Builds the login dialog as a single centred title label in a vertical layout.
 */
#include "account/LoginWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

LoginWindow::LoginWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginWindow"));
    setWindowTitle(tr("Log in"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Log in"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
