#pragma once

// The link tests that ask the media engine: whether a link is a list page (a playlist, channel, account or tag page)
// or a mixed link (a single video that also names a list), and the splitters of pasted text that sort those out.
// Safe on any thread once Brelvox exists.

#include <QString>
#include <QStringList>

bool is_playlist_url(const QString &url);
bool is_playlist_video_url(const QString &url);

// Single links of the text, de-duplicated and sorted; the first list or mixed link goes to *listOrMixedUrl
// (when not null) and no list or mixed link is in the result.
QStringList format_urls_text(QString text, QString *listOrMixedUrl);
// Single links of the text, de-duplicated and sorted; list pages replace the contents of listUrls, mixed links
// are appended to mixedUrls.
QStringList format_urls_text(QString text, QStringList &listUrls, QStringList &mixedUrls);
