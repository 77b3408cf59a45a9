/*
 * Asks the engine singleton whether a link is a list page or a mixed link, and uses those tests to
 * split pasted text into single links and list or mixed links.
 */
#include "engine/EngineLinks.h"

#include "common/LinkHelpers.h"
#include "engine/Brelvox.h"

bool is_playlist_url(const QString &url)
{
    return Brelvox::Instance()->IsSearchlistUrl(url);
}

bool is_playlist_video_url(const QString &url)
{
    return Brelvox::Instance()->IsSearchMixedUlr(url);
}

QStringList format_urls_text(QString text, QString *listOrMixedUrl)
{
    QStringList links;
    bool listLinkTaken = false;
    // List and mixed links are both kept out of the result, but only the first of them is
    // reported.
    for (const QString &part : pasted_links(text)) {
        if (is_playlist_url(part) || is_playlist_video_url(part)) {
            if (listOrMixedUrl && !listLinkTaken) {
                *listOrMixedUrl = part;
                listLinkTaken = true;
            }
            continue;
        }
        links.append(part);
    }
    return sorted_unique(links);
}

QStringList format_urls_text(QString text, QStringList &listUrls, QStringList &mixedUrls)
{
    // Only listUrls is cleared here; mixedUrls keeps whatever the caller had in it.
    listUrls.clear();
    QStringList links;
    for (const QString &part : pasted_links(text)) {
        // The mixed test runs first, so a link that both tests accept counts as mixed.
        if (is_playlist_video_url(part)) {
            mixedUrls.append(part);
        } else if (is_playlist_url(part) || is_hashtag_by_tiktok(part) || is_history_by_youtube(part)
            || is_playlist_by_tiktok(part) || is_account_by_tiktok(part)) {
            listUrls.append(part);
        } else {
            links.append(part);
        }
    }
    return sorted_unique(links);
}
