/*
 * Builds the application's on-disk paths from the platform's standard locations. It also keeps the
 * saved interface language in a one-line file under the storage folder. Folder getters that pass
 * their path through check_and_makedir return what it gives back, while defaultDownloadedPath and
 * snapshotFolder only build text. The language is read through readLanguage, which maps older full
 * names to codes and accepts only known codes. It is written by lan through a QSaveFile.
 */
#include "config/StoragePath.h"

#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/EditionSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace
{
const char kDataFolder[] = ".10c5d0172/";
const char kDownloadFolder[] = ".10c5d0172/5a869/58bb80/";

// Names an older release wrote into the language file instead of codes.
const QHash<QString, QString> &legacyLanguageNames()
{
    // Maps each older full name to the code used now. English maps to an empty code, the same
    // value getLang gives for English.
    static const QHash<QString, QString> names = {
        {QStringLiteral("English"), QString()},
        {QStringLiteral("Italian"), QStringLiteral("it")},
        {QStringLiteral("German"), QStringLiteral("de")},
        {QStringLiteral("French"), QStringLiteral("fr")},
        {QStringLiteral("Polish"), QStringLiteral("pl")},
        {QStringLiteral("Portuguese"), QStringLiteral("pt")},
        {QStringLiteral("Swedish"), QStringLiteral("sv")},
        {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("Netherlands"), QStringLiteral("nl")},
        {QStringLiteral("Japanese"), QStringLiteral("ja")},
        {QStringLiteral("Korean"), QStringLiteral("ko")},
        {QStringLiteral("CN-Chinese"), QStringLiteral("zh-cn")},
        {QStringLiteral("TC-Chinese"), QStringLiteral("zh-tw")},
    };
    return names;
}
} // namespace

QString StoragePath::defaultAppDataPath()
{
    // Ends in "/" so the getters below can append their relative parts directly.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString StoragePath::defaultStoragePath()
{
    return check_and_makedir(defaultAppDataPath() + QStringLiteral("storage/"));
}

QString StoragePath::defaultDBPath()
{
    return check_and_makedir(
        defaultAppDataPath() + QLatin1String(kDataFolder) + QStringLiteral("dd03a29b/257bd3/ef764b/"));
}

QString StoragePath::defaultDBPathName()
{
    // The database file name starts with a dot and sits inside the database folder.
    return defaultDBPath() + QStringLiteral(".link.db");
}

QString StoragePath::defaultDownloadingPath()
{
    return check_and_makedir(defaultAppDataPath() + QLatin1String(kDownloadFolder) + QStringLiteral("downloading/"));
}

QString StoragePath::defaultDownloadedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/') + qAppName()
        + QLatin1Char('/');
}

QString StoragePath::defaultCurMusicInfoPath()
{
    return defaultStoragePath() + QStringLiteral("curnMusic.data");
}

QString StoragePath::applicationResourcesPath()
{
    // cleanPath folds the "/../" away, so an executable folder of "/opt/app/bin" gives
    // "/opt/app/share/korvane/".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvane"))
        + QLatin1Char('/');
}

QString StoragePath::defaultPlayerHtmlPath()
{
    // The player page ships inside the program with its other pages (nothing installs files beside it), served on
    // the program's own scheme.
    return EditionSettings::bundledPagesOrigin() + QStringLiteral("/player/");
}

QString StoragePath::cookiesPath()
{
    return defaultAppDataPath() + QStringLiteral("QtWebEngine/Default/Cookies");
}

QString StoragePath::searchHistoryPath()
{
    return defaultAppDataPath() + QStringLiteral(".link/results/history.txt");
}

QString StoragePath::logPath()
{
    return check_and_makedir(defaultAppDataPath() + QStringLiteral("logs/"));
}

QString StoragePath::oldAppStoreInfoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.tonvex/package.json");
}

QString StoragePath::urlSnapshotPath(const QString &url)
{
    // Left relative to the storage folder (not normalised): it names the picture folder beside the downloading
    // folder, where the picture download writes too.
    const QString folder = check_and_makedir(
        defaultStoragePath() + QStringLiteral("../") + QLatin1String(kDownloadFolder) + QStringLiteral("snapshot/"));
    // The file is named by md5(url), so the same URL always gives the same file name in this
    // folder.
    return folder + md5(url) + QStringLiteral(".png");
}

QString StoragePath::snapshotFolder()
{
    return defaultAppDataPath() + QLatin1String(kDownloadFolder) + QStringLiteral("snapshot/");
}

QString StoragePath::UiLanguageFile()
{
    return defaultStoragePath() + QStringLiteral(".lan");
}

QStringList StoragePath::knownLanguages()
{
    static const QStringList codes = {
        QStringLiteral("en"),
        QStringLiteral("de"),
        QStringLiteral("es"),
        QStringLiteral("fr"),
        QStringLiteral("it"),
        QStringLiteral("ja"),
        QStringLiteral("ko"),
        QStringLiteral("nl"),
        QStringLiteral("pl"),
        QStringLiteral("pt"),
        QStringLiteral("sv"),
        QStringLiteral("zh"),
        QStringLiteral("zh-cn"),
        QStringLiteral("zh-tw"),
    };
    return codes;
}

QString StoragePath::readLanguage(bool *readable)
{
    QFile file(UiLanguageFile());
    if (!file.open(QIODevice::ReadOnly)) {
        *readable = false;
        return QString();
    }
    *readable = true;
    // Only the first line is read. Both CRLF and LF endings are stripped before the lookup, so
    // "de" followed by CRLF reads as "de".
    QString line = QString::fromUtf8(file.readLine());
    file.close();
    line.remove(QStringLiteral("\r\n"));
    line.remove(QLatin1Char('\n'));
    // Older full names are tried first: "German" returns "de", and "English" returns an empty
    // code.
    const auto legacy = legacyLanguageNames().constFind(line);
    if (legacy != legacyLanguageNames().constEnd()) {
        return legacy.value();
    }
    // The saved code ends up in page scripts and URLs, so only the shipped codes are taken; anything else
    // reads as English.
    return knownLanguages().contains(line) ? line : QString();
}

QString StoragePath::getLang()
{
    // The readable flag is dropped, so an unreadable file and a saved English both give an empty
    // code.
    bool readable = false;
    return readLanguage(&readable);
}

QString StoragePath::lan(const QString &code)
{
    if (code.isEmpty()) {
        bool readable = false;
        const QString saved = readLanguage(&readable);
        // An unreadable file gives "en". A readable file whose line is empty or unknown gives an
        // empty code.
        return readable ? saved : QStringLiteral("en");
    }
    // Checked before the file is touched, so a refused code leaves the saved language as it was.
    if (!knownLanguages().contains(code)) {
        return QString();
    }
    // Replaced whole and only when the new content is on disk, so a failed write keeps the saved language.
    QSaveFile file(UiLanguageFile());
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    // English is stored as an empty file, which readLanguage reads back as an empty code.
    const QByteArray bytes = code != QLatin1String("en") ? code.toUtf8() : QByteArray();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return QString();
    }
    // The code is returned only when commitWhole reports success; otherwise the result is an empty
    // text.
    return commitWhole(file) ? code : QString();
}
