/*
 * Defines the search area's logging category, named app.search, which the header declares.
 */
#include "search/SearchLog.h"

Q_LOGGING_CATEGORY(lcAppSearch, "app.search")
