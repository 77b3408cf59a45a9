#pragma once

// The log category of the browser area: page bridge, site browser, views, cookies, caches and page downloads.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWeb)
