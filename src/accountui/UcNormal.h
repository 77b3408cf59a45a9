#pragma once

// The user-centre popup under the title bar's account button: the user's name and e-mail, Change Password and
// Log out. The name and address are copied in when it is built; the title bar builds a new one for every click.
// It closes itself when the focus leaves it, after either action, and on Escape.

#include <QWidget>

class UcNormal final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UcNormal)

public:
    explicit UcNormal(QWidget *parent = nullptr);

signals:
    // Emitted once the popup has closed.
    void sChangePwd();

public slots:
    void onChangePwdClicked();
    void onLogoutClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
