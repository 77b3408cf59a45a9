#pragma once

// Acts on the keyed messages the application's own web pages send (CefBridge::webJsNotify). The browser layer
// passes on only messages from views showing a trusted origin; this class still treats every value as outside
// input: links are opened or loaded only when they are http(s) (mail-to: mailto only), a language must be one the
// program ships, and every value put into a page script is JSON-encoded.
//
// Two handlers see every message, the middle area's first and the main window's second. MainMidWidget owns one
// dispatcher and calls midAreaMessage from its onWebJsNotify; MainWindow calls mainWindowMessage from its own. The
// middle area offers what the messages act on through MidArea; engine calls, dialogs and the desktop go through
// Services, which tests replace. GUI thread only.

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class OpenFrameWebview;
class QWidget;

class PageMessageDispatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageMessageDispatcher)

public:
    // What the middle area offers the messages.
    class MidArea
    {
    public:
        virtual ~MidArea() = default;
        // Parent of the dialogs and guides the messages open.
        virtual QWidget *pageMessageParent() = 0;
        virtual void switchToPage(int pageId, bool insertQueue) = 0;
        // Creates the extra web page if needed, gives it the page code and navigates it to the URL.
        virtual void goMidToPage(const QString &url, int customPageId) = 0;
        // Loads the URL in the site browser, in a new tab or the current one.
        virtual void siteBrowserLoadUrl(const QString &url, bool newTab) = 0;
        virtual bool isSitesPageVisible() const = 0;
        virtual void parseShowFullScreen(bool fullScreen) = 0;
        // The page id of the site browser's floating parse panel (-1: none).
        virtual int currentParseFloatPageId() const = 0;
        // The framed web window opened last, if it still exists.
        virtual OpenFrameWebview *openFrameWindow() const = 0;
        virtual void openFrame(const QString &url, bool backgroundTrans) = 0;
        virtual QString pendingSearchText() const = 0;
        // The middle area's keyword search (page 2, recorded, script to the search page).
        virtual void searchKeyword(const QString &text) = 0;
        virtual void openHelpCenter() = 0;
    };

    // Engine calls, modal dialogs and the desktop. The defaults call the real ones.
    class Services
    {
    public:
        virtual ~Services() = default;
        virtual void parseUtubedlUrl(const QString &url, int page, int downloadIndex);
        virtual void download(const QJsonObject &request);
        virtual void batchDownload(const QJsonObject &request);
        virtual void checkUpdate();
        // Empty when the user cancelled.
        virtual QString getSaveFileName(
            QWidget *parent, const QString &caption, const QString &proposedName, const QString &filter);
        virtual QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &start);
        virtual void downloadFile(const QString &url, const QString &path);
        virtual void openUrl(const QUrl &url);
        virtual QString userCountry() const;
    };

    // `mid` must outlive the dispatcher (the middle area owns it); without one (the main window's dispatcher) only
    // mainWindowMessage acts. Null services means the real ones.
    explicit PageMessageDispatcher(MidArea *mid, Services *services = nullptr, QObject *parent = nullptr);
    ~PageMessageDispatcher() override;

    // The middle area's keys. Returns false for a key it does not know, and always without a middle area.
    bool midAreaMessage(const QString &key, const QJsonValue &value);
    // The main window's keys; `window` centres the dialogs. Returns false for a key it does not know.
    bool mainWindowMessage(const QString &key, const QJsonValue &value, QWidget *window);

    // The row index the last "download-index" gave (-1 before any); sent with every later "detail-url".
    int downloadIndex() const { return m_downloadIndex; }

    // The mail link opened for a page's "mail-to" link: mailto only. Everything after the link's first "body="
    // parameter is the page's text; it is kept, followed by the product, system and country lines, and the whole
    // body is percent-encoded once as the link's last parameter. Empty for a link that is not mailto.
    static QString mailToLink(const QString &link, const QString &country);
    // The product line of a mail body: application name, platform name and version (with the parse engine's
    // runtime version when known).
    static QString productText();
    // True for an http or https URL with a host.
    static bool isWebUrl(const QString &url);

signals:
    // A page asked for a search: the title bar's search box shows the text.
    void searchTextUpdate(const QString &text);
    // The reset-password window was left through its return-to-login button.
    void sOpenLoginDialog(const QString &email);

private:
    void chooseLocation(bool makeSaveLocation);
    void saveInfo(const QString &url);
    void multiLanguage(const QString &language);
    void showDownloadGuide();
    void showResetPassword(QWidget *window);
    // The link of a navigation message: empty stays empty (the page switch still happens), a link that is not
    // http(s) is refused (false).
    static bool acceptNavigationLink(const QString &key, const QString &link);

    MidArea *m_mid;
    std::unique_ptr<Services> m_ownServices;
    Services *m_services;
    int m_downloadIndex = -1;
};
