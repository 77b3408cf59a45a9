#pragma once

// The browser runtime's settings, filled once at start-up before the context is created. Every setting is kept
// as given so that callers can read it back; the context decides which of them reach Chromium (see
// effectiveSwitches()).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QCefConfig
{
public:
    QCefConfig();

    void setUserAgent(const QString &agent) { m_userAgent = agent; }
    QString userAgent() const { return m_userAgent; }

    void setLogLevel(int level) { m_logLevel = level; }
    int logLevel() const { return m_logLevel; }

    // Name of the object the pages call ("window.<name>.invokeMethod(...)").
    void setBridgeObjectName(const QString &name) { m_bridgeObjectName = name; }
    QString bridgeObjectName() const { return m_bridgeObjectName; }

    void setBuiltinSchemeName(const QString &name) { m_builtinSchemeName = name; }
    QString builtinSchemeName() const { return m_builtinSchemeName; }

    // Recorded only: the runtime never opens a debugging port, since it would hand every tab, cookies
    // included, to any local process.
    void setRemoteDebuggingPort(int port) { m_remoteDebuggingPort = port; }
    int remoteDebuggingPort() const { return m_remoteDebuggingPort; }

    void setWindowlessRenderingEnabled(bool enabled) { m_windowlessRendering = enabled; }
    bool windowlessRenderingEnabled() const { return m_windowlessRendering; }

    // Recorded; the sandbox is switched off only where Chromium cannot run with it (as root).
    void setSandboxDisabled(bool disabled) { m_sandboxDisabled = disabled; }
    bool sandboxDisabled() const { return m_sandboxDisabled; }

    void addCommandLineSwitch(const QString &name);
    void addCommandLineSwitchWithValue(const QString &name, const QString &value);
    // Every switch as added, in order; a switch without value has an empty value.
    QList<QPair<QString, QString>> commandLineSwitches() const { return m_switches; }

    void setCachePath(const QString &path) { m_cachePath = path; }
    QString cachePath() const { return m_cachePath; }

    // The Chromium arguments the runtime is started with: the recorded switches minus those that relax the
    // same-origin rules for local files or open the debugging endpoint to other origins, plus switches that
    // keep Chromium from calling its vendor's services in the background. `runningAsRoot` adds "no-sandbox".
    QStringList effectiveSwitches(bool runningAsRoot) const;

    // True for switches the runtime never passes on, whatever the caller asks.
    static bool isRefusedSwitch(const QString &name);

private:
    QString m_userAgent;
    int m_logLevel = 0;
    QString m_bridgeObjectName;
    QString m_builtinSchemeName;
    int m_remoteDebuggingPort = 0;
    bool m_windowlessRendering = false;
    bool m_sandboxDisabled = false;
    QList<QPair<QString, QString>> m_switches;
    QString m_cachePath;
};
