/*
 * Fills the shared set-password form with the texts for replacing a default password. On dismissal
 * it also clears the stored default-password notice before the base rejects.
 */
#include "accountui/ChangeDefaultPasswordWindow.h"

#include "data/Config.h"
#include "widgets/StdLineedit.h"

#include <QLabel>
#include <QPushButton>

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget *parent)
    : SetPasswordWindow(parent, true, "change_default_pwd_img@2x.png")
{
    setObjectName(QStringLiteral("ChangeDefaultPasswordWindow"));
    // retranslate does not touch the window title, so this untranslated title stays in every
    // language.
    setWindowTitle(QStringLiteral("Change Default Password"));
    // Called here because a virtual call from the base constructor would not reach this override.
    retranslate();
}

void ChangeDefaultPasswordWindow::reject()
{
    // Dismissing the window also dismisses the pending notice (a success has cleared it already).
    Config::Instance()->setRegisterPwdNotice(QString());
    SetPasswordWindow::reject();
}

void ChangeDefaultPasswordWindow::retranslate()
{
    m_title->setText(tr("You are currently logged in with the default password."));
    m_intro->setText(tr("Please change it to keep your account safe."));
    m_pwdCaption->setText(tr("New Password"));
    m_pwd2Caption->setText(tr("Confirm New Password"));
    m_pwdEdit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_pwd2Edit->setPlaceholderText(tr("Password must be 6-18 characters"));
    m_submitBtn->setText(tr("Submit"));
}

QString ChangeDefaultPasswordWindow::successText() const
{
    return tr("Changed successfully.");
}
