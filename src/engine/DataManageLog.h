#pragma once

// The log category of the download hub's source files.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDataManage)
