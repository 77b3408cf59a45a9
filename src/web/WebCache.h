#pragma once

// Measures and clears the embedded browser's cache folder ("/Cache" under the application data location), which
// also holds the browser's cookies.

#include <QString>

#include <functional>

class QObject;

class WebCache
{
public:
    WebCache() = default;

    // The cache folder the browser is configured with.
    static QString cacheFolder();

    // Total bytes of every file in the cache folder and its sub-folders, hidden ones included. Symbolic links
    // are not followed, so a link loop cannot trap the count and nothing outside the folder is counted.
    static qint64 getCacheSize();
    // True when the cache holds more than 500 MiB.
    static bool needToClearWebCache();
    // With `clear`, deletes the files directly in the cache folder except the cookie database "Cookies".
    static void clearWebCache(bool clear);
    // The user's clearing of the browser cache: while the browser runs, its profile drops its HTTP cache (in the
    // background); otherwise the files of the cache folder go as with clearWebCache. Cookies stay: the site-login
    // registry clears those.
    static void clearBrowserCache();
    // Deletes the files directly in `path`; sub-folders stay.
    static void removeFilesInDirectory(const QString &path);

    // The size rule of getCacheSize() for any folder; 0 for a folder that is missing or unreadable.
    static qint64 folderSize(const QString &path);
    // Measures the cache folder on the thread pool and hands its size to `done` on the GUI thread, unless
    // `receiver` is gone by then.
    static void measureCacheFolder(QObject *receiver, std::function<void(qint64 bytes)> done);
};
