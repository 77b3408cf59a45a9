#pragma once

// The start-up sequence of the program, shared by main() and the start-up tests: prepares Qt, loads the
// edition, starts the browser runtime and the services, shows the main window and runs the event loop.

// Returns -1 when the edition's files cannot be loaded, otherwise the event loop's exit code.
// KORVANE_EDITION_DIR, when set, names a folder to load the edition's files from instead of the embedded
// resources (for trying edition files without a rebuild).
int korvane_main(int &argc, char **argv);

// The worker that hands the system proxy to the media engine at start. The quit sequence (Config::killApp, through
// the hook of app/AppObjects) waits for it briefly, so the engine never gets a proxy after it was told to stop.
namespace StartupProxyHandOff
{
void start();
void waitFinished(int milliseconds);
} // namespace StartupProxyHandOff
