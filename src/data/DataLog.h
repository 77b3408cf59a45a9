#pragma once

// The logging category of src/data/ (the database, settings, secrets and library records), "app.data". Every file of
// the area logs under it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcData)
