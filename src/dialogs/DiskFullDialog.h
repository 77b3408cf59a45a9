#pragma once

// The warning, just before a download or save starts, that the download folder's volume is nearly full. "OK"
// means the user wants to change the download path (the caller opens the settings and drops the action); "No"
// and the close button let the action go on. "Don't show this again" switches the warning off at once, for good.
// m_bOpened is true while a warning exists and is unanswered.

#include "dialogs/TipDialog.h"

#include <functional>

class QCheckBox;
class QPushButton;

class DiskFullDialog : public TipDialog
{
    Q_OBJECT

public:
    explicit DiskFullDialog(QWidget *parent = nullptr);
    ~DiskFullDialog() override;

    static bool m_bOpened;

    // The guard every download and save button runs first: true when the action may go on (enough space, a
    // warning already up, warnings switched off, or the user answered "No"); false when the user chose to change
    // the download path, and the caller then opens the settings and drops the action.
    static bool allowDownload();
    // The same warning after a download or its filing failed because the disk is full: shown unless one is up or
    // warnings are switched off; "OK" opens the settings to change the download path.
    static void warnFull();
    // Whether the volume of `folder` has room for downloads (the replaceable test below, else the real check).
    static bool hasFreeSpace(const QString &folder);
    // Replaces the free-space test of the download folder (tests); an empty function restores the real one.
    static void setFreeSpaceTest(const std::function<bool(const QString &folder)> &test);

public slots:
    void onNeverShowThisBtnToggled(bool bFlag);
    void onOkBtnClicked();
    void onCloseClicked();

private:
    bool m_bNeverShow = false;
    QCheckBox *m_neverShowThisBtn;
    QPushButton *m_okBtn;
    QPushButton *m_noBtn;
};
