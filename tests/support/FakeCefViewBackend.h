#pragma once

// A browser-view engine for tests: nothing is loaded or drawn. A test installs it for every view created
// afterwards, then drives the page's side by hand (load events, bridge calls, new windows, downloads) and
// reads what the view asked of it (navigations, scripts, channel objects).

#include "qcef/QCefDownloadItem.h"
#include "qcef/QCefSetting.h"
#include "qcef/QCefViewBackend.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>

class QCefView;

namespace TestSupport
{

class FakeCefViewBackend : public QCefViewBackend
{
    Q_OBJECT

public:
    explicit FakeCefViewBackend(QObject *parent = nullptr);
    ~FakeCefViewBackend() override;

    // Makes every view created from now on use a fake; uninstall() restores the real engine.
    static void install();
    static void uninstall();
    // The fake behind a view created while installed.
    static FakeCefViewBackend *of(const QCefView *view);

    QWidget *widget() override { return nullptr; }
    void applySetting(const QCefSetting &setting) override { m_setting = setting; }
    void load(const QUrl &url) override;
    void back() override;
    void forward() override;
    void reload() override { ++m_reloads; }
    void stop() override { ++m_stops; }
    bool canGoBack() const override { return m_index > 0; }
    bool canGoForward() const override { return m_index >= 0 && m_index + 1 < m_history.size(); }
    bool isLoading() const override { return m_loading; }
    QUrl url() const override { return m_url; }
    void runJavaScript(const QString &code, const ScriptCallback &callback) override;
    void addChannelObject(const QString &name, QObject *object) override;

    // What the view asked for.
    QList<QUrl> loads() const { return m_loads; }
    QStringList scripts() const { return m_scripts; }
    QCefSetting setting() const { return m_setting; }
    int reloads() const { return m_reloads; }
    QList<QPair<QString, QPointer<QObject>>> channelObjects() const { return m_channelObjects; }

    // The page's side. finishLoad() runs a whole main-frame load: started, progress, address, finished.
    void finishLoad(const QUrl &url, bool ok = true);
    void setCurrentUrl(const QUrl &url) { m_url = url; }
    void emitLoadStarted();
    void emitLoadProgress(int percent) { emit loadProgress(percent); }
    void emitLoadFinished(bool ok);
    void emitUrlChanged(const QUrl &url);
    void emitTitleChanged(const QString &title) { emit titleChanged(title); }
    void emitIconUrlChanged(const QUrl &url) { emit iconUrlChanged(url); }
    void emitLinkHovered(const QString &url) { emit linkHovered(url); }
    void emitConsoleMessage(const QString &message, int level = 0) { emit consoleMessage(message, level); }
    // A call on the bridge object from the page currently shown.
    void callBridge(const QString &method, const QVariantList &arguments = {});
    void requestNewWindow(const QUrl &url, WindowKind kind = WindowKind::ForegroundTab);
    void requestClose() { emit closeRequested(); }
    void requestFullScreen(bool on) { emit fullScreenRequested(on); }
    void offerDownload(const QSharedPointer<QCefDownloadItem> &item) { emit downloadRequested(item); }
    void updateDownload(const QSharedPointer<QCefDownloadItem> &item) { emit downloadUpdated(item); }

    // Result handed to the callbacks of scripts run from now on.
    void setScriptResult(const QVariant &result) { m_scriptResult = result; }

private:
    QCefSetting m_setting;
    QUrl m_url;
    QList<QUrl> m_loads;
    QList<QUrl> m_history;
    int m_index = -1;
    bool m_loading = false;
    int m_reloads = 0;
    int m_stops = 0;
    QStringList m_scripts;
    QVariant m_scriptResult;
    QList<QPair<QString, QPointer<QObject>>> m_channelObjects;
};

// A download whose state the test sets; counts what the program asked of it.
class FakeCefDownloadItem : public QCefDownloadItem
{
public:
    FakeCefDownloadItem(quint32 id, const QString &suggestedFileName);

    quint32 id() const override { return m_id; }
    QString suggestedFileName() const override { return m_suggestedFileName; }
    QString fullPath() const override { return m_fullPath; }
    int percentComplete() const override { return m_total > 0 ? int(m_received * 100 / m_total) : 0; }
    qint64 totalBytes() const override { return m_total; }
    qint64 receivedBytes() const override { return m_received; }
    bool isCanceled() const override { return m_canceled; }
    bool isComplete() const override { return m_complete; }
    void start(const QString &path, bool showDialog) override;
    void cancel() override;

    void setProgress(qint64 received, qint64 total)
    {
        m_received = received;
        m_total = total;
    }
    void setComplete(bool complete) { m_complete = complete; }
    void setCanceled(bool canceled) { m_canceled = canceled; }

    int startCount() const { return m_starts; }
    int cancelCount() const { return m_cancels; }
    QString startPath() const { return m_startPath; }
    bool startShowedDialog() const { return m_startShowDialog; }

private:
    quint32 m_id;
    QString m_suggestedFileName;
    QString m_fullPath;
    qint64 m_total = 0;
    qint64 m_received = 0;
    bool m_canceled = false;
    bool m_complete = false;
    int m_starts = 0;
    int m_cancels = 0;
    QString m_startPath;
    bool m_startShowDialog = false;
};

} // namespace TestSupport
