/*
 * Defines the logging category that every file of src/data/ writes to.
 */
#include "data/DataLog.h"

Q_LOGGING_CATEGORY(lcData, "app.data")
