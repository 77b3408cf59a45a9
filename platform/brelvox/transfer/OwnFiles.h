#pragma once

// The files and folders a download keeps beside its target (part files, range maps, a stream's work folder with its
// pieces and joined streams) are the engine's own only while they are regular files and real folders. Something
// else put in their place, above all a symbolic link to the user's files, is never written through, read through
// or emptied: these calls refuse it, and a removal takes a link away as itself, never what it points to.

#include <QString>

#include <string>

namespace brelvox
{

// Opens the regular file `path` with `flags` (O_RDWR, O_CREAT, O_TRUNC, ...), never through a symbolic link: -1
// with `problem` set ("it is a symbolic link", "it is not a regular file", or the system's words) when it cannot.
// A device or pipe in its place never makes the open wait, and nothing is truncated but a regular file.
int openOwnFile(const std::string &path, int flags, QString *problem);

// Drops the data of the open file `fd`; true when it holds none afterwards. A file that holds none is not cut: on
// some file systems (ext4) cutting even an empty file makes its final close write all of it out first, which holds
// up the end of a download by as long as that takes.
bool emptyOwnFile(int fd);

// Makes the folder `path` (its parent must exist) or finds it made; false with `problem` set when something else
// stands there, a symbolic link to a folder included.
bool makeOwnFolder(const std::string &path, QString *problem);

// Whether `path` is a regular file itself (not a link to one).
bool isOwnFile(const std::string &path);

// Removes the folder `path` and everything in it without following a symbolic link anywhere: a link inside it, or
// one (or any other file) standing at `path` itself, goes as itself. False when something could not be removed.
bool removeOwnFolder(const std::string &path);

} // namespace brelvox
