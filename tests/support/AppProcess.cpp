/*
 * Runs the program under test as a child process, with every service origin set to the one origin
 * given and a headless display, and collects its standard error into a log. The log fills only
 * while the caller's event loop turns, so the wait methods spin that loop with QTest::qWaitFor and
 * then read whatever the pipe still holds. start() and startUnder() clear the log, so the log
 * covers one run.
 */
#include "support/AppProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>

namespace TestSupport
{

AppProcess::AppProcess(const QUrl &services, QObject *parent)
    : QObject(parent)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString origin = services.toString(QUrl::StripTrailingSlash);
    for (const char *name : {"KORVANE_BACKEND_ORIGIN",
             "KORVANE_WEBAPP_ORIGIN",
             "KORVANE_CONFIG_SERVICE_ORIGIN",
             "KORVANE_GEOLOCATION_ORIGIN"}) {
        environment.insert(QString::fromLatin1(name), origin);
    }
    // Turns on the start-up log category so its lines reach standard error, which is where the log
    // is read.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.startup.info=true"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Only standard error feeds the log; standard output is kept apart and never read here.
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] { m_log += m_process.readAllStandardError(); });
}

AppProcess::~AppProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QString AppProcess::executable()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvane");
}

void AppProcess::start(const QStringList &arguments)
{
    m_log.clear();
    m_process.start(m_program, arguments);
    m_process.waitForStarted(10000);
}

void AppProcess::startUnder(const QStringList &wrapper, const QStringList &arguments)
{
    m_log.clear();
    // For a wrapper {"tool", "-x"}, the command becomes tool -x <program> <arguments>.
    m_process.start(wrapper.value(0), wrapper.mid(1) + QStringList{m_program} + arguments);
    m_process.waitForStarted(10000);
}

bool AppProcess::wrapperRuns(const QStringList &wrapper)
{
    QProcess probe;
    probe.start(wrapper.value(0), wrapper.mid(1) + QStringList{QStringLiteral("true")});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

qint64 AppProcess::wrappedPid() const
{
    // Linux lists a thread's children here, separated by spaces; only a single child parses as a
    // number, so several children give 0, as none does.
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid()));
    if (!children.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return children.readAll().trimmed().toLongLong();
}

bool AppProcess::waitForLog(const QByteArray &text, int timeoutMs)
{
    // The result is read from the log below, which also takes what came with the program's end.
    const bool seen = QTest::qWaitFor([this, &text] { return m_log.contains(text) || !isRunning(); }, timeoutMs);
    m_log += m_process.readAllStandardError();
    if (m_log.contains(text)) {
        return true;
    }
    // Here seen being true while the text is absent means the program's end, not the text, stopped
    // the wait.
    if (seen) {
        qWarning("the program ended before its log said: %s", text.constData());
    } else {
        qWarning("timed out after %d ms waiting for the program's log to say: %s", timeoutMs, text.constData());
    }
    return false;
}

bool AppProcess::waitForEnd(int timeoutMs)
{
    const bool ended = QTest::qWaitFor([this] { return !isRunning(); }, timeoutMs);
    // Reads what the program wrote just before it ended, so log() is complete after this returns.
    m_log += m_process.readAllStandardError();
    if (!ended) {
        qWarning("timed out after %d ms waiting for the program to end", timeoutMs);
    }
    return ended;
}

bool AppProcess::stop()
{
    m_process.terminate();
    // A SIGTERM, then the default 30 s wait; an end by signal or a nonzero exit code makes the
    // result false even though the program ended.
    return waitForEnd() && exitStatus() == QProcess::NormalExit && exitCode() == 0;
}

} // namespace TestSupport
