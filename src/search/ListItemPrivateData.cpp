/*
 * Fills a result record from one search-answer object at construction. Media links are read from
 * download_info only when isParsed is true and bit is 2 (videos) or 4 (images). After
 * connectParseAnswers, engine answers carrying the id from setParseCallbackId are stored in
 * parseResponse and re-emitted. isParse then judges the stored answer.
 */
#include "search/ListItemPrivateData.h"

#include "common/JsonHelpers.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"

#include <QJsonArray>

ListItemPrivateData::ListItemPrivateData(QJsonObject result, QObject *parent)
    : QObject(parent)
{
    analysisJson(result);
}

void ListItemPrivateData::analysisJson(QJsonObject result)
{
    isParsed = result.value(QLatin1String("isParsed")).toBool();
    // A number only: "2" given as text is no media kind.
    const QJsonValue bitValue = result.value(QLatin1String("bit"));
    const int kind = bitValue.isDouble() ? bitValue.toInt() : 0;
    if (isParsed) {
        const QJsonObject info = result.value(QLatin1String("download_info")).toObject();
        if (kind == 2) {
            downloadInfo = info.value(QLatin1String("videos")).toArray();
        } else if (kind == 4) {
            downloadInfo = info.value(QLatin1String("images")).toArray();
        }
        // downloadUrl ends as the last entry's url. An empty list, or a kind other than 2 or 4,
        // leaves it empty.
        for (const QJsonValue &entry : qAsConst(downloadInfo)) {
            downloadUrl = entry.toObject().value(QLatin1String("url")).toString();
        }
    }
    // simplified() trims the title and collapses inner whitespace. Missing keys give empty strings
    // and false.
    title = result.value(QLatin1String("title")).toString().simplified();
    thumbnail = result.value(QLatin1String("thumbnail")).toString();
    url = result.value(QLatin1String("url")).toString();
    duration = result.value(QLatin1String("duration")).toString();
    bit = kind;
    playlistTitle = result.value(QLatin1String("playlistTitle")).toString();
    searchType = result.value(QLatin1String("searchType")).toString();
    checked = result.value(QLatin1String("isChecked")).toBool();
}

void ListItemPrivateData::setChecked(bool value)
{
    checked = value;
    // checkUntouched starts true, and any call to setChecked clears it for good.
    checkUntouched = false;
    emit sChecked(value);
}

bool ListItemPrivateData::isParse() const
{
    QJsonObject answer;
    // A nonzero result of parse_json is taken as a failed parse.
    if (parse_json(parseResponse, &answer) != 0) {
        return false;
    }
    const QJsonValue error = answer.value(QLatin1String("code")).toObject().value(QLatin1String("error"));
    if (!error.isString() || error.toString() != QLatin1String("0000")) {
        return false;
    }
    const QJsonObject data = answer.value(QLatin1String("data")).toObject();
    for (const char *options : {"videos", "audios", "images"}) {
        if (!data.value(QLatin1String(options)).toArray().isEmpty()) {
            return true;
        }
    }
    return false;
}

void ListItemPrivateData::setParse(bool parsed)
{
    if (!parsed) {
        parseResponse.clear();
    }
}

void ListItemPrivateData::connectParseAnswers()
{
    connect(Brelvox::Instance(),
        &Brelvox::sParseUtubedlUrl,
        this,
        &ListItemPrivateData::onParseUtubedlUrl,
        Qt::UniqueConnection);
}

void ListItemPrivateData::onParseUtubedlUrl(
    int callbackId, int httpcode, const QString &response, int page, int downloadIdx)
{
    // All results' answers arrive on one engine signal; the id, -1 until set, picks out this
    // record's answer.
    if (callbackId != parseCallbackId) {
        return;
    }
    // Stored before the re-emit, so a listener calling isParse already sees this answer.
    parseResponse = response;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
}

void ListItemPrivateData::onUpdateRepeatDownState(QString format)
{
    repeatDown = DataManage::Instance()->isFilesDownloaded(url, format);
}
