/*
 * Turns one piece of user text into a started search. URLs are normalised and short links
 * expanded, analytics events are sent by kind, and the results page is shown. A playlist link may
 * then ask through PlaylistBox whether to add the whole-playlist marker. Search's lists are
 * cleared, and the search begins on the site the link names, or for keywords on the site chosen by
 * app name and the view's search type. The View callbacks are the only way it touches the middle
 * area.
 */
#include "mainwindow/SearchDispatch.h"

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "engine/EngineLinks.h"
#include "engine/Search.h"
#include "mainwindow/PlaylistBox.h"
#include "services/GAnalytics.h"

#include <QUrl>

namespace
{
const QString kShortVideoHost = QStringLiteral("youtu.be/");
const QString kInstagramDomain = QStringLiteral("instagram.com");
} // namespace

SearchDispatch::SearchDispatch(View view, QObject *parent)
    : QObject(parent)
    , m_view(std::move(view))
{
}

QString SearchDispatch::withPlaylistMarker(const QString &link)
{
    // The marker is a query item of its own, so a link without a query stays a well-formed URL.
    const int fragment = link.indexOf(QLatin1Char('#'));
    // The marker goes before any fragment: "x/watch?v=1#t=5" becomes "x/watch?v=1&" + marker +
    // "#t=5"; with no '?' the joiner is '?'.
    const QString base = fragment < 0 ? link : link.left(fragment);
    const QString tail = fragment < 0 ? QString() : link.mid(fragment);
    const QChar joiner = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return base + joiner + QLatin1String(kPlaylistMarker) + tail;
}

int SearchDispatch::sourceSite(const QString &url)
{
    return int(Search::siteTypeOf(url));
}

void SearchDispatch::search(const QString &keyword)
{
    QString text = keyword;
    // Only text that parses with a host is replaced by its encoded form, so plain keywords pass
    // unchanged.
    const QUrl parsed(text, QUrl::TolerantMode);
    if (!parsed.host().isEmpty()) {
        text = QString::fromUtf8(parsed.toEncoded());
    }
    if (text.contains(kShortVideoHost)) {
        text = expand_short_video_link(text);
    }

    GAnalytics *analytics = GAnalytics::instance();
    const QString appName = AppInfo::Instance()->appName();
    // The events go out before the empty-text check below, so they are sent even for text that
    // then starts no search.
    if (is_url(text)) {
        analytics->sendEvent(
            text.contains(kInstagramDomain) ? QStringLiteral("search_ins") : QStringLiteral("search_url"));
    } else {
        analytics->sendEvent(QStringLiteral("search_keywords"));
        if (appName == QLatin1String("Pimbly")) {
            analytics->sendEvent(QStringLiteral("search_keywords_TT_Videos"));
        } else {
            const QString type = m_view.searchType();
            if (type == QLatin1String("Videos")) {
                analytics->sendEvent(QStringLiteral("search_keywords_YT_Videos"));
            } else if (type == QLatin1String("Music")) {
                analytics->sendEvent(QStringLiteral("search_keywords_YT_Music"));
            } else if (type == QLatin1String("Shorts")) {
                analytics->sendEvent(QStringLiteral("search_keywords_YT_Shorts"));
            }
        }
    }
    if (text.isEmpty()) {
        return;
    }

    m_view.showResults();

    QString link = text;
    // An already-marked link never asks again. Answering "clip" (reject) leaves the link as it
    // was; only accepting adds the marker.
    if (is_playlist_video_url(link) && !link.contains(QLatin1String(kPlaylistMarker))) {
        // The box lives on the stack with no parent and is destroyed when this block ends.
        PlaylistBox box(nullptr);
        box.setUrl(link);
        if (DialogRunner::exec(&box) == QDialog::Accepted) {
            link = withPlaylistMarker(link);
        }
    }

    // Whether it is a link is decided again after the marker may have been added, and this decides
    // the site and the search type below.
    const bool isLink = is_url(link);
    if (!isLink) {
        analytics->sendEvent(QStringLiteral("User"),
            QStringLiteral("search_source"),
            QStringLiteral("search_type"),
            QStringLiteral("youtube"));
    }
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search_os"), QStringLiteral("os_type"), os_version());
    analytics->sendEvent(QStringLiteral("User"),
        QStringLiteral("search_os"),
        QStringLiteral("app_version"),
        AppInfo::Instance()->appVersion());

    Search *search = Search::Instance();
    search->m_bLoopLoading = false;
    emit search->sClearAllList(int(search->getCurrentSource()));

    // Keyword searches default to SiteYouTube unless the app name picks another site. Links always
    // search "Videos" on the site sourceSite finds in the link text.
    int site = Search::SiteYouTube;
    QString searchType;
    if (isLink) {
        searchType = QStringLiteral("Videos");
        site = sourceSite(link);
    } else {
        if (appName == QLatin1String("Pimbly")) {
            site = Search::SiteTikTok;
        } else if (appName == QLatin1String("Quadrove")) {
            site = Search::SiteAdult;
        }
        searchType = m_view.searchType();
    }
    emit search->sChangeSearchType(site, searchType);
    search->beginSearch(link, Search::SiteType(site), searchType);

    // History keeps the cleaned text without the marker, and only when it holds more than
    // whitespace.
    if (!text.simplified().isEmpty()) {
        Brelvox::Instance()->SaveAssociateHistory(text);
    }
}
