#include "media/SubtitleToLyrics.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <unistd.h>

namespace brelvox
{

namespace
{
constexpr qint64 kMaxSubtitleBytes = 16 * 1024 * 1024;
}

QByteArray SubtitleToLyrics::convert(const QByteArray &subtitles)
{
    // "00:01:02.345 --> ..." or "01:02.345 --> ..." (WebVTT), "00:01:02,345 --> ..." (SubRip). Cues past a
    // million hours are not read (their minutes would not fit a number).
    static const QRegularExpression timing(QStringLiteral("^(?:(\\d{1,6}):)?(\\d{1,2}):(\\d{2})[.,](\\d{1,3})\\s*-->"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    const QStringList lines = QString::fromUtf8(subtitles).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    QByteArray out;
    QString lastText;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = timing.match(lines.at(i).trimmed());
        if (!match.hasMatch()) {
            continue;
        }
        const qint64 hours = match.captured(1).toLongLong();
        const qint64 minutes = hours * 60 + match.captured(2).toLongLong();
        const int seconds = match.captured(3).toInt();
        const int hundredths = match.captured(4).leftJustified(3, QLatin1Char('0')).toInt() / 10;
        QStringList text;
        while (i + 1 < lines.size() && !lines.at(i + 1).trimmed().isEmpty()) {
            ++i;
            text.append(QString(lines.at(i)).remove(tags).trimmed());
        }
        const QString joined = text.join(QLatin1Char(' ')).simplified();
        // Rolling captions repeat the previous line; a lyric shows it once.
        if (joined.isEmpty() || joined == lastText) {
            continue;
        }
        lastText = joined;
        out += QStringLiteral("[%1:%2.%3]%4\n")
                   .arg(minutes, 2, 10, QLatin1Char('0'))
                   .arg(seconds, 2, 10, QLatin1Char('0'))
                   .arg(hundredths, 2, 10, QLatin1Char('0'))
                   .arg(joined)
                   .toUtf8();
    }
    return out;
}

bool SubtitleToLyrics::convertFile(const QString &path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly) || input.size() > kMaxSubtitleBytes) {
        return false;
    }
    const QByteArray lyrics = convert(input.readAll());
    input.close();
    if (lyrics.isEmpty()) {
        return false;
    }
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly)) {
        return false;
    }
    // QSaveFile::commit() alone would put an empty file in place of the subtitles when its buffered bytes cannot be
    // written (a full disk): they are written out and on the disk first.
    if (output.write(lyrics) != lyrics.size() || !output.flush() || ::fsync(output.handle()) != 0) {
        output.cancelWriting();
    }
    return output.commit();
}

} // namespace brelvox
