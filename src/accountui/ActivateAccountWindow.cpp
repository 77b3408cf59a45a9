/*
 * Fills the shared set-password form with activation texts. The base class builds the widgets
 * around the given image, and this class only sets their texts and the success message.
 */
#include "accountui/ActivateAccountWindow.h"

#include "widgets/StdLineedit.h"

#include <QLabel>
#include <QPushButton>

ActivateAccountWindow::ActivateAccountWindow(QWidget *parent)
    : SetPasswordWindow(parent, false, "activate_window_img@2x.png")
{
    setObjectName(QStringLiteral("ActivateAccountWindow"));
    // A virtual call from the base constructor would not reach this override, so the texts are set
    // here.
    retranslate();
}

void ActivateAccountWindow::retranslate()
{
    setWindowTitle(tr("Activate Your Account"));
    m_title->setText(tr("Activate Your Account"));
    m_intro->setText(tr("To activate your account, please set a password for your registered email."));
    m_emailCaption->setText(tr("Email"));
    m_emailEdit->setPlaceholderText(tr("Email"));
    m_pwdCaption->setText(tr("Password"));
    m_pwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_submitBtn->setText(tr("Next"));
}

QString ActivateAccountWindow::successText() const
{
    return tr("Set successfully.");
}
