#pragma once

// What a download request may name, and how its texts read: the save folder and extension it may use, the
// quality words, and the list head of an entry that belongs to a list. Pages and engine answers name these, so
// anything that is not allowed falls back to a safe value.

#include <QJsonObject>
#include <QString>

namespace DownloadRules
{
// The save folder a request may name: a registered save location or the current one; anything else, and an empty
// text, gives the current save location.
QString acceptedSaveFolder(const QString &requested);
// The extension a request may name: 1-8 letters and digits; anything else gives `fallback`.
QString acceptedExtension(const QString &requested, const QString &fallback);
// "high", "medium" and "low" as an audio bit rate and as a video height.
int transQualityStrToNum(const QString &quality);
int transVideoQualityStrToNum(const QString &quality);
// The list head {"playlistTitle", "searchType"} of a request or batch entry that belongs to a list; else empty.
QString createPlaylistSaveDir(const QJsonObject &entry);
} // namespace DownloadRules
