/*
 * Routes every Qt log message through one static handler, which finds the live capture through a
 * global pointer, since a message handler is a plain function with no object. Lines are stored
 * with their category under a mutex, then passed on to the handler installed before.
 */
#include "LogCapture.h"

#include <QMutexLocker>

#include <atomic>

namespace TestSupport
{

namespace
{
std::atomic<LogCapture *> g_capture{nullptr};
} // namespace

LogCapture::LogCapture()
{
    Q_ASSERT(!g_capture.load());
    // Set before the handler is installed, so a message logged right away finds its capture.
    g_capture = this;
    m_previous = qInstallMessageHandler(&LogCapture::record);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

QStringList LogCapture::messages() const
{
    QMutexLocker locker(&m_lock);
    QStringList texts;
    for (const Line &line : m_lines) {
        texts << line.text;
    }
    return texts;
}

QStringList LogCapture::messages(const char *category) const
{
    QMutexLocker locker(&m_lock);
    QStringList texts;
    for (const Line &line : m_lines) {
        if (line.category == category) {
            texts << line.text;
        }
    }
    return texts;
}

int LogCapture::count(const QString &text) const
{
    QMutexLocker locker(&m_lock);
    int found = 0;
    for (const Line &line : m_lines) {
        // Counts lines, so a line holding the text twice still adds one.
        found += line.text.contains(text) ? 1 : 0;
    }
    return found;
}

void LogCapture::clear()
{
    QMutexLocker locker(&m_lock);
    m_lines.clear();
}

void LogCapture::record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogCapture *capture = g_capture.load();
    if (!capture) {
        return;
    }
    {
        QMutexLocker locker(&capture->m_lock);
        capture->m_lines.append({QByteArray(context.category), message});
    }
    if (capture->m_previous) {
        capture->m_previous(type, context, message);
    }
}

} // namespace TestSupport
