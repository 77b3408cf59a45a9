#pragma once

// The logging category of src/services/ (analytics, adverts, the issue report and the location lookup), "app.services".
// Every file of the area logs under it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcServices)
