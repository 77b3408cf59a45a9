#pragma once

// The results view of one search site. The container SearchPages builds nine, one per Search::SiteType, and shows
// only the page of the site the user searches. Every search (also the next page and a tab's first search) goes
// through Search, which announces each request (sToSource) and delivers each answer (sSearchResult); every page
// receives both and keeps only its own site's answer to the last request it was told about.
//
// An accepted answer is routed in this order: login and access errors, loop loading, list kinds (which switch the
// tab's store), a result list (stored in the tab's store, rows built for a window of about 20), a single result, or
// the no-result panels. Results live as JSON in the tab's store (SearchCache); only the window of live rows exists
// as widgets.
//
// Threads: GUI thread only; the site search's signals arrive queued. The intake takes no lock and never lets the
// event loop run while it works, so nothing it calls can re-enter it half-way.

#include "engine/Search.h"
#include "search/BaseSearchItemObject.h"

#include <QFrame>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class BatchTitleWd;
class FilterList;
class QTimer;
class HowToDownloadForSearch;
class ListItemPrivateData;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class RequestLoginWd;
class SearchCache;
class SearchListNextWd;
class SearchLoadingWd;
class NetworkError;
class SearchNoFound;
class SearchNoFoundUrl;
class SearchTitleWd;
class SearchTitlesWd;
class SourceList;
class SearchListItemWd;
class StdLabel;
class filterWd;
class StdLoading;

class SearchPage final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchPage)

public:
    enum BatchState {
        StateHidden = 0,
        StateNormal = 1,
        StateBatch = 2,
        StateBatchThin = 4,
    };

    explicit SearchPage(QWidget *parent = nullptr);
    ~SearchPage() override;

    void setSearchPageInfo(Search::SiteType siteType, QSharedPointer<BaseSearchItemObject::BaseItemParam> param);
    void createSearchCacheList(int siteType);
    void createKeywordSearchTabs(int siteType);
    SearchCache *getCurrSearchCache(int siteType, const QString &searchType) const;
    void changeSearchType(int searchSiteType, QString searchType);

    QListWidgetItem *createNormalItem(QJsonObject result, bool atEnd);
    QListWidgetItem *createInstagramItem(QJsonObject result, bool atEnd);
    void parseOnlyOneItem(const QString &response);

    static bool isPlaylistOrChannel(const QString &searchType);
    static bool isAccount(const QString &searchType);
    static QString getChannelSearchType(QString url);
    static QString getAccountSearchType(QString url);
    static bool isHashTag(const QString &searchType);
    bool isFitBySearchResult(const QString &response) const;
    static bool hasFit(const QJsonObject &answer);
    // True for a keyword search that did not happen, as against one that found nothing.
    static bool searchFailed(int httpcode, bool success, const QString &errorCode);
    // Whether a login page named by an answer may be opened for a search of `searchUrl`: http(s), and on the
    // searched site or on the login site the engine names for it.
    static bool isTrustedLoginUrl(const QString &loginUrl, const QString &searchUrl);

    // Read by tests and by the container.
    Search::SiteType siteType() const { return m_siteType; }
    int requestId() const { return m_requestId; }
    bool isNextPageLoading() const { return m_nextPageLoading; }
    // Rows of the window are still being built over the next turns of the event loop.
    bool isFillingRows() const;
    bool isImageResult() const { return m_isImageResult; }
    SearchCache *currentCache() const { return m_currSearchCache; }
    QListWidget *currentList() const { return m_currListWidget; }
    const QList<SearchCache *> &caches() const { return m_searchCacheList; }
    SearchTitlesWd *header() const { return m_searchTitleWd2; }
    filterWd *filterPanel() const;
    BatchTitleWd *batchBar() const { return m_batchTitleWd; }
    BatchState batchState() const { return m_batchState; }
    // True while this page loads the remaining pages of its tab.
    bool isLoopLoading() const { return m_isLoopLoading; }
    static int nextItemUuid() { return s_searchItemUuid; }
    static int nextSingleItemUuid() { return s_singleItemUuid; }

    // Loads the remaining pages of the current tab into its store, one request after the other, after a wait of
    // delayMs (GUI thread; the window keeps answering); ends at once when the tab has no next page.
    void startLoopLoading(int delayMs);
    // One answer of the loop; called by the result intake.
    void parseLoopLoadData(const QString &response, QString searchType);
    // The spinner, the bar's Download, the loop flag and the request id as one switch.
    void showLoopLoadingGif(bool on);

    // Where a batch request goes (tests); an empty function restores DataManage::batchDownload.
    using BatchDownloadHook = std::function<void(const QJsonObject &request)>;
    static void setBatchDownloadHook(const BatchDownloadHook &hook);
    // The "checkedFavicon" of a result page: its address up to the first "/" from index 9 on, then
    // "/favicon.ico"; empty when there is no such "/".
    static QString faviconOf(const QString &url);

signals:
    void changeBatchState(bool isBatchState);
    void sUseSource(QString source);
    void sUpdateRepeatDownState(QString format);
    // The main window's search-suggestion list is to close: the one-click tip is about to point at the results.
    void sHideSuggestions();

public slots:
    void onToSource(Search::SiteType sourceSite,
        bool isClear,
        bool isSearchKeyword,
        bool isFromFilter,
        QString searchType,
        int requestId);
    void onSearchResult(bool isSearchKeyword,
        int datetime,
        int searchSiteType,
        int httpcode,
        const QString &response,
        QString searchType,
        QString searchUrl,
        int requestId);
    void onBeginSearch();
    void onNextPage();
    void onListWidgetScrollBarMax();
    void onListWidgetScrollBarMin();
    void onListWidgetValueChange(int value);
    void onChannelSearchTypeChange(QString searchType, QString url);
    void onShowFilterWd();
    void onFilterLeave();
    void onShowFilterList(bool bShow);
    void onUseDurationAndDate(int durIndex, int dateIndex);
    void onShowAllPage();
    void onShowSourceList(bool bShow);
    void onUseSource(Search::SiteType sourceSite, int filterIndex);
    void onShowBatchList(bool bAutoLoad);
    void onBatchClose();
    void onBatchDownload(int type, const QString &quality, const QString &path);
    void onBatchAllBtnClicked(bool isChecked);
    void onUpdateRepeatDownState();
    void onTryAgainAutoLoading();

private slots:
    void onItemCheckStateChanged(bool ischeck);
    void resetFilter();
    void onClearAllList(int searchSiteType);
    void onShowSettings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void resetList();
    // True when the answer was handled completely by the login or access panels.
    bool isPrivateUrl(int datetime,
        int searchSiteType,
        int requestId,
        const QJsonObject &answer,
        bool parsed,
        const QString &searchUrl,
        const QString &searchType);
    // A list kind in the answer switches the page to the store of that kind; returns the (possibly new) type.
    QString updatePlaylistWd(
        const QJsonObject &answer, int searchSiteType, QString searchType, const QString &searchUrl);
    void updatePlaylistInfo(const QJsonObject &answer, bool isPlaylist, const QString &searchType);
    void updateAccountInfo(const QJsonObject &answer, const QString &searchType);
    // After every accepted answer: which header page shows and whether the header is visible.
    void switchTitleWdState(bool isSearchKeyword,
        int unused,
        QString searchType,
        const QString &searchUrl,
        const QString &errorCode,
        int itemCount);
    // The batch button of the header page of a search type is enabled while the tab holds results.
    void setBatchDownBtnEnable(const QString &searchType);
    // The one-click download tip over the first row, while the user has not dismissed it.
    void showFirstSearchGuid(int siteType);
    void parseResponseItems(bool asPhotoRows, QJsonArray &items, const QJsonObject &answer, const QString &searchType);
    void addItemToCache(const QJsonArray &items, bool applyLimit, const QJsonObject &extra);
    void sendGaByYoutubeError(int siteType, const QString &searchType, bool isSearchKeyword);
    void switchToBatchState(BatchState state);
    void refreshChecktxt();
    void showNoResult(int datetime,
        int searchSiteType,
        int httpcode,
        bool success,
        const QString &errorCode,
        const QString &searchType,
        bool isSearchKeyword);
    // Fills the row's common main line from a stored result.
    SearchListItemWd *makeRow(QListWidgetItem *item, ListItemPrivateData *record, int type);
    // A list entry of the given height, at the end of the current list or at its top.
    QListWidgetItem *addListItem(int height, bool atEnd);
    // The batch state and the tick of a row, as the batch download will see them.
    void showBatchTick(BaseSearchItemObject *row, const ListItemPrivateData *record);
    bool isPhotoPage() const { return m_siteType == Search::SiteInstagram || m_isImageResult; }
    // Asks for one page of the loop.
    void requestLoopPage(const QString &url, const QString &searchType);
    void parseLoopLoadData(const QJsonObject &answer, bool parsed, const QString &searchType);
    // Tops the window of live rows up to 20 after results were stored without rows: a few rows at once, the rest in
    // order on the next turns of the event loop (each row takes milliseconds to build, a whole window would hold the
    // GUI thread well beyond a frame).
    void fillRowWindow();
    // One turn of that: a few rows at the end of the current list, and the next turn while the window is not full.
    void fillRowBatch();
    // Records stored from uuid `from` on follow the page's already-downloaded checks.
    void followRepeatDownState(int from);
    // The format family ("mp3", "mp4") that marks a result as downloaded: the batch bar's while it shows, else the
    // download format of the settings.
    QString repeatDownFormat() const;
    void placeList();
    // Stops the preview and the parse of the current list's rows before the page shows another list.
    void stopRows();
    void addRowAtEnd(const QJsonObject &result, bool asPhotoRows);

    // The form.
    BatchTitleWd *m_batchTitleWd = nullptr;
    SearchTitlesWd *m_searchTitleWd2 = nullptr;
    SearchTitleWd *m_searchTitleWd = nullptr;
    QWidget *m_allSelectWd = nullptr;
    QPushButton *m_batchTitleAllBtn = nullptr;
    QLabel *m_selectedLabel = nullptr;
    QLabel *m_batchTitleNumberLabel = nullptr;
    StdLoading *m_loading = nullptr;
    QWidget *m_loadingErrorWd = nullptr;
    QLabel *m_loadErrorLabel = nullptr;
    StdLabel *m_trayAgain = nullptr;
    StdLabel *m_showAll = nullptr;
    QWidget *m_listWidgetContainer = nullptr;
    QLabel *m_nomoreLabel = nullptr;
    RequestLoginWd *m_requestLoginWd = nullptr;
    SearchListNextWd *m_nextSearchWd = nullptr;
    SearchNoFound *m_searchNoFound = nullptr;
    // A keyword search that failed (no network, the extractor failed, a time-out), with its Retry.
    NetworkError *m_searchError = nullptr;
    // The request the error page's Retry sends again.
    QString m_failedSearchUrl;
    QString m_failedSearchType;
    SearchNoFoundUrl *m_searchNoFoundUrl = nullptr;

    SearchLoadingWd *m_loadingWd = nullptr;
    FilterList *m_filterList = nullptr;
    SourceList *m_sourceList = nullptr;
    QPointer<filterWd> m_filterWd;
    HowToDownloadForSearch *m_howToDownload = nullptr;
    QSharedPointer<BaseSearchItemObject::BaseItemParam> m_itemParam;
    bool m_isSearchKeyword = true;
    BatchState m_batchState = StateHidden;
    Search::SiteType m_siteType = Search::SiteOther;
    bool m_nextPageLoading = false;
    bool m_isImageResult = false;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    QIcon m_allCheckedIcon;
    QIcon m_someCheckedIcon;
    QIcon m_noneCheckedIcon;
    QList<SearchCache *> m_searchCacheList;
    SearchCache *m_currSearchCache = nullptr;
    QListWidget *m_currListWidget = nullptr;
    // The store whose window the pending turns fill; another tab shown meanwhile ends them.
    SearchCache *m_fillCache = nullptr;
    QTimer *m_fillTimer = nullptr;
    QString m_fitResponse;
    int m_requestId = -1;
    // Counts the requests announced for this page's site.
    int m_announced = 0;
    // This page runs the loop (Search::m_bLoopLoading is the flag all pages read); a delayed start belongs to the
    // loop of the same generation only.
    bool m_isLoopLoading = false;
    int m_loopGeneration = 0;

    static int s_searchItemUuid;
    static int s_singleItemUuid;
};
