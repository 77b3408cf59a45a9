/*
 * Tells whether tests run under CI and builds the message that REQUIRE_PREREQUISITE hands to QSKIP
 * or QFAIL.
 */
#include "support/Prerequisites.h"

#include <QStandardPaths>

namespace TestSupport
{

bool underCi()
{
    // A CI variable set to an empty string counts as not under CI.
    return !qEnvironmentVariableIsEmpty("CI");
}

bool programAvailable(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

QByteArray missingPrerequisite(const QString &what)
{
    QString message = QStringLiteral("missing prerequisite: ") + what;
    if (underCi()) {
        message += QStringLiteral(" (CI is set, so this fails instead of skipping; scripts/setup installs it)");
    }
    return message.toUtf8();
}

} // namespace TestSupport
