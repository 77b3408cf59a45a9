#pragma once

// The window that asks to replace an account's default password. Run modally with exec(); the caller reads its result
// fields afterwards. This version only says which window it is; the account windows' own work replaces it.

#include <QDialog>
#include <QString>

class ChangeDefaultPasswordWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangeDefaultPasswordWindow)

public:
    explicit ChangeDefaultPasswordWindow(QWidget *parent = nullptr);
};
