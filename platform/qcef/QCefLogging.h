#pragma once

// Logging category of the browser layer.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcQCef)
