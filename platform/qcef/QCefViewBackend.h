#pragma once

// What a view needs of the engine that shows its page. QCefView turns these plain events into its own signals
// and hooks; the engine behind it is Qt WebEngine in the program and a scripted fake in tests, chosen by the
// factory that QCefView uses to create its backend.

#include "qcef/QCefDownloadItem.h"

#include <QObject>
#include <QSharedPointer>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <functional>

class QCefSetting;
class QWidget;

class QCefViewBackend : public QObject
{
    Q_OBJECT

public:
    // How a page asked for a new window.
    enum class WindowKind {
        ForegroundTab,
        BackgroundTab,
        Window,
        Popup,
    };
    Q_ENUM(WindowKind)

    using ScriptCallback = std::function<void(const QVariant &result)>;

    explicit QCefViewBackend(QObject *parent = nullptr);
    ~QCefViewBackend() override;

    // The widget that shows the page, or null when nothing is drawn (tests).
    virtual QWidget *widget() = 0;
    virtual void applySetting(const QCefSetting &setting) = 0;

    virtual void load(const QUrl &url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual bool isLoading() const = 0;
    virtual QUrl url() const = 0;

    // Runs the script in the page's main frame; the callback (if any) gets its result later.
    virtual void runJavaScript(const QString &code, const ScriptCallback &callback) = 0;
    // Publishes a program object to the page's script under `name` (through the page's web channel).
    virtual void addChannelObject(const QString &name, QObject *object) = 0;

    // Decides the moves of the main frame that the page makes itself (a link, a form, a script, a server redirect),
    // before they happen; the view's own loads, history steps and reloads are not asked. False stops the move.
    // Without a filter every move goes.
    using NavigationFilter = std::function<bool(const QUrl &url)>;
    void setNavigationFilter(NavigationFilter filter) { m_navigationFilter = std::move(filter); }
    bool acceptsNavigation(const QUrl &url) const { return !m_navigationFilter || m_navigationFilter(url); }

signals:
    void loadStarted();
    void loadProgress(int percent);
    void loadFinished(bool ok);
    void urlChanged(const QUrl &url);
    void titleChanged(const QString &title);
    void iconUrlChanged(const QUrl &url);
    void linkHovered(const QString &url);
    void consoleMessage(const QString &message, int level);
    // The page called the bridge object's invokeMethod; `pageUrl` is the page's address at that moment.
    void bridgeCalled(const QUrl &pageUrl, const QString &method, const QVariantList &arguments);
    void newWindowRequested(const QUrl &url, QCefViewBackend::WindowKind kind);
    void closeRequested();
    void fullScreenRequested(bool on);
    void downloadRequested(const QSharedPointer<QCefDownloadItem> &item);
    void downloadUpdated(const QSharedPointer<QCefDownloadItem> &item);

private:
    NavigationFilter m_navigationFilter;
};
