// The search page's search kinds and the control of its result header: the classification of search types and of
// channel and account URLs, the header filled from an answer's list header, switching the page to a tab's store
// (or starting the tab's search), and which header page shows after each answer.

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "config/SouceInfo.h"
#include "search/BatchTitleWd.h"
#include "search/RequestLoginWd.h"
#include "search/SearchCache.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchPage.h"
#include "search/SearchTitlesWd.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

// Sorts search types into playlist, channel, hashtag and account kinds, and turns a channel or
// account URL into the tab type its last path segment names. After an answer arrives,
// updatePlaylistWd reads the answer's data.type, switches the page to that tab's store through
// changeSearchType and fills the result header from the answer's list header.
// createSearchCacheList builds one store per tab, each with its own hidden list widget.
// changeSearchType and onChannelSearchTypeChange show only the chosen store's list and start the
// tab's search when its list is still empty. switchTitleWdState then picks which header page
// shows, or hides the header, from the search kind, the URL and the error code.
bool SearchPage::isPlaylistOrChannel(const QString &searchType)
{
    return searchType == QLatin1String("playlist") || searchType == QLatin1String("yt_channel_videos")
        || searchType == QLatin1String("yt_channel_shorts") || searchType == QLatin1String("yt_channel_streams");
}

bool SearchPage::isHashTag(const QString &searchType)
{
    return searchType == QLatin1String("tiktok_tag");
}

bool SearchPage::isAccount(const QString &searchType)
{
    return searchType == QLatin1String("tiktok_account") || searchType == QLatin1String("tiktok_account_videos")
        || searchType == QLatin1String("tiktok_account_liked")
        || searchType == QLatin1String("tiktok_account_favorites");
}

// Backslashes become slashes first, so only the text after the last slash decides. For example
// "…/@name/shorts" gives yt_channel_shorts, and a URL ending in "/" leaves an empty segment and
// gives yt_channel_videos.
QString SearchPage::getChannelSearchType(QString url)
{
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString last = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    // Shorts is tested before stream, so a segment containing both words counts as shorts;
    // "streams" matches through its "stream" prefix.
    if (last.contains(QLatin1String("shorts"))) {
        return QStringLiteral("yt_channel_shorts");
    }
    if (last.contains(QLatin1String("stream"))) {
        return QStringLiteral("yt_channel_streams");
    }
    return QStringLiteral("yt_channel_videos");
}

// Same segment rule as for channels. "favorites" is tested before "like", and both "liked" and
// "likes" contain "like".
QString SearchPage::getAccountSearchType(QString url)
{
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString last = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    if (last.contains(QLatin1String("favorites"))) {
        return QStringLiteral("tiktok_account_favorites");
    }
    if (last.contains(QLatin1String("like"))) {
        return QStringLiteral("tiktok_account_liked");
    }
    return QStringLiteral("tiktok_account_videos");
}

// Returns the caller's searchType unchanged unless data.type is playlist, tiktok_tag, channel or
// tiktok_account; only those four switch the store and fill the header.
QString SearchPage::updatePlaylistWd(
    const QJsonObject &answer, int searchSiteType, QString searchType, const QString &searchUrl)
{
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    // The header is told the searched URL only when the answer carries a list header.
    if (!body.value(QLatin1String("header")).toObject().isEmpty()) {
        m_searchTitleWd2->setSearchUrl(searchUrl);
    }
    const QString type = body.value(QLatin1String("type")).toString();
    if (type == QLatin1String("playlist") || type == QLatin1String("tiktok_tag")) {
        searchType = type;
        // changeSearchType ignores a site other than the page's own, but the header below is
        // filled either way.
        changeSearchType(searchSiteType, searchType);
        // A hashtag fills the playlist header; updatePlaylistInfo picks the button text from
        // data.type.
        updatePlaylistInfo(answer, true, QStringLiteral("playlist"));
        m_searchTitleWd2->switchPage(SearchTitlesWd::PLAYLIST_SEACH_PAGE);
    } else if (type == QLatin1String("channel")) {
        searchType = getChannelSearchType(searchUrl);
        changeSearchType(searchSiteType, searchType);
        updatePlaylistInfo(answer, false, searchType);
        m_searchTitleWd2->switchPage(SearchTitlesWd::CHANNEL_SEACH_PAGE);
    } else if (type == QLatin1String("tiktok_account")) {
        searchType = getAccountSearchType(searchUrl);
        changeSearchType(searchSiteType, searchType);
        updateAccountInfo(answer, searchType);
        m_searchTitleWd2->switchPage(SearchTitlesWd::ACCOUNT_SEACH_PAGE);
    }
    return searchType;
}

namespace
{
// The count stays the text of videoCount; it is not parsed as a number.
struct HeaderFields {
    QString title;
    QString count;
    QString picture;
};

// The list header of an answer: title, count and the last cover picture; empty when the answer has none.
bool headerOf(const QJsonObject &answer, HeaderFields *fields)
{
    const QJsonObject header = answer.value(QLatin1String("data")).toObject().value(QLatin1String("header")).toObject();
    if (header.isEmpty()) {
        return false;
    }
    fields->title = header.value(QLatin1String("title")).toString();
    fields->count = header.value(QLatin1String("videoCount")).toString();
    const QJsonArray cover = header.value(QLatin1String("cover")).toArray();
    // The last cover entry gives the picture; an empty or missing cover array leaves the picture
    // empty.
    fields->picture = cover.isEmpty() ? QString() : cover.last().toObject().value(QLatin1String("url")).toString();
    return true;
}
} // namespace

// Leaves the header untouched when the answer has no list header. The button text is set only for
// tiktok_tag and playlist, so a channel keeps whatever text was there before.
void SearchPage::updatePlaylistInfo(const QJsonObject &answer, bool isPlaylist, const QString &searchType)
{
    HeaderFields fields;
    if (!headerOf(answer, &fields)) {
        return;
    }
    const QString type = answer.value(QLatin1String("data")).toObject().value(QLatin1String("type")).toString();
    if (type == QLatin1String("tiktok_tag")) {
        m_searchTitleWd2->setPlaylistBtnText(tr("Download Hashtag"));
    } else if (type == QLatin1String("playlist")) {
        m_searchTitleWd2->setPlaylistBtnText(tr("Download Playlist"));
    }
    m_searchTitleWd2->updatePlaylistInfo(isPlaylist, fields.title, fields.picture, fields.count);
    SearchTitlesWd::SEACH_PAGE_TYPE page = SearchTitlesWd::PLAYLIST_SEACH_PAGE;
    // Channel tab index: shorts 1, streams 2, any other type 0, which is also the index of videos.
    if (!isPlaylist) {
        int tab = 0;
        if (searchType == QLatin1String("yt_channel_shorts")) {
            tab = 1;
        } else if (searchType == QLatin1String("yt_channel_streams")) {
            tab = 2;
        }
        m_searchTitleWd2->switchChannelTabIndex(tab);
        page = SearchTitlesWd::CHANNEL_SEACH_PAGE;
    }
    m_searchTitleWd2->switchPage(page);
    m_searchTitleWd2->show();
}

// Same early return on a missing header. Tab index: liked 1, favorites 2, anything else 0.
void SearchPage::updateAccountInfo(const QJsonObject &answer, const QString &searchType)
{
    HeaderFields fields;
    if (!headerOf(answer, &fields)) {
        return;
    }
    m_searchTitleWd2->updateAccountInfo(fields.title, fields.picture, fields.count);
    int tab = 0;
    if (searchType == QLatin1String("tiktok_account_liked")) {
        tab = 1;
    } else if (searchType == QLatin1String("tiktok_account_favorites")) {
        tab = 2;
    }
    m_searchTitleWd2->switchAccountTabIndex(tab);
    m_searchTitleWd2->switchPage(SearchTitlesWd::ACCOUNT_SEACH_PAGE);
    m_searchTitleWd2->show();
}

// Keyword tabs come first, then URL tabs, one store for each. Every store's list is parented to
// the shared container and starts hidden. All stores' scroll signals reach the same slots, which
// act on whichever store is current.
void SearchPage::createSearchCacheList(int siteType)
{
    QString preselected;
    SouceInfo::TabList tabs = SouceInfo::instance()->getKeywordSearchMap(siteType, preselected);
    tabs += SouceInfo::instance()->getUrlSearchMap(siteType);
    for (const auto &tab : qAsConst(tabs)) {
        auto *cache = new SearchCache(tab.first, siteType);
        cache->m_listWidget->setParent(m_listWidgetContainer);
        cache->m_listWidget->hide();
        connect(
            cache->m_listWidget, &DownloadBaseListWidget::sScrollBarMax, this, &SearchPage::onListWidgetScrollBarMax);
        connect(
            cache->m_listWidget, &DownloadBaseListWidget::sScrollBarMin, this, &SearchPage::onListWidgetScrollBarMin);
        connect(
            cache->m_listWidget, &DownloadBaseListWidget::sValueChanged, this, &SearchPage::onListWidgetValueChange);
        m_searchCacheList.append(cache);
    }
    // The first tab becomes current; a site with no tabs leaves the current store as it was.
    if (!tabs.isEmpty()) {
        changeSearchType(siteType, tabs.first().first);
    }
}

// Linear search for the first store matching both site and type; returns nullptr when there is
// none, and callers test for that.
SearchCache *SearchPage::getCurrSearchCache(int siteType, const QString &searchType) const
{
    for (SearchCache *cache : m_searchCacheList) {
        if (cache->m_searchType == searchType && cache->m_siteType == siteType) {
            return cache;
        }
    }
    return nullptr;
}

// Players and parsers in the rows of the list being left are stopped. Rows that are not
// BaseSearchItemObject are skipped.
void SearchPage::stopRows()
{
    if (!m_currListWidget) {
        return;
    }
    for (int i = 0; i < m_currListWidget->count(); ++i) {
        auto *row = qobject_cast<BaseSearchItemObject *>(m_currListWidget->itemWidget(m_currListWidget->item(i)));
        if (!row) {
            continue;
        }
        if (row->isDetailShowPlayer()) {
            row->stopPlaying();
        }
        if (row->isDetailShowParsing()) {
            row->stopParse();
        }
    }
}

void SearchPage::changeSearchType(int searchSiteType, QString searchType)
{
    if (searchSiteType != m_siteType) {
        return;
    }
    m_nomoreLabel->hide();
    m_nextPageLoading = false;
    m_loadingWd->hide();
    SearchCache *cache = getCurrSearchCache(searchSiteType, searchType);
    if (!cache) {
        return;
    }
    // Rows are stopped before m_currListWidget moves, while it still points at the old list.
    stopRows();
    m_currSearchCache = cache;
    m_currListWidget = cache->m_listWidget;
    // A window left short when the user switched away while it filled is topped up.
    fillRowWindow();
    m_listWidgetContainer->show();
    // placeList runs 50 ms later, after the shown list has had time to take its size.
    QTimer::singleShot(50, this, &SearchPage::placeList);
    for (SearchCache *other : qAsConst(m_searchCacheList)) {
        other->m_listWidget->setVisible(other == cache);
    }
    Search *search = Search::Instance();
    const QString keyword = search->getKeyword();
    // Without a keyword the tab is only shown; no search, header or batch bar change follows.
    if (keyword.isEmpty()) {
        return;
    }
    search->setCurrentSearchType(searchType);
    m_nextSearchWd->stopLoading();
    m_nextSearchWd->hide();
    m_searchNoFound->hide();
    m_searchNoFoundUrl->hide();
    setBatchDownBtnEnable(searchType);
    // An empty tab of a plain keyword kind hides the header and the batch bars and sets
    // StateHidden. List kinds are filled from their URL instead, so they never search the keyword
    // here.
    if (m_currListWidget->count() == 0 && !isPlaylistOrChannel(searchType) && !isAccount(searchType)
        && searchType != QLatin1String("tiktok_tag")) {
        m_allSelectWd->hide();
        m_nextSearchWd->hide();
        m_batchTitleWd->hide();
        m_searchTitleWd2->hide();
        m_batchState = StateHidden;
        // The main window switches the tab just before it sends a new search of its own; the tab's search of the
        // current keyword goes out only when no other search was announced meanwhile.
        const int announced = m_announced;
        // Keyword, site and type are captured by value, so the search uses the values of this
        // switch even if the page changes before the timer fires.
        QTimer::singleShot(0, this, [this, announced, keyword, searchSiteType, searchType] {
            if (announced == m_announced) {
                Search::Instance()->beginSearch(keyword, Search::SiteType(searchSiteType), searchType);
            }
        });
    } else {
        // A tab that already has rows, or is a list kind, starts no search; the stored request id
        // is reset to -1.
        m_requestId = -1;
    }
}

// Unlike changeSearchType, there is no site check and no keyword is needed. An empty list searches
// the given URL at once, not after a turn of the event loop.
void SearchPage::onChannelSearchTypeChange(QString searchType, QString url)
{
    SearchCache *cache = getCurrSearchCache(m_siteType, searchType);
    if (!cache) {
        return;
    }
    m_nomoreLabel->hide();
    stopRows();
    m_currSearchCache = cache;
    m_currListWidget = cache->m_listWidget;
    // A window left short when the user switched away while it filled is topped up.
    fillRowWindow();
    m_listWidgetContainer->show();
    QTimer::singleShot(50, this, &SearchPage::placeList);
    for (SearchCache *other : qAsConst(m_searchCacheList)) {
        other->m_listWidget->setVisible(other == cache);
    }
    m_nextSearchWd->stopLoading();
    m_nextSearchWd->hide();
    m_searchNoFound->hide();
    m_searchNoFoundUrl->hide();
    setBatchDownBtnEnable(searchType);
    // The account page's batch button is enabled whatever the store holds.
    m_searchTitleWd2->setBatchDownBtnEnable(SearchTitlesWd::ACCOUNT_SEACH_PAGE, true);
    m_requestLoginWd->hide();
    if (m_currListWidget->count() == 0) {
        Search::Instance()->beginSearch(url, m_siteType, searchType);
    }
}

// While the batch bar shows, only the tabs are updated, so batch mode keeps the header hidden.
void SearchPage::switchTitleWdState(bool isSearchKeyword,
    int unused,
    QString searchType,
    const QString &searchUrl,
    const QString &errorCode,
    int itemCount)
{
    Q_UNUSED(unused)
    m_searchTitleWd2->showTabs(isSearchKeyword);
    if (!m_batchTitleWd->isHidden()) {
        return;
    }
    // For example, a URL answer with no items whose type is neither a list nor an account, and
    // which is not from instagram.com, hides the header.
    if (!isSearchKeyword && itemCount == 0 && !isPlaylistOrChannel(searchType) && !isAccount(searchType)
        && !searchUrl.contains(QLatin1String("instagram.com"))) {
        m_searchTitleWd2->hide();
        return;
    }
    if (searchType == QLatin1String("yt_channel_videos") || searchType == QLatin1String("yt_channel_shorts")
        || searchType == QLatin1String("yt_channel_streams")) {
        m_searchTitleWd2->switchPage(SearchTitlesWd::CHANNEL_SEACH_PAGE);
        m_searchTitleWd2->switchChannelTabIndex(searchType == QLatin1String("yt_channel_videos")
                ? 0
                : (searchType == QLatin1String("yt_channel_shorts") ? 1 : 2));
    } else if (searchType == QLatin1String("playlist") || searchType == QLatin1String("tiktok_tag")) {
        m_searchTitleWd2->switchPage(SearchTitlesWd::PLAYLIST_SEACH_PAGE);
    } else if (searchType == QLatin1String("tiktok_account_videos")
        || searchType == QLatin1String("tiktok_account_liked")
        || searchType == QLatin1String("tiktok_account_favorites")) {
        m_searchTitleWd2->switchPage(SearchTitlesWd::ACCOUNT_SEACH_PAGE);
    } else {
        m_searchTitleWd2->switchPage(SearchTitlesWd::NORMAL_SEACH_PAGE);
    }
    if (errorCode == QLatin1String("0000")) {
        m_searchTitleWd2->show();
        return;
    }
    // The rewrite to playlist only affects the hide decision below; the header page was already
    // chosen above.
    if (searchUrl.contains(QLatin1String("playlist?")) || searchUrl.contains(QLatin1String("playlist/"))
        || (!isPlaylistOrChannel(searchType) && searchUrl.contains(QLatin1String("channel")))) {
        searchType = QStringLiteral("playlist");
    }
    if (isSearchKeyword || isAccount(searchType) || is_channel(searchType)) {
        // A keyword search's error, and a channel or account tab, keep the header as it is: another tab can be
        // chosen from it.
        return;
    }
    if (searchType == QLatin1String("playlist") || is_url(searchUrl)) {
        m_searchTitleWd2->hide();
    }
}

// Account and keyword types both address the normal page, since isPlaylistOrChannel does not cover
// them.
void SearchPage::setBatchDownBtnEnable(const QString &searchType)
{
    SearchTitlesWd::SEACH_PAGE_TYPE page = SearchTitlesWd::NORMAL_SEACH_PAGE;
    if (isPlaylistOrChannel(searchType)) {
        page = searchType == QLatin1String("playlist") ? SearchTitlesWd::PLAYLIST_SEACH_PAGE
                                                       : SearchTitlesWd::CHANNEL_SEACH_PAGE;
    }
    // The button is enabled only when a current store exists and holds at least one record.
    m_searchTitleWd2->setBatchDownBtnEnable(page, m_currSearchCache && m_currSearchCache->getItemCnt() > 0);
}
