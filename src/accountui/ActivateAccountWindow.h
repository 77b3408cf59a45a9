#pragma once

// The set-password window of an account without a password. Run modally with exec(); the caller reads its result fields
// afterwards. This version only says which window it is; the account windows' own work replaces it.

#include <QDialog>
#include <QString>

class ActivateAccountWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivateAccountWindow)

public:
    explicit ActivateAccountWindow(QWidget *parent = nullptr);
};
