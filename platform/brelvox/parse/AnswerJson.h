#pragma once

// Turns what a parse or a search found into the answer texts the program reads: the page-parse answer, the download
// request that answers a parse for download, and the search answer (a result page, a list page or one result).

#include "parse/MediaInfo.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace brelvox
{

// What a parse for download asks for.
struct DownloadChoice {
    int kind = 2; // 1 audio, 2 video, 4 image
    int quality = 0; // video height or audio bit rate; 0 or 8640: the best
    QString subtitleLanguage; // empty or "none": no subtitles
    QString audioTrack; // wanted audio-track language; empty: the default track
    QString param; // handed back as "param"
};

class AnswerJson
{
public:
    static QJsonObject code(
        const QString &error, const QString &redirectUrl = QString(), const QString &sourceUrl = QString());
    static QByteArray errorAnswer(const QString &error, const QString &sourceUrl = QString());

    static QByteArray parseResult(const MediaInfo &info);

    static QByteArray downloadRequest(const MediaInfo &info, const DownloadChoice &choice);
    static QByteArray downloadFailure(const QString &error, const QString &param, const QString &pageUrl);

    static QByteArray searchPage(const ListPage &page);
    static QByteArray singleResult(const MediaInfo &info);

    static QString durationText(double seconds);
    static QString sizeText(qint64 bytes);
    // The address a download gets for an option ("#representation=" names the part of a DASH manifest).
    static QString optionUrl(const MediaOption &option);
    static QString extText(const MediaOption &option);
};

} // namespace brelvox
