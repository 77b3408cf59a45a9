#pragma once

// Helpers for the dialog tests: the process-wide objects (the shared maker in support/TestAppObjects.h), and a
// record of analytics events.

#include "support/TestAppObjects.h"

#include <QStringList>

namespace DialogTest
{

inline std::unique_ptr<AppObjects> makeAppObjects()
{
    return TestSupport::makeAppObjects();
}

// Collects the analytics client's "event:" log lines while it lives.
class AnalyticsEvents
{
public:
    AnalyticsEvents()
    {
        s_events = &m_events;
        m_previous = qInstallMessageHandler(&AnalyticsEvents::record);
    }
    ~AnalyticsEvents()
    {
        qInstallMessageHandler(m_previous);
        s_events = nullptr;
    }
    QStringList events() const { return m_events; }

private:
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (s_events && context.category && QByteArray(context.category) == "app.services"
            && message.startsWith(QLatin1String("event:"))) {
            s_events->append(message);
        }
    }

    static inline QStringList *s_events = nullptr;
    QStringList m_events;
    QtMessageHandler m_previous = nullptr;
};

} // namespace DialogTest
