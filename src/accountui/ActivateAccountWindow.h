#pragma once

// Asks for a first password when the account has none yet: the registered e-mail (shown, not editable) and one
// password; "Next" sets it and logs in with it.

#include "accountui/SetPasswordWindow.h"

class ActivateAccountWindow final : public SetPasswordWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivateAccountWindow)

public:
    explicit ActivateAccountWindow(QWidget *parent = nullptr);

protected:
    void retranslate() override;
    QString successText() const override;
};
