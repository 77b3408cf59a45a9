#include "common/SystemHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString file_dir(const QString &path)
{
    return QFileInfo(path).path();
}

bool file_exists(const QString &path)
{
    return QFile::exists(path);
}

bool dir_exists(const QString &path)
{
    return QDir().exists(path);
}

bool mkpath_dir(const QString &path)
{
    QDir dir;
    if (dir.exists(path)) {
        return true;
    }
    return dir.mkpath(path);
}

QString check_and_makedir(const QString &path)
{
    QDir dir;
    if (!dir.exists(path)) {
        dir.mkpath(path);
    }
    return path;
}

QString check_and_makedir_with_subdir(const QString &base, const QString &sub)
{
    return check_and_makedir(base + sub);
}

QString system_picture_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
