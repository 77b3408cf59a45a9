#pragma once

// Whether the desktop shows tray icons. Where it does not, nothing can bring a window back from the tray, so the
// program offers no close to the tray there: the choice is shown disabled with the reason, and a close that would
// have gone to the tray quits. The stored choice stays for a desktop that has a tray. GUI thread only.

#include <QString>

namespace SystemTray
{

// The desktop's answer (QSystemTrayIcon::isSystemTrayAvailable), unless a test set one.
bool isAvailable();
// Why the tray choice is disabled, for its tool tip.
QString unavailableTip();
// Style-sheet rule that greys a disabled choice, to be appended to the check box's own sheet.
QString disabledChoiceSheet();

// Tests: answer `available` in place of the desktop until clearAvailableForTests().
void setAvailableForTests(bool available);
void clearAvailableForTests();

} // namespace SystemTray
