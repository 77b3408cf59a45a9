// The current save location of StoragePath: the folder finished downloads are sorted into, with its location id.

#include "common/SystemHelpers.h"
#include "config/StoragePath.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QTimer>

namespace
{
QString withoutTrailingSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}
} // namespace

StoragePath *StoragePath::Instance()
{
    static StoragePath *const instance = [] {
        auto *paths = new StoragePath();
        // The first call can come from a worker (the database opening on a pool thread); the object still belongs
        // to the GUI thread, whose event loop runs the timer that announces the restored location.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            paths->moveToThread(app->thread());
        }
        return paths;
    }();
    return instance;
}

void StoragePath::setIdAndPath(int id, QString path)
{
    {
        QMutexLocker locker(&m_locationLock);
        m_locationId = id;
        m_location = path;
    }
    mkpath_dir(path);
    locationDir();
    locationMusicDir();
    locationVideoDir();
    locationSubtitlesDir();
    defaultDownloadingPath();
    // The timer runs on this object's thread whichever thread restored the location: a worker may have no event loop.
    QMetaObject::invokeMethod(this, [this] { QTimer::singleShot(500, this, [this] { this->path(true); }); });
}

int StoragePath::useLocationAndGetId(const QString &folder)
{
    QString text = folder;
    if (!text.endsWith(QLatin1Char('\\')) && !text.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
    }
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int id = Database::Instance()->useLocationAndGetId(text);
    setIdAndPath(id, text);
    emit sGlobalLocationChange(text);
    return id;
}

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
        id = Database::Instance()->useLocationAndGetId(location);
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
        id = Database::Instance()->useLocationAndGetId(location);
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

QString StoragePath::locationSubtitlesDir()
{
    return locationVideoDir();
}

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

QString StoragePath::getLocation(int id)
{
    QString location = Database::Instance()->getLocation(id);
    if (location.isEmpty()) {
        location = path(false);
    }
    if (!location.endsWith(QLatin1Char('/'))) {
        location += QLatin1Char('/');
    }
    return location;
}

int StoragePath::locationId(const QString &path)
{
    if (path.isEmpty()) {
        QMutexLocker locker(&m_locationLock);
        return m_locationId;
    }
    return Database::Instance()->locationGetId(path);
}

int StoragePath::saveNewLocationAndGetId(const QString &path)
{
    return Database::Instance()->insertLocation(path);
}
