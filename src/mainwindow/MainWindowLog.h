#pragma once

// The logging category of src/mainwindow/ (main window, title bar, middle area, guides, paste dialog),
// "app.mainwindow". Every file of the area logs under it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)
