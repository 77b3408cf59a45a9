#pragma once

// Helpers for the dialog tests: the process-wide objects (the shared maker in support/TestAppObjects.h), and a
// record of analytics events.

#include "support/LogCapture.h"
#include "support/TestAppObjects.h"

#include <QRegularExpression>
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
    QStringList events() const
    {
        return m_log.messages("app.services").filter(QRegularExpression(QStringLiteral("^event:")));
    }

private:
    TestSupport::LogCapture m_log;
};

} // namespace DialogTest
