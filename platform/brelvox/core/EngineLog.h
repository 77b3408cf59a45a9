#pragma once

// The engine's logging category, "platform.brelvox", and the one way the engine writes an address into the log.
// Every file of the engine logs under it: a transfer that fails says where it went and why (libcurl's text or the
// HTTP status), and the other key events are logged sparingly.

#include <QLoggingCategory>
#include <QString>

#include <string>

namespace brelvox
{

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

// The address as it may be logged: scheme, host, port and path. User name, password, query and fragment are left
// out, since they can carry tokens, search words or personal data. A text that is not an address with a host gives
// "".
// (The application's own loggable_url() keeps the same rule; the engine does not reach into the application.)
QString loggableUrl(const QString &url);
QString loggableUrl(const std::string &url);
// A message from outside (libcurl's error text, a tool's last line) with every web address in it cut to its
// loggable form.
QString loggableText(const QString &text);

} // namespace brelvox
