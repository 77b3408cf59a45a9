#pragma once

// Folders and files that only the current user may read or write: the application's data folder and its database.
// New ones are created with those rights from the start (never widened afterwards), and existing ones lose every
// right of the group and of other users. Rights the owner lacks are never added.

#include <QString>

// Creates every missing folder of `path` with rights for its owner only (0700), then takes the group's and others'
// rights off the last folder of the path. False, with the system's reason in `error`, when a folder cannot be made
// or is not a folder.
bool makePrivateFolder(const QString &path, QString *error = nullptr);

// Creates `path` as an empty file readable and writable by its owner only (0600) when no file of that name exists;
// true when it now exists (made here or before).
bool createPrivateFile(const QString &path, QString *error = nullptr);

// Takes the group's and others' rights off an existing file or folder; true when done, or when nothing is there.
bool restrictToOwner(const QString &path, QString *error = nullptr);

// Whether the current user may read and write `path` (and, for a folder, enter it), by the system's own access
// check.
bool canReadAndWrite(const QString &path);
