#include "engine/SubtitleDownloader.h"

#include "common/ProcessObject.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/EngineLog.h"
#include "engine/LibraryFolders.h"
#include "system/FilePlacing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace
{
ProcessObject<SubtitleDownloader> g_instance("SubtitleDownloader");
// How often a subtitle is parked under the next free name when each name chosen was taken before it got there.
constexpr int kNameAttempts = 100;
} // namespace

SubtitleDownloader *SubtitleDownloader::Instance()
{
    return g_instance.get();
}

void SubtitleDownloader::createInstance()
{
    g_instance.set(new SubtitleDownloader);
}

void SubtitleDownloader::destroyInstance()
{
    delete g_instance.take();
}

SubtitleDownloader::SubtitleDownloader()
    : QObject(nullptr)
{
    connect(Brelvox::Instance(), &Brelvox::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
    connect(
        Brelvox::Instance(), &Brelvox::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
}

int SubtitleDownloader::download(int fileId, const QString &url, const QString &target, int flags)
{
    qCDebug(lcAppEngine) << "[SubtitleDownloader::download]"
                         << QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) << target << fileId;
    const QFileInfo targetInfo(target);
    const QString tempPath = targetInfo.absolutePath() + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithBraces) + QLatin1Char('.') + targetInfo.suffix();
    const bool notVtt = targetInfo.suffix() != QLatin1String("vtt");
    // The engine converts a subtitle saved as ".lrc" into lyrics only for a download marked as a subtitle.
    const int callId = Brelvox::Instance()->DownloadFile(url, tempPath, QString(), false, flags, notVtt ? -1 : 0);
    SubtitleDownloadInfo info;
    info.baseName = targetInfo.completeBaseName();
    info.tempPath = tempPath;
    info.notVtt = notVtt;
    info.fileId = fileId;
    m_downloads.insert(callId, info);
    return callId;
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || !m_downloads.contains(callbackId)) {
        return;
    }
    QTimer::singleShot(1000, this, [this, callbackId] {
        const auto found = m_downloads.constFind(callbackId);
        if (found == m_downloads.constEnd()) {
            return;
        }
        if (!found->notVtt) {
            doRenameFile(callbackId);
            return;
        }
        // Lyrics wait for the engine's conversion report; should it never come, the file is parked as it is.
        QTimer::singleShot(kLyricsWaitMs, this, [this, callbackId] { doRenameFile(callbackId); });
    });
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, const QString &resultfile)
{
    Q_UNUSED(resultfile)
    doRenameFile(callbackId);
}

void SubtitleDownloader::doRenameFile(int callbackId)
{
    const auto found = m_downloads.constFind(callbackId);
    if (found == m_downloads.constEnd()) {
        return;
    }
    const SubtitleDownloadInfo info = found.value();
    const QFileInfo temp(info.tempPath);
    if (!temp.exists()) {
        qCDebug(lcAppEngine) << "no[exists]" << info.tempPath;
        return;
    }
    // Only the file name is cleaned: the folder is the target's own and may hold any character.
    const QString folder = temp.absolutePath() + QLatin1Char('/');
    // The rename alone decides whether the name is still free (a file may have come meanwhile, or stand under a
    // name the folder's file system does not tell apart): when it is not, the next free one.
    QString parked;
    Placing placing = Placing::Taken;
    for (int attempt = 0; attempt < kNameAttempts && placing == Placing::Taken; ++attempt) {
        parked = folder
            + generate_not_duplication_filename(folder, info.baseName + QStringLiteral("_temp"), '.' + temp.suffix());
        placing = renameNoReplace(info.tempPath, parked);
    }
    const bool renamed = placing == Placing::Placed;
    qCDebug(lcAppEngine) << "[Rename subtitles]" << info.tempPath << " to" << parked << (renamed ? "Done." : "Failed.");
    // A failed rename keeps the downloaded file under its temporary name, and the record names that file.
    const QString kept = renamed ? parked : info.tempPath;
    if (info.fileId != -1) {
        Database::Instance()->insertDownloadedSubtitles(info.fileId, kept);
    }
    m_downloads.remove(callbackId);
    const QString media = m_archivedMedia.value(info.fileId);
    if (!media.isEmpty()) {
        renameSubtitles(info.fileId, media);
    }
}

void SubtitleDownloader::renameSubtitles(int fileId, const QString &mediaPath)
{
    const QFileInfo media(mediaPath);
    const QVector<QString> paths = Database::Instance()->getDownloadedSubtitles(fileId);
    bool pending = false;
    for (const SubtitleDownloadInfo &info : qAsConst(m_downloads)) {
        pending = pending || info.fileId == fileId;
    }
    if (pending) {
        m_archivedMedia.insert(fileId, mediaPath);
    } else {
        m_archivedMedia.remove(fileId);
    }
    if (paths.isEmpty()) {
        return;
    }
    QVector<QString> moved;
    for (const QString &path : paths) {
        const QString target =
            media.absolutePath() + QLatin1Char('/') + media.completeBaseName() + '.' + QFileInfo(path).suffix();
        if (path == target) {
            moved << path;
            continue;
        }
        // An existing file of that name is never overwritten: the subtitle then stays where it is.
        moved << (moveFileNoReplace(path, target) == Placing::Placed ? target : path);
    }
    // One row per file: each keeps pointing at its own file.
    Database::Instance()->removeDownloadedSubtitles(fileId);
    for (const QString &path : qAsConst(moved)) {
        Database::Instance()->insertDownloadedSubtitles(fileId, path);
    }
}

void SubtitleDownloader::removeSubtitleOrLrc(int fileId)
{
    LibraryFolders folders;
    for (const QString &path : Database::Instance()->getDownloadedSubtitles(fileId)) {
        if (folders.contains(path)) {
            QFile::remove(path);
        }
    }
    Database::Instance()->removeDownloadedSubtitles(fileId);
    m_archivedMedia.remove(fileId);
}
