#pragma once

// Helpers for the dialog tests: the process-wide objects over a memory keychain, and a record of analytics events.

#include "app/AppObjects.h"
#include "data/SecretStore.h"
#include "support/MemorySecretBackend.h"

#include <QStringList>

#include <memory>

namespace DialogTest
{

// The process-wide settings and database, with secrets in memory; keep it for the test's whole run.
inline std::unique_ptr<AppObjects> makeAppObjects()
{
    return std::make_unique<AppObjects>(
        std::make_unique<SecretStore>(std::make_unique<MemorySecretBackend>(std::make_shared<MemoryKeychain>())));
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
