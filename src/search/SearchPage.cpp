/*
 * A results page for one search site. It follows the Search singleton's request and result signals
 * and keeps only answers whose site and request id match the page. Those answers become list rows
 * through the current SearchCache store, or else a no-result, link no-result or network-error
 * panel. onToSource prepares the page for a request and records the id it waits for;
 * onSearchResult parses the answer once, passes loop-loading pages and private-link answers to
 * their own paths, and otherwise fills the store and the list or picks a panel. These handlers
 * show and hide the batch state, the loading overlay and the header widgets together, and resize
 * events keep the overlays and the list sized to the page.
 */
#include "search/SearchPage.h"

#include "common/JsonHelpers.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/SouceInfo.h"
#include "engine/DataManage.h"
#include "search/BatchTitleWd.h"
#include "search/FilterList.h"
#include "search/HowToDownloadForSearch.h"
#include "search/ListItemPrivateData.h"
#include "search/RequestLoginWd.h"
#include "search/SearchCache.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "search/SourceList.h"
#include "search/filterWd.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "web/CefBridge.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/NetworkError.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Next id for a stored result; addItemToCache hands it out and then increments it. It is static,
// so ids stay distinct across every page and store in the process.
int SearchPage::s_searchItemUuid = 1;
int SearchPage::s_singleItemUuid = -2;

namespace
{
const QString kAccent = QStringLiteral("rgba(28, 141, 252, 1)");
// code.error of a successful answer; any other value counts as a failure.
const QString kSuccess = QStringLiteral("0000");

// The answer's code.error. It is empty when a level is missing or of another type, because the
// QJson accessors return defaults.
QString errorOf(const QJsonObject &answer)
{
    return answer.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString();
}

// A named bar of fixed height with no layout; the caller adds one.
QWidget *fixedHeightBar(QWidget *parent, const char *name, int height)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedHeight(height);
    return bar;
}
} // namespace

SearchPage::SearchPage(QWidget *parent)
    : QFrame(parent)
{
    buildForm();
    // The loading overlay, source list, filter list and how-to panel are children placed by hand
    // over the layout. They start hidden, and resizeEvent keeps the full-page ones sized.
    m_loadingWd = new SearchLoadingWd(this);
    m_loadingWd->hide();
    m_sourceList = new SourceList(this);
    m_sourceList->setMinimumWidth(160);
    m_sourceList->move(24, 44);
    m_sourceList->hide();
    connect(m_sourceList, &SourceList::sUseSource, this, &SearchPage::sUseSource);
    m_filterList = new FilterList(this);
    // The filter list's x offset depends on whether the user area is hidden.
    m_filterList->setGeometry(AppInfo::Instance()->hideUser() ? 32 : 132, 44, 215, 349);
    m_filterList->hide();

    // The container has no layout, so its resizes are caught here and placeList sizes the list
    // inside it.
    m_listWidgetContainer->installEventFilter(this);
    m_searchTitleWd->hide();
    m_loading->setDotCount(8);
    m_loading->setMaxDiameter(4.0f);
    m_loading->setMinDiameter(2.0f);
    m_loading->hide();
    m_loadingErrorWd->hide();
    m_showAll->hide();
    m_showAll->setStyleSheet(QStringLiteral("color:%1;font-size: 12px;").arg(kAccent));
    m_nomoreLabel->hide();
    m_nomoreLabel->setStyleSheet(QStringLiteral("color:rgba(121, 121, 121, 1);"));
    m_allSelectWd->hide();
    m_nextSearchWd->hide();
    m_batchTitleWd->hide();
    m_searchTitleWd2->hide();
    m_requestLoginWd->hide();
    m_searchNoFound->hide();
    m_searchNoFoundUrl->hide();
    // Batch state starts hidden, matching the batch widgets hidden above.
    m_batchState = StateHidden;

    Search *search = Search::Instance();
    connect(search, &Search::sToSource, this, &SearchPage::onToSource);
    connect(search, &Search::sSearchResult, this, &SearchPage::onSearchResult);
    connect(search, &Search::sClearFilter, this, &SearchPage::resetFilter);
    connect(search, &Search::sClearAllList, this, &SearchPage::onClearAllList);
    // Direct: a tab switch must be done before the search the sender starts next.
    connect(
        search,
        &Search::sChangeSearchType,
        this,
        [this](int searchSiteType, QString searchType) { changeSearchType(searchSiteType, searchType); },
        Qt::DirectConnection);
    connect(m_nextSearchWd, &SearchListNextWd::sRetry, this, &SearchPage::onNextPage);
    connect(m_filterList, &FilterList::sUseDurationAndDate, this, &SearchPage::onUseDurationAndDate);
    connect(m_searchTitleWd, &SearchTitleWd::sShowSourceList, this, &SearchPage::onShowSourceList);
    connect(m_searchTitleWd, &SearchTitleWd::sShowFilterList, this, &SearchPage::onShowFilterList);
    connect(m_searchTitleWd2, &SearchTitlesWd::sShowFilterWd, this, &SearchPage::onShowFilterWd);
    connect(m_searchTitleWd2, &SearchTitlesWd::sFilterLeave, this, &SearchPage::onFilterLeave);
    connect(m_searchTitleWd2, &SearchTitlesWd::sChannelSearchTypeChange, this, &SearchPage::onChannelSearchTypeChange);
    connect(m_showAll, &StdLabel::sClicked, this, &SearchPage::onShowAllPage);
    connect(m_trayAgain, &StdLabel::sClicked, this, &SearchPage::onTryAgainAutoLoading);
    connect(m_searchTitleWd2, &SearchTitlesWd::sShowBatchList, this, &SearchPage::onShowBatchList);
    connect(m_batchTitleWd, &BatchTitleWd::sClose, this, &SearchPage::onBatchClose);
    connect(m_batchTitleWd, &BatchTitleWd::sDownload, this, &SearchPage::onBatchDownload);
    connect(m_batchTitleWd, &BatchTitleWd::sUpdateRepeatDownState, this, &SearchPage::sUpdateRepeatDownState);
    connect(m_batchTitleAllBtn, &QPushButton::clicked, this, &SearchPage::onBatchAllBtnClicked);
    connect(DataManage::Instance(), &DataManage::sUpdateRepeatDownState, this, &SearchPage::onUpdateRepeatDownState);
    // A single-shot timer with a zero interval: after start(), fillRowBatch runs on a later pass
    // of the event loop instead of inside the caller.
    m_fillTimer = new QTimer(this);
    m_fillTimer->setSingleShot(true);
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, &SearchPage::fillRowBatch);
    m_howToDownload = new HowToDownloadForSearch(this);
    m_howToDownload->hide();
    connect(m_howToDownload, &HowToDownloadForSearch::sOpenSettings, this, &SearchPage::onShowSettings);

    // The checked icons follow the product key; the unchecked one is the same for every edition.
    const QString key = EditionSettings::productKey();
    m_allCheckedIcon.addFile(
        QStringLiteral(":/image/batch_checked@2x_%1.png").arg(key), QSize(), QIcon::Normal, QIcon::On);
    m_someCheckedIcon.addFile(
        QStringLiteral(":/image/batch_select@2x_%1.png").arg(key), QSize(), QIcon::Normal, QIcon::On);
    m_noneCheckedIcon.addFile(QStringLiteral(":/image/batch_chackable@2x.png"), QSize(), QIcon::Normal, QIcon::Off);
}

SearchPage::~SearchPage()
{
    // A page that goes while its loop runs (the window closes) leaves no flag behind that would steer the other
    // pages' intake.
    if (m_isLoopLoading) {
        Search::Instance()->m_bLoopLoading = false;
    }
    // The lists are children of the list area and go with the page; the stores release their records.
    qDeleteAll(m_searchCacheList);
}

// Builds the fixed part of the page from top to bottom: three header widgets, the select-all bar,
// the list container, then the footer rows and the panels. The container and each panel take
// stretch 1 and share the space when several are visible, so the handlers hide the others.
void SearchPage::buildForm()
{
    setObjectName(QStringLiteral("SearchPage"));
    resize(664, 778);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_batchTitleWd = new BatchTitleWd(this);
    m_batchTitleWd->setObjectName(QStringLiteral("batchTitleWd"));
    m_searchTitleWd2 = new SearchTitlesWd(this);
    m_searchTitleWd2->setObjectName(QStringLiteral("searchTitleWd2"));
    m_searchTitleWd = new SearchTitleWd(this);
    m_searchTitleWd->setObjectName(QStringLiteral("searchTitleWd"));
    m_searchTitleWd->setFixedHeight(56);
    layout->addWidget(m_batchTitleWd);
    layout->addWidget(m_searchTitleWd2);
    layout->addWidget(m_searchTitleWd);

    m_allSelectWd = fixedHeightBar(this, "allSelectWd", 58);
    auto *selectLayout = new QVBoxLayout(m_allSelectWd);
    selectLayout->setSpacing(0);
    selectLayout->setContentsMargins(30, 24, 30, 0);
    auto *selectRow = new QWidget(m_allSelectWd);
    selectRow->setObjectName(QStringLiteral("widget"));
    selectRow->setFixedHeight(24);
    auto *rowLayout = new QHBoxLayout(selectRow);
    rowLayout->setSpacing(8);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_batchTitleAllBtn = new QPushButton(selectRow);
    m_batchTitleAllBtn->setObjectName(QStringLiteral("batch_title_all_btn"));
    m_batchTitleAllBtn->setFixedSize(16, 16);
    m_batchTitleAllBtn->setCursor(Qt::PointingHandCursor);
    m_batchTitleAllBtn->setFocusPolicy(Qt::StrongFocus);
    m_batchTitleAllBtn->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: 0;\n}"));
    m_batchTitleAllBtn->setCheckable(true);
    // Starts checked; addItemToCache copies this state into each new result's isChecked.
    m_batchTitleAllBtn->setChecked(true);
    QIcon allIcon;
    allIcon.addFile(QStringLiteral(":/image/batch_chackable@2x.png"), QSize(), QIcon::Normal, QIcon::Off);
    allIcon.addFile(QStringLiteral(":/image/batch_checked@2x.png"), QSize(), QIcon::Normal, QIcon::On);
    m_batchTitleAllBtn->setIcon(allIcon);
    rowLayout->addWidget(m_batchTitleAllBtn);
    m_selectedLabel = new QLabel(selectRow);
    m_selectedLabel->setObjectName(QStringLiteral("label"));
    m_selectedLabel->setStyleSheet(
        QStringLiteral("color: rgba(121, 121, 121, 1);\nfont-size: 16px;\nfont-weight: 400;"));
    rowLayout->addWidget(m_selectedLabel);
    m_batchTitleNumberLabel = new QLabel(QStringLiteral("(1/27)"), selectRow);
    m_batchTitleNumberLabel->setObjectName(QStringLiteral("batch_title_number_label"));
    m_batchTitleNumberLabel->setStyleSheet(QStringLiteral(
        "color: rgba(121, 121, 121, 1);\nfont-family: \"Open Sans\";\nfont-size: 16px;\nfont-weight: 400;"));
    rowLayout->addWidget(m_batchTitleNumberLabel);
    m_loading = new StdLoading(selectRow);
    m_loading->setObjectName(QStringLiteral("loading"));
    m_loading->setFixedSize(24, 24);
    rowLayout->addWidget(m_loading);
    m_loadingErrorWd = new QWidget(selectRow);
    m_loadingErrorWd->setObjectName(QStringLiteral("loadingErrorWd"));
    m_loadingErrorWd->setMinimumWidth(100);
    auto *errorLayout = new QHBoxLayout(m_loadingErrorWd);
    errorLayout->setSpacing(2);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    m_loadErrorLabel = new QLabel(m_loadingErrorWd);
    m_loadErrorLabel->setObjectName(QStringLiteral("label_3"));
    m_loadErrorLabel->setStyleSheet(QStringLiteral("font-size: 12px;font-weight: 400;color:rgba(255, 85, 85, 1)"));
    errorLayout->addWidget(m_loadErrorLabel);
    m_trayAgain = new StdLabel(m_loadingErrorWd);
    m_trayAgain->setObjectName(QStringLiteral("trayAgain"));
    m_trayAgain->setCursor(Qt::PointingHandCursor);
    m_trayAgain->setStyleSheet(
        QStringLiteral("border: 0;text-decoration: underline;font-size: 12px;color:rgba(255, 85, 85, 1)"));
    errorLayout->addWidget(m_trayAgain);
    rowLayout->addWidget(m_loadingErrorWd);
    m_showAll = new StdLabel(selectRow);
    m_showAll->setObjectName(QStringLiteral("showAll"));
    m_showAll->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(m_showAll);
    rowLayout->addStretch(1);
    selectLayout->addWidget(selectRow);
    selectLayout->addSpacing(6);
    auto *line = new QLabel(m_allSelectWd);
    line->setObjectName(QStringLiteral("label_2"));
    line->setMaximumHeight(1);
    line->setStyleSheet(QStringLiteral("QLabel {background-color:  rgba(234, 239, 243, 1);}"));
    selectLayout->addWidget(line);
    layout->addWidget(m_allSelectWd);
    selectRow->setStyleSheet(
        QStringLiteral("QPushButton#batch_title_download_btn { background: %1; border-radius: 8px; font-size: 14px; "
                       "color: %3; }QPushButton#batch_title_download_btn:hover { background: %2; "
                       "}QPushButton#batch_title_download_btn:disabled { background: %4; }")
            .arg(kAccent,
                QStringLiteral("rgba(28, 141, 252, 0.7)"),
                QStringLiteral("#FFFFFF"),
                QStringLiteral("rgba(28, 141, 252, 0.3)")));

    // Holds the current list widget, which placeList positions by hand rather than through a
    // layout.
    m_listWidgetContainer = new QWidget(this);
    m_listWidgetContainer->setObjectName(QStringLiteral("listWidgetContainer"));
    m_listWidgetContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listWidgetContainer->setAttribute(Qt::WA_StyledBackground, true);
    m_listWidgetContainer->setStyleSheet(
        QStringLiteral("QWidget#listWidgetContainer{\nbackground:#fff;\n}") + SearchListItemWd::styleSheetText());
    layout->addWidget(m_listWidgetContainer, 1);

    m_nomoreLabel = new QLabel(this);
    m_nomoreLabel->setObjectName(QStringLiteral("nomoreLabel"));
    m_nomoreLabel->setFixedHeight(40);
    m_nomoreLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_nomoreLabel);
    m_requestLoginWd = new RequestLoginWd(this);
    m_requestLoginWd->setObjectName(QStringLiteral("requestLoginWd"));
    m_requestLoginWd->setMinimumHeight(100);
    layout->addWidget(m_requestLoginWd, 1);
    m_nextSearchWd = new SearchListNextWd(this);
    m_nextSearchWd->setObjectName(QStringLiteral("nextSearchWd"));
    m_nextSearchWd->setFixedHeight(51);
    layout->addWidget(m_nextSearchWd);
    m_searchNoFound = new SearchNoFound(this);
    m_searchNoFound->setObjectName(QStringLiteral("searchNoFound"));
    layout->addWidget(m_searchNoFound, 1);
    m_searchNoFoundUrl = new SearchNoFoundUrl(this);
    m_searchNoFoundUrl->setObjectName(QStringLiteral("searchNoFoundUrl"));
    layout->addWidget(m_searchNoFoundUrl, 1);
    m_searchError = new NetworkError(this);
    m_searchError->setObjectName(QStringLiteral("searchNetworkError"));
    m_searchError->hide();
    layout->addWidget(m_searchError, 1);
    connect(m_searchError, &NetworkError::sRetry, this, [this] {
        // The failed request again, as it was: same words, site, tab and filters.
        m_searchError->hide();
        // The address and tab come from the last failed answer in onSearchResult, and the site is
        // this page's own.
        Search::Instance()->beginSearchUrl(
            m_failedSearchUrl, false, true, false, Search::SiteType(m_siteType), m_failedSearchType, true);
    });
    // Run once here; changeEvent runs it again on every language change.
    retranslate();
}

void SearchPage::retranslate()
{
    m_selectedLabel->setText(tr("Selected"));
    m_loadErrorLabel->setText(tr("Some videos fail to load."));
    m_trayAgain->setText(tr("Try again"));
    m_showAll->setText(tr("Show all >"));
    m_nomoreLabel->setText(tr("No more results"));
}

// The parameters are shared with other holders; resetList clears their player and item pointers.
void SearchPage::setSearchPageInfo(Search::SiteType siteType, QSharedPointer<BaseSearchItemObject::BaseItemParam> param)
{
    m_siteType = siteType;
    m_itemParam = param;
}

void SearchPage::createKeywordSearchTabs(int siteType)
{
    m_searchTitleWd2->createKeywordSearchTabs(siteType);
}

// ---- Requests --------------------------------------------------------------------------------------------------

void SearchPage::onToSource(Search::SiteType sourceSite,
    bool isClear,
    bool isSearchKeyword,
    bool isFromFilter,
    QString searchType,
    int requestId)
{
    // A request for another site hides this page and returns at once.
    Q_UNUSED(searchType)
    if (sourceSite != m_siteType) {
        // A search of another site ends this page's loop: its answers must not come back to a page the user left
        // for another search. Only the change of search ends it; a page merely hidden (the user looks at another
        // view of the window) goes on loading.
        if (m_isLoopLoading) {
            showLoopLoadingGif(false);
        }
        hide();
        return;
    }
    // Every request for this site updates the id the page waits for, even during a loop, so the
    // answer that follows passes the check in onSearchResult.
    m_requestId = requestId;
    ++m_announced;
    // During a full load the page only tracks the id and returns before any reset or panel change.
    if (Search::Instance()->m_bLoopLoading) {
        return;
    }
    // A request that is no page of the loop (the main window cleared the flag for a new search) ends what is left
    // of this page's loop; the new request stays the one the page waits for.
    if (m_isLoopLoading) {
        // Saved and restored around showLoopLoadingGif(false), so the new request's id survives
        // whatever that call does to it.
        const int kept = m_requestId;
        showLoopLoadingGif(false);
        m_requestId = kept;
    }
    m_requestLoginWd->hide();
    m_listWidgetContainer->show();
    m_isSearchKeyword = isSearchKeyword;
    show();
    // Taken together, the list is reset for every filter request and for every clearing request.
    if (isClear && !isFromFilter) {
        resetList();
    }
    m_nomoreLabel->hide();
    if (isFromFilter) {
        resetList();
    }
    if (isClear) {
        // Each clearing request passes an empty address to the online player.
        CefBridge::playOnline(QString());
    }
    // The filter list only for YouTube keyword searches; the source list for keyword searches
    // except on Instagram and after an image result. m_isImageResult still holds the previous
    // answer's value here.
    m_searchTitleWd->showFilterList(m_siteType == Search::SiteYouTube && isSearchKeyword);
    m_searchTitleWd->showSourceList(m_siteType != Search::SiteInstagram && !m_isImageResult && isSearchKeyword);
    m_searchNoFound->hide();
    m_searchNoFoundUrl->hide();
    m_searchError->hide();
    m_searchError->init();
    // Only an empty current list gets the loading overlay and hides the headers; a list with rows
    // keeps them. With no current list nothing changes.
    if (m_currListWidget && m_currListWidget->count() == 0) {
        m_loadingWd->setGeometry(rect());
        m_loadingWd->show();
        m_loadingWd->raise();
        m_searchTitleWd2->setEnabled(false);
        m_howToDownload->setGeometry(rect());
        m_howToDownload->hide();
        m_allSelectWd->hide();
        m_nextSearchWd->hide();
        m_batchTitleWd->hide();
        m_searchTitleWd2->hide();
        m_batchState = StateHidden;
    }
}

// Hides the batch widgets, moves the shared player widget back to the page out of any row, and
// clears the parameters' row pointers before the store is cleared.
void SearchPage::resetList()
{
    m_allSelectWd->hide();
    m_nextSearchWd->hide();
    m_batchTitleWd->hide();
    m_searchTitleWd2->hide();
    m_batchState = StateHidden;
    if (m_itemParam) {
        if (QWidget *player = m_itemParam->playerWidget) {
            player->hide();
            player->setParent(this);
        }
        m_itemParam->playerHost = nullptr;
        m_itemParam->parsingItem = nullptr;
        m_itemParam->playingItem = nullptr;
    }
    if (m_currSearchCache) {
        m_currSearchCache->clear();
    }
}

// The same loading overlay as onToSource, without hiding the headers.
void SearchPage::onBeginSearch()
{
    m_loadingWd->setGeometry(rect());
    m_loadingWd->show();
    m_loadingWd->raise();
    m_searchTitleWd2->setEnabled(false);
    m_howToDownload->setGeometry(rect());
    m_howToDownload->hide();
}

// Resets the page's indices and the filter list's shown indices together, so the two agree.
void SearchPage::resetFilter()
{
    m_durationIndex = 0;
    m_dateIndex = 0;
    m_filterList->setDurationIndex(0);
    m_filterList->setDateIndex(0);
}

// Clears every store of the page, not only the current one.
void SearchPage::onClearAllList(int searchSiteType)
{
    if (searchSiteType != m_siteType) {
        return;
    }
    m_searchTitleWd2->setDefaultPixmap();
    for (SearchCache *cache : qAsConst(m_searchCacheList)) {
        cache->clear();
    }
}

// ---- Result intake ---------------------------------------------------------------------------------------------

void SearchPage::onSearchResult(bool isSearchKeyword,
    int datetime,
    int searchSiteType,
    int httpcode,
    const QString &response,
    QString searchType,
    QString searchUrl,
    int requestId)
{
    // Another site's answer, or one to a request this page no longer waits for.
    if (searchSiteType != m_siteType || requestId != m_requestId) {
        return;
    }
    // The answer is read once; everything below works on the parsed object.
    QJsonObject answer;
    // parse_json returns 0 on success; on failure parsed is false, and the object is passed on
    // regardless.
    const bool parsed = parse_json(response, &answer) == 0;
    // True means the answer was handled as a private link and the intake ends here.
    if (isPrivateUrl(datetime, searchSiteType, requestId, answer, parsed, searchUrl, searchType)) {
        return;
    }
    // A page of a full load goes to the loop and nowhere else.
    if (Search::Instance()->m_bLoopLoading) {
        parseLoopLoadData(answer, parsed, searchType);
        return;
    }
    // Only an ad that already exists is updated.
    if (Ad *ad = Ad::existing()) {
        ad->m_isSearchKeyword = isSearchKeyword;
    }
    // From here on the search type returned by updatePlaylistWd is used.
    searchType = updatePlaylistWd(answer, searchSiteType, searchType, searchUrl);

    show();
    // Only YouTube answers with a non-empty data.fit array are kept whole.
    if (searchSiteType == Search::SiteYouTube && hasFit(answer)) {
        m_fitResponse = response;
    }
    m_nextPageLoading = false;
    m_loadingWd->hide();
    m_searchTitleWd2->setEnabled(true);
    m_searchTitleWd2->setBatchDownBtnEnable(SearchTitlesWd::ACCOUNT_SEACH_PAGE, true);
    m_searchTitleWd2->showVideoFilter(
        searchSiteType == Search::SiteYouTube && searchType == QLatin1String("Videos") && isSearchKeyword);

    const QString errorCode = errorOf(answer);
    // Success needs all three: HTTP 200, a readable answer and code.error equal to kSuccess.
    const bool success = httpcode == 200 && parsed && errorCode == kSuccess;
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    QJsonArray items = body.value(QLatin1String("items")).toArray();
    // A site without tabs has no store: nothing can be shown but the no-result panel.
    if (success && !items.isEmpty() && m_currSearchCache) {
        const QJsonObject code = answer.value(QLatin1String("code")).toObject();
        // A cate_id of 2 marks an image result; it picks photo rows below and hides the source
        // list on the next request.
        m_isImageResult = code.value(QLatin1String("cate_id")).toInt() == 2;
        m_nextSearchWd->hide();
        // datetime 0 is the first page; the first page of a search that is not a playlist or
        // channel enters the normal batch state.
        if (datetime == 0 && !isPlaylistOrChannel(searchType)) {
            switchToBatchState(StateNormal);
        }
        const bool isNextPage = body.value(QLatin1String("is_next_page")).toBool();
        m_currSearchCache->m_nextPage = body.value(QLatin1String("next_page")).toString();
        m_searchNoFound->hide();
        m_searchNoFoundUrl->hide();
        m_searchError->hide();
        // The load-error row and "Show all" are hidden only when is_next_page is false.
        if (!isNextPage) {
            m_loadingErrorWd->hide();
            m_showAll->hide();
        }
        // The container is hidden while rows are added and shown again afterwards.
        m_listWidgetContainer->hide();
        const bool photoRows = searchSiteType == Search::SiteInstagram || m_isImageResult;
        m_currSearchCache->m_isImageResult = photoRows;
        parseResponseItems(photoRows, items, answer, searchType);
        m_listWidgetContainer->show();
        if (m_batchTitleAllBtn->isVisible()) {
            refreshChecktxt();
        }
        showFirstSearchGuid(searchSiteType);
        setBatchDownBtnEnable(searchType);
        switchTitleWdState(isSearchKeyword, 0, searchType, searchUrl, errorCode, items.size());
        return;
    }
    // A successful answer without items clears the next page. When it carries data.info it is one
    // single result, and the raw text goes to parseOnlyOneItem.
    if (success && m_currSearchCache) {
        m_currSearchCache->m_nextPage.clear();
        if (body.contains(QLatin1String("info"))) {
            parseOnlyOneItem(response);
            showFirstSearchGuid(searchSiteType);
            return;
        }
    }
    // Remembered for the error panel's Retry.
    m_failedSearchUrl = searchUrl;
    m_failedSearchType = searchType;
    showNoResult(datetime, searchSiteType, httpcode, success, errorCode, searchType, isSearchKeyword);
    // The header is updated, with zero items, only for a first page (datetime 0 or less).
    if (datetime <= 0) {
        switchTitleWdState(isSearchKeyword, 0, searchType, searchUrl, errorCode, 0);
    }
    setBatchDownBtnEnable(searchType);
}

void SearchPage::showNoResult(int datetime,
    int searchSiteType,
    int httpcode,
    bool success,
    const QString &errorCode,
    const QString &searchType,
    bool isSearchKeyword)
{
    if (datetime > 0) {
        // A later page: Retry after a failure; a successful empty page ends the paging.
        if (m_batchState > StateNormal) {
            m_nextSearchWd->hide();
        } else if (httpcode != 200 || errorCode != kSuccess) {
            m_nextSearchWd->show();
        } else {
            m_nextSearchWd->setVisible(m_currSearchCache && !m_currSearchCache->m_nextPage.isEmpty());
        }
        m_nextSearchWd->stopLoading();
        return;
    }
    // Sent for every first-page miss, empty results included.
    sendGaByYoutubeError(searchSiteType, searchType, isSearchKeyword);
    m_searchError->hide();
    if (isSearchKeyword && searchFailed(httpcode, success, errorCode)) {
        // The search did not happen: that is no empty result, and it can be tried again.
        m_searchNoFound->hide();
        m_searchNoFoundUrl->hide();
        m_searchError->init();
        m_searchError->show();
    } else if (isSearchKeyword) {
        if (searchType == QLatin1String("Music")) {
            // An empty music tab shows no panel: the same keyword is searched in the videos tab instead.
            QTimer::singleShot(50, this, [searchSiteType] {
                emit Search::Instance()->sChangeSearchType(searchSiteType, QStringLiteral("Videos"));
            });
        } else {
            m_searchNoFound->show();
            m_searchNoFoundUrl->hide();
        }
    } else {
        // Link searches get the link panel. Its contact label is hidden for the channel and TikTok
        // account types and shown for all others; the TikTok account types also disable the
        // account batch button.
        m_searchNoFoundUrl->show();
        m_searchNoFound->hide();
        if (searchType == QLatin1String("yt_channel_videos") || searchType == QLatin1String("yt_channel_shorts")
            || searchType == QLatin1String("yt_channel_streams")) {
            m_searchNoFoundUrl->showLabelContact(false);
        } else if (searchType == QLatin1String("tiktok_account_videos")
            || searchType == QLatin1String("tiktok_account_liked")) {
            m_searchTitleWd2->setBatchDownBtnEnable(SearchTitlesWd::ACCOUNT_SEACH_PAGE, false);
            m_searchNoFoundUrl->showLabelContact(false);
        } else if (searchType == QLatin1String("tiktok_account_favorites")) {
            m_searchTitleWd2->setBatchDownBtnEnable(SearchTitlesWd::ACCOUNT_SEACH_PAGE, false);
            m_searchNoFoundUrl->showLabelContact(false);
            // With this error code the favorites tab shows no panel at all.
            if (errorCode == QLatin1String("30005")) {
                m_searchNoFoundUrl->hide();
            }
        } else {
            m_searchNoFoundUrl->showLabelContact(true);
        }
        // Set last, so the panel's title follows the search type.
        m_searchNoFoundUrl->setType(searchType);
    }
    // Every first-page miss hides the list and returns to the normal batch state.
    m_listWidgetContainer->hide();
    switchToBatchState(StateNormal);
}

bool SearchPage::searchFailed(int httpcode, bool success, const QString &errorCode)
{
    if (success) {
        return false;
    }
    // Not reached, no answer that could be read, or the engine's network, bad-reply and time-out codes, and the
    // transfer codes it names a failed connection by (unknown host, refused, timed out, secure connection failed,
    // certificate refused). An empty result, a refusal and a login request are answers, shown by their own panels.
    static const QStringList failures{QStringLiteral("20002"),
        QStringLiteral("20004"),
        QStringLiteral("20005"),
        QStringLiteral("6"),
        QStringLiteral("7"),
        QStringLiteral("28"),
        QStringLiteral("35"),
        QStringLiteral("60")};
    // For example, HTTP 200 with error "20004" is a failure and gets the error panel, while an
    // error not in the list gets the no-result panel. An empty code counts as a failure because no
    // readable code arrived.
    return httpcode != 200 || errorCode.isEmpty() || failures.contains(errorCode);
}

// The title comes from data.header.title. Playlist, channel, account and tiktok_tag searches fall
// back to the store's title when the answer has none.
void SearchPage::parseResponseItems(
    bool asPhotoRows, QJsonArray &items, const QJsonObject &answer, const QString &searchType)
{
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    QString playlistTitle = body.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
    if (playlistTitle.isEmpty()
        && (isPlaylistOrChannel(searchType) || is_account(searchType) || searchType == QLatin1String("tiktok_tag"))) {
        playlistTitle = m_currSearchCache->getPlaylistTitle();
    }
    const QJsonObject extra{
        {QStringLiteral("searchType"), searchType}, {QStringLiteral("playlistTitle"), playlistTitle}};
    // No limit here: every item goes into the store, whatever its count.
    addItemToCache(items, false, extra);
    refreshChecktxt();

    // A list that already has 20 rows gets one more row at most, taken from the store with
    // getFreeItemByMap(true); a shorter list is topped up by fillRowWindow.
    if (m_currListWidget->count() >= 20) {
        const QJsonObject next = m_currSearchCache->getFreeItemByMap(true);
        if (!next.isEmpty()) {
            addRowAtEnd(next, asPhotoRows);
        }
        return;
    }
    fillRowWindow();
}

void SearchPage::addRowAtEnd(const QJsonObject &result, bool asPhotoRows)
{
    if (asPhotoRows) {
        createInstagramItem(result, true);
    } else {
        createNormalItem(result, true);
    }
}

// Each result gets isShort (its url contains "/shorts"), its search type, its playlist title, the
// select-all check state and a uuid. With applyLimit the cap of 1000 is checked against
// getItemCnt() for each result; results over it keep their order and go to saveExceedLimitItems in
// one call.
void SearchPage::addItemToCache(const QJsonArray &items, bool applyLimit, const QJsonObject &extra)
{
    const QString searchType = extra.value(QLatin1String("searchType")).toString();
    const QString playlistTitle = extra.value(QLatin1String("playlistTitle")).toString();
    const bool checked = m_batchTitleAllBtn->isChecked();
    QJsonArray heldBack;
    for (const QJsonValue &value : items) {
        QJsonObject result = value.toObject();
        result.insert(QStringLiteral("isShort"),
            result.value(QLatin1String("url")).toString().contains(QLatin1String("/shorts")));
        result.insert(QStringLiteral("searchType"), searchType);
        result.insert(QStringLiteral("playlistTitle"), playlistTitle);
        result.insert(QStringLiteral("isChecked"), checked);
        if (!applyLimit || m_currSearchCache->getItemCnt() < 1000) {
            const int uuid = s_searchItemUuid;
            result.insert(QStringLiteral("uuid"), uuid);
            m_currSearchCache->addItemToMap(uuid, result);
            // One record per stored result, made without a parent and handed to the store under
            // the same uuid; it follows the page's repeat-download signal from now on.
            auto *record = new ListItemPrivateData(result, nullptr);
            connect(this, &SearchPage::sUpdateRepeatDownState, record, &ListItemPrivateData::onUpdateRepeatDownState);
            if (m_batchState > StateNormal) {
                // Entering batch mode checked the results stored until then; a result stored in batch mode (a
                // page of a full load) is checked as it comes, so "Skip downloaded" sees it too.
                record->onUpdateRepeatDownState(m_batchTitleWd->getCheckedFormat());
            }
            m_currSearchCache->addItemDataToMap(uuid, record);
            // Incremented only for stored results, so held-back ones have no uuid yet.
            ++s_searchItemUuid;
        } else {
            heldBack.append(result);
        }
    }
    if (!heldBack.isEmpty()) {
        m_currSearchCache->saveExceedLimitItems(heldBack);
    }
}

// True only for a non-empty array at data.fit; data that is not an object gives false.
bool SearchPage::hasFit(const QJsonObject &answer)
{
    const QJsonValue body = answer.value(QLatin1String("data"));
    if (!body.isObject()) {
        return false;
    }
    const QJsonValue fit = body.toObject().value(QLatin1String("fit"));
    return fit.isArray() && !fit.toArray().isEmpty();
}

bool SearchPage::isFitBySearchResult(const QString &response) const
{
    // Parses the raw text again and applies the same check.
    return hasFit(cjson::string_to_json(response));
}

void SearchPage::sendGaByYoutubeError(int siteType, const QString &searchType, bool isSearchKeyword)
{
    GAnalytics *analytics = GAnalytics::instance();
    // The generic keyword or link failure event is always sent. YouTube keyword searches in
    // Videos, Music or Shorts also send one per tab, for example search_keywords_YT_Music_failed.
    analytics->sendEvent(
        isSearchKeyword ? QStringLiteral("search_keywords_failed") : QStringLiteral("search_url_failed"));
    if (!isSearchKeyword || siteType != Search::SiteYouTube) {
        return;
    }
    if (searchType == QLatin1String("Videos") || searchType == QLatin1String("Music")
        || searchType == QLatin1String("Shorts")) {
        analytics->sendEvent(QStringLiteral("search_keywords_YT_%1_failed").arg(searchType));
    }
}

// ---- Geometry and events ---------------------------------------------------------------------------------------

void SearchPage::placeList()
{
    // Does nothing until a current list exists.
    if (!m_currListWidget) {
        return;
    }
    // The header's filter row already leaves room above the list.
    const int top = m_searchTitleWd2->isShowVideoFilter() ? 0 : 10;
    // Left offset 18 and width reduced by 23 leave 5 pixels on the right. For example, a container
    // 640 wide gives a list 617 wide from x 18 to 635.
    m_currListWidget->setGeometry(18, top, m_listWidgetContainer->width() - 23, m_listWidgetContainer->height() - top);
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listWidgetContainer && event->type() == QEvent::Resize) {
        placeList();
    }
    // The event always goes on to the base class, so the container handles its resize as usual.
    return QFrame::eventFilter(watched, event);
}

void SearchPage::resizeEvent(QResizeEvent *event)
{
    // The loading overlay and the how-to panel cover the whole page and follow its size.
    m_loadingWd->setGeometry(0, 0, width(), height());
    placeList();
    m_howToDownload->setGeometry(0, 0, width(), height());
    QFrame::resizeEvent(event);
}

void SearchPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QFrame::changeEvent(event);
}
