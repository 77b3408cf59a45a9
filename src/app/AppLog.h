#pragma once

// The logging category of src/app/ (start-up and the application object), "app.startup". Every file of the area logs
// under it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)
