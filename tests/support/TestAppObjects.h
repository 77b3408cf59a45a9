#pragma once

// The process-wide objects (app/AppObjects) for a test that needs them, with the secrets in an in-memory keychain so
// nothing reaches the machine's real one.

#include "app/AppObjects.h"

#include <memory>

namespace TestSupport
{

// Make it on the GUI thread after the application object exists (initTestCase) and keep it for the test's whole
// run; only one may exist at a time. Every stage up to `last`: a test that makes a browser context of its own asks
// for the data stage, makes the context, then calls startEngine() (and stopEngine() before the context goes).
std::unique_ptr<AppObjects> makeAppObjects(AppObjects::Stage last = AppObjects::Stage::Engine);

// Settings for a road through the main window that must ask the user nothing: the clipboard watcher leaves the
// pasting to the paste button, the paste dialog offers no subtitles, the save-folder tip after the first download
// stays away, and a close quits without a question.
void quietRoadSettings();

} // namespace TestSupport
