#pragma once

// Calls from the program into its own web pages. Each builds one call of a `window.` function of a page and sends
// it to the page's code through CefBridge::runJsEx (the app page of lowest page id carrying the code). Most calls
// go out only while their page has said it is ready and are dropped otherwise; searchKeyword and gaEvent are held
// in a one-place buffer until their page is ready. All members are static; GUI thread.

#include <QObject>
#include <QString>

class WebFunctions final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebFunctions)

public:
    // Ready flags, set from the pages' ready messages. The search and sites setters send what their buffer holds
    // when the flag is true.
    static void setSearchPageReady(bool ready);
    static void setHomePageReady(bool ready);
    static void setSitesPageReady(bool ready);
    static void setUserPageReady(bool ready);
    static bool isSearchPageReady() { return bSearchPageReady; }
    static bool isHomePageReady() { return bHomePageReady; }
    static bool isSitesPageReady() { return bSitesPageReady; }
    static bool userPageReady() { return bUserPageReady; }

    static void setDownloadDefaultQuality(int quality);
    static void setDownloadSubtitlesLanguage(QString language);
    static void setHideAdult(bool hide);
    static void setUserReload();
    // `json` is the user record, a JSON object; anything else is not sent.
    static void sitesPageSetUserInfo(QString json);

    static void showLoginDialog();
    static void logout();
    static void showAccountDialog();
    static void showAboutDialog();
    static void reloadAccountStatus();
    static void upgradePopupDialog(const QString &a, const QString &b);
    static void setDownloadLocation(const QString &path);
    static void setChangeLocation(const QString &path, int n);
    static void setAdultContent();
    static void setSaveLocation(const QString &path);
    static void searchKeyword(const QString &text);
    static void setTempImageLocation(const QString &path);
    // `args` is a JSON array of the event's arguments; anything else is not sent.
    static void gaEvent(const QString &args);
    static void setVersionCode();

private:
    WebFunctions() = default;

    static void send(int code, const QString &script);

    static bool bSearchPageReady;
    static bool bHomePageReady;
    static bool bSitesPageReady;
    static bool bUserPageReady;
    static QString sSearchJs;
    static QString sSitesJs;
};
