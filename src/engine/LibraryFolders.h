#pragma once

// Whether a file that a library record names may be deleted: it must lie in one of the library's own folders, that
// is a kind folder ("music", "video", "image", or a list folder "playlist", "channel", "account", "hashtag") directly
// below a registered save location, the registered folder itself (pictures are saved straight into the picture
// folder, which is registered as a location), or the folder of running downloads. Records and their save locations are
// read from the database, which may hold anything, so the test goes by canonical folders: neither ".." nor a symbolic
// link can lead a removal out. The file's own name is not resolved: a symbolic link inside a library folder is
// removed itself, never what it points at.
//
// One object serves one removal pass (GUI thread): it remembers the folders it has looked up, so that deleting a
// large library asks the database and the file system once per folder, not once per file.

#include <QHash>
#include <QString>

class LibraryFolders
{
public:
    // True when `path` may be deleted as a library file; false (and logged) otherwise.
    bool contains(const QString &path);

    // One-off form of contains().
    static bool isLibraryFile(const QString &path);
    // Deletes `folder` when it is an empty list folder directly below a list kind folder of a save location.
    static bool removeEmptyListFolder(const QString &folder);

private:
    // Whether `folder`, the canonical folder of the textual `path`, is a library folder of a registered save
    // location that is a prefix of `path`.
    bool isLibraryFolder(const QString &path, const QString &folder);
    bool isLocation(const QString &folder);
    QString canonicalFolder(const QString &folder);

    QHash<QString, bool> m_locations;
    QHash<QString, QString> m_canonical;
    QString m_downloading;
    bool m_downloadingRead = false;
};
