/*
 * Defines the lcMainWindow logging category under the name "app.mainwindow".
 */
#include "mainwindow/MainWindowLog.h"

Q_LOGGING_CATEGORY(lcMainWindow, "app.mainwindow")
