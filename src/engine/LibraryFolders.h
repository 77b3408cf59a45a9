#pragma once

// Whether a file that a library record names may be deleted: it must lie in one of the library's own folders, that
// is a kind folder ("music", "video", "image", or a list folder "playlist", "channel", "account", "hashtag") directly
// below a save location, the save location itself (pictures are saved straight into the picture folder), or the
// folder of running downloads. The save locations are those the settings hold: the current one, the default one
// under Downloads, the storage folder the program falls back to and the picture folder of this run. The database's
// `location` table is not asked: like the records it may have been edited to list any folder. The test goes by
// canonical folders: neither ".." nor a symbolic link can lead a removal out. The file's own name is not resolved: a
// symbolic link inside a library folder is removed itself, never what it points at.
//
// One object serves one removal pass (GUI thread): it remembers the folders it has looked up, so that deleting a
// large library asks the file system once per folder, not once per file.

#include <QHash>
#include <QString>
#include <QStringList>

class LibraryFolders
{
public:
    // True when `path` may be deleted as a library file; false (and logged) otherwise.
    bool contains(const QString &path);

    // One-off form of contains().
    static bool isLibraryFile(const QString &path);
    // Whether `path` names a file directly in the folder of running downloads (by canonical folder; the file, if it
    // exists, not a symbolic link): the only place the engine is given to write a download and the archiving step
    // takes one from. A record may name any path; one outside is neither written nor filed. Any thread.
    static bool isDownloadingFile(const QString &path);
    // Deletes `folder` when it is an empty list folder directly below a list kind folder of a save location.
    static bool removeEmptyListFolder(const QString &folder);

private:
    // Whether `folder`, the canonical folder of the textual `path`, is a library folder of a registered save
    // location that is a prefix of `path`.
    bool isLibraryFolder(const QString &path, const QString &folder);
    bool isLocation(const QString &folder);
    QString canonicalFolder(const QString &folder);

    QStringList m_saveLocations; // canonical
    bool m_saveLocationsRead = false;
    QHash<QString, QString> m_canonical;
    QString m_downloading;
    bool m_downloadingRead = false;
};
