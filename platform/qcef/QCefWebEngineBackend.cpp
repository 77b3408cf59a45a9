#include "qcef/QCefWebEngineBackend.h"

#include "qcef/QCefContext.h"
#include "qcef/QCefLogging.h"
#include "qcef/QCefSetting.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStandardPaths>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineDownloadItem>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

// Stops the web channel's property-update timer once a page's client has gone idle. The channel starts a 50 ms
// timer when the page reports it is idle and lets it run, sending nothing, for as long as the page stays open: a
// wake-up twenty times a second per page. Blocking and unblocking updates stops the timer and sends any update
// that was waiting, so nothing a page expects is lost; a later update starts the timer again as before.
class QCefChannelIdleFilter : public QObject
{
public:
    explicit QCefChannelIdleFilter(QWebChannel *channel)
        : QObject(channel)
        , m_channel(channel)
    {
        const QObjectList children = channel->children();
        for (QObject *child : children) {
            if (qstrcmp(child->metaObject()->className(), "QMetaObjectPublisher") == 0) {
                child->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            m_channel->setBlockUpdates(true);
            m_channel->setBlockUpdates(false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWebChannel *m_channel;
};

// The program-side end of the bridge object: pages reach invokeMethod through the web channel.
class QCefBridgeEndpoint : public QObject
{
    Q_OBJECT

public:
    explicit QCefBridgeEndpoint(QCefWebEngineBackend *backend)
        : QObject(backend)
        , m_backend(backend)
    {
    }

    Q_INVOKABLE void invokeMethod(const QString &method, const QVariantList &arguments)
    {
        emit m_backend->bridgeCalled(m_backend->url(), method, arguments);
    }

private:
    QCefWebEngineBackend *m_backend;
};

class QCefWebEnginePage : public QWebEnginePage
{
public:
    QCefWebEnginePage(QWebEngineProfile *profile, QCefWebEngineBackend *backend)
        : QWebEnginePage(profile, backend)
        , m_backend(backend)
    {
    }

protected:
    QWebEnginePage *createWindow(WebWindowType type) override
    {
        QCefViewBackend::WindowKind kind = QCefViewBackend::WindowKind::ForegroundTab;
        switch (type) {
        case WebBrowserTab:
            kind = QCefViewBackend::WindowKind::ForegroundTab;
            break;
        case WebBrowserBackgroundTab:
            kind = QCefViewBackend::WindowKind::BackgroundTab;
            break;
        case WebBrowserWindow:
            kind = QCefViewBackend::WindowKind::Window;
            break;
        case WebDialog:
            kind = QCefViewBackend::WindowKind::Popup;
            break;
        }
        return m_backend->createWindowPage(kind);
    }

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        // The program's own loads, history steps and reloads are the program's to decide.
        if (!isMainFrame || type == NavigationTypeTyped || type == NavigationTypeBackForward
            || type == NavigationTypeReload) {
            return true;
        }
        return m_backend->acceptsNavigation(url);
    }

    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber, const QString &sourceID) override
    {
        Q_UNUSED(lineNumber)
        Q_UNUSED(sourceID)
        emit m_backend->consoleMessage(message, int(level));
    }

private:
    QCefWebEngineBackend *m_backend;
};

// A download of one page; keeps the last values it saw so it still answers after the engine dropped the item.
class QCefWebEngineDownloadItem : public QCefDownloadItem
{
public:
    explicit QCefWebEngineDownloadItem(QWebEngineDownloadItem *item)
        : m_item(item)
        , m_id(item->id())
        , m_suggestedFileName(item->suggestedFileName())
    {
        refresh();
    }

    void refresh()
    {
        if (!m_item) {
            return;
        }
        m_fullPath = QDir(m_item->downloadDirectory()).filePath(m_item->downloadFileName());
        m_total = m_item->totalBytes();
        m_received = m_item->receivedBytes();
        m_state = m_item->state();
    }

    quint32 id() const override { return m_id; }
    QString suggestedFileName() const override { return m_suggestedFileName; }
    QString fullPath() const override { return m_fullPath; }
    int percentComplete() const override
    {
        if (m_state == QWebEngineDownloadItem::DownloadCompleted) {
            return 100;
        }
        return m_total > 0 ? int(m_received * 100 / m_total) : 0;
    }
    qint64 totalBytes() const override { return m_total; }
    qint64 receivedBytes() const override { return m_received; }
    bool isCanceled() const override
    {
        // An interrupted download does not resume by itself; for its owner it ended like a cancelled one.
        return m_state == QWebEngineDownloadItem::DownloadCancelled
            || m_state == QWebEngineDownloadItem::DownloadInterrupted;
    }
    bool isComplete() const override { return m_state == QWebEngineDownloadItem::DownloadCompleted; }

    void start(const QString &path, bool showDialog) override
    {
        if (!m_item || m_item->state() != QWebEngineDownloadItem::DownloadRequested) {
            return;
        }
        const QString defaultFolder = m_item->downloadDirectory().isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
            : m_item->downloadDirectory();
        QString target = resolveTargetPath(path, defaultFolder, m_suggestedFileName);
        if (showDialog) {
            target = chooseSavePath(target);
            if (target.isEmpty()) {
                m_item->cancel();
                refresh();
                return;
            }
        }
        const QFileInfo info(target);
        QDir().mkpath(info.absolutePath());
        m_item->setDownloadDirectory(info.absolutePath());
        m_item->setDownloadFileName(info.fileName());
        m_item->accept();
        refresh();
    }

    void cancel() override
    {
        if (m_item) {
            m_item->cancel();
            refresh();
        }
    }

private:
    QPointer<QWebEngineDownloadItem> m_item;
    quint32 m_id;
    QString m_suggestedFileName;
    QString m_fullPath;
    qint64 m_total = 0;
    qint64 m_received = 0;
    QWebEngineDownloadItem::DownloadState m_state = QWebEngineDownloadItem::DownloadRequested;
};

QCefWebEngineBackend::QCefWebEngineBackend(QObject *parent)
    : QCefViewBackend(parent)
{
    QCefContext *context = QCefContext::instance();
    if (context) {
        m_profile = context->profile();
    } else {
        qCWarning(lcQCef) << "a browser view was created without a browser context; it uses the default profile";
        QCefContext::applyRuntimeSwitches(QCefConfig());
        m_profile = QWebEngineProfile::defaultProfile();
    }
    const QString bridgeName = context ? context->bridgeObjectName() : QStringLiteral("CefViewClient");

    m_page = new QCefWebEnginePage(m_profile, this);
    m_endpoint = new QCefBridgeEndpoint(this);
    m_channel = new QWebChannel(this);
    new QCefChannelIdleFilter(m_channel);
    m_channel->registerObject(bridgeName, m_endpoint);
    m_page->setWebChannel(m_channel, QWebEngineScript::MainWorld);

    QWebEngineScript script;
    script.setName(QStringLiteral("qcef-bridge"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(bridgeScript(bridgeName));
    m_page->scripts().insert(script);

    m_view = new QWebEngineView();
    m_view->setPage(m_page);

    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        m_loading = true;
        m_loadAsked = false;
        emit loadStarted();
        loadWaiting();
    });
    // Should the earlier load never start (refused by the engine), the waiting one goes anyway.
    m_waitingTimer.setSingleShot(true);
    connect(&m_waitingTimer, &QTimer::timeout, this, [this] {
        m_loadAsked = false;
        loadWaiting();
    });
    connect(m_page, &QWebEnginePage::loadProgress, this, &QCefViewBackend::loadProgress);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loading = false;
        emit loadFinished(ok);
    });
    connect(m_page, &QWebEnginePage::urlChanged, this, &QCefViewBackend::urlChanged);
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefViewBackend::titleChanged);
    connect(m_page, &QWebEnginePage::iconUrlChanged, this, &QCefViewBackend::iconUrlChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, &QCefViewBackend::linkHovered);
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, &QCefViewBackend::closeRequested);
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        emit fullScreenRequested(request.toggleOn());
    });
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, &QCefWebEngineBackend::onDownloadRequested);
}

QCefWebEngineBackend::~QCefWebEngineBackend()
{
    // The view holds the page only as a pointer; the page must die before its profile, which outlives us.
    delete m_view;
    delete m_page;
    m_page = nullptr;
}

QWidget *QCefWebEngineBackend::widget()
{
    return m_view;
}

void QCefWebEngineBackend::applySetting(const QCefSetting &setting)
{
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, setting.javascriptAccessClipboard());
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, setting.javascriptAccessClipboard());
    if (setting.backgroundColor().isValid()) {
        m_page->setBackgroundColor(setting.backgroundColor());
    }
}

void QCefWebEngineBackend::load(const QUrl &url)
{
    if (m_loadAsked) {
        m_waitingUrl = url;
        if (!m_waitingTimer.isActive()) {
            m_waitingTimer.start();
        }
        return;
    }
    loadNow(url);
}

void QCefWebEngineBackend::loadNow(const QUrl &url)
{
    m_loadAsked = true;
    // A load asked while another is under way takes that one's place without a start of its own, so a later one
    // waits only briefly for it. The first load of an idle view does start, however long the engine takes to set
    // it up on a busy machine (seconds at times); a later one sent before that start would be dropped.
    m_waitingTimer.start(m_loading ? kWaitForStartWhileLoadingMs : kWaitForStartMs);
    m_page->load(url);
}

void QCefWebEngineBackend::loadWaiting()
{
    if (m_waitingUrl.isEmpty()) {
        m_waitingTimer.stop();
        return;
    }
    const QUrl url = m_waitingUrl;
    m_waitingUrl.clear();
    loadNow(url);
}

void QCefWebEngineBackend::back()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

void QCefWebEngineBackend::forward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}

void QCefWebEngineBackend::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void QCefWebEngineBackend::stop()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}

bool QCefWebEngineBackend::canGoBack() const
{
    return m_page->history()->canGoBack();
}

bool QCefWebEngineBackend::canGoForward() const
{
    return m_page->history()->canGoForward();
}

bool QCefWebEngineBackend::isLoading() const
{
    return m_loading;
}

QUrl QCefWebEngineBackend::url() const
{
    return m_page->url();
}

void QCefWebEngineBackend::runJavaScript(const QString &code, const ScriptCallback &callback)
{
    if (callback) {
        m_page->runJavaScript(
            code, QWebEngineScript::MainWorld, [callback](const QVariant &result) { callback(result); });
    } else {
        m_page->runJavaScript(code, QWebEngineScript::MainWorld);
    }
}

void QCefWebEngineBackend::addChannelObject(const QString &name, QObject *object)
{
    m_channel->registerObject(name, object);
}

QWebEnginePage *QCefWebEngineBackend::createWindowPage(WindowKind kind)
{
    // The new page only learns where the page wanted to go; then the address goes to the view's hooks and the
    // page is dropped. It dies with this backend if it never navigates.
    auto *probe = new QWebEnginePage(m_profile, this);
    auto reported = QSharedPointer<bool>::create(false);
    connect(probe, &QWebEnginePage::urlChanged, this, [this, probe, kind, reported](const QUrl &url) {
        if (*reported || url.isEmpty()) {
            return;
        }
        *reported = true;
        probe->triggerAction(QWebEnginePage::Stop);
        probe->deleteLater();
        emit newWindowRequested(url, kind);
    });
    return probe;
}

void QCefWebEngineBackend::onDownloadRequested(QWebEngineDownloadItem *download)
{
    if (!download || download->page() != m_page) {
        return;
    }
    auto item = QSharedPointer<QCefWebEngineDownloadItem>::create(download);
    const quint32 id = download->id();
    m_downloads.insert(id, item);
    connect(download, &QWebEngineDownloadItem::downloadProgress, this, [this, id] { onDownloadChanged(id); });
    connect(download, &QWebEngineDownloadItem::stateChanged, this, [this, id] { onDownloadChanged(id); });
    // The receiver accepts (start) or refuses it before this returns; the engine cancels what is left unanswered.
    emit downloadRequested(item);
    item->refresh();
    if (download->state() == QWebEngineDownloadItem::DownloadRequested) {
        download->cancel();
        m_downloads.remove(id);
    }
}

void QCefWebEngineBackend::onDownloadChanged(quint32 id)
{
    const QSharedPointer<QCefWebEngineDownloadItem> item = m_downloads.value(id);
    if (!item) {
        return;
    }
    item->refresh();
    if (item->isCanceled() || item->isComplete()) {
        m_downloads.remove(id);
    }
    emit downloadUpdated(item);
}

QString QCefWebEngineBackend::bridgeScript(const QString &bridgeName)
{
    QFile channelFile(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString channelSource;
    if (channelFile.open(QIODevice::ReadOnly)) {
        channelSource = QString::fromUtf8(channelFile.readAll());
    } else {
        qCWarning(lcQCef) << "the web channel script is missing; pages cannot reach the program";
    }
    const QString name =
        QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{bridgeName}).toJson(QJsonDocument::Compact));
    // `name` is a one-element JSON array, so the object's name reaches the script as data, never as code.
    static const char shim[] = R"JS(
(function () {
    'use strict';
    var name = %1[0];
    if (window[name] && window[name].__qcefBridge) {
        return;
    }
    var pending = [];
    var remote = null;
    window[name] = {
        __qcefBridge: true,
        invokeMethod: function () {
            var args = Array.prototype.slice.call(arguments);
            var method = args.length > 0 ? String(args.shift()) : '';
            if (remote) {
                remote.invokeMethod(method, args);
            } else {
                pending.push([method, args]);
            }
        }
    };
    function connect() {
        if (typeof qt === 'undefined' || !qt.webChannelTransport || typeof QWebChannel === 'undefined') {
            return false;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            remote = channel.objects[name] || null;
            if (!remote) {
                return;
            }
            var calls = pending;
            pending = [];
            calls.forEach(function (call) { remote.invokeMethod(call[0], call[1]); });
        });
        return true;
    }
    if (!connect()) {
        // The transport can appear a moment after the document.
        var tries = 0;
        var timer = setInterval(function () {
            if (connect() || ++tries > 500) {
                clearInterval(timer);
            }
        }, 10);
    }
})();
)JS";
    return channelSource + QLatin1Char('\n') + QString::fromUtf8(shim).arg(name);
}

#include "QCefWebEngineBackend.moc"
