#pragma once

// The log category of the engine area: the engine wrapper, the download hub, site search and archiving.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAppEngine)
