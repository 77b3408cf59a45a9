/*
 * Fakes the engine behind a QCefView: calls from the view are only recorded (loads, scripts,
 * channel objects) or move along a history list, while the emit and request methods let a test
 * play the page's side. m_history with m_index models back and forward; an index of -1 means
 * nothing shown yet. FakeCefDownloadItem counts start and cancel requests.
 */
#include "support/FakeCefViewBackend.h"

#include "qcef/QCefView.h"

#include <QTimer>

namespace TestSupport
{

FakeCefViewBackend::FakeCefViewBackend(QObject *parent)
    : QCefViewBackend(parent)
{
}

FakeCefViewBackend::~FakeCefViewBackend() = default;

void FakeCefViewBackend::install()
{
    // Every view made after this gets a fake whose QObject parent is the view, so it goes away
    // with the view.
    QCefView::setBackendFactory([](QCefView *view) { return new FakeCefViewBackend(view); });
}

void FakeCefViewBackend::uninstall()
{
    QCefView::setBackendFactory({});
}

FakeCefViewBackend *FakeCefViewBackend::of(const QCefView *view)
{
    return view ? qobject_cast<FakeCefViewBackend *>(view->backend()) : nullptr;
}

// Only recorded: the shown address and history change when the test calls finishLoad or
// emitUrlChanged.
void FakeCefViewBackend::load(const QUrl &url)
{
    m_loads.append(url);
}

void FakeCefViewBackend::back()
{
    if (canGoBack()) {
        --m_index;
        m_url = m_history.at(m_index);
    }
}

void FakeCefViewBackend::forward()
{
    if (canGoForward()) {
        ++m_index;
        m_url = m_history.at(m_index);
    }
}

void FakeCefViewBackend::runJavaScript(const QString &code, const ScriptCallback &callback)
{
    m_scripts.append(code);
    if (callback) {
        // Like the engine: the result comes later, never inside the call.
        const QVariant result = m_scriptResult;
        QTimer::singleShot(0, this, [callback, result] { callback(result); });
    }
}

void FakeCefViewBackend::addChannelObject(const QString &name, QObject *object)
{
    m_channelObjects.append(qMakePair(name, QPointer<QObject>(object)));
}

void FakeCefViewBackend::emitLoadStarted()
{
    m_loading = true;
    emit loadStarted();
}

void FakeCefViewBackend::emitLoadFinished(bool ok)
{
    m_loading = false;
    emit loadFinished(ok);
}

void FakeCefViewBackend::emitUrlChanged(const QUrl &url)
{
    m_url = url;
    // A new address drops the forward entries and becomes the last; the address already current
    // leaves the history as is. Example: history a, b, c at index 0, then d gives a, d at index 1.
    if (m_index < 0 || m_history.at(m_index) != url) {
        m_history = m_history.mid(0, m_index + 1);
        m_history.append(url);
        m_index = m_history.size() - 1;
    }
    emit urlChanged(url);
}

void FakeCefViewBackend::finishLoad(const QUrl &url, bool ok)
{
    emitLoadStarted();
    emitLoadProgress(10);
    emitUrlChanged(url);
    emitLoadProgress(100);
    emitLoadFinished(ok);
}

void FakeCefViewBackend::callBridge(const QString &method, const QVariantList &arguments)
{
    emit bridgeCalled(m_url, method, arguments);
}

void FakeCefViewBackend::requestNewWindow(const QUrl &url, WindowKind kind)
{
    emit newWindowRequested(url, kind);
}

FakeCefDownloadItem::FakeCefDownloadItem(quint32 id, const QString &suggestedFileName)
    : m_id(id)
    , m_suggestedFileName(suggestedFileName)
{
}

void FakeCefDownloadItem::start(const QString &path, bool showDialog)
{
    ++m_starts;
    m_startPath = path;
    m_startShowDialog = showDialog;
    // An empty path takes the suggested file name as the full path.
    m_fullPath = path.isEmpty() ? m_suggestedFileName : path;
}

void FakeCefDownloadItem::cancel()
{
    ++m_cancels;
    m_canceled = true;
}

} // namespace TestSupport
