#pragma once

// Whether a file that a library record names may be deleted: it must lie in one of the library's own folders. These
// are the folder of running downloads; the kind folders ("music", "video", "image", and the list folders "playlist",
// "channel", "account", "hashtag") directly below every save location the program has filed into, that is every row
// of the database's `location` table, which the program writes whenever a folder becomes a save location, so a
// download kept in an earlier save folder is removed with its record; and the picture folders pictures were saved
// straight into (Config::getPictureFolders, remembered across starts). Nothing else is: a file lying directly in a
// save location (the user's own files beside the kind folders, the home folder's files when that is the save
// folder), the storage folder and any other folder are kept whatever a record says. The test goes by canonical
// folders: neither ".." nor a symbolic link can lead a removal out. The file's own name is not resolved: a symbolic
// link inside a library folder is removed itself, never what it points at.
//
// One object serves one removal pass (GUI thread): it remembers the folders it has looked up, so that deleting a
// large library asks the database once and the file system once per folder, not once per file.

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
    // Whether `folder`, the canonical folder of the textual `path`, is a kind folder (or below one) of a save
    // location that is a prefix of `path`, or a picture folder that `path` names a file directly in.
    bool isLibraryFolder(const QString &path, const QString &folder);
    bool isSaveLocation(const QString &folder);
    bool isPictureFolder(const QString &folder);
    void readFolders();
    QString canonicalFolder(const QString &folder);

    QStringList m_saveLocations; // canonical
    QStringList m_pictureFolders; // canonical
    bool m_foldersRead = false;
    QHash<QString, QString> m_canonical;
    QString m_downloading;
    bool m_downloadingRead = false;
};
