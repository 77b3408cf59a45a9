#pragma once

// Putting a file at a name without ever replacing what stands there. Whether a name is free is decided by the file
// system itself, in the one step that takes it: a name it takes for the same as an existing one (on FAT and exFAT,
// one that differs only in case) counts as taken, and a file that appears at the name after it was chosen stays.

#include <QString>

enum class Placing {
    Placed, // the file now stands at the name
    Taken, // something stood there already: it is untouched, and so is the file that was to go there
    Failed, // nothing changed; `*error` has the errno
};

// Renames `source` to `target` on one file system. Where the file system has no renaming that refuses an existing
// target, a hard link takes the name; where it has no hard links either (FAT), an empty file created exclusively
// claims the name and the rename replaces only that file of our own. Across file systems: Failed with EXDEV.
Placing renameNoReplace(const QString &source, const QString &target, int *error = nullptr);

// Creates `path` as a new empty file (rights 0666 less the umask); Taken when anything stands there.
Placing createNoReplace(const QString &path, int *error = nullptr);
