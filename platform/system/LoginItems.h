#pragma once

// Starting the application at login. The path names the application as the login items know it (see
// loginItemAppPath); the entry starts it with "-m" so it stays hidden.

#include <QString>

extern "C" {
// Adds the application to the current user's login items. 0 when the item is in place, -1 when the path is unusable
// or the item cannot be written.
int addToLoginItems(const char *path);
// Removes every login item of the current user that starts the application at path; other items stay. 0 when none
// is left, -1 when the path is unusable or an item cannot be removed.
int deleteAppFromLoginItem(const char *path);
}

// The path that stands for this application in the login items.
QString loginItemAppPath();
