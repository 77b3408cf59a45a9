#pragma once

// The logging category of src/config/ (edition files, URL table, search sources, paths and translations), "app.config".
// Every file of the area logs under it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcConfigFiles)
