#pragma once

// The real `korvane` executable run headless by a test: the environment it needs (offscreen, software rendering,
// the maker's services at a loopback origin, the start-up log switched on) and its log, read while the test's own
// event loop runs. It inherits the test's HOME and XDG folders, so it works on the test's data folder.

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace TestSupport
{

class AppProcess final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppProcess)

public:
    // `services`: the origin every service of the maker points at (a loopback test server).
    explicit AppProcess(const QUrl &services, QObject *parent = nullptr);
    // Kills the program if it still runs.
    ~AppProcess() override;

    static QString executable();
    // Runs `program` in place of the real executable (a test's own start-up program), from the next start on.
    void setProgram(const QString &program) { m_program = program; }

    void start(const QStringList &arguments);
    // Starts the program as the last argument of `wrapper` (a program and its arguments, such as a namespace tool).
    void startUnder(const QStringList &wrapper, const QStringList &arguments);
    // Whether `wrapper` can run a program here: `true` run under it ends normally with code 0 (a namespace tool
    // without the rights it needs fails).
    static bool wrapperRuns(const QStringList &wrapper);
    // The pid of the program started by startUnder() (the wrapper's child); 0 when there is none (yet).
    qint64 wrappedPid() const;
    // Waits until the log holds `text`; false when the program ended first or the time ran out.
    bool waitForLog(const QByteArray &text, int timeoutMs = 30000);
    // Waits until the log shows the main window (shown or hidden).
    bool waitForWindow() { return waitForLog("main window"); }
    bool waitForEnd(int timeoutMs = 30000);
    // The system's request to end (SIGTERM), then waits for the end; true when it ended normally with code 0.
    bool stop();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 pid() const { return m_process.processId(); }
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    QByteArray log() const { return m_log; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_program = executable();
    QByteArray m_log;
};

} // namespace TestSupport
