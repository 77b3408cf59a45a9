#pragma once

// Turns the system's requests to end the program (SIGTERM, SIGINT, SIGHUP on Linux: session logout, `kill`,
// Ctrl+C in a terminal) into a call on the GUI thread, so the program ends through its normal quit sequence
// instead of dying with unsaved state.

#include <functional>

class QObject;

// onQuit runs on context's thread, once per request. Call once, after the application object exists.
void watchQuitSignals(QObject *context, std::function<void()> onQuit);
