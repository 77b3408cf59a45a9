#pragma once

// A widget that shows one web page: navigation, history, scripts, the page's calls on the bridge object, new
// windows, downloads and close requests. Subclasses override the hooks; everything else arrives as signals.
// Calls on the bridge object are passed on only while the page shows an origin the context trusts.

#include "qcef/QCefDownloadItem.h"
#include "qcef/QCefQuery.h"
#include "qcef/QCefSetting.h"
#include "qcef/QCefViewBackend.h"

#include <QMetaType>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSharedPointer>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QWindow;

// How a page wants a new browser opened.
enum CefWindowOpenDisposition {
    CefDispositionUnknown = 0,
    CefDispositionCurrentTab,
    CefDispositionSingletonTab,
    CefDispositionNewForegroundTab,
    CefDispositionNewBackgroundTab,
    CefDispositionNewPopup,
    CefDispositionNewWindow,
};
Q_DECLARE_METATYPE(CefWindowOpenDisposition)

class QCefView : public QWidget
{
    Q_OBJECT

public:
    using BackendFactory = std::function<QCefViewBackend *(QCefView *view)>;

    // Id of a page's main frame; scripts and reports about the main frame carry it.
    static const qint64 MainFrameID;

    QCefView(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr, Qt::WindowFlags f = {});
    explicit QCefView(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~QCefView() override;

    // Replaces the engine behind views created from now on (tests); an empty factory restores Qt WebEngine.
    static void setBackendFactory(const BackendFactory &factory);

    int browserId() const { return m_browserId; }

    bool navigateToUrl(const QString &url);
    bool browserCanGoBack();
    bool browserCanGoForward();
    void browserGoBack();
    void browserGoForward();
    bool browserIsLoading();
    void browserReload();
    void browserStopLoad();

    // Runs the code in the page; only the main frame can be addressed. The result is reported later through
    // reportJavascriptResult with `context`. False when the frame is not the main frame or the code is empty.
    bool executeJavascriptWithResult(qint64 frameId, const QString &code, const QString &url, const QString &context);
    bool executeJavascript(qint64 frameId, const QString &code, const QString &url);

    // The page's current address.
    QUrl currentUrl() const;
    // True while the page shows an origin the context trusts; the program sends its own scripts and user data
    // only to such pages.
    bool isShowingTrustedOrigin() const;
    // Publishes a program object to the page's script; pages reach it through a QWebChannel on
    // qt.webChannelTransport under `name`. The object must outlive the view or be a child of it.
    void addChannelObject(const QString &name, QObject *object);

    QCefViewBackend *backend() const { return m_backend; }

signals:
    void loadingStateChanged(int browserId, bool isLoading, bool canGoBack, bool canGoForward);
    void loadStart(int browserId, qint64 frameId, bool isMainFrame, int transitionType);
    void loadEnd(int browserId, qint64 frameId, bool isMainFrame, int httpStatusCode);
    void loadError(int browserId,
        qint64 frameId,
        bool isMainFrame,
        int errorCode,
        const QString &errorMsg,
        const QString &failedUrl);
    void draggableRegionChanged(const QRegion &draggableRegion, const QRegion &nonDraggableRegion);
    void addressChanged(qint64 frameId, const QString &url);
    void titleChanged(const QString &title);
    void faviconURLChanged(const QStringList &urls);
    void fullscreenModeChanged(bool fullscreen);
    void statusMessage(const QString &message);
    void consoleMessage(const QString &message, int level);
    void loadingProgressChanged(double progress);
    void cefUrlRequest(int browserId, qint64 frameId, const QString &url);
    void cefQueryRequest(int browserId, qint64 frameId, const QCefQuery &query);
    void invokeMethod(int browserId, qint64 frameId, const QString &method, const QVariantList &arguments);
    void reportJavascriptResult(int browserId, qint64 frameId, const QString &context, const QVariant &result);
    void nativeBrowserCreated(QWindow *window);

protected:
    // The page asked for a new browser (a link with a target, window.open). The default does nothing.
    virtual void onNewBrowser(qint64 sourceFrameId,
        const QString &url,
        const QString &name,
        CefWindowOpenDisposition targetDisposition,
        QRect &rect,
        QCefSetting &settings);
    // Asked first for every new window; true refuses it, false lets it go on to onNewBrowser. Default false.
    virtual bool onNewPopup(qint64 sourceFrameId,
        const QString &targetUrl,
        QString &targetFrameName,
        CefWindowOpenDisposition targetDisposition,
        QRect &rect,
        QCefSetting &settings,
        bool &disableJavascriptAccess);
    // A page offers a download; the receiver starts or cancels it before returning (unstarted ones are dropped).
    virtual void onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName);
    virtual void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item);
    // The page called window.close(); true means the program handles it (the page is not closed by the view).
    virtual bool onRequestCloseFromWeb();
    // The page moves its main frame itself (a link, a form, a script, a server redirect) to `url`: true lets it go,
    // false stops it. The view's own loads, history steps and reloads are not asked. Default true.
    virtual bool onPageNavigation(const QUrl &url);

    void resizeEvent(QResizeEvent *event) override;

private:
    void init(const QCefSetting *setting);
    void coverEdges();
    void onBackendLoadStarted();
    void onBackendLoadFinished(bool ok);
    void onBridgeCalled(const QUrl &pageUrl, const QString &method, const QVariantList &arguments);
    void onNewWindowRequested(const QUrl &url, QCefViewBackend::WindowKind kind);

    int m_browserId;
    QCefSetting m_setting;
    QPointer<QCefViewBackend> m_backend;
    // Cover the page's right and bottom edges where the screen's scale cuts a pixel (see coverEdges).
    QWidget *m_rightEdge = nullptr;
    QWidget *m_bottomEdge = nullptr;
};
