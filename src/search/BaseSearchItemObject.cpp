/*
 * Implements the behaviour shared by search result rows: the detail bits that decide what a row
 * shows below its main line, batch mode, and the hand-off of preview and parsing through the
 * BaseItemParam record that all rows share. Every change to the bits through setDetailBit ends in
 * the subclass's resizeItem, so the row's height follows them. Starting a preview or parse in one
 * row stops it in the row named in the record. A row being destroyed clears only the record fields
 * that name it.
 */
#include "search/BaseSearchItemObject.h"

#include "search/ListItemPrivateData.h"
#include "web/CefBridge.h"

#include <QMouseEvent>

QMap<int, QString> BaseSearchItemObject::m_thumbnailMap;

namespace
{
// 1|2|4 = 7: the parse states, at most one of which is set when they are set through setDetailBit.
constexpr quint64 kParseBits = BaseSearchItemObject::DetailParsing | BaseSearchItemObject::DetailParseFailed
    | BaseSearchItemObject::DetailParseSuccess;

void stopPreviewPage()
{
    CefBridge::playOnline(QString());
}
} // namespace

BaseSearchItemObject::BaseSearchItemObject(
    int type, QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_listItem(item)
    , m_itemData(record)
{
}

BaseSearchItemObject::~BaseSearchItemObject()
{
    if (!m_itemParam) {
        return;
    }
    if (m_itemParam->playerHost == this) {
        stopPreviewPage();
        // The preview container goes back to its owner, hidden, so it outlives the row and never shows up as a
        // window of its own.
        if (QWidget *player = m_itemParam->playerWidget) {
            player->hide();
            player->setParent(m_itemParam->playerHome);
        }
        m_itemParam->playerHost = nullptr;
    }
    // Only the fields that name this row: another row may still preview or parse.
    if (m_itemParam->parsingItem == this) {
        m_itemParam->parsingItem = nullptr;
    }
    if (m_itemParam->playingItem == this) {
        m_itemParam->playingItem = nullptr;
    }
    m_itemParam.reset();
}

int BaseSearchItemObject::playerHeight() const
{
    switch (m_type) {
    case 2:
        return 152;
    case 5:
        return 100;
    case 6:
        return 284;
    default:
        return 296;
    }
}

// For example, with Parsing and Ad set (9), showParseSuccess(true) clears 7 to leave 8 and adds 4,
// giving 12; showAd(false) then leaves 4.
void BaseSearchItemObject::setDetailBit(quint64 bit, bool show, bool exclusive)
{
    if (show) {
        if (exclusive) {
            m_detailShow &= ~kParseBits;
        }
        m_detailShow |= bit;
    } else {
        m_detailShow &= ~bit;
    }
    resizeItem();
}

void BaseSearchItemObject::showParsing(bool show)
{
    setDetailBit(DetailParsing, show, true);
}

void BaseSearchItemObject::showParseFailed(bool show)
{
    setDetailBit(DetailParseFailed, show, true);
}

void BaseSearchItemObject::showParseSuccess(bool show)
{
    setDetailBit(DetailParseSuccess, show, true);
}

void BaseSearchItemObject::showAd(bool show)
{
    setDetailBit(DetailAd, show, false);
}

void BaseSearchItemObject::showPlayer(bool show)
{
    setDetailBit(DetailPlayer, show, false);
}

// Entering batch mode stops a running preview and parse; leaving it restarts neither, and
// refreshBatchState runs both ways.
void BaseSearchItemObject::setBatchState(bool on)
{
    m_batchState = on;
    if (on) {
        if (isDetailShowPlayer()) {
            stopPlaying();
        }
        if (isDetailShowParsing()) {
            stopParse();
        }
    }
    refreshBatchState();
}

void BaseSearchItemObject::onBatchState(bool isBatchState)
{
    setBatchState(isBatchState);
}

void BaseSearchItemObject::mouseReleaseEvent(QMouseEvent *event)
{
    // In batch mode a left release selects the row; ignoring the event lets it go on to the parent
    // widget as well.
    if (event->button() == Qt::LeftButton && m_batchState) {
        itemClicked();
        event->ignore();
    }
    QWidget::mouseReleaseEvent(event);
}

void BaseSearchItemObject::stopOtherPlaying()
{
    if (!m_itemParam) {
        return;
    }
    if (m_itemParam->playingItem) {
        m_itemParam->playingItem->stopPlaying();
    }
    m_itemParam->playingItem = this;
}

void BaseSearchItemObject::stopOtherParsing()
{
    if (!m_itemParam) {
        return;
    }
    BaseSearchItemObject *other = m_itemParam->parsingItem;
    if (other && other != this) {
        other->stopParse();
        // Only the other row's parse bits are cleared here; this row's bits are left to its
        // caller.
        other->m_detailShow &= ~kParseBits;
        other->resizeItem();
    }
    m_itemParam->parsingItem = this;
}

void BaseSearchItemObject::stopAllDoing()
{
    if (!m_itemParam) {
        return;
    }
    stopOtherPlaying();
    stopOtherParsing();
    stopParse();
    // By now both fields name this row, so the loop clears this row's parse and player bits,
    // visiting it twice.
    for (BaseSearchItemObject *row : {m_itemParam->parsingItem, m_itemParam->playingItem}) {
        if (row) {
            row->m_detailShow &= ~(kParseBits | DetailPlayer);
            row->resizeItem();
        }
    }
}
