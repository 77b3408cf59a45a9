// The current save location of StoragePath: the folder finished downloads are sorted into, with its location id.

#include "common/SystemHelpers.h"
#include "config/LocationRows.h"
#include "config/StoragePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QTimer>

#include <atomic>

namespace
{
// Drops exactly one trailing '/', so "D:/dl/" becomes "D:/dl" and "/" becomes an empty string;
// backslashes are left as they are.
QString withoutTrailingSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}

// setInstance writes it with release order and Instance reads it with acquire order, so a thread
// that sees the pointer also sees the fully built object.
std::atomic<StoragePath *> g_instance{nullptr};
} // namespace

// Never returns null: a missing object ends the program through qFatal, so callers never check the
// result.
StoragePath *StoragePath::Instance()
{
    StoragePath *paths = g_instance.load(std::memory_order_acquire);
    if (!paths) {
        qFatal("StoragePath::Instance() called before start-up made it (or after it was freed)");
    }
    return paths;
}

void StoragePath::setInstance(StoragePath *paths)
{
    g_instance.store(paths, std::memory_order_release);
}

StoragePath::StoragePath(QObject *parent)
    : QObject(parent)
{
}

void StoragePath::setLocationRows(LocationRows *rows)
{
    m_rows = rows;
}

// The path is stored as given, without the slash normalising that useLocationAndGetId does.
void StoragePath::setIdAndPath(int id, QString path)
{
    {
        QMutexLocker locker(&m_locationLock);
        m_locationId = id;
        m_location = path;
    }
    mkpath_dir(path);
    // The results are discarded: each of these calls goes through path(false), which recreates the
    // folder or switches to the fallback location before anything else reads it.
    locationDir();
    locationMusicDir();
    locationVideoDir();
    locationSubtitlesDir();
    defaultDownloadingPath();
    // The timer runs on this object's thread whichever thread restored the location: a worker may have no event loop.
    QMetaObject::invokeMethod(this, [this] { QTimer::singleShot(500, this, [this] { this->path(true); }); });
}

// Normalises separators: "C:\Downloads" gains a '\' and then becomes "C:/Downloads/", while
// "C:\Downloads\" keeps its single separator and also becomes "C:/Downloads/". Without rows the id
// is -1, but the path is still set and announced.
int StoragePath::useLocationAndGetId(const QString &folder)
{
    QString text = folder;
    if (!text.endsWith(QLatin1Char('\\')) && !text.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
    }
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int id = m_rows ? m_rows->useLocationAndGetId(text) : -1;
    setIdAndPath(id, text);
    emit sGlobalLocationChange(text);
    return id;
}

// Copies the location and id under the lock and then works on the copies, so the folder checks and
// signals run without the lock held. A missing folder is recreated once, and the fallback is used
// only if it is still missing afterwards.
QString StoragePath::path(bool announce)
{
    QString location;
    int id = 0;
    {
        QMutexLocker locker(&m_locationLock);
        location = m_location;
        id = m_locationId;
    }
    QDir dir;
    if (!location.isEmpty() && !dir.exists(location)) {
        dir.mkpath(location);
    }
    if (location.isEmpty() || !dir.exists(location)) {
        // The folder is gone for good (drive removed, no permission): fall back to the storage folder, which always
        // exists, and record it so the next start uses it too.
        location = defaultStoragePath();
        id = m_rows ? m_rows->useLocationAndGetId(location) : -1;
        {
            QMutexLocker locker(&m_locationLock);
            m_location = location;
            m_locationId = id;
        }
        // Emitted on fallback even when announce is false, because the location has changed.
        emit sUseLocation(id, location);
    } else if (announce) {
        emit sUseLocation(id, location);
    }
    return location;
}

// Unlike path, this makes no attempt to recreate a missing folder: an empty or missing location
// switches straight to defaultDownloadedPath.
QString StoragePath::pathV2(bool announce)
{
    QString location;
    int id = 0;
    {
        QMutexLocker locker(&m_locationLock);
        location = m_location;
        id = m_locationId;
    }
    if (location.isEmpty() || !QDir().exists(location)) {
        location = defaultDownloadedPath();
        id = m_rows ? m_rows->useLocationAndGetId(location) : -1;
        {
            QMutexLocker locker(&m_locationLock);
            m_location = location;
            m_locationId = id;
        }
        emit sUseLocation(id, location);
    } else if (announce) {
        emit sUseLocation(id, location);
    }
    return location;
}

QString StoragePath::locationDir()
{
    return withoutTrailingSlash(check_and_makedir(path(false)));
}

QString StoragePath::locationDirV2()
{
    return withoutTrailingSlash(check_and_makedir(pathV2(false)));
}

QString StoragePath::locationMusicDir()
{
    return withoutTrailingSlash(check_and_makedir(path(false) + QStringLiteral("music/")));
}

QString StoragePath::locationVideoDir()
{
    return withoutTrailingSlash(check_and_makedir(path(false) + QStringLiteral("video/")));
}

// Subtitles share the video folder.
QString StoragePath::locationSubtitlesDir()
{
    return locationVideoDir();
}

// Type 1 opens the music folder, types 2 and 4 both open the video folder, and any other value
// opens the location itself.
void StoragePath::openFileFolder(int type)
{
    switch (type) {
    case 1:
        open_file_folder(locationMusicDir());
        break;
    case 2:
        open_file_folder(locationVideoDir());
        break;
    case 4:
        open_file_folder(locationSubtitlesDir());
        break;
    default:
        open_file_folder(path(false));
        break;
    }
}

// An id that has no row text, or any id when no rows are set, falls back to the current location.
// The result always ends in '/'.
QString StoragePath::getLocation(int id)
{
    QString location = m_rows ? m_rows->getLocation(id) : QString();
    if (location.isEmpty()) {
        location = path(false);
    }
    if (!location.endsWith(QLatin1Char('/'))) {
        location += QLatin1Char('/');
    }
    return location;
}

// An empty path asks for the current id. Otherwise the rows decide, and the result is -1 when no
// rows are set.
int StoragePath::locationId(const QString &path)
{
    if (path.isEmpty()) {
        QMutexLocker locker(&m_locationLock);
        return m_locationId;
    }
    return m_rows ? m_rows->locationGetId(path) : -1;
}

// Returns 0, not -1, when no rows are set.
int StoragePath::saveNewLocationAndGetId(const QString &path)
{
    return m_rows ? m_rows->insertLocation(path) : 0;
}
