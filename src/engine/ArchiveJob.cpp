#include "engine/ArchiveJob.h"

#include "common/JsonHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "engine/AudioTags.h"
#include "engine/Brelvox.h"
#include "engine/EngineLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

namespace
{
// Choosing a free name and taking it must not interleave between two workers, or both would pick the same name
// and the second move would fail (or, with a copy, overwrite the first file).
QMutex g_nameLock;

QString limitPartBytes(const QString &part)
{
    if (QFile::encodeName(part).size() <= ArchiveJob::kMaxNameBytes) {
        return part;
    }
    QString cut;
    int bytes = 0;
    const QVector<uint> codePoints = part.toUcs4();
    for (uint codePoint : codePoints) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        const int size = QFile::encodeName(character).size();
        if (bytes + size > ArchiveJob::kMaxNameBytes) {
            break;
        }
        bytes += size;
        cut += character;
    }
    return cut;
}

bool isInside(const QString &folder, const QString &path)
{
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(root);
}
} // namespace

QString ArchiveJob::fileBaseName(const QString &title)
{
    QString name = format_path_name_string(title);
    name.remove(QRegularExpression(QStringLiteral("[\\p{Cc}\\p{Cf}]")));
    name = limitPartBytes(name).trimmed();
    return name.isEmpty() ? QStringLiteral("file") : name;
}

QString ArchiveJob::limitNameBytes(const QString &relativePath)
{
    QStringList parts = relativePath.split(QLatin1Char('/'));
    for (QString &part : parts) {
        part = limitPartBytes(part);
    }
    return parts.join(QLatin1Char('/'));
}

void ArchiveJob::run()
{
    durationSeconds = Brelvox::Instance()->GetMediaDuration(sourcePath);
    size = QFileInfo(sourcePath).size();

    if (tagging != Tagging::None) {
        QJsonObject tags;
        parse_json(meta, &tags);
        if (tagging == Tagging::Ffmpeg) {
            const auto text = [&tags](const char *key) {
                const QJsonValue value = tags.value(QLatin1String(key));
                return value.isDouble() ? QString::number(value.toInt()) : value.toString();
            };
            if (set_mp3_metadata(sourcePath, cover, text("title"), text("artist"), text("album"), text("track"), true)
                != 0) {
                qCInfo(lcAppEngine) << "tags not written for file" << fileId;
            }
        } else if (!tags.isEmpty()) {
            Brelvox::Instance()->SetMediaMetadatas(sourcePath, meta);
        }
    }

    QMutexLocker locker(&g_nameLock);
    name = generate_not_duplication_filename(folder, limitNameBytes(relativePath), QLatin1Char('.') + format);
    destination = folder + name;
    if (!isInside(folder, destination)) {
        // The name helper never leaves the folder; this guards the guarantee the rest of the program relies on.
        qCWarning(lcAppEngine) << "archive name of file" << fileId << "leaves its folder; kept in place";
        destination.clear();
        return;
    }
    check_and_makedir(destination.left(destination.lastIndexOf(QLatin1Char('/'))));
    qCDebug(lcAppEngine) << "QFile::rename:" << destination;
    if (QFile::rename(sourcePath, destination)) {
        moved = true;
        return;
    }
    qCWarning(lcAppEngine) << "Download finish move file failed."
                           << "src path:" << sourcePath << "dst path:" << destination;
    if (QFile::copy(sourcePath, destination)) {
        QFile::remove(sourcePath);
        moved = true;
        return;
    }
    qCWarning(lcAppEngine) << "copying file" << fileId
                           << "to its folder failed too; it stays in the downloading folder";
}
