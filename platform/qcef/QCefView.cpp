/*
 * Implements the web view widget on top of a backend chosen by a process-wide factory. init
 * creates the backend, puts its widget in a margin-free layout and applies the view's settings. It
 * then maps each backend signal onto the view's own signals, which carry the view's browser id and
 * MainFrameID; bridge calls are passed on only from trusted origins. New windows, downloads, close
 * requests and the page's own navigations go to virtual hooks, whose defaults refuse downloads and
 * let navigations through. On screens scaled by a fraction, two thin strips in the background
 * colour sit over the page's right and bottom edges.
 */
#include "qcef/QCefView.h"

#include "qcef/QCefContext.h"
#include "qcef/QCefLogging.h"
#include "qcef/QCefWebEngineBackend.h"
#include "safejson/SafeJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>

const qint64 QCefView::MainFrameID = 0;

namespace
{
// Guards g_factory between setBackendFactory and init.
QMutex g_factoryLock;
QCefView::BackendFactory g_factory;
// Shared by all views; the first view gets id 1, and the atomic increment gives views made at the
// same time different ids.
std::atomic<int> g_nextBrowserId{1};
// The width, in the view's pixels, of the strips that cover the page's edges on a screen scaled by a fraction.
constexpr int kEdgeStrip = 2;

// A strip of one colour that also paints the screen pixel its right and bottom edges cut into, wherever its
// clip reaches it.
class EdgeStrip : public QWidget
{
public:
    using QWidget::QWidget;
    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The fill reaches one pixel past the widget's rect, so the screen pixel its right and
        // bottom edges only partly cover is painted too; the clip decides how much of it shows.
        painter.fillRect(rect().adjusted(0, 0, 1, 1), colour);
    }
};

struct MetaTypes {
    // Registers the types the view's signals carry so that queued connections can pass them.
    MetaTypes()
    {
        qRegisterMetaType<CefWindowOpenDisposition>("CefWindowOpenDisposition");
        qRegisterMetaType<QCefSetting>("QCefSetting");
        qRegisterMetaType<QCefQuery>("QCefQuery");
        qRegisterMetaType<QSharedPointer<QCefDownloadItem>>("QSharedPointer<QCefDownloadItem>");
    }
};

CefWindowOpenDisposition dispositionOf(QCefViewBackend::WindowKind kind)
{
    switch (kind) {
    case QCefViewBackend::WindowKind::ForegroundTab:
        return CefDispositionNewForegroundTab;
    case QCefViewBackend::WindowKind::BackgroundTab:
        return CefDispositionNewBackgroundTab;
    case QCefViewBackend::WindowKind::Window:
        return CefDispositionNewWindow;
    case QCefViewBackend::WindowKind::Popup:
        return CefDispositionNewPopup;
    }
    // Reached only for a value outside the enum.
    return CefDispositionUnknown;
}

// The message's "key" when it is a JSON object with one, for logging without its value.
QString messageKey(const QString &method)
{
    const QJsonDocument document = safejson::fromJson(method.toUtf8());
    // Text that is not a JSON object (an array, bad JSON) gives the text below; an object without
    // a string "key" gives "(no key)".
    if (!document.isObject()) {
        return QStringLiteral("(not a message object)");
    }
    return document.object().value(QStringLiteral("key")).toString(QStringLiteral("(no key)"));
}
} // namespace

QCefView::QCefView(const QString &url, const QCefSetting *setting, QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_browserId(g_nextBrowserId++)
{
    init(setting);
    // An empty address leaves the view blank; navigateToUrl also refuses text that is only spaces.
    if (!url.isEmpty()) {
        navigateToUrl(url);
    }
}

QCefView::QCefView(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_browserId(g_nextBrowserId++)
{
    init(nullptr);
}

QCefView::~QCefView()
{
    // The backend's page must go before the profile, and its signals must not reach a half-destroyed view.
    if (m_backend) {
        // Disconnected first, so nothing the backend emits while it is being deleted reaches this
        // view's slots.
        m_backend->disconnect(this);
        delete m_backend;
    }
}

void QCefView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strips are placed again on every resize, since their geometry follows the view's width
    // and height.
    coverEdges();
}

void QCefView::coverEdges()
{
    // No widget means nothing is drawn (a test backend), so there are no edges to cover.
    if (!m_backend || !m_backend->widget()) {
        return;
    }
    // On a screen scaled by a fraction the view's right and bottom edges fall inside a screen pixel, which neither
    // renderer of the page draws cleanly: the software one leaves a dark seam along its picture's edge, the OpenGL
    // one a black line where the window keeps the page's place but the picture stops short. Over an opaque page two
    // strips of the page's own colour cover its last pixels there (at least two screen pixels at any scale).
    const qreal ratio = devicePixelRatioF();
    const QColor colour = m_setting.backgroundColor();
    // At ratio 1.5 the floor is 1, so the strips appear; at 1.0 or 2.0 they are hidden. A
    // background with any transparency never gets strips, because an opaque strip would show over
    // it.
    const bool covered = ratio != std::floor(ratio) && colour.alpha() == 255;
    for (QWidget **strip : {&m_rightEdge, &m_bottomEdge}) {
        if (!covered) {
            if (*strip) {
                (*strip)->hide();
            }
            continue;
        }
        // Made on first need; they let the mouse through to the page and paint every pixel
        // themselves.
        if (!*strip) {
            *strip = new EdgeStrip(this);
            (*strip)->setAttribute(Qt::WA_TransparentForMouseEvents);
            (*strip)->setAttribute(Qt::WA_OpaquePaintEvent);
        }
        // Colour and geometry are set on every call: the right strip is kEdgeStrip wide down the
        // full height, the bottom one kEdgeStrip tall across the full width; raise keeps both
        // above the page widget.
        static_cast<EdgeStrip *>(*strip)->colour = colour;
        (*strip)->setGeometry(strip == &m_rightEdge ? QRect(width() - kEdgeStrip, 0, kEdgeStrip, height())
                                                    : QRect(0, height() - kEdgeStrip, width(), kEdgeStrip));
        (*strip)->show();
        (*strip)->raise();
    }
}

void QCefView::setBackendFactory(const BackendFactory &factory)
{
    QMutexLocker locker(&g_factoryLock);
    g_factory = factory;
}

void QCefView::init(const QCefSetting *setting)
{
    // A function-local static, so the types are registered once, when the first view is made.
    static MetaTypes metaTypes;
    if (setting) {
        m_setting = *setting;
    }
    // The factory is copied under the lock and called outside it, so a factory that itself calls
    // setBackendFactory does not block on the lock.
    BackendFactory factory;
    {
        QMutexLocker locker(&g_factoryLock);
        factory = g_factory;
    }
    // A factory that returns null falls back to the Qt WebEngine backend, so m_backend is set
    // whatever the factory does.
    m_backend = factory ? factory(this) : new QCefWebEngineBackend(this);
    if (!m_backend) {
        m_backend = new QCefWebEngineBackend(this);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A backend with no widget leaves the view an empty area.
    if (QWidget *content = m_backend->widget()) {
        layout->addWidget(content);
    }
    // Without a setting, the view's defaults apply: 30 frames a second, no clipboard access and a
    // white background.
    m_backend->applySetting(m_setting);

    QCefViewBackend *backend = m_backend;
    connect(backend, &QCefViewBackend::loadStarted, this, &QCefView::onBackendLoadStarted);
    connect(backend, &QCefViewBackend::loadFinished, this, &QCefView::onBackendLoadFinished);
    // The percent is clamped and scaled: 42 gives 0.42, 150 gives 1.0 and -5 gives 0.0.
    connect(backend, &QCefViewBackend::loadProgress, this, [this](int percent) {
        emit loadingProgressChanged(qBound(0, percent, 100) / 100.0);
    });
    connect(backend, &QCefViewBackend::urlChanged, this, [this](const QUrl &url) {
        emit addressChanged(MainFrameID, url.toString());
    });
    connect(backend, &QCefViewBackend::titleChanged, this, &QCefView::titleChanged);
    connect(backend, &QCefViewBackend::iconUrlChanged, this, [this](const QUrl &url) {
        // An empty icon address is not passed on.
        if (!url.isEmpty()) {
            emit faviconURLChanged(QStringList{url.toString()});
        }
    });
    connect(backend, &QCefViewBackend::linkHovered, this, &QCefView::statusMessage);
    connect(backend, &QCefViewBackend::consoleMessage, this, &QCefView::consoleMessage);
    connect(backend, &QCefViewBackend::bridgeCalled, this, &QCefView::onBridgeCalled);
    connect(backend, &QCefViewBackend::newWindowRequested, this, &QCefView::onNewWindowRequested);
    connect(backend, &QCefViewBackend::closeRequested, this, [this] { onRequestCloseFromWeb(); });
    // The filter asks the virtual onPageNavigation, so a subclass decides which of the page's own
    // moves go ahead.
    backend->setNavigationFilter([this](const QUrl &url) { return onPageNavigation(url); });
    connect(backend, &QCefViewBackend::fullScreenRequested, this, &QCefView::fullscreenModeChanged);
    connect(backend, &QCefViewBackend::downloadRequested, this, [this](const QSharedPointer<QCefDownloadItem> &item) {
        // The item's suggested name is also passed to the hook as its second argument.
        onNewDownloadItem(item, item->suggestedFileName());
    });
    connect(backend, &QCefViewBackend::downloadUpdated, this, &QCefView::onUpdateDownloadItem);
}

bool QCefView::navigateToUrl(const QString &url)
{
    // fromUserInput turns text such as "example.com" into a full URL; text that is empty or only
    // spaces is refused before anything loads.
    const QUrl target = QUrl::fromUserInput(url);
    if (url.trimmed().isEmpty() || !target.isValid() || !m_backend) {
        return false;
    }
    m_backend->load(target);
    return true;
}

bool QCefView::browserCanGoBack()
{
    // A null backend answers false; m_backend is a QPointer, so it is also null after the backend
    // is deleted elsewhere.
    return m_backend && m_backend->canGoBack();
}

bool QCefView::browserCanGoForward()
{
    return m_backend && m_backend->canGoForward();
}

void QCefView::browserGoBack()
{
    if (m_backend) {
        m_backend->back();
    }
}

void QCefView::browserGoForward()
{
    if (m_backend) {
        m_backend->forward();
    }
}

bool QCefView::browserIsLoading()
{
    return m_backend && m_backend->isLoading();
}

void QCefView::browserReload()
{
    if (m_backend) {
        m_backend->reload();
    }
}

void QCefView::browserStopLoad()
{
    if (m_backend) {
        m_backend->stop();
    }
}

bool QCefView::executeJavascriptWithResult(
    qint64 frameId, const QString &code, const QString &url, const QString &context)
{
    Q_UNUSED(url)
    if (frameId != MainFrameID || code.isEmpty() || !m_backend) {
        return false;
    }
    // The callback may run after the view is gone: the guarded pointer drops the result then, and
    // the id is copied so it is never read from a destroyed view.
    QPointer<QCefView> self(this);
    const int browser = m_browserId;
    m_backend->runJavaScript(code, [self, browser, context](const QVariant &result) {
        if (self) {
            emit self->reportJavascriptResult(browser, MainFrameID, context, result);
        }
    });
    return true;
}

bool QCefView::executeJavascript(qint64 frameId, const QString &code, const QString &url)
{
    Q_UNUSED(url)
    if (frameId != MainFrameID || code.isEmpty() || !m_backend) {
        return false;
    }
    // An empty callback tells the backend that no result is wanted.
    m_backend->runJavaScript(code, {});
    return true;
}

QUrl QCefView::currentUrl() const
{
    return m_backend ? m_backend->url() : QUrl();
}

bool QCefView::isShowingTrustedOrigin() const
{
    const QCefContext *context = QCefContext::instance();
    // Without a context, no origin counts as trusted.
    return context && context->isTrustedOrigin(currentUrl());
}

void QCefView::addChannelObject(const QString &name, QObject *object)
{
    // A null object or an empty name is ignored.
    if (m_backend && object && !name.isEmpty()) {
        m_backend->addChannelObject(name, object);
    }
}

void QCefView::onBackendLoadStarted()
{
    emit loadingStateChanged(m_browserId, true, browserCanGoBack(), browserCanGoForward());
    // The transition type is always 0, because the backend reports none.
    emit loadStart(m_browserId, MainFrameID, true, 0);
}

void QCefView::onBackendLoadFinished(bool ok)
{
    if (!ok) {
        // The engine tells only that the load failed, not why.
        emit loadError(m_browserId, MainFrameID, true, -2, QStringLiteral("load failed"), currentUrl().toString());
    }
    // The engine does not report the HTTP status; 0 means unknown.
    emit loadEnd(m_browserId, MainFrameID, true, 0);
    // Sent after loadError and loadEnd, with the history as it stands once the load is over.
    emit loadingStateChanged(m_browserId, false, browserCanGoBack(), browserCanGoForward());
}

void QCefView::onBridgeCalled(const QUrl &pageUrl, const QString &method, const QVariantList &arguments)
{
    const QCefContext *context = QCefContext::instance();
    // Trust is judged on the address the backend recorded when the page made the call, not on the
    // current one.
    if (!context || !context->isTrustedOrigin(pageUrl)) {
        // Never log the value: messages carry account data.
        qCWarning(lcQCef).noquote() << "bridge call from an untrusted page dropped, key:" << messageKey(method)
                                    << "origin:"
                                    << pageUrl
                                           .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                               | QUrl::RemoveUserInfo)
                                           .toString();
        return;
    }
    emit invokeMethod(m_browserId, MainFrameID, method, arguments);
}

void QCefView::onNewWindowRequested(const QUrl &url, QCefViewBackend::WindowKind kind)
{
    const CefWindowOpenDisposition disposition = dispositionOf(kind);
    // The hooks start from an empty rect and name and from a copy of the view's settings;
    // onNewPopup is asked first, and true ends the request there.
    QRect rect;
    QCefSetting settings = m_setting;
    QString name;
    bool disableJavascriptAccess = false;
    if (onNewPopup(MainFrameID, url.toString(), name, disposition, rect, settings, disableJavascriptAccess)) {
        return;
    }
    onNewBrowser(MainFrameID, url.toString(), name, disposition, rect, settings);
}

void QCefView::onNewBrowser(qint64 sourceFrameId,
    const QString &url,
    const QString &name,
    CefWindowOpenDisposition targetDisposition,
    QRect &rect,
    QCefSetting &settings)
{
    Q_UNUSED(sourceFrameId)
    Q_UNUSED(url)
    Q_UNUSED(name)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    Q_UNUSED(settings)
}

bool QCefView::onNewPopup(qint64 sourceFrameId,
    const QString &targetUrl,
    QString &targetFrameName,
    CefWindowOpenDisposition targetDisposition,
    QRect &rect,
    QCefSetting &settings,
    bool &disableJavascriptAccess)
{
    Q_UNUSED(sourceFrameId)
    Q_UNUSED(targetUrl)
    Q_UNUSED(targetFrameName)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    Q_UNUSED(settings)
    Q_UNUSED(disableJavascriptAccess)
    return false;
}

void QCefView::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &item, const QString &suggestedName)
{
    Q_UNUSED(suggestedName)
    // Nobody wants it: refuse rather than save unasked.
    item->cancel();
}

void QCefView::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &item)
{
    Q_UNUSED(item)
}

bool QCefView::onPageNavigation(const QUrl &url)
{
    // By default every move the page makes itself goes ahead.
    Q_UNUSED(url)
    return true;
}

bool QCefView::onRequestCloseFromWeb()
{
    // The default returns false; init's connection ignores the result, so the view does nothing
    // further either way.
    return false;
}
