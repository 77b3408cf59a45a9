#pragma once

// The window of a running update-package download; at most one exists. This version is never opened, so
// Instance() stays null; the package download replaces it.

#include <QDialog>

class UpgradeProgress10Dlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeProgress10Dlg)

public:
    explicit UpgradeProgress10Dlg(QWidget *parent = nullptr);
    ~UpgradeProgress10Dlg() override;

    // The live window, or null.
    static UpgradeProgress10Dlg *Instance();
    // Shows, un-minimises and raises the window.
    void goToFront();

private:
    static UpgradeProgress10Dlg *s_instance;
};
