#include "engine/AudioTags.h"

#include "common/BlockingGet.h"
#include "config/StoragePath.h"
#include "system/ChildProcess.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <cstdio>

Q_LOGGING_CATEGORY(lcTags, "app.tags")

namespace
{

constexpr int kImageTimeoutMs = 10000;
constexpr int kFfmpegStartMs = 10000;
// Copying the audio stream costs about one file copy; a run that takes longer than this is hung.
constexpr int kFfmpegLimitMs = 180000;

std::atomic<bool> g_quitting{false};

// Once the application starts quitting, running tag writes give up so no worker thread holds the exit.
void watchForQuit()
{
    static std::atomic<bool> connected{false};
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || connected.exchange(true)) {
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [app] { QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { g_quitting = true; }); },
        Qt::QueuedConnection);
}

// The suffix of the URL's last path segment, letters and digits only, so a URL cannot put separators or
// dots into the cached file's name.
QString cleanUrlSuffix(const QUrl &url)
{
    const QString last = url.path().section(QLatin1Char('/'), -1);
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return QString();
    }
    QString suffix;
    for (const QChar c : last.mid(dot + 1)) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) || suffix.size() >= 8) {
            break;
        }
        suffix.append(c);
    }
    return suffix;
}

bool isLoadableImage(const QString &path)
{
    return QFile::exists(path) && !QImage(path).isNull();
}

// ffmpeg ends with the application (run_ffmpeg waits for it on the thread that started it, so only the
// application's death ends that thread first) and within 8 GiB of address space: tagging copies the audio and
// needs some 300 MiB, most of it the program's libraries.
class BoundProcess final : public QProcess
{
public:
    BoundProcess() = default;

protected:
    void setupChildProcess() override { system_child::prepareChildProcess(m_parentPid, qint64(8) << 30); }

private:
    const qint64 m_parentPid = QCoreApplication::applicationPid();
};

} // namespace

QString ffmpeg_program()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QStringList mp3_metadata_arguments(const QString &input,
    const QString &coverFile,
    const QString &title,
    const QString &artist,
    const QString &album,
    const QString &track,
    const QString &output)
{
    QStringList arguments{QStringLiteral("-i"), input};
    const bool withCover = !coverFile.isEmpty();
    if (withCover) {
        // The cover is a JPEG we have just written: it is embedded as it is. ffmpeg has no encoder named "jpeg",
        // and a codec option for the second video stream would miss the cover of a file that has none yet.
        arguments << QStringLiteral("-i") << coverFile << QStringLiteral("-map") << QStringLiteral("0")
                  << QStringLiteral("-map") << QStringLiteral("1") << QStringLiteral("-c:v") << QStringLiteral("copy");
    }
    arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
    const QList<QPair<QString, QString>> tags = {{QStringLiteral("title"), title},
        {QStringLiteral("artist"), artist},
        {QStringLiteral("album"), album},
        {QStringLiteral("track"), track}};
    for (const auto &tag : tags) {
        if (!tag.second.isEmpty()) {
            arguments << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(tag.first, tag.second);
        }
    }
    arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (withCover) {
        arguments << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
                  << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    arguments << QStringLiteral("-y") << output;
    return arguments;
}

int set_mp3_metadata(const QString &file,
    const QString &coverUrl,
    const QString &title,
    const QString &artist,
    const QString &album,
    const QString &track,
    bool allowEmpty)
{
    Q_UNUSED(allowEmpty)
    watchForQuit();
    const QFileInfo input(file);
    if (!input.exists()) {
        qCWarning(lcTags) << "Input file does not exist:" << file;
        return -1;
    }

    // The tagged copy goes beside the original (same file system), so the swap below is one atomic rename and
    // the original is never removed before its replacement is complete. ffmpeg writes the container its output's
    // extension names: MP3, whatever the name of the file being tagged (a download not yet given its own).
    const QString output = input.absolutePath() + QStringLiteral("/.")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".mp3");

    QString coverFile;
    if (!coverUrl.isEmpty()) {
        QString picture = StoragePath::urlSnapshotPath(coverUrl);
        if (!isLoadableImage(picture)) {
            download_image_sync(coverUrl, picture);
        }
        if (isLoadableImage(picture)) {
            // QImage rather than QPixmap: this runs on worker threads, where pixmaps must not be used.
            const QImage cover = QImage(picture).scaled(300, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            coverFile = picture + QStringLiteral(".jpg");
            if (cover.isNull() || !cover.save(coverFile, "JPEG", 100)) {
                qCWarning(lcTags) << "cover could not be written:" << coverFile;
                return -1;
            }
        }
    }

    QString failure;
    if (!run_ffmpeg(
            mp3_metadata_arguments(file, coverFile, title, artist, album, track, output), kFfmpegLimitMs, &failure)
        || !QFileInfo(output).isFile()) {
        qCWarning(lcTags).noquote() << "ffmpeg could not write the tags:" << failure;
        QFile::remove(output);
        return -1;
    }
    if (std::rename(QFile::encodeName(output).constData(), QFile::encodeName(file).constData()) != 0) {
        qCWarning(lcTags) << "tagged file could not replace the original:" << file;
        QFile::remove(output);
        return -1;
    }
    return 0;
}

bool run_ffmpeg(const QStringList &arguments, int limitMs, QString *failure, const std::atomic<bool> *cancelled)
{
    watchForQuit();
    const QString program = ffmpeg_program();
    if (program.isEmpty()) {
        if (failure) {
            *failure = QStringLiteral("ffmpeg is not installed");
        }
        return false;
    }
    BoundProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    bool finished = false;
    if (process.waitForStarted(kFfmpegStartMs)) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!g_quitting && !(cancelled && cancelled->load()) && elapsed.elapsed() < limitMs) {
            if (process.waitForFinished(200)) {
                finished = true;
                break;
            }
            if (process.state() == QProcess::NotRunning) {
                break;
            }
        }
        if (!finished && process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        return true;
    }
    // Only a failure says why; a run that worked leaves nothing in the log.
    if (failure) {
        if (!finished) {
            *failure = process.error() == QProcess::FailedToStart ? process.errorString()
                                                                  : QStringLiteral("stopped after %1 ms").arg(limitMs);
        } else {
            *failure = QStringLiteral("exit code %1: ").arg(process.exitCode())
                + QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(2000);
        }
    }
    return false;
}

bool download_image_sync(const QString &url, QString &path)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return false;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const BlockingGetResult reply = blocking_get(request, kImageTimeoutMs, false);
    if (reply.error != QNetworkReply::NoError || reply.body.isEmpty()) {
        return false;
    }
    const QByteArray &body = reply.body;

    const QString target = StoragePath::snapshotFolder() + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + QLatin1Char('.') + cleanUrlSuffix(address);
    path = target;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written = file.write(body) == body.size();
    file.close();
    return written;
}
