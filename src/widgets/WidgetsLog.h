#pragma once

// The logging category of the shared controls and dialogs ("app.widgets").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWidgets)
