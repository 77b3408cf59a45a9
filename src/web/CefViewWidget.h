#pragma once

// The one widget through which the program shows web content: the application's own pages and every tab of
// the site browser. It carries the page id the registry knows it by and the page code of what it shows, turns
// the browser's notifications into its own signals, passes the page's calls on the bridge object on as
// sWebCall, fetches the favicon, has the browser context report the page's cookies after each load, and hands
// downloads the page starts to DownloadManager.

#include "qcef/QCefView.h"

#include <QIcon>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class CefViewWidget : public QCefView
{
    Q_OBJECT

public:
    explicit CefViewWidget(QWidget *parent = nullptr);
    CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent);
    CefViewWidget(const QString &url, const QCefSetting *setting, int customPageId, QWidget *parent = nullptr);
    ~CefViewWidget() override;

    int getPageId() const { return m_pageId; }
    void setPageId(int pageId) { m_pageId = pageId; }
    int getCustomPageId() const { return m_customPageId; }
    void setCustomPageId(int customPageId) { m_customPageId = customPageId; }

    QString getUrl() const { return m_url; }
    QString getTitle() const { return m_title; }
    bool isLoadFinished() const { return m_loadFinished; }

    // Runs the script in the page's main frame; nothing waits for its result.
    void runJavaScript(const QString &script);

    // Keeps the view on the origin (scheme, host and port): where one of its pages moves the main frame elsewhere
    // (a link, a form, a script, a server redirect), the view stays and the desktop opens the address (http and
    // https only). The program's own loads are not held. Empty: the view goes wherever its pages go.
    void keepOnOrigin(const QString &origin) { m_homeOrigin = origin; }
    QString homeOrigin() const { return m_homeOrigin; }

signals:
    void sLoadStarted();
    // The main frame finished loading; false when the load failed.
    void sLoadFinished(bool ok);
    void sLoadProgress(int progress);
    void sUrlChanged(const QUrl &url);
    void sTitleChanged(const QString &title);
    void sIconChanged(const QIcon &icon);
    void sWindowCloseRequested();
    void sNewBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        const QRect &rect,
        const QCefSetting &settings);
    void sWebCall(const QString &data, int viewid, int pageid);
    void sContentsSizeChanged(const QSizeF &size);
    void sGetUrlCookiesComplete(const QString &url, const QString &Cookies);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void onNewBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        QRect &rect,
        QCefSetting &settings) override;
    bool onNewPopup(qint64 sourceFrameId,
        const QString &targetUrl,
        QString &targetFrameName,
        CefWindowOpenDisposition targetDisposition,
        QRect &rect,
        QCefSetting &settings,
        bool &disableJavascriptAccess) override;
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName) override;
    void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item) override;
    bool onRequestCloseFromWeb() override;
    bool onPageNavigation(const QUrl &url) override;

private:
    void connectNotifications();
    void onLoadStart(int browserId, qint64 frameId, bool isMainFrame, int transitionType);
    void onLoadEnd(int browserId, qint64 frameId, bool isMainFrame, int httpStatusCode);
    void onLoadError(int browserId,
        qint64 frameId,
        bool isMainFrame,
        int errorCode,
        const QString &errorMsg,
        const QString &failedUrl);
    void onAddressChanged(qint64 frameId, const QString &url);
    void onTitleChanged(const QString &title);
    void onFaviconURLChanged(const QStringList &urls);
    void onFaviconReply(QNetworkReply *reply);
    void onStatusMessage(const QString &message);
    void onConsoleMessage(const QString &message, int level);
    void onLoadingProgressChanged(double progress);
    void onInvokeMethod(int browserId, qint64 frameId, const QString &method, const QVariantList &arguments);

    int m_customPageId = -1;
    int m_pageId = -1;
    QString m_url;
    QString m_homeOrigin;
    QString m_title;
    bool m_loadFinished = false;
    bool m_loadFailed = false;
    bool m_faviconBusy = false;
    QNetworkAccessManager *m_network = nullptr;
};
