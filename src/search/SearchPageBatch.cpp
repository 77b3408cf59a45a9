// The search page's batch mode and its full load: entering and leaving batch mode, the selection line and its
// count, the batch request made from the ticked records of the current tab, and the loading of every remaining
// page of a playlist, channel or account into the tab's store (with its cap of 1000 results and its retry).

#include "common/JsonHelpers.h"
#include "common/SystemHelpers.h"
#include "data/Config.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "engine/DataManage.h"
#include "search/BatchTitleWd.h"
#include "search/FilterList.h"
#include "search/HowToDownloadForSearch.h"
#include "search/ListItemPrivateData.h"
#include "search/RequestLoginWd.h"
#include "search/SearchCache.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchLog.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "search/SearchPage.h"
#include "search/SearchTitlesWd.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace
{
constexpr int kLoopCap = 1000;
constexpr int kRowWindow = 20;
// Rows built in one turn of the event loop: about what a screen shows above the fold, and a few milliseconds each.
constexpr int kRowsPerTurn = 2;

SearchPage::BatchDownloadHook &batchDownloadHook()
{
    static SearchPage::BatchDownloadHook hook;
    return hook;
}
} // namespace

void SearchPage::setBatchDownloadHook(const BatchDownloadHook &hook)
{
    batchDownloadHook() = hook;
}

QString SearchPage::faviconOf(const QString &url)
{
    const int cut = url.indexOf(QLatin1Char('/'), 9);
    return cut < 0 ? QString() : url.left(cut) + QStringLiteral("/favicon.ico");
}

// ---- Batch mode ------------------------------------------------------------------------------------------------

void SearchPage::onShowBatchList(bool bAutoLoad)
{
    m_searchNoFoundUrl->hide();
    m_searchNoFound->hide();
    m_requestLoginWd->hide();
    // The one-click tip points at a row's download button, which batch mode hides; it comes back another time.
    m_howToDownload->hide();
    emit changeBatchState(true);
    switchToBatchState(isPhotoPage() ? StateBatchThin : StateBatch);
    m_nextPageLoading = false;
    m_loadingWd->hide();
    emit sUpdateRepeatDownState(m_batchTitleWd->getCheckedFormat());
    if (!bAutoLoad || !m_currSearchCache) {
        return;
    }
    if (m_currSearchCache->getItemCnt() > kLoopCap - 1) {
        m_showAll->setVisible(m_currSearchCache->hasExceedLimitItems());
        return;
    }
    startLoopLoading(0);
}

void SearchPage::switchToBatchState(BatchState state)
{
    if (state == StateNormal) {
        m_showAll->hide();
        m_loadingErrorWd->hide();
        m_batchTitleWd->hide();
        m_allSelectWd->hide();
        m_nextSearchWd->hide();
        m_searchTitleWd2->show();
        m_batchTitleWd->setDownloadFormat();
        // Rows follow the bar: without it they show no check box.
        emit changeBatchState(false);
        if (m_nextPageLoading && m_currListWidget) {
            const QScrollBar *bar = m_currListWidget->verticalScrollBar();
            if (bar->value() > bar->maximum() - 30) {
                m_nextSearchWd->show();
            }
        }
    } else if (state == StateBatch || state == StateBatchThin) {
        m_searchTitleWd2->hide();
        m_allSelectWd->show();
        m_batchTitleWd->show();
        m_batchTitleWd->selectDefaultQuality();
        const bool thin = state == StateBatchThin;
        m_batchTitleWd->showThinState(thin);
        m_batchTitleWd->setFixedHeight(thin ? BatchTitleWd::kThinHeight : BatchTitleWd::kFullHeight);
        m_nextSearchWd->hide();
        refreshChecktxt();
    } else {
        m_allSelectWd->hide();
        m_nextSearchWd->hide();
        m_batchTitleWd->hide();
        m_searchTitleWd2->hide();
        emit changeBatchState(false);
    }
    m_batchState = state;
}

void SearchPage::onBatchClose()
{
    // A page of the full load still under way is dropped; an ordinary next page asked for in batch mode (bulk
    // download of a keyword search) is still wanted: its answer is taken in as usual, since the site search would
    // refuse to ask for the same page again.
    const int pageRequest = m_requestId;
    const bool ordinaryPageOut = m_nextPageLoading && !m_isLoopLoading;
    showLoopLoadingGif(false);
    Search::Instance()->m_bLoopLoading = false;
    m_requestId = ordinaryPageOut ? pageRequest : -1;
    switchToBatchState(StateNormal);
    emit changeBatchState(false);
}

void SearchPage::onBatchAllBtnClicked(bool isChecked)
{
    if (m_currSearchCache) {
        m_currSearchCache->setAllChecked(isChecked);
    }
    m_batchTitleAllBtn->setChecked(isChecked);
    refreshChecktxt();
}

void SearchPage::refreshChecktxt()
{
    if (!m_currSearchCache) {
        return;
    }
    int checked = 0;
    int unchecked = 0;
    m_currSearchCache->getCheckedCount(checked, unchecked);
    // All or none ticked moves the select-all box with them; a mixed selection leaves it as it is.
    if (checked == 0 || unchecked == 0) {
        m_batchTitleAllBtn->setChecked(checked > 0);
    }
    m_batchTitleNumberLabel->setText(QStringLiteral("(%1/%2)").arg(checked).arg(checked + unchecked));
    if (checked > 0 && unchecked == 0) {
        m_batchTitleAllBtn->setIcon(m_allCheckedIcon);
    } else if (m_currSearchCache->isExistCheckedItem()) {
        m_batchTitleAllBtn->setIcon(m_someCheckedIcon);
    } else {
        m_batchTitleAllBtn->setIcon(m_noneCheckedIcon);
    }
}

void SearchPage::onItemCheckStateChanged(bool ischeck)
{
    Q_UNUSED(ischeck)
    refreshChecktxt();
}

QString SearchPage::repeatDownFormat() const
{
    if (!m_batchTitleWd->isHidden()) {
        return m_batchTitleWd->getCheckedFormat();
    }
    return Config::Instance() ? Config::Instance()->getSettingDownloadFormat() : QString();
}

void SearchPage::onUpdateRepeatDownState()
{
    emit sUpdateRepeatDownState(repeatDownFormat());
}

void SearchPage::followRepeatDownState(int from)
{
    if (!m_currSearchCache) {
        return;
    }
    const QString format = repeatDownFormat();
    for (int uuid = from; uuid < s_searchItemUuid; ++uuid) {
        if (ListItemPrivateData *record = m_currSearchCache->getItemData(uuid)) {
            connect(this,
                &SearchPage::sUpdateRepeatDownState,
                record,
                &ListItemPrivateData::onUpdateRepeatDownState,
                Qt::UniqueConnection);
            record->onUpdateRepeatDownState(format);
        }
    }
}

void SearchPage::onBatchDownload(int type, const QString &quality, const QString &path)
{
    if (!m_currSearchCache) {
        return;
    }
    const bool photo = isPhotoPage();
    const bool skipDownloaded = Config::Instance()->getSkipDownloaded();
    int itemType = type;
    QString ext;
    QJsonArray entries;
    const QList<ListItemPrivateData *> records = m_currSearchCache->records();
    for (const ListItemPrivateData *record : records) {
        if (skipDownloaded && record->repeatDown) {
            qCDebug(lcAppSearch) << "onBatchDownload"
                                 << "@skip download title: " << record->title << ",url:" << record->url;
            continue;
        }
        if (!record->checked) {
            continue;
        }
        QJsonObject entry{
            {QStringLiteral("checkedTitle"), record->title},
            {QStringLiteral("checkedUrl"), record->url},
            {QStringLiteral("isInstagram"), photo},
            {QStringLiteral("playlistTitle"), record->playlistTitle},
            {QStringLiteral("searchType"), record->searchType},
            {QStringLiteral("needChangeLocation"), !path.isEmpty()},
            {QStringLiteral("checkedLocation"), path},
            {QStringLiteral("checkedNeedSubtitles"), false},
            {QStringLiteral("checkedQuality"), quality},
            {QStringLiteral("checkedFavicon"), faviconOf(record->url)},
            {QStringLiteral("checkedDuration"), record->duration},
            {QStringLiteral("checkedThumbnail"), record->thumbnail},
            {QStringLiteral("duration"), record->duration},
        };
        if (photo) {
            entry.insert(QStringLiteral("downloadUrl"), record->downloadUrl);
            itemType = record->bit;
        }
        switch (itemType) {
        case 1:
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
            ext = QStringLiteral("mp3");
            break;
        case 2:
        case 3:
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
            ext = QStringLiteral("mp4");
            break;
        case 4:
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
            ext = QStringLiteral("jpg");
            break;
        default:
            // No type of its own: the extension of the entry before stays.
            break;
        }
        entry.insert(QStringLiteral("checkedExt"), ext);
        entries.append(entry);
    }

    if (entries.isEmpty()) {
        const QRect area(mapToGlobal(QPoint(0, 0)), size());
        if (!m_currSearchCache->isExistCheckedItem()) {
            AutoCloseFailedBox::show(tr("Select to download."), area, this);
        } else {
            AutoCloseMessageBox::show(tr("Files are already downloaded."), area, this);
        }
        return;
    }
    const QJsonObject request{{QStringLiteral("url"), entries}};
    if (batchDownloadHook()) {
        batchDownloadHook()(request);
        return;
    }
    DataManage::Instance()->batchDownload(request, true);
}

// ---- Loading every page ----------------------------------------------------------------------------------------

void SearchPage::showLoopLoadingGif(bool on)
{
    // A delayed start still pending belongs to the loop that this switch starts or ends.
    ++m_loopGeneration;
    m_isLoopLoading = on;
    Search::Instance()->m_bLoopLoading = on;
    m_batchTitleWd->setAllDownBtnEnable(!on);
    if (on) {
        m_loading->start();
        m_loading->show();
        return;
    }
    m_loading->stop();
    m_loading->hide();
    m_requestId = -1;
}

void SearchPage::startLoopLoading(int delayMs)
{
    const QString url = m_currSearchCache ? m_currSearchCache->m_nextPage : QString();
    const QString searchType = m_currSearchCache ? m_currSearchCache->m_searchType : QString();
    if (url.isEmpty()) {
        showLoopLoadingGif(false);
        return;
    }
    showLoopLoadingGif(true);
    m_showAll->hide();
    if (delayMs < 10) {
        requestLoopPage(url, searchType);
        return;
    }
    // The wait runs on a timer, so the window keeps answering and nothing re-enters the page half-way; closing
    // batch mode or a new search meanwhile starts a new generation and the request never goes out.
    const int generation = m_loopGeneration;
    QTimer::singleShot(delayMs, this, [this, generation, url, searchType] {
        if (generation == m_loopGeneration && m_isLoopLoading) {
            requestLoopPage(url, searchType);
        }
    });
}

void SearchPage::requestLoopPage(const QString &url, const QString &searchType)
{
    // A request the site search has sent before goes out again (last argument).
    m_requestId = Search::Instance()->beginSearchUrl(
        url, true, m_isSearchKeyword, m_filterList->isFilterValid(), m_siteType, searchType, true);
}

void SearchPage::parseLoopLoadData(const QString &response, QString searchType)
{
    QJsonObject answer;
    const bool parsed = parse_json(response, &answer) == 0;
    parseLoopLoadData(answer, parsed, searchType);
}

void SearchPage::parseLoopLoadData(const QJsonObject &answer, bool parsed, const QString &searchType)
{
    const QString error = answer.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString();
    if (!parsed || error != QLatin1String("0000") || !m_currSearchCache) {
        // The results stored so far stay; "Try again" asks for the same page again.
        showLoopLoadingGif(false);
        m_loadingErrorWd->show();
        return;
    }
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    const QJsonArray items = body.value(QLatin1String("items")).toArray();
    if (items.isEmpty()) {
        // A page without results ends the list: nothing further can be asked for.
        m_currSearchCache->m_nextPage.clear();
        showLoopLoadingGif(false);
        m_showAll->hide();
        m_loadingErrorWd->hide();
        return;
    }
    const bool isNextPage = body.value(QLatin1String("is_next_page")).toBool();
    const QString nextPage = body.value(QLatin1String("next_page")).toString();
    m_currSearchCache->m_nextPage = nextPage;
    QString playlistTitle = body.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
    if (playlistTitle.isEmpty()
        && (isPlaylistOrChannel(searchType) || is_account(searchType) || searchType == QLatin1String("tiktok_tag"))) {
        playlistTitle = m_currSearchCache->getPlaylistTitle();
    }
    const QJsonObject extra{
        {QStringLiteral("searchType"), searchType}, {QStringLiteral("playlistTitle"), playlistTitle}};
    addItemToCache(items, !m_currSearchCache->m_showAll, extra);
    fillRowWindow();
    refreshChecktxt();

    const bool more = isNextPage && !nextPage.isEmpty();
    if (more && (m_currSearchCache->m_showAll || m_currSearchCache->getItemCnt() < kLoopCap)) {
        requestLoopPage(nextPage, m_currSearchCache->m_searchType);
        return;
    }
    showLoopLoadingGif(false);
    if (more) {
        m_showAll->show();
        return;
    }
    m_showAll->hide();
    m_loadingErrorWd->hide();
}

bool SearchPage::isFillingRows() const
{
    return m_fillTimer->isActive();
}

void SearchPage::fillRowWindow()
{
    m_fillCache = m_currSearchCache;
    fillRowBatch();
}

void SearchPage::fillRowBatch()
{
    if (!m_currListWidget || !m_currSearchCache || m_currSearchCache != m_fillCache) {
        return;
    }
    // The loop builds no rows but for a window that is not full yet; the rest appear as the user scrolls.
    for (int built = 0; built < kRowsPerTurn && m_currListWidget->count() < kRowWindow; ++built) {
        const QJsonObject next = m_currSearchCache->getFreeItemByMap(true);
        if (next.isEmpty()) {
            return;
        }
        addRowAtEnd(next, m_currSearchCache->m_isImageResult);
    }
    if (m_currListWidget->count() < kRowWindow) {
        m_fillTimer->start();
    }
}

void SearchPage::onTryAgainAutoLoading()
{
    m_loadingErrorWd->hide();
    startLoopLoading(1000);
}
