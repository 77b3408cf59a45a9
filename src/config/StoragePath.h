#pragma once

// Where the application keeps things on disk: its private data folders (database, running downloads, picture
// cache, player state), a few fixed files of other components, and the saved user-interface language.
// The path builders are static, touch only the file system and may be called from any thread.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class LocationRows;

class StoragePath final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoragePath)

public:
    // The writable application-data folder, ending in "/".
    static QString defaultAppDataPath();
    // The storage folder (application data + "storage/"); created when missing.
    static QString defaultStoragePath();
    static QString defaultDBPath();
    static QString defaultDBPathName();
    static QString defaultDownloadingPath();
    // The user's Downloads folder + "/" + the application name + "/"; not created.
    static QString defaultDownloadedPath();
    static QString defaultCurMusicInfoPath();
    // The folder of the files installed with the program (the player page, the engine's runtime archive): on Linux
    // "share/korvane/" beside the executable's "bin/" folder, installed or in the build folder. Ends in "/".
    static QString applicationResourcesPath();
    // Folder of the preview player page among the pages that ship with the program ("korvane://app/player/").
    static QString defaultPlayerHtmlPath();
    static QString cookiesPath();
    static QString searchHistoryPath();
    static QString logPath();
    static QString oldAppStoreInfoPath();
    // The picture-cache file for a URL: one URL always maps to one file. The folder is created when missing.
    static QString urlSnapshotPath(const QString &url);
    // The picture-cache folder itself (application data + ".../snapshot/"); not created.
    static QString snapshotFolder();
    static QString UiLanguageFile();

    // The saved language code; empty for English and when nothing usable is saved.
    static QString getLang();
    // With a code: saves it ("en" is saved as an empty line) and returns it; a code outside the shipped
    // translations is refused and gives an empty text, as does a failed write. Without a code: the saved code,
    // "en" when the file cannot be read.
    static QString lan(const QString &code = QString());
    // The language codes the application ships translations for.
    static QStringList knownLanguages();

    // ---- The current save location (StoragePathLocation.cpp): the folder finished downloads are sorted into, its
    // ---- "music/" and "video/" sub-folders, and the id of its `location` row. Changed on the GUI thread; the
    // ---- download manager's batch thread reads it too, hence the lock around the pair.

    // The process-wide object, made at start-up on the GUI thread (app/AppObjects) before any worker runs. Calling
    // it before that, or after it is gone, ends the program: there is no lazy creation on whatever thread asks first.
    static StoragePath *Instance();
    // Installs (or, with nullptr, removes) the process-wide object; the caller keeps ownership.
    static void setInstance(StoragePath *paths);

    explicit StoragePath(QObject *parent = nullptr);

    // Where locations are recorded (the application database); without one, recording does nothing and lookups
    // find no row. Set once at start-up.
    void setLocationRows(LocationRows *rows);

    // Makes (id, path) current in memory and creates its folders; announces it with sUseLocation 500 ms later.
    void setIdAndPath(int id, QString path);
    // Makes `folder` the current save location (slashes made forward, a trailing "/" added), records it in the
    // database and emits sGlobalLocationChange. Returns its location id.
    int useLocationAndGetId(const QString &folder);
    // The current location with its trailing "/", created when missing. A folder that cannot be created is
    // replaced by the storage folder (path) or the Downloads sub-folder (pathV2, which does not try to create it),
    // recorded in the database and announced with sUseLocation; `announce` also announces an unchanged location.
    QString path(bool announce);
    QString pathV2(bool announce);
    // The location and its sub-folders without the trailing "/", each created when missing. Subtitles go to the
    // video folder.
    QString locationDir();
    QString locationDirV2();
    QString locationMusicDir();
    QString locationVideoDir();
    QString locationSubtitlesDir();
    // Opens the music folder for type 1, the video folder for 2, the subtitles folder for 4, otherwise the
    // location itself (a FILE_TYPE value; combined bits open the location).
    void openFileFolder(int type);
    // The folder of location `id` with a trailing "/"; the current location when there is no such row.
    QString getLocation(int id);
    // The current location id for an empty path, else the id of that exact folder (-1 when unknown).
    int locationId(const QString &path);
    int saveNewLocationAndGetId(const QString &path);

    // The folder that photo posts of the search results are saved into, with a trailing "/": chosen by the user at
    // the first picture save of a run and kept for the rest of it, never stored. GUI thread only.
    QString imageLocation;

signals:
    void sUseLocation(int locationId, QString location);
    void sGlobalLocationChange(QString location);

private:
    static QString readLanguage(bool *readable);

    LocationRows *m_rows = nullptr;
    mutable QMutex m_locationLock;
    int m_locationId = 0;
    QString m_location;
};
