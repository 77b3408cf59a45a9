/*
 * Decides whether a path named by a library record lies in one of the library's own folders,
 * comparing canonical folders so that links and ".." cannot lead outside. A LibraryFolders object
 * caches canonical forms of folders and reads the save locations and picture folders once, on
 * first need. contains() tries the downloading folder first, then walks the path's textual
 * prefixes in isLibraryFolder. The static helpers test one path against the downloading folder, or
 * remove an empty list folder.
 */
#include "engine/LibraryFolders.h"

#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "engine/EngineLog.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// Exact, case-sensitive match against the seven fixed names.
bool isKindFolderName(const QStringRef &name)
{
    static const char *const kKinds[] = {"music", "video", "image", "playlist", "channel", "account", "hashtag"};
    for (const char *kind : kKinds) {
        if (name == QLatin1String(kind)) {
            return true;
        }
    }
    return false;
}

bool isInside(const QString &folder, const QString &root)
{
    // The added "/" keeps "/a/music" from containing "/a/musicx". An empty root, that is a folder
    // that did not resolve, never matches.
    return !root.isEmpty() && (folder == root || folder.startsWith(root + QLatin1Char('/')));
}
} // namespace

bool LibraryFolders::isLibraryFile(const QString &path)
{
    // A fresh object, so nothing is cached between calls.
    LibraryFolders folders;
    return folders.contains(path);
}

bool LibraryFolders::isDownloadingFile(const QString &path)
{
    // Unlike contains(), a symbolic link is refused here rather than accepted as itself.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isAbsolute() || file.fileName().isEmpty() || file.fileName() == QLatin1String("..")
        || file.fileName() == QLatin1String(".") || file.isSymLink()) {
        return false;
    }
    // A missing downloading folder resolves to an empty text, and then no file counts.
    const QString downloading = QFileInfo(StoragePath::defaultDownloadingPath()).canonicalFilePath();
    return !downloading.isEmpty() && QFileInfo(file.path()).canonicalFilePath() == downloading;
}

bool LibraryFolders::contains(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isAbsolute() || file.fileName().isEmpty() || file.fileName() == QLatin1String("..")
        || file.fileName() == QLatin1String(".")) {
        return false;
    }
    // The folder the file lies in, with every link and ".." resolved; the name itself stays as it is.
    const QString folder = canonicalFolder(file.path());
    // A folder that does not exist resolves to empty, and its files are refused.
    if (folder.isEmpty()) {
        return false;
    }
    // The downloading folder is resolved once per object.
    if (!m_downloadingRead) {
        m_downloadingRead = true;
        m_downloading = canonicalFolder(StoragePath::defaultDownloadingPath());
    }
    if (isInside(folder, m_downloading) || isLibraryFolder(path, folder)) {
        return true;
    }
    qCWarning(lcAppEngine) << "a library record names a file outside the library's folders; the file is kept";
    return false;
}

bool LibraryFolders::isLibraryFolder(const QString &path, const QString &folder)
{
    // A record's path is its save location's text followed by its relative path, so the location is one of the
    // path's textual prefixes ending in "/". Below it, the file lies in a kind folder, or (a picture) directly in a
    // picture folder.
    for (int slash = path.indexOf(QLatin1Char('/')); slash >= 0; slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        // For "/home/u/Save/music/a.mp3" the slashes at 0, 5 and 7 give the names "home", "u" and
        // "Save", none of which is a kind. The slash at 12 gives "music" under "/home/u/Save/",
        // which passes when that is a save location. The slash at 18 is the last one.
        const int nameEnd = path.indexOf(QLatin1Char('/'), slash + 1);
        const QString location = path.left(slash + 1);
        // At the last slash the file lies directly in the prefix, and only a picture folder
        // accepts it; a save location alone does not.
        if (nameEnd < 0) {
            if (isPictureFolder(location) && folder == canonicalFolder(location)) {
                return true;
            }
            continue;
        }
        // The cheap textual kind test runs before any folder is resolved. isInside also accepts
        // folders deeper down, such as a list folder below "playlist".
        if (isKindFolderName(path.midRef(slash + 1, nameEnd - slash - 1)) && isSaveLocation(location)
            && isInside(folder, canonicalFolder(path.left(nameEnd)))) {
            return true;
        }
    }
    return false;
}

void LibraryFolders::readFolders()
{
    // The database and config are asked at most once per object.
    if (m_foldersRead) {
        return;
    }
    m_foldersRead = true;
    auto addCanonical = [this](const QStringList &folders, QStringList *into) {
        for (const QString &folder : folders) {
            // Empty entries and folders that no longer resolve are dropped.
            const QString canonical = folder.isEmpty() ? QString() : canonicalFolder(folder);
            if (!canonical.isEmpty()) {
                into->append(canonical);
            }
        }
    };
    addCanonical(Database::Instance()->locationPaths(), &m_saveLocations);
    addCanonical(Config::Instance()->getPictureFolders(), &m_pictureFolders);
}

bool LibraryFolders::isSaveLocation(const QString &folder)
{
    readFolders();
    const QString canonical = canonicalFolder(folder);
    return !canonical.isEmpty() && m_saveLocations.contains(canonical);
}

bool LibraryFolders::isPictureFolder(const QString &folder)
{
    readFolders();
    const QString canonical = canonicalFolder(folder);
    return !canonical.isEmpty() && m_pictureFolders.contains(canonical);
}

QString LibraryFolders::canonicalFolder(const QString &folder)
{
    // Empty results are cached too, so a missing folder is not looked up again by this object.
    const auto known = m_canonical.constFind(folder);
    if (known != m_canonical.constEnd()) {
        return known.value();
    }
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    m_canonical.insert(folder, canonical);
    return canonical;
}

bool LibraryFolders::removeEmptyListFolder(const QString &folder)
{
    const QDir list(folder);
    // The name of the folder's parent: for "/s/playlist/Mix" it is "playlist".
    const QString kind = QFileInfo(list.absolutePath()).dir().dirName();
    if (kind != QLatin1String("playlist") && kind != QLatin1String("channel") && kind != QLatin1String("hashtag")
        && kind != QLatin1String("account")) {
        return false;
    }
    // Only inside a save location: a folder of the user's that merely has such a name is left alone.
    QDir location = QFileInfo(list.absolutePath()).dir();
    // Up from the kind folder to the save location: "/s/playlist" becomes "/s", tested as "/s/".
    location.cdUp();
    const QString locationPath = location.absolutePath() + QLatin1Char('/');
    // The folder must be a registered location or the current one.
    if (StoragePath::Instance()->locationId(locationPath) < 0
        && QDir::cleanPath(StoragePath::Instance()->path(false)) != location.absolutePath()) {
        return false;
    }
    // Hidden and system entries count, so a folder that holds only hidden files stays; a missing
    // folder gives false.
    if (!list.exists() || !list.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        return false;
    }
    // The result is whatever rmdir reports.
    return QDir().rmdir(list.absolutePath());
}
