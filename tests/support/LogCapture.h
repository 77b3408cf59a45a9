#pragma once

// Collects what is logged while it lives, from any thread, and still hands every message on to the handler that was
// there before, so the test's own output keeps it. For tests that check what a log says, or that it keeps
// something out. One at a time.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TestSupport
{

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Every message so far, in order.
    QStringList messages() const;
    // Those logged under one category.
    QStringList messages(const char *category) const;
    // How many contain the text.
    int count(const QString &text) const;
    void clear();

private:
    struct Line {
        QByteArray category;
        QString text;
    };

    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex m_lock;
    QList<Line> m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace TestSupport
