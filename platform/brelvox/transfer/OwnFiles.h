#pragma once

// The files and folders a download keeps beside its target (part files, range maps, a stream's work folder with its
// pieces and joined streams) are the engine's own only while they are regular files and real folders. Something
// else put in their place, above all a symbolic link to the user's files, is never written through, read through
// or emptied: these calls refuse it, and a removal takes a link away as itself, never what it points to.

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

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

// A folder of a download's own, held open: everything made, opened, renamed or removed in it is reached through the
// held folder, never again by its path. A folder moved away and a link put at its name once it was checked does
// not lead anything the download writes (or empties) to where the link points: the download carries on in the
// folder it made, wherever that now stands.
class OwnFolder
{
public:
    OwnFolder() = default;
    ~OwnFolder() { close(); }
    OwnFolder(const OwnFolder &) = delete;
    OwnFolder &operator=(const OwnFolder &) = delete;

    // Makes the folder `path` (its parent must exist) or finds it made, and holds it; false with `problem` set
    // as makeOwnFolder() sets it.
    bool make(const std::string &path, QString *problem);
    // The same for the folder `name` inside `parent`.
    bool make(const OwnFolder &parent, const std::string &name, QString *problem);
    bool isOpen() const { return m_fd >= 0; }
    void close();

    // As openOwnFile(), for the file `name` in this folder.
    int openFile(const std::string &name, int flags, QString *problem) const;
    // What stands at `name` in this folder, as itself (lstat); false when nothing does.
    bool status(const std::string &name, struct stat *info) const;
    bool rename(const std::string &from, const std::string &to) const;
    // Moves the file `name` out of this folder to `target` (a path); whatever stands at `target` as itself is
    // replaced.
    bool moveOut(const std::string &name, const std::string &target) const;
    bool remove(const std::string &name) const;
    // How many regular files in this folder have names ending in `suffix`.
    int countFiles(const std::string &suffix) const;
    // A path that reaches the file `name` in this folder through the held folder, for a program of ours to open
    // (it names this process's descriptor, so it holds while this folder is held).
    std::string reachablePath(const std::string &name) const;
    // Removes everything in this folder, then the folder itself at `path`. A link standing there instead goes as
    // itself; another folder standing there is left alone.
    bool removeAll(const std::string &path);

private:
    bool openIn(int parent, const std::string &path, QString *problem);

    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace brelvox
