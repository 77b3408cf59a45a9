#pragma once

// The logging category of src/account/ and of the account windows, "app.account". Account log lines name the
// endpoint and the outcome; a request or reply text goes through AccountLog::redact first, so no password, token
// or client key reaches the log.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcAccount)

namespace AccountLog
{

// The text with the values of "password", "new_password", "token" and "encryption_key" replaced by "***",
// wherever they stand in a JSON text (either body layout, any nesting). Text that is not JSON is masked the same
// way where it looks like "name": "value".
QString redact(const QString &text);

} // namespace AccountLog
