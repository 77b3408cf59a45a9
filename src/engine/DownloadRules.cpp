/*
 * Checks the save folder and extension that a download request names, falling back to the current
 * save location or a given default when they are not allowed. It also turns the quality words into
 * numbers and builds the list head of an entry that belongs to a list. None of the functions keeps
 * state.
 */
#include "engine/DownloadRules.h"

#include "common/JsonHelpers.h"
#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "engine/EngineLog.h"

#include <QDir>
#include <QRegularExpression>

namespace DownloadRules
{
QString acceptedSaveFolder(const QString &requested)
{
    // The answer for an empty text, a relative path and any folder that is not a registered save
    // location.
    const QString current = StoragePath::Instance()->path(false);
    const QString trimmed = requested.trimmed();
    if (trimmed.isEmpty()) {
        return current;
    }
    // Pages and engine answers name the folder; only one the user chose as a save location may be written to.
    const QString folder = QDir::cleanPath(format_dir_path(trimmed)) + QLatin1Char('/');
    if (folder == QDir::cleanPath(current) + QLatin1Char('/')) {
        return current;
    }
    // Relative paths are refused; a negative location id is taken to mean the folder was never
    // registered.
    if (QDir::isAbsolutePath(folder) && StoragePath::Instance()->locationId(folder) >= 0) {
        return folder;
    }
    qCWarning(lcAppEngine) << "a request named a save folder that is no save location; the current one is used";
    return current;
}

QString acceptedExtension(const QString &requested, const QString &fallback)
{
    // Anchored, so the whole text must match: "mp4" passes, while "" and "mp4/../x" give the
    // fallback.
    static const QRegularExpression allowed(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{1,8}")));
    return allowed.match(requested).hasMatch() ? requested : fallback;
}

// The words are compared case-insensitively, so "Medium" gives 192; "high", an empty text and any
// unknown word give 320.
int transQualityStrToNum(const QString &quality)
{
    if (quality.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0) {
        return 192;
    }
    if (quality.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0) {
        return 128;
    }
    return 320;
}

// Any text other than medium or low, including an empty one, gives 1080.
int transVideoQualityStrToNum(const QString &quality)
{
    if (quality.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0) {
        return 720;
    }
    if (quality.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0) {
        return 360;
    }
    return 1080;
}

QString createPlaylistSaveDir(const QJsonObject &entry)
{
    // Whitespace is collapsed before the title is made fit for a path.
    const QString title = format_path_name_string(entry.value(QLatin1String("playlistTitle")).toString().simplified());
    const QString kind = entry.value(QLatin1String("searchType")).toString();
    // Only list, channel, account and tag kinds get a head; every other kind, and a missing one,
    // gives an empty text.
    if (kind != QLatin1String("playlist") && !is_channel(kind) && kind != QLatin1String("tiktok_tag")
        && !is_account(kind)) {
        return QString();
    }
    QJsonObject head;
    head.insert(QStringLiteral("playlistTitle"), title);
    head.insert(QStringLiteral("searchType"), kind);
    // A JSON text with exactly the two fields, so entries of the same list give the same head.
    return cjson::json_to_string(head);
}
} // namespace DownloadRules
