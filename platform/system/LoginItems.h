#pragma once

// Starting the application at login. The path names the application as the login items know it (see
// loginItemAppPath); the entry starts it with "-m" so it stays hidden.

#include <QString>

extern "C" {
// Adds the application to the current user's login items. Gives up silently when the path is unusable.
void addToLoginItems(const char *path);
// Removes every login item of the current user that starts the application at path; other items stay.
void deleteAppFromLoginItem(const char *path);
}

// The path that stands for this application in the login items.
QString loginItemAppPath();
