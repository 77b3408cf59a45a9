#pragma once

// Where the application keeps things on disk: its private data folders (database, running downloads, picture
// cache, player state), a few fixed files of other components, and the saved user-interface language.
// The path builders are static, touch only the file system and may be called from any thread.

#include <QObject>
#include <QString>
#include <QStringList>

class StoragePath : public QObject
{
    Q_OBJECT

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
    // Folder of the player page as a file URL, ending in "/".
    static QString defaultPlayerHtmlPath();
    static QString cookiesPath();
    static QString searchHistoryPath();
    static QString logPath();
    static QString oldAppStoreInfoPath();
    // The picture-cache file for a URL: one URL always maps to one file. The folder is created when missing.
    static QString urlSnapshotPath(const QString &url);
    static QString UiLanguageFile();

    // The saved language code; empty for English and when nothing usable is saved.
    static QString getLang();
    // With a code: saves it ("en" is saved as an empty line) and returns it; a code outside the shipped
    // translations is refused and gives an empty text, as does a failed write. Without a code: the saved code,
    // "en" when the file cannot be read.
    static QString lan(const QString &code = QString());
    // The language codes the application ships translations for.
    static QStringList knownLanguages();

private:
    static QString readLanguage(bool *readable);
};
