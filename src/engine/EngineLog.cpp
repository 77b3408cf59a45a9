/*
 * Defines the engine log category, filtered under the name app.engine.
 */
#include "engine/EngineLog.h"

Q_LOGGING_CATEGORY(lcAppEngine, "app.engine")
