/*
 * Wraps a browser view that shows the program's pages and site tabs. Each constructor wires the
 * view's own browser notifications to private handlers. These handlers keep the address, title and
 * load state, and re-emit them as s-prefixed signals. After each frame load ends, the view asks
 * the browser context for the page's cookies. That report reaches CefCookiesManage through the
 * context's signal, not through this class. Favicons are fetched with a network manager the view
 * owns, one request at a time. Downloads go to DownloadManager, and a main-frame move off the home
 * origin is refused and given to the desktop browser.
 */
#include "web/CefViewWidget.h"

#include "common/CommonLog.h"
#include "common/SystemHelpers.h"
#include "qcef/QCefContext.h"
#include "web/DownloadManager.h"
#include "web/WebAppScheme.h"
#include "web/WebLog.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>

namespace
{
// A tiny spinner laid over the page for half a second after a resize; it makes the renderer repaint at once.
const char kResizeScript[] = R"JS((function () {
    var old = document.getElementById('customLoader');
    if (old) { old.parentNode.removeChild(old); }
    if (!document.getElementById('customLoaderSpin')) {
        var style = document.createElement('style');
        style.id = 'customLoaderSpin';
        style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
        document.head.appendChild(style);
    }
    var loader = document.createElement('div');
    loader.id = 'customLoader';
    loader.style.cssText = 'position: fixed; top: 50%; left: 50%; width: 1px; height: 1px; margin: -1px 0 0 -1px;'
        + ' border: 1px solid #f3f3f3; border-radius: 50%; animation: spin 1s linear infinite; z-index: 9999;';
    document.body.appendChild(loader);
    setTimeout(function () { if (loader.parentNode) { loader.parentNode.removeChild(loader); } }, 500);
})();)JS";

// A favicon that does not arrive within this time is given up.
const int kFaviconTimeoutMs = 10000;
} // namespace

CefViewWidget::CefViewWidget(QWidget *parent)
    : QCefView(parent)
{
    connectNotifications();
}

CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, QWidget *parent)
    : QCefView(url, setting, parent)
{
    connectNotifications();
}

CefViewWidget::CefViewWidget(const QString &url, const QCefSetting *setting, int customPageId, QWidget *parent)
    : QCefView(url, setting, parent)
{
    // The field already defaults to -1, so the test only skips a no-op.
    if (customPageId != -1) {
        m_customPageId = customPageId;
    }
    qCDebug(lcWeb) << "url::" << loggable_url(url);
    connectNotifications();
}

CefViewWidget::~CefViewWidget()
{
    qCDebug(lcWeb) << "~CefViewWidget :" << this;
    // Drops the view's connections to itself, so that no notification reaches a handler while the
    // object is being destroyed.
    disconnect(this, nullptr, this, nullptr);
}

// Each constructor calls this exactly once; a second call would connect every handler twice and
// double each signal.
void CefViewWidget::connectNotifications()
{
    connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart);
    connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd);
    connect(this, &QCefView::loadError, this, &CefViewWidget::onLoadError);
    connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged);
    connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged);
    connect(this, &QCefView::faviconURLChanged, this, &CefViewWidget::onFaviconURLChanged);
    connect(this, &QCefView::statusMessage, this, &CefViewWidget::onStatusMessage);
    connect(this, &QCefView::consoleMessage, this, &CefViewWidget::onConsoleMessage);
    connect(this, &QCefView::loadingProgressChanged, this, &CefViewWidget::onLoadingProgressChanged);
    connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod);
}

void CefViewWidget::runJavaScript(const QString &script)
{
    // The empty strings give no context for a result, so nothing is reported back.
    executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), QString());
}

void CefViewWidget::mousePressEvent(QMouseEvent *event)
{
    QCefView::mousePressEvent(event);
}

void CefViewWidget::resizeEvent(QResizeEvent *event)
{
    QCefView::resizeEvent(event);
    // The script is only run after a finished load, so it is not injected while a page is still
    // building its document.
    if (m_loadFinished) {
        runJavaScript(QString::fromUtf8(kResizeScript));
    }
    qCDebug(lcWeb) << "CefViewWidget resize:" << m_customPageId;
}

void CefViewWidget::onLoadStart(int browserId, qint64 frameId, bool isMainFrame, int transitionType)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    Q_UNUSED(transitionType)
    if (!isMainFrame) {
        return;
    }
    // Only a main-frame start resets the state; frames inside the page leave it alone.
    m_loadFinished = false;
    m_loadFailed = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd(int browserId, qint64 frameId, bool isMainFrame, int httpStatusCode)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    Q_UNUSED(httpStatusCode)
    if (QCefContext *context = QCefContext::instance()) {
        // This runs for every frame's end, before the main-frame test, and asks for the cookies of
        // m_url, the last address the main frame reported. A subframe finishing therefore also
        // starts a login check.
        context->VisitUrlCookies(m_url);
    }
    // Only the page itself counts: a frame inside it finishing says nothing about the page.
    if (!isMainFrame) {
        return;
    }
    m_loadFinished = true;
    // Example: a main-frame error followed by its load end emits false. Subframe errors never set
    // the flag.
    emit sLoadFinished(!m_loadFailed);
}

void CefViewWidget::onLoadError(
    int browserId, qint64 frameId, bool isMainFrame, int errorCode, const QString &errorMsg, const QString &failedUrl)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    if (isMainFrame) {
        m_loadFailed = true;
    }
    qCDebug(lcWeb) << "CefViewWidget onLoadError:" << m_customPageId << "::" << errorCode << errorMsg
                   << "::" << loggable_url(failedUrl);
}

void CefViewWidget::onAddressChanged(qint64 frameId, const QString &url)
{
    Q_UNUSED(frameId)
    m_url = url;
    qCDebug(lcWeb) << "url::" << loggable_url(url);
    // The stored string is kept unchanged, while the signal carries it parsed as a QUrl.
    emit sUrlChanged(QUrl(url));
}

void CefViewWidget::onTitleChanged(const QString &title)
{
    m_title = title;
    emit sTitleChanged(title);
}

void CefViewWidget::onFaviconURLChanged(const QStringList &urls)
{
    // Icons announced while a fetch is running are dropped, and only the first URL of a list is
    // tried.
    if (m_faviconBusy || urls.isEmpty()) {
        return;
    }
    const QUrl url(urls.first());
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return;
    }
    m_faviconBusy = true;
    // The manager is created on first use and parented to the view, so it goes away with the view.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kFaviconTimeoutMs);
    // This policy refuses a redirect from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    // With the view as the connection's context, the reply handler does not run after the view is
    // destroyed.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFaviconReply(reply); });
}

void CefViewWidget::onFaviconReply(QNetworkReply *reply)
{
    // deleteLater lets the reply still be read below.
    reply->deleteLater();
    // Cleared on every outcome: a failed fetch must not keep the view from showing later icons.
    m_faviconBusy = false;
    QIcon icon;
    if (reply->error() == QNetworkReply::NoError) {
        QPixmap pixmap;
        if (pixmap.loadFromData(reply->readAll())) {
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
        }
    }
    // An empty icon is emitted when the fetch fails or the data does not decode, so a stale icon
    // does not stay shown.
    emit sIconChanged(icon);
}

void CefViewWidget::onStatusMessage(const QString &message)
{
    qCDebug(lcWeb) << "CefViewWidget onStatusMessage:" << m_customPageId << "::" << message;
}

void CefViewWidget::onConsoleMessage(const QString &message, int level)
{
    Q_UNUSED(level)
    qCDebug(lcWeb) << "onConsoleMessage:" << message;
}

void CefViewWidget::onLoadingProgressChanged(double progress)
{
    // The 0.0–1.0 progress becomes a percent; int truncates, so 0.999 gives 99.
    emit sLoadProgress(int(progress * 100));
}

void CefViewWidget::onInvokeMethod(int browserId, qint64 frameId, const QString &method, const QVariantList &arguments)
{
    Q_UNUSED(browserId)
    Q_UNUSED(frameId)
    Q_UNUSED(arguments)
    emit sWebCall(method, m_customPageId, m_pageId);
}

void CefViewWidget::onNewBrowser(qint64 sourceFrameId,
    const QString &url,
    const QString &name,
    CefWindowOpenDisposition targetDisposition,
    QRect &rect,
    QCefSetting &settings)
{
    // The signal takes rect and settings as const, so its receivers cannot change what the browser
    // uses.
    emit sNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    qCDebug(lcWeb) << "url::" << loggable_url(url);
}

bool CefViewWidget::onNewPopup(qint64 sourceFrameId,
    const QString &targetUrl,
    QString &targetFrameName,
    CefWindowOpenDisposition targetDisposition,
    QRect &rect,
    QCefSetting &settings,
    bool &disableJavascriptAccess)
{
    Q_UNUSED(sourceFrameId)
    Q_UNUSED(targetFrameName)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    Q_UNUSED(settings)
    Q_UNUSED(disableJavascriptAccess)
    qCDebug(lcWeb) << "url::" << loggable_url(targetUrl);
    return false;
}

void CefViewWidget::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName)
{
    Q_UNUSED(suggestedName)
    DownloadManager::getInstance()->AddNewDownloadItem(item);
}

void CefViewWidget::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    DownloadManager::getInstance()->UpdateDownloadItem(item);
}

bool CefViewWidget::onRequestCloseFromWeb()
{
    emit sWindowCloseRequested();
    return true;
}

bool CefViewWidget::onPageNavigation(const QUrl &url)
{
    // An empty home origin lets every move through, as does an address on the same scheme, host
    // and port.
    if (m_homeOrigin.isEmpty() || WebAppScheme::isOnOrigin(url, m_homeOrigin)) {
        return true;
    }
    // Another site does not show inside the program's own pages: the desktop's browser opens it (http and https
    // only); the view stays where it is.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcWeb) << "page" << m_customPageId << "may not move to" << url.scheme() << "address";
        return false;
    }
    qCInfo(lcWeb) << "page" << m_customPageId << "moves off its origin; handed to the desktop:" << loggable_url(url);
    const QString address = url.toString();
    // The queued call opens the desktop browser after this callback has returned, using a copy of
    // the address.
    QMetaObject::invokeMethod(
        this, [address] { open_url(address); }, Qt::QueuedConnection);
    return false;
}
