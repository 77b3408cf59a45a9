#pragma once

// The start-up sequence of the program, shared by main() and the start-up tests: prepares Qt, loads the
// edition, starts the browser runtime and the services, shows the main window and runs the event loop.

class QApplication;
class QCefConfig;

// Returns -1 when the edition's files cannot be loaded, otherwise the event loop's exit code.
// KORVANE_EDITION_DIR, when set, names a folder to load the edition's files from instead of the embedded
// resources (for trying edition files without a rebuild).
int korvane_main(int &argc, char **argv);

// Steps of the start-up sequence that a test building the whole window takes exactly as the program does.
namespace StartupSteps
{
// The browser runtime's settings: user agent, page bridge object, scheme, switches and cache folder.
void fillBrowserConfig(QCefConfig &config);
// The edition's style sheet, the bundled fonts and the application's font.
void applyLook(QApplication &app);
} // namespace StartupSteps
