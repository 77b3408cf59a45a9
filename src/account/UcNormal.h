#pragma once

// The user-centre popup under the title bar's account button: the user's name and e-mail, Change Password and
// Log out. It closes itself when the focus leaves it. This version shows the name and e-mail and offers Change
// Password; the account windows' own work replaces it.

#include <QWidget>

class UcNormal final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UcNormal)

public:
    explicit UcNormal(QWidget *parent = nullptr);

signals:
    void sChangePwd();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
