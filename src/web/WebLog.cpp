/*
 * Defines lcWeb under the category name app.web, by which logging rules can filter it.
 */
#include "web/WebLog.h"

Q_LOGGING_CATEGORY(lcWeb, "app.web")
