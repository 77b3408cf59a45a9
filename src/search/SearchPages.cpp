/*
 * Builds the search results area: nine stacked, hidden SearchPage instances in kPages order, plus
 * one hidden preview player hosting a web view. The player is shared with every page through
 * m_itemParam. After the loop, each page gets its site type and the shared parameters. Then each
 * site type from SiteOther to SiteAdult finds its page through page() and gets its caches and
 * keyword tabs. A source chosen on any page comes back through onUseSource and goes to every page
 * except the short-video and adult ones.
 */
#include "search/SearchPages.h"

#include "config/EditionSettings.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchPage.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include <QEvent>
#include <QVBoxLayout>

namespace
{
// One page's object name and site type. A kPages index matches the m_pages index, since both are
// filled in the same loop.
struct PageEntry {
    const char *name;
    Search::SiteType site;
};

// Form order; the pages are prepared in the order of their site types.
const PageEntry kPages[] = {
    {"archiveSearchListWd", Search::SiteArchive},
    {"foursharedSearchListWd", Search::Site4shared},
    {"instagramSearchListWd", Search::SiteInstagram},
    {"jamendoSearchListWd", Search::SiteJamendo},
    {"soundcloundSearchListWd", Search::SiteSoundCloud},
    {"unknownSearchListWd", Search::SiteOther},
    {"youtubeSearchListWd", Search::SiteYouTube},
    {"tiktokSearchListWd", Search::SiteTikTok},
    {"quadroSearchListWd", Search::SiteAdult},
};
} // namespace

SearchPages::SearchPages(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchPages"));
    resize(664, 883);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The photo rows of every page take their preview addresses through the media proxy of this build.
    SearchInsListItemWd::setMediaProxyHost(EditionSettings::mediaProxyHost());
    for (const PageEntry &entry : kPages) {
        auto *page = new SearchPage(this);
        page->setObjectName(QLatin1String(entry.name));
        layout->addWidget(page);
        m_pages.append(page);
        connect(page, &SearchPage::sHideSuggestions, this, &SearchPages::sHideSuggestions);
    }

    // All pages and their rows share this one parameter object and its single player widget.
    m_itemParam = QSharedPointer<BaseSearchItemObject::BaseItemParam>::create();
    auto *player = new QWidget(this);
    player->setObjectName(QStringLiteral("searchPreviewPlayer"));
    player->hide();
    player->setFixedSize(688, 284);
    auto *playerLayout = new QVBoxLayout(player);
    playerLayout->setContentsMargins(0, 0, 0, 0);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    auto *view = new CefViewWidget(CefBridge::getUrl(PAGE_PREVIEW_PLAYER), &setting, PAGE_PREVIEW_PLAYER, player);
    view->setObjectName(QStringLiteral("searchPreviewView"));
    playerLayout->addWidget(view);
    // Without a bridge, the view gets no page id and is not registered as an app page.
    if (CefBridge *bridge = CefBridge::Instance()) {
        view->setPageId(bridge->newWebSiteViewPage(false));
        connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
        bridge->addAppPage(view);
    }
    m_itemParam->playerWidget = player;
    m_itemParam->playerHome = this;

    // This runs before the loop below, which finds each page by its siteType().
    for (int i = 0; i < m_pages.size(); ++i) {
        m_pages.at(i)->setSearchPageInfo(kPages[i].site, m_itemParam);
        m_pages.at(i)->hide();
    }
    for (int site = Search::SiteOther; site <= Search::SiteAdult; ++site) {
        SearchPage *target = page(site);
        target->createSearchCacheList(site);
        target->createKeywordSearchTabs(site);
        connect(target, &SearchPage::sUseSource, this, &SearchPages::onUseSource);
    }
}

SearchPages::~SearchPages()
{
    // The rows go with the pages; the preview container must not be left in a row that is already gone.
    if (m_itemParam && m_itemParam->playerWidget) {
        m_itemParam->playerWidget->setParent(this);
        m_itemParam->playerHost = nullptr;
    }
    m_itemParam.reset();
}

// A linear search; the first page with a matching site type wins.
SearchPage *SearchPages::page(int siteType) const
{
    for (SearchPage *candidate : m_pages) {
        if (candidate->siteType() == siteType) {
            return candidate;
        }
    }
    return nullptr;
}

// The name is compared case-insensitively. For example, "SoundCloud" gives (SiteSoundCloud, 3). An
// unknown or empty name falls back to YouTube with index 0.
QPair<Search::SiteType, int> SearchPages::sourceOf(const QString &source)
{
    const QString name = source.toLower();
    if (name == QLatin1String("jamendo")) {
        return {Search::SiteJamendo, 1};
    }
    if (name == QLatin1String("fourshared")) {
        return {Search::Site4shared, 2};
    }
    if (name == QLatin1String("soundcloud")) {
        return {Search::SiteSoundCloud, 3};
    }
    return {Search::SiteYouTube, 0};
}

void SearchPages::onUseSource(const QString &source)
{
    const QPair<Search::SiteType, int> chosen = sourceOf(source);
    // The shared preview stops before the pages switch source.
    if (m_itemParam && m_itemParam->playingItem) {
        m_itemParam->playingItem->stopPlaying();
    }
    for (SearchPage *target : qAsConst(m_pages)) {
        // The short-video and adult-site pages have no site list of their own and keep what they show.
        if (target->siteType() != Search::SiteTikTok && target->siteType() != Search::SiteAdult) {
            target->onUseSource(chosen.first, chosen.second);
        }
    }
}

void SearchPages::changeEvent(QEvent *event)
{
    // Language changes are accepted here and never reach QFrame.
    if (event->type() == QEvent::LanguageChange) {
        event->accept();
        return;
    }
    QFrame::changeEvent(event);
}
