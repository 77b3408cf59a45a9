#pragma once

// Turns a subtitle file (WebVTT or SubRip) into timed lyrics ("[mm:ss.xx]line").

#include <QByteArray>
#include <QString>

namespace brelvox
{

class SubtitleToLyrics
{
public:
    // Empty when the text holds no cue.
    static QByteArray convert(const QByteArray &subtitles);
    // Rewrites the file in place; false (file unchanged) when it holds no cue or cannot be written.
    static bool convertFile(const QString &path);
};

} // namespace brelvox
