/*
 * Locates the browser cache folder, measures it through the recursive folderSize (either directly
 * or on the thread pool with the result returned to the GUI thread), and clears it either through
 * the running browser profile or by deleting the files at the top of the folder.
 */
#include "web/WebCache.h"

#include "qcef/QCefContext.h"
#include "web/WebLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QWebEngineProfile>

namespace
{
// 500 * 1024 * 1024 bytes.
const qint64 kClearThreshold = 524288000; // 500 MiB
} // namespace

QString WebCache::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache");
}

void WebCache::measureCacheFolder(QObject *receiver, std::function<void(qint64 bytes)> done)
{
    // Captured by value; it is checked only in the queued lambda, which runs in the application
    // object's thread.
    QPointer<QObject> guard(receiver);
    const QString folder = cacheFolder();
    QThreadPool::globalInstance()->start([guard, folder, done] {
        const qint64 bytes = folderSize(folder);
        // Queued to the application object, so done runs in its thread rather than on the pool
        // thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, bytes, done] {
                if (guard) {
                    done(bytes);
                }
            },
            Qt::QueuedConnection);
    });
}

qint64 WebCache::folderSize(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists()) {
        return 0;
    }
    qint64 total = 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        total += file.size();
    }
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        total += folderSize(folder.absoluteFilePath());
    }
    return total;
}

qint64 WebCache::getCacheSize()
{
    return folderSize(cacheFolder());
}

bool WebCache::needToClearWebCache()
{
    return getCacheSize() > kClearThreshold;
}

void WebCache::clearWebCache(bool clear)
{
    if (!clear) {
        return;
    }
    const QDir dir(cacheFolder());
    // Only files directly in the folder; sub-folders and their files stay.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        // The cookie database is kept.
        if (file.fileName() == QLatin1String("Cookies")) {
            continue;
        }
        qCDebug(lcWeb) << "del" << file.absoluteFilePath();
        QFile::remove(file.absoluteFilePath());
    }
}

void WebCache::clearBrowserCache()
{
    QCefContext *context = QCefContext::instance();
    // Without a running profile, the files are deleted directly.
    if (context && context->hasProfile()) {
        context->profile()->clearHttpCache();
        return;
    }
    clearWebCache(true);
}

void WebCache::removeFilesInDirectory(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qCWarning(lcWeb) << "Directory does not exist:" << path;
        return;
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        // A failed removal is logged and the loop goes on with the next file.
        if (!QFile::remove(file.absoluteFilePath())) {
            qCWarning(lcWeb) << "Failed to remove file:" << file.absoluteFilePath();
        }
    }
}
