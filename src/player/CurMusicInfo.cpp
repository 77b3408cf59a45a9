/*
 * Reads and writes the fixed 20-byte last-track record with QDataStream, whose default order is
 * most significant byte first. read rejects any file that is not exactly 20 bytes, a stream error,
 * or values out of range, and then returns every value as 0. write goes through QSaveFile.
 */
#include "player/CurMusicInfo.h"

#include "common/SystemHelpers.h"
#include "player/PlayerLog.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace
{

constexpr qint64 kFileSize = 20;

} // namespace

CurMusicInfo::Status CurMusicInfo::read(const QString &path, CurMusicInfo *info)
{
    *info = CurMusicInfo();
    QFile file(path);
    if (!file.exists()) {
        return Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlayer) << "last-track file unreadable, ignored:" << file.errorString();
        return Damaged;
    }
    // Asking for one byte more than 20 tells a longer file from an exact one: a 21-byte read
    // counts as Damaged.
    const QByteArray bytes = file.read(kFileSize + 1);
    if (bytes.size() != kFileSize) {
        qCWarning(lcPlayer) << "last-track file damaged (" << bytes.size() << "bytes), ignored";
        return Damaged;
    }
    CurMusicInfo stored;
    QDataStream stream(bytes);
    stream >> stored.fileId >> stored.position >> stored.length >> stored.mode >> stored.volume;
    // Mode 0 is what an empty record reads as; the player treats it as its first mode.
    const bool sane = stored.position >= 0 && stored.length >= 0 && stored.mode >= 0 && stored.mode <= 3
        && stored.volume >= 0 && stored.volume <= 100;
    // A short read shows up in the stream status even though the size was checked above.
    if (stream.status() != QDataStream::Ok || !sane) {
        qCWarning(lcPlayer) << "last-track file holds values out of range, ignored";
        return Damaged;
    }
    *info = stored;
    return Read;
}

bool CurMusicInfo::write(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream stream(&file);
    // The casts fix each value at 32 bits, so the record is always 5 × 4 = 20 bytes, which is what
    // read demands.
    stream << qint32(fileId) << qint32(position) << qint32(length) << qint32(mode) << qint32(volume);
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return commitWhole(file);
}
