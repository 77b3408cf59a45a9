#pragma once

// Lets any widget ask for a navigation (a page, a URL, a dialog) without knowing the main window or its middle
// area: each method emits one signal with its arguments, and those windows listen. No state; GUI thread only.

#include <QObject>
#include <QString>

class Pages : public QObject
{
    Q_OBJECT

public:
    // Created on first use, never destroyed.
    static Pages *Instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    void browseFirstPage();
    void openFrameUrl(QString url);
    void openFullWebviewUrl(QString url);
    void gotoHome();
    void gotoDownloaded();
    void gotoHelp();
    void openAboutDialog();
    void openSettingDialog();
    // The settings on their one-click download page (the search page's one-click tip).
    void openDownloadSettings();
    void searchPlaylistUrl(QString url);
    void browseUrl(QString url, bool bnew);

signals:
    void sBrowseFirstPage();
    void sOpenFrameUrl(const QString &url);
    void sOpenFullWebviewUrl(const QString &url);
    void sGotoHome();
    void sGotoDownloaded();
    void sGotoHelp();
    void sOpenAboutDialog();
    void sShowSettingPage();
    void sShowDownloadSettingPage();
    void sSearchPlaylistUrl(const QString &url);
    void sBrowseUrl(QString url, bool bnew);

private:
    Pages();
};
