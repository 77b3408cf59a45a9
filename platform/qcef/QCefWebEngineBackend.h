#pragma once

// The view engine over Qt WebEngine: one page in the context's profile, shown by a QWebEngineView, with a web
// channel that carries the bridge object. New windows are caught by a short-lived page that only learns the
// target address; downloads of this page are handed to the view while the engine still waits for an answer.

#include "qcef/QCefViewBackend.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QWebChannel;
class QWebEngineDownloadItem;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class QCefBridgeEndpoint;
class QCefWebEngineDownloadItem;

class QCefWebEngineBackend : public QCefViewBackend
{
    Q_OBJECT

public:
    explicit QCefWebEngineBackend(QObject *parent = nullptr);
    ~QCefWebEngineBackend() override;

    QWidget *widget() override;
    void applySetting(const QCefSetting &setting) override;
    void load(const QUrl &url) override;
    void back() override;
    void forward() override;
    void reload() override;
    void stop() override;
    bool canGoBack() const override;
    bool canGoForward() const override;
    bool isLoading() const override;
    QUrl url() const override;
    void runJavaScript(const QString &code, const ScriptCallback &callback) override;
    void addChannelObject(const QString &name, QObject *object) override;

    QWebEnginePage *page() const { return m_page; }

    // The script that publishes the bridge object under `bridgeName` and queues calls made before the page's
    // channel is connected.
    static QString bridgeScript(const QString &bridgeName);

private:
    friend class QCefWebEnginePage;
    QWebEnginePage *createWindowPage(WindowKind kind);
    void onDownloadRequested(QWebEngineDownloadItem *download);
    void onDownloadChanged(quint32 id);
    void loadNow(const QUrl &url);
    void loadWaiting();

    QWebEngineProfile *m_profile = nullptr;
    QWebEnginePage *m_page = nullptr;
    QPointer<QWebEngineView> m_view;
    QWebChannel *m_channel = nullptr;
    QCefBridgeEndpoint *m_endpoint = nullptr;
    bool m_loading = false;
    // A load asked for before the one asked earlier has started waits for that start: the engine drops a second
    // load that comes while a first one to an address with a fragment is still being set up.
    bool m_loadAsked = false;
    static constexpr int kWaitForStartMs = 20000;
    static constexpr int kWaitForStartWhileLoadingMs = 1000;
    QUrl m_waitingUrl;
    QTimer m_waitingTimer;
    QHash<quint32, QSharedPointer<QCefWebEngineDownloadItem>> m_downloads;
};
