#pragma once

// The change-password window. Run modally with exec(); the caller reads its result fields afterwards. This version only
// says which window it is; the account windows' own work replaces it.

#include <QDialog>
#include <QString>

class ChangePasswordWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordWindow)

public:
    explicit ChangePasswordWindow(QWidget *parent = nullptr);
};
