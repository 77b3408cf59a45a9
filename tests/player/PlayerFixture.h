#pragma once

// Music for the player's tests: short tones made with ffmpeg (MP3 and M4A), a damaged file, and library records of
// them in the process-wide database, so the player finds them the way it finds downloaded songs.

#include "config/EditionSettings.h"
#include "data/Database.h"
#include "data/LibraryItem.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PlayerFixture
{

// The edition's style sheet on the whole application, as at start, so screenshots show what the user sees.
inline bool applyEditionStyleSheet()
{
    QFile file(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

// A sine tone of `seconds` at `path`; the codec follows the suffix (".mp3" or ".m4a").
inline bool makeTone(const QString &path, double seconds, int frequency, QString *error)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        *error = QStringLiteral("ffmpeg is not installed");
        return false;
    }
    QStringList arguments{QStringLiteral("-hide_banner"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        QStringLiteral("-y"),
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds)};
    if (path.endsWith(QLatin1String(".m4a"))) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("64k");
    } else {
        arguments << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a")
                  << QStringLiteral("64k");
    }
    arguments << path;
    QProcess process;
    process.start(ffmpeg, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

// A file with an audio name and no audio in it.
inline bool makeDamaged(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, '\x5a')) == 4096;
}

// Records of music files under one save folder.
class Library
{
public:
    explicit Library(const QString &folder)
        : m_folder(QDir(folder).absolutePath() + QLatin1Char('/'))
    {
        m_location = Database::Instance()->insertLocation(m_folder);
    }

    QString folder() const { return m_folder; }

    // A visible music record of `relative` (a file under the folder, which need not exist); returns its file id.
    int addSong(const QString &title,
        const QString &relative,
        const QString &duration = QStringLiteral("00:01"),
        const QString &snapshot = QString(),
        int kind = FILE_MUSIC)
    {
        Database *db = Database::Instance();
        const int id = db->libraryWithSnapshotInsert(snapshot,
            QString(),
            128,
            0,
            0,
            title,
            1,
            relative.section(QLatin1Char('.'), -1),
            QString(),
            kind,
            m_location,
            relative,
            duration,
            QString(),
            QStringLiteral("https://music.example/") + title,
            0,
            FILE_STATE_NEW,
            QString());
        db->flushLibraryQueue();
        return id;
    }

    QString path(const QString &relative) const { return m_folder + relative; }

private:
    QString m_folder;
    int m_location = 0;
};

} // namespace PlayerFixture
