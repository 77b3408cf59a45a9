#pragma once

// The logging category of the music player ("app.player").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
