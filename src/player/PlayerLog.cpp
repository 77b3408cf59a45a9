/*
 * Defines the player's logging category, which the player files log under.
 */
#include "player/PlayerLog.h"

Q_LOGGING_CATEGORY(lcPlayer, "app.player")
