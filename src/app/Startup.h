#pragma once

// The start-up sequence of the program, shared by main() and the start-up tests: prepares Qt, loads the
// edition, starts the browser runtime and the services, shows the main window and runs the event loop.

// Returns -1 when the edition's files cannot be loaded, otherwise the event loop's exit code.
// KORVANE_EDITION_DIR, when set, names a folder to load the edition's files from instead of the embedded
// resources (for trying edition files without a rebuild).
int korvane_main(int &argc, char **argv);

// The task that hands the system proxy to the media engine at start, on the global thread pool; nothing waits for
// it. The quit sequence (Config::killApp, through the hook of app/AppObjects) calls stopHandingOff() before it tells
// the engine to stop, so the engine never gets a proxy after that.
namespace StartupProxyHandOff
{
void start();
void stopHandingOff();
} // namespace StartupProxyHandOff
