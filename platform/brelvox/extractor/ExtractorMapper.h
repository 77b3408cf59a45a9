#pragma once

// Reads the extractor program's JSON: one media page into a MediaInfo (its formats become download options), a
// list or search into a ListPage.

#include "parse/MediaInfo.h"

#include <QJsonObject>

namespace brelvox
{

class ExtractorMapper
{
public:
    static MediaInfo mediaInfo(const QJsonObject &json, const QString &pageUrl);
    // `requested` is the number of entries asked for: a full page means that more may follow.
    static ListPage listPage(const QJsonObject &json, const QString &pageUrl, int requested, bool isSearch);
    // "playlist", "channel", "tiktok_tag", "tiktok_account" for a list address.
    static QString listType(const QString &url);
};

} // namespace brelvox
