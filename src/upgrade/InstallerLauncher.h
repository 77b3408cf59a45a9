#pragma once

// The hand-off of a verified update package to the desktop's package installer (the desktop's handler for the
// file, through the desktop helper open_file, which tests record instead of opening and which tells the user when
// the desktop cannot open it). Tests may also replace the opener to play a desktop without a handler.

#include <QString>

#include <functional>

namespace InstallerLauncher
{

// True when the desktop took the package (its handler was started).
bool open(const QString &packagePath);

// Replaces the opener (tests); an empty function restores the desktop's.
void setOpener(const std::function<bool(const QString &packagePath)> &opener);

} // namespace InstallerLauncher
