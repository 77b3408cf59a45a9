#pragma once

// The question asked when the user closes the main window: keep running in the system tray or quit, with "Don't
// show this again". It preselects the stored choice; OK stores a changed choice and the wish not to be asked
// again, then accepts. On a desktop without a tray the tray choice is disabled (its tool tip says why), closing is
// preselected and the stored choice is left as it is; the close button rejects and stores nothing. The caller reads
// m_bTray after Accepted.

#include "dialogs/TipDialog.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

class CloseTipDialog : public TipDialog
{
    Q_OBJECT

public:
    explicit CloseTipDialog(QWidget *parent = nullptr);

    // True: minimise to the tray; false: close the application.
    bool m_bTray = false;

public slots:
    void onTrayToggled(bool bFlag);
    void onExitToggled(bool bFlag);
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();

private:
    bool m_bNeverShow = false;
    bool m_trayAvailable = true;
    QButtonGroup *m_group;
    QCheckBox *m_trayCheckBtn;
    QCheckBox *m_exitCheckBtn;
    QCheckBox *m_neverShowThisBtn;
    QPushButton *m_okBtn;
};
