/*
 * Answers whether tray icons can be shown, taking the desktop's answer unless a test stored one in
 * a file-local flag. It also supplies the tip and style-sheet texts for a disabled tray choice.
 */
#include "common/SystemTray.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

namespace
{
// -1: ask the desktop; 0 or 1: a test's answer.
int g_testAnswer = -1;
} // namespace

namespace SystemTray
{

bool isAvailable()
{
    // A stored 1 means available and a stored 0 means unavailable.
    return g_testAnswer >= 0 ? g_testAnswer == 1 : QSystemTrayIcon::isSystemTrayAvailable();
}

QString unavailableTip()
{
    return QCoreApplication::translate(
        "SystemTray", "This desktop has no system tray, so closing the window closes the application.");
}

QString disabledChoiceSheet()
{
    return QStringLiteral("QCheckBox:disabled { color: #A8A8A8; }");
}

void setAvailableForTests(bool available)
{
    g_testAnswer = available ? 1 : 0;
}

void clearAvailableForTests()
{
    g_testAnswer = -1;
}

} // namespace SystemTray
