#pragma once

// Asks for a password of the user's own while the account still has its default one: the new password twice;
// "Submit" sets it and logs in with it. Closing the window dismisses the notice.

#include "accountui/SetPasswordWindow.h"

class ChangeDefaultPasswordWindow final : public SetPasswordWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangeDefaultPasswordWindow)

public:
    explicit ChangeDefaultPasswordWindow(QWidget *parent = nullptr);

public slots:
    void reject() override;

protected:
    void retranslate() override;
    QString successText() const override;
};
