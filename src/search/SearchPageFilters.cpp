// The search page's filters, site list and one-click tip: the filter panel under the header's Filters button, the
// duration and upload-date list and the site list of the site bar, "Show all >", and the first-search tip over the
// first row.

#include "data/Config.h"
#include "search/FilterList.h"
#include "search/HowToDownloadForSearch.h"
#include "search/SearchCache.h"
#include "search/SearchPage.h"
#include "search/SourceList.h"
#include "search/filterWd.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QListWidget>
#include <QPointer>
#include <QTimer>

filterWd *SearchPage::filterPanel() const
{
    return m_filterWd.data();
}

void SearchPage::onShowFilterWd()
{
    if (m_filterWd && !m_filterWd->isHidden()) {
        return;
    }
    if (m_filterWd) {
        // A hidden panel is replaced, so a reopened panel always shows the latest answer's filters.
        m_filterWd->deleteLater();
    }
    m_filterWd = new filterWd(this);
    m_filterWd->move(10, 100);
    m_filterWd->updateConfig(m_fitResponse);
    m_filterWd->show();
    m_filterWd->raise();
    m_filterWd->setFocus();
}

void SearchPage::onFilterLeave()
{
    if (m_filterWd && m_filterWd->hasFocus()) {
        m_filterWd->hide();
    }
}

void SearchPage::onShowFilterList(bool bShow)
{
    m_filterList->setVisible(bShow);
    m_filterList->raise();
    m_filterList->setFocus();
}

void SearchPage::onUseDurationAndDate(int durIndex, int dateIndex)
{
    m_durationIndex = durIndex;
    m_dateIndex = dateIndex;
    Search::Instance()->searchByFilterDurationAndDate(m_siteType, durIndex, dateIndex);
}

void SearchPage::onShowAllPage()
{
    if (!m_currSearchCache) {
        return;
    }
    m_showAll->hide();
    m_currSearchCache->m_showAll = true;
    const int from = s_searchItemUuid;
    m_currSearchCache->addLimitItemsToMap(s_searchItemUuid);
    followRepeatDownState(from);
    refreshChecktxt();
    startLoopLoading(0);
}

void SearchPage::onShowSourceList(bool bShow)
{
    m_sourceList->adjustSize();
    m_sourceList->setVisible(bShow);
    m_sourceList->raise();
    m_sourceList->setFocus();
}

void SearchPage::onUseSource(Search::SiteType sourceSite, int filterIndex)
{
    m_sourceList->hide();
    m_sourceList->setIndex(filterIndex);
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    show();
    if (m_currListWidget && m_currListWidget->count() > 0) {
        return;
    }
    if (m_siteType == Search::SiteYouTube && (m_durationIndex > 0 || m_dateIndex > 0)) {
        Search::Instance()->searchByFilterDurationAndDate(sourceSite, m_durationIndex, m_dateIndex);
    } else {
        Search::Instance()->searchBySource(sourceSite);
    }
}

void SearchPage::onShowSettings()
{
    // The main window owns the settings dialog; it opens it on its download page.
    Pages::Instance()->openDownloadSettings();
}

void SearchPage::showFirstSearchGuid(int siteType)
{
    if (siteType == Search::SiteInstagram || m_isImageResult
        || !Config::Instance()->isFirstShowSearchHowtoDownloadTooltip()) {
        return;
    }
    // The suggestion list of the title bar would lie over the results and the tip.
    emit sHideSuggestions();
    if (!m_currListWidget || m_currListWidget->count() == 0) {
        return;
    }
    QPointer<QListWidget> list = m_currListWidget;
    QTimer::singleShot(2000, Qt::CoarseTimer, this, [this, list] {
        // The list may have been cleared, switched or filled with photo rows meanwhile.
        // Nor is it shown in batch mode, where rows have no download buttons to point at.
        if (!list || list != m_currListWidget || list->count() == 0 || m_isImageResult || m_batchState > StateNormal
            || !Config::Instance()->isFirstShowSearchHowtoDownloadTooltip()) {
            return;
        }
        QWidget *row = list->itemWidget(list->item(0));
        if (!row || !row->isVisible()) {
            return;
        }
        // The bubble's arrow (on its left edge, 75 px below its top) points at the first row's download buttons
        // from their right, so that the bubble covers none of the row's controls: set over the quick-download
        // button itself, it hid the Download button beside it (Cancel while the row's panel is open). A row without
        // those buttons gets the arrow at its own top-left corner.
        auto *quick = row->findChild<QWidget *>(QStringLiteral("searchItemQuickDownloadBtn"));
        auto *download = row->findChild<QWidget *>(QStringLiteral("searchItemDownloadBtn"));
        QWidget *last = download && download->isVisibleTo(row) ? download : quick;
        m_howToDownload->setGeometry(rect());
        if (last) {
            const QPoint p = mapFromGlobal(last->mapToGlobal(QPoint(last->width(), last->height() / 2)));
            m_howToDownload->moved(QPoint(p.x() + 4, p.y() - 75));
        } else {
            const QPoint p = mapFromGlobal(row->mapToGlobal(QPoint(0, 0)));
            m_howToDownload->moved(QPoint(p.x() + 68, p.y() - 73));
        }
        m_howToDownload->show();
        m_howToDownload->raise();
    });
}
