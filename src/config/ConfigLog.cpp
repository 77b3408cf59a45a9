/*
 * Defines lcConfigFiles, the logging category that the configuration code logs under.
 */
#include "config/ConfigLog.h"

Q_LOGGING_CATEGORY(lcConfigFiles, "app.config")
