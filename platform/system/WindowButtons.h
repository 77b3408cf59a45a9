#pragma once

// Whether the desktop draws the minimise, maximise and close buttons of a frameless window itself. Where it does
// not, the main window's title bar shows its own.

bool platformDrawsFramelessWindowButtons();
