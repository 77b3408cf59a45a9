#pragma once

// The logging category of src/common/ (free helpers, JSON, ciphers, the system proxy), "app.common", and the one
// way any area writes an address into the log.

#include <QLoggingCategory>
#include <QString>

class QUrl;

Q_DECLARE_LOGGING_CATEGORY(lcCommon)

// The address as it may be logged: scheme, host, port and path. User name, password, query and fragment are left
// out, since they can carry tokens, search words or personal data. A text that is not an address gives "".
QString loggable_url(const QUrl &url);
QString loggable_url(const QString &url);
