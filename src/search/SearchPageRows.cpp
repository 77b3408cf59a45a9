// The search page's rows and its window of live rows: rows built from stored results, the one row of a
// single-result answer, scrolling the window over the stored results and asking for the next page.

#include "common/JsonHelpers.h"
#include "engine/DataManage.h"
#include "search/BatchTitleWd.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchCache.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchPage.h"
#include "widgets/StdLabel.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>

namespace
{
// Joins creator, views and publish date with " - ". For example, creator "Ann", viewCount "1.2K"
// and publishedAt "2 days ago" give "Ann - 1.2K views - 2 days ago". A count that already contains
// "plays" gets no " views". With an empty count, "Ann - 2 days ago" results.
QString viewLine(const QJsonObject &result)
{
    const QString creator = result.value(QLatin1String("creator")).toString();
    const QString views = result.value(QLatin1String("viewCount")).toString();
    const QString published = result.value(QLatin1String("publishedAt")).toString();
    QString line;
    if (!creator.isEmpty()) {
        line = creator + QStringLiteral(" - ");
    }
    line += views;
    if (!views.isEmpty() && !views.contains(QLatin1String("plays"))) {
        line += QStringLiteral(" views");
    }
    if (!views.isEmpty() && !published.isEmpty()) {
        line += QStringLiteral(" - ");
    }
    return line + published;
}
} // namespace

// The row is parented to the page and follows every later changeBatchState emission.
SearchListItemWd *SearchPage::makeRow(QListWidgetItem *item, ListItemPrivateData *record, int type)
{
    auto *row = new SearchListItemWd(type, item, record, this);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    return row;
}

// The item gets a fixed height hint. When atEnd is false it goes in at index 0, which is how rows
// are added while scrolling up.
QListWidgetItem *SearchPage::addListItem(int height, bool atEnd)
{
    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(0, height));
    if (atEnd) {
        m_currListWidget->addItem(item);
    } else {
        m_currListWidget->insertItem(0, item);
    }
    return item;
}

// Batch mode counts as on while the batch title bar is visible. With a null record the tick is
// left as the row has it.
void SearchPage::showBatchTick(BaseSearchItemObject *row, const ListItemPrivateData *record)
{
    row->setBatchState(!m_batchTitleWd->isHidden());
    // The row shows what the batch download will take: its record's tick, in every row kind.
    if (record) {
        row->showChecked(record->checked);
    }
}

// The record is looked up by the result's uuid and may be null. The row's setters take null in
// their own checks. The widget is set on the item last, after every field is filled.
QListWidgetItem *SearchPage::createNormalItem(QJsonObject result, bool atEnd)
{
    const int uuid = result.value(QLatin1String("uuid")).toInt();
    QListWidgetItem *item = addListItem(117, atEnd);
    ListItemPrivateData *record = m_currSearchCache->getItemData(uuid);
    SearchListItemWd *row = makeRow(item, record, m_siteType);
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);

    const QString title = result.value(QLatin1String("title")).toString().simplified();
    // A present is_short key overrides isShort, even when it is false.
    bool isShort = result.value(QLatin1String("isShort")).toBool();
    if (result.contains(QLatin1String("is_short"))) {
        isShort = result.value(QLatin1String("is_short")).toBool();
    }
    // Parsed results carry their format details. The download info comes only from the record, so
    // it is skipped when there is none.
    if (result.value(QLatin1String("isParsed")).toBool()) {
        row->setIsParsed(true);
        row->setFormatNote(result.value(QLatin1String("formatNote")).toString());
        row->setFileSize(result.value(QLatin1String("fileSize")).toString());
        row->setExt(result.value(QLatin1String("ext")).toString());
        if (record) {
            row->setDownloadInfo(record->downloadInfo);
        }
    }
    const QString url = result.value(QLatin1String("url")).toString();
    // In batch mode the mark (which the row writes into its record, where "Skip downloaded" reads it) follows the
    // bar's format, as the records themselves do; otherwise the format of the settings.
    const QString format = repeatDownFormat();
    // An empty format skips the downloaded check, and the mark stays off.
    if (!format.isEmpty() && DataManage::Instance()->isFilesDownloaded(url, format)) {
        row->setRepeatDown(true);
    }
    row->setRow(result.value(QLatin1String("row")).toInt());
    row->setTitle(title);
    row->setViewLabel(viewLine(result));
    row->setUrl(url);
    row->setDuration(result.value(QLatin1String("duration")).toString(), isShort);
    row->setUuid(uuid);
    row->setThumbnail(result.value(QLatin1String("thumbnail")).toString());
    row->setPlayer(result.value(QLatin1String("player")).toString());
    row->setFormat(result.value(QLatin1String("format")).toString());
    row->setBit(result.value(QLatin1String("bit")).toInt());
    showBatchTick(row, record);
    row->setWebview(m_itemParam);
    m_currListWidget->setItemWidget(item, row);
    return item;
}

// Image rows are 114 high. Of the parsed kinds, only bit 2 and 4 get download info, from
// download_info's videos or images list. The quick button is shown only for videos. The title
// loses its line breaks, and the view line shows only the publish date.
QListWidgetItem *SearchPage::createInstagramItem(QJsonObject result, bool atEnd)
{
    const int uuid = result.value(QLatin1String("uuid")).toInt();
    QListWidgetItem *item = addListItem(114, atEnd);
    ListItemPrivateData *record = m_currSearchCache->getItemData(uuid);
    auto *row = new SearchInsListItemWd(item, record, this);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);
    if (result.value(QLatin1String("isParsed")).toBool()) {
        const int kind = result.value(QLatin1String("bit")).toInt();
        const QJsonObject media = result.value(QLatin1String("download_info")).toObject();
        row->setIsParsed(true);
        row->setFormatNote(result.value(QLatin1String("formatNote")).toString());
        row->setFileSize(result.value(QLatin1String("fileSize")).toString());
        row->setExt(result.value(QLatin1String("ext")).toString());
        if (kind == 2 || kind == 4) {
            QJsonArray entries = media.value(kind == 2 ? QLatin1String("videos") : QLatin1String("images")).toArray();
            row->setDownloadInfo(entries);
            row->showQuickBtn(kind == 2);
        }
    }
    row->setUuid(uuid);
    row->setTitle(result.value(QLatin1String("title")).toString().remove(QLatin1Char('\n')));
    row->setViewLabel(result.value(QLatin1String("publishedAt")).toString());
    row->setDuration(result.value(QLatin1String("duration")).toString());
    row->setThumbnail(result.value(QLatin1String("thumbnail")).toString());
    row->setUrl(result.value(QLatin1String("url")).toString());
    row->setPlayer(result.value(QLatin1String("player")).toString());
    row->setFormat(result.value(QLatin1String("format")).toString());
    row->setBit(result.value(QLatin1String("bit")).toInt());
    showBatchTick(row, record);
    row->setWebview(m_itemParam);
    row->setRow(result.value(QLatin1String("row")).toInt());
    m_currListWidget->setItemWidget(item, row);
    return item;
}

void SearchPage::parseOnlyOneItem(const QString &response)
{
    const QJsonObject answer = cjson::string_to_json(response);
    const QString url = answer.value(QLatin1String("code")).toObject().value(QLatin1String("source_url")).toString();
    const QJsonObject info = answer.value(QLatin1String("data")).toObject().value(QLatin1String("info")).toObject();
    const QString title = info.value(QLatin1String("title")).toString().simplified();
    const QString views = info.value(QLatin1String("view_count")).toString();
    const QString published = info.value(QLatin1String("publishedAt")).toString();

    // The single result has no stored result; its record goes with the tab's other records.
    auto *record = new ListItemPrivateData(QJsonObject(), nullptr);
    record->parseResponse = response;
    m_currSearchCache->keepRecord(record);

    QListWidgetItem *item = addListItem(117, true);
    SearchListItemWd *row = makeRow(item, record, m_siteType);
    m_currListWidget->setItemWidget(item, row);
    m_currListWidget->show();
    m_listWidgetContainer->show();

    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    // Each single row takes the current counter value, and the counter then counts down, so
    // successive single rows get distinct uuids.
    row->setUuid(s_singleItemUuid);
    --s_singleItemUuid;
    row->setBatchState(false);
    row->setWebview(m_itemParam);
    row->setPlayer(info.value(QLatin1String("player")).toString());
    row->setRow(1);
    row->setTitle(title);
    row->setUrl(url);
    row->setThumbnail(info.value(QLatin1String("thumbnail")).toString());
    row->setDuration(info.value(QLatin1String("duration")).toString(), false);
    // Unlike viewLine, the suffix here is translated, and a count holding "plays" still gets it.
    QString line = views;
    if (!views.isEmpty()) {
        line += tr(" views");
    }
    if (!views.isEmpty() && !published.isEmpty()) {
        line += QStringLiteral(" - ");
    }
    row->setViewLabel(line + published);
    // Last, once the row knows its page: the answer opens the row's panel, which parses that page for the options
    // the answer does not carry.
    row->setParseResult(response);
}

// ---- The window of live rows -----------------------------------------------------------------------------------

void SearchPage::onListWidgetScrollBarMax()
{
    // At the bottom, the next stored result becomes a row. With none left, the next page is asked
    // for, unless a loop load or a page load is already running. From 20 live rows on, the cache
    // drops one before the add (false here, true when scrolling up), which keeps the window near
    // 20 rows.
    if (!m_currSearchCache || !m_currListWidget) {
        return;
    }
    const QJsonObject next = m_currSearchCache->getFreeItemByMap(true);
    if (next.isEmpty()) {
        if (!Search::Instance()->m_bLoopLoading && !m_nextPageLoading) {
            onNextPage();
        }
        return;
    }
    if (m_currListWidget->count() >= 20) {
        m_currSearchCache->removeItem(false);
    }
    QListWidgetItem *item =
        m_currSearchCache->m_isImageResult ? createInstagramItem(next, true) : createNormalItem(next, true);
    m_currListWidget->scrollToItem(item, QAbstractItemView::EnsureVisible);
}

// The mirror of the bottom case, but no page is asked for. The row goes in at index 0 and is
// placed at the view's bottom.
void SearchPage::onListWidgetScrollBarMin()
{
    if (!m_currSearchCache || !m_currListWidget) {
        return;
    }
    const QJsonObject previous = m_currSearchCache->getFreeItemByMap(false);
    if (previous.isEmpty()) {
        return;
    }
    if (m_currListWidget->count() >= 20) {
        m_currSearchCache->removeItem(true);
    }
    QListWidgetItem *item =
        m_currSearchCache->m_isImageResult ? createInstagramItem(previous, false) : createNormalItem(previous, false);
    m_currListWidget->scrollToItem(item, QAbstractItemView::PositionAtBottom);
}

void SearchPage::onListWidgetValueChange(int value)
{
    if (!m_currListWidget) {
        return;
    }
    // The "no more" label hides once the bar is more than 20 steps from its end. For example,
    // maximum 500 and value 470 gives 30, so it hides. A value of 490 gives 10, so it stays.
    if (m_currListWidget->verticalScrollBar()->maximum() - value > 20) {
        m_nomoreLabel->hide();
    }
}

// An empty m_nextPage means no more pages. Then the loading, error and show-all parts hide, and
// the "no more" label shows only with more than one row. Otherwise m_nextPageLoading is set, which
// blocks further scroll-driven requests until a handler clears it.
void SearchPage::onNextPage()
{
    if (Search::Instance()->m_bLoopLoading || !m_currSearchCache) {
        return;
    }
    const QString url = m_currSearchCache->m_nextPage;
    const QString searchType = m_currSearchCache->m_searchType;
    if (!url.isEmpty()) {
        m_nextSearchWd->show();
        m_nextSearchWd->startLoading();
        // The request id comes back through sToSource, which this call emits.
        Search::Instance()->beginSearchUrl(url, true, m_isSearchKeyword, false, m_siteType, searchType, false);
        m_nextPageLoading = true;
        return;
    }
    m_loadingErrorWd->hide();
    m_showAll->hide();
    m_nextSearchWd->hide();
    m_nextSearchWd->stopLoading();
    if (m_currListWidget && m_currListWidget->count() > 1) {
        m_nomoreLabel->show();
    }
}
