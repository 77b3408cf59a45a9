#pragma once

// The log category of the search area: the search pages, their result rows and detail panels.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAppSearch)
