/*
 * Defines the category that AppLog.h declares, so it exists exactly once in the program.
 */
#include "app/AppLog.h"

Q_LOGGING_CATEGORY(lcStartup, "app.startup")
