#pragma once

// Everything one search tab of a site's search page has received: every result in arrival order keyed by its
// uuid, the record of each result, the list that shows a short window of live rows over them, the results held
// back beyond the tab's cap until "Show all >" is used, and a few states the page keeps with the tab.
//
// Ownership: the store owns its records and releases them (deleteLater) when it forgets them; a record handed in
// under a uuid that already has one is released at once. Rows point at records through guarded pointers, so a
// row deleted later never reaches a released record. The list is made without a parent; the search page makes it
// a child of its list area. GUI thread only, so the store takes no lock.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

class DownloadBaseListWidget;
class ListItemPrivateData;

class SearchCache
{
public:
    SearchCache(QString searchType, int siteType);
    ~SearchCache();
    SearchCache(const SearchCache &) = delete;
    SearchCache &operator=(const SearchCache &) = delete;

    void addItemToMap(int uuid, QJsonObject result);
    void addItemDataToMap(int uuid, ListItemPrivateData *record);
    ListItemPrivateData *getItemData(int uuid) const;
    int getItemCnt() const { return m_itemMap.size(); }
    void saveExceedLimitItems(QJsonArray results) { m_exceedLimitItems = results; }
    // Whether results beyond the cap wait for "Show all >".
    bool hasExceedLimitItems() const { return !m_exceedLimitItems.isEmpty(); }
    void addLimitItemsToMap(int &uuidCounter);
    QJsonObject getFreeItemByMap(bool after) const;
    int getFreeItemCnt() const;
    void removeItem(bool last);
    void clear();
    void setAllChecked(bool checked);
    void getCheckedCount(int &checkedCount, int &uncheckedCount) const;
    bool isExistCheckedItem() const;
    QString getPlaylistTitle() const;
    // The records of the stored results in ascending uuid order (the order they were added in).
    QList<ListItemPrivateData *> records() const { return m_itemDataMap.values(); }
    // A record that belongs to a row but to no stored result (a single-result answer): released with the rest
    // of the tab by clear().
    void keepRecord(ListItemPrivateData *record);
    int recordCount() const { return m_itemDataMap.size() + m_otherRecords.size(); }

    DownloadBaseListWidget *m_listWidget;
    int m_siteType;
    QString m_searchType;
    QString m_nextPage;
    bool m_showAll = false;
    bool m_isImageResult = false;

private:
    // The uuid of the row at the list's first (false) or last (true) position; -1 for none.
    int rowUuid(bool last) const;
    void takeRow(int position);

    QJsonArray m_exceedLimitItems;
    QMap<int, QJsonObject> m_itemMap;
    QMap<int, ListItemPrivateData *> m_itemDataMap;
    QList<ListItemPrivateData *> m_otherRecords;
};
