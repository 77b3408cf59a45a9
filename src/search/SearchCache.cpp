/*
 * Holds everything one search tab has received: each result as JSON in a map ordered by uuid, one
 * owned record per uuid, results held back beyond the tab's cap, and a list widget that shows a
 * sliding window of row widgets over the stored results. Callers store a result with addItemToMap
 * and its record with addItemDataToMap under the same uuid. getFreeItemByMap and getFreeItemCnt
 * find the stored results just outside the window from the uuid of the list's first or last row,
 * and removeItem drops a row at either end. clear and the destructor release records with
 * deleteLater; the list itself is left to whichever widget becomes its parent.
 */
#include "search/SearchCache.h"

#include "search/BaseSearchItemObject.h"
#include "search/ListItemPrivateData.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QListWidgetItem>
#include <QScrollBar>
#include <QVariant>

// The list starts without a parent and hidden, so it takes no space until the page adopts it and
// shows it; per-pixel scrolling with a 10-pixel step gives smooth wheel movement.
SearchCache::SearchCache(QString searchType, int siteType)
    : m_listWidget(new DownloadBaseListWidget(nullptr))
    , m_siteType(siteType)
    , m_searchType(std::move(searchType))
{
    m_listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listWidget->verticalScrollBar()->setSingleStep(10);
    m_listWidget->setSpacing(0);
    m_listWidget->setFrameShape(QFrame::NoFrame);
    m_listWidget->setProperty("key", QStringLiteral("list"));
    // The rule is appended to the list's existing style sheet, so rules set earlier are kept, and
    // every row keeps a 20-pixel gap on its right.
    m_listWidget->setStyleSheet(m_listWidget->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    m_listWidget->hide();
}

SearchCache::~SearchCache()
{
    // The list is the page's child and goes with it; only the records are the store's.
    for (ListItemPrivateData *record : qAsConst(m_itemDataMap)) {
        // Deletion is deferred; rows reach records through guarded pointers, which turn null once
        // the deletion runs.
        record->deleteLater();
    }
    for (ListItemPrivateData *record : qAsConst(m_otherRecords)) {
        record->deleteLater();
    }
}

// A uuid already stored keeps its first result and row number, so a repeated arrival changes
// nothing.
void SearchCache::addItemToMap(int uuid, QJsonObject result)
{
    if (m_itemMap.contains(uuid)) {
        return;
    }
    // The row number is 1-based by arrival: with two results stored, the third gets row 3. It is
    // taken before the insert, so it counts the results already present.
    result.insert(QStringLiteral("row"), m_itemMap.size() + 1);
    m_itemMap.insert(uuid, result);
}

// The store takes ownership of record. A null record is ignored. A second, different record for a
// uuid that already has one is released at once, and the same pointer handed in twice is kept
// once.
void SearchCache::addItemDataToMap(int uuid, ListItemPrivateData *record)
{
    if (!record) {
        return;
    }
    if (m_itemDataMap.contains(uuid)) {
        if (m_itemDataMap.value(uuid) != record) {
            record->deleteLater();
        }
        return;
    }
    m_itemDataMap.insert(uuid, record);
}

ListItemPrivateData *SearchCache::getItemData(int uuid) const
{
    return m_itemDataMap.value(uuid, nullptr);
}

// Duplicates are skipped so that clear and the destructor never release the same record twice.
void SearchCache::keepRecord(ListItemPrivateData *record)
{
    if (record && !m_otherRecords.contains(record)) {
        m_otherRecords.append(record);
    }
}

// Moves the held-back results into the store, each under the next uuid from the caller's counter,
// which is also written into its JSON as "uuid"; each also gets a new record. With the counter at
// 40 and three held results, they get 40, 41 and 42 and the counter ends at 43. The held array is
// emptied afterwards, so hasExceedLimitItems turns false.
void SearchCache::addLimitItemsToMap(int &uuidCounter)
{
    for (const QJsonValue &value : qAsConst(m_exceedLimitItems)) {
        QJsonObject result = value.toObject();
        const int uuid = uuidCounter;
        result.insert(QStringLiteral("uuid"), uuid);
        addItemToMap(uuid, result);
        // addItemDataToMap takes ownership of the new record; if the uuid already had one, this
        // new record is released instead of stored.
        addItemDataToMap(uuid, new ListItemPrivateData(result, nullptr));
        ++uuidCounter;
    }
    m_exceedLimitItems = QJsonArray();
}

// Gives -1 both for an empty list and for a row whose widget is not a BaseSearchItemObject.
int SearchCache::rowUuid(bool last) const
{
    const int count = m_listWidget->count();
    if (count == 0) {
        return -1;
    }
    QListWidgetItem *item = m_listWidget->item(last ? count - 1 : 0);
    auto *row = qobject_cast<BaseSearchItemObject *>(m_listWidget->itemWidget(item));
    return row ? row->uuid() : -1;
}

// Returns the stored result just beyond the list's window on the chosen side. An empty list gives
// the first stored result, and an empty object means that side is exhausted or the end row's uuid
// is not stored. With uuids 1 to 5 stored and rows 2 and 3 shown, after=true gives 4 and
// after=false gives 1.
QJsonObject SearchCache::getFreeItemByMap(bool after) const
{
    if (m_itemMap.isEmpty()) {
        return QJsonObject();
    }
    if (m_listWidget->count() == 0) {
        return m_itemMap.first();
    }
    // Neighbours are adjacent keys of the uuid-ordered map; this matches arrival order while uuids
    // are handed out in rising order.
    const auto found = m_itemMap.constFind(rowUuid(after));
    if (found == m_itemMap.constEnd()) {
        return QJsonObject();
    }
    if (after) {
        const auto next = std::next(found);
        return next == m_itemMap.constEnd() ? QJsonObject() : next.value();
    }
    return found == m_itemMap.constBegin() ? QJsonObject() : std::prev(found).value();
}

// Counts the stored results after the last shown row: with uuids 1 to 5 stored and 3 as the last
// row, std::distance from 4 to the end is 2. An empty list counts every stored result, and -1
// means the last row's uuid is not stored.
int SearchCache::getFreeItemCnt() const
{
    if (m_listWidget->count() == 0) {
        return m_itemMap.size();
    }
    const auto found = m_itemMap.constFind(rowUuid(true));
    if (found == m_itemMap.constEnd()) {
        return -1;
    }
    return int(std::distance(std::next(found), m_itemMap.constEnd()));
}

void SearchCache::removeItem(bool last)
{
    const int count = m_listWidget->count();
    if (count == 0) {
        return;
    }
    takeRow(last ? count - 1 : 0);
}

// Each row's widget is detached and unhooked from its item, then deleted with deleteLater, while
// the list item itself is taken and deleted at once.
void SearchCache::takeRow(int position)
{
    QListWidgetItem *item = m_listWidget->item(position);
    if (QWidget *widget = m_listWidget->itemWidget(item)) {
        // The row forgets its list item before the item goes, so nothing delivered before the row's deferred
        // deletion reaches a freed item.
        if (auto *row = qobject_cast<BaseSearchItemObject *>(widget)) {
            row->detachListItem();
        }
        m_listWidget->setItemWidget(item, nullptr);
        widget->deleteLater();
    }
    delete m_listWidget->takeItem(position);
}

// Rows are taken from the front one at a time so each goes through takeRow's detaching. The
// show-all flag, next-page token and held-back results are then reset along with both result maps.
void SearchCache::clear()
{
    m_showAll = false;
    while (m_listWidget->count() > 0) {
        takeRow(0);
    }
    m_listWidget->clear();
    m_itemMap.clear();
    m_nextPage.clear();
    m_exceedLimitItems = QJsonArray();
    // The rows scheduled above may still point at these records; their guarded pointers turn null.
    for (ListItemPrivateData *record : qAsConst(m_itemDataMap)) {
        record->deleteLater();
    }
    m_itemDataMap.clear();
    for (ListItemPrivateData *record : qAsConst(m_otherRecords)) {
        record->deleteLater();
    }
    m_otherRecords.clear();
}

// Only the records of stored results are changed; records kept through keepRecord are left as they
// are.
void SearchCache::setAllChecked(bool checked)
{
    for (ListItemPrivateData *record : qAsConst(m_itemDataMap)) {
        record->setChecked(checked);
    }
}

// Both counters are reset first, and only the records of stored results are counted; their sum
// equals the number of stored records.
void SearchCache::getCheckedCount(int &checkedCount, int &uncheckedCount) const
{
    checkedCount = 0;
    uncheckedCount = 0;
    for (const ListItemPrivateData *record : m_itemDataMap) {
        if (record->checked) {
            ++checkedCount;
        } else {
            ++uncheckedCount;
        }
    }
}

bool SearchCache::isExistCheckedItem() const
{
    for (const ListItemPrivateData *record : m_itemDataMap) {
        if (record->checked) {
            return true;
        }
    }
    return false;
}

// The title comes from the stored result with the lowest uuid; it is empty when nothing is stored
// or that result has no "playlistTitle".
QString SearchCache::getPlaylistTitle() const
{
    if (m_itemMap.isEmpty()) {
        return QString();
    }
    return m_itemMap.first().value(QLatin1String("playlistTitle")).toString();
}
