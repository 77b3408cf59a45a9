#pragma once

// The base of every row of a search result list. It holds what the search page, the result store and batch mode
// need of any row: its type, the list item that shows it, its result's record and uuid, the detail bits that say
// what the row shows below its main line (and so its height), and the batch flag. Through the one record shared by
// all rows of all search pages (BaseItemParam) at most one row previews and one row parses at a time, and the one
// preview container outlives the rows that borrow it. GUI thread only.
//
// The store detaches a row from its list item before it deletes the item and schedules the row for deletion;
// detachListItem() makes the row forget the item at that moment, so nothing delivered in between resizes a freed
// item.

#include "search/ListItemPrivateData.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class QListWidgetItem;

class BaseSearchItemObject : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaseSearchItemObject)

public:
    struct BaseItemParam {
        BaseSearchItemObject *parsingItem = nullptr;
        BaseSearchItemObject *playingItem = nullptr;
        QWidget *playerWidget = nullptr;
        BaseSearchItemObject *playerHost = nullptr;
        // Where the preview container rests while no row holds it (the search pages' container).
        QWidget *playerHome = nullptr;
    };

    enum DetailBit : quint64 {
        DetailParsing = 1,
        DetailParseFailed = 2,
        DetailParseSuccess = 4,
        DetailAd = 8,
        DetailPlayer = 16,
    };

    BaseSearchItemObject(int type, QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent);
    ~BaseSearchItemObject() override;

    void setWebview(QSharedPointer<BaseItemParam> param) { m_itemParam = param; }
    QSharedPointer<BaseItemParam> itemParam() const { return m_itemParam; }
    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }
    int type() const { return m_type; }
    ListItemPrivateData *itemData() const { return m_itemData; }
    QListWidgetItem *listItem() const { return m_listItem; }
    // The list item is about to be deleted: forget it.
    void detachListItem() { m_listItem = nullptr; }

    int playerHeight() const;
    quint64 detailBits() const { return m_detailShow; }

    bool isDetailShowParsing() const { return m_detailShow & DetailParsing; }
    bool isDetailShowParseFailed() const { return m_detailShow & DetailParseFailed; }
    bool isDetailShowParseSuccess() const { return m_detailShow & DetailParseSuccess; }
    bool isDetailShowAd() const { return m_detailShow & DetailAd; }
    bool isDetailShowPlayer() const { return m_detailShow & DetailPlayer; }

    void showParsing(bool show);
    void showParseFailed(bool show);
    void showParseSuccess(bool show);
    void showAd(bool show);
    void showPlayer(bool show);

    virtual void setBatchState(bool on);
    virtual bool isBatchState() const { return m_batchState; }
    virtual void stopPlaying() = 0;
    virtual void stopParse() = 0;
    virtual void initUiDetail() = 0;
    virtual void resizeItem() = 0;
    virtual void itemClicked() = 0;
    virtual void stopOtherPlaying();
    virtual void stopOtherParsing();
    virtual void stopAllDoing();
    virtual void refreshBatchState() = 0;
    // Shows the batch tick of the row's record without changing the record. Every row kind with a check box
    // shows the record's tick this way, follows the record's sChecked, and on a click in batch mode sets the
    // record and emits checkStateChanged, so what is ticked on screen is what a batch download takes.
    virtual void showChecked(bool checked) { Q_UNUSED(checked) }

    // Result uuid -> local thumbnail file, kept for the whole run (uuids are never reused).
    static QMap<int, QString> m_thumbnailMap;

signals:
    void checkStateChanged(bool ischeck);

public slots:
    void onBatchState(bool isBatchState);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Clears the bits of the exclusive parse states, then sets `bit` when `show`.
    void setDetailBit(quint64 bit, bool show, bool exclusive);

    int m_type;
    quint64 m_detailShow = 0;
    bool m_batchState = false;
    QSharedPointer<BaseItemParam> m_itemParam;
    QListWidgetItem *m_listItem;
    int m_detailHeight = 0;
    int m_uuid = -1;
    QPointer<ListItemPrivateData> m_itemData;
};
